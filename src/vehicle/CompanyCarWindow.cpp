#include "vehicle/CompanyCarWindow.h"

#include "kit/FormBuilder.h"
#include "platform/EntryFields.h"
#include "vehicle/VehiclePrint.h"

#include <QLabel>
#include <QPushButton>

#include <cstdint>

namespace salvero {
namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CompanyCarWindow::CompanyCarWindow(const WindowServices& services, CompCarValues& car, QWidget* parent)
    : CalculatorWindow(services, parent), m_car(car) {
    setObjectName(QStringLiteral("frmCompCar"));

    FormBuilder form(*this);
    m_value = form.Whole("Car value                      R", "numCarValue", limits::CompanyCarValue);
    m_value->SetQuantity(Quantity::Rand); // the "R" stands in the caption
    m_fuel = form.Switch("Fuel costs (Paid by)", {"chkFuelEmployer", "&Employer"},
                         {"chkFuelEmployee", "E&mployee"});
    form.Caption()->setObjectName(QStringLiteral("lblFuel"));
    m_maintenance = form.Switch("Maintenance (Paid by)", {"chkMaintenanceEmployer", "Emp&loyer"},
                                {"chkMaintenanceEmployee", "Emplo&yee"});
    form.Caption()->setObjectName(QStringLiteral("lblMaintenance"));
    m_period = form.Whole("Period of use", "numPeriod", limits::PeriodMonthsAccepted, Unit::None, "months");
    form.Separator("Line1");
    m_taxable1 = form.Result("The taxable amount is    R", "numTaxable1");
    m_taxable2 = form.Result("and for the second car   R", "numTaxable2");
    const auto buttons =
        form.Buttons({{"cmdOK", "&OK"}, {"cmdCalculate", "&Calculate"}, {"cmdPrint", "&Print"}});
    m_ok = buttons[0];
    Finish(form);

    SetRangeMessage(m_period, [](int) {
        return Message{Text(PeriodOfUseMessage), Text(PeriodOfUseTitle), MessageIcon::Error,
                       MessageButtons::Ok};
    });
    UndoOnEscape({m_value, m_period});

    // Opening step: the entries and the two pairs from the shared values, then a calculation.
    m_value->SetValue(static_cast<std::int64_t>(m_car.CompCarValue));
    m_fuel->SetValue(m_car.FuelPaidBy == 2.0 ? 2 : 1);
    m_maintenance->SetValue(m_car.MaintenancePaidBy == 2.0 ? 2 : 1);
    m_period->SetValue(static_cast<std::int64_t>(m_car.PeriodOfUse));
    Calculate();

    // Every entry goes into the shared values at once; a click on a pair does not calculate.
    connect(m_value, &WholeNumberField::valueChanged, this,
            [this](std::int64_t v) { m_car.CompCarValue = static_cast<double>(v); });
    connect(m_period, &WholeNumberField::valueChanged, this,
            [this](std::int64_t v) { m_car.PeriodOfUse = static_cast<double>(v); });
    connect(m_fuel, &SwitchPair::choiceClicked, this, [this](int v) { m_car.FuelPaidBy = v; });
    connect(m_maintenance, &SwitchPair::choiceClicked, this, [this](int v) { m_car.MaintenancePaidBy = v; });

    connect(buttons[0], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons[1], &QPushButton::clicked, this, &CompanyCarWindow::Calculate);
    EnablePrinting(buttons[2]);
}

CompanyCarWindow::~CompanyCarWindow() = default;

bool CompanyCarWindow::OnCalculate() {
    FBCCCALC(m_car);
    m_taxable1->SetValue(m_car.CompCarTaxable1);
    m_taxable2->SetValue(m_car.CompCarTaxable2);
    return true;
}

void CompanyCarWindow::OnEnter(int /*line*/) {
    Calculate();
    m_ok->setFocus(Qt::OtherFocusReason);
}

void CompanyCarWindow::OnActivated() {
    if (!ShownPanel())
        m_value->setFocus(Qt::OtherFocusReason);
}

PrintJob CompanyCarWindow::PrintJobFor(PrintLanguage /*language*/, const QString& employeeName) {
    return {QLatin1String(CompCarTable), CompCarRecord(m_car, employeeName), QLatin1String(CompCarTemplate),
            QLatin1String(CompCarPreviewTitle)};
}

} // namespace salvero
