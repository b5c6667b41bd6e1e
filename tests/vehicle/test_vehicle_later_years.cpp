/*
 * Calls the vehicle calculators directly for years after 2009/10: the company car's
 * determined-value rule, the travel allowance's cost table and the car comparison. It also calls
 * the refusal functions, which return a message when a year lacks a figure the calculation would
 * read. The refusals are std::optional strings: empty means the year is worked out, and a value
 * holds the full message. Each calculating test asserts that there is no refusal before it
 * calculates, so the figures it checks come from a year that can be worked out.
 */
#include "taxrules/TaxYear.h"
#include "vehicle/CarComparison.h"
#include "vehicle/CompanyCar.h"
#include "vehicle/TravelAllowance.h"
#include "vehicle/TravelEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace salvero {
namespace {

// ---- company car from 2011/12: the determined value including VAT -----------------------------------

struct DeterminedCase {
    // The year and the five entries given to the car come first, then the expected determined
    // value, monthly rate in percent, taxable amount and share for PAYE.
    const TaxYearFacts* year;
    double value, plan, yearsHeld, mostlyBusiness, months;
    double determined, ratePct, taxable, paye;
};

class DeterminedValueCar : public ::testing::TestWithParam<DeterminedCase> {};

TEST_P(DeterminedValueCar, RateOfTheReducedValueAndTheShareForPaye) {
    const auto& c = GetParam();
    CompCarValues car;
    car.CompCarValue = c.value;
    car.MaintenancePlan = c.plan;
    car.YearsHeld = c.yearsHeld;
    car.MostlyBusiness = c.mostlyBusiness;
    car.PeriodOfUse = c.months;
    ASSERT_FALSE(CompanyCarYearRefusal(*c.year, car));
    CalcCompanyCarTaxable(*c.year, car);
    EXPECT_NEAR(car.DeterminedValue, c.determined, 1e-8);
    EXPECT_NEAR(car.CarRatePct, c.ratePct, 1e-12);
    EXPECT_NEAR(car.CompCarTaxable1, c.taxable, 1e-8);
    EXPECT_NEAR(car.CompCarPayeAmount, c.paye, 1e-8);
    EXPECT_EQ(car.CompCarTaxable2, 0.0); // no second car rate any more
}

// Held two years: 200 000 × 0.85 = 170 000, × 0.85 = 144 500; at 3.5 % a month for 12 months that
// is 60 690, and 80 % for PAYE is 48 552. Held one year with a plan: 170 000 × 3.25 % × 6 = 33
// 150, with PAYE 26 520. The 2012 cases give 7 000 a month, 84 000 a year. A zero value gives
// zeros throughout.
INSTANTIATE_TEST_SUITE_P(
    Years, DeterminedValueCar,
    ::testing::Values(
        // Published example: R300 000 excluding VAT is R342 000 including it; maintenance plan, 10 months.
        DeterminedCase{&TaxYear2018, 342000, 1, 0, 0, 10, 342000, 3.25, 111150, 88920},
        // The first year of the rule, without a plan; mostly business takes 20 % instead of 80 %.
        DeterminedCase{&TaxYear2012, 200000, 0, 0, 0, 12, 200000, 3.5, 84000, 67200},
        DeterminedCase{&TaxYear2012, 200000, 0, 0, 1, 12, 200000, 3.5, 84000, 16800},
        // Held two full years: 15 % off, then 15 % off what is left.
        DeterminedCase{&TaxYear2026, 200000, 0, 2, 0, 12, 144500, 3.5, 60690, 48552},
        DeterminedCase{&TaxYear2026, 200000, 1, 1, 0, 6, 170000, 3.25, 33150, 26520},
        DeterminedCase{&TaxYear2026, 0, 0, 0, 0, 12, 0, 3.5, 0, 0}));

// Under 2009/10's rule, 200 000 over 12 months gives 60 000 and 96 000 when the employer pays for
// everything, as the printout tests show. Fuel paid by the employee brings each down by 5 280, to
// 54 720 and 90 720.
TEST(CompanyCarYears, TwoThousandNineStillTakesTheFirstAndSecondCarRates) {
    CompCarValues car;
    car.CompCarValue = 200000;
    car.FuelPaidBy = 2;
    car.PeriodOfUse = 12;
    ASSERT_FALSE(CompanyCarYearRefusal(TaxYear2010, car));
    CalcCompanyCarTaxable(TaxYear2010, car);
    EXPECT_NEAR(car.CompCarTaxable1, 54720, 1e-8);
    EXPECT_NEAR(car.CompCarTaxable2, 90720, 1e-8);
}

TEST(CompanyCarYears, TwentyTenIsRefusedNamingTheUnpublishedFigures) {
    // A car with nothing entered is enough, because 2010/11 is refused for it as well.
    const auto refusal = CompanyCarYearRefusal(TaxYear2011, CompCarValues{});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, "Not worked out for 2010/2011: the published sources do not give the second car's "
                        "monthly rate, the reduction for fuel paid by the employee and the reduction for "
                        "maintenance paid by the employee.");
}

