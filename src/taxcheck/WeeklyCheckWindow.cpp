/*
 * The window binds a RowTable to m_values, so typed entries land straight in the values the
 * calculation reads. OnCalculate passes them to CalculateWeeklyCheck and copies the results into
 * the read-only result fields. PrintJobFor reads the same m_values, so a printout shows whatever
 * the last calculation left there. The constructor ends with a first calculation, so the result
 * fields start filled.
 */
#include "taxcheck/WeeklyCheckWindow.h"

#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "taxcheck/TaxCheckPrint.h"

#include <span>

namespace salvero {
namespace {

using V = WeeklyCheckValues;

// Earnings in Rand and cents, deductions in whole Rand, then the two day counts.
const Row<V> Rows[] = {
    WholeRow("Age", "silgEdit14", limits::Age, &V::Age),
    AmountRow(RemunerationCaption, "sidbEdit2", limits::TaxCheckRandCents, &V::Rem, Unit::Rand),
    AmountRow("Commissions", "sidbEdit3", limits::TaxCheckRandCents, &V::Com, Unit::Rand),
    AmountRow("Bonus", "sidbEdit4", limits::TaxCheckRandCents, &V::Bon, Unit::Rand),
    AmountRow("Travel allowance received", "sidbEdit6", limits::TaxCheckRandCents, &V::Trav, Unit::Rand),
    AmountRow("Medical aid contributions", "silgEdit18", limits::TaxCheckMedical, &V::Med, Unit::Rand),
    AmountRow("Allowable pension contributions", "silgEdit19", limits::TaxCheckAmount, &V::Pen, Unit::Rand),
    AmountRow("Allowable R/A contributions", "silgEdit20", limits::TaxCheckAmount, &V::RA, Unit::Rand),
    WholeRow("Normal work week", "silgEdit21", limits::WorkWeekDays, &V::Wn),
    WholeRow("This work week", "silgEdit22", limits::WorkWeekDays, &V::Wt),
};

} // namespace

WeeklyCheckWindow::WeeklyCheckWindow(const WindowServices& services, QWidget* parent)
    : TaxCheckWindow(services, "frmWeekly", true, parent) {
    FormBuilder form(*this);
    auto* rows = new RowTable(form);
    // The first six rows run from Age to Medical aid contributions, so the medical scheme members
    // field sits directly after the medical amount.
    rows->AddRows(std::span(Rows).first(6), m_values);
    AddMedicalMembers(*rows, m_values);
    // The remaining rows are the pension, R/A and the two day counts, in that order.
    rows->AddRows(std::span(Rows).subspan(6), m_values);
    AddPayDate(*rows, m_values.PayDate);
    // This must come after the rows above are added, since the field is found by the name its row
    // gave it. It is kept so a refusal can put the focus on it.
    m_thisWeek = rows->Get<WholeNumberField>("silgEdit22");
    form.Separator();
    m_tax = form.Result("Tax deduction", "sidbEdit1", Unit::Rand);
    m_uifEmployee = form.Result("UIF contribution Employee", "numMAns1", Unit::Rand);
    m_uifEmployer = form.Result("UIF contribution Employer", "numMAns2", Unit::Rand);
    m_sdl = form.Result("S.D.L.", "numMAns3", Unit::Rand);
    AddUIFCeiling(form);
    FinishTaxCheck(form);

    // Opening: a full week of seven days, every amount 0, and a first calculation (all results 0.00).
    rows->Show();
    // With the default 7/7 days the work-week check passes, so this first call fills the result
    // fields.
    Calculate();
}

WeeklyCheckWindow::~WeeklyCheckWindow() = default;

bool WeeklyCheckWindow::OnCalculate() {
    // A refusal returns before WeeklyCheckCalc runs, so the result fields keep their previous
    // values.
    if (const auto refusal = CalculateWeeklyCheck(Year(), m_values, Contribution())) {
        // The cast gives both branches of the conditional the same pointer type. Any focus other
        // than ThisWorkWeek goes to the Calculate button.
        Refuse(*refusal, refusal->Focus == CheckFocus::ThisWorkWeek ? static_cast<QWidget*>(m_thisWeek)
                                                                    : CalculateButton());
        return false;
    }
    // Below the secondary rebate's age the medical amount is not deducted: the value is 0, the field keeps what was typed.
    m_tax->SetValue(m_values.TaxDeduction);
    m_uifEmployee->SetValue(m_values.UIFEmployee);
    m_uifEmployer->SetValue(m_values.UIFEmployer);
    m_sdl->SetValue(m_values.SDL);
    // The ceiling shown is the one in force on the pay date the calculation used.
    ShowUIFCeiling(m_values.PayDate);
    return true;
}

PrintJob WeeklyCheckWindow::PrintJobFor(PrintLanguage language, const QString& employeeName) {
    // Nothing is calculated here; the record is built from m_values as the last calculation left
    // them.
    return {QLatin1String(WeeklyCheckTable), WeeklyCheckRecord(m_values, employeeName, language),
            QLatin1String(WeeklyCheckTemplate), QLatin1String(WeeklyCheckPreviewTitle),
            YearLines(m_values, language)};
}

} // namespace salvero
