#include "vehicle/CarComparison.h"

#include "taxrules/TaxRules.h"
#include "vehicle/TravelEngine.h"

namespace salvero {

void CalcCarComparison(const TaxYearFacts& year, TravelValues& shared, CarComparisonValues& window) {
    const double income = shared.PresentTaxableIncome;
    if (income == 0.0)
        return;

    window.PresentTaxCommitment = TaxAfterPrimaryRebate(year, income);
    window.CarTaxableAmount1 = year.FirstCarMonthlyRate * 12.0 * shared.ComparisonCarValue;
    window.CarTaxableAmount2 = year.SecondCarMonthlyRate * 12.0 * shared.ComparisonCarValue;
    window.TaxCommitment1 = TaxAfterPrimaryRebate(year, income + window.CarTaxableAmount1);
    window.TaxCommitment2 = TaxAfterPrimaryRebate(year, income + window.CarTaxableAmount2);

    const TravelSlot& slot = shared.ComparisonSlot;
    const TravelIncludeFlags flags{shared.IncludeFuelCosts, shared.IncludeMaintenanceCosts};
    if (slot.AccurateRecordsKept == 0) {
        CalcTravelDeemed(year, slot, TravelSlotKind::Comparison, flags, shared.Result);
    } else if (slot.AccurateRecordsKept == 1) {
        // Private use is not valued from the vehicle value here: the method runs with a value of 0.
        TravelSlot withoutValue = slot;
        withoutValue.VehicleValue = 0.0;
        CalcTravelActual(year, withoutValue, TravelSlotKind::Comparison, flags, shared.Result);
    }

    window.TaxCommitment3 =
        TaxAfterPrimaryRebate(year, income + slot.AllowanceReceived - shared.Result.DeductionClaim);
}

} // namespace salvero
