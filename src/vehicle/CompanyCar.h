#pragma once

#include "taxrules/TaxYearFacts.h"

#include <string_view>

// The company car values: four entries and the two taxable amounts of the last calculation.
// They live in the shared state for the whole run.
namespace salvero {

struct CompCarValues {
    double CompCarValue = 0.0;      // the car's value, Rand
    double FuelPaidBy = 1.0;        // 1 employer, 2 employee
    double MaintenancePaidBy = 1.0; // 1 employer, 2 employee
    double PeriodOfUse = 0.0;       // whole months, 1 to 12
    double CompCarTaxable1 = 0.0;   // taxable amount for a first car, Rand
    double CompCarTaxable2 = 0.0;   // taxable amount for a second car, Rand
};

// Taxable value of the private use over PeriodOfUse months: the year's monthly rate of the value for a
// first car (FirstCarMonthlyRate) and for a second (SecondCarMonthlyRate), each less a share of the value
// when the employee pays for fuel (FuelPaidReduction) and another when the employee pays for maintenance
// (MaintenancePaidReduction). Unrounded. Changes only
// CompCarTaxable1 and CompCarTaxable2.
// FBCCCALC in the calculation rules.
void CalcCompanyCarTaxable(const TaxYearFacts& year, CompCarValues& car);

// The period of use field takes 1 to 12 months.
inline bool PeriodOfUseAccepted(double months) {
    return months >= 1.0 && months <= 12.0;
}
inline constexpr std::string_view PeriodOfUseMessage =
    "The period of use may only be between 1 and 12 months";
inline constexpr std::string_view PeriodOfUseTitle = "Incorrect period of use!";

} // namespace salvero
