#include "taxcheck/AnnualCheck.h"
#include "taxrules/DayDate.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

#include <ostream>

namespace salvero {
namespace {

int Day(const char* text) {
    return *ParseDayDate(text);
}

// Two-decimal figures of the annual window; inputs not named are 0, age 40, the whole tax year.
struct AnnualCase {
    const char* name;
    AnnualCheckValues in = AnnualCheckValues::ForYear(TaxYear2010);
    double site;
    double paye;
    double total;
};

std::ostream& operator<<(std::ostream& os, const AnnualCase& c) {
    return os << c.name;
}

AnnualCheckValues Year(double rem) {
    AnnualCheckValues v = AnnualCheckValues::ForYear(TaxYear2010);
    v.Age = 40;
    v.Rem = rem;
    return v;
}

AnnualCheckValues With(AnnualCheckValues v, auto change) {
    change(v);
    return v;
}

AnnualCheckValues March1To(const char* end, AnnualCheckValues v) {
    v.S = TaxYear2010.StartDay;
    v.E = Day(end);
    return v;
}

class AnnualCheckFigures : public ::testing::TestWithParam<AnnualCase> {};

TEST_P(AnnualCheckFigures, SplitsTheTaxIntoSiteAndPaye) {
    AnnualCheckValues v = GetParam().in;
    AnnualCheckCalc(TaxYear2010, v);
    EXPECT_NEAR(v.SITE, GetParam().site, 0.005);
    EXPECT_NEAR(v.PAYE, GetParam().paye, 0.005);
    EXPECT_NEAR(v.Total, GetParam().total, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AnnualCheckFigures,
    ::testing::Values(
        AnnualCase{"SiteCeilingThenPaye", Year(200000), 1044, 29960, 31004},
        AnnualCase{"FullYearBonusTaxGoesToPaye", With(Year(200000), [](auto& v) { v.Bon = 20000; }), 1044,
                   35460, 36504},
        AnnualCase{"SixtyPercentOfTravelTaxed", With(Year(150000), [](auto& v) { v.Trav = 30000; }), 1044,
                   21960, 23004},
        AnnualCase{"TaxBelowRebateIsZero", Year(50000), 0, 0, 0},
        AnnualCase{"Age70NoSiteCeilingAndMedicalDeducted",
                   With(Year(100000),
                        [](auto& v) {
                            v.Age = 70;
                            v.Med = 5000;
                        }),
                   0, 1944, 1944},
        AnnualCase{"Age65TakesSecondaryRebate", With(Year(100000), [](auto& v) { v.Age = 65; }), 0, 2844,
                   2844},
        AnnualCase{"Age64KeepsCeilingAndIgnoresMedical",
                   With(Year(100000),
                        [](auto& v) {
                            v.Age = 64;
                            v.Med = 5000;
                        }),
                   1044, 7200, 8244},
        // Without commission or travel the taxes keep their cents; with them, both are floored.
        AnnualCase{"NoCommissionKeepsCents", Year(101001), 1044, 7380.18, 8424.18},
        AnnualCase{"CommissionFloorsToWholeRand", With(Year(100000), [](auto& v) { v.Com = 1001; }), 1044,
                   7380, 8424},
        // Below the ceiling: without commission all of it is SITE and PAYE is cleared ...
        AnnualCase{"SmallTaxIsAllSite", With(Year(58000), [](auto& v) { v.Bon = 1000; }), 864, 0, 864},
        // ... with commission SITE comes from the remuneration alone and PAYE keeps the rest.
        AnnualCase{"CommissionSplitsSmallTax", With(Year(55000), [](auto& v) { v.Com = 3000; }), 144, 540,
                   684},
        AnnualCase{"PartYearAnnualisedAndProRated", March1To("31/08/2009", Year(200000)), 526.29, 47294.90,
                   47821.19},
        AnnualCase{"PartYearBelowCeilingIsSite", March1To("31/08/2009", Year(30000)), 481.91, 0, 481.91},
        // The bonus is added whole to PAYE, never pro-rated.
        AnnualCase{"PartYearBonusNotProRated",
                   March1To("31/08/2009", With(Year(200000), [](auto& v) { v.Bon = 20000; })), 526.29,
                   54497.08, 55023.37},
        // A bonus that lifts the year's tax over the ceiling sends it to PAYE, whose pro-rated part is
        // negative here (ceiling above the annual tax).
        AnnualCase{"PartYearBonusOverCeilingGoesToPaye",
                   March1To("31/08/2009", With(Year(30000), [](auto& v) { v.Bon = 500; })), 526.29, 45.62,
                   571.91},
        AnnualCase{"OneDayPeriod", With(Year(1000), [](auto& v) { v.S = v.E = Day("05/06/2009"); }), 2.86,
                   226.60, 229.46},
        // 10 × 0.6 + 5997 + 1 annualised over 7 days is 313065.714...; taken as x × 365 / N, the tax
        // lands a hair below 65577 and floors to 65576 (as x × (365 / N) it would floor to 65577).
        AnnualCase{"AnnualisedAsTimes365ThenDivided",
                   March1To("07/03/2009", With(Year(5997),
                                               [](auto& v) {
                                                   v.Com = 1;
                                                   v.Trav = 10;
                                               })),
                   20.02, 1237.60, 1257.62}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnnualCheckMedical, BelowAge65TheMedicalAmountIsClearedInTheValues) {
    AnnualCheckValues young = With(Year(200000), [](auto& v) { v.Med = 5000; });
    AnnualCheckCalc(TaxYear2010, young);
    EXPECT_EQ(young.Med, 0.0);
    EXPECT_NEAR(young.Total, 31004, 0.005); // not deducted

    AnnualCheckValues old = With(Year(200000), [](auto& v) {
        v.Age = 65;
        v.Med = 5000;
    });
    AnnualCheckCalc(TaxYear2010, old);
    EXPECT_EQ(old.Med, 5000.0);
}

TEST(AnnualCheckDates, EndBeforeStartIsRefusedWithTheEndFieldsMessage) {
    AnnualCheckValues v = Year(200000);
    v.SITE = 1.0;
    v.PAYE = 2.0;
    v.Total = 3.0;
    v.S = Day("15/03/2009");
    v.E = Day("14/03/2009");
    const auto refusal = CalculateAnnualCheck(TaxYear2010, v);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Text,
              "The date entered is not correct please enter a date between 15/03/2009 and 28/02/2010");
    EXPECT_EQ(refusal->Title, "Incorrect Date");
    EXPECT_EQ(refusal->Focus, CheckFocus::EndDate);
    EXPECT_EQ(v.Total, 3.0); // the previous figures stay

    v.E = v.S;
    EXPECT_FALSE(CalculateAnnualCheck(TaxYear2010, v));
    EXPECT_GT(v.Total, 0.0);
}

TEST(AnnualCheckDates, StartFieldMessageNamesTheTaxYear) {
    EXPECT_EQ(StartDateOutOfRangeText(TaxYear2010),
              "The date entered is not correct please enter a date between 01/03/2009 and 28/02/2010");
}

} // namespace
} // namespace salvero
