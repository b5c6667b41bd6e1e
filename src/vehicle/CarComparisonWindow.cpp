#include "vehicle/CarComparisonWindow.h"

#include "kit/FormBuilder.h"
#include "platform/EntryFields.h"
#include "taxrules/Rounding.h"
#include "vehicle/TravelEngine.h"
#include "vehicle/VehiclePrint.h"
#include "vehicle/VehicleWindowParts.h"
#include "platform/Translation.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdint>

namespace salvero {
namespace {

// The fields show whole Rand: the figure cut down to the Rand below it.
std::int64_t WholeRand(double value) {
    return static_cast<std::int64_t>(IntFloor(value));
}

void Underline(QLabel* heading) {
    QFont font = heading->font();
    font.setUnderline(true);
    font.setBold(true);
    heading->setFont(font);
}

// A column's grid in its own widget, at the top.
QWidget* Column(QWidget* column, FormBuilder& form) {
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    form.Grid()->setColumnStretch(form.Grid()->columnCount(), 1);
    layout->addLayout(form.Grid());
    layout->addStretch(1);
    return column;
}

} // namespace

CarComparisonWindow::CarComparisonWindow(const WindowServices& services, TravelValues& travel,
                                         QWidget* parent)
    : CalculatorWindow(services, parent), m_travel(travel), m_slot(travel.ComparisonSlot) {
    setObjectName(QStringLiteral("frmCarComparison"));
    const FieldLimit field = limits::ComparisonField;

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("fraCompanyCar"));
    FormBuilder leftForm(*left);
    CompactForm(leftForm);
    m_income = leftForm.Whole("Present taxable income", "numIncome", field, Unit::Rand);
    m_presentTax = leftForm.Whole("Present tax commitment", "numPresentTax", field, Unit::Rand);
    Underline(leftForm.Note("Use of Company car", "lblCompanyCar"));
    m_carValue = leftForm.Whole("Car value", "numCarValue", field, Unit::Rand);
    m_taxable1 = leftForm.Whole("The  taxable amount is", "numTaxable1", field, Unit::Rand);
    m_taxable2 = leftForm.Whole("(and for car 2)", "numTaxable2", field, Unit::Rand);
    leftForm.Note("Assuming fuel and ", "lblNote1");
    leftForm.Note("maintenance paid", "lblNote2");
    leftForm.Note("by employer.", "lblNote3");
    m_tax1 = leftForm.Result("Tax commitment (1st)", "numTax1", Unit::Rand, 0);
    m_tax2 = leftForm.Result("Tax commitment (2nd)", "numTax2", Unit::Rand, 0);

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("fraTravelAllowance"));
    FormBuilder rightForm(*right);
    CompactForm(rightForm);
    Underline(rightForm.Note("Travel Allowance", "lblTravelAllowance"));
    m_records = rightForm.Options("Accurate record kept (Y/N)", {"optNo", "&No"}, {"optYes", "&Yes"});
    rightForm.Caption()->setObjectName(QStringLiteral("lblAccurate"));
    m_vehicleValue = rightForm.Whole("Original value of vehicle", "numVehicleValue", field, Unit::Rand);
    m_allowance = rightForm.Whole("Allowance received", "numAllowance", field, Unit::Rand);
    m_closeKm = rightForm.Whole("Close km reading", "numCloseKm", field);
    m_openKm = rightForm.Whole("Open km reading", "numOpenKm", field);
    m_businessKm = rightForm.Whole("Business km", "numBusinessKm", field);
    FollowCaption(rightForm, QStringLiteral(" (if kept)"), "lblIfKept");
    m_fuelOil = rightForm.Whole("Fuel/Oil", "numFuelOil", field, Unit::Rand);
    m_repairs = rightForm.Whole("Repairs/Maintenance", "numRepairs", field, Unit::Rand);
    m_insurance = rightForm.Whole("Insurance/Licence", "numInsurance", field, Unit::Rand);
    m_other = rightForm.Whole("Other expenses", "numOtherExpenses", field, Unit::Rand);
    m_wearAndTear = rightForm.Whole("Wear and tear", "numWearTear", field, Unit::Rand);
    m_lease = rightForm.Whole("Lease payments", "numLease", field, Unit::Rand);
    m_tax3 = rightForm.Result("Tax commitment", "numTax3", Unit::Rand, 0);
    const auto buttons =
        rightForm.Buttons({{"cmdOK", "&OK"}, {"cmdCalculate", "&Calculate"}, {"cmdPrint", "&Print"}});
    for (DecimalField* tax : {m_tax1, m_tax2, m_tax3})
        tax->setFixedWidth(m_income->width());

    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("Line1"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(8);
    columns->addWidget(Column(left, leftForm));
    columns->addWidget(divider);
    columns->addWidget(Column(right, rightForm));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addLayout(columns);
    layout->addStretch(1);
    layout->addLayout(rightForm.ButtonRow());

    Finish(leftForm);
    Finish(rightForm);
    // Tab runs down the left column, then down the right one.
    QWidget::setTabOrder(m_taxable2, m_records->Chosen());

    // The window's own figures in the entry column go with the results when a calculation stops.
    AddResultFields({m_presentTax, m_taxable1, m_taxable2});
    ShowValues();
    ConnectEntries();

    connect(buttons[0], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons[1], &QPushButton::clicked, this, &CarComparisonWindow::Calculate);
    EnablePrinting(buttons[2]);
}

