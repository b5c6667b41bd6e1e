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
//
// A box is always shown with the arrow pointer, even when it interrupts work under the hourglass (a
// report that fails while it is being written): the user must see that the program waits for them.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    MessageAnswer Show(QWidget* parent, const Message& message);

protected:
    // Shows the box and answers the button pressed; called with the arrow pointer in place.
    virtual MessageAnswer Present(QWidget* parent, const Message& message) = 0;
};

class BoxMessagePresenter final : public MessagePresenter {
protected:
    MessageAnswer Present(QWidget* parent, const Message& message) override;
};

} // namespace salvero
