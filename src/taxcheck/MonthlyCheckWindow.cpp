#include "taxcheck/MonthlyCheckWindow.h"

#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "taxcheck/TaxCheckPrint.h"
#include "taxrules/TaxRules.h"

namespace salvero {
namespace {

using V = MonthlyCheckValues;

// The rows down to the travel allowance, whose taxable part stands beside it.
const Row<V> Earnings[] = {
    WholeRow("Age", "silgEdit9", limits::Age, &V::Age),
    WholeRow(RemunerationCaption, "silgEdit10", limits::TaxCheckWholeRand, &V::Rem, Unit::Rand),
    WholeRow("Commissions", "silgEdit11", limits::TaxCheckWholeRand, &V::Com, Unit::Rand),
    WholeRow("Bonus", "silgEdit12", limits::TaxCheckWholeRand, &V::Bon, Unit::Rand),
    // "Travel Allowance R": the "R" stands in the column of the other amounts' "R"s.
    WholeRow("Travel Allowance", "silgEdit13", limits::TaxCheckWholeRand, &V::Trav, Unit::Rand),
};

const Row<V> Deductions[] = {
    WholeRow("Medical aid contributions", "silgEdit15", limits::TaxCheckWholeRand, &V::Med, Unit::Rand),
    WholeRow("Allowable pension contributions", "silgEdit16", limits::TaxCheckWholeRand, &V::Pen, Unit::Rand),
    WholeRow("Allowable R/A contributions", "silgEdit17", limits::TaxCheckWholeRand, &V::RA, Unit::Rand),
};

} // namespace

MonthlyCheckWindow::MonthlyCheckWindow(const WindowServices& services, QWidget* parent)
    : TaxCheckWindow(services, "frmMonthly", true, parent), m_values(MonthlyCheckValues::ForYear(Year())) {
    FormBuilder form(*this);
    auto* rows = new RowTable(form);
    rows->AddRows(Earnings, m_values);
    // At the right, its taxable part (the year's share) in whole Rand.
    const auto* trav = rows->Get<WholeNumberField>("silgEdit13");
    m_taxableTravel = new DecimalField(this);
    m_taxableTravel->setObjectName(QStringLiteral("numMTAAns"));
    m_taxableTravel->SetDecimals(0);
    m_taxableTravel->SetResultDisplay(true);
    m_taxableTravel->setFixedWidth(trav->minimumWidth() +
                                   fontMetrics().horizontalAdvance(QStringLiteral("00")));
    m_taxableTravel->setToolTip(QStringLiteral("The taxable %1 % of the travel allowance")
                                    .arg(QString::number(Year().TravelAllowanceTaxable * 100.0, 'g', 6)));
    form.Beside(m_taxableTravel, 0, Unit::Rand);
    AddResultFields({m_taxableTravel});
    rows->AddRows(Deductions, m_values);
    // Unlike the annual window's, the date limits stay at the tax year: Calculate checks the two together.
    const Row<V> period[] = {
        DateRow("Start date", "dtMStartDate", Year(), &V::S),
        DateRow("End date", "dtMEndDate", Year(), &V::E),
    };
    rows->AddRows(period, m_values);
    m_med = rows->Get<WholeNumberField>("silgEdit15");
    m_start = rows->Get<DateField>("dtMStartDate");
    m_end = rows->Get<DateField>("dtMEndDate");
    form.Separator();
    m_tax = form.Result("Tax deduction", "numMAns", Unit::Rand);
    m_uifEmployee = form.Result("UIF contribution Employee", "numMAns1", Unit::Rand);
    m_uifEmployer = form.Result("UIF contribution Employer", "numMAns2", Unit::Rand);
    m_sdl = form.Result("S.D.L.", "numMAns3", Unit::Rand);
    FinishTaxCheck(form);

    SetRangeMessage(m_start, [this](int) { return IncorrectDate(StartDateOutOfRangeText(Year())); });
    SetRangeMessage(m_end, [this](int) { return IncorrectDate(EndDateOutOfRangeText(Year(), m_values.S)); });

    // Opening: the tax year's first month, every amount 0, and a first calculation (all results 0.00).
    rows->Show();
    Calculate();
}

MonthlyCheckWindow::~MonthlyCheckWindow() = default;

bool MonthlyCheckWindow::OnCalculate() {
    if (const auto refusal = CalculateMonthlyCheck(Year(), m_values, Contribution())) {
        Refuse(*refusal, refusal->Focus == CheckFocus::StartDate ? m_start : m_end);
        return false;
    }
    if (m_values.Age < Year().SecondaryRebateAge)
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
