#include "kit/SettingsPanel.h"

#include "kit/StoreMessages.h"
#include "platform/EntryFields.h"
#include "platform/MessagePresenter.h"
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
    m_standIns = !read;
    if (read)
        SetValues(read.Value());
    else
        ShowStoreError(presenter, parentWidget(), read.Error(), SettingsReadFailedText());
    m_inUse = Values();
    m_shownAtRead = m_inUse;
    return read.Ok();
}

bool SettingsPanel::Refresh(const QString& path, MessagePresenter& presenter) {
    const StoreResult<Settings> read = ReadSettings(path, RowFields());
    if (read) {
        SetValues(read.Value());
    } else {
        if (!m_readFailed)
            ShowStoreError(presenter, parentWidget(), read.Error(), SettingsReadFailedText());
        SetValues(m_inUse);
    }
    m_readFailed = !read;
    m_shownAtRead = Values();
    return read.Ok();
}

bool SettingsPanel::Save(const QString& path, MessagePresenter& presenter) {
    const std::vector<SettingsField> fields = RowFields();
    const Settings shown = Values();
    // Only what the clerk changed is written; the others are read again with it, so that a change another
    // window or copy stored meanwhile is kept, never undone by the values this panel showed.
    std::vector<SettingsField> changed;
    for (SettingsField field : fields) {
        if (shown[field] != m_shownAtRead[field])
            changed.push_back(field);
    }
    const StoreResult<Settings> stored =
        changed.empty() ? ReadSettings(path, fields) : UpdateSettings(path, shown, changed, fields);
    if (!stored) {
        ShowStoreError(presenter, parentWidget(), stored.Error(),
                       m_standIns ? SettingsStillUnreadText() : SettingsWriteFailedText());
        return false;
    }
    const bool wereStandIns = m_standIns;
    m_readFailed = false;
    m_standIns = false;
    SetValues(stored.Value());
    m_inUse = Values();
    m_shownAtRead = m_inUse;
    if (wereStandIns && m_inUse != shown) {
        presenter.Show(parentWidget(), Message{SettingsReadAtLastText(), Tr("Setup"),
                                               MessageIcon::Information, MessageButtons::Ok});
    }
    return true;
}

void SettingsPanel::Discard() {
    SetValues(m_inUse);
    m_shownAtRead = m_inUse;
}

void SettingsPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        m_ok->setFocus(Qt::OtherFocusReason);
        emit okClicked();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Discard();
        emit dismissed();
        return;
    }
    QGroupBox::keyPressEvent(event);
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
        "problem below is solved. Until then the window goes on with the settings it has.");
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
