#include "kit/SettingsPanel.h"

#include "platform/EntryFields.h"
#include "platform/MessagePresenter.h"
#include "platform/StoreMessages.h"
#include "platform/Translation.h"
#include "store/StoreError.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace salvero {

SettingsPanel::SettingsPanel(QWidget* window, std::vector<SettingRow> rows)
    : QGroupBox(Tr("Setup"), window), m_rows(std::move(rows)),
      m_form(std::make_unique<FormBuilder>(*this)) {
    setObjectName(QStringLiteral("fraSetup"));
    setAutoFillBackground(true);
    for (const SettingRow& row : m_rows) {
        m_fields.push_back(m_form->Amount(row.caption, row.name, row.limit, row.unit, row.suffix));
        // Alt and the caption's letter goes to its field.
        if (QLabel* caption = m_form->Caption())
            caption->setBuddy(m_fields.back());
        // The two kinds of panel show the same stored settings with different decimals: each shows a
        // setting as it is stored and used, never rounded to another figure.
        m_fields.back()->SetShowsWholeValue(true);
    }
    m_ok = m_form->Buttons({{"cmdSetupOK", "O&K"}}).front();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form->Grid());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addLayout(m_form->ButtonRow());
    layout->addLayout(buttons);

    QWidget* previous = nullptr;
    for (QWidget* field : m_fields) {
        if (previous)
            QWidget::setTabOrder(previous, field);
        previous = field;
    }
    QWidget::setTabOrder(previous, m_ok);
    // An entry refused on the way to O&K (its click took the focus from the field) stops O&K: the panel
    // stays, the refusal is told and the focus goes back to the field, so nothing is stored but what the
    // panel shows.
    for (DecimalField* field : m_fields) {
        // (Enter refuses with the focus still in the field and goes no further by itself.)
        connect(field, &EntryField::outOfRange, this, [this, field] { m_refused = !field->hasFocus(); });
        connect(field, &EntryField::gotFocus, this, [this] { m_refused = false; });
    }
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (std::exchange(m_refused, false))
            return;
        emit okClicked();
    });
    adjustSize();
    hide();
}

SettingsPanel::~SettingsPanel() = default;

std::vector<SettingsField> SettingsPanel::RowFields() const {
    std::vector<SettingsField> fields;
    for (const SettingRow& row : m_rows)
        fields.push_back(row.field);
    return fields;
}

bool SettingsPanel::Load(const QString& path, MessagePresenter& presenter) {
    const StoreResult<Settings> read = ReadSettings(path, RowFields());
    m_readFailed = !read;
    if (read)
        SetValues(read.Value());
    else
        ShowStoreError(presenter, parentWidget(), read.Error(), SettingsReadFailedText());
    m_shownAtRead = Values();
    return read.Ok();
}

bool SettingsPanel::Save(const QString& path, MessagePresenter& presenter) {
    const std::vector<SettingsField> fields = RowFields();
    const Settings shown = Values();
    if (!m_readFailed) {
        const StoreStatus written = WriteSettings(path, shown, fields);
        if (!written)
            ShowStoreError(presenter, parentWidget(), written.Error(), SettingsWriteFailedText());
        return written.Ok();
    }

    // The fields hold stand-ins for what could not be read: only what the clerk changed is stored, and only
    // once the stored settings can be read, which then take the place of the stand-ins.
    std::vector<SettingsField> changed;
    for (SettingsField field : fields) {
        if (shown[field] != m_shownAtRead[field])
            changed.push_back(field);
    }
    const StoreResult<Settings> stored = UpdateSettings(path, shown, changed, fields);
    if (!stored) {
        ShowStoreError(presenter, parentWidget(), stored.Error(), SettingsStillUnreadText());
        return false;
    }
    m_readFailed = false;
    SetValues(stored.Value());
    m_shownAtRead = Values();
    if (Values() != shown) {
        presenter.Show(parentWidget(), Message{SettingsReadAtLastText(), Tr("Setup"),
                                               MessageIcon::Information, MessageButtons::Ok});
    }
    return true;
}

void SettingsPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        m_ok->setFocus(Qt::OtherFocusReason);
        emit okClicked();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // As a dialog's Cancel: what the panel showed when it opened, nothing stored.
        event->accept();
        SetValues(m_shownAtOpening);
        emit cancelled();
        return;
    }
    QGroupBox::keyPressEvent(event);
}

void SettingsPanel::showEvent(QShowEvent* event) {
    QGroupBox::showEvent(event);
    m_shownAtOpening = Values();
}

Settings SettingsPanel::Values() const {
    Settings values;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        values[m_rows[i].field] = m_fields[i]->Value();
    return values;
}

void SettingsPanel::SetValues(const Settings& values) {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_fields[i]->SetValue(values[m_rows[i].field]);
}

QString SettingsStillUnreadText() {
    return Tr(
        "The contribution settings could not be saved. The stored settings are unchanged.\n\n"
        "As they could not be read when the window opened, only the settings you changed "
        "are saved, together with a fresh read of the others; that is done once the "
        "problem below is solved. The window goes on with the values shown.");
}

QString SettingsReadAtLastText() {
    return Tr("The stored contribution settings could be read this time. The settings you "
                          "changed are saved; the others now show their stored values, and the window "
                          "uses them.");
}

DecimalField* SettingsPanel::Field(SettingsField field) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].field == field)
            return m_fields[i];
    return nullptr;
}

} // namespace salvero
