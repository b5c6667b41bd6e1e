/*
 * Builds and drives the travel allowance window. The entries run down the left side, bound through
 * a RowTable to the allowance slot and the shared travel values. The results sit on the right in
 * two stacked pages, one for the deemed-cost method and one for actual costs. The accurate-records
 * answer switches pages and enables the matching entries through ApplyLayouts. OnCalculate checks
 * the year's figures, runs RecalcTravelAllowance and copies values.Result into the page that
 * matches the branch it took. The period dates belong to the window and are used again for
 * printing and on close.
 */
#include "vehicle/TravelAllowanceWindow.h"

#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "platform/Translation.h"
#include "taxrules/DayDate.h"
#include "taxrules/TaxRules.h"
#include "vehicle/TravelAllowance.h"
#include "vehicle/TravelEngine.h"
#include "vehicle/VehiclePrint.h"
#include "vehicle/VehicleWindowParts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdint>

namespace salvero {
namespace {

// The period field shows the days of the period, up to the days of the tax year.
FieldLimit PeriodDaysField(const TaxYearFacts& year) {
    // The limit runs from 0 up to the day count of the whole tax year, both ends counted.
    return {0, static_cast<double>(DaysInPeriod(year.StartDay, year.EndDay)), 0};
}
// Serves both as the text limit of the car description and as the width its field is sized for.
constexpr int CarDescriptionLength = 25;
// The widest figure the result side shows: a claim of 9 999 999.97, a distance of 9 999 999 km.
constexpr int ResultCharacters = 10;

// A string_view need not end in a null, so the length is passed explicitly.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Cuts toward zero, so 181.7 days shows as 181.
std::int64_t Whole(double value) {
    return static_cast<std::int64_t>(value);
}

// A fixed width of ten zeros plus a margin, so each result field fits the widest figure and the
// column does not change with the values.
void FitResult(DecimalField* field) {
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(ResultCharacters, QLatin1Char('0'))) +
                         12);
}

// A figure of the fixed-cost fraction, spoken as its place in the fraction.
DecimalField* FractionField(QWidget* parent, const char* name, int decimals, int characters,
                            const char* spoken) {
    // Each part of the fraction gets an accessible name for its place in the fraction, since the
    // four fields have no captions of their own.
    auto* field = new DecimalField(parent);
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(Tr("Fixed cost, ") + Tr(spoken));
    field->SetDecimals(decimals);
    field->SetResultDisplay(true);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 12);
    return field;
}

