#include "vehicle/CarComparison.h"

#include "taxrules/TaxRules.h"
#include "vehicle/TravelEngine.h"

namespace salvero {

void CalcCarComparison(TravelValues& shared, CarComparisonValues& window) {
    const double income = shared.PresentTaxableIncome;
    if (income == 0.0)
        return;

    window.PresentTaxCommitment = TaxAfterPrimaryRebate(income);
    window.CarTaxableAmount1 = ThisTaxYear.FirstCarMonthlyRate * 12.0 * shared.ComparisonCarValue;
    window.CarTaxableAmount2 = ThisTaxYear.SecondCarMonthlyRate * 12.0 * shared.ComparisonCarValue;
    window.TaxCommitment1 = TaxAfterPrimaryRebate(income + window.CarTaxableAmount1);
    window.TaxCommitment2 = TaxAfterPrimaryRebate(income + window.CarTaxableAmount2);

    const TravelSlot& slot = shared.ComparisonSlot;
    const TravelIncludeFlags flags{shared.IncludeFuelCosts, shared.IncludeMaintenanceCosts};
    if (slot.AccurateRecordsKept == 0) {
        CalcTravelDeemed(slot, TravelSlotKind::Comparison, flags, shared.Result);
    } else if (slot.AccurateRecordsKept == 1) {
        // Private use is not valued from the vehicle value here: the method runs with a value of 0.
        TravelSlot withoutValue = slot;
        withoutValue.VehicleValue = 0.0;
        CalcTravelActual(withoutValue, TravelSlotKind::Comparison, flags, shared.Result);
    }

    window.TaxCommitment3 =
        TaxAfterPrimaryRebate(income + slot.AllowanceReceived - shared.Result.DeductionClaim);
}

} // namespace salvero
