#include "taxcheck/AnnualCheckWindow.h"

#include "kit/FormBuilder.h"
#include "platform/EntryFields.h"
#include "taxcheck/TaxCheckPrint.h"
#include "taxrules/DayDate.h"

namespace salvero {
AnnualCheckWindow::AnnualCheckWindow(const WindowServices& services, QWidget* parent)
    : TaxCheckWindow(services, "frmAnnual", false, parent) {
    FormBuilder form(*this);
    // In the monthly window's order.
    WholeNumberField* age = form.Whole("Age", "silgEdit1", limits::Age);
    WholeNumberField* rem =
        form.Whole("Remuneration/salary", "silgEdit2", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* com = form.Whole("Commissions", "silgEdit3", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* bon = form.Whole("Bonus", "silgEdit4", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* trav =
        form.Whole("Travel allowance received", "silgEdit8", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* med =
        form.Whole("Medical aid contributions", "silgEdit5", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* pen =
        form.Whole("Allowable pension contributions", "silgEdit6", limits::TaxCheckWholeRand, Unit::Rand);
    WholeNumberField* ra =
        form.Whole("Allowable R/A contributions", "silgEdit7", limits::TaxCheckWholeRand, Unit::Rand);
    m_start = form.Date("Start date", "dtStartDate", TaxYearStart, TaxYearEnd);
    m_end = form.Date("End date", "dtEndDate", TaxYearStart, TaxYearEnd);
    form.Separator();
    m_site = form.Result("SITE", "numAns0", Unit::Rand);
    m_paye = form.Result("PAYE", "numAns1", Unit::Rand);
    m_total = form.Result("Total", "numAns2", Unit::Rand);
    FinishTaxCheck(form);

    Bind(age, m_values.Age);
    Bind(rem, m_values.Rem);
    Bind(com, m_values.Com);
    Bind(bon, m_values.Bon);
    Bind(trav, m_values.Trav);
    Bind(med, m_values.Med);
    Bind(pen, m_values.Pen);
    Bind(ra, m_values.RA);
    Bind(m_start, m_values.S);
    Bind(m_end, m_values.E);

    // Each date is held within the other as the clerk comes to it, so the period has at least one day.
    connect(m_start, &EntryField::gotFocus, this, [this] { m_start->SetLatest(m_values.E); });
    connect(m_end, &EntryField::gotFocus, this, [this] { m_end->SetEarliest(m_values.S); });
    SetRangeMessage(m_start, [](int) { return IncorrectDate(StartDateOutOfRangeText()); });
    SetRangeMessage(m_end, [this](int) { return IncorrectDate(EndDateOutOfRangeText(m_values.S)); });

    // Opening: the whole tax year, every amount 0, and a first calculation (all results 0.00).
    m_start->SetValue(m_values.S);
    m_end->SetValue(m_values.E);
    Calculate();
}

AnnualCheckWindow::~AnnualCheckWindow() = default;

bool AnnualCheckWindow::OnCalculate() {
    if (const auto refusal = CalculateAnnualCheck(m_values)) {
        Refuse(*refusal, m_end);
        return false;
    }
    // The medical amount cleared below 65 stays in the field as typed; only the value is 0.
    m_site->SetValue(m_values.SITE);
    m_paye->SetValue(m_values.PAYE);
    m_total->SetValue(m_values.Total);
    return true;
}

PrintJob AnnualCheckWindow::PrintJobFor(PrintLanguage language, const QString& employeeName) {
    return {QLatin1String(AnnualCheckTable), AnnualCheckRecord(m_values, employeeName, language),
            QLatin1String(AnnualCheckTemplate), QLatin1String(AnnualCheckPreviewTitle)};
}

} // namespace salvero
