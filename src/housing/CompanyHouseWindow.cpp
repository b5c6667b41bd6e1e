#include "housing/CompanyHouseWindow.h"

#include "housing/CompanyHousePrint.h"
#include "kit/FormBuilder.h"
#include "platform/EntryFields.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdint>

namespace salvero {
namespace {

constexpr int DesignWidthTwips = 5670;
constexpr int DesignHeightTwips = 2970;

std::int64_t WholeValue(double value) {
    return static_cast<std::int64_t>(value);
}

} // namespace

CompanyHouseWindow::CompanyHouseWindow(const WindowServices& services, HouseValues& house, QWidget* parent)
    : CalculatorWindow(services, parent), m_house(house) {
    setObjectName(QStringLiteral("frmCompHouse"));
    SetDesignSize(DesignWidthTwips, DesignHeightTwips);

    FormBuilder form(*this);
    m_salary = form.Whole("Salary                           R", "numSalary", limits::HouseAmount, Unit::None,
                          "p.a.");
    m_furnishing =
        form.Switch("Accommodation", {"chkUnfurnished", "&Unfurnished"}, {"chkFurnished", "&Furnished"});
    form.Caption()->setObjectName(QStringLiteral("lblAccommodation"));
    m_power = form.Switch("Fuel/Power paid for by ...", {"chkSelf", "&Self"}, {"chkEmployer", "E&mployer"});
    form.Caption()->setObjectName(QStringLiteral("lblPower"));
    m_rooms = form.Whole("Number of rooms", "numRooms", limits::HouseRooms);
    m_rent = form.Whole("Rent paid (if any)           R", "numRent", limits::HouseAmount, Unit::None, "p.a.");
    // The "R" stands in the captions: the amounts are refused in the words of whole Rand.
    m_salary->SetQuantity(Quantity::Rand);
    m_rent->SetQuantity(Quantity::Rand);
    m_period = form.Whole("Period occupied            ", "numPeriod", limits::PeriodMonthsAccepted,
                          Unit::None, "months.");
    form.Separator("Line1");
    m_taxable = form.Result("The taxable amount is    R", "numTaxable");
    const auto buttons =
        form.Buttons({{"cmdOK", "&OK"}, {"cmdCalculate", "&Calculate"}, {"cmdPrint", "&Print"}});
    // The names the captions have always had.
    findChild<QLabel*>(QStringLiteral("lblSuffixnumSalary"))->setObjectName(QStringLiteral("lblSalaryPA"));
    findChild<QLabel*>(QStringLiteral("lblSuffixnumRent"))->setObjectName(QStringLiteral("lblRentPA"));
    findChild<QLabel*>(QStringLiteral("lblSuffixnumPeriod"))->setObjectName(QStringLiteral("lblMonths"));
    for (const char* name : {"Salary", "Rooms", "Rent", "Period", "Taxable"})
        findChild<QLabel*>(QStringLiteral("lblnum") + QLatin1String(name))
            ->setObjectName(QStringLiteral("lbl") + QLatin1String(name));
    Finish(form);

    SetRangeMessage(m_period, [](int) {
        return Message{QString::fromUtf8(HousePeriodMessage.data(), HousePeriodMessage.size()),
                       QString::fromUtf8(HousePeriodTitle.data(), HousePeriodTitle.size()),
                       MessageIcon::Error, MessageButtons::Ok};
    });

    // Opening step: the entries and the ticks from the shared state, then a calculation.
    ShowValues();
    Calculate();

    const auto toHouse = [](double& value) {
        return [&value](std::int64_t entered) { value = static_cast<double>(entered); };
    };
    connect(m_salary, &WholeNumberField::valueChanged, this, toHouse(m_house.HouseSalary));
    connect(m_rooms, &WholeNumberField::valueChanged, this, toHouse(m_house.HouseRooms));
    connect(m_rent, &WholeNumberField::valueChanged, this, toHouse(m_house.HouseRent));
    connect(m_period, &WholeNumberField::valueChanged, this, toHouse(m_house.HousePeriod));
    connect(m_furnishing, &SwitchPair::choiceClicked, this, [this](int v) { m_house.HouseFurnishing = v; });
    connect(m_power, &SwitchPair::choiceClicked, this, [this](int v) { m_house.HousePowerPaidBy = v; });

    connect(buttons[0], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons[1], &QPushButton::clicked, this, &CompanyHouseWindow::Calculate);
    EnablePrinting(buttons[2], {}, QStringLiteral("rptCompHousePrint"));
}

CompanyHouseWindow::~CompanyHouseWindow() = default;

void CompanyHouseWindow::ShowValues() {
    m_salary->SetValue(WholeValue(m_house.HouseSalary));
    m_rooms->SetValue(WholeValue(m_house.HouseRooms));
    m_rent->SetValue(WholeValue(m_house.HouseRent));
    m_period->SetValue(WholeValue(m_house.HousePeriod));
    m_furnishing->SetValue(static_cast<int>(m_house.HouseFurnishing));
    m_power->SetValue(static_cast<int>(m_house.HousePowerPaidBy));
}

bool CompanyHouseWindow::OnCalculate() {
    RACCCALC(m_house);
    // A negative amount shows as 0; the shared value keeps its sign.
    const double amount = m_house.HouseTaxableAmount;
    m_taxable->SetValue(amount > 0.0 ? amount : 0.0);
    return true;
}

void CompanyHouseWindow::OnEnter(int line) {
    Calculate();
    const auto& lines = Lines();
    lines[(static_cast<std::size_t>(line) + 1) % lines.size()].front()->setFocus(Qt::TabFocusReason);
}

void CompanyHouseWindow::OnActivated() {
    if (!ShownPanel())
        m_salary->setFocus(Qt::OtherFocusReason);
}

// The panel lies across the window over the lines of the rooms, the rent and the period, leaving the
// salary, the choices and the result in view.
QRect CompanyHouseWindow::PrintPanelArea() const {
    const int top = m_rooms->y() - 4;
    const int bottom = m_period->geometry().bottom() + 4;
    const QSize hint = PrintPanelWidget()->sizeHint();
    const int height = std::max(bottom - top + 1, hint.height());
    return {QPoint(4, std::clamp(top, 4, std::max(4, this->height() - height - 4))),
            QSize(width() - 8, height)};
}

PrintJob CompanyHouseWindow::PrintJobFor(PrintLanguage /*language*/, const QString& employeeName) {
    return {QLatin1String(CompHouseTable), CompHouseRecord(m_house, employeeName),
            QLatin1String(CompHouseTemplate), QLatin1String(CompHousePreviewTitle)};
}

} // namespace salvero
