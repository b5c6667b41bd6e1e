#include "GrossUpSupport.h"

#include "package/GrossUpSearch.h"
#include "package/SalaryPackage.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <tuple>

// The fast gross-up search on its own: how few trials it takes at any size, and where it stops.
namespace salvero {
namespace {

using grossup::Evaluate;
using test::Ordinary;
using test::SameAsLiteral;
using test::SetupOf;

// --- The search on its own: speed and its stops -----------------------------------------------------

struct ScaleCase {
    PackagePeriod period;
    double netReq;
};

class GrossUpScale : public ::testing::TestWithParam<ScaleCase> {};

// The first salary at any size is found with a few dozen trials: its pay is above the net and the pay of
// the salary before it is not.
TEST_P(GrossUpScale, FindsLargeSalariesInFewTrials) {
    PackageInput in;
    Ordinary(in);
    in.PensionCont = 7.5;
    in.ProvCont = 5;
    in.RAEntered = 2000;
    in.NetReq = GetParam().netReq;
    const grossup::Setup setup = SetupOf(in, GetParam().period);
    const auto found = grossup::FindFirstSalary(setup, in.NetReq, GrossUpSalaryLimit);
    ASSERT_EQ(found.End, grossup::SearchEnd::Found);
    EXPECT_GT(Evaluate(setup, found.Salary).Net, in.NetReq);
    EXPECT_LE(Evaluate(setup, found.Salary - 1).Net, in.NetReq);
    EXPECT_LT(found.Trials, 100);
}

INSTANTIATE_TEST_SUITE_P(Nets, GrossUpScale,
                         ::testing::Values(ScaleCase{PackagePeriod::Annual, 100000},
                                           ScaleCase{PackagePeriod::Annual, 300000},
                                           ScaleCase{PackagePeriod::Annual, 10000000},
                                           ScaleCase{PackagePeriod::Annual, 99999999.99},
                                           ScaleCase{PackagePeriod::Monthly, 100000},
                                           ScaleCase{PackagePeriod::Monthly, 99999999.99}));

TEST(GrossUpSearch, ThreeDecimalPercentagesLeavingMillionthsStillReachTheNet) {
    // 1 − p − 0.4 (1 − p) with p = 99.999%: six millionths of each further rand reach the employee.
    PackageInput in;
    in.Age = 40;
    in.PensionCont = 99.999;
    in.NetReq = 1000;
    const grossup::Setup setup = SetupOf(in, PackagePeriod::Annual);
    const auto found = grossup::FindFirstSalary(setup, in.NetReq, GrossUpSalaryLimit);
    ASSERT_EQ(found.End, grossup::SearchEnd::Found);
    EXPECT_GT(found.Salary, 1.0e8);
    EXPECT_GT(Evaluate(setup, found.Salary).Net, in.NetReq);
    EXPECT_LE(Evaluate(setup, found.Salary - 1).Net, in.NetReq);
}

TEST(GrossUpSearch, ALevelPayExactlyAtTheNetEndsWithoutResult) {
    // Pension of 100% and a travel allowance equal to the net: every salary takes home exactly the net,
    // never more. The search tries its budget one by one and stops; a limit it can reach ends the same way
    // as the literal loop.
    PackageInput in;
    in.Age = 40;
    in.PensionCont = 100;
    in.TravAll = 1000;
    in.NetReq = 1000;
    EXPECT_TRUE(SameAsLiteral(in, PackagePeriod::Annual, 50000));
    const auto found =
        grossup::FindFirstSalary(SetupOf(in, PackagePeriod::Annual), in.NetReq, GrossUpSalaryLimit);
    EXPECT_EQ(found.End, grossup::SearchEnd::GaveUp);
    PackageResult r;
    EXPECT_EQ(SalPackGrossUp(TaxYear2010, in, PackagePeriod::Annual, r), PackageStop::NoSalaryReachesNet);
}

// A figure that is infinite or not a number (one the take-home pay does not even use) puts the setup
// outside what the search's bounds cover: the literal loop answers instead, one trial per rand.
struct NonFiniteCase {
    const char* field;
    double grossup::Setup::*member;
    double value;
};

void PrintTo(const NonFiniteCase& c, std::ostream* os) {
    *os << c.field << "=" << c.value;
}

class GrossUpNonFinite : public ::testing::TestWithParam<NonFiniteCase> {};

TEST_P(GrossUpNonFinite, IsLeftToTheLiteralLoop) {
    PackageInput in;
    Ordinary(in);
    in.PensionCont = 7.5;
    in.NetReq = 3000;
    grossup::Setup setup = SetupOf(in, PackagePeriod::Monthly);
    setup.*GetParam().member = GetParam().value;
    const auto found = grossup::FindFirstSalary(setup, in.NetReq, 100000);
    const auto literal = grossup::FindFirstSalaryLiteral(setup, in.NetReq, 100000);
    ASSERT_EQ(found.End, grossup::SearchEnd::Found);
    EXPECT_EQ(found.Salary, literal.Salary);
    EXPECT_EQ(found.Trials, literal.Trials);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GrossUpNonFinite,
    ::testing::Values(NonFiniteCase{"EmployerUIF", &grossup::Setup::EmployerUIF, std::nan("")},
                      NonFiniteCase{"SkillLevy", &grossup::Setup::SkillLevy, HUGE_VAL},
                      NonFiniteCase{"EmployerPenCont", &grossup::Setup::EmployerPenCont, -HUGE_VAL},
                      NonFiniteCase{"EmployerProvCont", &grossup::Setup::EmployerProvCont, std::nan("")}),
    [](const auto& info) { return std::string(info.param.field); });

TEST(GrossUpSearch, UnreachableNetsAreProvenQuickly) {
    for (const auto& [pension, provident, uif] :
         {std::tuple{60.0, 40.0, 1.0}, {100.0, 0.0, 0.0}, {0.0, 70.0, 1.0}, {30.0, 45.0, 5.0}}) {
        PackageInput in;
        Ordinary(in);
        in.PensionCont = pension;
        in.ProvCont = provident;
        in.EmployeeUIF = uif;
        in.NetReq = 50000;
        const auto found =
            grossup::FindFirstSalary(SetupOf(in, PackagePeriod::Monthly), in.NetReq, GrossUpSalaryLimit);
        EXPECT_EQ(found.End, grossup::SearchEnd::None) << pension << "/" << provident;
        EXPECT_LT(found.Trials, 2000);
    }
}

} // namespace
} // namespace salvero
