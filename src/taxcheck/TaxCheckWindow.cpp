#include "taxcheck/TaxCheckWindow.h"

#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "kit/SettingsPanel.h"
#include "kit/YearRows.h"
#include "platform/EntryFields.h"
#include "taxcheck/TaxCheckPrint.h"
#include "taxrules/FieldLimits.h"
#include "taxrules/TaxRules.h"

#include "platform/Translation.h"

#include <QPushButton>

#include <algorithm>

namespace salvero {
namespace {

// The Setup panel's rows, top to bottom.
std::vector<SettingRow> SetupRows() {
    return {
        {SettingsField::EmployeeUIF, "Employ&ee UIF portion", "numEmpEUIF", Unit::None, "%", limits::Percent},
        {SettingsField::EmployerUIF, "Employe&r UIF portion", "numEmpRUIF", Unit::None, "%", limits::Percent},
        {SettingsField::UIFLimit, "UIF monthly &limit", "numUIFLimit", Unit::Rand, nullptr,
         limits::UIFMonthlyLimit},
        {SettingsField::SkillLevy, "&Skills levy", "numSkillPercent", Unit::None, "%", limits::Percent},
    };
}

// The people on the medical scheme: the employee and the dependants.
constexpr FieldLimit MedicalMembers{0, 20, 0};

} // namespace

TaxCheckWindow::TaxCheckWindow(const WindowServices& services, const char* windowName, bool withSetup,
                               QWidget* parent)
    : CalculatorWindow(services, parent), m_withSetup(withSetup) {
    setObjectName(QLatin1String(windowName));
}

TaxCheckWindow::~TaxCheckWindow() = default;

void TaxCheckWindow::FinishTaxCheck(FormBuilder& form) {
    // The amounts in Rand and cents have committed what they hold by now (an empty text as 0) and show it
    // with its decimals.
    for (DecimalField* field : findChildren<DecimalField*>())
        if (!field->isReadOnly())
            connect(field, &EntryField::lostFocus, field, &QLineEdit::deselect);
    if (m_withSetup) {
        const auto buttons = form.Buttons({{"cmdOk", "&OK"},
                                           {"cmdCalculate", "&Calculate"},
                                           {"cmdSettings", "&Settings"},
                                           {"cmdPrint", "&Print"}});
        m_ok = buttons[0];
        m_calculate = buttons[1];
        m_settingsButton = buttons[2];
        m_print = buttons[3];
    } else {
        const auto buttons =
            form.Buttons({{"cmdOk", "&OK"}, {"cmdCalculate", "&Calculate"}, {"cmdPrint", "&Print"}});
        m_ok = buttons[0];
        m_calculate = buttons[1];
        m_print = buttons[2];
    }
    Finish(form);

    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
    connect(m_calculate, &QPushButton::clicked, this, &TaxCheckWindow::Calculate);
    PrintPanelOptions options;
    options.languageChoice = true;
    EnablePrinting(m_print, options);

    if (m_withSetup) {
        m_setup = new SettingsPanel(this, SetupRows());
        // A failed read is told; the window works with the 0s the panel then shows.
        m_setup->Load(Store().SettingsDatabasePath, Presenter());
        connect(m_settingsButton, &QPushButton::clicked, this, &TaxCheckWindow::ShowSetup);
        // O&K, or Enter in a setting (the panel's own rule, as in a dialog); Escape closes it unsaved.
        connect(m_setup, &SettingsPanel::okClicked, this, &TaxCheckWindow::OnSetupOk);
        connect(m_setup, &SettingsPanel::dismissed, this, [this] { HidePanel(m_setup); });
    }
    ShowYearRows();
}

std::optional<QString> TaxCheckWindow::YearRefusal(const TaxYearFacts& /*year*/) const {
    return std::nullopt;
}

void TaxCheckWindow::AddMedicalMembers(RowTable& rows, TaxCheckEntries& entries) {
    m_medMembers = rows.Add<WholeNumberField>(
        RowSpec{RowKind::Whole, "Members on medical scheme", "numMedMembers", MedicalMembers}, Binding(entries.MedMembers));
    m_medMembers->setToolTip(Tr("The people on the medical scheme: the employee and the dependants"));
}

void TaxCheckWindow::AddPayDate(RowTable& rows, int& payDate) {
    m_payDateValue = &payDate;
    m_payDate = AddPayDateRow(rows, Year(), payDate);
}

void TaxCheckWindow::AddUIFCeiling(FormBuilder& form) {
    m_uifCeiling = form.Result("UIF monthly ceiling used", "numUIFCeiling", Unit::Rand);
}

void TaxCheckWindow::ShowUIFCeiling(int day) {
    // 0 in a year whose ceiling is the Setup UIF limit: the field shows only in the years with ceilings by date.
    m_uifCeilingUsed = UsesSetupUIFLimit(Year()) ? 0.0 : UIFMonthlyCeilingOn(Year(), day, 0.0);
    if (m_uifCeiling)
        m_uifCeiling->SetValue(m_uifCeilingUsed);
}

std::vector<ReportField> TaxCheckWindow::YearLines(const TaxCheckEntries& v, PrintLanguage language,
                                                   bool annual) const {
    return TaxCheckYearLines(Year(), v, language, m_payDateValue ? *m_payDateValue : 0, m_uifCeilingUsed, annual);
}

void TaxCheckWindow::ShowYearRows() {
    ShowRow(this, m_medMembers, UsesMedicalMembers(Year()));
    const bool byDate = !Year().UIFCeilings.empty();
    ShowRow(this, m_payDate, byDate);
    ShowRow(this, m_uifCeiling, byDate);
    // The Setup UIF limit is the ceiling of 2009/10 only; a later year's ceiling shows with the results.
    if (m_setup)
        FollowUIFCeilings(*m_setup, Year());
}

void TaxCheckWindow::OnYearChanged() {
    if (m_payDate && m_payDateValue)
        MovePayDate(*m_payDate, *m_payDateValue, Year());
    FollowYear();
    if (auto* rows = findChild<RowTable*>())
        rows->Show();
    ShowYearRows();
}

ContributionSettings TaxCheckWindow::Contribution() const {
    if (!m_setup)
        return {};
    const salvero::Settings& used = m_setup->InUse();
    return {used.EmployeeUIF, used.EmployerUIF, used.SkillLevy, used.UIFLimit};
}

void TaxCheckWindow::Refuse(const CheckRefusal& refusal, QWidget* atFault) {
    Presenter().Show(this,
                     Message{DateRangeText(refusal.Text), QString::fromStdString(refusal.Title),
                             MessageIcon::Error, MessageButtons::Ok});
    if (!atFault || !atFault->isVisible() || !atFault->isEnabled())
        return;
    atFault->setFocus(Qt::OtherFocusReason);
    if (auto* field = qobject_cast<EntryField*>(atFault))
        field->selectAll();
}

QRect TaxCheckWindow::SetupArea() const {
    const QSize size = m_setup->sizeHint().expandedTo(m_setup->minimumSizeHint());
    const int w = std::min(width() - 8, size.width());
    return {QPoint(std::max(4, (width() - w) / 2), std::max(4, (height() - size.height()) / 2)),
            QSize(w, size.height())};
}

void TaxCheckWindow::ShowSetup() {
    // The settings as stored now, which may have changed since the window opened.
    m_setup->Refresh(Store().SettingsDatabasePath, Presenter());
    m_setup->setGeometry(SetupArea());
    ShowPanel(m_setup, {m_ok, m_calculate, m_settingsButton, m_print});
    if (!m_setup->Lines().empty())
        m_setup->Lines().front().front()->setFocus(Qt::TabFocusReason);
}

void TaxCheckWindow::OnSetupOk() {
    // Only the settings the clerk changed are stored, the others read afresh (SettingsPanel::Save). A store
    // that cannot be written is told and the panel stays with what was typed: the window goes on with the
    // settings it had.
    if (!m_setup->Save(Store().SettingsDatabasePath, Presenter()))
        return;
    HidePanel(m_setup);
    Calculate();
}

} // namespace salvero
