/*
 * Runs the travel allowance calculation on the allowance slot and judges the period dates against
 * the tax year. Results go into values.Result; only the days of the deemed-cost fraction come back
 * to the caller.
 */
#include "vehicle/TravelAllowance.h"

#include "taxrules/DayDate.h"
#include "vehicle/TravelEngine.h"

namespace salvero {

TravelAllowanceFraction RecalcTravelAllowance(const TaxYearFacts& year, TravelValues& values, int periodStart,
                                              int periodEnd) {
    TravelSlot& slot = values.AllowanceSlot;
    slot.PeriodDays = DaysInPeriod(periodStart, periodEnd);

    TravelAllowanceFraction fraction;
    // A zero value or zero days leaves the returned fraction at 0 and clears only the deemed-cost
    // figures; TotalCosts and PrivateUse keep what they held.
    if (slot.VehicleValue == 0.0 || slot.PeriodDays == 0.0) {
        // The deemed-cost layout shows zeros; the record behind it holds the same, so that a printout
        // never carries figures of an earlier calculation beside the zeros on screen.
        TravelResult& r = values.Result;
        r.BusinessDistance = 0.0;
        r.PrivateDistance = 0.0;
        r.TotalDistance = 0.0;
        r.ScaleFixedCost = 0.0;
        r.FixedCentsPerKm = 0.0;
        r.FuelCentsPerKm = 0.0;
        r.MaintenanceCentsPerKm = 0.0;
        r.TotalCentsPerKm = 0.0;
        r.DeductionClaim = 0.0;
    } else if (slot.AccurateRecordsKept == 0) {
        CalcTravelDeemed(year, values, TravelSlotKind::Allowance);
        fraction.FractionPeriodDays = slot.PeriodDays;
        fraction.FractionYearDays = year.DaysInYear;
    }
    // This is checked on its own, so the actual-cost method runs even after the zero branch above.
    if (slot.AccurateRecordsKept == 1)
        CalcTravelActual(year, values, TravelSlotKind::Allowance);
    return fraction;
}

bool TravelStartDateAllowed(const TaxYearFacts& year, int periodStart, int periodEnd) {
    // When the start is after the end, both checks fail until one of the dates moves.
    return periodStart >= year.StartDay && periodStart <= periodEnd && periodStart <= year.EndDay;
}

bool TravelEndDateAllowed(const TaxYearFacts& year, int periodStart, int periodEnd) {
    return periodEnd >= periodStart && periodEnd >= year.StartDay && periodEnd <= year.EndDay;
}

} // namespace salvero
