/*
 * Checks the weekly and daily tax figures under the 2010 rules. Each test fills a
 * WeeklyCheckValues or DailyCheckValues record and passes it, with TaxYear2010, to one of four
 * functions: WeeklyCheckCalc, DailyCheckCalc, CalculateWeeklyCheck or CalculateDailyCheck. It then
 * reads the results back from the same record. The Calc functions fill TaxDeduction, and the
 * Calculate functions also fill the UIF and SDL fields from their extra settings argument.
 * CalculateWeeklyCheck first checks the two day counts; if they fail, it returns a refusal with
 * text, title and focus and leaves the record unchanged.
 */
#include "taxcheck/DailyCheck.h"
#include "taxcheck/WeeklyCheck.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

#include <ostream>

namespace salvero {
namespace {

struct WeeklyCase {
    const char* name;
    int age;
    double rem, bon, med;
    // The refusal texts below show that wn is the normal work-week's days and wt is this week's: 5
    // and 6 is refused as too many, and a wt of 0 is refused as no days worked.
    int wn, wt;
    double taxDeduction;
};

// Prints only the name, so gtest labels a failing case by it instead of dumping the struct's
// bytes.
std::ostream& operator<<(std::ostream& os, const WeeklyCase& c) {
    return os << c.name;
}

class WeeklyCheckFigures : public ::testing::TestWithParam<WeeklyCase> {};

TEST_P(WeeklyCheckFigures, TaxDeductionForTheWeek) {
    const WeeklyCase& c = GetParam();
    WeeklyCheckValues v;
    v.Age = static_cast<std::int16_t>(c.age);
    v.Rem = c.rem;
    v.Bon = c.bon;
    v.Med = c.med;
    v.Wn = c.wn;
    v.Wt = c.wt;
    WeeklyCheckCalc(TaxYear2010, v);
    EXPECT_NEAR(v.TaxDeduction, c.taxDeduction, 0.005);
}

// The short week of 3 out of 5 days gives 892.35 on the same 4000, more than the full week's
// 634.69, while 5 of 5 matches 7 of 7. At age 70, pay of 4100 with 100 medical gives the same
// figure as 4000 with none, so medical comes off the pay; at age 40 the same 100 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, WeeklyCheckFigures,
    ::testing::Values(WeeklyCase{"FullWeek", 40, 4000, 0, 0, 7, 7, 634.69},
                      WeeklyCase{"ShortWeekScaledToANormalWeek", 40, 4000, 0, 0, 5, 3, 892.35},
                      WeeklyCase{"EqualDaysArePlainWeekly", 40, 4000, 0, 0, 5, 5, 634.69},
                      // The week's share (−97.62) is not cut at 0 before the bonus tax (1800) is added.
                      WeeklyCase{"NegativeShareReducesTheBonusTax", 40, 500, 10000, 0, 5, 5, 1702.38},
                      WeeklyCase{"OnlyTheSumIsCutAtZero", 40, 500, 0, 0, 7, 7, 0},
                      WeeklyCase{"Age70BothRebates", 70, 4000, 0, 0, 7, 7, 530.85},
                      WeeklyCase{"Age70DeductsMedical", 70, 4100, 0, 100, 7, 7, 530.85},
                      WeeklyCase{"Age40IgnoresMedical", 40, 4000, 0, 100, 7, 7, 634.69}),
    [](const auto& info) { return std::string(info.param.name); });

// Med is written back as zero rather than only left out of the sum, so a caller reading the record
// sees 0.
TEST(WeeklyCheckMedical, BelowAge65TheMedicalAmountIsCleared) {
    WeeklyCheckValues v;
    v.Age = 64;
    v.Med = 100;
    WeeklyCheckCalc(TaxYear2010, v);
    EXPECT_EQ(v.Med, 0.0);
}

struct WorkWeekCase {
    int wn, wt;
    // When message is nullptr the days must pass, and focus is then not compared.
    const char* message; // nullptr: the days pass
    CheckFocus focus;
};

class WorkWeekDays : public ::testing::TestWithParam<WorkWeekCase> {};

constexpr const char* TooManyDays =
    "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.";
constexpr const char* NoDaysWorked = "The number of 'This work-week' days must be at least 1.";

TEST_P(WorkWeekDays, ThisWeekWithinANormalWeekAndNotEmpty) {
    const WorkWeekCase& c = GetParam();
    WeeklyCheckValues v;
    v.Rem = 4000;
    v.Wn = c.wn;
    v.Wt = c.wt;
    // These are sentinels: a refusal must leave both of them as they are, and an accepted check
    // must replace TaxDeduction.
    v.TaxDeduction = 11.0;
    v.UIFEmployee = 12.0;
    const auto refusal = CalculateWeeklyCheck(TaxYear2010, v, {1, 1, 1, 10000});
    if (!c.message) {
        // The streamed Text is evaluated only when the expectation fails, that is when a refusal
        // exists, so the dereference has a value.
        EXPECT_FALSE(refusal) << refusal->Text;
        EXPECT_NE(v.TaxDeduction, 11.0);
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Text, c.message);
    EXPECT_EQ(refusal->Title, "Incorrect Number of Days");
    EXPECT_EQ(refusal->Focus, c.focus);
    EXPECT_EQ(v.TaxDeduction, 11.0); // nothing recalculated
    EXPECT_EQ(v.UIFEmployee, 12.0);
}

// With 0 and 1, a zero-day normal week is caught by the comparison, but 0 and 0 gets the no-days
// text. The pair 7 and 1 shows that a smaller count for this week passes.
INSTANTIATE_TEST_SUITE_P(Checks, WorkWeekDays,
                         ::testing::Values(WorkWeekCase{5, 6, TooManyDays, CheckFocus::CalculateButton},
                                           WorkWeekCase{0, 1, TooManyDays, CheckFocus::CalculateButton},
                                           WorkWeekCase{7, 0, NoDaysWorked, CheckFocus::ThisWorkWeek},
                                           WorkWeekCase{0, 0, NoDaysWorked, CheckFocus::ThisWorkWeek},
                                           WorkWeekCase{5, 5, nullptr, CheckFocus::CalculateButton},
                                           WorkWeekCase{7, 1, nullptr, CheckFocus::CalculateButton}));

// Called without CalculateWeeklyCheck's day checks and with a Wt of 0, WeeklyCheckCalc leaves the
// record alone: the sentinel deduction survives and Med is not cleared.
TEST(WeeklyCheckCalcAlone, WeekWithoutWorkedDaysLeavesTheValues) {
    WeeklyCheckValues v;
    v.Rem = 4000;
    v.Med = 100;
    v.Wt = 0;
    v.TaxDeduction = 11.0;
    WeeklyCheckCalc(TaxYear2010, v);
    EXPECT_EQ(v.TaxDeduction, 11.0);
    EXPECT_EQ(v.Med, 100.0);
}

// UIF is 23.08 on each side, below the 40 of SDL on the same 4000, so only UIF's base is held to
// the weekly limit.
TEST(WeeklyCalculate, TaxAndContributionsWithTheWeeklyLimit) {
    WeeklyCheckValues v;
    v.Age = 40;
    v.Rem = 4000;
    ASSERT_FALSE(CalculateWeeklyCheck(TaxYear2010, v, {1, 1, 1, 10000}));
    EXPECT_NEAR(v.TaxDeduction, 634.69, 0.005);
    EXPECT_NEAR(v.UIFEmployee, 23.08, 0.005);
    EXPECT_NEAR(v.UIFEmployer, 23.08, 0.005);
    EXPECT_NEAR(v.SDL, 40.00, 0.005);
}

struct DailyCase {
    const char* name;
    int age;
    double rem, bon, trav, med;
    double taxDeduction;
};

std::ostream& operator<<(std::ostream& os, const DailyCase& c) {
    return os << c.name;
}

class DailyCheckFigures : public ::testing::TestWithParam<DailyCase> {};

TEST_P(DailyCheckFigures, TaxDeductionForTheDay) {
    const DailyCase& c = GetParam();
    DailyCheckValues v;
    v.Age = static_cast<std::int16_t>(c.age);
    v.Rem = c.rem;
    v.Bon = c.bon;
    v.Trav = c.trav;
    v.Med = c.med;
    DailyCheckCalc(TaxYear2010, v);
    EXPECT_NEAR(v.TaxDeduction, c.taxDeduction, 0.005);
}

// The travel case matches 800 of pay because 200 plus 60% of 1000 is 800. At age 70 the same 800
// is taxed 106.53 instead of 127.22.
INSTANTIATE_TEST_SUITE_P(
    Rules, DailyCheckFigures,
    ::testing::Values(DailyCase{"Over261Days", 40, 800, 0, 0, 0, 127.22},
                      DailyCase{"LowerBracket", 40, 500, 0, 0, 0, 52.62},
                      // The day's share (−19.38) is not cut at 0 before the bonus tax (360) is added.
                      DailyCase{"NegativeShareReducesTheBonusTax", 40, 100, 2000, 0, 0, 340.62},
                      DailyCase{"Age70BothRebates", 70, 800, 0, 0, 0, 106.53},
                      DailyCase{"SixtyPercentOfTravelTaxed", 40, 200, 0, 1000, 0, 127.22},
                      DailyCase{"Age40IgnoresMedical", 40, 800, 0, 0, 50, 127.22},
                      DailyCase{"NothingEarnedNothingDue", 40, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// At age 40, Med of 50 leaves the deduction unchanged and is cleared in the record. SDL of 8 uses
// the full 800, unlike UIF.
TEST(DailyCalculate, TaxAndContributionsWithTheDailyLimit) {
    DailyCheckValues v;
    v.Age = 40;
    v.Rem = 800;
    v.Med = 50;
    CalculateDailyCheck(TaxYear2010, v, {1, 1, 1, 10000});
    EXPECT_NEAR(v.TaxDeduction, 127.22, 0.005);
    EXPECT_DOUBLE_EQ(v.UIFEmployee, 6.0); // base 600, the daily limit
    EXPECT_DOUBLE_EQ(v.UIFEmployer, 6.0);
    EXPECT_DOUBLE_EQ(v.SDL, 8.0);
    EXPECT_EQ(v.Med, 0.0);
}

} // namespace
} // namespace salvero
