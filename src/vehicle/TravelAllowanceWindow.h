#pragma once

#include <optional>

#include "kit/CalculatorWindow.h"
#include "vehicle/Travel.h"

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

// frmCarAll1: the deduction claim against a travel allowance for one vehicle, by the deemed cost scale
// ("Accurate record kept" No) or by actual costs (Yes), on the allowance slot of the shared travel values.
// The entries outlive the window until Initialise All; the period dates belong to the window and start at
// the full tax year on every opening.
//
// The answer to "Accurate record kept" switches both sides of the window: No takes the vehicle value, the
// readings and the period and shows the deemed-cost figures (the fixed cost drawn as a fraction); Yes takes
// the six costs and shows the actual-cost figures. The window calculates on opening, on Calculate and
// Enter, on a click of either include box, before Print opens its panel and whenever it closes.
//
// Keyboard: Tab goes down the entries, over the two include boxes, to the buttons; Enter calculates and
// moves the focus to "&OK"; Escape puts back what the entry being edited held when it got the focus (the
// include boxes keep that memory, buttons and options clear it; the period field has none).
namespace salvero {

class CommandButton;
class DateField;
class DecimalField;
class OptionPair;
class RowTable;
class TextField;
class WholeNumberField;

class TravelAllowanceWindow final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TravelAllowanceWindow)

public:
    std::optional<QString> YearRefusal(const TaxYearFacts& year) const override;
    TravelAllowanceWindow(const WindowServices& services, TravelValues& travel, QWidget* parent = nullptr);
    ~TravelAllowanceWindow() override;

    int PeriodStart() const { return m_periodStart; }
    int PeriodEnd() const { return m_periodEnd; }

protected:
    // RecalcTravelAllowance over the window's period, then the figures of the chosen method shown.
    bool OnCalculate() override;
    void OnEnter(int line) override;
    bool PrepareToPrint() override;
    PrintJob PrintJobFor(PrintLanguage language, const QString& employeeName) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Deemed {
        DecimalField* business = nullptr;
        DecimalField* privateKm = nullptr;
        DecimalField* total = nullptr;
        DecimalField* fractionCost = nullptr;
        DecimalField* fractionDistance = nullptr;
        DecimalField* fractionPeriodDays = nullptr;
        DecimalField* fractionYearDays = nullptr;
        DecimalField* fixedCents = nullptr;
        DecimalField* fuelCents = nullptr;
        DecimalField* maintenanceCents = nullptr;
        DecimalField* totalCents = nullptr;
        DecimalField* claim = nullptr;
    };
    struct Actual {
        DecimalField* business = nullptr;
        DecimalField* privateKm = nullptr;
        DecimalField* total = nullptr;
        DecimalField* totalCosts = nullptr;
        DecimalField* privateUse = nullptr;
        DecimalField* travelExpenses = nullptr;
        DecimalField* claim = nullptr;
    };

    QWidget* BuildDeemedLayout();
    QWidget* BuildActualLayout();
    void ConnectRules();
    // Input and result layouts for the "Accurate record kept" answer.
    void ApplyLayouts();
    void ShowDeemed(double periodDays, double yearDays);
    void ShowDeemedZeros();
    void ShowActual();

    TravelValues& m_travel;
    TravelSlot& m_slot;
    int m_periodStart;
    int m_periodEnd;

    RowTable* m_rows = nullptr;
    TextField* m_car = nullptr;
    OptionPair* m_records = nullptr;
    DateField* m_start = nullptr;
    DateField* m_end = nullptr;
    WholeNumberField* m_period = nullptr;
    QLineEdit* m_periodCover = nullptr;
    QLabel* m_ifKept = nullptr;
    QCheckBox* m_includeFuel = nullptr;
    QCheckBox* m_includeMaintenance = nullptr;
    // A year that says the allowance's share for PAYE (from 2010/11): the choice and the amount.
    QCheckBox* m_mostlyBusiness = nullptr;
    DecimalField* m_payeIncluded = nullptr;
    CommandButton* m_ok = nullptr;

    // What the answer to "Accurate record kept" enables: the six cost rows with Yes, the period rows with No.
    std::vector<QWidget*> m_costRows;
    std::vector<QWidget*> m_periodRows;

    QStackedWidget* m_results = nullptr;
    QWidget* m_deemedLayout = nullptr;
    QWidget* m_actualLayout = nullptr;
    Deemed m_deemed;
    Actual m_actual;
};

} // namespace salvero
