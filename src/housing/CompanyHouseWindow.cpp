#include "housing/CompanyHouseWindow.h"

#include "housing/CompanyHousePrint.h"
#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "platform/Translation.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace salvero {
namespace {

constexpr int DesignWidthTwips = 5670;
constexpr int DesignHeightTwips = 2970;

using V = HouseValues;

// The entries and the ticks are the house values of the shared state.
// The "R" of an amount stands in its caption. The captions keep the names they have always had.
const Row<V> Rows[] = {
    WholeRow("Salary                           R", "numSalary", limits::HouseAmount, &V::HouseSalary,
             Unit::None, "p.a.")
        .CaptionNamed("lblSalary")
        .SuffixNamed("lblSalaryPA"),
    SwitchRow("Accommodation", {"chkUnfurnished", "&Unfurnished"}, {"chkFurnished", "&Furnished"},
              &V::HouseFurnishing)
        .CaptionNamed("lblAccommodation"),
    SwitchRow("Fuel/Power paid for by ...", {"chkSelf", "&Self"}, {"chkEmployer", "E&mployer"},
              &V::HousePowerPaidBy)
        .CaptionNamed("lblPower"),
    WholeRow("Number of rooms", "numRooms", limits::HouseRooms, &V::HouseRooms).CaptionNamed("lblRooms"),
    WholeRow("Rent paid (if any)           R", "numRent", limits::HouseAmount, &V::HouseRent, Unit::None,
             "p.a.")
        .CaptionNamed("lblRent")
        .SuffixNamed("lblRentPA"),
    WholeRow("Period occupied            ", "numPeriod", limits::PeriodMonthsAccepted, &V::HousePeriod,
             Unit::None, "months.")
        .CaptionNamed("lblPeriod")
        .SuffixNamed("lblMonths"),
};

} // namespace

CompanyHouseWindow::CompanyHouseWindow(const WindowServices& services, HouseValues& house, QWidget* parent)
    : CalculatorWindow(services, parent), m_house(house) {
    setObjectName(QStringLiteral("frmCompHouse"));
    SetDesignSize(DesignWidthTwips, DesignHeightTwips);

    FormBuilder form(*this);
    m_rows = new RowTable(form);
    m_rows->AddRows(Rows, m_house);
    form.Separator("Line1");
    m_taxable = form.Result("The taxable amount is    R", "numTaxable");
    form.Caption()->setObjectName(QStringLiteral("lblTaxable"));
    const auto buttons =
        form.Buttons({{"cmdOK", "&OK"}, {"cmdCalculate", "&Calculate"}, {"cmdPrint", "&Print"}});
    m_salary = m_rows->Get<WholeNumberField>("numSalary");
    m_rooms = m_rows->Get<WholeNumberField>("numRooms");
    m_period = m_rows->Get<WholeNumberField>("numPeriod");
    // The "R" stands in the captions: the amounts are refused in the words of whole Rand.
    m_salary->SetQuantity(Quantity::Rand);
    m_rows->Get<WholeNumberField>("numRent")->SetQuantity(Quantity::Rand);
    Finish(form);

    SetRangeMessage(m_period, [](int) {
        return Message{QString::fromUtf8(HousePeriodMessage.data(), HousePeriodMessage.size()),
                       QString::fromUtf8(HousePeriodTitle.data(), HousePeriodTitle.size()),
                       MessageIcon::Error, MessageButtons::Ok};
    });

    // Opening step: the entries and the ticks from the shared state, then a calculation.
    m_rows->Show();
    Calculate();

    connect(buttons[0], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons[1], &QPushButton::clicked, this, &CompanyHouseWindow::Calculate);
    EnablePrinting(buttons[2], {}, QStringLiteral("rptCompHousePrint"));
}

CompanyHouseWindow::~CompanyHouseWindow() = default;

bool CompanyHouseWindow::OnCalculate() {
    if (const auto refusal = HouseYearRefusal(Year(), m_house)) {
        Presenter().Show(this, {TrRefusal(QString::fromStdString(*refusal)), QString(),
                                MessageIcon::Information, MessageButtons::Ok});
        return false;
    }
    CalcHouseTaxableAmount(Year(), m_house);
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

// A year without the abatement is refused whole; the rate follows the entries.
std::optional<QString> CompanyHouseWindow::YearRefusal(const TaxYearFacts& year) const {
    if (const auto refusal = HouseYearRefusal(year, HouseValues{}))
        return TrRefusal(QString::fromStdString(*refusal));
    return std::nullopt;
}

} // namespace salvero
