#pragma once

#include <optional>

#include "kit/CalculatorWindow.h"
#include "vehicle/CarComparison.h"
#include "vehicle/Travel.h"

// frmCarComparison: the annual tax with a company car beside the tax with a travel allowance. The left
// column takes the present taxable income and the car value; the right column the travel allowance on the
// comparison slot of the shared travel values. Every figure shows in whole Rand (cut down) while the values
// keep their decimals. The window calculates every time it becomes active, so it always shows figures of
// the shared values as they stand (the include boxes of the travel allowance window apply here too).
namespace salvero {

class DecimalField;
class OptionPair;
class RowTable;
class WholeNumberField;

class CarComparisonWindow final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CarComparisonWindow)

public:
    std::optional<QString> YearRefusal(const TaxYearFacts& year) const override;
    CarComparisonWindow(const WindowServices& services, TravelValues& travel, QWidget* parent = nullptr);
    ~CarComparisonWindow() override;

    // Every time the window becomes active: the fields from the values, then a calculation.
    void OnActivated() override;

    const CarComparisonValues& Figures() const { return m_figures; }

protected:
    // CalcCarComparison; nothing changes while the present taxable income is 0.
    bool OnCalculate() override;
    PrintJob PrintJobFor(PrintLanguage language, const QString& employeeName) override;

private:
    void ShowValues();
    void ShowFigures();

    TravelValues& m_travel;
    TravelSlot& m_slot;
    CarComparisonValues m_figures;
    // The rows of the two columns; every figure in whole Rand, cut down.
    RowTable* m_leftRows = nullptr;
    RowTable* m_rightRows = nullptr;
    WholeNumberField* m_income = nullptr;
    WholeNumberField* m_presentTax = nullptr;
    WholeNumberField* m_taxable1 = nullptr;
    WholeNumberField* m_taxable2 = nullptr;
    DecimalField* m_tax1 = nullptr;
    DecimalField* m_tax2 = nullptr;
    OptionPair* m_records = nullptr;
    DecimalField* m_tax3 = nullptr;
    bool m_activating = false; // Calculate runs because the window became active
};

} // namespace salvero
