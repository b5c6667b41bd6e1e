#include "package/RAExplanation.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// The pattern built on printf's exact "%.2f" (a half cent of the binary value to the even cent), grouped.
std::string PrintfPattern(double amount) {
    char text[400];
    std::snprintf(text, sizeof text, "%.2f", amount);
    std::string digits = text;
    bool negative = digits[0] == '-';
    if (negative)
        digits.erase(0, 1);
    negative = negative && digits.find_first_not_of("0.") != std::string::npos;
    const std::size_t point = digits.find('.');
    std::string out = negative ? "-" : "";
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0)
            out += ' ';
        out += digits[i];
    }
    return out + digits.substr(point);
}

// Amounts where rounding to cents is close: exact halves of a cent, decimals a half cent up that are
// a hair above or below it in binary, neighbours of those, the largest magnitudes, and random amounts
// over every size a field or a product of fields reaches.
std::vector<double> CloseCalls() {
    std::vector<double> amounts{0.005, 0.015, 0.025, 1.005, 2.675, 1.115, 10.235, 4503599627370.495,
                                9999999999999.995, 1.0e13, 1.0e13 - 0.0009765625, 1.0e13 + 0.001953125,
                                9.5e-4, 1.0e-3, 0.0049999999999999, 5.0e-324, 1.0e300};
    for (int k = 0; k < 4000; ++k) {
        amounts.push_back(k / 8.0);                 // every eighth: cents ending in an exact half
        amounts.push_back(k * 1.37 / 1000.0 + 0.005); // decimals a half cent up
        amounts.push_back(std::nextafter(k / 200.0, 0.0));
        amounts.push_back(std::nextafter(k / 200.0, 1.0e20));
    }
    std::mt19937_64 random(20090301);
    std::uniform_real_distribution<double> exponent(-4.0, 14.0);
    std::uniform_int_distribution<std::int64_t> halfCents(0, std::int64_t{1} << 50);
    for (int k = 0; k < 20000; ++k) {
        amounts.push_back(std::pow(10.0, exponent(random)));
        amounts.push_back((2 * halfCents(random) + 1) / 200.0);
        amounts.push_back((2 * halfCents(random) + 1) / 8.0 / (std::int64_t{1} << (k % 24)));
    }
    const std::size_t count = amounts.size();
    for (std::size_t i = 0; i < count; ++i)
        amounts.push_back(-amounts[i]);
    return amounts;
}

TEST(RAAmountFormat, RoundsEveryCloseCallAsPrintfDoes) {
    for (double amount : CloseCalls())
        ASSERT_EQ(FormatRAAmount(amount), PrintfPattern(amount)) << std::hexfloat << amount;
}

TEST(RAAmountFormat, NonFiniteAmountsAreWrittenAsTheyAre) {
    EXPECT_EQ(FormatRAAmount(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(FormatRAAmount(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(FormatRAAmount(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(RAExplanation, LinesAppendedToABufferAreTheLinesAsReturned) {
    PackageInput in;
    in.Age = 40;
    in.NetReq = 23456.78;
    in.PensionCont = 7.5;
    in.RAEntered = 900;
    PackageResult r;
    SalPackGrossUp(TaxYear2010, in, PackagePeriod::Monthly, r);
    std::string buffer = "kept|";
    AppendRALineA(buffer, TaxYear2010, r, PackagePeriod::Monthly);
    buffer += '|';
    AppendRALineC(buffer, TaxYear2010, r, PackagePeriod::Monthly);
    EXPECT_EQ(buffer, "kept|" + RALineA(TaxYear2010, r, PackagePeriod::Monthly) + "|" + RALineC(TaxYear2010, r, PackagePeriod::Monthly));
}

struct LinesCase {
    PackagePeriod period;
    double penDeduct;
    double limitA;
    double nonRetBase;
    double limitC;
    const char* lineA;
    const char* lineC;
};

class RALines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(RALines, ShowTheFiguresForTheYear) {
    const LinesCase& c = GetParam();
    PackageResult r;
    r.PenDeduct = c.penDeduct;
    r.LimitA = c.limitA;
    r.NonRetBase = c.nonRetBase;
    r.LimitC = c.limitC;
    EXPECT_EQ(RALineA(TaxYear2010, r, c.period), c.lineA);
    EXPECT_EQ(RALineC(TaxYear2010, r, c.period), c.lineC);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, RALines,
    ::testing::Values(
        LinesCase{PackagePeriod::Annual, 1234.5, 2265.5, 110054, 16508.1, "ie: R 3 500 - R1 234.50 = R2 265.50",
                  "ie: R 110 054.00 X 15% = R16 508.10"},
        // Amounts of thirteen digits and more, on one side of a line or on both.
        LinesCase{PackagePeriod::Monthly, 2.5e13, -2.5e13, 0.5, 0.25,
                  "ie: R 3 500 - R300 000 000 000 000.00 = - R300 000 000 000 000.00", "ie: R 6.00 X 15% = R3.00"},
        LinesCase{PackagePeriod::Annual, 0, 3500, 1.0e13, 1.5e12, "ie: R 3 500 - R0.00 = R3 500.00",
                  "ie: R 10 000 000 000 000.00 X 15% = R1 500 000 000 000.00"},
        LinesCase{PackagePeriod::Annual, -0.004, 3500.004, -9999999999999.99, 0, "ie: R 3 500 - R0.00 = R3 500.00",
                  "ie: R -9 999 999 999 999.99 X 15% = R0.00"}));

TEST(RAExplanation, FreshWindowShowsZeros) {
    const PackageResult fresh;
    EXPECT_EQ(RALineA(TaxYear2010, fresh, PackagePeriod::Monthly), "ie: R 3 500 - R0.00 = R0.00");
    EXPECT_EQ(RALineC(TaxYear2010, fresh, PackagePeriod::Monthly), "ie: R 0.00 X 15% = R0.00");
}

TEST(RAExplanation, MonthlyFiguresAreShownForTheYear) {
    PackageInput in;
    in.Package = 10000;
    in.PensionCont = 7.5;
    PackageResult r;
    SalPackForward(TaxYear2010, in, PackagePeriod::Monthly, r);
    EXPECT_EQ(RALineA(TaxYear2010, r, PackagePeriod::Monthly), "ie: R 3 500 - R9 000.00 = - R5 500.00");
}

TEST(RAExplanation, LineCShowsTheBaseAndItsFifteenPercent) {
    PackageInput in;
    in.Age = 40;
    in.NetReq = 100000;
    PackageResult r;
    SalPackGrossUp(TaxYear2010, in, PackagePeriod::Annual, r);
    EXPECT_EQ(RALineC(TaxYear2010, r, PackagePeriod::Annual), "ie: R 110 054.00 X 15% = R16 508.10");
    EXPECT_EQ(RALineA(TaxYear2010, r, PackagePeriod::Annual), "ie: R 3 500 - R0.00 = R3 500.00");

    // Without fund percentages the Ambrovel base is the package, times 12 in the monthly window.
    PackageInput pkg;
    pkg.Package = 20000;
    PackageResult f;
    SalPackForward(TaxYear2010, pkg, PackagePeriod::Monthly, f);
    EXPECT_EQ(RALineC(TaxYear2010, f, PackagePeriod::Monthly), "ie: R 240 000.00 X 15% = R36 000.00");
}

} // namespace
} // namespace salvero
