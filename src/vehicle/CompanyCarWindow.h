#pragma once

#include <optional>

#include "kit/CalculatorWindow.h"
#include "vehicle/CompanyCar.h"

// frmCompCar: the taxable value of the private use of a company car, for a first and a second car; in a
// year of the determined value (from 2011/12) for one car from its value including VAT, with the maintenance
// plan, the years the employer held it and the share for PAYE. Its entries and its results are the company
// car values of the shared state, so they outlive the window until Initialise All. A year that lacks a
// figure the calculation needs shows a message naming it, and no results.
//
// Keyboard: Tab goes top to bottom (each paid-by pair is two boxes); Enter calculates and moves the focus
// to "&OK"; Escape in the car value or the period puts back the value the field held when it got the
// focus; every time the window becomes active the focus goes to the car value. Print calculates again
// first when an entry changed since the last Calculate.
namespace salvero {

class CommandButton;
class DecimalField;
class WholeNumberField;

class CompanyCarWindow final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompanyCarWindow)

public:
    std::optional<QString> YearRefusal(const TaxYearFacts& year) const override;
    CompanyCarWindow(const WindowServices& services, CompCarValues& car, QWidget* parent = nullptr);
    ~CompanyCarWindow() override;

    void OnActivated() override;

protected:
    // "&Calculate": CalcCompanyCarTaxable, then both taxable amounts shown.
    bool OnCalculate() override;
    void OnEnter(int line) override;
    // The compcar record of the window's year: the first and second car, or the determined value.
    PrintJob PrintJobFor(PrintLanguage language, const QString& employeeName) override;

private:
    CompCarValues& m_car;
    WholeNumberField* m_value = nullptr;
    WholeNumberField* m_period = nullptr;
    DecimalField* m_taxable1 = nullptr;
    DecimalField* m_taxable2 = nullptr;   // the second car (years of the first and second car rates)
    DecimalField* m_determined = nullptr; // years of the determined value
    DecimalField* m_rate = nullptr;
    DecimalField* m_paye = nullptr;
    CommandButton* m_ok = nullptr;
};

} // namespace salvero
