/*
 * Checks the 2010 vehicle travel rules through parameterised tables. SplitTravelDistance divides
 * the odometer distance into business and private kilometres. CalcTravelDeemed builds a
 * cents-per-km rate from the scale and applies it to business distance. CalcTravelActual either
 * apportions the actual costs or values private use from the vehicle. Every row fills a fresh
 * TravelSlot and TravelResult, so each outcome depends only on the row and TaxYear2010; further
 * tests cover which result fields each method leaves alone, the shared TravelValues form, exact
 * doubles fixed by the order of operations, and the wear-and-tear versus lease rule.
 */
#include "vehicle/TravelEngine.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

#include <ostream>

namespace salvero {
namespace {

constexpr double Tol = 1e-9;

// ---- Distance split ------------------------------------------------------------------------------------

struct SplitCase {
    const char* name;
    // Closing and opening odometer readings, log-book business kilometres, and the days in the
    // period, where 365 is a full year.
    double close, open, logBook, days;
    double business, privateKm;
};

// Lets gtest name a failing row by its label instead of printing the raw bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitDistance : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitDistance, GivesBusinessAndPrivateKilometres) {
    const auto& c = GetParam();
    const TravelDistances d = SplitTravelDistance(TaxYear2010, c.close, c.open, c.logBook, c.days);
    // Total is compared exactly because it is a plain subtraction of the readings with no
    // rounding, negative results included.
    EXPECT_EQ(d.TotalDistance, c.close - c.open);
    EXPECT_NEAR(d.BusinessDistance, c.business, Tol);
    EXPECT_NEAR(d.PrivateDistance, c.privateKm, Tol);
}

INSTANTIATE_TEST_SUITE_P(
    FullAndPartYear, SplitDistance,
    ::testing::Values(
        SplitCase{"year_between_thresholds", 25000, 0, 0, 365, 7000, 18000},
        SplitCase{"year_above_32000", 40000, 0, 0, 365, 14000, 26000},
        SplitCase{"year_log_book_wins", 40000, 0, 5000, 365, 5000, 35000},
        SplitCase{"year_below_18000", 15000, 0, 0, 365, 0, 15000},
        SplitCase{"year_exactly_18000", 18000, 0, 0, 365, 0, 18000},
        SplitCase{"year_exactly_32000", 32000, 0, 0, 365, 14000, 18000},
        SplitCase{"readings_offset", 61000, 36000, 0, 365, 7000, 18000},
        SplitCase{"part_above_pro_rata_32000", 20000, 0, 0, 182, 6980.82, 13019.18},
        SplitCase{"part_below_pro_rata_32000", 12000, 0, 0, 182, 3024.66, 8975.34},
        // From 32001 km the part-year rule is skipped: business is not truncated, only private is.
        SplitCase{"part_above_32001", 40000, 0, 0, 182, 6980.821917808219, 33019.17},
        // Between 32000 and 32001 km the part-year rule still replaces the full-year outcome.
        SplitCase{"part_between_32000_and_32001", 32000.5, 0, 0, 364, 13961.64, 18038.86},
        SplitCase{"part_below_pro_rata_18000", 5000, 0, 0, 182, 0, 5000},
        SplitCase{"part_log_book_wins", 20000, 0, 3000, 182, 3000, 17000},
        SplitCase{"closing_below_opening", 1000, 5000, 0, 365, 0, -4000},
        SplitCase{"closing_below_opening_part_year", 1000, 5000, 0, 182, 0, -4000},
        SplitCase{"no_readings", 0, 0, 0, 365, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// For 182 days at 40000 km, business keeps the full double 6980.8219… while private is cut to
// 33019.17, so the sum is 39999.9919… and falls 0.0081 km short.
TEST(SplitDistance, AboveThirtyTwoThousandTheSumMayFallShortOfTheTotalByUnderACent) {
    const TravelDistances d = SplitTravelDistance(TaxYear2010, 40000, 0, 0, 182);
    const double shortfall = d.TotalDistance - (d.BusinessDistance + d.PrivateDistance);
    EXPECT_GT(shortfall, 0.0);
    EXPECT_LT(shortfall, 0.01);
}

// ---- Deemed-cost method --------------------------------------------------------------------------------

struct DeemedCase {
    const char* name;
    TravelSlotKind kind;
    double value, allowance, close, logBook, periodDays;
    std::int16_t fuelOn, maintenanceOn;
    // Expected cents-per-km parts, their sum, business kilometres and the claim, where the claim
    // is business × total cents / 100 held to any allowance.
    double fixedCents, fuelCents, maintenanceCents, totalCents, business, claim;
};

void PrintTo(const DeemedCase& c, std::ostream* os) {
    *os << c.name;
}

class DeemedCost : public ::testing::TestWithParam<DeemedCase> {};

TEST_P(DeemedCost, BuildsTheRateFromTheScaleAndCapsTheClaim) {
    const auto& c = GetParam();
    TravelSlot slot;
    slot.VehicleValue = c.value;
    slot.AllowanceReceived = c.allowance;
    slot.CloseKmReading = c.close;
    slot.BusinessKmRecorded = c.logBook;
    slot.PeriodDays = c.periodDays;
    TravelResult r;
    CalcTravelDeemed(TaxYear2010, slot, c.kind, {c.fuelOn, c.maintenanceOn}, r);
    EXPECT_NEAR(r.FixedCentsPerKm, c.fixedCents, Tol);
    EXPECT_NEAR(r.FuelCentsPerKm, c.fuelCents, Tol);
    EXPECT_NEAR(r.MaintenanceCentsPerKm, c.maintenanceCents, Tol);
    EXPECT_NEAR(r.TotalCentsPerKm, c.totalCents, Tol);
    EXPECT_NEAR(r.BusinessDistance, c.business, Tol);
    EXPECT_NEAR(r.DeductionClaim, c.claim, 1e-7);
    EXPECT_EQ(r.TotalDistance, c.close);
}

constexpr auto A = TravelSlotKind::Allowance;
constexpr auto C = TravelSlotKind::Comparison;

// For a 150000 vehicle over 30000 km, business is 30000 − 18000 = 12000 and the rate is 169.1 +
// 68.6 + 28.0 = 265.7 cents, so the claim is 12000 × 265.7 / 100 = 31884. Without fuel the rate is
// 197.1 cents and the claim 23652, and an allowance of 30000 caps the claim at 30000. For 182 days
// the claim becomes 6980.82 × 180.9 / 100 = 12628.30338.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DeemedCost,
    ::testing::Values(
        DeemedCase{"year_150000", A, 150000, 0, 30000, 0, 365, 1, 1, 169.1, 68.6, 28.0, 265.7, 12000, 31884},
        DeemedCase{"capped_by_allowance", A, 150000, 30000, 30000, 0, 365, 1, 1, 169.1, 68.6, 28.0, 265.7,
                   12000, 30000},
        DeemedCase{"part_year_182_days", A, 150000, 0, 30000, 0, 182, 1, 1, 84.3, 68.6, 28.0, 180.9, 6980.82,
                   12628.30338},
        DeemedCase{"fuel_not_included", A, 150000, 0, 30000, 0, 365, 0, 1, 169.1, 0, 28.0, 197.1, 12000,
                   23652},
        DeemedCase{"maintenance_not_included", A, 150000, 0, 30000, 0, 365, 1, 0, 169.1, 68.6, 0, 237.7,
                   12000, 28524},
        // 0.411 × 100 × 100 falls just below 4110 and is cut to 41.09 cents; the sum 268.39 rounds to 268.4.
        DeemedCase{"maintenance_truncated_below_whole", A, 200000, 0, 40000, 0, 365, 1, 1, 158.5, 68.8, 41.09,
                   268.4, 14000, 37576},
        // The comparison slot always covers 365 days, whatever PeriodDays holds.
        DeemedCase{"comparison_slot_full_year", C, 150000, 0, 30000, 0, 182, 1, 1, 169.1, 68.6, 28.0, 265.7,
                   12000, 31884},
        DeemedCase{"no_distance_no_fixed_rate", A, 150000, 0, 0, 0, 365, 1, 1, 0, 68.6, 28.0, 96.6, 0, 0},
        DeemedCase{"under_one_km_no_fixed_rate", A, 150000, 0, 0.5, 0, 365, 1, 1, 0, 68.6, 28.0, 96.6, 0, 0},
        // Without an allowance the claim is still held to 9999999.97.
        DeemedCase{"no_allowance_limit", A, 500000, 0, 9999999, 9999999, 365, 1, 1, 1.1, 110.3, 75.2, 186.6,
                   9999999, 9999999.97}),
    [](const auto& info) { return std::string(info.param.name); });

// TotalCosts and PrivateUse are preset to 111 and 222, so any write to them by the deemed method
// would show. Of 25000 km, 7000 are business, which leaves 18000 private.
TEST(DeemedCost, StoresTheScaleFixedCostAndLeavesTheActualCostFigures) {
    TravelSlot slot;
    slot.VehicleValue = 40000.01;
    slot.CloseKmReading = 25000;
    slot.PeriodDays = 365;
    TravelResult r;
    r.TotalCosts = 111;
    r.PrivateUse = 222;
    CalcTravelDeemed(TaxYear2010, slot, TravelSlotKind::Allowance, {}, r);
    EXPECT_EQ(r.ScaleFixedCost, 29106);
    EXPECT_EQ(r.TotalCosts, 111);
    EXPECT_EQ(r.PrivateUse, 222);
    EXPECT_EQ(r.PrivateDistance, 18000);
}

// A negative distance yields no fixed rate and no claim, yet the private distance keeps 1000 −
// 5000 = −4000.
TEST(DeemedCost, ClosingBelowOpeningClaimsNothing) {
    TravelSlot slot;
    slot.VehicleValue = 150000;
    slot.CloseKmReading = 1000;
    slot.OpenKmReading = 5000;
    slot.PeriodDays = 365;
    TravelResult r;
    CalcTravelDeemed(TaxYear2010, slot, TravelSlotKind::Allowance, {}, r);
    EXPECT_EQ(r.FixedCentsPerKm, 0);
    EXPECT_EQ(r.DeductionClaim, 0);
    EXPECT_EQ(r.PrivateDistance, -4000);
}

// ---- Actual-cost method --------------------------------------------------------------------------------

struct ActualCase {
    const char* name;
    TravelSlotKind kind;
    double value, allowance, close, logBook, periodDays, costs;
    std::int16_t fuelOn, maintenanceOn;
    // Expected private use taken out of the costs, and the claim left after it, held to any
    // allowance.
    double privateUse, claim;
};

void PrintTo(const ActualCase& c, std::ostream* os) {
    *os << c.name;
}

class ActualCost : public ::testing::TestWithParam<ActualCase> {};

TEST_P(ActualCost, ApportionsTheCostsOrValuesPrivateUseFromTheVehicle) {
    const auto& c = GetParam();
    TravelSlot slot;
    slot.VehicleValue = c.value;
    slot.AllowanceReceived = c.allowance;
    slot.CloseKmReading = c.close;
    slot.BusinessKmRecorded = c.logBook;
    slot.PeriodDays = c.periodDays;
    slot.OtherExpenses = c.costs;
    TravelResult r;
    CalcTravelActual(TaxYear2010, slot, c.kind, {c.fuelOn, c.maintenanceOn}, r);
    EXPECT_EQ(r.TotalCosts, c.costs);
    EXPECT_NEAR(r.PrivateUse, c.privateUse, 1e-7);
    EXPECT_NEAR(r.DeductionClaim, c.claim, 1e-7);
}

// With a log book the costs are split by distance, so 60000 × 20000 / 50000 gives 24000 claimed
// and 36000 private before the claim meets a 20000 allowance. With no readings, private use is
// value × 0.025 × 12, less 0.0022 × value × 12 with fuel included and 0.0018 × value × 12 with
// maintenance included. For a 200000 vehicle that is 60000 − 5280 − 4320 = 50400 private and 70000
// − 50400 = 19600 claimed.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ActualCost,
    ::testing::Values(
        // Private use is taken before the cap and not adjusted by it.
        ActualCase{"log_book_capped", A, 0, 20000, 50000, 20000, 365, 60000, 1, 1, 36000, 20000},
        ActualCase{"log_book_uncapped", A, 0, 0, 50000, 20000, 365, 60000, 1, 1, 36000, 24000},
        ActualCase{"readings_no_log_book", A, 0, 0, 40000, 0, 365, 40000, 1, 1, 26000, 14000},
        // One kilometre or less: nothing apportioned, all of it private.
        ActualCase{"one_km_claims_nothing", A, 0, 0, 1, 0, 365, 5000, 1, 1, 5000, 0},
        // With a log book but no readings the distance is negative and the apportioned claim 0.
        ActualCase{"log_book_without_readings", A, 0, 0, 0, 100, 365, 5000, 1, 1, 5000, 0},
        ActualCase{"no_readings_allowance_slot", A, 200000, 0, 0, 0, 365, 70000, 1, 1, 50400, 19600},
        ActualCase{"no_readings_comparison_slot", C, 200000, 0, 0, 0, 182, 70000, 1, 1, 60000, 10000},
        ActualCase{"no_readings_fuel_not_included", A, 200000, 0, 0, 0, 365, 70000, 0, 1, 55680, 14320},
        ActualCase{"no_readings_neither_included", A, 200000, 0, 0, 0, 365, 70000, 0, 0, 60000, 10000},
        ActualCase{"no_readings_part_year", A, 100000, 0, 0, 0, 182, 20000, 1, 1, 12565.479452054795,
                   7434.520547945205},
        ActualCase{"no_readings_use_above_costs", C, 200000, 0, 0, 0, 365, 40000, 1, 1, 0, 0},
        ActualCase{"no_readings_capped_by_allowance", C, 0, 30000, 0, 0, 365, 50000, 1, 1, 0, 30000},
        // This path has no 9999999.97 limit.
        ActualCase{"no_readings_no_limit", C, 0, 0, 0, 0, 365, 12000000, 1, 1, 0, 12000000}),
    [](const auto& info) { return std::string(info.param.name); });

// Each cost field holds a different power of two, so the total 63 comes out only if every field is
// counted exactly once. The claim is 63 × 15000 / 30000 = 31.5, and the preset scale figures must
// survive unchanged.
TEST(ActualCost, AddsTheSixCostsAndLeavesTheScaleFigures) {
    TravelSlot slot;
    slot.FuelOilCost = 1;
    slot.RepairsMaintenanceCost = 2;
    slot.InsuranceLicenceCost = 4;
    slot.OtherExpenses = 8;
    slot.WearAndTear = 16;
    slot.LeasePayments = 32;
    slot.CloseKmReading = 30000;
    slot.BusinessKmRecorded = 15000;
    TravelResult r;
    r.ScaleFixedCost = 50749;
    r.TotalCentsPerKm = 265.7;
    CalcTravelActual(TaxYear2010, slot, TravelSlotKind::Comparison, {}, r);
    EXPECT_EQ(r.TotalCosts, 63);
    EXPECT_EQ(r.DeductionClaim, 31.5);
    EXPECT_EQ(r.BusinessDistance, 15000);
    EXPECT_EQ(r.ScaleFixedCost, 50749);
    EXPECT_EQ(r.TotalCentsPerKm, 265.7);
}

// The TravelValues form runs on the slot named by the kind, takes the include flags from
// TravelValues and writes to v.Result. Both slots hold the same 182-day data. The comparison run
// still gives the full-year 12000 × 197.1 / 100 = 23652, while the allowance run gives the
// pro-rated fixed rate.
TEST(SharedStateForm, RunsOnTheNamedSlotWithTheSharedFlags) {
    TravelValues v;
    v.AllowanceSlot.VehicleValue = 150000;
    v.AllowanceSlot.CloseKmReading = 30000;
    v.AllowanceSlot.PeriodDays = 182;
    v.ComparisonSlot = v.AllowanceSlot;
    v.IncludeFuelCosts = 0;
    CalcTravelDeemed(TaxYear2010, v, TravelSlotKind::Comparison);
    EXPECT_NEAR(v.Result.DeductionClaim, 23652, 1e-7); // 365 days, fuel left out
    CalcTravelDeemed(TaxYear2010, v, TravelSlotKind::Allowance);
    EXPECT_NEAR(v.Result.FixedCentsPerKm, 84.3, Tol);
}

// ---- Exact figures where the order of operations shows -------------------------------------------------
// Each figure is the double the rule's own order gives; a regrouped formula lands a bit off. Compared with
// EXPECT_EQ on purpose: the tables above allow for floating-point error, these do not.

struct ExactCase {
    const char* name;
    TravelSlotKind kind;
    bool deemed;
    double value, close, logBook, periodDays, costs;
    // Member pointer that picks the one TravelResult figure a row checks, so a single table covers
    // fields of both methods.
    double TravelResult::*figure;
    double expected;
};

void PrintTo(const ExactCase& c, std::ostream* os) {
    *os << c.name;
}

class ExactFigure : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactFigure, FollowsTheOrderOfTheRule) {
    const auto& c = GetParam();
    TravelSlot slot;
    slot.VehicleValue = c.value;
    slot.CloseKmReading = c.close;
    slot.BusinessKmRecorded = c.logBook;
    slot.PeriodDays = c.periodDays;
    slot.OtherExpenses = c.costs;
    TravelResult r;
    if (c.deemed)
        CalcTravelDeemed(TaxYear2010, slot, c.kind, {}, r);
    else
        CalcTravelActual(TaxYear2010, slot, c.kind, {}, r);
    EXPECT_EQ(r.*c.figure, c.expected);
}

// With 5 days the pro-rated thresholds lie far below 40000 km, so business is 14000 × 5 / 365 =
// 191.78… kept whole and private is 40000 − 191.78… cut to 39808.21. The apportioned rows split
// 60000 over 20000 of 45000 km.
INSTANTIATE_TEST_SUITE_P(
    OrderOfOperations, ExactFigure,
    ::testing::Values(
        // D × 14000 / 365, not D × (14000 / 365) (191.7808219178082).
        ExactCase{"part_year_business_above_32001", A, true, 150000, 40000, 0, 5, 0,
                  &TravelResult::BusinessDistance, 191.78082191780823},
        ExactCase{"part_year_private_above_32001", A, true, 150000, 40000, 0, 5, 0,
                  &TravelResult::PrivateDistance, 39808.21},
        // business × total cents / 100, not business × (total cents / 100) (12628.303380000001).
        ExactCase{"deemed_claim", A, true, 150000, 30000, 0, 182, 0, &TravelResult::DeductionClaim,
                  12628.30338},
        // costs × business / total, not costs × (business / total) (26666.666666666664).
        ExactCase{"apportioned_claim", A, false, 0, 45000, 20000, 365, 60000, &TravelResult::DeductionClaim,
                  26666.666666666668},
        ExactCase{"apportioned_private_use", A, false, 0, 45000, 20000, 365, 60000, &TravelResult::PrivateUse,
                  33333.33333333333},
        // value × 0.025 × 12 × D / 365 less 0.0022 × value × D / 365 × 12 and 0.0018 × value × D / 365 × 12.
        ExactCase{"valued_private_use_part_year", A, false, 200000, 0, 0, 182, 70000,
                  &TravelResult::PrivateUse, 25130.95890410959},
        ExactCase{"valued_claim_part_year", A, false, 200000, 0, 0, 182, 70000, &TravelResult::DeductionClaim,
                  44869.04109589041},
        // value × 0.025 × 12 first: 0.025 × 12 × value would give 60000.00000000001.
        ExactCase{"valued_private_use_comparison", C, false, 200000, 0, 0, 0, 70000,
                  &TravelResult::PrivateUse, 60000}),
    [](const auto& info) { return std::string(info.param.name); });

struct PaymentCase {
    double wear, lease;
    bool accepted;
};

class SinglePayment : public ::testing::TestWithParam<PaymentCase> {};

// Only the pair where both amounts are nonzero is refused; either amount alone, or neither,
// passes.
TEST_P(SinglePayment, RefusesWearAndTearBesideLease) {
    EXPECT_EQ(SinglePaymentAccepted(GetParam().wear, GetParam().lease), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Pairs, SinglePayment,
                         ::testing::Values(PaymentCase{0, 0, true}, PaymentCase{5000, 0, true},
                                           PaymentCase{0, 3000, true}, PaymentCase{5000, 3000, false}));

} // namespace
} // namespace salvero
