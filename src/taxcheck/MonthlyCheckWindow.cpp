#include "taxcheck/MonthlyCheckWindow.h"

#include "kit/FormBuilder.h"
#include "platform/EntryFields.h"
#include "taxcheck/TaxCheckPrint.h"
#include "taxrules/TaxRules.h"

namespace salvero {
MonthlyCheckWindow::MonthlyCheckWindow(const WindowServices& services, QWidget* parent)
    : TaxCheckWindow(services, "frmMonthly", true, parent) {
    FormBuilder form(*this);
    WholeNumberField* age = form.Whole("Age", "silgEdit9", limits::Age);
    WholeNumberField* rem =
        form.Whole("Remuneration/salary", "silgEdit10", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* com = form.Whole("Commissions", "silgEdit11", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* bon = form.Whole("Bonus", "silgEdit12", limits::TaxCheckWholeRand, Unit::Rand);
    // "Travel Allowance R": the "R" stands in the column of the other amounts' "R"s.
    WholeNumberField* trav =
        form.Whole("Travel Allowance", "silgEdit13", limits::TaxCheckWholeRand, Unit::Rand);
    // At the right, its taxable 60 % in whole Rand.
    m_taxableTravel = new DecimalField(this);
    m_taxableTravel->setObjectName(QStringLiteral("numMTAAns"));
    m_taxableTravel->SetDecimals(0);
    m_taxableTravel->SetResultDisplay(true);
    m_taxableTravel->setFixedWidth(trav->minimumWidth() +
                                   fontMetrics().horizontalAdvance(QStringLiteral("00")));
    m_taxableTravel->setToolTip(QStringLiteral("The taxable 60 % of the travel allowance"));
    form.Beside(m_taxableTravel, 0, Unit::Rand);
    AddResultFields({m_taxableTravel});
    m_med = form.Whole("Medical aid contributions", "silgEdit15", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* pen =
        form.Whole("Allowable pension contributions", "silgEdit16", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* ra =
        form.Whole("Allowable R/A contributions", "silgEdit17", limits::TaxCheckWholeRand, Unit::Rand);
    // Unlike the annual window's, the limits stay at the tax year: Calculate checks the two together.
    m_start = form.Date("Start date", "dtMStartDate", TaxYearStart, TaxYearEnd);
    m_end = form.Date("End date", "dtMEndDate", TaxYearStart, TaxYearEnd);
    form.Separator();
    m_tax = form.Result("Tax deduction", "numMAns", Unit::Rand);
    m_uifEmployee = form.Result("UIF contribution Employee", "numMAns1", Unit::Rand);
    m_uifEmployer = form.Result("UIF contribution Employer", "numMAns2", Unit::Rand);
    m_sdl = form.Result("S.D.L.", "numMAns3", Unit::Rand);
    FinishTaxCheck(form);

    Bind(age, m_values.Age);
    Bind(rem, m_values.Rem);
    Bind(com, m_values.Com);
    Bind(bon, m_values.Bon);
    Bind(trav, m_values.Trav);
    Bind(m_med, m_values.Med);
    Bind(pen, m_values.Pen);
    Bind(ra, m_values.RA);
    Bind(m_start, m_values.S);
    Bind(m_end, m_values.E);
    SetRangeMessage(m_start, [](int) { return IncorrectDate(StartDateOutOfRangeText()); });
    SetRangeMessage(m_end, [this](int) { return IncorrectDate(EndDateOutOfRangeText(m_values.S)); });

    // Opening: March 2009, every amount 0, and a first calculation (all results 0.00).
    m_start->SetValue(m_values.S);
    m_end->SetValue(m_values.E);
    Calculate();
}

MonthlyCheckWindow::~MonthlyCheckWindow() = default;

bool MonthlyCheckWindow::OnCalculate() {
    if (const auto refusal = CalculateMonthlyCheck(m_values, Contribution())) {
        Refuse(*refusal, refusal->Focus == CheckFocus::StartDate ? m_start : m_end);
        return false;
    }
    if (m_values.Age < 65)
        m_med->SetValue(0); // the amount was not deducted: the field says so
    m_taxableTravel->SetValue(ShownTaxableTravelAllowance(m_values.TaxableTravelAllowance));
    m_tax->SetValue(m_values.TaxDeduction);
    m_uifEmployee->SetValue(m_values.UIFEmployee);
    m_uifEmployer->SetValue(m_values.UIFEmployer);
    m_sdl->SetValue(m_values.SDL);
    return true;
}

bool MonthlyCheckWindow::PrepareToPrint() {
    return Calculate();
}

PrintJob MonthlyCheckWindow::PrintJobFor(PrintLanguage language, const QString& employeeName) {
    return {QLatin1String(MonthlyCheckTable), MonthlyCheckRecord(m_values, employeeName, language),
            QLatin1String(MonthlyCheckTemplate), QLatin1String(MonthlyCheckPreviewTitle)};
}

} // namespace salvero
