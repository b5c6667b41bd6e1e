#pragma once

#include "taxrules/TaxYearFacts.h"

#include <optional>
#include <string>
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

    // From 2011/12 the value is the determined value including VAT, and these count too.
    double MaintenancePlan = 0.0; // 1 the car came with a maintenance plan, 0 not
    double MostlyBusiness = 0.0;  // 1 the employer is satisfied that at least 80 % of the use is business
    double YearsHeld = 0.0;       // full years the employer held the car before granting its use
    // The figures of the last calculation from 2011/12 (0 in a year of the first and second car rates).
    double DeterminedValue = 0.0;   // the value after the reductions for the years held, Rand
    double CarRatePct = 0.0;        // the monthly rate applied, percent
    double PayeSharePct = 0.0;      // the share of CompCarTaxable1 taken into PAYE, percent
    double CompCarPayeAmount = 0.0; // the part of CompCarTaxable1 taken into PAYE, Rand
};

// Taxable value of the private use over PeriodOfUse months, by the year's rule:
// - CostMonthlyRates: the year's monthly rate of the value for a first car (FirstCarMonthlyRate) and for a
//   second (SecondCarMonthlyRate), each less a share of the value when the employee pays for fuel
//   (FuelPaidReduction) and another when the employee pays for maintenance (MaintenancePaidReduction).
//   Changes only CompCarTaxable1 and CompCarTaxable2.
// - DeterminedValueInclVat: the value including VAT, less CarHeldYearReduction of what is left for each
//   full year the employer held the car (DeterminedValue); times the monthly rate (CarRateWithPlan with a
//   maintenance plan, else CarRateNoPlan) times the months (CompCarTaxable1); of that the year's share for
//   PAYE (PayeShareMostlyBusiness when the use is mostly business, else CarPayeShare, in PayeSharePct) in
//   CompCarPayeAmount.
//   CompCarTaxable2 is 0: the rule has no second car rate.
// Unrounded. The caller first asks CompanyCarYearRefusal.
// FBCCCALC in the calculation rules.
void CalcCompanyCarTaxable(const TaxYearFacts& year, CompCarValues& car);

// Nothing when the year gives every figure the calculation above reads for these entries; else the
// message that names the missing ones (the calculation then works out nothing).
std::optional<std::string> CompanyCarYearRefusal(const TaxYearFacts& year, const CompCarValues& car);

// The period of use field takes 1 to 12 months.
inline bool PeriodOfUseAccepted(double months) {
    return months >= 1.0 && months <= 12.0;
}
inline constexpr std::string_view PeriodOfUseMessage =
    "The period of use may only be between 1 and 12 months";
inline constexpr std::string_view PeriodOfUseTitle = "Incorrect period of use!";

} // namespace salvero
