/*
 * Builds the company car window on the shared company car values, choosing its rows and result
 * fields once, at construction, by the year's company car rule. Entries are bound straight to
 * those values through a RowTable. OnCalculate asks CompanyCarYearRefusal, runs
 * CalcCompanyCarTaxable and copies the results into whichever result fields the chosen layout
 * made. PrintJobFor hands the same values to the print record.
 */
#include "vehicle/CompanyCarWindow.h"

#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "platform/Translation.h"
#include "vehicle/VehiclePrint.h"

#include <QLabel>
#include <QPushButton>

namespace salvero {
namespace {

// A string_view need not end in a null, so the length is passed explicitly.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

using V = CompCarValues;

// The entries and the two pairs are the company car values of the shared state.
const Row<V> Rows[] = {
    // The "R" stands in the caption.
    WholeRow("Car value                      R", "numCarValue", limits::CompanyCarValue, &V::CompCarValue),
    SwitchRow("Fuel costs (Paid by)", {"chkFuelEmployer", "&Employer"}, {"chkFuelEmployee", "E&mployee"},
              &V::FuelPaidBy)
        .CaptionNamed("lblFuel"),
    SwitchRow("Maintenance (Paid by)", {"chkMaintenanceEmployer", "Emp&loyer"},
              {"chkMaintenanceEmployee", "Emplo&yee"}, &V::MaintenancePaidBy)
        .CaptionNamed("lblMaintenance"),
    WholeRow("Period of use", "numPeriod", limits::PeriodMonthsAccepted, &V::PeriodOfUse, Unit::None,
             "months"),
};

// From 2011/12: the determined value including VAT, the maintenance plan, the years the employer held the
// car, the share for PAYE and the months.
const Row<V> DeterminedValueRows[] = {
    WholeRow("Value incl. VAT                R", "numCarValue", limits::CompanyCarValue, &V::CompCarValue),
    CheckRow({"chkMaintenancePlan", "With a maintenance pla&n"}, &V::MaintenancePlan),
    WholeRow("Years held by the employer", "numYearsHeld", limits::YearsHeld, &V::YearsHeld, Unit::None,
             "full years"),
    CheckRow({"chkMostlyBusiness", "At least 80 % &business use"}, &V::MostlyBusiness),
    WholeRow("Period of use", "numPeriod", limits::PeriodMonthsAccepted, &V::PeriodOfUse, Unit::None,
             "months"),
};

// Picks the layout with the same test CalcCompanyCarTaxable uses to pick its rule, so the fields
// shown are the ones the calculation fills.
bool DeterminedValueYear(const TaxYearFacts& year) {
    return year.CompanyCar == CompanyCarRule::DeterminedValueInclVat;
}

} // namespace

CompanyCarWindow::CompanyCarWindow(const WindowServices& services, CompCarValues& car, QWidget* parent)
    : CalculatorWindow(services, parent), m_car(car) {
    setObjectName(QStringLiteral("frmCompCar"));

    FormBuilder form(*this);
    auto* rows = new RowTable(form);
    // Both row sets name the value and period fields alike, so the lookups just below work for
    // either layout.
    const bool determined = DeterminedValueYear(Year());
    if (determined)
        rows->AddRows(DeterminedValueRows, m_car);
    else
        rows->AddRows(Rows, m_car);
    m_value = rows->Get<WholeNumberField>("numCarValue");
    m_value->SetQuantity(Quantity::Rand);
    m_period = rows->Get<WholeNumberField>("numPeriod");
    form.Separator("Line1");
    if (determined) {
        // Only one group of result fields is created; the pointers of the other group stay null,
        // and OnCalculate tests them before writing.
        m_determined = form.Result("Determined value          R", "numDeterminedValue");
        m_rate = form.Result("Monthly rate", "numCarRate", Unit::None, 2, "%");
        m_taxable1 = form.Result("The taxable amount is    R", "numTaxable1");
        m_paye = form.Result("of which for PAYE          R", "numPayeAmount");
    } else {
        m_taxable1 = form.Result("The taxable amount is    R", "numTaxable1");
        m_taxable2 = form.Result("and for the second car   R", "numTaxable2");
    }
    const auto buttons =
        form.Buttons({{"cmdOK", "&OK"}, {"cmdCalculate", "&Calculate"}, {"cmdPrint", "&Print"}});
    // Kept for OnEnter, which moves the focus to OK after calculating.
    m_ok = buttons[0];
    Finish(form);

    // The same period text is shown whatever value was rejected.
    SetRangeMessage(m_period, [](int) {
        return Message{Text(PeriodOfUseMessage), Text(PeriodOfUseTitle), MessageIcon::Error,
                       MessageButtons::Ok};
    });
    // The years-held field exists only in the determined-value rows; the lookup gives null
    // otherwise, so Escape undo covers that field only there.
    if (auto* years = rows->Get<WholeNumberField>("numYearsHeld"))
        UndoOnEscape({m_value, years, m_period});
    else
        UndoOnEscape({m_value, m_period});

    // Opening step: the entries and the two pairs from the shared values, then a calculation. Every entry
    // goes into the shared values at once; a click on a pair does not calculate.
    rows->Show();
    // Runs before the buttons are connected, so the window opens with figures worked out from the
    // shared values as they stand.
    Calculate();

    connect(buttons[0], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons[1], &QPushButton::clicked, this, &CompanyCarWindow::Calculate);
    EnablePrinting(buttons[2]);
}

CompanyCarWindow::~CompanyCarWindow() = default;

bool CompanyCarWindow::OnCalculate() {
    // On a refusal no result field is written, so whatever they showed before stays; false reports
    // that no calculation was made.
    if (const auto refusal = CompanyCarYearRefusal(Year(), m_car)) {
        Presenter().Show(this, {TrRefusal(QString::fromStdString(*refusal)), QString(),
                                MessageIcon::Information, MessageButtons::Ok});
        return false;
    }
    CalcCompanyCarTaxable(Year(), m_car);
    // The results are shown as CalcCompanyCarTaxable left them, unrounded; m_taxable2 exists only
    // in years of the first and second car rates.
    m_taxable1->SetValue(m_car.CompCarTaxable1);
    if (m_taxable2)
        m_taxable2->SetValue(m_car.CompCarTaxable2);
    if (m_determined) {
        m_determined->SetValue(m_car.DeterminedValue);
        m_rate->SetValue(m_car.CarRatePct);
        m_paye->SetValue(m_car.CompCarPayeAmount);
    }
    return true;
}

void CompanyCarWindow::OnEnter(int /*line*/) {
    Calculate();
    m_ok->setFocus(Qt::OtherFocusReason);
}

// The focus goes to the car value only when ShownPanel() gives nothing.
void CompanyCarWindow::OnActivated() {
    if (!ShownPanel())
        m_value->setFocus(Qt::OtherFocusReason);
}

// The language is not used; the record comes from the window's year and the shared values as they
// stand.
PrintJob CompanyCarWindow::PrintJobFor(PrintLanguage /*language*/, const QString& employeeName) {
    return {QLatin1String(CompCarTable), CompCarRecord(Year(), m_car, employeeName),
            QLatin1String(CompCarTemplate), QLatin1String(CompCarPreviewTitle)};
}

// A year is refused whole only where it lacks a figure every company car needs (2010/11); otherwise the
// entries decide.
std::optional<QString> CompanyCarWindow::YearRefusal(const TaxYearFacts& year) const {
    // Asks with default entries (no plan, no years held, not mostly business). In a monthly-rates
    // year all four monthly-rate figures count; in any other year only the no-plan rate and the
    // ordinary PAYE share do.
    if (const auto refusal = CompanyCarYearRefusal(year, CompCarValues{}))
        return TrRefusal(QString::fromStdString(*refusal));
    return std::nullopt;
}

} // namespace salvero
