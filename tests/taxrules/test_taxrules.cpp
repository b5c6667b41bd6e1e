#include "taxrules/DateMessages.h"
#include "taxrules/DayDate.h"
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYear.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace salvero {
namespace {

struct ScaleCase {
    double income;
    double tax;
};

class ScaleTaxByIncome : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTaxByIncome, GivesTheTaxOfTheBracket) {
    EXPECT_DOUBLE_EQ(ScaleTax(TaxYear2010, GetParam().income), GetParam().tax);
}

// Every bracket, every bound (an income on a bound belongs to the lower bracket; the scale is continuous),
// a cent either side of a bound, and negative income.
INSTANTIATE_TEST_SUITE_P(
    EveryBracketAndBound, ScaleTaxByIncome,
    ::testing::Values(ScaleCase{0, 0}, ScaleCase{100000, 18000}, ScaleCase{132000, 23760},
                      ScaleCase{132000.01, 23760.0025}, ScaleCase{150000, 28260}, ScaleCase{210000, 43260},
                      ScaleCase{209999.99, 43259.9975}, ScaleCase{250000, 55260}, ScaleCase{290000, 67260},
                      ScaleCase{350000, 88260}, ScaleCase{410000, 109260}, ScaleCase{500000, 143460},
                      ScaleCase{525000, 152960}, ScaleCase{525000.01, 152960.004}, ScaleCase{600000, 182960},
                      ScaleCase{-1000, -180}, ScaleCase{54200, 9756}, ScaleCase{84200, 15156}));

struct RebateCase {
    std::int16_t age;
    double rebate;
};

class RebateByAge : public ::testing::TestWithParam<RebateCase> {};

TEST_P(RebateByAge, PrimaryOnlyUpTo64) { EXPECT_EQ(RebateForAge(TaxYear2010, GetParam().age), GetParam().rebate); }

INSTANTIATE_TEST_SUITE_P(Thresholds, RebateByAge,
                         ::testing::Values(RebateCase{0, 9756}, RebateCase{40, 9756}, RebateCase{64, 9756},
                                           RebateCase{65, 15156}, RebateCase{66, 15156},
                                           RebateCase{120, 15156}, RebateCase{-1, 9756}));

TEST(RebateThresholds, RebateEqualsScaleTaxAtTheTaxThresholds) {
    EXPECT_DOUBLE_EQ(ScaleTax(TaxYear2010, 54200), RebateForAge(TaxYear2010, 64));
    EXPECT_DOUBLE_EQ(ScaleTax(TaxYear2010, 84200), RebateForAge(TaxYear2010, 65));
}

struct AfterRebateCase {
    double income;
    double tax;
};

class TaxAfterPrimaryRebateByIncome : public ::testing::TestWithParam<AfterRebateCase> {};

TEST_P(TaxAfterPrimaryRebateByIncome, NeverBelowZero) {
    EXPECT_DOUBLE_EQ(TaxAfterPrimaryRebate(TaxYear2010, GetParam().income), GetParam().tax);
}

INSTANTIATE_TEST_SUITE_P(AroundTheThreshold, TaxAfterPrimaryRebateByIncome,
                         ::testing::Values(AfterRebateCase{-1000, 0}, AfterRebateCase{0, 0},
                                           AfterRebateCase{54200, 0}, AfterRebateCase{54000, 0},
                                           AfterRebateCase{100000, 8244}, AfterRebateCase{84200, 5400},
                                           AfterRebateCase{600000, 173204}));

TEST(TaxYear, RunsFromFirstMarch2009ToTwentyEighthFebruary2010) {
    EXPECT_EQ(TaxYear2010.StartDay, 39873);
    EXPECT_EQ(TaxYear2010.EndDay, 40237);
    EXPECT_EQ(TaxYear2010.EndDay - TaxYear2010.StartDay + 1, 365);
    EXPECT_EQ(FormatDayDate(TaxYear2010.FirstMonthEndDay), "31/03/2009");
}

// What every year's table must hold together, so that a table typed in for a new year is checked before
// any calculation reads it. Each table of the program is listed here.
class TaxYearTable : public ::testing::TestWithParam<const TaxYearFacts*> {};

TEST_P(TaxYearTable, DatesFollowOneAnother) {
    const TaxYearFacts& y = *GetParam();
    EXPECT_LT(y.StartDay, y.FirstMonthEndDay);
    EXPECT_LT(y.FirstMonthEndDay, y.EndDay);
    EXPECT_EQ(MonthOf(y.FirstMonthEndDay), MonthOf(y.StartDay));
    EXPECT_NE(MonthOf(y.FirstMonthEndDay + 1), MonthOf(y.StartDay));
    EXPECT_EQ(y.DaysInYear, DaysInPeriod(y.StartDay, y.EndDay));
}

// The brackets cover every income from 0 up without a gap, at rising rates, and each bracket's base is the
// tax of the bracket below at their common bound (to the Rand it is published in): the scale is continuous.
TEST_P(TaxYearTable, ScaleIsContinuousFromZeroWithoutUpperBound) {
    const auto scale = GetParam()->Scale;
    ASSERT_FALSE(scale.empty());
    EXPECT_EQ(scale.front().Lower, 0.0);
    EXPECT_EQ(scale.front().Base, 0.0);
    EXPECT_TRUE(std::isinf(scale.back().Upper));
    for (std::size_t i = 1; i < scale.size(); ++i) {
        const TaxBracket& below = scale[i - 1];
        SCOPED_TRACE(i);
        EXPECT_EQ(scale[i].Lower, below.Upper);
        EXPECT_GT(scale[i].RatePct, below.RatePct);
        // Published bases are whole Rand: the tax at the bound rounded, so within a Rand of it.
        EXPECT_NEAR(scale[i].Base, below.Base + (below.Upper - below.Lower) * below.RatePct / 100.0, 1.0);
    }
}

TEST_P(TaxYearTable, DeemedCostBandsRiseInValue) {
    const auto bands = GetParam()->DeemedCostScale;
    ASSERT_FALSE(bands.empty());
    for (std::size_t i = 1; i < bands.size(); ++i) {
        EXPECT_GT(bands[i].UpTo, bands[i - 1].UpTo) << i;
        EXPECT_GE(bands[i].FixedCost, bands[i - 1].FixedCost) << i;
    }
}

// A figure the sources do not give stays unknown (NaN) and is never 0 or negative in its place.
TEST_P(TaxYearTable, RatesAreFractionsAndLimitsPositive) {
    const TaxYearFacts& y = *GetParam();
    for (double rate : {y.TravelAllowanceTaxable, y.FirstCarMonthlyRate, y.SecondCarMonthlyRate,
                        y.FuelPaidReduction, y.MaintenancePaidReduction, y.HouseRate, y.HouseRateLarge,
                        y.HouseRateFurnishedAndPower, y.CarRateNoPlan, y.CarRateWithPlan, y.CarPayeShare,
                        y.PayeShareMostlyBusiness, y.CarHeldYearReduction, y.TravelPayeShare}) {
        if (!KnownFigure(rate))
            continue;
        EXPECT_GT(rate, 0.0);
        EXPECT_LT(rate, 1.0);
    }
    EXPECT_LE(y.HouseRate, y.HouseRateLarge);
    EXPECT_LE(y.HouseRateLarge, y.HouseRateFurnishedAndPower);
    if (KnownFigure(y.FuelPaidReduction) && KnownFigure(y.MaintenancePaidReduction)) {
        EXPECT_GT(y.FirstCarMonthlyRate, y.FuelPaidReduction + y.MaintenancePaidReduction);
    }
    for (double amount : {y.PrimaryRebate, y.SecondaryRebate, y.UIFMonthlyLimitDefault, y.MedicalCapPerMember,
                          y.MedicalCapPerAdditional, y.RALimitABase, y.RALimitB, y.RALimitCPct, y.RetirementPct,
                          y.RetirementCap, y.TravelPrivateKm, y.TravelBusinessKm, y.PrescribedRatePerKm,
                          y.HouseSalaryExempt, y.TaxWorkingDaysInYear, y.UIFWorkingDaysInYear})
        if (KnownFigure(amount)) {
            EXPECT_GT(amount, 0.0);
        }
    EXPECT_EQ(y.HasSite, y.AnnualSiteCeiling > 0.0);
    EXPECT_GE(y.TertiaryRebate, 0.0);
    EXPECT_GT(y.TertiaryRebateAge, y.SecondaryRebateAge);
}

// The published thresholds are the rebates of each age band divided by the first bracket's rate, to the
// nearest Rand: a figure mistyped in the rebates or the thresholds shows here.
TEST_P(TaxYearTable, ThresholdsAreTheRebatesOverTheFirstRate) {
    const TaxYearFacts& y = *GetParam();
    if (!KnownFigure(y.ThresholdBelowSecondaryAge))
        GTEST_SKIP() << "no published thresholds in the table";
    const double rate = y.Scale.front().RatePct / 100.0;
    EXPECT_NEAR(y.ThresholdBelowSecondaryAge, y.PrimaryRebate / rate, 0.5);
    EXPECT_NEAR(y.ThresholdFromSecondaryAge, (y.PrimaryRebate + y.SecondaryRebate) / rate, 0.5);
    EXPECT_NEAR(y.ThresholdFromTertiaryAge, (y.PrimaryRebate + y.SecondaryRebate + y.TertiaryRebate) / rate, 0.5);
}

// The UIF ceilings of a later year start on its first day, follow one another within it, and the first is a
// new installation's limit; a year with the medical credit has its amounts.
TEST_P(TaxYearTable, CeilingsAndCreditsHoldTogether) {
    const TaxYearFacts& y = *GetParam();
    if (!y.UIFCeilings.empty()) {
        EXPECT_EQ(y.UIFCeilings.front().FromDay, y.StartDay);
        EXPECT_EQ(y.UIFCeilings.front().Monthly, y.UIFMonthlyLimitDefault);
        for (std::size_t i = 1; i < y.UIFCeilings.size(); ++i) {
            EXPECT_GT(y.UIFCeilings[i].FromDay, y.UIFCeilings[i - 1].FromDay);
            EXPECT_LE(y.UIFCeilings[i].FromDay, y.EndDay);
        }
    }
    if (y.Medical != MedicalRule::DeductedFromSecondaryAge) {
        EXPECT_GT(y.MedicalCreditFirstTwo, y.MedicalCreditFurther);
        EXPECT_GT(y.MedicalCreditFurther, 0.0);
    }
}

// The words a printout names the year by say the same as its dates.
TEST_P(TaxYearTable, WordsNameTheYearsDates) {
    const TaxYearFacts& y = *GetParam();
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    const auto inWords = [](int day) {
        const CivilDate d = CivilFromDayNumber(day);
        return std::to_string(d.day) + " " + months[d.month - 1] + " " + std::to_string(d.year);
    };
    EXPECT_EQ(std::string(y.PeriodText), inWords(y.StartDay) + " to " + inWords(y.EndDay));
    EXPECT_EQ(std::string(y.Label), std::to_string(YearOf(y.StartDay)) + "/" + std::to_string(YearOf(y.EndDay)));
}

INSTANTIATE_TEST_SUITE_P(EveryYear, TaxYearTable, ::testing::ValuesIn(KnownTaxYears));

TEST(TaxYear, ANewInstallationCalculatesTheYear2009To2010) {
    EXPECT_EQ(&NewInstallationTaxYear, &TaxYear2010);
}

struct DateRangeCase {
    int earliest;
    int latest;
    const char* text;
};

class DateOutOfRange : public ::testing::TestWithParam<DateRangeCase> {};

TEST_P(DateOutOfRange, NamesTheFirstAndLastDateAllowed) {
    EXPECT_EQ(DateOutOfRangeText(GetParam().earliest, GetParam().latest), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, DateOutOfRange,
    ::testing::Values(
        DateRangeCase{
            39873, 40237,
            "The date entered is not correct please enter a date between 01/03/2009 and 28/02/2010"},
        DateRangeCase{
            40000, 40000,
            "The date entered is not correct please enter a date between 06/07/2009 and 06/07/2009"},
        DateRangeCase{
            1, 2958465,
            "The date entered is not correct please enter a date between 31/12/1899 and 31/12/9999"}));

TEST(DateOutOfRange, TheTaxYearsRangeAndAnEndDatesRange) {
    EXPECT_EQ(StartDateOutOfRangeText(TaxYear2010),
              "The date entered is not correct please enter a date between 01/03/2009 and 28/02/2010");
    EXPECT_EQ(EndDateOutOfRangeText(TaxYear2010, 39903),
              "The date entered is not correct please enter a date between 31/03/2009 and 28/02/2010");
    EXPECT_EQ(FillDateRangeSentence("<S>", "%2"),
              "The date entered is not correct please enter a date between <S> and %2");
    EXPECT_STREQ(IncorrectDateTitle, "Incorrect Date");
}

} // namespace
} // namespace salvero
