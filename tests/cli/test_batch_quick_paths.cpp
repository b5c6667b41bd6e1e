#include "calculators/InputValues.h"
#include "cli/BatchRunner.h"
#include "cli/PlainLine.h"
#include "taxrules/Money.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

// The quick ways of reading and writing numbers give exactly what the general ones give, on the numbers
// payroll files hold and around their edges.
namespace salvero::cli {
namespace {

std::string GeneralNumberText(double v) {
    if (v == 0.0)
        return "0";
    char buf[400];
    const double m = std::fabs(v);
    const auto r = m >= 1e-6 && m < 1e21 ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                                         : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Amounts of cents, tenths of cents, thirds and twelfths (monthly tax), percentages, and the edges.
std::vector<double> Figures() {
    std::vector<double> v{0.1 + 0.2, 1e-6, 9.99e-7, 1e15 - 0.5, 1e15, 123456789012.345, 0.5, 2.5, 0.125,
                          0.375, -0.125, -0.004, 0.005, 1.005, 2.675, 1e21, 1e22, 9007199254740993.0,
                          4503599627370495.5, -4503599627370495.5, 12478.5, 1e-300};
    std::mt19937_64 random(20091);
    std::uniform_int_distribution<long long> cents(-100000000, 100000000);
    for (int i = 0; i < 20000; ++i) {
        const double c = static_cast<double>(cents(random));
        v.push_back(c / 100.0);
        v.push_back(c / 1000.0);
        v.push_back(c / 8.0);
        v.push_back(c / 12.0);
        v.push_back(c * 0.01 * 7.5);
        v.push_back(std::nextafter(c / 100.0, 1e300));
    }
    // What calculations give: any double of any exponent from 2^-12 to 2^54 (17 significant digits, ties
    // between two shortest texts, the edges of the decimals' range).
    std::uniform_int_distribution<std::uint64_t> fraction(0, (std::uint64_t{1} << 52) - 1);
    std::uniform_int_distribution<int> exponent(-12, 54);
    for (int i = 0; i < 200000; ++i) {
        const double x = std::ldexp(1.0 + static_cast<double>(fraction(random)) / 4503599627370496.0, exponent(random));
        v.push_back(i % 2 ? x : -x);
    }
    // Powers of two (whose lower neighbour is nearer than their upper one) and powers of ten, with their
    // neighbours.
    for (int e = -12; e <= 54; ++e)
        for (const double x : {std::ldexp(1.0, e), std::pow(10.0, e / 4)})
            for (const double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)})
                v.push_back(y);
    for (const double x : {0.001, 1.0 / 3, 2.0 / 3, 0.1, 0.3, 0.7, 1e-3 * 1.5, 123456.789012345})
        for (const double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)})
            v.push_back(y);
    return v;
}

TEST(QuickNumberText, IsTheShortestTextAsTheGeneralWayWritesIt) {
    for (const double v : Figures()) {
        std::string quick;
        AppendNumber(quick, v);
        ASSERT_EQ(quick, GeneralNumberText(v)) << v;
    }
}

TEST(QuickShownText, IsTheWindowsText) {
    for (const double v : Figures()) {
        ASSERT_EQ(ShownText(v, Shown::TwoDecimals), FormatFixed(v, 2)) << v;
        ASSERT_EQ(ShownText(v, Shown::Whole), FormatFixed(v, 0)) << v;
        ASSERT_EQ(ShownText(v, Shown::WholeFloored), FormatFixed(std::floor(v), 0)) << v;
        ASSERT_EQ(ShownText(v, Shown::TwoDecimalsNotBelowZero), FormatFixed(v > 0 ? v : 0.0, 2)) << v;
    }
}

// Every cell the quick reader takes reads to the same number through the field's own reader.
TEST(QuickNumberCell, TakesOnlyWhatTheFieldReadsTheSame) {
    const InputSpec amount = Amount("Rem", 0, 99999999.99, "");
    const InputSpec whole = Whole("Age", 0, 120, "");
    InputSpec percent = Amount("Pen", 0, 100, "");
    percent.decimals = 3;
    std::vector<std::string> cells{"0",      "00",     "01",    "1",        "120",    "121",       "1.5",
                                   "1,5",    "1,234",  "1,23",  "1.234",    "12.",    ".5",        "1.50",
                                   "1.500",  "-1",     "+1",    " 1",       "1 000",  "99999999.99",
                                   "99999999.991", "100000000", "1e5", "0,001", "12,345", "123456789012345678"};
    std::mt19937_64 random(2010);
    for (int i = 0; i < 5000; ++i) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%llu.%02llu", static_cast<unsigned long long>(random() % 100000000),
                      static_cast<unsigned long long>(random() % 100));
        cells.emplace_back(buf);
        cells.emplace_back(std::to_string(random() % 130));
    }
    for (const InputSpec* spec : std::vector<const InputSpec*>{&amount, &whole, &percent}) {
        for (const bool comma : {false, true}) {
            for (const auto& cell : cells) {
                double quick = -1.0;
                if (!QuickNumberCell(*spec, cell, comma, quick))
                    continue;
                double general = -2.0;
                ASSERT_FALSE(NumberFromText(*spec, cell, comma, general)) << spec->key << " " << cell;
                ASSERT_EQ(quick, general) << spec->key << " " << cell;
            }
        }
    }
    double v = 0;
    EXPECT_TRUE(QuickNumberCell(amount, "24600,5", true, v));
    EXPECT_EQ(v, 24600.5);
    EXPECT_FALSE(QuickNumberCell(amount, "1,234", true, v)); // thousands or a decimal comma: the field says
    EXPECT_FALSE(QuickNumberCell(whole, "121", false, v));  // out of range: the error comes from the field
}

// Numbers of a plain line read to the nearest double, as std::from_chars reads them.
TEST(QuickPlainNumbers, ReadAsFromChars) {
    PlainLineReader reader;
    PlainLine line;
    std::vector<std::string> tokens{"0", "-0", "1", "0.1", "0.3", "12345678901234.5", "123456789012345",
                                    "1234567890123456", "0.000000000000001", "9007199254740993",
                                    "4000.000000", "1e5", "2.5E-3", "-12.75", "0.1000000000000000055511"};
    std::mt19937_64 random(9);
    for (int i = 0; i < 2000; ++i)
        tokens.push_back(std::to_string(random() % 100000000) + "." + std::to_string(random() % 1000000));
    for (const auto& t : tokens) {
        const std::string text = "{\"inputs\": {\"Rem\": " + t + "}}";
        ASSERT_TRUE(reader.Read(text, line)) << t;
        ASSERT_EQ(line.inputs.size(), 1u);
        double expected = 0;
        std::from_chars(t.data(), t.data() + t.size(), expected);
        EXPECT_EQ(line.inputs[0].number, expected) << t;
        EXPECT_EQ(std::signbit(line.inputs[0].number), std::signbit(expected)) << t;
    }
}

} // namespace
} // namespace salvero::cli
