/*
 * Works out the car comparison's figures: the tax after the primary rebate on the present taxable
 * income alone, with a full year of a company car's value added at each of two monthly rates, and
 * with the travel allowance added less the travel engine's deduction claim.
 * CarComparisonYearRefusal is meant to run before CalcCarComparison, since it checks the figures
 * the calculation reads. Both do nothing while the income is 0. The two rates come from
 * CarRatesOf, picked by the year's company car rule.
 */
#include "vehicle/CarComparison.h"

#include "taxrules/MissingFigures.h"
#include "taxrules/TaxRules.h"
#include "vehicle/TravelEngine.h"

namespace salvero {
namespace {

struct CarRates {
    double First;
    double Second;
};

// Under DeterminedValueInclVat, the rates without and with a maintenance plan; under any other
// rule, the first-car and second-car rates.
CarRates CarRatesOf(const TaxYearFacts& year) {
    if (year.CompanyCar == CompanyCarRule::DeterminedValueInclVat)
        return {year.CarRateNoPlan, year.CarRateWithPlan};
    return {year.FirstCarMonthlyRate, year.SecondCarMonthlyRate};
}

// The slot the travel engine runs on: with actual costs, the vehicle value taken as 0 so that private use
// is not valued from it.
TravelSlot ComparedSlot(const TravelSlot& slot) {
    TravelSlot compared = slot;
    if (slot.AccurateRecordsKept == 1)
        compared.VehicleValue = 0.0;
    return compared;
}

} // namespace

std::optional<std::string> CarComparisonYearRefusal(const TaxYearFacts& year, const TravelValues& shared) {
    if (shared.PresentTaxableIncome == 0.0)
        return std::nullopt;
    MissingFigures missing;
    const CarRates rates = CarRatesOf(year);
    const bool determined = year.CompanyCar == CompanyCarRule::DeterminedValueInclVat;
    missing.Need(rates.First, determined ? "the company car's monthly rate without a maintenance plan"
                                         : "the first car's monthly rate");
    missing.Need(rates.Second, determined ? "the company car's monthly rate with a maintenance plan"
                                          : "the second car's monthly rate");
    // A missing rate is reported at once, so the travel engine's figures are only checked once
    // both rates are known.
    if (const auto refusal = missing.Refusal(year))
        return refusal;
    const TravelIncludeFlags flags{shared.IncludeFuelCosts, shared.IncludeMaintenanceCosts};
    return TravelYearRefusal(year, ComparedSlot(shared.ComparisonSlot), TravelSlotKind::Comparison, flags);
}

void CalcCarComparison(const TaxYearFacts& year, TravelValues& shared, CarComparisonValues& window) {
    const double income = shared.PresentTaxableIncome;
    if (income == 0.0)
        return;

    window.PresentTaxCommitment = TaxAfterPrimaryRebate(year, income);
    const CarRates rates = CarRatesOf(year);
    // For example, 0.035 × 12 × a car value of 300000 gives 126000 added to the income.
    window.CarTaxableAmount1 = rates.First * 12.0 * shared.ComparisonCarValue;
    window.CarTaxableAmount2 = rates.Second * 12.0 * shared.ComparisonCarValue;
    window.TaxCommitment1 = TaxAfterPrimaryRebate(year, income + window.CarTaxableAmount1);
    window.TaxCommitment2 = TaxAfterPrimaryRebate(year, income + window.CarTaxableAmount2);

    const TravelSlot& slot = shared.ComparisonSlot;
    const TravelIncludeFlags flags{shared.IncludeFuelCosts, shared.IncludeMaintenanceCosts};
    // With any other value than 0 or 1 no engine runs, so shared.Result keeps its earlier
    // DeductionClaim.
    if (slot.AccurateRecordsKept == 0) {
        CalcTravelDeemed(year, slot, TravelSlotKind::Comparison, flags, shared.Result);
    } else if (slot.AccurateRecordsKept == 1) {
        // Private use is not valued from the vehicle value here: the method runs with a value of 0.
        CalcTravelActual(year, ComparedSlot(slot), TravelSlotKind::Comparison, flags, shared.Result);
    }

    window.TaxCommitment3 =
        TaxAfterPrimaryRebate(year, income + slot.AllowanceReceived - shared.Result.DeductionClaim);
}

} // namespace salvero
