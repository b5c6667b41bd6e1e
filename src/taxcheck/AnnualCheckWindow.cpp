/*
 * Builds the frmAnnual form: the amount rows from the Rows table and the two date rows, all bound
 * to m_values, then the three result fields and the no-SITE note. Calculate reaches OnCalculate,
 * which runs CalculateAnnualCheck and either refuses on the end date or shows the figures.
 * FollowYear resets the period and both date fields' limits to the newly chosen year.
 */
#include "taxcheck/AnnualCheckWindow.h"

#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "taxcheck/TaxCheckPrint.h"
#include "taxrules/DayDate.h"

#include <QLabel>

#include <span>

namespace salvero {
namespace {

using V = AnnualCheckValues;

// In the monthly window's order.
const Row<V> Rows[] = {
    WholeRow("Age", "silgEdit1", limits::Age, &V::Age),
    AmountRow(RemunerationCaption, "silgEdit2", limits::TaxCheckAmount, &V::Rem, Unit::Rand),
    AmountRow("Commissions", "silgEdit3", limits::TaxCheckAmount, &V::Com, Unit::Rand),
    AmountRow("Bonus", "silgEdit4", limits::TaxCheckAmount, &V::Bon, Unit::Rand),
    AmountRow("Travel allowance received", "silgEdit8", limits::TaxCheckAmount, &V::Trav, Unit::Rand),
    AmountRow("Medical aid contributions", "silgEdit5", limits::TaxCheckAmount, &V::Med, Unit::Rand),
    AmountRow("Allowable pension contributions", "silgEdit6", limits::TaxCheckAmount, &V::Pen, Unit::Rand),
    AmountRow("Allowable R/A contributions", "silgEdit7", limits::TaxCheckAmount, &V::RA, Unit::Rand),
};

} // namespace

// m_values is set up from the year in the initialiser list because the rows below bind to it.
AnnualCheckWindow::AnnualCheckWindow(const WindowServices& services, QWidget* parent)
    : TaxCheckWindow(services, "frmAnnual", false, parent), m_values(AnnualCheckValues::ForYear(Year())) {
    FormBuilder form(*this);
    auto* rows = new RowTable(form);
    // The people on the medical scheme under the medical amount.
    rows->AddRows(std::span(Rows).first(6), m_values);
    AddMedicalMembers(*rows, m_values);
    rows->AddRows(std::span(Rows).subspan(6), m_values);
    // The date rows need the current Year() for their limits, so they are built here and not in
    // the constant table.
    const Row<V> period[] = {
        DateRow("Start date", "dtStartDate", Year(), &V::S),
        DateRow("End date", "dtEndDate", Year(), &V::E),
    };
    rows->AddRows(period, m_values);
    // These lookups go by the object names given in the DateRow calls just above, so the two must
    // match.
    m_start = rows->Get<DateField>("dtStartDate");
    m_end = rows->Get<DateField>("dtEndDate");
    form.Separator();
    m_site = form.Result("SITE", "numAns0", Unit::Rand);
    m_paye = form.Result("PAYE", "numAns1", Unit::Rand);
    m_total = form.Result("Total", "numAns2", Unit::Rand);
    m_siteNote = form.Note("", "lblNoSite");
    m_siteNote->setWordWrap(true);
    ShowSiteNote();
    FinishTaxCheck(form);

    // Each date is held within the other as the clerk comes to it, so the period has at least one day.
    connect(m_start, &EntryField::gotFocus, this, [this] { m_start->SetLatest(m_values.E); });
    connect(m_end, &EntryField::gotFocus, this, [this] { m_end->SetEarliest(m_values.S); });
    SetRangeMessage(m_start, [this](int) { return IncorrectDate(StartDateOutOfRangeText(Year())); });
    SetRangeMessage(m_end, [this](int) { return IncorrectDate(EndDateOutOfRangeText(Year(), m_values.S)); });

    // Opening: the whole tax year, every amount 0, and a first calculation (all results 0.00).
    rows->Show();
    // The opening values give a calculation that passes the date check, since the whole year's
    // start is not after its end.
    Calculate();
}

AnnualCheckWindow::~AnnualCheckWindow() = default;

void AnnualCheckWindow::ShowSiteNote() {
    // An empty note, for a year with SITE, hides the label.
    const QString note = NoSiteNote(Year());
    m_siteNote->setText(note);
    m_siteNote->setVisible(!note.isEmpty());
}

void AnnualCheckWindow::FollowYear() {
    // Widening both fields back to the whole year undoes any narrowing done on focus for the
    // previous year.
    m_values.S = Year().StartDay;
    m_values.E = Year().EndDay;
    for (DateField* date : {m_start, m_end}) {
        date->SetEarliest(Year().StartDay);
        date->SetLatest(Year().EndDay);
    }
    ShowSiteNote();
}

bool AnnualCheckWindow::OnCalculate() {
    if (const auto refusal = CalculateAnnualCheck(Year(), m_values)) {
        // The refusal's focus goes to the end date, and the previous figures stay shown.
        Refuse(*refusal, m_end);
        return false;
    }
    // The medical amount cleared below the secondary rebate's age stays in the field as typed; only the value is 0.
    m_site->SetValue(m_values.SITE);
    m_paye->SetValue(m_values.PAYE);
    m_total->SetValue(m_values.Total);
    return true;
}

PrintJob AnnualCheckWindow::PrintJobFor(PrintLanguage language, const QString& employeeName) {
    return {QLatin1String(AnnualCheckTable), AnnualCheckRecord(m_values, employeeName, language),
            QLatin1String(AnnualCheckTemplate), QLatin1String(AnnualCheckPreviewTitle),
            YearLines(m_values, language, true)};
}

} // namespace salvero
