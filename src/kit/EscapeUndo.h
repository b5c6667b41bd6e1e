#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace salvero {

class EntryField;

// Escape undoes the entry of the field being edited: it puts back the value the field held when it got the
// focus, and leaves the focus in it. The memory follows the focus inside the window: moving to a button,
// an option or any other control forgets the field, so Escape after a button does nothing; controls named
// as keeping the memory (a check box beside the entries) leave it as it is, and so does the focus leaving
// the window (a message box, another window).
class EscapeUndo final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EscapeUndo)

public:
    // Follows the focus inside `window`, which owns it.
    explicit EscapeUndo(QWidget* window);

    // `fields` remember their value on getting the focus; the focus on one of `keepMemory` leaves the memory
    // as it is. Replaces what an earlier call named.
    void Watch(std::vector<EntryField*> fields, std::vector<QWidget*> keepMemory = {});

    // Puts back the remembered value, focus in the field with its text selected; false when no field is
    // remembered.
    bool Undo();

private:
    void OnFocusChanged(QWidget* now);

    QWidget* m_window;
    std::vector<EntryField*> m_fields;
    std::vector<QWidget*> m_keep;
    EntryField* m_field = nullptr;   // the field Escape restores
    std::function<void()> m_restore; // puts back its value on getting the focus
};

} // namespace salvero
