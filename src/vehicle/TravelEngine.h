#pragma once

#include "taxrules/TaxYearFacts.h"
#include "vehicle/Travel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The travel-allowance engine: how a period's distance splits into business and private kilometres, and
// the deduction claim against the allowance by the deemed-cost scale or by actual costs.
// All arithmetic is double, in the order the rules give it; only the truncations and the one rounding
// named below change a figure.
namespace salvero {

// Which of the two slots a calculation runs on. The allowance slot uses its own period; the comparison
// slot always covers a full year (the year's DaysInYear) and takes no fuel or maintenance reduction when
// private use is valued from the vehicle value.
enum class TravelSlotKind { Allowance, Comparison };

// The include flags of the travel allowance window; they apply to both slots.
struct TravelIncludeFlags {
    std::int16_t IncludeFuelCosts = 1;
    std::int16_t IncludeMaintenanceCosts = 1;
};

struct TravelDistances {
    double BusinessDistance = 0.0;
    double PrivateDistance = 0.0;
    double TotalDistance = 0.0;
};

// The claim limit used when no allowance is given (deemed cost and apportioned actual cost).
inline constexpr double UncappedClaimLimit = 9999999.97;

// Business, private and total kilometres for a period of `periodDays` days. Without a log book the first
// kilometres of a year are private, the next business and the rest private again (the year's
// TravelPrivateKm and TravelBusinessKm), pro rata for a part year with the
// cents truncated; a log book figure above 0 replaces all of that.
TravelDistances SplitTravelDistance(const TaxYearFacts& year, double closeKmReading, double openKmReading,
                                    double businessKmRecorded, double periodDays);

// The period a slot's calculation covers: the allowance slot's PeriodDays, or the year's days for the
// comparison slot.
double TravelPeriodDays(const TaxYearFacts& year, const TravelSlot& slot, TravelSlotKind kind);

// Deemed-cost method. Writes the three distances, ScaleFixedCost, the four cents-per-km figures and
// DeductionClaim; TotalCosts and PrivateUse keep what the record held.
void CalcTravelDeemed(const TaxYearFacts& year, const TravelSlot& slot, TravelSlotKind kind,
                      TravelIncludeFlags flags, TravelResult& result);

// Actual-cost method. Writes TotalCosts, the three distances, PrivateUse and DeductionClaim; the scale
// figures keep what the record held.
void CalcTravelActual(const TaxYearFacts& year, const TravelSlot& slot, TravelSlotKind kind,
                      TravelIncludeFlags flags, TravelResult& result);

// Nothing when the year gives every figure the slot's method reads for these entries; else the message
// naming what is missing or doubtful, and the method must not run. The deemed split of the kilometres
// counts only without a log book; the cost table's fuel and maintenance figures only when included; the
// valuation of private use from the vehicle value only when no readings or business kilometres are given.
// On the allowance slot a deemed-cost calculation with a vehicle value of 0 reads nothing.
std::optional<std::string> TravelYearRefusal(const TaxYearFacts& year, const TravelSlot& slot, TravelSlotKind kind,
                                             TravelIncludeFlags flags);

// The share of a travel allowance taken into PAYE: TravelPayeShare, or PayeShareMostlyBusiness where the
// employer is satisfied that at least 80 % of the use is business. Refused as above when the year lacks it.
double TravelAllowancePaye(const TaxYearFacts& year, double allowance, bool mostlyBusiness);
std::optional<std::string> TravelPayeRefusal(const TaxYearFacts& year, bool mostlyBusiness);

// The shared-state forms: run on the named slot of the shared values with their include flags, writing
// the shared result record.
void CalcTravelDeemed(const TaxYearFacts& year, TravelValues& values, TravelSlotKind kind);
void CalcTravelActual(const TaxYearFacts& year, TravelValues& values, TravelSlotKind kind);

// A slot holds wear and tear or lease payments, not both: an entry above 0 in one of them is refused
// while the other holds an amount above 0.
bool SinglePaymentAccepted(double wearAndTear, double leasePayments);
inline constexpr std::string_view SinglePaymentMessage =
    "Only one amount for either Wear & Tear or Lease payments will be accepted";
inline constexpr std::string_view SinglePaymentTitle = "Single Payment";

} // namespace salvero
