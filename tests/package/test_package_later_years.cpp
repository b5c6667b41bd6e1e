#include "package/RAExplanation.h"
#include "PackageEntries.h"
#include "package/SalaryPackage.h"
#include "taxrules/DayDate.h"
#include "taxrules/TaxYear.h"
#include "taxrules/TaxYear2010.h"
#include "taxrules/TaxYear2014.h"
#include "taxrules/TaxYear2015.h"
#include "taxrules/TaxYear2016.h"
#include "taxrules/TaxYear2018.h"
#include "taxrules/TaxYear2022.h"
#include "taxrules/TaxYear2025.h"
#include "taxrules/TaxYear2026.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

// The salary packages in the years after 2009/10: the medical credit in place of the tax-free cap, the
// combined retirement limit from 2016/17 with the employer's contributions as income, the company car at
// its determined value, and the UIF ceilings by date. Figures worked by hand from the years' published
// scales and rebates.
namespace salvero {
namespace {

using test::Annual;
using test::Entered;
using test::Monthly;

int Day(int d, int m, int y) {
    return DayNumberFromCivil({d, m, y});
}

// --- The combined limit: the published worked examples ----------------------------------------------

struct CombinedCase {
    const char* name;
    double remuneration, funds, ra;
    bool directiveNo;
    PackagePeriod period;
    double limit, fundDeduct, raDeduct;
};

class CombinedLimitTable : public ::testing::TestWithParam<CombinedCase> {};

TEST_P(CombinedLimitTable, TakesTheSmallestOfContributionsPercentageAndCap) {
    const auto& c = GetParam();
    const CombinedRetirement r =
        CombinedRetirementLimit(TaxYear2018, c.remuneration, c.funds, c.ra, c.directiveNo, c.period);
    EXPECT_DOUBLE_EQ(r.Limit, c.limit);
    EXPECT_DOUBLE_EQ(r.FundDeduct, c.fundDeduct);
    EXPECT_DOUBLE_EQ(r.RADeduct, c.raDeduct);
    EXPECT_DOUBLE_EQ(r.Contributions, c.funds + c.ra);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CombinedLimitTable,
    ::testing::Values(
        // R100 000 contributed on R300 000 of remuneration: R82 500 deductible (the rest carried forward).
        CombinedCase{"Example6", 300000, 100000, 0, true, Annual, 82500, 82500, 0},
        // The next year, R400 000: R110 000 of the R100 000 … the whole R100 000.
        CombinedCase{"Example6NextYear", 400000, 100000, 0, true, Annual, 110000, 100000, 0},
        // R380 000: at most R104 500; R1.5 million: 27.5 % is R412 500, capped at R350 000.
        CombinedCase{"Example7", 380000, 200000, 0, true, Annual, 104500, 104500, 0},
        CombinedCase{"Example7Cap", 1500000, 500000, 0, true, Annual, 350000, 350000, 0},
        // The R/A fills the room the funds leave; with a directive it is taken as entered.
        CombinedCase{"RAFillsTheRoom", 300000, 60000, 40000, true, Annual, 82500, 60000, 22500},
        CombinedCase{"RAWithinTheRoom", 300000, 60000, 10000, true, Annual, 82500, 60000, 10000},
        CombinedCase{"RAWithDirective", 300000, 60000, 40000, false, Annual, 82500, 60000, 40000},
        // A month: the cap is a twelfth of the year's.
        CombinedCase{"MonthCap", 200000, 50000, 0, true, Monthly, 350000.0 / 12.0, 350000.0 / 12.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Forward calculations, worked by hand -----------------------------------------------------------

struct ForwardCase {
    const char* name;
    const TaxYearFacts* year;
    PackagePeriod period;
    std::function<void(PackageInput&)> fill;
    double tax, takeHome, medCredit, taxFreeMed, fundBenefit;
};

class LaterYearForward : public ::testing::TestWithParam<ForwardCase> {};

TEST_P(LaterYearForward, GivesTheHandWorkedFigures) {
    const auto& c = GetParam();
    PackageInput in = Entered(c.fill);
    PackageResult r;
    ASSERT_EQ(CalculatePackage(*c.year, PackageWindow::Ambrovel, c.period, in, r).Stop, PackageStop::None);
    EXPECT_NEAR(r.TaxDeduct, c.tax, 1e-9);
    EXPECT_NEAR(AmbrovelTakeHome(in, r), c.takeHome, 1e-9);
    EXPECT_NEAR(r.MedCredit, c.medCredit, 1e-9);
    EXPECT_EQ(r.TaxFreeMed, c.taxFreeMed);
    EXPECT_EQ(r.FundBenefit, c.fundBenefit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaterYearForward,
    ::testing::Values(
        // 2024/25, R360 000, one on the scheme: 42 678 + 26 % of 122 900 − 17 235 − 12 × 364.
        ForwardCase{"Credit2024", &TaxYear2025, Annual, [](auto& in) { in.Package = 360000; in.PMems = 1; },
                    53029, 306971, 4368, 0, 0},
        // 2013/14, a month of R10 000 of which R1 000 the employer's medical contribution, three on the
        // scheme below 65: the contribution is income, the credit 2 × 242 + 162 a month.
        ForwardCase{"CreditBelow65In2013", &TaxYear2014, Monthly,
                    [](auto& in) { in.Package = 10000; in.MedAidContCC = 1000; in.PMems = 2; in.AddBens = 1; },
                    (21600.0 - 12080 - 12 * 646) / 12, 10000 - 1000 - (21600.0 - 12080 - 12 * 646) / 12, 646, 0,
                    0},
        // The same at 70: no credit yet from 65; the contribution leaves the income whole.
        ForwardCase{"NoCreditFrom65In2013", &TaxYear2014, Monthly,
                    [](auto& in) {
                        in.Age = 70;
                        in.Package = 10000;
                        in.MedAidContCC = 1000;
                        in.PMems = 2;
                        in.AddBens = 1;
                    },
                    (108000 * 0.18 - 12080 - 6750) / 12, 9000 - (108000 * 0.18 - 12080 - 6750) / 12, 0, 1000, 0},
        // 2014/15 at 70: the credit at every age, the contribution income again.
        ForwardCase{"CreditFrom65In2014", &TaxYear2015, Monthly,
                    [](auto& in) {
                        in.Age = 70;
                        in.Package = 20000;
                        in.MedAidContCC = 1000;
                        in.PMems = 1;
                        in.MedDeduct = 500; // cleared: nothing is deducted where the credit applies
                    },
                    (31419 + 0.25 * 65450 - 12726 - 7110 - 12 * 257) / 12,
                    19000 - (31419 + 0.25 * 65450 - 12726 - 7110 - 12 * 257) / 12, 257, 0, 0},
        // 2015/16, pension 20 % and the employer's 20 % of R400 000: only the employee's is deducted.
        ForwardCase{"PensionIn2015", &TaxYear2016, Annual,
                    [](auto& in) { in.Package = 400000; in.PensionCont = 20; in.EmployerPenCont = 20; },
                    59314 + 0.31 * 35900 - 13257, 400000 - 80000 - (59314 + 0.31 * 35900 - 13257), 0, 0, 0},
        // 2017/18, the same: R80 000 of the employer's is income (R480 000), 27.5 % of it (R132 000) of the
        // R160 000 contributed is deducted: taxable R348 000.
        ForwardCase{"CombinedIn2017", &TaxYear2018, Annual,
                    [](auto& in) { in.Package = 400000; in.PensionCont = 20; in.EmployerPenCont = 20; },
                    61910 + 0.31 * 51460 - 13635, 400000 - 80000 - (61910 + 0.31 * 51460 - 13635), 0, 0, 80000},
        // R2 million, 10 % and 15 %: R2.3 million of income, R500 000 contributed, R350 000 deducted.
        ForwardCase{"CombinedCapIn2017", &TaxYear2018, Annual,
                    [](auto& in) {
                        in.Package = 2000000;
                        in.PensionCont = 10;
                        in.EmployerPenCont = 15;
                        in.RAEntered = 10000; // no room left under the cap
                    },
                    533625 + 0.45 * 450000 - 13635, 2000000 - 200000 - (533625 + 0.45 * 450000 - 13635), 0, 0,
                    300000},
        // 2024/25, a month of R20 000 with a company car of R300 000: 3.5 % of it, 80 % for PAYE.
        ForwardCase{"CompanyCarIn2024", &TaxYear2025, Monthly,
                    [](auto& in) { in.Package = 20000; in.CompCar = 300000; },
                    (42678 + 0.26 * (340800 - 237100) - 17235) / 12,
                    20000 - (42678 + 0.26 * (340800 - 237100) - 17235) / 12, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaterYearPackage, TheCombinedLimitWithADirectiveAndTheSkillsLevy) {
    PackageInput in = Entered([](auto& p) {
        p.Package = 2000000;
        p.PensionCont = 10;
        p.EmployerPenCont = 15;
        p.RAEntered = 10000;
        p.Directive = "y";
        p.SkillLevy = 1;
    });
    PackageResult r;
    CalculatePackage(TaxYear2018, PackageWindow::Ambrovel, Annual, in, r);
    EXPECT_DOUBLE_EQ(r.RADeduct, 10000);
    EXPECT_DOUBLE_EQ(r.RetireDeduct, 360000);
    EXPECT_DOUBLE_EQ(r.RetireLimit, 350000);
    EXPECT_DOUBLE_EQ(r.TaxDeduct, 533625 + 0.45 * 440000 - 13635);
    EXPECT_DOUBLE_EQ(r.SkillLevAmt, (2300000.0 - 360000) / 100);
    // The explanation: A the contributions, C 27.5 % of the remuneration.
    EXPECT_EQ(RALineA(TaxYear2018, r, Annual), "ie: R 510 000.00");
    EXPECT_EQ(RALineC(TaxYear2018, r, Annual), "ie: R 2 300 000.00 X 27.5% = R632 500.00");
}

// --- UIF ceilings by date ------------------------------------------------------------------------------

TEST(LaterYearPackage, UIFTakesTheYearsCeilingsByDate) {
    PackageInput in = Entered([](auto& p) { p.UIFLimit = 1000; }); // the Setup limit is 2009/10's only
    // 2021/22: R14 872 from March to May, R17 712 from June.
    EXPECT_EQ(PackageUIFCeiling(TaxYear2022, in, Annual), 3 * 14872.0 + 9 * 17712.0);
    in.PayDate = Day(31, 5, 2021);
    EXPECT_EQ(PackageUIFCeiling(TaxYear2022, in, Monthly), 14872.0);
    in.PayDate = Day(1, 6, 2021);
    EXPECT_EQ(PackageUIFCeiling(TaxYear2022, in, Monthly), 17712.0);
    in.PayDate = 0; // the year's last month
    EXPECT_EQ(PackageUIFCeiling(TaxYear2022, in, Monthly), 17712.0);
    EXPECT_EQ(PackageUIFCeiling(TaxYear2010, in, Monthly), 1000.0);
    EXPECT_EQ(PackageUIFCeiling(TaxYear2010, in, Annual), 12000.0);

    PackageInput pay = Entered([](auto& p) {
        p.Package = 300000;
        p.EmployeeUIF = 1;
        p.EmployerUIF = 1;
    });
    PackageResult r;
    CalculatePackage(TaxYear2022, PackageWindow::Ambrovel, Annual, pay, r);
    EXPECT_DOUBLE_EQ(r.UIFCont, 2040.24);
}

// --- The gross-up in a later year ------------------------------------------------------------------------

TEST(LaterYearPackage, GrossUpFindsTheSalaryTheForwardCalculationStartsFrom) {
    // 2025/26 has 2024/25's scale and rebates: R360 000 leaves R306 971 with one on the scheme.
    PackageInput in = Entered([](auto& p) {
        p.NetReq = 306970.5;
        p.PMems = 1;
    });
    PackageResult r;
    ASSERT_EQ(CalculatePackage(TaxYear2026, PackageWindow::Salvero, Annual, in, r).Stop, PackageStop::None);
    EXPECT_EQ(r.TrialSalary, 360000);
    EXPECT_DOUBLE_EQ(r.TaxDeduct, 53029);
    EXPECT_DOUBLE_EQ(r.MedCredit, 4368);
}

// --- What the windows name beside the medical counts, and every year calculates -------------------------

TEST(LaterYearPackage, MedicalCountsNameTheCapOrTheCredit) {
    EXPECT_EQ(MedicalMembersText(TaxYear2010, true), "(R625pm each)");
    EXPECT_EQ(MedicalMembersText(TaxYear2010, false), "(R380pm each)");
    EXPECT_EQ(MedicalMembersText(TaxYear2014, true), "(R242pm credit each)");
    EXPECT_EQ(MedicalMembersText(TaxYear2026, false), "(R246pm credit each)");
}

TEST(LaterYearPackage, EveryKnownYearHasTheFiguresThePackageReads) {
    for (const TaxYearFacts* year : KnownTaxYears)
        EXPECT_FALSE(PackageYearRefusal(*year).has_value()) << year->Label << ": " << *PackageYearRefusal(*year);
}


// --- The gross-up and the forward calculation agree in every year -------------------------------------

// The two calculations are written apart: the forward one from a package in one pass, the gross-up trying
// salaries. A package of P with the employer's medical contribution c inside it is a salary of P − c with
// the same contribution beside it; so in every year, the gross-up to a net just below the forward
// calculation's take-home pay finds that salary, with the same tax, UIF and deductions.
TEST(LaterYearPackage, GrossUpAndForwardAgreeInEveryYear) {
    for (const TaxYearFacts* year : KnownTaxYears)
        for (auto period : {Annual, Monthly})
            for (int variant = 0; variant < 12; ++variant) {
                const double scale = period == Annual ? 1.0 : 1.0 / 12.0;
                PackageInput base = Entered([&](auto& p) {
                    p.Age = std::int16_t(variant % 3 == 0 ? 40 : variant % 3 == 1 ? 70 : 80);
                    p.PensionCont = variant % 4 == 0 ? 0 : variant % 4 == 1 ? 7.5 : 20;
                    p.EmployerPenCont = variant % 2 == 0 ? 10 : 0;
                    p.ProvCont = variant % 5 == 0 ? 5 : 0;
                    p.EmployerProvCont = variant % 3 == 2 ? 8 : 0;
                    p.RAEntered = variant % 4 == 3 ? std::round(30000 * scale) : 0;
                    p.Directive = variant == 7 ? "y" : "n";
                    p.PMems = variant % 3;
                    p.AddBens = variant % 4 == 2 ? 2 : 0;
                    p.MedAidContCC = variant % 2 == 1 ? std::round(18000 * scale) : 0;
                    p.CompCar = variant % 6 == 5 ? 300000 : 0;
                    p.EmployeeUIF = 1;
                    p.EmployerUIF = 1;
                    p.SkillLevy = 1;
                    p.UIFLimit = 12478;
                    p.PayDate = year->EndDay;
                });
                const double packages[] = {60000, 250000, 900000, 2500000};
                PackageInput forwardIn = base;
                forwardIn.Package = std::round(packages[variant % 4] * scale);
                PackageResult forward;
                ASSERT_EQ(SalPackForward(*year, forwardIn, period, forward), PackageStop::None);
                const double takeHome = AmbrovelTakeHome(forwardIn, forward);

                PackageInput grossIn = base;
                grossIn.NetReq = takeHome - 1e-4;
                PackageResult gross;
                ASSERT_EQ(SalPackGrossUp(*year, grossIn, period, gross), PackageStop::None) << year->Label;
                const std::string where = std::string(year->Label) + (period == Annual ? " annual" : " monthly") +
                                          " variant " + std::to_string(variant);
                EXPECT_EQ(gross.TrialSalary, forwardIn.Package - base.MedAidContCC) << where;
                EXPECT_NEAR(gross.TaxDeduct, forward.TaxDeduct, 1e-6) << where;
                EXPECT_NEAR(gross.UIFCont, forward.UIFCont, 1e-9) << where;
                EXPECT_NEAR(gross.SkillLevAmt, forward.SkillLevAmt, 1e-6) << where;
                EXPECT_NEAR(gross.RetireDeduct, forward.RetireDeduct, 1e-6) << where;
                EXPECT_NEAR(gross.RADeduct, forward.RADeduct, 1e-6) << where;
                EXPECT_EQ(gross.MedCredit, forward.MedCredit) << where;
                EXPECT_EQ(gross.TaxFreeMed, forward.TaxFreeMed) << where;
            }
}

} // namespace
} // namespace salvero