// A plain horizontal line, used as the bar of a fraction.
QFrame* Bar(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace

// The period dates start at the tax year's first and last day on every construction; they are
// window members, not shared values.
TravelAllowanceWindow::TravelAllowanceWindow(const WindowServices& services, TravelValues& travel,
                                             QWidget* parent)
    : CalculatorWindow(services, parent), m_travel(travel), m_slot(travel.AllowanceSlot),
      m_periodStart(Year().StartDay), m_periodEnd(Year().EndDay) {
    setObjectName(QStringLiteral("frmCarAll1"));

    // The entries, down the left side.
    auto* inputs = new QWidget(this);
    inputs->setObjectName(QStringLiteral("fraInputs"));
    FormBuilder form(*inputs);
    CompactForm(form);
    m_rows = new RowTable(form);
    // The description is stored in the shared travel values rather than in the slot.
    m_car = m_rows->Add<TextField>(
        TextRow("Car :", "txtCar", CarDescriptionLength, &TravelValues::CarDescription), m_travel);
    {
        // The description runs from its short caption across the column, wide enough for a whole entry
        // ("Mercedes-Benz E200 Kompre"), rather than in the narrow column of the amounts.
        QGridLayout* grid = form.Grid();
        // Moves the car caption and field out of their cells into one horizontal line in the same
        // grid row. The column span of -1 stretches that line to the last column, and the stretch
        // factor 1 gives the field the spare width.
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(m_car), &row, &column, &rows, &columns);
        QLabel* caption = form.Caption();
        grid->removeWidget(caption);
        grid->removeWidget(m_car);
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        line->addWidget(caption);
        line->addWidget(m_car, 1);
        grid->addLayout(line, row, 0, 1, -1);
        m_car->setMinimumWidth(
            m_car->fontMetrics().horizontalAdvance(QString(CarDescriptionLength, QLatin1Char('0'))) + 12);
    }
    // The answer is stored in the slot; once ConnectRules has run, its chosen signal switches the
    // layouts.
    m_records = m_rows->Add<OptionPair>(OptionsRow("Accurate record kept", {"optNo", "&No"},
                                                   {"optYes", "&Yes"}, &TravelSlot::AccurateRecordsKept)
                                            .CaptionNamed("lblAccurate"),
                                        m_slot);
    // Forwards a field's message to TellAfterEvent. The slot rows added next receive this, and
    // they fill m_costRows with the widgets ApplyLayouts enables only for actual costs.
    const auto tell = [this](EntryField* field, const Message& message) { TellAfterEvent(field, message); };
    // " (if kept)" follows the business km caption; it goes with the deemed-cost layout.
    m_ifKept = AddVehicleSlotRows(*m_rows, form, m_slot, limits::AllowanceField, "Repairs/Miantenance", tell,
                                  m_costRows);
    // The period belongs to the window and starts at the full tax year on every opening.
    using W = TravelAllowanceWindow;
    // The dates bind to the window's own members through *this rather than to the shared values.
    m_start = m_rows->Add<DateField>(
        DateRow("Start Date", "dtStartDate", Year(), &W::m_periodStart), *this);
    // Collects form.RowWidgets() as it stands after each date row, so ApplyLayouts can disable the
    // whole date section for actual costs.
    m_periodRows.insert(m_periodRows.end(), form.RowWidgets().begin(), form.RowWidgets().end());
    m_end = m_rows->Add<DateField>(
        DateRow("End Date", "dtEndDate", Year(), &W::m_periodEnd), *this);
    m_periodRows.insert(m_periodRows.end(), form.RowWidgets().begin(), form.RowWidgets().end());
    // The period is bound to the slot, but OnCalculate overwrites it with the days the dates give,
    // so it is left out of the Escape undo below.
    m_period = m_rows->Add<WholeNumberField>(
        WholeRow("Period (number of days)", "numPeriodDays", PeriodDaysField(Year()), &TravelSlot::PeriodDays),
        m_slot);
    // Only the caption goes in, because the period field itself is hidden rather than disabled,
    // with the cover shown in its place.
    m_periodRows.push_back(form.Caption());

    // With actual costs an empty, inert field lies over the period.
    m_periodCover = new QLineEdit(inputs);
    m_periodCover->setObjectName(QStringLiteral("txtPeriodCover"));
    m_periodCover->setReadOnly(true);
    m_periodCover->setEnabled(false);
    m_periodCover->setFocusPolicy(Qt::NoFocus);
    // Sized to the period field so the cover fills the same space.
    m_periodCover->setFixedWidth(m_period->width());
    {
        int row = 0, column = 0, rows = 0, columns = 0;
        form.Grid()->getItemPosition(form.Grid()->indexOf(m_period), &row, &column, &rows, &columns);
        // Placed in the period field's own cell; ApplyLayouts shows exactly one of the two.
        form.Grid()->addWidget(m_periodCover, row, column, Qt::AlignLeft);
    }

    // The two include boxes are entries of their own (Tab reaches them after the period) but stand across
    // the top of the result side.
    m_includeFuel = m_rows->Add<QCheckBox>(
        CheckRow({"chkIncludeFuel", "Include Fuel Costs"}, &TravelValues::IncludeFuelCosts), m_travel);
    m_includeMaintenance =
        m_rows->Add<QCheckBox>(CheckRow({"chkIncludeMaintenance", "Include Maintenance Costs"},
                                        &TravelValues::IncludeMaintenanceCosts),
                               m_travel);
    // Removed from the entry grid after being added to the row table, so they stay entries bound
    // to the shared flags but are laid out on the result side.
    form.Grid()->removeWidget(m_includeFuel);
    form.Grid()->removeWidget(m_includeMaintenance);
    // Only a year that knows the travel PAYE share gets the mostly business box and the PAYE
    // result. Otherwise both pointers stay null, and OnCalculate and ConnectRules test them.
    const bool withPaye = KnownFigure(Year().TravelPayeShare);
    if (withPaye) {
        m_mostlyBusiness = m_rows->Add<QCheckBox>(
            CheckRow({"chkMostlyBusiness", "At least 80 % &business use"}, &TravelValues::MostlyBusiness),
            m_travel);
        form.Grid()->removeWidget(m_mostlyBusiness);
    }

    const auto buttons =
        form.Buttons({{"cmdOK", "&OK"}, {"cmdCalculate", "&Calculate"}, {"cmdPrint", "&Print"}});
    m_ok = buttons[0];

    auto* inputsLayout = new QVBoxLayout(inputs);
    inputsLayout->setContentsMargins(0, 0, 0, 0);
    inputsLayout->addLayout(form.Grid());
    inputsLayout->addStretch(1);

    // The results, right of a vertical line: one of the two layouts at a time.
    m_results = new QStackedWidget(this);
    m_results->setObjectName(QStringLiteral("stkResults"));
    m_deemedLayout = BuildDeemedLayout();
    m_actualLayout = BuildActualLayout();
    m_results->addWidget(m_deemedLayout);
    m_results->addWidget(m_actualLayout);

    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("Line2"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);

    auto* resultSide = new QVBoxLayout;
    resultSide->setSpacing(6);
    resultSide->addWidget(m_includeFuel, 0, Qt::AlignLeft);
    resultSide->addWidget(m_includeMaintenance, 0, Qt::AlignLeft);
    resultSide->addSpacing(8);
    resultSide->addWidget(m_results);
    if (withPaye) {
        auto* paye = new QWidget(this);
        paye->setObjectName(QStringLiteral("fraPaye"));
        FormBuilder payeForm(*paye);
        CompactForm(payeForm);
        // The PAYE field sits below the stacked pages, so it shows under either method.
        m_payeIncluded = payeForm.Result("Included in PAYE         R", "numPayeIncluded");
        FitResult(m_payeIncluded);
        AddResultFields({m_payeIncluded});
        auto* payeLayout = new QVBoxLayout(paye);
        payeLayout->setContentsMargins(0, 0, 0, 0);
        payeLayout->addLayout(payeForm.Grid());
        resultSide->addWidget(m_mostlyBusiness, 0, Qt::AlignLeft);
        resultSide->addWidget(paye);
    }
    resultSide->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(8);
    columns->addWidget(inputs, 0, Qt::AlignTop);
    columns->addWidget(divider);
    columns->addLayout(resultSide);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addLayout(columns);
    layout->addStretch(1);
    layout->addLayout(form.ButtonRow());

    Finish(form);

    // The message is built when it is shown, so it uses the window's year at that time.
    SetRangeMessage(m_start, [this](int) {
        return Message{DateRangeText(StartDateOutOfRangeText(Year())), Text(IncorrectDateTitle),
                       MessageIcon::Error, MessageButtons::Ok};
    });
    // Reads the start field at the moment of refusal, so the text reflects the start date as it
    // then stands.
    SetRangeMessage(m_end, [this](int) {
        return Message{DateRangeText(EndDateOutOfRangeText(Year(), m_start->Value())),
                       Text(IncorrectDateTitle), MessageIcon::Error, MessageButtons::Ok};
    });
    // Every entry but the period, which the calculation writes.
    std::vector<EntryField*> undoable;
    // qobject_cast keeps only controls that are EntryFields, and the period is skipped; the two
    // include boxes join through the second list.
    for (const RowTable::Entry& entry : m_rows->Entries())
        if (auto* field = qobject_cast<EntryField*>(entry.control); field && field != m_period)
            undoable.push_back(field);
    UndoOnEscape(undoable, {m_includeFuel, m_includeMaintenance});

    // Opening step: the entries from the shared values, the period the whole tax year, both layouts, and a
    // calculation.
    m_rows->Show();
    // ApplyLayouts runs before the first Calculate, so the window opens with the page and enabled
    // rows that match the stored answer.
    ApplyLayouts();
    Calculate();
    // The rules connect only after the opening show and calculation, so nothing emitted while the
    // fields are filled reaches them.
    ConnectRules();

    connect(buttons[0], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons[1], &QPushButton::clicked, this, &TravelAllowanceWindow::Calculate);
    EnablePrinting(buttons[2]);
}

