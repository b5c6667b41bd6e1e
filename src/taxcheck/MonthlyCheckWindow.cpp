#include "taxcheck/MonthlyCheckWindow.h"

#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "platform/Translation.h"
#include "taxcheck/TaxCheckPrint.h"
#include "taxrules/TaxRules.h"

#include <QLabel>

#include <span>

namespace salvero {
namespace {

using V = MonthlyCheckValues;

// The rows down to the travel allowance, whose taxable part stands beside it.
const Row<V> Earnings[] = {
    WholeRow("Age", "silgEdit9", limits::Age, &V::Age),
    AmountRow(RemunerationCaption, "silgEdit10", limits::TaxCheckAmount, &V::Rem, Unit::Rand),
    AmountRow("Commissions", "silgEdit11", limits::TaxCheckAmount, &V::Com, Unit::Rand),
    AmountRow("Bonus", "silgEdit12", limits::TaxCheckAmount, &V::Bon, Unit::Rand),
    // "Travel Allowance R": the "R" stands in the column of the other amounts' "R"s.
    AmountRow("Travel Allowance", "silgEdit13", limits::TaxCheckAmount, &V::Trav, Unit::Rand),
};

const Row<V> Deductions[] = {
    AmountRow("Medical aid contributions", "silgEdit15", limits::TaxCheckAmount, &V::Med, Unit::Rand),
    AmountRow("Allowable pension contributions", "silgEdit16", limits::TaxCheckAmount, &V::Pen, Unit::Rand),
    AmountRow("Allowable R/A contributions", "silgEdit17", limits::TaxCheckAmount, &V::RA, Unit::Rand),
};

} // namespace

MonthlyCheckWindow::MonthlyCheckWindow(const WindowServices& services, QWidget* parent)
    : TaxCheckWindow(services, "frmMonthly", true, parent), m_values(MonthlyCheckValues::ForYear(Year())) {
    FormBuilder form(*this);
    auto* rows = new RowTable(form);
    rows->AddRows(Earnings, m_values);
    // At the right, its taxable part (the year's share) in whole Rand.
    const auto* trav = rows->Get<DecimalField>("silgEdit13");
    m_taxableTravel = new DecimalField(this);
    m_taxableTravel->setObjectName(QStringLiteral("numMTAAns"));
    m_taxableTravel->SetDecimals(0);
    m_taxableTravel->SetResultDisplay(true);
    m_taxableTravel->setFixedWidth(trav->minimumWidth() +
                                   fontMetrics().horizontalAdvance(QStringLiteral("00")));
    ShowTravelShare(); // its tool tip names it for a screen reader
    form.Beside(m_taxableTravel, 0, Unit::Rand);
    ShowTravelShare();
    AddResultFields({m_taxableTravel});
    rows->AddRows(std::span(Deductions).first(1), m_values);
    AddMedicalMembers(*rows, m_values);
    rows->AddRows(std::span(Deductions).subspan(1), m_values);
    // Unlike the annual window's, the date limits stay at the tax year: Calculate checks the two together.
    const Row<V> period[] = {
        DateRow("Start date", "dtMStartDate", Year(), &V::S),
        DateRow("End date", "dtMEndDate", Year(), &V::E),
    };
    rows->AddRows(period, m_values);
    m_med = rows->Get<DecimalField>("silgEdit15");
    m_start = rows->Get<DateField>("dtMStartDate");
    m_end = rows->Get<DateField>("dtMEndDate");
    form.Separator();
    m_tax = form.Result("Tax deduction", "numMAns", Unit::Rand);
    m_uifEmployee = form.Result("UIF contribution Employee", "numMAns1", Unit::Rand);
    m_uifEmployer = form.Result("UIF contribution Employer", "numMAns2", Unit::Rand);
    m_sdl = form.Result("S.D.L.", "numMAns3", Unit::Rand);
    AddUIFCeiling(form);
    FinishTaxCheck(form);

    SetRangeMessage(m_start, [this](int) { return IncorrectDate(StartDateOutOfRangeText(Year())); });
    SetRangeMessage(m_end, [this](int) { return IncorrectDate(EndDateOutOfRangeText(Year(), m_values.S)); });

    // Opening: the tax year's first month, every amount 0, and a first calculation (all results 0.00).
    rows->Show();
    Calculate();
}

MonthlyCheckWindow::~MonthlyCheckWindow() = default;

void MonthlyCheckWindow::ShowTravelShare() {
    const QString share = QString::number(Year().TravelAllowanceTaxable * 100.0, 'g', 6);
    const QString before = m_taxableTravel->toolTip();
    const QString tip = Tr("The taxable %1 % of the travel allowance").arg(share);
    m_taxableTravel->setToolTip(tip);
    // The spoken name, made from the tool tip, says the new year's share.
    if (!before.isEmpty() && before != tip)
        m_taxableTravel->setAccessibleName(m_taxableTravel->accessibleName().replace(before, tip));
    // The figure says what it is: its "R" reads "Taxable (60 %) R", with the year's share.
    if (auto* r = findChild<QLabel*>(QStringLiteral("lblRnumMTAAns")))
        r->setText(Tr("Taxable (%1 %) R").arg(share));
}

void MonthlyCheckWindow::FollowYear() {
    // The new year's first month, as a fresh window has it.
    const MonthlyCheckValues fresh = MonthlyCheckValues::ForYear(Year());
    m_values.S = fresh.S;
    m_values.E = fresh.E;
    for (DateField* date : {m_start, m_end}) {
        date->SetEarliest(Year().StartDay);
        date->SetLatest(Year().EndDay);
    }
    ShowTravelShare();
}

bool MonthlyCheckWindow::OnCalculate() {
    if (const auto refusal = CalculateMonthlyCheck(Year(), m_values, Contribution())) {
        Refuse(*refusal, refusal->Focus == CheckFocus::StartDate ? m_start : m_end);
        return false;
    }
    if (m_values.Med == 0.0)
        m_med->SetValue(0); // the amount was not deducted (below the age it counts from): the field says so
    m_taxableTravel->SetValue(ShownTaxableTravelAllowance(m_values.TaxableTravelAllowance));
    m_tax->SetValue(m_values.TaxDeduction);
    m_uifEmployee->SetValue(m_values.UIFEmployee);
    m_uifEmployer->SetValue(m_values.UIFEmployer);
    m_sdl->SetValue(m_values.SDL);
    ShowUIFCeiling(m_values.E);
    return true;
}

bool MonthlyCheckWindow::PrepareToPrint() {
    return Calculate();
}

PrintJob MonthlyCheckWindow::PrintJobFor(PrintLanguage language, const QString& employeeName) {
    return {QLatin1String(MonthlyCheckTable), MonthlyCheckRecord(m_values, employeeName, language),
            QLatin1String(MonthlyCheckTemplate), QLatin1String(MonthlyCheckPreviewTitle),
            YearLines(m_values, language)};
}

} // namespace salvero
