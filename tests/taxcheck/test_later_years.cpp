#include "taxcheck/AnnualCheck.h"
#include "taxcheck/DailyCheck.h"
#include "taxcheck/MonthlyCheck.h"
#include "taxcheck/WeeklyCheck.h"
#include "taxrules/DayDate.h"
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYear.h"
#include "taxrules/TaxYearNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The four tax checks in the years after 2009/10: the year's scale and rebates, the tertiary rebate, the
// medical scheme fees tax credit, the calendar's days, SITE, the taxable travel share and the UIF ceiling
// by date. The figures are worked out by hand from the published tables, and where a source publishes the
// case itself its answer is quoted.
namespace salvero {
namespace {

int Day(int d, int m, int y) {
    return DayNumberFromCivil({d, m, y});
}

const ContributionSettings OnePercent{1.0, 1.0, 1.0, 0.0};

// A monthly check of one calendar month (or part of it) of a year.
struct MonthlyCase {
    const char* what;
    const TaxYearFacts* year;
    int age;
    double rem, pen, med;
    int members;
    int s, e; // day numbers
    double tax;
    double medHeld;
};

std::ostream& operator<<(std::ostream& os, const MonthlyCase& c) {
    return os << c.what;
}

class LaterYearMonthly : public ::testing::TestWithParam<MonthlyCase> {};

TEST_P(LaterYearMonthly, TaxDeduction) {
    const MonthlyCase& c = GetParam();
    MonthlyCheckValues v = MonthlyCheckValues::ForYear(*c.year);
    v.Age = static_cast<std::int16_t>(c.age);
    v.Rem = c.rem;
    v.Pen = c.pen;
    v.Med = c.med;
    v.MedMembers = static_cast<std::int16_t>(c.members);
    if (c.s != 0) {
        v.S = c.s;
        v.E = c.e;
    }
    ASSERT_FALSE(CalculateMonthlyCheck(*c.year, v, OnePercent));
    EXPECT_NEAR(v.TaxDeduction, c.tax, 0.00005);
    EXPECT_EQ(v.Med, c.medHeld);
}

INSTANTIATE_TEST_SUITE_P(
    PublishedAndBoundaries, LaterYearMonthly,
    ::testing::Values(
        // R30 000 with R3 000 pension and one person on the scheme in 2024/25: 65 272 − 17 235 − 4 368 =
        // 43 669 a year (the published calculator's 43 668.74 puts the bracket at 237 101).
        MonthlyCase{"2024/25 pension and one member", &TaxYear2025, 40, 30000, 3000, 0, 1, 0, 0, 43669.0 / 12,
                    0},
        // Annual taxable R336 000 in 2013/14: 76 271 − 12 080 = 64 191.
        MonthlyCase{"2013/14 R28 000 a month", &TaxYear2014, 40, 28000, 0, 0, 0, 0, 0, 64191.0 / 12, 0},
        // R10 500 a month at 28 in 2015/16: 22 680 − 13 257 = 9 423 a year, 785.25 a month.
        MonthlyCase{"2015/16 R10 500 at 28", &TaxYear2016, 28, 10500, 0, 0, 0, 0, 0, 785.25, 0},
        // Taxable R6 966.67 a month in 2013/14, the member alone: 247.33 before the R242 credit.
        MonthlyCase{"2013/14 before the credit", &TaxYear2014, 40, 6966.67, 0, 0, 0, 0, 0,
                    (6966.67 * 12 * 0.18 - 12080) / 12, 0},
        MonthlyCase{"2013/14 less the credit", &TaxYear2014, 40, 6966.67, 0, 0, 1, 0, 0,
                    (6966.67 * 12 * 0.18 - 12080) / 12 - 242, 0},
        // R20 000 a month in 2019/20: 46 732 − 14 220 = 32 512 a year, 2 709.33 a month.
        MonthlyCase{"2019/20 R20 000", &TaxYear2020, 40, 20000, 0, 0, 0, 0, 0, 32512.0 / 12, 0},
        // The credit below 65 from 2012/13: at 64 the medical amount goes and the credit comes off...
        MonthlyCase{"2012/13 at 64: the credit", &TaxYear2013, 64, 30000, 0, 2000, 1, 0, 0,
                    (85000.0 - 11440 - 2760) / 12, 0},
        // ...at 65 the medical amount is still deducted, and there is no credit.
        MonthlyCase{"2012/13 at 65: deducted", &TaxYear2013, 65, 30000, 0, 2000, 1, 0, 0,
                    (77100.0 - 17830) / 12, 2000},
        // 2011/12 has no credit: the members change nothing.
        MonthlyCase{"2011/12 no credit", &TaxYear2012, 40, 30000, 0, 2000, 3, 0, 0, (87500.0 - 10755) / 12,
                    0},
        // At 70, 2013/14 still deducts the medical amount; 2014/15 takes the credit at every age.
        MonthlyCase{"2013/14 at 70: deducted", &TaxYear2014, 70, 30000, 0, 2000, 2, 0, 0,
                    (76271.0 - 18830) / 12, 2000},
        MonthlyCase{"2014/15 at 70: the credit", &TaxYear2015, 70, 30000, 0, 2000, 2, 0, 0,
                    (82147.0 - 19836 - 6168) / 12, 0},
        // The credit takes the tax down to 0, never below.
        MonthlyCase{"2024/25 credit above the tax", &TaxYear2025, 40, 8000, 0, 0, 3, 0, 0, 0.0, 0},
        // The tertiary rebate from 2011/12 at 75: 87 500 − (10 755 + 6 012 + 2 000).
        MonthlyCase{"2011/12 at 75", &TaxYear2012, 75, 30000, 0, 0, 0, 0, 0, (87500.0 - 18767) / 12, 0},
        MonthlyCase{"2011/12 at 74", &TaxYear2012, 74, 30000, 0, 0, 0, 0, 0, (87500.0 - 16767) / 12, 0},
        // None in 2010/11: 80 at 2010/11 has the primary and secondary rebates only.
        MonthlyCase{"2010/11 at 80", &TaxYear2011, 80, 30000, 0, 0, 0, 0, 0,
                    (360000.0 * 0.35 - 305000 * 0.35 + 70650 - 15935) / 12, 0},
        // A leap February has 29 days: half of it is scaled to a month by 29 / 15...
        MonthlyCase{"February 2024, 15 days", &TaxYear2024, 40, 10000, 0, 0, 0, Day(1, 2, 2024),
                    Day(15, 2, 2024), (12.0 * 29 / 15 * 10000 * 0.18 - 17235) / 12 * 15 / 29, 0},
        // ...and the whole of it is a full month, as March is.
        MonthlyCase{"February 2012 whole", &TaxYear2012, 40, 10000, 0, 0, 0, Day(1, 2, 2012),
                    Day(29, 2, 2012), (120000 * 0.18 - 10755) / 12, 0},
        MonthlyCase{"February 2016 whole", &TaxYear2016, 40, 10000, 0, 0, 0, Day(1, 2, 2016),
                    Day(29, 2, 2016), (120000 * 0.18 - 13257) / 12, 0},
        MonthlyCase{"February 2020 whole", &TaxYear2020, 40, 20000, 0, 0, 0, Day(1, 2, 2020),
                    Day(29, 2, 2020), 32512.0 / 12, 0},
        MonthlyCase{"February 2024 whole", &TaxYear2024, 40, 10000, 0, 0, 0, Day(1, 2, 2024),
                    Day(29, 2, 2024), (120000 * 0.18 - 17235) / 12, 0},
        // 2009/10 as it always was: R20 000 a month is 3 542.
        MonthlyCase{"2009/10 unchanged", &TaxYear2010, 40, 20000, 0, 500, 2, 0, 0, 3542, 0}),
    [](const ::testing::TestParamInfo<MonthlyCase>& info) { return "case" + std::to_string(info.index); });

TEST(LaterYearRebates, PublishedTotalsAndTheFirstTertiaryYear) {
    // 2014/15: 65 and over 12 726 + 7 110 = 19 836; 75 and over 22 203.
    EXPECT_EQ(RebateForAge(TaxYear2015, 64), 12726.0);
    EXPECT_EQ(RebateForAge(TaxYear2015, 65), 19836.0);
    EXPECT_EQ(RebateForAge(TaxYear2015, 74), 19836.0);
    EXPECT_EQ(RebateForAge(TaxYear2015, 75), 22203.0);
    // No tertiary rebate before 2011/12, nor in 2009/10.
    EXPECT_EQ(RebateForAge(TaxYear2011, 90), 10260.0 + 5675.0);
    EXPECT_EQ(RebateForAge(TaxYear2010, 90), 15156.0);
    EXPECT_EQ(RebateForAge(TaxYear2012, 75), 10755.0 + 6012.0 + 2000.0);
}

TEST(LaterYearMedicalCredit, PublishedCreditsOf2015_16) {
    // The member 270, with one dependant 540, with two 721, each further one 181 (a month).
    EXPECT_EQ(AnnualMedicalCredit(TaxYear2016, 40, 0), 0.0);
    EXPECT_EQ(AnnualMedicalCredit(TaxYear2016, 40, 1), 12 * 270.0);
    EXPECT_EQ(AnnualMedicalCredit(TaxYear2016, 40, 2), 12 * 540.0);
    EXPECT_EQ(AnnualMedicalCredit(TaxYear2016, 40, 3), 12 * 721.0);
    EXPECT_EQ(AnnualMedicalCredit(TaxYear2016, 40, 5), 12 * (721.0 + 2 * 181.0));
    // The years without it, and 65 and over in 2012/13 and 2013/14.
    EXPECT_EQ(AnnualMedicalCredit(TaxYear2010, 40, 2), 0.0);
    EXPECT_EQ(AnnualMedicalCredit(TaxYear2012, 40, 2), 0.0);
    EXPECT_EQ(AnnualMedicalCredit(TaxYear2014, 65, 2), 0.0);
    EXPECT_EQ(AnnualMedicalCredit(TaxYear2015, 65, 2), 12 * 2 * 257.0);
}

// A weekly and a daily check on their pay dates, and a monthly one on its period, either side of the two
// changes of the UIF ceiling: R12 478 to 30/09/2012, R14 872 from 01/10/2012, R17 712 from 01/06/2021.
struct CeilingCase {
    const TaxYearFacts* year;
    int date;
    double monthlyCeiling;
};

std::ostream& operator<<(std::ostream& os, const CeilingCase& c) {
    return os << c.year->Label << " " << FormatDayDate(c.date);
}

class UIFCeilingByDate : public ::testing::TestWithParam<CeilingCase> {};

TEST_P(UIFCeilingByDate, EachCheckTakesTheCeilingInForce) {
    const CeilingCase& c = GetParam();
    // Every check earns above any ceiling; UIF is 1 % of the ceiling of its period.
    MonthlyCheckValues m = MonthlyCheckValues::ForYear(*c.year);
    m.Rem = 50000;
    const CivilDate date = CivilFromDayNumber(c.date);
    m.S = Day(1, date.month, date.year);
    m.E = c.date;
    ASSERT_FALSE(CalculateMonthlyCheck(*c.year, m, OnePercent));
    EXPECT_NEAR(m.UIFEmployee, c.monthlyCeiling / 100, 1e-9);
    EXPECT_NEAR(m.UIFEmployer, c.monthlyCeiling / 100, 1e-9);
    EXPECT_EQ(m.UIFMonthlyLimitUsed, c.monthlyCeiling);

    WeeklyCheckValues w;
    w.Rem = 50000;
    w.PayDate = c.date;
    ASSERT_FALSE(CalculateWeeklyCheck(*c.year, w, OnePercent));
    EXPECT_NEAR(w.UIFEmployee, c.monthlyCeiling * 12 / 52 / 100, 1e-9);
    EXPECT_EQ(w.UIFMonthlyLimitUsed, c.monthlyCeiling);

    DailyCheckValues d;
    d.Rem = 50000;
    d.PayDate = c.date;
    CalculateDailyCheck(*c.year, d, OnePercent);
    EXPECT_NEAR(d.UIFEmployee, c.monthlyCeiling * 12 / 200 / 100, 1e-9);
    EXPECT_EQ(d.UIFMonthlyLimitUsed, c.monthlyCeiling);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, UIFCeilingByDate,
                         ::testing::Values(CeilingCase{&TaxYear2013, Day(30, 9, 2012), 12478},
                                           CeilingCase{&TaxYear2013, Day(1, 10, 2012), 14872},
                                           CeilingCase{&TaxYear2011, Day(28, 2, 2011), 12478},
                                           CeilingCase{&TaxYear2020, Day(31, 3, 2019), 14872},
                                           CeilingCase{&TaxYear2022, Day(31, 5, 2021), 14872},
                                           CeilingCase{&TaxYear2022, Day(1, 6, 2021), 17712},
                                           CeilingCase{&TaxYear2026, Day(28, 2, 2026), 17712}));

TEST(UIFCeilingByDate, PayDateZeroIsTheYearsLastDayAnd2009_10KeepsTheSetupLimit) {
    WeeklyCheckValues w;
    w.Rem = 50000;
    ASSERT_FALSE(CalculateWeeklyCheck(TaxYear2013, w, OnePercent));
    EXPECT_NEAR(w.UIFEmployee, 14872.0 * 12 / 52 / 100, 1e-9);

    ContributionSettings setup = OnePercent;
    setup.UIFLimit = 10000;
    DailyCheckValues d;
    d.Rem = 50000;
    d.PayDate = Day(1, 10, 2009);
    CalculateDailyCheck(TaxYear2010, d, setup);
    EXPECT_NEAR(d.UIFEmployee, 10000.0 * 12 / 200 / 100, 1e-9);
    EXPECT_EQ(UIFMonthlyCeilingOn(TaxYear2010, Day(1, 10, 2009), 10000), 10000);
}

TEST(LaterYearTravel, EightyPercentInTaxUIFAndLevyAlike) {
    MonthlyCheckValues v = MonthlyCheckValues::ForYear(TaxYear2011);
    v.Trav = 5000;
    ASSERT_FALSE(CalculateMonthlyCheck(TaxYear2011, v, OnePercent));
    EXPECT_EQ(v.TaxableTravelAllowance, 4000);
    EXPECT_NEAR(v.UIFEmployee, 40, 1e-9);
    EXPECT_NEAR(v.SDL, 40, 1e-9);
    // 48 000 a year is below the 2010/11 threshold of 57 000.
    EXPECT_EQ(v.TaxDeduction, 0);

    MonthlyCheckValues old = MonthlyCheckValues::ForYear(TaxYear2010);
    old.Trav = 5000;
    ASSERT_FALSE(CalculateMonthlyCheck(TaxYear2010, old, OnePercent));
    EXPECT_EQ(old.TaxableTravelAllowance, 3000);
}

struct AnnualCase {
    const char* what;
    const TaxYearFacts* year;
    double rem;
    int s, e; // 0: the whole year
    double site, paye, total;
};

std::ostream& operator<<(std::ostream& os, const AnnualCase& c) {
    return os << c.what;
}

class LaterYearAnnual : public ::testing::TestWithParam<AnnualCase> {};

TEST_P(LaterYearAnnual, SiteAndPaye) {
    const AnnualCase& c = GetParam();
    AnnualCheckValues v = AnnualCheckValues::ForYear(*c.year);
    v.Age = 40;
    v.Rem = c.rem;
    if (c.s != 0) {
        v.S = c.s;
        v.E = c.e;
    }
    ASSERT_FALSE(CalculateAnnualCheck(*c.year, v));
    EXPECT_NEAR(v.SITE, c.site, 1e-6);
    EXPECT_NEAR(v.PAYE, c.paye, 1e-6);
    EXPECT_NEAR(v.Total, c.total, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    SiteYears, LaterYearAnnual,
    ::testing::Values(
        // 2009/10: the SITE ceiling of 1 044.
        AnnualCase{"2009/10", &TaxYear2010, 100000, 0, 0, 1044, 8244 - 1044, 8244},
        // 2010/11: 18 % of 60 000 less the primary rebate, 540.
        AnnualCase{"2010/11 above the ceiling", &TaxYear2011, 100000, 0, 0, 540, 7740 - 540, 7740},
        AnnualCase{"2010/11 below the ceiling", &TaxYear2011, 58000, 0, 0, 180, 0, 180},
        // From 2011/12 no SITE: the whole tax is PAYE.
        AnnualCase{"2011/12", &TaxYear2012, 100000, 0, 0, 0, 18000 - 10755, 18000 - 10755},
        AnnualCase{"2011/12 small", &TaxYear2012, 60000, 0, 0, 0, 10800 - 10755, 10800 - 10755},
        // Taxable R336 000 in 2013/14: 64 191 (the published example).
        AnnualCase{"2013/14", &TaxYear2014, 336000, 0, 0, 0, 64191, 64191},
        // Half of the leap year 2023/24 (182 of its 366 days) annualised over 366 days.
        AnnualCase{"2023/24 half year", &TaxYear2024, 100000, Day(1, 9, 2023), Day(29, 2, 2024), 0,
                   (100000.0 * 366 / 182 * 0.18 - 17235) * 182 / 366,
                   (100000.0 * 366 / 182 * 0.18 - 17235) * 182 / 366}),
    [](const ::testing::TestParamInfo<AnnualCase>& info) { return "case" + std::to_string(info.index); });

TEST(LaterYearAnnual, NoteOfTheYearsWithoutSite) {
    EXPECT_FALSE(AnnualSiteNote(TaxYear2010));
    EXPECT_FALSE(AnnualSiteNote(TaxYear2011));
    const auto note = AnnualSiteNote(TaxYear2012);
    ASSERT_TRUE(note);
    EXPECT_NE(note->find("2011/2012"), std::string::npos) << *note;
    EXPECT_NE(note->find("PAYE"), std::string::npos) << *note;
}

TEST(LaterYearWeeklyDaily, CreditAndTertiaryRebateScaledAsTheRebateIs) {
    // R5 000 a week at 75 in 2024/25 with two on the scheme: 260 000 a year.
    WeeklyCheckValues w;
    w.Age = 75;
    w.Rem = 5000;
    w.MedMembers = 2;
    w.Med = 300;
    ASSERT_FALSE(CalculateWeeklyCheck(TaxYear2025, w, OnePercent));
    const double year = 42678 + 0.26 * (260000 - 237100) - (17235 + 9444 + 3145) - 12 * 728;
    EXPECT_NEAR(w.TaxDeduction, year / 52, 1e-9);
    EXPECT_EQ(w.Med, 0);
    EXPECT_EQ(w.MedCreditYear, 12 * 728);

    // R1 000 a day over 261 working days.
    DailyCheckValues d;
    d.Rem = 1000;
    d.MedMembers = 1;
    CalculateDailyCheck(TaxYear2025, d, OnePercent);
    EXPECT_NEAR(d.TaxDeduction, (42678 + 0.26 * (261000 - 237100) - 17235 - 12 * 364) / 261, 1e-9);
}

TEST(TaxYearNames, ShortAndLongNamesOfTheKnownYears) {
    EXPECT_EQ(TaxYearNamed("2024/25"), &TaxYear2025);
    EXPECT_EQ(TaxYearNamed("2024/2025"), &TaxYear2025);
    EXPECT_EQ(TaxYearNamed("2009/10"), &TaxYear2010);
    EXPECT_EQ(TaxYearNamed("2025/26"), &TaxYear2026);
    for (const char* refused : {"2026/27", "2024", "24/25", "2024/26", "", "2024-25", "2008/09"})
        EXPECT_EQ(TaxYearNamed(refused), nullptr) << refused;
    EXPECT_EQ(ShortYearName(TaxYear2010), "2009/10");
    const std::string known = KnownTaxYearsText();
    EXPECT_EQ(known.substr(0, 16), "2009/10, 2010/11");
    EXPECT_EQ(known.substr(known.size() - 7), "2025/26");
    EXPECT_NE(UnknownTaxYearText("24/25").find(known), std::string::npos);
}

} // namespace
} // namespace salvero
