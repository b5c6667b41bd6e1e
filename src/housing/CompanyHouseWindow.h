#pragma once

#include <optional>

#include "housing/CompanyHouse.h"
#include "kit/CalculatorWindow.h"

// frmCompHouse: the company house (residential accommodation) benefit. Its entries and its result are the
// house values of the shared state, so they outlive the window until Initialise All.
//
// Keyboard: Tab goes top to bottom; Enter in an entry or a box calculates and moves to the next line
// (from the period back to the salary); the focus goes to the salary every time the window becomes
// active. Print calculates again first when an entry changed since the last Calculate.
namespace salvero {

class DecimalField;
class RowTable;
class WholeNumberField;

class CompanyHouseWindow final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompanyHouseWindow)

public:
    std::optional<QString> YearRefusal(const TaxYearFacts& year) const override;
    CompanyHouseWindow(const WindowServices& services, HouseValues& house, QWidget* parent = nullptr);
    ~CompanyHouseWindow() override;

    // Every time the window becomes the active child window: the focus goes to the salary.
    void OnActivated() override;

    // The window's report engine, rptCompHousePrint; made at the first printout.
    ReportEngine* CompHousePrintEngine() const { return Engine(); }

protected:
    // "&Calculate": CalcHouseTaxableAmount, then the amount, or 0 when it is negative.
    bool OnCalculate() override;
    void OnEnter(int line) override;
    QRect PrintPanelArea() const override;
    PrintJob PrintJobFor(PrintLanguage language, const QString& employeeName) override;

private:
    HouseValues& m_house;
    RowTable* m_rows = nullptr;
    WholeNumberField* m_salary = nullptr;
    WholeNumberField* m_rooms = nullptr;
    WholeNumberField* m_period = nullptr;
    DecimalField* m_taxable = nullptr;
};

} // namespace salvero
