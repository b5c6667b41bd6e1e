#pragma once

#include "kit/FormBuilder.h"
#include "store/SettingsStore.h"

#include <QGroupBox>

#include <memory>
#include <vector>

class QKeyEvent;
class QPushButton;

// The "Setup" panel of the windows that use the contribution settings: a framed panel shown over the
// window with one row per setting and the button "O&K" (cmdSetupOK). The window decides when it shows
// (CalculatorWindow::ShowPanel, with the buttons it disables) and what O&K does after the settings are
// stored (hide the panel, calculate).
//
// The panel keeps apart what the window calculates with (InUse: the settings read when the window opened,
// or stored by its last O&K) and what the fields show. Each time the panel opens it shows the settings as
// they are stored now, so that a change made meanwhile by another window or another copy of the program is
// what the clerk sees and keeps; O&K stores only the settings the clerk changed, reading the others afresh
// in the same transaction, and those become the window's. A value that could not be stored is never used:
// the panel then stays open with it and says why.
namespace salvero {

class DecimalField;
class MessagePresenter;

struct SettingRow {
    SettingsField field;
    const char* caption; // "Employee UIF portion"
    const char* name;    // "numEmpEUIF"
    Unit unit;           // Unit::Rand for an amount such as the UIF monthly limit
    const char* suffix;  // "%", or nullptr
    FieldLimit limit;
};

class SettingsPanel final : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsPanel)

public:
    SettingsPanel(QWidget* window, std::vector<SettingRow> rows);
    ~SettingsPanel() override;

    // As the window opens: reads the rows' settings from the store at `path`; they are the window's and
    // the fields show them. A store that cannot be read is told, naming the file; the window then goes on
    // with the stand-ins the fields show (0), and the answer is false.
    bool Load(const QString& path, MessagePresenter& presenter);
    // As the panel opens: the fields show the settings stored now. When the store cannot be read they show
    // the window's own (a failure is told when the last read had succeeded), and the answer is false.
    bool Refresh(const QString& path, MessagePresenter& presenter);
    // O&K: stores the settings the clerk changed since the panel opened and reads all the rows' settings
    // back, in one transaction; they become the window's and the fields show them. When that fails
    // (nothing is stored then) it is told, naming the file; the window keeps its settings, the fields keep
    // what the clerk typed, and the answer is false.
    bool Save(const QString& path, MessagePresenter& presenter);
    // Escape: the fields show the window's settings again; nothing is stored.
    void Discard();

    // The settings the window calculates with (settings without a row are 0).
    const Settings& InUse() const { return m_inUse; }
    // The values the fields hold now (settings without a row are 0).
    Settings Values() const;
    void SetValues(const Settings& values);
    DecimalField* Field(SettingsField field) const;
    QPushButton* OkButton() const { return m_ok; }
    // The input fields top to bottom.
    const std::vector<std::vector<QWidget*>>& Lines() const { return m_form->Lines(); }

signals:
    // O&K pressed (its focus taken, so the field being left has committed its entry; not when that entry
    // was refused), or Enter in the panel.
    void okClicked();
    // Escape in the panel: close it without storing anything.
    void dismissed();

protected:
    // Enter (or Return) in a field, once the field has accepted its entry, answers the panel as O&K does.
    // Escape answers it as a dialog's Cancel (dismissed()).
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<SettingsField> RowFields() const;

    std::vector<SettingRow> m_rows;
    std::vector<DecimalField*> m_fields;
    std::unique_ptr<FormBuilder> m_form;
    QPushButton* m_ok = nullptr;
    bool m_refused = false; // an entry was refused since a field last got the focus
    bool m_readFailed = false; // the last read failed: the window's settings may be stand-ins
    bool m_standIns = false;   // the window calculates with stand-ins, not with stored settings
    Settings m_inUse;          // what the window calculates with
    Settings m_shownAtRead;    // what the fields showed when the panel opened (or after the last save)
};

// The first sentence of the message box when a save is refused because the stored settings cannot be read.
QString SettingsStillUnreadText();
// Told when a save after a failed read brings the stored settings into the panel.
QString SettingsReadAtLastText();

} // namespace salvero
