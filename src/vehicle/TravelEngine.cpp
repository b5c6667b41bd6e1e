/*
 * Works out a travel allowance's figures for one slot: the business and private split of the
 * distance, then the deduction claim by the deemed-cost scale or by actual costs, plus the PAYE
 * share of the allowance. TravelYearRefusal reads the same year figures that each method reads, so
 * it is checked before a method runs. The anonymous helpers pick the slot and the shared include
 * flags, so the TravelValues overloads only delegate. Every method writes into one TravelResult;
 * each writes only its own fields and leaves the other method's figures as they were.
 */
#include "vehicle/TravelEngine.h"

#include "taxrules/MissingFigures.h"
#include "taxrules/Rounding.h"
#include "vehicle/VehicleCostScale.h"

namespace salvero {
namespace {

TravelIncludeFlags FlagsOf(const TravelValues& values) {
    return {values.IncludeFuelCosts, values.IncludeMaintenanceCosts};
}

// Any kind other than Allowance reads the comparison slot.
const TravelSlot& SlotOf(const TravelValues& values, TravelSlotKind kind) {
    return kind == TravelSlotKind::Allowance ? values.AllowanceSlot : values.ComparisonSlot;
}

void StoreDistances(const TravelDistances& d, TravelResult& result) {
    result.BusinessDistance = d.BusinessDistance;
    result.PrivateDistance = d.PrivateDistance;
    result.TotalDistance = d.TotalDistance;
}

} // namespace

// Full-year example with a year private km of 14000 and business km of 18000 (upper 32000): a
// total of 20000 gives 14000 private and 6000 business, and a total of 40000 gives 18000 business
// and 22000 private.
TravelDistances SplitTravelDistance(const TaxYearFacts& year, double closeKmReading, double openKmReading,
                                    double businessKmRecorded, double periodDays) {
    const double yearDays = year.DaysInYear;
    const double privateKmOfYear = year.TravelPrivateKm;
    const double businessKmOfYear = year.TravelBusinessKm;
    // Above this a year's distance holds private kilometres again.
    const double upperKm = privateKmOfYear + businessKmOfYear;
    const double d = periodDays;
    const double total = closeKmReading - openKmReading;
    double business = 0.0;
    double privateKm = 0.0;

    if (total > upperKm) {
        business = d * businessKmOfYear / yearDays;
        privateKm = IntFloor((total - business) * 100.0) / 100.0;
    } else {
        privateKm = IntFloor(d * privateKmOfYear / yearDays * 100.0) / 100.0;
        if (privateKm > total) {
            business = 0.0;
            privateKm = total;
        } else {
            business = total - privateKm;
        }
    }
    // A total under the year's private kilometres is all private. The part-year block below can
    // still replace this.
    if (total < privateKmOfYear) {
        business = 0.0;
        privateKm = total;
    }

    // Part year: both thresholds pro rata, replacing the outcome above.
    if (d < yearDays && total < upperKm + 1.0) {
        const double pUpper = d * upperKm / yearDays;
        const double pPrivate = d * privateKmOfYear / yearDays;
        if (total > pUpper) {
            business = IntFloor((pUpper - pPrivate) * 100.0) / 100.0;
            privateKm = total - business;
        } else {
            privateKm = IntFloor(pPrivate * 100.0) / 100.0;
            if (privateKm > total) {
                privateKm = total;
                business = 0.0;
            } else {
                business = total - privateKm;
            }
        }
    }

    // A log book wins over every rule above.
    if (businessKmRecorded > 0.0) {
        business = businessKmRecorded;
        privateKm = total - businessKmRecorded;
    }
    return {business, privateKm, total};
}

double TravelPeriodDays(const TaxYearFacts& year, const TravelSlot& slot, TravelSlotKind kind) {
    return kind == TravelSlotKind::Allowance ? slot.PeriodDays : year.DaysInYear;
}

// The fixed cost is spread over the total kilometres and scaled to the period, while fuel and
// maintenance are per-km rates. All three become cents per km and are summed before the claim.
void CalcTravelDeemed(const TaxYearFacts& year, const TravelSlot& slot, TravelSlotKind kind,
                      TravelIncludeFlags flags, TravelResult& result) {
    const double d = TravelPeriodDays(year, slot, kind);
    const TravelDistances dist =
        SplitTravelDistance(year, slot.CloseKmReading, slot.OpenKmReading, slot.BusinessKmRecorded, d);
    StoreDistances(dist, result);
    const double total = dist.TotalDistance;

    const VehicleCostScale scale = LookupVehicleCostScale(year, slot.VehicleValue);
    result.ScaleFixedCost = scale.FixedCost;
    double fuel = scale.FuelPerKm;
    double maintenance = scale.MaintenancePerKm;
    if (flags.IncludeFuelCosts == 0)
        fuel = 0.0;
    if (flags.IncludeMaintenanceCosts == 0)
        maintenance = 0.0;

    // Totals under 1 km get no fixed rate, which avoids dividing by zero or a tiny distance.
    double fixed = total >= 1.0 ? scale.FixedCost / total : 0.0;
    const double yearDays = year.DaysInYear;
    // A period of 0 days, or one at least a year long, keeps the full-year fixed rate.
    if (d > 0.0 && d < yearDays)
        fixed = d * fixed / yearDays;

    // Truncations: the fixed rate to a tenth of a cent, maintenance to a hundredth of a cent. Written as
    // m × 100 × 100 on purpose: 0.411 × 100 × 100 lands just below 4110 and is cut to 4109.
    fixed = IntFloor(fixed * 1000.0) / 1000.0;
    maintenance = IntFloor(maintenance * 100.0 * 100.0) / 100.0 / 100.0;

    result.FixedCentsPerKm = fixed * 100.0;
    result.FuelCentsPerKm = fuel * 100.0;
    result.MaintenanceCentsPerKm = maintenance * 100.0;
    result.TotalCentsPerKm =
        RoundHalfEven1(result.FixedCentsPerKm + result.FuelCentsPerKm + result.MaintenanceCentsPerKm);

    // For example, 6000 business km at 150 cents gives 9000, which an allowance of 8000 caps to
    // 8000. An allowance of 0 caps only at UncappedClaimLimit.
    double claim = dist.BusinessDistance * result.TotalCentsPerKm / 100.0;
    const double limit = slot.AllowanceReceived == 0.0 ? UncappedClaimLimit : slot.AllowanceReceived;
    if (claim > limit)
        claim = limit;
    result.DeductionClaim = claim;
}

void CalcTravelActual(const TaxYearFacts& year, const TravelSlot& slot, TravelSlotKind kind,
                      TravelIncludeFlags flags, TravelResult& result) {
    const double d = TravelPeriodDays(year, slot, kind);
    // The six cost entries are summed whether or not kilometres are given.
    result.TotalCosts = slot.FuelOilCost + slot.RepairsMaintenanceCost + slot.InsuranceLicenceCost +
                        slot.OtherExpenses + slot.WearAndTear + slot.LeasePayments;
    const TravelDistances dist =
        SplitTravelDistance(year, slot.CloseKmReading, slot.OpenKmReading, slot.BusinessKmRecorded, d);
    StoreDistances(dist, result);

    // Any reading or log-book figure selects apportionment by kilometres. Only when all three are
    // 0 is private use valued from the vehicle value below.
    if (slot.CloseKmReading != 0.0 || slot.OpenKmReading != 0.0 || slot.BusinessKmRecorded != 0.0) {
        // Costs apportioned by business over total kilometres; private use is taken before the cap.
        double claim = 0.0;
        // Readings that differ by 1 km or less leave the claim at 0, so all costs count as private
        // use. For example, costs of 50000 with 6000 of 20000 km business give a claim of 15000
        // and private use of 35000.
        if (slot.CloseKmReading - slot.OpenKmReading > 1.0)
            claim = result.TotalCosts * dist.BusinessDistance / dist.TotalDistance;
        result.PrivateUse = result.TotalCosts - claim;
        const double limit = slot.AllowanceReceived == 0.0 ? UncappedClaimLimit : slot.AllowanceReceived;
        // The cap is applied after PrivateUse is set, so a capped claim does not raise private
        // use.
        if (claim > limit)
            claim = limit;
        result.DeductionClaim = claim;
        return;
    }

    // No readings at all: private use valued at the company car's monthly rate of the value (a first car),
    // less the company car's reductions for fuel and maintenance.
    const double yearDays = year.DaysInYear;
    const double value = slot.VehicleValue;
    // A value of 0 values nothing (and reads no rate, which a later year does not have).
    double use = value == 0.0 ? 0.0 : value * year.FirstCarMonthlyRate * 12.0 * d / yearDays;
    // The comparison slot, or a value that is not positive, takes no reduction.
    if (kind == TravelSlotKind::Allowance && value > 0.0) {
        if (flags.IncludeFuelCosts != 0)
            use = use - year.FuelPaidReduction * value * d / yearDays * 12.0;
        if (flags.IncludeMaintenanceCosts != 0)
            use = use - year.MaintenancePaidReduction * value * d / yearDays * 12.0;
    }
    // Private use above the costs is shown as 0, and the claim below never goes negative.
    result.PrivateUse = use > result.TotalCosts ? 0.0 : use;
    double claim = result.TotalCosts - use;
    if (claim < 0.0)
        claim = 0.0;
    // Here an allowance of 0 means no cap at all, not UncappedClaimLimit.
    if (slot.AllowanceReceived != 0.0 && claim > slot.AllowanceReceived)
        claim = slot.AllowanceReceived;
    result.DeductionClaim = claim;
}

void CalcTravelDeemed(const TaxYearFacts& year, TravelValues& values, TravelSlotKind kind) {
    CalcTravelDeemed(year, SlotOf(values, kind), kind, FlagsOf(values), values.Result);
}

void CalcTravelActual(const TaxYearFacts& year, TravelValues& values, TravelSlotKind kind) {
    CalcTravelActual(year, SlotOf(values, kind), kind, FlagsOf(values), values.Result);
}

std::optional<std::string> TravelYearRefusal(const TaxYearFacts& year, const TravelSlot& slot, TravelSlotKind kind,
                                             TravelIncludeFlags flags) {
    MissingFigures missing;
    const auto needSplit = [&] {
        if (slot.BusinessKmRecorded <= 0.0 &&
            (!KnownFigure(year.TravelPrivateKm) || !KnownFigure(year.TravelBusinessKm)))
            missing.Missing("the split of the kilometres into private and business without a log book "
                            "(enter the business km from a log book)");
    };
    // Deemed-cost method. On the allowance slot a value of 0 needs nothing.
    if (slot.AccurateRecordsKept == 0) {
        if (kind == TravelSlotKind::Allowance && slot.VehicleValue == 0.0)
            return std::nullopt;
        // The year's split thresholds are needed only without a log book.
        needSplit();
        if (year.DeemedCostScale.empty()) {
            missing.Missing("the deemed vehicle cost table");
        } else {
            const VehicleCostScale scale = LookupVehicleCostScale(year, slot.VehicleValue);
            missing.Need(scale.FixedCost, "the cost table's fixed cost for this value");
            // A doubtful fuel figure is reported apart from a missing one.
            if (flags.IncludeFuelCosts != 0) {
                if (scale.FuelDoubtful)
                    missing.Doubtful("the cost table's fuel cost for this value");
                else
                    missing.Need(scale.FuelPerKm, "the cost table's fuel cost for this value");
            }
            if (flags.IncludeMaintenanceCosts != 0)
                missing.Need(scale.MaintenancePerKm, "the cost table's maintenance cost for this value");
        }
    } else if (slot.CloseKmReading != 0.0 || slot.OpenKmReading != 0.0 || slot.BusinessKmRecorded != 0.0) {
        needSplit();
    } else if (slot.VehicleValue != 0.0) {
        missing.Need(year.FirstCarMonthlyRate, "the monthly rate that values private use without kilometres");
        if (kind == TravelSlotKind::Allowance && slot.VehicleValue > 0.0) {
            if (flags.IncludeFuelCosts != 0)
                missing.Need(year.FuelPaidReduction, "the reduction of that value for fuel");
            if (flags.IncludeMaintenanceCosts != 0)
                missing.Need(year.MaintenancePaidReduction, "the reduction of that value for maintenance");
        }
    }
    return missing.Refusal(year);
}

// The mostly-business choice selects which of the year's two shares multiplies the allowance.
double TravelAllowancePaye(const TaxYearFacts& year, double allowance, bool mostlyBusiness) {
    return allowance * (mostlyBusiness ? year.PayeShareMostlyBusiness : year.TravelPayeShare);
}

// Checks only the share that TravelAllowancePaye reads for the same choice.
std::optional<std::string> TravelPayeRefusal(const TaxYearFacts& year, bool mostlyBusiness) {
    MissingFigures missing;
    if (mostlyBusiness)
        missing.Need(year.PayeShareMostlyBusiness, "the share for PAYE when the use is mostly business");
    else
        missing.Need(year.TravelPayeShare, "the share of the allowance for PAYE");
    return missing.Refusal(year);
}

// Refused only when both amounts are above 0, so a zero or negative amount in either is accepted.
bool SinglePaymentAccepted(double wearAndTear, double leasePayments) {
    return !(wearAndTear > 0.0 && leasePayments > 0.0);
}

} // namespace salvero
