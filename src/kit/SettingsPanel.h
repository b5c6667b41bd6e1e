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
// stored (hide the panel, calculate) and what Escape does (hide it). The fields hold the window's values: what they show is what the
// window's calculations use.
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

    // Reads the rows' settings from the store at `path` into the fields. A store that cannot be read is
    // told, naming the file; the fields keep what they show (stand-ins) and the answer is false.
    bool Load(const QString& path, MessagePresenter& presenter);
    // Stores the settings, for the rows' settings only (the others keep their stored values). After a good
    // read, the values shown, all of them: the window's settings replace the stored ones. After a failed
    // read, only the settings the clerk changed from the stand-ins, together with a fresh read of the
    // others in one transaction; the fields then show what is stored, and later saves store all of them.
    // While the store still cannot be read, nothing is stored. A failure is told, naming the file; the
    // window goes on with the values shown, and the answer is false.
    bool Save(const QString& path, MessagePresenter& presenter);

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
    // Escape: the fields show again what they showed when the panel opened; the window hides the panel.
    void cancelled();

protected:
    // Enter (or Return) in a field, once the field has accepted its entry, answers the panel as O&K does.
    // Escape answers it as a dialog's Cancel (cancelled()).
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::vector<SettingsField> RowFields() const;

    std::vector<SettingRow> m_rows;
    std::vector<DecimalField*> m_fields;
    std::unique_ptr<FormBuilder> m_form;
    QPushButton* m_ok = nullptr;
    bool m_refused = false; // an entry was refused since a field last got the focus
    bool m_readFailed = false; // the fields hold stand-ins, not the stored settings
    Settings m_shownAtRead;    // what the fields showed after the last read or save
    Settings m_shownAtOpening; // what the fields showed when the panel last opened
};

// The first sentence of the message box when a save is refused because the stored settings cannot be read.
QString SettingsStillUnreadText();
// Told when a save after a failed read brings the stored settings into the panel.
QString SettingsReadAtLastText();

} // namespace salvero
