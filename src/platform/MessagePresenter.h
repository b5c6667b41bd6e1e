#pragma once

#include <QString>

class QWidget;

namespace salvero {

// The application's title, carried by every message box that has no title of its own.
QString ApplicationTitle();

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    QString title; // empty: the application's title
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// The one way the program shows a message box. The program uses BoxMessagePresenter; tests install a
// recording presenter and look at what would have been shown, without a modal loop.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual MessageAnswer Show(QWidget* parent, const Message& message) = 0;
};

class BoxMessagePresenter final : public MessagePresenter {
public:
    MessageAnswer Show(QWidget* parent, const Message& message) override;
};

} // namespace salvero
