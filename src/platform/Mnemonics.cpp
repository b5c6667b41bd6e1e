#include "platform/Mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

namespace salvero {
namespace {

bool IsAltLetter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return modifiers == Qt::AltModifier && key.key() >= Qt::Key_0 && key.key() <= Qt::Key_Z;
}

} // namespace

MnemonicScope::MnemonicScope(QWidget* window, std::function<QWidget*()> liveArea)
    : QObject(window), m_window(window), m_liveArea(std::move(liveArea)) {
    // The key reaches the focus widget (and the menu bar's shortcut map) before it reaches the window,
    // so the window's mnemonics are looked at on the application's way in.
    qApp->installEventFilter(this);
}

QWidget* MnemonicScope::Target(const QKeyEvent& key) const {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier || key.key() < Qt::Key_0 || key.key() > Qt::Key_Z)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
    QWidget* area = m_liveArea ? m_liveArea() : nullptr;
    if (!area)
        area = m_window;
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (QKeySequence::mnemonic(button->text()) == pressed)
                return button;
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            QWidget* buddy = label->buddy();
            if (buddy && buddy->isVisible() && buddy->isEnabled() &&
                QKeySequence::mnemonic(label->text()) == pressed)
                return buddy;
        }
    }
    return nullptr;
}

bool MnemonicScope::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !m_window->isVisible() || (widget != m_window && !m_window->isAncestorOf(widget)))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* target = Target(*key);
    if (!target) {
        // An Alt letter that neither the window nor the menu bar took (the menu bar's shortcuts come
        // between the two events) goes no further: it never types its letter into a field, starts an edit
        // in a table or answers a control it was not meant for.
        if (type == QEvent::KeyPress && IsAltLetter(*key)) {
            event->accept();
            return true;
        }
        return false;
    }
    event->accept();
    if (type == QEvent::KeyPress) {
        // The focus first, which checks the entry being left, then the click, as a mouse click would do.
        target->setFocus(Qt::ShortcutFocusReason);
        if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->click();
    }
    return true;
}

} // namespace salvero
