#pragma once

#include "platform/MessagePresenter.h"

#include <QApplication>
#include <QCursor>

#include <vector>

namespace salvero::test {

// Records every message the program would show, and the pointer it would have been shown with, and
// answers with a chosen button.
class RecordingPresenter final : public MessagePresenter {
public:
    std::vector<Message> messages;
    // The override pointer while each box was up: Qt::ArrowCursor, or Qt::BitmapCursor for none at all.
    std::vector<Qt::CursorShape> pointers;
    MessageAnswer answer = MessageAnswer::Ok;

protected:
    MessageAnswer Present(QWidget* /*parent*/, const Message& message) override {
        messages.push_back(message);
        const QCursor* pointer = QApplication::overrideCursor();
        pointers.push_back(pointer ? pointer->shape() : Qt::BitmapCursor);
        return answer;
    }
};

} // namespace salvero::test
