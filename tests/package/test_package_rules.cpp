/*
 * Tests the 2009/10 salary package rules, each compared with exact or near-exact expected doubles.
 * The pieces come first: the split of the employer's medical contribution at the cap, the three
 * R/A limits, and the car benefit. Then come the two calculations through CalculatePackage. The
 * Salvero window searches whole-rand trial salaries until the net passes the amount required, and
 * the Ambrovel window works the take-home out of the package in one pass. The window tests check
 * the stops, the figures kept from an earlier result, and the entries Calculate writes back into
 * the input. A fresh PackageResult stands for a fresh window, and one reused across calls stands
 * for a window calculated again.
 */
#include "PackageEntries.h"
#include "package/SalaryPackage.h"
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace salvero {
namespace {

using test::Annual;
using test::Entered;
using test::Monthly;

// --- MedicalSplit ---------------------------------------------------------------------------------

struct MedicalCase {
    // One row of the medical table: the employer's contribution, the counts of principal members
    // and additional beneficiaries, the period, and the expected taxable excess and tax-free part.
    const char* name;
    double contribution, pMems, addBens;
    PackagePeriod period;
    double excess, taxFree;
};

class MedicalSplitTable : public ::testing::TestWithParam<MedicalCase> {};

// MedicalSplit returns both halves; for every case the two add up to the contribution.
TEST_P(MedicalSplitTable, SplitsTheEmployersContributionAtTheCap) {
    const auto& c = GetParam();
    const auto r = MedicalSplit(TaxYear2010, c.contribution, c.pMems, c.addBens, c.period);
    EXPECT_EQ(r.MedExcess, c.excess);
    EXPECT_EQ(r.TaxFreeMed, c.taxFree);
}

// Caps traced: one member a month is 625, so 1000 splits 375/625. One member and one beneficiary
// for a year is 12 × (625 + 380) = 12060, and a contribution exactly at that is all tax-free. Two
// members for a year is 2 × 625 × 12 = 15000, leaving 5000 of 20000. Two members and one
// beneficiary a month is 1630, leaving 370 of 2000.
INSTANTIATE_TEST_SUITE_P(
    Cases, MedicalSplitTable,
    ::testing::Values(MedicalCase{"MonthlyAboveCapOneMember", 1000, 1, 0, Monthly, 375, 625},
                      MedicalCase{"MonthlyBelowCap", 500, 1, 0, Monthly, 0, 500},
                      MedicalCase{"NothingContributed", 0, 0, 0, Monthly, 0, 0},
                      MedicalCase{"ExactlyAtCapCountsAsAtLeast", 12060, 1, 1, Annual, 0, 12060},
                      MedicalCase{"AnnualCapIsTwelveMonths", 20000, 2, 0, Annual, 5000, 15000},
                      MedicalCase{"NoMembersEverythingTaxable", 800, 0, 0, Monthly, 800, 0},
                      MedicalCase{"AdditionalBeneficiaries", 2000, 2, 1, Monthly, 370, 1630}),
    [](const auto& info) { return std::string(info.param.name); });

// --- RALimit --------------------------------------------------------------------------------------

struct RACase {
    // An R/A case: the pension deducted, the base limit C is taken from, the entry, the directive
    // text, and the expected limits A and C with the allowed deduction.
    const char* name;
    double pen, nonRetBase, entered;
    const char* directive;
    PackagePeriod period;
    double limitA, limitC, deduct;
};

class RALimitTable : public ::testing::TestWithParam<RACase> {};

// Per these cases the allowed amount is the entry capped at the largest of A, B and C, while any
// directive other than "n" lets the whole entry through.
TEST_P(RALimitTable, AllowsTheGreatestLimitUnlessADirectiveSaysOtherwise) {
    const auto& c = GetParam();
    const auto r = RALimit(TaxYear2010, c.pen, c.nonRetBase, c.entered, c.directive, c.period);
    EXPECT_EQ(r.LimitA, c.limitA);
    EXPECT_EQ(r.LimitC, c.limitC);
    EXPECT_EQ(r.RADeduct, c.deduct);
}

// Traced: annual A is 3500 less the pension, so a pension of 9000 gives −5500, and B (1750 a year)
// then caps the 5000 entered. C is 15 % of the base, 0.15 × 60001 = 9000.15, above an entry of
// 6000 which therefore stands, whereas 0.15 × 30001 = 4500.15 caps it. With no pension and no
// base, A's 3500 beats B's 1750.
INSTANTIATE_TEST_SUITE_P(
    Cases, RALimitTable,
    ::testing::Values(RACase{"NegativeLimitAGivesWayToB", 9000, 0, 5000, "n", Annual, -5500, 0, 1750},
                      // Monthly B is 1750 ÷ 12 exactly as computed: 145.83333333333334.
                      RACase{"MonthlyLimitAAndB", 750, 0, 500, "n", Monthly, (3500.0 - 12.0 * 750.0) / 12.0,
                             0, 1750.0 / 12.0},
                      RACase{"EnteredBelowLimitCStands", 0, 60001, 6000, "n", Annual, 3500, 0.15 * 60001,
                             6000},
                      RACase{"LimitCGoverns", 0, 30001, 6000, "n", Annual, 3500, 0.15 * 30001, 0.15 * 30001},
                      RACase{"LimitAGoverns", 0, 0, 6000, "n", Annual, 3500, 0, 3500},
                      RACase{"DirectiveYesIsUnlimited", 1000, 0, 50000, "y", Annual, 2500, 0, 50000},
                      RACase{"AnyDirectiveOtherThanNIsUnlimited", 0, 0, 9000, "", Annual, 3500, 0, 9000}),
    [](const auto& info) { return std::string(info.param.name); });

// --- CarBenefit ----------------------------------------------------------------------------------

struct CarCase {
    // The car value, the period, and the expected taxable benefit as an exact double.
    double value;
    PackagePeriod period;
    double benefit;
};

class CarBenefitTable : public ::testing::TestWithParam<CarCase> {};

// 2.5% of the value a month, and for the year that monthly figure × 12: value × 0.025 × 12 from the left.
// Neither value × 0.3 nor value × (0.025 × 12) gives these doubles.
TEST_P(CarBenefitTable, IsTheValueTimesTwoAndAHalfPercentThenTimesTwelve) {
    EXPECT_EQ(CarBenefit(TaxYear2010, GetParam().value, GetParam().period), GetParam().benefit);
}

// 250000 × 0.025 × 12 is exactly 75000; the other values show the rounding the left-to-right order
// leaves in the last digit.
INSTANTIATE_TEST_SUITE_P(Cases, CarBenefitTable,
                         ::testing::Values(CarCase{99999.99, Annual, 29999.997000000003},
                                           CarCase{333333.33, Annual, 99999.99900000001},
                                           CarCase{99999.99, Monthly, 2499.9997500000004},
                                           CarCase{250000, Annual, 75000}));

// --- SalPackGrossUp: worked examples ----------------------------------------------------------

struct GrossUpCase {
    // A Salvero case: the period, the entries, the whole-rand trial salary the search stops at,
    // its tax, and the gross and total cost to company.
    const char* name;
    PackagePeriod period;
    PackageInput input;
    double trialSalary, taxDeduct, grossSal, totCostComp;
};

class GrossUpTable : public ::testing::TestWithParam<GrossUpCase> {};

// The trial salary is compared exactly because the search steps in whole rands; the money figures
// only to within a few units in the last place.
TEST_P(GrossUpTable, FindsTheFirstSalaryAboveTheNetAndItsFigures) {
    const auto& c = GetParam();
    PackageInput in = c.input;
    PackageResult r;
    const auto calc = CalculatePackage(TaxYear2010, PackageWindow::Salvero, c.period, in, r);
    ASSERT_EQ(calc.Stop, PackageStop::None);
    EXPECT_FALSE(r.NoResult);
    EXPECT_EQ(r.TrialSalary, c.trialSalary);
    EXPECT_DOUBLE_EQ(r.TaxDeduct, c.taxDeduct);
    EXPECT_DOUBLE_EQ(calc.GrossSal, c.grossSal);
    EXPECT_DOUBLE_EQ(calc.TotCostComp, c.totCostComp);
}

// Annual net 100000 stops at 110054, whose net 110054 − 10053.72 = 100000.28 is the first to pass
// the amount required. The gross printed is the net required plus the tax, 110053.72, not the
// trial salary. Medical above the cap: the 375 excess is taxed, and the total adds the employer's
// 1000. Below the cap it adds the 500 instead.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, GrossUpTable,
    ::testing::Values(
        GrossUpCase{"AnnualNet100000", Annual, Entered([](auto& in) { in.NetReq = 100000; }), 110054,
                    10053.72, 110053.72, 110053.72},
        GrossUpCase{"MonthlyNet10000", Monthly, Entered([](auto& in) { in.NetReq = 10000; }), 11223, 1222.75,
                    11222.75, 11222.75},
        GrossUpCase{"MonthlyMedicalAboveCap", Monthly, Entered([](auto& in) {
                        in.NetReq = 10000;
                        in.MedAidContCC = 1000;
                        in.PMems = 1;
                    }),
                    11348, 1347.75, 11347.75, 12347.75},
        GrossUpCase{"MonthlyMedicalBelowCap", Monthly, Entered([](auto& in) {
                        in.NetReq = 10000;
                        in.MedAidContCC = 500;
                        in.PMems = 1;
                    }),
                    11223, 1222.75, 11222.75, 11722.75},
        // Pension 7.5% of 118977 = 8923.275; limit A negative, B (1750) and C (0) lose to the 0 entered.
        GrossUpCase{"AnnualPension", Annual, Entered([](auto& in) {
                        in.NetReq = 100000;
                        in.PensionCont = 7.5;
                    }),
                    118977, (118977 - 118977 * 7.5 / 100 - 54200) * 18 / 100, 100000 + 8923.275 + 10053.6705,
                    100000 + 8923.275 + 10053.6705},
        // The monthly gross adds the employee's medical aid; the annual one leaves it out.
        GrossUpCase{"MonthlyGrossAddsMedAidCont", Monthly, Entered([](auto& in) {
                        in.NetReq = 10000;
                        in.MedAidCont = 300;
                    }),
                    11323, 1322.75, 10000 + 1322.75 + 300, 10000 + 1322.75 + 300},
        GrossUpCase{"AnnualGrossLeavesMedAidContOut", Annual, Entered([](auto& in) {
                        in.NetReq = 100000;
                        in.MedAidCont = 3600;
                    }),
                    110844, 10843.92, 110843.92, 110843.92}),
    [](const auto& info) { return std::string(info.param.name); });

// Both nets start their search just above themselves and stop one rand higher. C then is 0.15 ×
// 60001 = 9000.15, above the 6000 entered, which stands. Or C is 0.15 × 30001 = 4500.15, which
// caps it; A (3500) and B (1750) lose to C in both.
TEST(GrossUp, RALimitCGovernsOnlyWhereTheSalaryIsSmall) {
    for (const auto& [net, salary, deduct] :
         {std::tuple{60000.0, 60001.0, 6000.0}, {30000.0, 30001.0, 4500.15}}) {
        // The structured binding is copied into its own capture because C++17 lambdas cannot
        // capture structured bindings directly.
        PackageInput in = Entered([&, net = net](auto& p) {
            p.NetReq = net;
            p.RAEntered = 6000;
        });
        PackageResult r;
        CalculatePackage(TaxYear2010, PackageWindow::Salvero, Annual, in, r);
        EXPECT_EQ(r.TrialSalary, salary);
        EXPECT_DOUBLE_EQ(r.LimitC, 0.15 * salary);
        EXPECT_DOUBLE_EQ(r.RADeduct, deduct);
        // The entry is overwritten with the allowed amount, so the next Calculate starts from
        // 4500.15 rather than 6000.
        EXPECT_EQ(in.RAEntered, r.RADeduct) << "the allowed amount replaces the entry";
    }
}

// A "y" directive lifts every limit, and the 50000 entry is neither cut nor rewritten.
TEST(GrossUp, DirectiveYesDeductsTheWholeEntryAndKeepsIt) {
    PackageInput in = Entered([](auto& p) {
        p.NetReq = 200000;
        p.RAEntered = 50000;
        p.Directive = "y";
    });
    PackageResult r;
    CalculatePackage(TaxYear2010, PackageWindow::Salvero, Annual, in, r);
    EXPECT_EQ(r.RADeduct, 50000);
    EXPECT_EQ(in.RAEntered, 50000);
    // Taxable income is the salary less the 50000.
    EXPECT_DOUBLE_EQ(r.TaxDeduct, ScaleTax(TaxYear2010, r.TrialSalary - 50000) - 9756);
}

// From 65 the medical deduction lowers taxable income and is kept in the entry; the gross adds it
// to the net and the tax.
TEST(GrossUp, MedicalDeductionsCountFrom65AndAreClearedBelow) {
    PackageInput at65 = Entered([](auto& p) {
        p.Age = 65;
        p.NetReq = 100000;
        p.MedDeduct = 2000;
    });
    PackageResult r65;
    const auto c65 = CalculatePackage(TaxYear2010, PackageWindow::Salvero, Annual, at65, r65);
    EXPECT_EQ(r65.MedDeduct, 2000);
    EXPECT_EQ(at65.MedDeduct, 2000);
    // Net = T − 2000 − ((T − 2000) × 0.18 − 15156) must pass 100000.
    EXPECT_DOUBLE_EQ(r65.TaxDeduct, (r65.TrialSalary - 2000) * 18 / 100 - 15156);
    EXPECT_DOUBLE_EQ(c65.GrossSal, 100000 + 2000 + r65.TaxDeduct);

    // Copied after the first Calculate, which left the 2000 in place at 65, so only the age
    // differs between the two runs.
    PackageInput at64 = at65;
    at64.Age = 64;
    PackageResult r64;
    CalculatePackage(TaxYear2010, PackageWindow::Salvero, Annual, at64, r64);
    EXPECT_EQ(at64.MedDeduct, 0);
    EXPECT_EQ(r64.MedDeduct, 0);
    // 110054 is the same trial salary as the plain annual net of 100000, so below 65 the medical
    // entry plays no part in the search.
    EXPECT_EQ(r64.TrialSalary, 110054);
}

// A first result exists, and then a net of 0 stops with NothingToCalculate, which has an empty
// message. The new age and R/A entry are not worked into the kept figures.
TEST(GrossUp, NetOfZeroKeepsThePreviousFiguresWithoutAMessage) {
    PackageInput in = Entered([](auto& p) {
        p.NetReq = 10000;
        p.MedAidContCC = 1000;
        p.PMems = 1;
        p.RAEntered = 100;
    });
    PackageResult r;
    CalculatePackage(TaxYear2010, PackageWindow::Salvero, Monthly, in, r);
    const PackageResult before = r;
    in.NetReq = 0;
    in.Age = 30;
    in.RAEntered = 400;
    const auto c = CalculatePackage(TaxYear2010, PackageWindow::Salvero, Monthly, in, r);
    EXPECT_EQ(c.Stop, PackageStop::NothingToCalculate);
    EXPECT_TRUE(PackageStopMessage(c.Stop).empty());
    EXPECT_TRUE(r.NoResult);
    EXPECT_EQ(r.TaxFreeMed, 0) << "the tax-free medical part is the one figure not kept";
    EXPECT_EQ(r.MedExcess, before.MedExcess);
    EXPECT_EQ(r.TaxDeduct, before.TaxDeduct);
    EXPECT_EQ(r.TrialSalary, before.TrialSalary);
    EXPECT_EQ(in.RAEntered, 400) << "the R/A field keeps its amount";
    // The totals are worked out again from the kept figures and the new entries.
    EXPECT_DOUBLE_EQ(c.GrossSal, 0 + before.TaxDeduct);
    EXPECT_DOUBLE_EQ(c.TotCostComp, c.GrossSal + 1000);
}

// 60000 of travel is more than the 50000 required, so the search never starts. The medical entry
// below 65 is not cleared because the stop comes first, and without a result there is no once-off
// car cost.
TEST(GrossUp, FringeBenefitsAboveTheNetStopBeforeTheMedicalEntryIsCleared) {
    PackageInput in = Entered([](auto& p) {
        p.NetReq = 50000;
        p.TravAll = 60000;
        p.MedDeduct = 700;
    });
    PackageResult r;
    const auto c = CalculatePackage(TaxYear2010, PackageWindow::Salvero, Annual, in, r);
    EXPECT_EQ(c.Stop, PackageStop::FringeBenefitsTooHigh);
    EXPECT_EQ(PackageStopMessage(c.Stop), "Fringe benefits more than salary required!");
    EXPECT_TRUE(r.NoResult);
    EXPECT_EQ(in.MedDeduct, 700);
    EXPECT_EQ(c.OnceOff, 0);
}

TEST(GrossUp, FringeCheckSubtractsTheRAEntryBeforeLimiting) {
    // 60000 travel − 15000 R/A = 45000, not above the 50000 required: the search runs.
    PackageInput in = Entered([](auto& p) {
        p.NetReq = 50000;
        p.TravAll = 60000;
        p.RAEntered = 15000;
    });
    PackageResult r;
    EXPECT_EQ(SalPackGrossUp(TaxYear2010, in, Annual, r), PackageStop::None);
    // Having run, the search caps the 15000 entry at the limits for the salary it found.
    EXPECT_LT(r.RADeduct, 15000);
}

// Each pair of percentages takes all of the salary or more, so no trial salary can ever reach the
// net. The search reports that at once for both periods and leaves the previous figures as they
// were.
TEST(GrossUp, ContributionsTakingEveryRandEndWithoutResultAtOnce) {
    for (const auto& [pension, provident] :
         {std::pair{60.0, 40.0}, {100.0, 0.0}, {0.0, 100.0}, {80.0, 70.0}}) {
        for (auto period : {Annual, Monthly}) {
            PackageInput in = Entered([pension = pension, provident = provident](auto& p) {
                p.NetReq = 10000;
                p.PensionCont = pension;
                p.ProvCont = provident;
            });
            PackageResult r;
            r.TaxDeduct = 123; // a previous figure
            EXPECT_EQ(SalPackGrossUp(TaxYear2010, in, period, r), PackageStop::NoSalaryReachesNet);
            EXPECT_TRUE(r.NoResult);
            EXPECT_EQ(r.TaxDeduct, 123);
            EXPECT_FALSE(PackageStopMessage(PackageStop::NoSalaryReachesNet).empty());
        }
    }
}

// The largest net the field takes, less 12.5 % in funds and 1 % UIF and taxed at the top rate,
// still ends the search with a trial salary between 150 and 250 million.
TEST(GrossUp, TheLargestNetIsFoundAroundTwoHundredMillion) {
    PackageInput in = Entered([](auto& p) {
        p.NetReq = 99999999.99;
        p.PensionCont = 7.5;
        p.ProvCont = 5;
        p.EmployeeUIF = 1;
        p.UIFLimit = 12478;
    });
    PackageResult r;
    ASSERT_EQ(SalPackGrossUp(TaxYear2010, in, Monthly, r), PackageStop::None);
    EXPECT_GT(r.TrialSalary, 1.5e8);
    EXPECT_LT(r.TrialSalary, 2.5e8);
}

// --- Calculate as the window runs it -------------------------------------------------------------

TEST(PackageWindowCalculate, FreshWindowShowsZerosEverywhere) {
    // A window with nothing entered stops without a result and shows 0 in every total, in both
    // windows.
    for (auto window : {PackageWindow::Salvero, PackageWindow::Ambrovel}) {
        PackageInput in;
        PackageResult r;
        const auto c = CalculatePackage(TaxYear2010, window, Monthly, in, r);
        EXPECT_EQ(c.Stop, PackageStop::NothingToCalculate);
        EXPECT_EQ(c.GrossSal, 0);
        EXPECT_EQ(c.TotCostComp, 0);
        EXPECT_EQ(c.OnceOff, 0);
        EXPECT_EQ(r.TaxDeduct, 0);
        EXPECT_TRUE(r.NoResult);
    }
}

// Three principal members become two, and the window is told to show a message. The cap is then 2
// × 625 = 1250 a month, leaving 2000 − 1250 = 750 taxable.
TEST(PackageWindowCalculate, MoreThanTwoPrincipalMembersAreCappedWithAMessage) {
    PackageInput in = Entered([](auto& p) {
        p.Package = 10000;
        p.PMems = 3;
        p.MedAidContCC = 2000;
    });
    PackageResult r;
    const auto c = CalculatePackage(TaxYear2010, PackageWindow::Ambrovel, Monthly, in, r);
    EXPECT_TRUE(c.PrincipalMembersCapped);
    EXPECT_EQ(in.PMems, 2);
    EXPECT_EQ(r.TaxFreeMed, 1250);
    EXPECT_EQ(r.MedExcess, 750);
}

// The once-off figure is the car value, and only while the car has no cost-to-company amount and
// there is a result.
TEST(PackageWindowCalculate, OnceOffCarCostShowsOnlyWithoutACarCostToCompany) {
    PackageInput in = Entered([](auto& p) {
        p.NetReq = 100000;
        p.CompCar = 250000;
    });
    PackageResult r;
    EXPECT_EQ(CalculatePackage(TaxYear2010, PackageWindow::Salvero, Annual, in, r).OnceOff, 250000);
    in.CompCarCC = 30000;
    const auto c = CalculatePackage(TaxYear2010, PackageWindow::Salvero, Annual, in, r);
    EXPECT_EQ(c.OnceOff, 0);
    // With a cost-to-company amount the car's 30000 goes into the total instead of showing as a
    // once-off cost.
    EXPECT_DOUBLE_EQ(c.TotCostComp, c.GrossSal + 30000);
    in.CompCarCC = 0;
    in.NetReq = 0;
    EXPECT_EQ(CalculatePackage(TaxYear2010, PackageWindow::Salvero, Annual, in, r).OnceOff, 0) << "no result, no once-off";
}

// 7.5 % of 10000 is 750 a month, so monthly A is (3500 − 9000) ÷ 12, which is negative; C is 0.
// The 500 entry is therefore cut to B, 1750 ÷ 12. Calculating again from that value changes
// nothing.
TEST(PackageWindowCalculate, AllowedRAReplacesTheEntryAndASecondCalculateStartsFromIt) {
    PackageInput in = Entered([](auto& p) {
        p.Package = 10000;
        p.PensionCont = 7.5;
        p.RAEntered = 500;
    });
    PackageResult first;
    CalculatePackage(TaxYear2010, PackageWindow::Ambrovel, Monthly, in, first);
    EXPECT_EQ(in.RAEntered, 1750.0 / 12.0);
    PackageResult second;
    CalculatePackage(TaxYear2010, PackageWindow::Ambrovel, Monthly, in, second);
    EXPECT_EQ(second.RADeduct, first.RADeduct);
    EXPECT_EQ(second.TaxDeduct, first.TaxDeduct);
}

// Below 65 a Calculate that reaches the age step clears the medical entry on an Ambrovel window
// too.
TEST(PackageWindowCalculate, MedicalEntryBelow65IsGoneAfterCalculate) {
    PackageInput in = Entered([](auto& p) {
        p.Package = 10000;
        p.MedDeduct = 1000;
    });
    PackageResult r;
    CalculatePackage(TaxYear2010, PackageWindow::Ambrovel, Monthly, in, r);
    EXPECT_EQ(in.MedDeduct, 0);
}

// What "R/A ded." and "Medical deductions" show after Calculate, and the totals built on them. Without a
// result the R/A field keeps what it held and the medical entry stays unless the age step was reached.
struct ShownFieldsCase {
    // A case for the shown fields: the window, the period, the entries, the expected stop, the
    // values the R/A and medical fields show afterwards, and the gross or take-home.
    const char* name;
    PackageWindow window;
    PackagePeriod period;
    PackageInput input;
    PackageStop stop;
    double raShown, medShown, grossSal;
};

class ShownFields : public ::testing::TestWithParam<ShownFieldsCase> {};

// Checks both the figures Calculate returns and the entries it leaves in the input, since the
// window shows the input's fields.
TEST_P(ShownFields, RAAndMedicalFieldsAfterCalculate) {
    const auto& c = GetParam();
    PackageInput in = c.input;
    PackageResult r; // a fresh window
    const auto calc = CalculatePackage(TaxYear2010, c.window, c.period, in, r);
    EXPECT_EQ(calc.Stop, c.stop);
    EXPECT_EQ(calc.RADeduct, c.raShown);
    EXPECT_EQ(calc.MedDeduct, c.medShown);
    EXPECT_EQ(in.RAEntered, c.raShown) << "the next Calculate starts from what the field shows";
    EXPECT_EQ(in.MedDeduct, c.medShown);
    EXPECT_DOUBLE_EQ(calc.GrossSal, c.grossSal);
}

// Traced grosses: a net of 0 with 1000 of medical gives 0 + 1000, and a month adds the employee's
// 300 medical aid for 1300. The fringe stop keeps 700 of medical, so 50000 + 700. A package of 0
// takes the medical entry off, giving 0 − 1000. A net of 30000 gets an R/A of 0.15 × 30001 =
// 4500.15, and its gross equals the net.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownFields,
    ::testing::Values(ShownFieldsCase{"NetOfZeroKeepsBothEntries", PackageWindow::Salvero, Annual,
                                      Entered([](auto& p) {
                                          p.RAEntered = 500;
                                          p.MedDeduct = 1000;
                                      }),
                                      PackageStop::NothingToCalculate, 500, 1000, 1000},
                      ShownFieldsCase{"MonthlyNetOfZeroAddsTheMedicalAid", PackageWindow::Salvero, Monthly,
                                      Entered([](auto& p) {
                                          p.MedDeduct = 1000;
                                          p.MedAidCont = 300;
                                      }),
                                      PackageStop::NothingToCalculate, 0, 1000, 1300},
                      ShownFieldsCase{"FringeCheckStopsBeforeTheAgeStep", PackageWindow::Salvero, Annual,
                                      Entered([](auto& p) {
                                          p.NetReq = 50000;
                                          p.TravAll = 60000;
                                          p.RAEntered = 500;
                                          p.MedDeduct = 700;
                                      }),
                                      PackageStop::FringeBenefitsTooHigh, 500, 700, 50000 + 700},
                      ShownFieldsCase{"NoSalaryStopsAfterTheAgeStep", PackageWindow::Salvero, Annual,
                                      Entered([](auto& p) {
                                          p.NetReq = 5000;
                                          p.PensionCont = 60;
                                          p.ProvCont = 40;
                                          p.RAEntered = 500;
                                          p.MedDeduct = 700;
                                      }),
                                      PackageStop::NoSalaryReachesNet, 500, 0, 5000},
                      ShownFieldsCase{"PackageOfZeroTakesTheMedicalEntryOffTheTakeHome",
                                      PackageWindow::Ambrovel, Monthly, Entered([](auto& p) {
                                          p.RAEntered = 500;
                                          p.MedDeduct = 1000;
                                      }),
                                      PackageStop::NothingToCalculate, 500, 1000, -1000},
                      ShownFieldsCase{"AResultShowsTheAllowedRAAndClearsTheMedicalEntry",
                                      PackageWindow::Salvero, Annual, Entered([](auto& p) {
                                          p.NetReq = 30000;
                                          p.RAEntered = 6000;
                                          p.MedDeduct = 700;
                                      }),
                                      PackageStop::None, 0.15 * 30001, 0, 30000},
                      ShownFieldsCase{"FromSixtyFiveTheMedicalEntryStays", PackageWindow::Ambrovel, Annual,
                                      Entered([](auto& p) {
                                          p.Age = 65;
                                          p.Package = 100000;
                                          p.MedDeduct = 2000;
                                      }),
                                      PackageStop::None, 0, 2000, 100000 - 2000 - (ScaleTax(TaxYear2010, 98000) - 15156)}),
    [](const auto& info) { return std::string(info.param.name); });

