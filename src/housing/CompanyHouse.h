#pragma once

#include "taxrules/TaxYearFacts.h"

#include <optional>
#include <string>
#include <string_view>

// The company house (residential accommodation) values: six entries and the two figures of the last
// calculation. They live in the shared state for the whole run.
namespace salvero {

struct HouseValues {
    double HouseSalary = 0.0;        // salary per year, Rand
    double HouseFurnishing = 0.0;    // 0 not chosen, 1 unfurnished, 2 furnished
    double HousePowerPaidBy = 0.0;   // 0 not chosen, 1 the employee, 2 the employer
    double HouseRooms = 0.0;         // number of rooms
    double HouseRent = 0.0;          // rent paid by the employee per year, Rand
    double HousePeriod = 0.0;        // months occupied, 1 to 12
    double HouseRate = 0.0;          // rate chosen by the last calculation
    double HouseTaxableAmount = 0.0; // taxable amount of the last calculation, Rand; may be negative
};

} // namespace salvero

namespace salvero {

// Chooses the year's rate (HouseRate; HouseRateLarge for more than HouseLargeRooms rooms when furnished or
// when the employer pays for fuel and power; HouseRateFurnishedAndPower when both) and works out the
// taxable amount:
// (salary − the year's HouseSalaryExempt) × rate × (period ÷ 12) − rent, unrounded and not cut at zero.
// Changes only HouseRate and HouseTaxableAmount.
// RACCCALC in the calculation rules.
void CalcHouseTaxableAmount(const TaxYearFacts& year, HouseValues& house);

// Nothing when the year gives the abatement and the rate these entries choose; else the message naming
// what is missing (the calculation then works out nothing).
std::optional<std::string> HouseYearRefusal(const TaxYearFacts& year, const HouseValues& house);

// The period field takes 1 to 12 months.
inline bool HousePeriodAccepted(double months) {
    return months >= 1.0 && months <= 12.0;
}
inline constexpr std::string_view HousePeriodMessage =
    "The period of use may only be between 1 and 12 months";
inline constexpr std::string_view HousePeriodTitle = "Incorrect period of use!";

} // namespace salvero
