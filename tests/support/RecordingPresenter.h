#pragma once

#include "platform/MessagePresenter.h"

#include <vector>

namespace salvero::test {

// Records every message the program would show and answers with a chosen button.
class RecordingPresenter final : public MessagePresenter {
public:
    MessageAnswer Show(QWidget* /*parent*/, const Message& message) override {
        messages.push_back(message);
        return answer;
    }

    std::vector<Message> messages;
    MessageAnswer answer = MessageAnswer::Ok;
};

} // namespace salvero::test