CarComparisonWindow::~CarComparisonWindow() = default;

void CarComparisonWindow::ShowValues() {
    m_showing = true;
    m_income->SetValue(WholeRand(m_travel.PresentTaxableIncome));
    m_presentTax->SetValue(WholeRand(m_figures.PresentTaxCommitment));
    m_carValue->SetValue(WholeRand(m_travel.ComparisonCarValue));
    m_taxable1->SetValue(WholeRand(m_figures.CarTaxableAmount1));
    m_taxable2->SetValue(WholeRand(m_figures.CarTaxableAmount2));
    m_records->SetIndex(m_slot.AccurateRecordsKept == 1 ? 1 : 0);
    m_vehicleValue->SetValue(WholeRand(m_slot.VehicleValue));
    m_allowance->SetValue(WholeRand(m_slot.AllowanceReceived));
    m_closeKm->SetValue(WholeRand(m_slot.CloseKmReading));
    m_openKm->SetValue(WholeRand(m_slot.OpenKmReading));
    m_businessKm->SetValue(WholeRand(m_slot.BusinessKmRecorded));
    m_fuelOil->SetValue(WholeRand(m_slot.FuelOilCost));
    m_repairs->SetValue(WholeRand(m_slot.RepairsMaintenanceCost));
    m_insurance->SetValue(WholeRand(m_slot.InsuranceLicenceCost));
    m_other->SetValue(WholeRand(m_slot.OtherExpenses));
    m_wearAndTear->SetValue(WholeRand(m_slot.WearAndTear));
    m_lease->SetValue(WholeRand(m_slot.LeasePayments));
    m_showing = false;
}

void CarComparisonWindow::ShowFigures() {
    m_showing = true;
    m_presentTax->SetValue(WholeRand(m_figures.PresentTaxCommitment));
    m_taxable1->SetValue(WholeRand(m_figures.CarTaxableAmount1));
    m_taxable2->SetValue(WholeRand(m_figures.CarTaxableAmount2));
    m_tax1->SetValue(IntFloor(m_figures.TaxCommitment1));
    m_tax2->SetValue(IntFloor(m_figures.TaxCommitment2));
    m_tax3->SetValue(IntFloor(m_figures.TaxCommitment3));
    m_showing = false;
}

void CarComparisonWindow::ConnectEntries() {
    const auto to = [this](WholeNumberField* field, double& value) {
        connect(field, &WholeNumberField::valueChanged, this, [this, &value](std::int64_t v) {
            if (!m_showing)
                value = static_cast<double>(v);
        });
    };
    to(m_income, m_travel.PresentTaxableIncome);
    to(m_carValue, m_travel.ComparisonCarValue);
    // These three hold the window's own figures until the next calculation replaces them.
    to(m_presentTax, m_figures.PresentTaxCommitment);
    to(m_taxable1, m_figures.CarTaxableAmount1);
    to(m_taxable2, m_figures.CarTaxableAmount2);
    to(m_vehicleValue, m_slot.VehicleValue);
    to(m_allowance, m_slot.AllowanceReceived);
    to(m_closeKm, m_slot.CloseKmReading);
    to(m_openKm, m_slot.OpenKmReading);
    to(m_businessKm, m_slot.BusinessKmRecorded);
    to(m_fuelOil, m_slot.FuelOilCost);
    to(m_repairs, m_slot.RepairsMaintenanceCost);
    to(m_insurance, m_slot.InsuranceLicenceCost);
    to(m_other, m_slot.OtherExpenses);
    const auto tell = [this](EntryField* field, const Message& message) { TellAfterEvent(field, message); };
    WatchSinglePayment(this, m_wearAndTear, m_slot.WearAndTear, m_slot.LeasePayments, tell,
                       [this] { return m_showing; });
    WatchSinglePayment(this, m_lease, m_slot.LeasePayments, m_slot.WearAndTear, tell,
                       [this] { return m_showing; });
    // The answer is stored at once; the figures follow at the next calculation.
    connect(m_records, &OptionPair::chosen, this,
            [this](int index) { m_slot.AccurateRecordsKept = static_cast<std::int16_t>(index); });
}

void CarComparisonWindow::OnActivated() {
    ShowValues();
    Calculate();
    CalculatorWindow::OnActivated();
}

bool CarComparisonWindow::OnCalculate() {
    CalcCarComparison(m_travel, m_figures);
    if (m_travel.PresentTaxableIncome == 0.0) {
        // Nothing is worked out without an income: the figures shown would be other entries'.
        NoResult(Tr("Enter the present taxable income."));
        return false;
    }
    ShowFigures();
    return true;
}

PrintJob CarComparisonWindow::PrintJobFor(PrintLanguage /*language*/, const QString& employeeName) {
    return {QLatin1String(CarComparisonTable), CarComparisonRecord(m_travel, m_figures, employeeName),
            QLatin1String(CarComparisonTemplate), QLatin1String(CarComparisonPreviewTitle)};
}

} // namespace salvero
