/*
 * Show is the entry point every caller uses. It puts the arrow pointer over any busy cursor,
 * translates the text and title, hands off to the virtual Present, and then restores the caller's
 * cursor. BoxMessagePresenter turns the icon and button choices into a modal QMessageBox and maps
 * the button that was pressed back to a MessageAnswer.
 */
#include "platform/MessagePresenter.h"

#include "platform/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace salvero {

QString ApplicationTitle() {
    return Tr("Salvero 2010");
}

MessageAnswer MessagePresenter::Show(QWidget* parent, const Message& message) {
    // Over any hourglass of the caller's; the caller's pointer comes back when the box is answered.
    const bool busy = QApplication::overrideCursor() != nullptr;
    // The override cursor is a stack: the arrow is pushed here and popped after the box closes, so
    // the caller's hourglass comes back.
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // A fixed text in the interface's language; a text with figures or names in it was put into the
    // language where it was made.
    Message shown = message;
    shown.text = Tr(message.text);
    shown.title = Tr(message.title);
    const MessageAnswer answer = Present(parent, shown);
    if (busy)
        QApplication::restoreOverrideCursor();
    return answer;
}

MessageAnswer BoxMessagePresenter::Present(QWidget* parent, const Message& message) {
    QMessageBox box(parent);
    // An empty title falls back to the application's title.
    box.setWindowTitle(message.title.isEmpty() ? ApplicationTitle() : message.title);
    box.setText(message.text);
    switch (message.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (message.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    // The standard buttons' captions are passed through Tr so they follow the interface's
    // language.
    for (QAbstractButton* button : box.buttons())
        button->setText(Tr(button->text()));
    // Only Cancel, Yes and No are mapped directly; Ok and any other result come back as Ok.
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace salvero
