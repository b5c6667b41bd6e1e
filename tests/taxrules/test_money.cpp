#include "taxrules/Money.h"

#include <gtest/gtest.h>

#include <limits>

namespace salvero {
namespace {

struct MoneyCase {
    double value;
    int decimals;
    const char* fixed;
    const char* grouped;
};

class MoneyText : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyText, WritesTheSameFigureEverywhere) {
    const MoneyCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.fixed);
    EXPECT_EQ(FormatGrouped(c.value, c.decimals), c.grouped);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, MoneyText,
    testing::Values(MoneyCase{0.0, 2, "0.00", "0.00"}, MoneyCase{-0.0, 2, "0.00", "0.00"},
                    // A negative that rounds away must not show a sign beside the "0.00" of print.
                    MoneyCase{-0.004, 2, "0.00", "0.00"}, MoneyCase{-1e-12, 0, "0", "0"},
                    MoneyCase{-0.005, 2, "-0.01", "-0.01"},
                    MoneyCase{1234567.891, 2, "1234567.89", "1,234,567.89"},
                    MoneyCase{-1044.0, 2, "-1044.00", "-1,044.00"},
                    MoneyCase{999.995, 2, "1000.00", "1,000.00"}, MoneyCase{100.0, 2, "100.00", "100.00"},
                    MoneyCase{123456.0, 0, "123456", "123,456"},
                    // An exact half goes away from zero, as amounts are rounded in commerce.
                    MoneyCase{0.125, 2, "0.13", "0.13"}, MoneyCase{-0.125, 2, "-0.13", "-0.13"},
                    MoneyCase{0.375, 2, "0.38", "0.38"}, MoneyCase{2.5, 0, "3", "3"},
                    // Not a half in binary: the nearest cent of the value the double really holds.
                    MoneyCase{1.005, 2, "1.00", "1.00"}, MoneyCase{1.015, 2, "1.01", "1.01"},
                    MoneyCase{600.6, 0, "601", "601"}, MoneyCase{0.75, 3, "0.750", "0.750"},
                    MoneyCase{1e15, 2, "1000000000000000.00", "1,000,000,000,000,000.00"}));

TEST(MoneyText, NonFiniteValuesWriteZero) {
    EXPECT_EQ(FormatMoney(std::numeric_limits<double>::quiet_NaN()), "0.00");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 0), "0");
}

} // namespace
} // namespace salvero
