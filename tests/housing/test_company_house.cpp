#include "housing/CompanyHouse.h"
#include "taxrules/TaxYear.h"

#include <gtest/gtest.h>

namespace salvero {
namespace {

struct HouseCase {
    double salary, furnishing, powerPaidBy, rooms, rent, period;
    double rate, amount;
};

class CompanyHouseBenefit : public ::testing::TestWithParam<HouseCase> {};

TEST_P(CompanyHouseBenefit, ChoosesTheRateAndWorksOutTheAmount) {
    const auto& c = GetParam();
    HouseValues h;
    h.HouseSalary = c.salary;
    h.HouseFurnishing = c.furnishing;
    h.HousePowerPaidBy = c.powerPaidBy;
    h.HouseRooms = c.rooms;
    h.HouseRent = c.rent;
    h.HousePeriod = c.period;
    CalcHouseTaxableAmount(TaxYear2010, h);
    EXPECT_EQ(h.HouseRate, c.rate);
    EXPECT_NEAR(h.HouseTaxableAmount, c.amount, 1e-8);
    // The entries are left as they were.
    EXPECT_EQ(h.HouseSalary, c.salary);
    EXPECT_EQ(h.HouseRooms, c.rooms);
    EXPECT_EQ(h.HouseRent, c.rent);
    EXPECT_EQ(h.HousePeriod, c.period);
}

// Furnishing: 1 unfurnished, 2 furnished. Power: 1 self, 2 employer. 0: not chosen.
INSTANTIATE_TEST_SUITE_P(RatesTable, CompanyHouseBenefit,
                         ::testing::Values(HouseCase{100000, 1, 1, 3, 0, 12, 0.15, 12000},
                                           HouseCase{100000, 2, 1, 3, 0, 12, 0.15, 12000},
                                           HouseCase{100000, 1, 2, 3, 0, 12, 0.15, 12000},
                                           HouseCase{100000, 2, 2, 2, 0, 12, 0.18, 14400},
                                           HouseCase{100000, 1, 1, 4, 0, 12, 0.15, 12000},
                                           HouseCase{100000, 2, 1, 4, 0, 12, 0.17, 13600},
                                           HouseCase{100000, 1, 2, 4, 0, 12, 0.17, 13600},
                                           HouseCase{100000, 2, 2, 4, 0, 12, 0.18, 14400},
                                           // Right after a reset nothing is chosen: 0.15 whatever the rooms.
                                           HouseCase{100000, 0, 0, 9, 0, 12, 0.15, 12000}));

INSTANTIATE_TEST_SUITE_P(AmountRules, CompanyHouseBenefit,
                         ::testing::Values(
                             // The rent is an annual figure, taken off in full whatever the period.
                             HouseCase{100000, 1, 1, 4, 5000, 6, 0.15, 1000},
                             HouseCase{100000, 1, 1, 4, 0, 7, 0.15, 7000},
                             // Not cut at zero: a low salary or a high rent gives a negative amount.
                             HouseCase{10000, 1, 1, 3, 0, 12, 0.15, -1500},
                             HouseCase{100000, 1, 1, 3, 15000, 12, 0.15, -3000},
                             HouseCase{100000, 1, 1, 3, 0, 0, 0.15, 0}));

TEST(CompanyHouseBenefit, PeriodIsDividedByTwelveBeforeItMultiplies) {
    // (salary − 20000) × rate × (period ÷ 12): 152.77499999999998, where × period ÷ 12 gives 152.775.
    HouseValues h;
    h.HouseSalary = 32222;
    h.HouseFurnishing = 1;
    h.HousePowerPaidBy = 1;
    h.HouseRooms = 3;
    h.HousePeriod = 1;
    CalcHouseTaxableAmount(TaxYear2010, h);
    EXPECT_EQ(h.HouseTaxableAmount, 152.77499999999998);
}

// The amount is worked in the written order, (salary − 20000) × rate × (period ÷ 12) − rent. These land
// on the other side of half a cent from (salary − 20000) × rate × period ÷ 12, so they are pinned exactly.
struct OrderCase {
    double salary, period, amount;
};

class CompanyHouseOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CompanyHouseOrder, AmountIsExactInTheWrittenOrder) {
    HouseValues h;
    h.HouseSalary = GetParam().salary;
    h.HouseFurnishing = 2;
    h.HousePowerPaidBy = 2;
    h.HouseRooms = 1;
    h.HousePeriod = GetParam().period;
    CalcHouseTaxableAmount(TaxYear2010, h);
    EXPECT_EQ(h.HouseTaxableAmount, GetParam().amount);
}

INSTANTIATE_TEST_SUITE_P(HalfCents, CompanyHouseOrder,
                         ::testing::Values(OrderCase{20001, 11, 0.16499999999999998}, // not 0.165
                                           OrderCase{20003, 1, 0.045},   // not 0.045000000000000005
                                           OrderCase{20005, 7, 0.525})); // not 0.5249999999999999

// From 2016/17 the abatement is the year's tax threshold below 65, and the rates 17, 18 and 19 %.
struct LaterHouseCase {
    const TaxYearFacts* year;
    double salary, furnishing, powerPaidBy, rooms, rent, period;
    double rate, amount;
};

class CompanyHouseLaterYears : public ::testing::TestWithParam<LaterHouseCase> {};

TEST_P(CompanyHouseLaterYears, TheYearsAbatementAndRates) {
    const auto& c = GetParam();
    HouseValues h;
    h.HouseSalary = c.salary;
    h.HouseFurnishing = c.furnishing;
    h.HousePowerPaidBy = c.powerPaidBy;
    h.HouseRooms = c.rooms;
    h.HouseRent = c.rent;
    h.HousePeriod = c.period;
    ASSERT_FALSE(HouseYearRefusal(*c.year, h));
    CalcHouseTaxableAmount(*c.year, h);
    EXPECT_EQ(h.HouseRate, c.rate);
    EXPECT_NEAR(h.HouseTaxableAmount, c.amount, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Years, CompanyHouseLaterYears,
    ::testing::Values(
        // 2023/24: (300 000 − 95 750) × rate.
        LaterHouseCase{&TaxYear2024, 300000, 1, 1, 4, 0, 12, 0.17, 34722.5},
        LaterHouseCase{&TaxYear2024, 300000, 2, 1, 4, 0, 12, 0.18, 36765},
        LaterHouseCase{&TaxYear2024, 300000, 1, 2, 3, 0, 12, 0.17, 34722.5},
        LaterHouseCase{&TaxYear2024, 300000, 2, 2, 4, 0, 12, 0.19, 38807.5},
        // The first year with a published abatement, 2016/17: R75 000; half a year less the rent.
        LaterHouseCase{&TaxYear2017, 175000, 1, 1, 3, 5000, 6, 0.17, 3500}));

TEST(CompanyHouseLaterYears, RefusedBeforeTwentySixteenNamingTheAbatement) {
    EXPECT_FALSE(HouseYearRefusal(TaxYear2010, HouseValues{}));
    EXPECT_EQ(HouseYearRefusal(TaxYear2016, HouseValues{}).value_or(""),
              "Not worked out for 2015/2016: the published sources do not give the abatement taken off the "
              "salary.");
    for (const TaxYearFacts* year : KnownTaxYears)
        EXPECT_EQ(HouseYearRefusal(*year, HouseValues{}).has_value(), !KnownFigure(year->HouseSalaryExempt))
            << year->Label;
}

TEST(HousePeriod, OneToTwelveMonths) {
    EXPECT_FALSE(HousePeriodAccepted(0));
    EXPECT_TRUE(HousePeriodAccepted(1));
    EXPECT_TRUE(HousePeriodAccepted(12));
    EXPECT_FALSE(HousePeriodAccepted(13));
}

} // namespace
} // namespace salvero
