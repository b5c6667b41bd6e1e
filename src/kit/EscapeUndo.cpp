/*
 * Follows the focus across the application and, when it lands on a watched entry field inside the
 * window, captures a closure that writes that field's current value back. Focus on a keep-memory
 * control, or outside the window, leaves the capture as it is; any other control inside the window
 * clears it. Undo runs the closure, then refocuses the field and selects its text.
 */
#include "kit/EscapeUndo.h"

#include "platform/EntryFields.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace salvero {

namespace {

// What puts the field's present value back, whatever kind of field it is.
std::function<void()> RestorerFor(EntryField* field) {
    // The field types are tried in turn; a type none of them matches gets an empty function, so
    // Undo returns false for it.
    if (auto* whole = qobject_cast<WholeNumberField*>(field))
        return [whole, v = whole->Value()] { whole->SetValue(v); };
    if (auto* decimal = qobject_cast<DecimalField*>(field))
        return [decimal, v = decimal->Value()] { decimal->SetValue(v); };
    if (auto* date = qobject_cast<DateField*>(field))
        return [date, v = date->Value()] { date->SetValue(v); };
    if (auto* text = qobject_cast<TextField*>(field))
        return [text, v = text->Value()] { text->SetValue(v); };
    return {};
}

} // namespace

EscapeUndo::EscapeUndo(QWidget* window) : QObject(window), m_window(window) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { OnFocusChanged(now); });
}

void EscapeUndo::Watch(std::vector<EntryField*> fields, std::vector<QWidget*> keepMemory) {
    m_fields = std::move(fields);
    m_keep = std::move(keepMemory);
    // Captures the field already holding the focus, since no focusChanged signal arrives for it.
    OnFocusChanged(QApplication::focusWidget());
}

void EscapeUndo::OnFocusChanged(QWidget* now) {
    if (!now || !m_window->isAncestorOf(now))
        return;
    // Checked before the field list, so a widget named in both lists keeps the earlier memory.
    if (std::find(m_keep.begin(), m_keep.end(), now) != m_keep.end())
        return;
    const auto field = std::find(m_fields.begin(), m_fields.end(), now);
    if (field != m_fields.end()) {
        m_field = *field;
        m_restore = RestorerFor(*field);
    } else {
        m_field = nullptr;
        m_restore = {};
    }
}

bool EscapeUndo::Undo() {
    if (!m_field || !m_restore)
        return false;
    EntryField* field = m_field;
    m_restore(); // the field's value-changed notification writes the value back where it belongs
    // When this moves the focus back into the field, OnFocusChanged captures the restored value
    // again.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return true;
}

} // namespace salvero
