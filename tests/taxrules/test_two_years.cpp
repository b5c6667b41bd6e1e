#include "housing/CompanyHouse.h"
#include "package/RAExplanation.h"
#include "package/SalaryPackage.h"
#include "taxcheck/AnnualCheck.h"
#include "taxcheck/MonthlyCheck.h"
#include "taxrules/DateMessages.h"
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

// A second year's table beside 2009/10 in one process: every calculation works from the table it is given
// and keeps nothing of a year asked for before. The second year's figures are made up for the test.
namespace salvero {
namespace {

constexpr TaxBracket TestScale[] = {
    {0.0, 100000.0, 0.0, 20.0},
    {100000.0, std::numeric_limits<double>::infinity(), 20000.0, 30.0},
};

constexpr TaxYearFacts TestYear = [] {
    TaxYearFacts y = TaxYear2010;
    y.Label = "2030/2031";
    y.PeriodText = "1 March 2030 to 28 February 2031";
    y.StartDay = 47543;         // 01/03/2030
    y.EndDay = 47907;           // 28/02/2031
    y.FirstMonthEndDay = 47573; // 31/03/2030
    y.Scale = TestScale;
    y.PrimaryRebate = 14000.0;
    y.SecondaryRebate = 6000.0;
    y.SecondaryRebateAge = 60;
    y.AnnualSiteCeiling = 2000.0;
    y.MedicalCapPerMember = 700.0;
    y.RALimitABase = 4000.0;
    y.HouseSalaryExempt = 10000.0;
    y.HouseRate = 0.2;
    return y;
}();

// Each figure worked out in 2009/10, in the test year, and in 2009/10 again.
template <typename Figure> void ExpectEachYearsOwn(Figure figure, auto inTaxYear2010, auto inTestYear) {
    EXPECT_EQ(figure(TaxYear2010), inTaxYear2010);
    EXPECT_EQ(figure(TestYear), inTestYear);
    EXPECT_EQ(figure(TaxYear2010), inTaxYear2010);
}

TEST(TwoYears, ScaleAndRebatesAreEachYearsOwn) {
    ExpectEachYearsOwn([](const TaxYearFacts& y) { return ScaleTax(y, 150000); }, 28260.0, 35000.0);
    ExpectEachYearsOwn([](const TaxYearFacts& y) { return RebateForAge(y, 62); }, 9756.0, 20000.0);
    ExpectEachYearsOwn([](const TaxYearFacts& y) { return TaxAfterPrimaryRebate(y, 150000); }, 18504.0, 21000.0);
}

TEST(TwoYears, TaxChecksTakeTheirPeriodAndFiguresFromTheYear) {
    // A fresh monthly window: the year's first month; R20 000 a month is 240 000 a year.
    ExpectEachYearsOwn(
        [](const TaxYearFacts& y) {
            MonthlyCheckValues v = MonthlyCheckValues::ForYear(y);
            v.Rem = 20000;
            EXPECT_FALSE(CalculateMonthlyCheck(y, v, {1, 1, 1, 12478}));
            return v.TaxDeduction;
        },
        (52260.0 - 9756.0) / 12.0, (62000.0 - 14000.0) / 12.0);
    // A fresh annual window: the whole year; SITE up to the year's ceiling.
    ExpectEachYearsOwn(
        [](const TaxYearFacts& y) {
            AnnualCheckValues v = AnnualCheckValues::ForYear(y);
            v.Rem = 200000;
            EXPECT_FALSE(CalculateAnnualCheck(y, v));
            return std::vector<double>{v.SITE, v.PAYE, v.Total};
        },
        std::vector<double>{1044, 29960, 31004}, std::vector<double>{2000, 34000, 36000});
    ExpectEachYearsOwn([](const TaxYearFacts& y) { return StartDateOutOfRangeText(y); },
                       std::string("The date entered is not correct please enter a date between 01/03/2009 and "
                                   "28/02/2010"),
                       std::string("The date entered is not correct please enter a date between 01/03/2030 and "
                                   "28/02/2031"));
}

TEST(TwoYears, PackagesAndHousingUseTheYearsLimits) {
    ExpectEachYearsOwn([](const TaxYearFacts& y) { return MedicalCap(y, 1, 0, PackagePeriod::Monthly); }, 625.0,
                       700.0);
    // The R/A panel's worked line keeps the words of the year last asked for: asked for in turn, each
    // year's line is its own.
    ExpectEachYearsOwn([](const TaxYearFacts& y) { return RALineA(y, PackageResult{}, PackagePeriod::Monthly); },
                       std::string("ie: R 3 500 - R0.00 = R0.00"), std::string("ie: R 4 000 - R0.00 = R0.00"));
    ExpectEachYearsOwn(
        [](const TaxYearFacts& y) {
            HouseValues h;
            h.HouseSalary = 120000;
            h.HousePeriod = 12;
            CalcHouseTaxableAmount(y, h);
            return h.HouseTaxableAmount;
        },
        15000.0, 22000.0);
}

} // namespace
} // namespace salvero
