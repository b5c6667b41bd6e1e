#include "package/RAExplanation.h"

#include <gtest/gtest.h>

#include <string>

namespace salvero {
namespace {

struct FormatCase {
    double amount;
    const char* shown;
};

class RAAmountFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RAAmountFormat, GroupsDigitsInThreesWithTwoDecimals) {
    EXPECT_EQ(FormatRAAmount(GetParam().amount), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Pattern, RAAmountFormat,
    ::testing::Values(FormatCase{0, "0.00"}, FormatCase{5, "5.00"}, FormatCase{999.99, "999.99"},
                      FormatCase{1750, "1 750.00"}, FormatCase{16508.1, "16 508.10"},
                      FormatCase{110054, "110 054.00"}, FormatCase{123456789.5, "123 456 789.50"},
                      // More digits than the pattern's nine keep the grouping.
                      FormatCase{1234567890, "1 234 567 890.00"}, FormatCase{-9000, "-9 000.00"},
                      // Rounding to cents: never a minus zero, an exact half to the even cent.
                      FormatCase{-0.001, "0.00"}, FormatCase{0.125, "0.12"}, FormatCase{0.375, "0.38"},
                      FormatCase{999.996, "1 000.00"}));

TEST(RAExplanation, FreshWindowShowsZeros) {
    const PackageResult fresh;
    EXPECT_EQ(RALineA(fresh, PackagePeriod::Monthly), "ie: R 3 500 - R0.00 = R0.00");
    EXPECT_EQ(RALineC(fresh, PackagePeriod::Monthly), "ie: R 0.00 X 15% = R0.00");
}

TEST(RAExplanation, MonthlyFiguresAreShownForTheYear) {
    PackageInput in;
    in.Package = 10000;
    in.PensionCont = 7.5;
    PackageResult r;
    SalPackForward(in, PackagePeriod::Monthly, r);
    EXPECT_EQ(RALineA(r, PackagePeriod::Monthly), "ie: R 3 500 - R9 000.00 = - R5 500.00");
}

TEST(RAExplanation, LineCShowsTheBaseAndItsFifteenPercent) {
    PackageInput in;
    in.Age = 40;
    in.NetReq = 100000;
    PackageResult r;
    SalPackGrossUp(in, PackagePeriod::Annual, r);
    EXPECT_EQ(RALineC(r, PackagePeriod::Annual), "ie: R 110 054.00 X 15% = R16 508.10");
    EXPECT_EQ(RALineA(r, PackagePeriod::Annual), "ie: R 3 500 - R0.00 = R3 500.00");

    // Without fund percentages the Ambrovel base is the package, times 12 in the monthly window.
    PackageInput pkg;
    pkg.Package = 20000;
    PackageResult f;
    SalPackForward(pkg, PackagePeriod::Monthly, f);
    EXPECT_EQ(RALineC(f, PackagePeriod::Monthly), "ie: R 240 000.00 X 15% = R36 000.00");
}

} // namespace
} // namespace salvero