// --- SalPackForward: worked examples ---------------------------------------------------------

struct ForwardCase {
    // A forward case: the period, the entries, and the expected tax, take-home and total cost to
    // company.
    const char* name;
    PackagePeriod period;
    PackageInput input;
    double taxDeduct, takeHome, totCostComp;
};

class ForwardTable : public ::testing::TestWithParam<ForwardCase> {};

// SalPackForward has no search, so the trial salary stays 0; the ExactFigures table relies on
// that.
TEST_P(ForwardTable, WorksOutTheTakeHomePayInOnePass) {
    const auto& c = GetParam();
    PackageInput in = c.input;
    PackageResult r;
    const auto calc = CalculatePackage(TaxYear2010, PackageWindow::Ambrovel, c.period, in, r);
    ASSERT_EQ(calc.Stop, PackageStop::None);
    EXPECT_DOUBLE_EQ(r.TaxDeduct, c.taxDeduct);
    EXPECT_DOUBLE_EQ(calc.GrossSal, c.takeHome);
    EXPECT_DOUBLE_EQ(calc.TotCostComp, c.totCostComp);
}

// Traced take-homes: 120000 − 11844 = 108156. A 2000 travel allowance lowers the tax but stays in
// the take-home: 10000 − 843 = 9157. Above the cap, 10000 − 874.5 − 1000 = 8125.5. The UIF case is
// 20000 − 3542 − 120 (1 % of the 12000 ceiling) = 16338, with a total of 20000 + 120 + 200 skills
// levy = 20320. A package of 1000 with 5000 travel gives a pension of 10 % of −4000, and taking
// off −400 adds it.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ForwardTable,
    ::testing::Values(ForwardCase{"AnnualPackage", Annual, Entered([](auto& in) { in.Package = 120000; }),
                                  11844, 108156, 120000},
                      ForwardCase{"MonthlyPackage", Monthly, Entered([](auto& in) { in.Package = 10000; }),
                                  987, 9013, 10000},
                      ForwardCase{"TravelAllowanceStaysInTakeHome", Monthly, Entered([](auto& in) {
                                      in.Package = 10000;
                                      in.TravAll = 2000;
                                  }),
                                  843, 9157, 10000},
                      ForwardCase{"MedicalAboveCap", Monthly, Entered([](auto& in) {
                                      in.Package = 10000;
                                      in.MedAidContCC = 1000;
                                      in.PMems = 1;
                                  }),
                                  874.5, 8125.5, 10000},
                      ForwardCase{"MedicalBelowCap", Monthly, Entered([](auto& in) {
                                      in.Package = 10000;
                                      in.MedAidContCC = 500;
                                      in.PMems = 1;
                                  }),
                                  897, 8603, 10000},
                      ForwardCase{"AnnualPension", Annual, Entered([](auto& in) {
                                      in.Package = 120000;
                                      in.PensionCont = 7.5;
                                  }),
                                  10224, 100776, 120000},
                      ForwardCase{"MonthlyPensionAndRA", Monthly, Entered([](auto& in) {
                                      in.Package = 10000;
                                      in.PensionCont = 7.5;
                                      in.RAEntered = 500;
                                  }),
                                  825.75, 10000 - 750 - 825.75, 10000},
                      ForwardCase{"UIFCeilingAndSkillsLevy", Monthly, Entered([](auto& in) {
                                      in.Package = 20000;
                                      in.EmployeeUIF = 1;
                                      in.EmployerUIF = 1;
                                      in.UIFLimit = 12000;
                                      in.SkillLevy = 1;
                                  }),
                                  3542, 16338, 20320},
                      // A package smaller than its parts: negative pensionable salary, shown as computed.
                      ForwardCase{"PackageSmallerThanItsParts", Annual, Entered([](auto& in) {
                                      in.Package = 1000;
                                      in.TravAll = 5000;
                                      in.PensionCont = 10;
                                  }),
                                  0, 1000 + 400, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// Monthly A is (3500 − 12 × 750) ÷ 12 = −5500 ÷ 12; with C at 0, B's 1750 ÷ 12 caps the 500 entry.
TEST(Forward, PensionAndLimitsOfTheMonthlyExample) {
    PackageInput in = Entered([](auto& p) {
        p.Package = 10000;
        p.PensionCont = 7.5;
        p.RAEntered = 500;
    });
    PackageResult r;
    SalPackForward(TaxYear2010, in, Monthly, r);
    EXPECT_EQ(r.PenDeduct, 750);
    EXPECT_DOUBLE_EQ(r.LimitA, -458.33333333333331);
    EXPECT_EQ(r.RADeduct, 145.83333333333334);
}

// Employee UIF is 1 % of the 12000 ceiling = 120, and the employer's 2 % of it is 240. The skills
// levy is 1 % of the whole 20000 = 200.
TEST(Forward, UIFIsReckonedOnTheCeilingAndSkillsLevyOnTheWholeBase) {
    PackageInput in = Entered([](auto& p) {
        p.Package = 20000;
        p.EmployeeUIF = 1;
        p.EmployerUIF = 2;
        p.UIFLimit = 12000;
        p.SkillLevy = 1;
    });
    PackageResult r;
    SalPackForward(TaxYear2010, in, Monthly, r);
    EXPECT_EQ(r.UIFCont, 120);
    EXPECT_EQ(r.UIFContCC, 240);
    EXPECT_EQ(r.SkillLevAmt, 200);
}

// A package of 0 keeps the previous tax, and the medical entry survives because the stop comes
// before the age step.
TEST(Forward, PackageOfZeroKeepsThePreviousFigures) {
    PackageInput in = Entered([](auto& p) { p.Package = 10000; });
    PackageResult r;
    SalPackForward(TaxYear2010, in, Monthly, r);
    const double tax = r.TaxDeduct;
    in.Package = 0;
    in.MedDeduct = 500;
    EXPECT_EQ(SalPackForward(TaxYear2010, in, Monthly, r), PackageStop::NothingToCalculate);
    EXPECT_EQ(r.TaxDeduct, tax);
    EXPECT_TRUE(r.NoResult);
    EXPECT_EQ(in.MedDeduct, 500) << "the stop comes before the age step";
}

// --- Both calculations to the last binary digit ---------------------------------------------------

// Figures worked out independently in the order the rules write them (a × b ÷ c left to right, the car
// benefit as value × 0.025 × 12, the monthly limit A as (3500 − 12 × pension) ÷ 12, the monthly tax as the
// annual tax after rebate ÷ 12, sums left to right). Another order of the same operations lands a few units
// in the last place away, which a tolerance would not see: these compare exactly.
struct ExactCase {
    // An exact case: the window, the period, the entries, and every figure expected in the result,
    // plus the two totals.
    const char* name;
    PackageWindow window;
    PackagePeriod period;
    PackageInput input;
    PackageResult expected; // TrialSalary 0 for the forward calculation
    double grossSal, totCostComp;
};

class ExactFigures : public ::testing::TestWithParam<ExactCase> {};

// Every comparison is bit-exact, so a change to the order of any multiplication, division or sum
// shows up here even when the value hardly moves.
TEST_P(ExactFigures, EveryFigureIsTheDoubleTheRulesOrderGives) {
    const auto& c = GetParam();
    PackageInput in = c.input;
    PackageResult r;
    const auto calc = CalculatePackage(TaxYear2010, c.window, c.period, in, r);
    ASSERT_EQ(calc.Stop, PackageStop::None);
    const PackageResult& e = c.expected;
    EXPECT_EQ(r.TrialSalary, e.TrialSalary);
    EXPECT_EQ(r.PenDeduct, e.PenDeduct);
    EXPECT_EQ(r.ProvDeduct, e.ProvDeduct);
    EXPECT_EQ(r.RADeduct, e.RADeduct);
    EXPECT_EQ(r.LimitA, e.LimitA);
    EXPECT_EQ(r.LimitC, e.LimitC);
    EXPECT_EQ(r.NonRetBase, e.NonRetBase);
    EXPECT_EQ(r.UIFCont, e.UIFCont);
    EXPECT_EQ(r.UIFContCC, e.UIFContCC);
    EXPECT_EQ(r.SkillLevAmt, e.SkillLevAmt);
    EXPECT_EQ(r.TaxDeduct, e.TaxDeduct);
    EXPECT_EQ(r.MedExcess, e.MedExcess);
    EXPECT_EQ(calc.GrossSal, c.grossSal);
    EXPECT_EQ(calc.TotCostComp, c.totCostComp);
}

// Sets the compared result fields in the order the ExactCase rows list them; fields it does not
// set stay at their defaults.
PackageResult Figures(double trialSalary, double pen, double prov, double ra, double limitA, double limitC,
                      double nonRetBase, double uif, double uifCC, double skills, double tax,
                      double medExcess) {
    PackageResult r;
    r.TrialSalary = trialSalary;
    r.PenDeduct = pen;
    r.ProvDeduct = prov;
    r.RADeduct = ra;
    r.LimitA = limitA;
    r.LimitC = limitC;
    r.NonRetBase = nonRetBase;
    r.UIFCont = uif;
    r.UIFContCC = uifCC;
    r.SkillLevAmt = skills;
    r.TaxDeduct = tax;
    r.MedExcess = medExcess;
    return r;
}

// Monthly and annual records with every kind of entry: car, travel, medical above the cap, other
// benefits and expenses, R/A, pension and provident of both sides, UIF at its ceiling, skills levy.
void Everything(PackageInput& in) {
    // A shared set of entries; each case then adds its own net or package and other expenses.
    in.PensionCont = 7.5;
    in.ProvCont = 2.5;
    in.EmployerPenCont = 10;
    in.EmployerProvCont = 3.3;
    in.TravAll = 1234.56;
    in.CompCar = 99999.99;
    in.MedAidCont = 400;
    in.MedAidContCC = 1500;
    in.PMems = 1;
    in.AddBens = 1;
    in.OtherTaxFB = 321.09;
    in.RAEntered = 300;
    in.EmployeeUIF = 1;
    in.EmployerUIF = 1.5;
    in.UIFLimit = 12478;
    in.SkillLevy = 1;
}

// Sets the age to 70; the Salvero case lowers it to 65 to test the boundary.
void Age65Annual(PackageInput& in) {
    in.Age = 70;
    in.TravAll = 24000;
    in.MedAidContCC = 30000;
    in.PMems = 2;
    in.MedDeduct = 12345.67;
    in.RAEntered = 9000;
    in.EmployeeUIF = 1;
    in.EmployerUIF = 1;
    in.UIFLimit = 12478;
    in.SkillLevy = 1;
}

// Checks traced: C is 0.15 × 110054 = 16508.1, and monthly UIF is 1 % of 12478 = 124.78 with the
// employer's 1.5 % at 187.17. The monthly excess is 1500 − (625 + 380) = 495. For the Ambrovel
// annual age-65 case the pensionable salary is 345678.9 − 24000 − 30000 = 291678.9, which at 7.5 %
// gives 21875.9175. Its excess is 30000 − 12 × (2 × 625 + 380) = 10440.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactFigures,
    ::testing::Values(
        // The scale's 18 ÷ 100 (not × 0.18) shows in the tax: 10053.720000000001.
        ExactCase{"SalveroAnnualNet100000", PackageWindow::Salvero, Annual,
                  Entered([](auto& in) { in.NetReq = 100000; }),
                  Figures(110054, 0, 0, 0, 3500, 16508.1, 110054, 0, 0, 0, 10053.720000000001, 0), 110053.72,
                  110053.72},
        ExactCase{"SalveroMonthlyEverything", PackageWindow::Salvero, Monthly, Entered([](auto& in) {
                      Everything(in);
                      in.NetReq = 17654.32;
                      in.SetOtherExp(0, 111.11);
                      in.SetOtherExp(2, 22.22);
                  }),
                  Figures(24955, 1871.625, 623.875, 300, -1579.9583333333333, 702.5969625, 4683.97975, 124.78,
                          187.17, 273.73530750000003, 5914.402429166667, 495),
                  26722.33242916667, 32002.252736666665},
        ExactCase{"SalveroAnnualAge65WithoutFunds", PackageWindow::Salvero, Annual, Entered([](auto& in) {
                      Age65Annual(in);
                      in.Age = 65;
                      in.NetReq = 234567.89;
                      in.CompCar = 123456.78;
                      in.MedAidCont = 4800;
                      in.OtherTaxFB = 1000.01;
                  }),
                  Figures(285996, 0, 0, 9000, 3500, 54454.9566, 363033.044, 1497.36, 1497.36,
                          3294.3304399999997, 61584.5809, 15000),
                  309995.5009, 344787.19133999996},
        ExactCase{"AmbrovelMonthlyEverything", PackageWindow::Ambrovel, Monthly, Entered([](auto& in) {
                      Everything(in);
                      in.Package = 23456.78;
                  }),
                  Figures(0, 1530.0847499999998, 510.02824999999996, 300, -1238.418083333333, 682.5974625,
                          4550.6497500000005, 124.78, 187.17, 226.27871, 4330.3613, 495),
                  14740.435700000002, 26583.578999999998},
        ExactCase{"AmbrovelAnnualAge65", PackageWindow::Ambrovel, Annual, Entered([](auto& in) {
                      Age65Annual(in);
                      in.Package = 345678.9;
                      in.AddBens = 1;
                      in.PensionCont = 7.5;
                      in.CompCar = 333333.33;
                  }),
                  Figures(0, 21875.9175, 0, 9000, -18375.9175, 20165.99985, 134439.999, 1497.36, 1497.36,
                          3752.0298150000003, 77604.05902500002, 10440),
                  202355.89347500005, 350928.289815},
        // Medical deductions and pension both in the gross salary; medical aid added last (monthly).
        ExactCase{"SalveroMonthlyAge65", PackageWindow::Salvero, Monthly, Entered([](auto& in) {
                      in.Age = 65;
                      in.NetReq = 7717.87;
                      in.CompCarCC = 2354.63;
                      in.MedAidCont = 912.66;
                      in.MedAidContCC = 1157.13;
                      in.RAEntered = 948.47;
                      in.MedDeduct = 802.46;
                      in.PensionCont = 9.726;
                      in.EmployerPenCont = 3.689;
                      in.ProvCont = 7.774;
                      in.EmployeeUIF = 1;
                      in.EmployerUIF = 1;
                      in.UIFLimit = 12478;
                      in.SkillLevy = 1;
                  }),
                  Figures(10853, 1055.56278, 843.7122199999999, 173.5695, -763.8961133333332, 173.5695,
                          1157.13, 108.53, 108.53, 96.2386772, 324.8533895999999, 1157.13),
                  11765.648389599997, 15882.544236799997},
        // Pensionable salary package − travel − other benefits − employer's medical, in that order, then
        // × percentage ÷ 100; the UIF base with the travel allowance out before the employer's medical.
        ExactCase{"AmbrovelAnnualAge64", PackageWindow::Ambrovel, Annual, Entered([](auto& in) {
                      // Pensionable salary here is 179119.67 − 2895.29 − 7638.36 − 35241.8 =
                      // 133344.22, so 10 % gives 13334.422 and 2.5 % gives 3333.6055. The UIF is
                      // 7.5 % of 12 × 12478 = 11230.2, with no employer share. The excess is
                      // 35241.8 − 15000.
                      in.Age = 64;
                      in.Package = 179119.67;
                      in.CompCar = 229636.37;
                      in.CompCarCC = 15651.91;
                      in.TravAll = 2895.29;
                      in.MedAidContCC = 35241.8;
                      in.PMems = 2;
                      in.OtherTaxFB = 7638.36;
                      in.SetOtherExp(1, 5477.39); // held and printed, in no figure
                      in.PensionCont = 10;
                      in.ProvCont = 2.5;
                      in.EmployerPenCont = 1;
                      in.EmployerProvCont = 8.549;
                      in.EmployeeUIF = 7.5;
                      in.UIFLimit = 12478;
                      in.SkillLevy = 1;
                  }),
                  Figures(0, 13334.422000000002, 3333.6055000000006, 0, -9834.422000000002, 14949.95415,
                          99666.361, 11230.2, 0, 2185.18043, 36059.412899999996, 20241.800000000003),
                  72281.86960000002, 209689.7999978}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace salvero