TEST(CompanyCarYears, EveryYearFromTwentyElevenWorksOutEveryChoice) {
    // Only years whose rule is the determined value including VAT are checked. Every plan and
    // business choice, with three years held, must pass the refusal check, and a failure names the
    // year by its label.
    for (const TaxYearFacts* year : KnownTaxYears) {
        if (year->CompanyCar != CompanyCarRule::DeterminedValueInclVat)
            continue;
        for (double plan : {0.0, 1.0})
            for (double business : {0.0, 1.0}) {
                CompCarValues car;
                car.MaintenancePlan = plan;
                car.MostlyBusiness = business;
                car.YearsHeld = 3;
                EXPECT_FALSE(CompanyCarYearRefusal(*year, car)) << year->Label;
            }
    }
}

// ---- travel allowance and car comparison -------------------------------------------------------------

TravelSlot LogBookSlot(double value, double close, double business) {
    // A slot with the vehicle value, closing odometer reading and log-book business km over a
    // 365-day period; every other entry keeps its default.
    TravelSlot s;
    s.VehicleValue = value;
    s.CloseKmReading = close;
    s.BusinessKmRecorded = business;
    s.PeriodDays = 365;
    return s;
}

TEST(TravelYears, LaterYearsTakeTheirOwnCostTable) {
    // 2025/26, value 150 000 in the band up to 200 000: R60 688, 163.8 c fuel, 59.3 c maintenance.
    TravelValues v;
    v.AllowanceSlot = LogBookSlot(150000, 30000, 12000);
    ASSERT_FALSE(TravelYearRefusal(TaxYear2026, v.AllowanceSlot, TravelSlotKind::Allowance, {}));
    RecalcTravelAllowance(TaxYear2026, v, TaxYear2026.StartDay, TaxYear2026.EndDay);
    EXPECT_EQ(v.Result.ScaleFixedCost, 60688);
    // 60 688 over 30 000 km is 202.29 cents a km; the test expects 202.2, so the figure is cut,
    // not rounded, to one decimal. The three rates add to 425.3, and 12 000 business km at that
    // rate is R51 036.
    EXPECT_NEAR(v.Result.FixedCentsPerKm, 202.2, 1e-9);
    EXPECT_NEAR(v.Result.FuelCentsPerKm, 163.8, 1e-9);
    EXPECT_NEAR(v.Result.MaintenanceCentsPerKm, 59.3, 1e-9);
    EXPECT_NEAR(v.Result.TotalCentsPerKm, 425.3, 1e-9);
    EXPECT_EQ(v.Result.BusinessDistance, 12000);
    EXPECT_NEAR(v.Result.DeductionClaim, 51036, 1e-7);
}

struct RefusalCase {
    const char* name;
    const TaxYearFacts* year;
    TravelSlot slot;
    TravelIncludeFlags flags;
    const char* refusal; // nullptr: worked out
};

class TravelRefusal : public ::testing::TestWithParam<RefusalCase> {};

// A null expectation demands no refusal. The streamed *refusal is evaluated only when that
// expectation fails, which is when a refusal exists. Otherwise value_or shows "(worked out)" in
// the failure when the year was not refused.
TEST_P(TravelRefusal, OnlyForAFigureTheCalculationReads) {
    const auto& c = GetParam();
    const auto refusal = TravelYearRefusal(*c.year, c.slot, TravelSlotKind::Allowance, c.flags);
    if (c.refusal == nullptr)
        EXPECT_FALSE(refusal) << *refusal;
    else
        EXPECT_EQ(refusal.value_or("(worked out)"), c.refusal);
}

constexpr char SplitMissing[] =
    "Not worked out for 2025/2026: the published sources do not give the split of the kilometres into "
    "private and business without a log book (enter the business km from a log book).";
constexpr char TopFuelDoubtful[] =
    "Not worked out for 2024/2025: the cost table's fuel cost for this value rests on one doubtful source.";

// Turns a slot into an actual-cost one, with records kept and a fuel cost, and leaves the log-book
// km as given.
TravelSlot Actual(TravelSlot s) {
    s.AccurateRecordsKept = 1;
    s.FuelOilCost = 50000;
    return s;
}

