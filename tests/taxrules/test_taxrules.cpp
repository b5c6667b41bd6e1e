#include "taxrules/TaxRules.h"

#include <gtest/gtest.h>

namespace salvero {
namespace {

struct ScaleCase {
    double income;
    double tax;
};

class ScaleTaxByIncome : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTaxByIncome, GivesTheTaxOfTheBracket) {
    EXPECT_DOUBLE_EQ(ScaleTax(GetParam().income), GetParam().tax);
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

TEST_P(RebateByAge, PrimaryOnlyUpTo64) { EXPECT_EQ(RebateForAge(GetParam().age), GetParam().rebate); }

INSTANTIATE_TEST_SUITE_P(Thresholds, RebateByAge,
                         ::testing::Values(RebateCase{0, 9756}, RebateCase{40, 9756}, RebateCase{64, 9756},
                                           RebateCase{65, 15156}, RebateCase{66, 15156},
                                           RebateCase{120, 15156}, RebateCase{-1, 9756}));

TEST(RebateThresholds, RebateEqualsScaleTaxAtTheTaxThresholds) {
    EXPECT_DOUBLE_EQ(ScaleTax(54200), RebateForAge(64));
    EXPECT_DOUBLE_EQ(ScaleTax(84200), RebateForAge(65));
}

struct AfterRebateCase {
    double income;
    double tax;
};

class TaxAfterPrimaryRebateByIncome : public ::testing::TestWithParam<AfterRebateCase> {};

TEST_P(TaxAfterPrimaryRebateByIncome, NeverBelowZero) {
    EXPECT_DOUBLE_EQ(TaxAfterPrimaryRebate(GetParam().income), GetParam().tax);
}

INSTANTIATE_TEST_SUITE_P(AroundTheThreshold, TaxAfterPrimaryRebateByIncome,
                         ::testing::Values(AfterRebateCase{-1000, 0}, AfterRebateCase{0, 0},
                                           AfterRebateCase{54200, 0}, AfterRebateCase{54000, 0},
                                           AfterRebateCase{100000, 8244}, AfterRebateCase{84200, 5400},
                                           AfterRebateCase{600000, 173204}));

TEST(TaxYear, RunsFromFirstMarch2009ToTwentyEighthFebruary2010) {
    EXPECT_EQ(TaxYearStart, 39873);
    EXPECT_EQ(TaxYearEnd, 40237);
    EXPECT_EQ(TaxYearEnd - TaxYearStart + 1, 365);
}

} // namespace
} // namespace salvero
