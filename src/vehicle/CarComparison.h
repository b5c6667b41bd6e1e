#pragma once

#include "taxrules/TaxYearFacts.h"
#include "vehicle/Travel.h"

#include <optional>
#include <string>

// The car comparison: the annual tax with a company car set beside the tax with a travel allowance on a
// private car. Every tax figure is the tax after the primary rebate.
namespace salvero {

// The window's own figures, kept with their decimals (the window shows whole Rand).
struct CarComparisonValues {
    double PresentTaxCommitment = 0.0;
    // A full year at the first-car and second-car monthly rates; from 2011/12 at the monthly rates of the
    // determined value without and with a maintenance plan.
    double CarTaxableAmount1 = 0.0;
    double CarTaxableAmount2 = 0.0;
    double TaxCommitment1 = 0.0;
    double TaxCommitment2 = 0.0;
    double TaxCommitment3 = 0.0; // with the travel allowance less its deduction claim
};

// Does nothing while PresentTaxableIncome is 0. Otherwise works out the six figures, running the travel
// engine on the comparison slot over a full year (deemed cost, or actual cost with the vehicle value
// taken as 0) and leaving its outcome in the shared result record. The comparison slot's entered vehicle
// value is kept as entered.
void CalcCarComparison(const TaxYearFacts& year, TravelValues& shared, CarComparisonValues& window);

// Nothing when the year gives every figure CalcCarComparison reads for the shared values (the company car's
// two monthly rates, and what the travel engine reads on the comparison slot); else the message naming the
// missing ones. Nothing is read while PresentTaxableIncome is 0.
std::optional<std::string> CarComparisonYearRefusal(const TaxYearFacts& year, const TravelValues& shared);

} // namespace salvero
