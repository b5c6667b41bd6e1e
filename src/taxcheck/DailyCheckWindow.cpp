/*
 * Builds the frmDaily form: earnings fields in Rand and cents, medical, pension and R/A fields in
 * whole Rand, and four result fields. It binds each entry to m_values and opens with a first
 * calculation. OnCalculate runs CalculateDailyCheck with the window's contribution settings and
 * shows its four figures. Because no input is refused, OnCalculate always returns true.
 * PrintJobFor hands the current values to the daily printout.
 */
#include "taxcheck/DailyCheckWindow.h"

#include "kit/FormBuilder.h"
#include "platform/EntryFields.h"
#include "taxcheck/TaxCheckPrint.h"

namespace salvero {

DailyCheckWindow::DailyCheckWindow(const WindowServices& services, QWidget* parent)
    : TaxCheckWindow(services, "frmDaily", true, parent) {
    FormBuilder form(*this);
    // Each field's object name must stay as it is, because Bind and the rest of the window reach
    // the fields only through these pointers.
    WholeNumberField* age = form.Whole("Age", "silgEdit23", limits::Age);
    DecimalField* rem = RandAndCents(form, "Remuneration/salary", "sidbEdit1");
    DecimalField* com = RandAndCents(form, "Commissions", "sidbEdit3");
    DecimalField* bon = RandAndCents(form, "Bonus", "sidbEdit4");
    DecimalField* trav = RandAndCents(form, "Travel allowance received", "sidbEdit6");
    WholeNumberField* med =
        form.Whole("Medical aid contributions", "silgEdit24", limits::TaxCheckMedicalWhole, Unit::Rand);
    WholeNumberField* pen =
        form.Whole("Allowable pension contributions", "silgEdit25", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* ra =
        form.Whole("Allowable R/A contributions", "silgEdit26", limits::TaxCheckWholeRand, Unit::Rand);
    form.Separator();
    m_tax = form.Result("Tax deduction", "sidbEdit2", Unit::Rand);
    m_uifEmployee = form.Result("UIF contribution Employee", "numMAns1", Unit::Rand);
    m_uifEmployer = form.Result("UIF contribution Employer", "numMAns2", Unit::Rand);
    m_sdl = form.Result("S.D.L.", "numMAns3", Unit::Rand);
    FinishTaxCheck(form);

    // Binding comes after FinishTaxCheck, once every field exists. Each field then writes its
    // typed value into the matching member of m_values.
    Bind(age, m_values.Age);
    Bind(rem, m_values.Rem);
    Bind(com, m_values.Com);
    Bind(bon, m_values.Bon);
    Bind(trav, m_values.Trav);
    Bind(med, m_values.Med);
    Bind(pen, m_values.Pen);
    Bind(ra, m_values.RA);

    // Opening: every amount 0 and a first calculation (all results 0.00).
    Calculate();
}

DailyCheckWindow::~DailyCheckWindow() = default;

bool DailyCheckWindow::OnCalculate() {
    // The results are set from m_values after the call, so they show this calculation's figures
    // and not the fields' text.
    CalculateDailyCheck(m_values, Contribution());
    // Below 65 the medical amount is not deducted: the value is 0, the field keeps what was typed.
    m_tax->SetValue(m_values.TaxDeduction);
    m_uifEmployee->SetValue(m_values.UIFEmployee);
    m_uifEmployer->SetValue(m_values.UIFEmployer);
    m_sdl->SetValue(m_values.SDL);
    return true;
}

PrintJob DailyCheckWindow::PrintJobFor(PrintLanguage language, const QString& employeeName) {
    // The daily printout has no year lines, unlike the annual one.
    return {QLatin1String(DailyCheckTable), DailyCheckRecord(m_values, employeeName, language),
            QLatin1String(DailyCheckTemplate), QLatin1String(DailyCheckPreviewTitle)};
}

} // namespace salvero
