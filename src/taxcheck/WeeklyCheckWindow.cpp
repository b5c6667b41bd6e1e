#include "taxcheck/WeeklyCheckWindow.h"

#include "kit/FormBuilder.h"
#include "platform/EntryFields.h"
#include "taxcheck/TaxCheckPrint.h"

namespace salvero {

WeeklyCheckWindow::WeeklyCheckWindow(const WindowServices& services, QWidget* parent)
    : TaxCheckWindow(services, "frmWeekly", true, parent) {
    FormBuilder form(*this);
    WholeNumberField* age = form.Whole("Age", "silgEdit14", limits::Age);
    DecimalField* rem = RandAndCents(form, "Remuneration/salary", "sidbEdit2");
    DecimalField* com = RandAndCents(form, "Commissions", "sidbEdit3");
    DecimalField* bon = RandAndCents(form, "Bonus", "sidbEdit4");
    DecimalField* trav = RandAndCents(form, "Travel allowance received", "sidbEdit6");
    WholeNumberField* med =
        form.Whole("Medical aid contributions", "silgEdit18", limits::TaxCheckMedicalWhole, Unit::Rand);
    WholeNumberField* pen =
        form.Whole("Allowable pension contributions", "silgEdit19", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* ra =
        form.Whole("Allowable R/A contributions", "silgEdit20", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* normalWeek = form.Whole("Normal work week", "silgEdit21", limits::WorkWeekDays);
    m_thisWeek = form.Whole("This work week", "silgEdit22", limits::WorkWeekDays);
    form.Separator();
    m_tax = form.Result("Tax deduction", "sidbEdit1", Unit::Rand);
    m_uifEmployee = form.Result("UIF contribution Employee", "numMAns1", Unit::Rand);
    m_uifEmployer = form.Result("UIF contribution Employer", "numMAns2", Unit::Rand);
    m_sdl = form.Result("S.D.L.", "numMAns3", Unit::Rand);
    FinishTaxCheck(form);

    Bind(age, m_values.Age);
    Bind(rem, m_values.Rem);
    Bind(com, m_values.Com);
    Bind(bon, m_values.Bon);
    Bind(trav, m_values.Trav);
    Bind(med, m_values.Med);
    Bind(pen, m_values.Pen);
    Bind(ra, m_values.RA);
    Bind(normalWeek, m_values.Wn);
    Bind(m_thisWeek, m_values.Wt);

    // Opening: a full week of seven days, every amount 0, and a first calculation (all results 0.00).
    normalWeek->SetValue(m_values.Wn);
    m_thisWeek->SetValue(m_values.Wt);
    Calculate();
}

WeeklyCheckWindow::~WeeklyCheckWindow() = default;

bool WeeklyCheckWindow::OnCalculate() {
    if (const auto refusal = CalculateWeeklyCheck(m_values, Contribution())) {
        Refuse(*refusal, refusal->Focus == CheckFocus::ThisWorkWeek ? static_cast<QWidget*>(m_thisWeek)
                                                                    : CalculateButton());
        return false;
    }
    // Below 65 the medical amount is not deducted: the value is 0, the field keeps what was typed.
    m_tax->SetValue(m_values.TaxDeduction);
    m_uifEmployee->SetValue(m_values.UIFEmployee);
    m_uifEmployer->SetValue(m_values.UIFEmployer);
    m_sdl->SetValue(m_values.SDL);
    return true;
}

PrintJob WeeklyCheckWindow::PrintJobFor(PrintLanguage language, const QString& employeeName) {
    return {QLatin1String(WeeklyCheckTable), WeeklyCheckRecord(m_values, employeeName, language),
            QLatin1String(WeeklyCheckTemplate), QLatin1String(WeeklyCheckPreviewTitle)};
}

} // namespace salvero
