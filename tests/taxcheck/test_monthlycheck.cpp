/*
 * Tests the 2009/10 monthly tax check and the UIF and skills levy contributions it feeds.
 * Parameterised cases fill a fresh MonthlyCheckValues window with age, pay and period dates, run
 * MonthlyCheckCalc and compare the tax deduction to half a cent. Further tests pin the exact order
 * of the arithmetic, the whole-rand display of the travel share, the clearing of the medical
 * amount below 65, and the same-month date rules with their messages. They also check that a
 * refused CalculateMonthlyCheck leaves earlier figures untouched. ContributionStep cases and the
 * period limit helpers check UIF against a period ceiling and the levy without one.
 */
#include "taxcheck/Contributions.h"
#include "taxcheck/MonthlyCheck.h"
#include "taxrules/DayDate.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

#include <ostream>

namespace salvero {
namespace {

// The result of ParseDayDate is dereferenced without a check, so every date string passed here
// must be a valid dd/mm/yyyy date.
int Day(const char* text) {
    return *ParseDayDate(text);
}

// Dates are kept as dd/mm/yyyy text and turned into day numbers only inside the test body.
struct MonthlyCase {
    const char* name;
    int age;
    double rem, bon, trav, med;
    const char* start;
    const char* end;
    double taxDeduction;
};

// Lets gtest print the case name when a parameterised case fails.
std::ostream& operator<<(std::ostream& os, const MonthlyCase& c) {
    return os << c.name;
}

class MonthlyCheckFigures : public ::testing::TestWithParam<MonthlyCase> {};

// Only TaxDeduction is compared here; the contributions are covered through CalculateMonthlyCheck
// and ContributionStep further down.
TEST_P(MonthlyCheckFigures, TaxDeductionForThePeriod) {
    const MonthlyCase& c = GetParam();
    MonthlyCheckValues v = MonthlyCheckValues::ForYear(TaxYear2010);
    v.Age = static_cast<std::int16_t>(c.age);
    v.Rem = c.rem;
    v.Bon = c.bon;
    v.Trav = c.trav;
    v.Med = c.med;
    v.S = Day(c.start);
    v.E = Day(c.end);
    MonthlyCheckCalc(TaxYear2010, v);
    EXPECT_NEAR(v.TaxDeduction, c.taxDeduction, 0.005);
}

// A part month is scaled by the month's own length. 16 to 30 April covers 15 of 30 days, and 1 to
// 10 February 2010 covers 10 of 28. The whole of February is treated like a full March and gives
// the same 3542.00.
INSTANTIATE_TEST_SUITE_P(
    Rules, MonthlyCheckFigures,
    ::testing::Values(
        MonthlyCase{"WholeMarch", 40, 20000, 0, 0, 0, "01/03/2009", "31/03/2009", 3542.00},
        MonthlyCase{"HalfAprilScaledToAMonth", 40, 20000, 0, 0, 0, "16/04/2009", "30/04/2009", 5254.33},
        MonthlyCase{"FebruaryHas28Days", 40, 20000, 0, 0, 0, "01/02/2010", "10/02/2010", 6012.02},
        MonthlyCase{"WholeFebruary", 40, 20000, 0, 0, 0, "01/02/2010", "28/02/2010", 3542.00},
        MonthlyCase{"BonusTaxTakenWhole", 40, 20000, 5000, 0, 0, "01/03/2009", "31/03/2009", 5042.00},
        // Each tax is cut at 0 before the bonus tax is taken: a bonus over a small salary pays only
        // what the bonus lifts above the rebate.
        MonthlyCase{"TaxesCutAtZeroBeforeTheBonusTax", 40, 3000, 20000, 0, 0, "01/03/2009", "31/03/2009",
                    324.00},
        MonthlyCase{"SixtyPercentOfTravelTaxed", 40, 19000, 0, 1000, 0, "01/03/2009", "31/03/2009", 3422.00},
        MonthlyCase{"Age70DeductsMedicalWithBothRebates", 70, 20000, 0, 0, 1000, "01/03/2009", "31/03/2009",
                    2792.00},
        MonthlyCase{"Age40IgnoresMedical", 40, 20000, 0, 0, 1000, "01/03/2009", "31/03/2009", 3542.00},
        MonthlyCase{"SalaryBelowRebate", 40, 4000, 0, 0, 0, "01/03/2009", "31/03/2009", 0.00}),
    [](const auto& info) { return std::string(info.param.name); });

// 12 × (D / N) × net, then a twelfth of the year's tax × N / D: in that order the last digits are these
// (a twelfth of D / N taken the other way round differs in the last place).
TEST(MonthlyCheckOrder, ThreeDaysOfMarchInTheWrittenOrder) {
    MonthlyCheckValues v = MonthlyCheckValues::ForYear(TaxYear2010);
    v.Rem = 9999;
    v.S = Day("01/03/2009");
    v.E = Day("03/03/2009");
    MonthlyCheckCalc(TaxYear2010, v);
    // An exact comparison rather than EXPECT_NEAR, so any change in the order of the
    // multiplications and divisions shows up in the last digit.
    EXPECT_EQ(v.TaxDeduction, 3460.9225806451614);
}

TEST(MonthlyCheckTravel, TaxablePortionKeptExactAndShownInWholeRand) {
    MonthlyCheckValues v = MonthlyCheckValues::ForYear(TaxYear2010);
    v.Trav = 1001;
    MonthlyCheckCalc(TaxYear2010, v);
    // Sixty percent is kept unrounded: 1001 × 0.6 = 600.6, which is shown as 601 only through
    // ShownTaxableTravelAllowance.
    EXPECT_DOUBLE_EQ(v.TaxableTravelAllowance, 600.6);
    EXPECT_EQ(ShownTaxableTravelAllowance(v.TaxableTravelAllowance), 601.0);
    EXPECT_EQ(ShownTaxableTravelAllowance(2.5), 2.0); // an exact half goes to the even neighbour
    EXPECT_EQ(ShownTaxableTravelAllowance(3.5), 4.0);
}

TEST(MonthlyCheckMedical, BelowAge65TheMedicalAmountIsCleared) {
    MonthlyCheckValues v = MonthlyCheckValues::ForYear(TaxYear2010);
    v.Age = 64;
    v.Med = 1000;
    MonthlyCheckCalc(TaxYear2010, v);
    EXPECT_EQ(v.Med, 0.0);
    // Med must be set again because the call at age 64 cleared it in the same values object.
    v.Age = 65;
    v.Med = 1000;
    MonthlyCheckCalc(TaxYear2010, v);
    EXPECT_EQ(v.Med, 1000.0);
}

struct DateCase {
    const char* start;
    const char* end;
    // Focus is compared only when a message is expected.
    const char* message; // nullptr: the dates pass
    CheckFocus focus;
};

class MonthlyDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(MonthlyDates, SameMonthAndStartNotAfterEnd) {
    const auto refusal = MonthlyDateCheck(Day(GetParam().start), Day(GetParam().end));
    if (!GetParam().message) {
        // gtest builds the streamed text only when the expectation fails, which is exactly when a
        // refusal exists to dereference.
        EXPECT_FALSE(refusal) << refusal->Text;
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Text, GetParam().message);
    EXPECT_EQ(refusal->Title, "Incorrect Date");
    EXPECT_EQ(refusal->Focus, GetParam().focus);
}

constexpr const char* SameMonth = "The Start and End dates entered must be for the same Month";
constexpr const char* StartBeforeEnd = "The Start date entered must be before the End date";

// 01/04 to 31/03 has its start after its end, yet it gets the same-month message. So the month
// test is decided before the order test, and only a same-month pair such as 15/03 to 10/03 reaches
// the start-before-end refusal with StartDate focus.
INSTANTIATE_TEST_SUITE_P(
    Checks, MonthlyDates,
    ::testing::Values(DateCase{"15/03/2009", "10/03/2009", StartBeforeEnd, CheckFocus::StartDate},
                      DateCase{"31/03/2009", "01/04/2009", SameMonth, CheckFocus::EndDate},
                      DateCase{"01/04/2009", "31/03/2009", SameMonth, CheckFocus::EndDate},
                      DateCase{"10/03/2009", "10/03/2009", nullptr, CheckFocus::EndDate},
                      DateCase{"01/02/2010", "28/02/2010", nullptr, CheckFocus::EndDate}));

TEST(MonthlyCalculate, RefusedDatesKeepTheLastFigures) {
    MonthlyCheckValues v = MonthlyCheckValues::ForYear(TaxYear2010);
    v.Rem = 20000;
    v.Med = 500;
    v.TaxDeduction = 11.0;
    v.UIFEmployee = 12.0;
    v.SDL = 13.0;
    v.S = Day("31/03/2009");
    v.E = Day("01/04/2009");
    // The last field of the settings is the monthly UIF limit of 10000. A true result is a
    // refusal, so none of the preset outputs may change.
    ASSERT_TRUE(CalculateMonthlyCheck(TaxYear2010, v, {1, 1, 1, 10000}));
    EXPECT_EQ(v.TaxDeduction, 11.0);
    EXPECT_EQ(v.UIFEmployee, 12.0);
    EXPECT_EQ(v.SDL, 13.0);
    EXPECT_EQ(v.Med, 500.0); // nothing ran
}

TEST(MonthlyCalculate, TaxAndContributionsWithTheMonthlyLimit) {
    MonthlyCheckValues v = MonthlyCheckValues::ForYear(TaxYear2010); // a fresh window: March 2009
    v.Age = 40;
    v.Rem = 20000;
    ASSERT_FALSE(CalculateMonthlyCheck(TaxYear2010, v, {1, 1, 1, 10000}));
    // UIF is 1 % of the 10000 limit because 20000 is above it, which gives 100 each. The levy has
    // no ceiling, so it is 1 % of 20000, which is 200.
    EXPECT_NEAR(v.TaxDeduction, 3542.00, 0.005);
    EXPECT_DOUBLE_EQ(v.UIFEmployee, 100.0);
    EXPECT_DOUBLE_EQ(v.UIFEmployer, 100.0);
    EXPECT_DOUBLE_EQ(v.SDL, 200.0);
}

struct ContributionCase {
    const char* name;
    ContributionInput in;
    double employee, employer, sdl;
};

std::ostream& operator<<(std::ostream& os, const ContributionCase& c) {
    return os << c.name;
}

class ContributionStepFigures : public ::testing::TestWithParam<ContributionCase> {};

TEST_P(ContributionStepFigures, UifUpToTheLimitAndLevyWithoutCeiling) {
    const Contributions c = ContributionStep(TaxYear2010, GetParam().in);
    EXPECT_NEAR(c.UIFEmployee, GetParam().employee, 1e-9);
    EXPECT_NEAR(c.UIFEmployer, GetParam().employer, 1e-9);
    EXPECT_NEAR(c.SDL, GetParam().sdl, 1e-9);
}

// Fields: Rem, Bon, Trav, Com, Pen, RA, period limit, employee %, employer %, levy %.
INSTANTIATE_TEST_SUITE_P(
    Rules, ContributionStepFigures,
    ::testing::Values(
        ContributionCase{"UifCappedAtTheLimit", {20000, 0, 0, 0, 0, 0, 10000, 1, 1, 1}, 100, 100, 200},
        ContributionCase{"CommissionOnlyInTheLevy", {5000, 0, 0, 1000, 0, 0, 10000, 1, 1, 1}, 50, 50, 60},
        ContributionCase{"BonusAndTravelInBothPensionAndRaOnlyOutOfTheLevy",
                         {5000, 1000, 1000, 100, 500, 200, 10000, 1, 1, 1},
                         66,
                         66,
                         60},
        ContributionCase{"EarningsEqualToTheLimit", {10000, 0, 0, 0, 0, 0, 10000, 1, 2, 0.5}, 100, 200, 50},
        ContributionCase{"WeeklyLimit",
                         {4000, 0, 0, 0, 0, 0, 10000.0 * 12 / 52, 1, 1, 1},
                         23.076923076923077,
                         23.076923076923077,
                         40},
        ContributionCase{"DailyLimit", {800, 0, 0, 0, 0, 0, 600, 1, 1, 1}, 6, 6, 8},
        ContributionCase{"ZeroLimitNoUif", {800, 0, 0, 0, 0, 0, 0, 1, 1, 1}, 0, 0, 8},
        // The levy base may go below zero when the deductions exceed the earnings; nothing cuts it.
        ContributionCase{"LevyNotCutAtZero", {1000, 0, 0, 0, 1500, 0, 10000, 1, 1, 1}, 10, 10, -5}),
    [](const auto& info) { return std::string(info.param.name); });

// The weekly limit is 10000 × 12 / 52 = 2307.69. The daily limit divides the year by the tax
// year's 200 working days, so 10000 × 12 / 200 = 600.
TEST(PeriodUifLimits, MonthWeekAndDayFromTheMonthlyLimit) {
    EXPECT_EQ(MonthlyUIFLimit(10000), 10000.0);
    EXPECT_NEAR(WeeklyUIFLimit(10000), 2307.69, 0.005);
    EXPECT_DOUBLE_EQ(DailyUIFLimit(TaxYear2010, 10000), 600.0); // 200 working days, not 261
}

} // namespace
} // namespace salvero