// Cases are named by their name field. AboveTheTopBound shows that a value past the top band's
// bound is refused like one inside it. ValuedWithoutKm has no closing reading, so private use
// would have to be valued from the vehicle value.
INSTANTIATE_TEST_SUITE_P(
    Cases, TravelRefusal,
    ::testing::Values(
        RefusalCase{"DeemedWithoutLogBook", &TaxYear2026, LogBookSlot(150000, 30000, 0), {}, SplitMissing},
        RefusalCase{"ActualWithoutLogBook", &TaxYear2026, Actual(LogBookSlot(0, 30000, 0)), {}, SplitMissing},
        RefusalCase{"ActualWithLogBook", &TaxYear2026, Actual(LogBookSlot(0, 30000, 9000)), {}, nullptr},
        // No value: the window works out nothing by the deemed cost, so reads nothing.
        RefusalCase{"DeemedWithoutValue", &TaxYear2026, LogBookSlot(0, 30000, 0), {}, nullptr},
        // 2009/10 has its deemed split.
        RefusalCase{"TwoThousandNine", &TaxYear2010, LogBookSlot(150000, 30000, 0), {}, nullptr},
        // The prescribed rate a km is not a figure these methods read: 2016/17 lacks it and still works.
        RefusalCase{"NoPrescribedRate", &TaxYear2017, LogBookSlot(150000, 30000, 9000), {}, nullptr},
        // 2024/25's top band's fuel figure: refused only where it counts.
        RefusalCase{"TopBandWithFuel", &TaxYear2025, LogBookSlot(750000, 30000, 9000), {}, TopFuelDoubtful},
        RefusalCase{"AboveTheTopBound", &TaxYear2025, LogBookSlot(900000, 30000, 9000), {}, TopFuelDoubtful},
        RefusalCase{"TopBandWithoutFuel", &TaxYear2025, LogBookSlot(750000, 30000, 9000), {0, 1}, nullptr},
        RefusalCase{"BandBelowTheTop", &TaxYear2025, LogBookSlot(700000, 30000, 9000), {}, nullptr},
        // Private use valued from the vehicle value when no kilometres are given: no rate after 2009/10.
        RefusalCase{"ValuedWithoutKm", &TaxYear2026, Actual(LogBookSlot(200000, 0, 0)), {0, 0},
                    "Not worked out for 2025/2026: the published sources do not give the monthly rate that "
                    "values private use without kilometres."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TravelYears, TheShareForPayeFollowsTheYearAndTheChoice) {
    // Of 60 000 received, 80 % (48 000) is the share for PAYE, or 20 % (12 000) when the use is
    // mostly business.
    EXPECT_DOUBLE_EQ(TravelAllowancePaye(TaxYear2022, 60000, false), 48000);
    EXPECT_DOUBLE_EQ(TravelAllowancePaye(TaxYear2022, 60000, true), 12000);
    EXPECT_FALSE(TravelPayeRefusal(TaxYear2011, false));
    // 2010/11 had no smaller share yet.
    EXPECT_EQ(TravelPayeRefusal(TaxYear2011, true).value_or(""),
              "Not worked out for 2010/2011: the published sources do not give the share for PAYE when the use "
              "is mostly business.");
}

TEST(CarComparisonYears, LaterYearsCompareTheDeterminedValueRatesWithTheYearsTax) {
    // 2018/19: tax after the primary rebate on 300 000 is 35 253 + 26 % of 104 150 − 14 067 = 48 265.
    TravelValues v;
    v.PresentTaxableIncome = 300000;
    v.ComparisonCarValue = 200000;
    v.ComparisonSlot = Actual(LogBookSlot(0, 40000, 20000));
    v.ComparisonSlot.AllowanceReceived = 60000;
    ASSERT_FALSE(CarComparisonYearRefusal(TaxYear2019, v));
    CarComparisonValues w;
    // CalcCarComparison writes the comparison figures into w and also writes the travel claim into
    // v.Result, which is checked below.
    CalcCarComparison(TaxYear2019, v, w);
    EXPECT_NEAR(w.PresentTaxCommitment, 48265, 1e-6);
    EXPECT_NEAR(w.CarTaxableAmount1, 84000, 1e-6); // 3.5 % a month, no maintenance plan
    EXPECT_NEAR(w.CarTaxableAmount2, 78000, 1e-6); // 3.25 % a month, with one
    // These are the tax on 300 000 plus each taxable amount, that is on 384 000 and on 378 000.
    EXPECT_NEAR(w.TaxCommitment1, 74012.5, 1e-6);
    EXPECT_NEAR(w.TaxCommitment2, 72152.5, 1e-6);
    // Actual costs of 50 000, with 20 000 of the 40 000 km on business: half, 25 000, which is
    // within the 60 000 received.
    EXPECT_NEAR(v.Result.DeductionClaim, 25000, 1e-6);
    EXPECT_NEAR(w.TaxCommitment3, 58822.5, 1e-6); // on 300 000 + 60 000 − 25 000
}

TEST(CarComparisonYears, RefusedForAMissingRateOrTravelFigure) {
    TravelValues v;
    v.PresentTaxableIncome = 300000;
    v.ComparisonSlot = LogBookSlot(150000, 30000, 9000);
    // ComparisonCarValue is left at zero, yet 2010/11 is still refused, and here the message names
    // only the second car's rate. With no log-book km, 2025/26 is refused for the km split, just
    // as the travel allowance is.
    EXPECT_EQ(CarComparisonYearRefusal(TaxYear2011, v).value_or(""),
              "Not worked out for 2010/2011: the published sources do not give the second car's monthly "
              "rate.");
    v.ComparisonSlot.BusinessKmRecorded = 0;
    EXPECT_EQ(CarComparisonYearRefusal(TaxYear2026, v).value_or(""), SplitMissing);
    // Nothing is worked out without a taxable income, so nothing is refused.
    v.PresentTaxableIncome = 0;
    EXPECT_FALSE(CarComparisonYearRefusal(TaxYear2026, v));
}

} // namespace
} // namespace salvero
