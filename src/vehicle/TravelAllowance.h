#pragma once

#include "taxrules/DateMessages.h"
#include "taxrules/TaxYearFacts.h"
#include "vehicle/Travel.h"

// The travel allowance window's calculation and its input rules, on the allowance slot of the shared
// values. The window itself only shows what these leave in the shared values.
namespace salvero {

// The days of the fraction "Fixed cost = R ScaleFixedCost / TotalDistance × FractionPeriodDays /
// FractionYearDays" as the deemed-cost layout shows it; both 0 when no deemed-cost figures were worked out.
struct TravelAllowanceFraction {
    double FractionPeriodDays = 0.0;
    double FractionYearDays = 0.0;
};

// Sets the allowance slot's PeriodDays from the period dates (both counted), then:
// - with a vehicle value or period of 0 the deemed-cost figures of the result record (distances, scale
//   fixed cost, cents per km, claim) are all 0 and no deemed-cost calculation is made; otherwise, with
//   AccurateRecordsKept 0, the deemed-cost method runs on the allowance slot;
// - with AccurateRecordsKept 1 the actual-cost method runs on the allowance slot, whatever the vehicle
//   value and period.
TravelAllowanceFraction RecalcTravelAllowance(const TaxYearFacts& year, TravelValues& values, int periodStart,
                                              int periodEnd);

// Period dates: the start from the tax year's first day up to the end date, the end from the start date up
// to the year's last day. A date refused is told by StartDateOutOfRangeText and
// EndDateOutOfRangeText(year, periodStart).
bool TravelStartDateAllowed(const TaxYearFacts& year, int periodStart, int periodEnd);
bool TravelEndDateAllowed(const TaxYearFacts& year, int periodStart, int periodEnd);

} // namespace salvero
