#include "vehicle/CarComparisonWindow.h"

#include "kit/FormBuilder.h"
#include "kit/RowTable.h"
#include "platform/EntryFields.h"
#include "platform/Translation.h"
#include "taxrules/Rounding.h"
#include "vehicle/TravelEngine.h"
#include "vehicle/VehiclePrint.h"
#include "vehicle/VehicleWindowParts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdint>

namespace salvero {
namespace {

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
    m_leftRows = new RowTable(leftForm);
    using T = TravelValues;
    using F = CarComparisonValues;
    m_leftRows->Add(
        WholeRow("Present taxable income", "numIncome", field, &T::PresentTaxableIncome, Unit::Rand),
        m_travel);
    // The window's own figures in the entry column: they hold what is typed over them until the next
    // calculation replaces them.
    m_leftRows->Add(
        WholeRow("Present tax commitment", "numPresentTax", field, &F::PresentTaxCommitment, Unit::Rand),
        m_figures);
    Underline(leftForm.Note("Use of Company car", "lblCompanyCar"));
    m_leftRows->Add(WholeRow("Car value", "numCarValue", field, &T::ComparisonCarValue, Unit::Rand),
                    m_travel);
    // From 2011/12 the two amounts are the determined value's rates without and with a maintenance plan.
    const bool determined = Year().CompanyCar == CompanyCarRule::DeterminedValueInclVat;
    const Row<F> carTaxable[] = {
        WholeRow("The  taxable amount is", "numTaxable1", field, &F::CarTaxableAmount1, Unit::Rand),
        WholeRow(determined ? "(with maintenance plan)" : "(and for car 2)", "numTaxable2", field,
                 &F::CarTaxableAmount2, Unit::Rand),
    };
    m_leftRows->AddRows(carTaxable, m_figures);
    m_income = m_leftRows->Get<WholeNumberField>("numIncome");
    m_presentTax = m_leftRows->Get<WholeNumberField>("numPresentTax");
    m_taxable1 = m_leftRows->Get<WholeNumberField>("numTaxable1");
    m_taxable2 = m_leftRows->Get<WholeNumberField>("numTaxable2");
    if (determined) {
        // The year's two rates, with the interface's decimal mark ("3,5" in Afrikaans).
        const auto rate = [](double fraction) {
            QString text = QString::number(fraction * 100.0, 'g', 6);
            if (InstalledLanguage() == Language::Afrikaans)
                text.replace(QLatin1Char('.'), QLatin1Char(','));
            return text;
        };
        leftForm.Note("A full year at %1 %", "lblNote1")
            ->setText(Tr("A full year at %1 %").arg(rate(Year().CarRateNoPlan)));
        leftForm.Note("a month of the value", "lblNote2");
        leftForm.Note("(%1 % with a plan).", "lblNote3")
            ->setText(Tr("(%1 % with a plan).").arg(rate(Year().CarRateWithPlan)));
    } else {
        leftForm.Note("Assuming fuel and ", "lblNote1");
        leftForm.Note("maintenance paid", "lblNote2");
        leftForm.Note("by employer.", "lblNote3");
    }
    m_tax1 = leftForm.Result(determined ? "Tax commitment (no plan)" : "Tax commitment (1st)", "numTax1",
                             Unit::Rand, 0);
    m_tax2 = leftForm.Result(determined ? "Tax commitment (plan)" : "Tax commitment (2nd)", "numTax2",
                             Unit::Rand, 0);

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("fraTravelAllowance"));
    FormBuilder rightForm(*right);
    CompactForm(rightForm);
    m_rightRows = new RowTable(rightForm);
    Underline(rightForm.Note("Travel Allowance", "lblTravelAllowance"));
    m_records = m_rightRows->Add<OptionPair>(OptionsRow("Accurate record kept (Y/N)", {"optNo", "&No"},
                                                        {"optYes", "&Yes"}, &TravelSlot::AccurateRecordsKept)
                                                 .CaptionNamed("lblAccurate"),
                                             m_slot);
    const auto tell = [this](EntryField* entry, const Message& message) { TellAfterEvent(entry, message); };
    std::vector<QWidget*> costRows;
    AddVehicleSlotRows(*m_rightRows, rightForm, m_slot, field, "Repairs/Maintenance", tell, costRows);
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

    connect(buttons[0], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons[1], &QPushButton::clicked, this, &CarComparisonWindow::Calculate);
    EnablePrinting(buttons[2]);
}

CarComparisonWindow::~CarComparisonWindow() = default;

void CarComparisonWindow::ShowValues() {
    m_leftRows->Show();
    m_rightRows->Show();
}

// The figures a calculation worked out, in whole Rand; the three in the entry column are rows of their own.
void CarComparisonWindow::ShowFigures() {
    for (QObject* figure : {m_presentTax, m_taxable1, m_taxable2})
        m_leftRows->Show(figure);
    m_tax1->SetValue(IntFloor(m_figures.TaxCommitment1));
    m_tax2->SetValue(IntFloor(m_figures.TaxCommitment2));
    m_tax3->SetValue(IntFloor(m_figures.TaxCommitment3));
}

void CarComparisonWindow::OnActivated() {
    ShowValues();
    m_activating = true;
    Calculate();
    m_activating = false;
    CalculatorWindow::OnActivated();
}

bool CarComparisonWindow::OnCalculate() {
    if (const auto refusal = CarComparisonYearRefusal(Year(), m_travel)) {
        // Said when the user asks; an activation only leaves the figures empty, else closing the message
        // would activate the window and bring it back.
        const QString text = TrRefusal(QString::fromStdString(*refusal));
        if (!m_activating)
            Presenter().Show(this, {text, QString(), MessageIcon::Information, MessageButtons::Ok});
        NoResult(text);
        return false;
    }
    CalcCarComparison(Year(), m_travel, m_figures);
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

// Every known year: a figure a comparison lacks is named when it is asked for, as the entries decide.
std::optional<QString> CarComparisonWindow::YearRefusal(const TaxYearFacts& year) const {
    Q_UNUSED(year);
    return std::nullopt;
}

} // namespace salvero