TravelAllowanceWindow::~TravelAllowanceWindow() = default;

// The page is parented to m_results, so m_results must exist before this runs. It fills every
// m_deemed pointer that ShowDeemed and ShowDeemedZeros write.
QWidget* TravelAllowanceWindow::BuildDeemedLayout() {
    auto* page = new QWidget(m_results);
    page->setObjectName(QStringLiteral("fraDeemed"));
    FormBuilder form(*page);
    CompactForm(form);
    m_deemed.business = form.Result("Business distance", "numBusinessDistance", Unit::None, 2, "Kms.");
    m_deemed.privateKm = form.Result("Private distance", "numPrivateDistance", Unit::None, 2, "Kms.");
    form.Separator("Line3");
    m_deemed.total = form.Result("Total distance", "numTotalDistance", Unit::None, 2, "Kms.");

    // "Fixed cost" drawn as the fraction  R fixed cost / total distance Kms.  X  period days / year days,
    // across the whole width of the side.
    auto* fraction = new QWidget(page);
    auto* grid = new QGridLayout(fraction);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    m_deemed.fractionCost =
        FractionField(fraction, "numFracFixedCost", 2, ResultCharacters, "the scale's fixed cost, Rand");
    m_deemed.fractionDistance = FractionField(fraction, "numFracDistance", 2, ResultCharacters,
                                              "divided by the total distance, Kms.");
    m_deemed.fractionPeriodDays =
        FractionField(fraction, "numFracPeriodDays", 0, 3, "times the period, days");
    m_deemed.fractionYearDays =
        FractionField(fraction, "numFracYearDays", 0, 3, "divided by the days of the year");
    const auto label = [fraction](const char* text, const char* name) {
        auto* made = new QLabel(QLatin1String(text), fraction);
        made->setObjectName(QLatin1String(name));
        return made;
    };
    // The grid has three rows: numerators in row 0, bars in row 1 and denominators in row 2. The
    // caption spans all three, and the X sits in the bar row between the two fractions. For
    // example, R 3 000 over 12 000 Kms. X 181 over 365 days.
    grid->addWidget(label("Fixed cost", "lblFracFixedCost"), 0, 0, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(label("R", "lblFracR"), 0, 1);
    grid->addWidget(m_deemed.fractionCost, 0, 2);
    grid->addWidget(Bar(fraction), 1, 1, 1, 3);
    grid->addWidget(m_deemed.fractionDistance, 2, 2);
    grid->addWidget(label("Kms.", "lblFracKms"), 2, 3);
    grid->addWidget(label("X", "lblFracTimes"), 1, 4, Qt::AlignCenter);
    grid->addWidget(m_deemed.fractionPeriodDays, 0, 5);
    grid->addWidget(Bar(fraction), 1, 5, 1, 2);
    grid->addWidget(m_deemed.fractionYearDays, 2, 5);
    grid->addWidget(label("days", "lblFracDays"), 2, 6);
    // Spare width goes to the caption's column, so the fraction's figures keep together to its
    // right.
    grid->setColumnStretch(0, 1);
    form.Display(nullptr, "fraFixedCost", fraction);
    {
        // form.Display placed the fraction in an ordinary row; here it is moved to start at column
        // 0 and span every column, so it can use the whole width.
        int row = 0, column = 0, rows = 0, columns = 0;
        form.Grid()->getItemPosition(form.Grid()->indexOf(fraction), &row, &column, &rows, &columns);
        form.Grid()->removeWidget(fraction);
        form.Grid()->addWidget(fraction, row, 0, 1, -1);
    }

    m_deemed.fixedCents = form.Result("Fixed cost", "numFixedCents", Unit::None, 2, "cents/km");
    m_deemed.fuelCents = form.Result("Fuel costs", "numFuelCents", Unit::None, 2, "cents/km");
    m_deemed.maintenanceCents =
        form.Result("Maintenance costs", "numMaintenanceCents", Unit::None, 2, "cents/km");
    m_deemed.totalCents = form.Result("Total costs", "numTotalCents", Unit::None, 2, "cents/km");
    form.Separator("Line4");
    m_deemed.claim = form.Result("Deduction claim          R", "numDeductionClaim");
    for (DecimalField* field :
         {m_deemed.business, m_deemed.privateKm, m_deemed.total, m_deemed.fixedCents, m_deemed.fuelCents,
          m_deemed.maintenanceCents, m_deemed.totalCents, m_deemed.claim})
        FitResult(field);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // An empty stretching column after the last one keeps the fixed-width fields from spreading
    // apart.
    form.Grid()->setColumnStretch(form.Grid()->columnCount(), 1);
    layout->addLayout(form.Grid());
    layout->addStretch(1);
    return page;
}

// Built like the deemed page; it fills the m_actual pointers that ShowActual writes.
QWidget* TravelAllowanceWindow::BuildActualLayout() {
    auto* page = new QWidget(m_results);
    page->setObjectName(QStringLiteral("fraActual"));
    FormBuilder form(*page);
    CompactForm(form);
    m_actual.business = form.Result("Business Km's", "numActBusiness");
    m_actual.privateKm = form.Result("Private Km's", "numActPrivate");
    form.Separator("Line5");
    m_actual.total = form.Result("Total Km's", "numActTotal");
    form.Separator("Line6");
    m_actual.totalCosts = form.Result("Total costs", "numTotalCosts");
    m_actual.privateUse = form.Result("Less private use", "numPrivateUse");
    form.Separator("Line7");
    m_actual.travelExpenses = form.Result("Travel expenses", "numTravelExpenses");
    m_actual.claim = form.Result("Deduction claim", "numActDeductionClaim");
    for (DecimalField* field : {m_actual.business, m_actual.privateKm, m_actual.total, m_actual.totalCosts,
                                m_actual.privateUse, m_actual.travelExpenses, m_actual.claim})
        FitResult(field);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    form.Grid()->setColumnStretch(form.Grid()->columnCount(), 1);
    layout->addLayout(form.Grid());
    layout->addStretch(1);
    return page;
}

// The window's own rules on top of its rows.
void TravelAllowanceWindow::ConnectRules() {
    // Each date's limit that depends on the other date follows it when the field is entered.
    connect(m_start, &EntryField::gotFocus, this, [this] { m_start->SetLatest(m_end->Value()); });
    // Each date's limit depends on the other date, which may have changed since, so the limit is
    // refreshed every time the field takes the focus rather than set once.
    connect(m_end, &EntryField::gotFocus, this, [this] { m_end->SetEarliest(m_start->Value()); });
    // The answer switches the layouts; the figures follow at the next calculation.
    connect(m_records, &OptionPair::chosen, this, &TravelAllowanceWindow::ApplyLayouts);
    // A click on an include box calculates.
    connect(m_includeFuel, &QCheckBox::clicked, this, &TravelAllowanceWindow::Calculate);
    connect(m_includeMaintenance, &QCheckBox::clicked, this, &TravelAllowanceWindow::Calculate);
    // m_mostlyBusiness is null in a year without the travel PAYE share.
    if (m_mostlyBusiness)
        connect(m_mostlyBusiness, &QCheckBox::clicked, this, &TravelAllowanceWindow::Calculate);
}

void TravelAllowanceWindow::ApplyLayouts() {
    // Reads the slot, so it relies on the option pair having stored AccurateRecordsKept before
    // chosen reaches it. A value of 1 means actual costs; any other value shows the deemed-cost
    // page.
    const bool actual = m_slot.AccurateRecordsKept == 1;
    for (QWidget* widget : m_costRows)
        widget->setEnabled(actual);
    for (QWidget* widget : m_periodRows)
        widget->setEnabled(!actual);
    // With actual costs the period field is hidden and the empty cover is shown in its cell, while
    // the date rows are only disabled.
    m_period->setVisible(!actual);
    m_periodCover->setVisible(actual);
    m_ifKept->setVisible(!actual);
    m_results->setCurrentWidget(actual ? m_actualLayout : m_deemedLayout);
}

bool TravelAllowanceWindow::OnCalculate() {
    // The include flags and the mostly business answer are read from the shared values, as the
    // check boxes leave them.
    const TravelIncludeFlags flags{m_travel.IncludeFuelCosts, m_travel.IncludeMaintenanceCosts};
    const bool mostlyBusiness = m_travel.MostlyBusiness == 1;
    std::optional<std::string> refusal = TravelYearRefusal(Year(), m_slot, TravelSlotKind::Allowance, flags);
    // The PAYE check runs only when the year check found nothing and the window has the PAYE
    // field, so at most one refusal is shown.
    if (!refusal && m_payeIncluded)
        refusal = TravelPayeRefusal(Year(), mostlyBusiness);
    // On a refusal nothing is recalculated or written, and false goes back to Calculate.
    if (refusal) {
        Presenter().Show(this, {TrRefusal(QString::fromStdString(*refusal)), QString(),
                                MessageIcon::Information, MessageButtons::Ok});
        return false;
    }
    const TravelAllowanceFraction fraction = RecalcTravelAllowance(Year(), m_travel, m_periodStart, m_periodEnd);
    // The period field shows the days RecalcTravelAllowance derived from the dates, truncated to
    // whole days.
    m_period->SetValue(Whole(m_slot.PeriodDays));
    // Mirrors the branches of RecalcTravelAllowance, so each page is filled only from figures that
    // call wrote. With actual costs and a zero value or period, both the deemed zeros and the
    // actual page are written.
    if (m_slot.VehicleValue == 0.0 || m_slot.PeriodDays == 0.0)
        ShowDeemedZeros();
    else if (m_slot.AccurateRecordsKept == 0)
        ShowDeemed(fraction.FractionPeriodDays, fraction.FractionYearDays);
    if (m_slot.AccurateRecordsKept == 1)
        ShowActual();
    // The PAYE figure depends only on the allowance received and the mostly business answer, so it
    // is shown under either method.
    if (m_payeIncluded)
        m_payeIncluded->SetValue(TravelAllowancePaye(Year(), m_slot.AllowanceReceived, mostlyBusiness));
    return true;
}

void TravelAllowanceWindow::ShowDeemed(double periodDays, double yearDays) {
    const TravelResult& r = m_travel.Result;
    m_deemed.business->SetValue(r.BusinessDistance);
    m_deemed.privateKm->SetValue(r.PrivateDistance);
    m_deemed.total->SetValue(r.TotalDistance);
    m_deemed.fractionCost->SetValue(r.ScaleFixedCost);
    m_deemed.fractionDistance->SetValue(r.TotalDistance);
    m_deemed.fractionPeriodDays->SetValue(periodDays);
    m_deemed.fractionYearDays->SetValue(yearDays);
    m_deemed.fixedCents->SetValue(r.FixedCentsPerKm);
    // Fuel and maintenance show 0 when their include box is off, whatever the result record holds;
    // the total is shown just as the record holds it.
    m_deemed.fuelCents->SetValue(m_travel.IncludeFuelCosts != 0 ? r.FuelCentsPerKm : 0.0);
    m_deemed.maintenanceCents->SetValue(m_travel.IncludeMaintenanceCosts != 0 ? r.MaintenanceCentsPerKm
                                                                              : 0.0);
    m_deemed.totalCents->SetValue(r.TotalCentsPerKm);
    m_deemed.claim->SetValue(r.DeductionClaim);
}

void TravelAllowanceWindow::ShowDeemedZeros() {
    // Writes zeros to every deemed-cost field, matching the zeros RecalcTravelAllowance left in
    // the record.
    for (DecimalField* field : {m_deemed.business, m_deemed.privateKm, m_deemed.total, m_deemed.fractionCost,
                                m_deemed.fractionDistance, m_deemed.fractionPeriodDays,
                                m_deemed.fractionYearDays, m_deemed.fixedCents, m_deemed.fuelCents,
                                m_deemed.maintenanceCents, m_deemed.totalCents, m_deemed.claim})
        field->SetValue(0.0);
}

void TravelAllowanceWindow::ShowActual() {
    const TravelResult& r = m_travel.Result;
    m_actual.business->SetValue(r.BusinessDistance);
    m_actual.privateKm->SetValue(r.PrivateDistance);
    m_actual.total->SetValue(r.TotalDistance);
    m_actual.totalCosts->SetValue(r.TotalCosts);
    m_actual.privateUse->SetValue(r.PrivateUse);
    // Travel expenses and the claim both show DeductionClaim.
    m_actual.travelExpenses->SetValue(r.DeductionClaim);
    m_actual.claim->SetValue(r.DeductionClaim);
}

void TravelAllowanceWindow::OnEnter(int /*line*/) {
    // Calculates first; OK then takes the focus even when the calculation was refused.
    Calculate();
    m_ok->setFocus(Qt::OtherFocusReason);
}

// The printout carries the figures of the entries as they stand: Print always calculates first.
bool TravelAllowanceWindow::PrepareToPrint() {
    // Returns Calculate's answer, so a refused calculation reports false to the print step.
    return Calculate();
}

PrintJob TravelAllowanceWindow::PrintJobFor(PrintLanguage /*language*/, const QString& employeeName) {
    // The print record takes the window's own period dates, which the shared values do not hold;
    // the template is chosen from the slot.
    return {QLatin1String(TravelDeductionTable),
            TravelDeductionRecord(m_travel, m_periodStart, m_periodEnd, employeeName),
            QLatin1String(CarAllowanceTemplate(m_slot)), QLatin1String(CarAllowancePreviewTitle)};
}

// However the window closes (OK, the close box, Initialise All, Exit) the slot and the result record are
// brought up to the entries, as a last calculation.
void TravelAllowanceWindow::closeEvent(QCloseEvent* event) {
    // Runs without the refusal checks and without touching any field, so the shared slot and
    // result record match the entries after the window is gone.
    RecalcTravelAllowance(Year(), m_travel, m_periodStart, m_periodEnd);
    CalculatorWindow::closeEvent(event);
}

// Every known year: a figure a calculation lacks is named when it is asked for, as the entries decide.
std::optional<QString> TravelAllowanceWindow::YearRefusal(const TaxYearFacts& year) const {
    Q_UNUSED(year);
    return std::nullopt;
}

} // namespace salvero
