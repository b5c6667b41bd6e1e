/*
 * Checks conversion between dd/mm/yyyy text and whole day numbers, which count 30/12/1899 as day 0
 * and earlier dates as negative. It also checks the date parts and period lengths taken from those
 * numbers, and the rounding helpers.
 */
#include "taxrules/DayDate.h"
#include "taxrules/Rounding.h"

#include <gtest/gtest.h>

namespace salvero {
namespace {

struct DateCase {
    const char* text;
    int day;
};

class DayDateConversion : public ::testing::TestWithParam<DateCase> {};

TEST_P(DayDateConversion, TextAndDayNumberConvertBothWays) {
    EXPECT_EQ(ParseDayDate(GetParam().text), GetParam().day);
    EXPECT_EQ(FormatDayDate(GetParam().day), GetParam().text);
}

// Each case is both parsed and formatted, so FormatDayDate must write a two-digit day and month.
// The 29/02/2000 case and the day after it cover a leap day.
INSTANTIATE_TEST_SUITE_P(
    KnownDays, DayDateConversion,
    ::testing::Values(DateCase{"30/12/1899", 0}, DateCase{"31/12/1899", 1}, DateCase{"01/01/1900", 2},
                      DateCase{"01/03/2009", 39873}, DateCase{"31/03/2009", 39903},
                      DateCase{"28/02/2010", 40237}, DateCase{"29/02/2000", 36585},
                      DateCase{"01/03/2000", 36586}, DateCase{"29/12/1899", -1}));

TEST(DayDate, RefusesTextThatIsNoCalendarDate) {
    // Refused inputs include two-digit years, zero or out-of-range days and months, dates that do
    // not exist, mixed separators, trailing characters and digit runs other than eight. An
    // eight-digit run is still checked as a date, so 31042009 fails just as 31/04/2009 does.
    for (const char* bad : {"", "1/3", "29/02/2009", "31/04/2009", "00/03/2009", "01/13/2009", "01/03/09",
                            "aa/03/2009", "01-03/2009", "01/03-2009", "01/03/2009x", "001/03/2009", "29/02/1900",
                            "0132009", "010320090", "31042009", "1 3 2009", "01,03,2009", "1.3.09", "-1/3/2009"})
        EXPECT_FALSE(ParseDayDate(bad).has_value()) << bad;
}

// The forms a clerk types: one-digit day and month, dashes or points for both slashes, or eight digits.
TEST(DayDate, AcceptsTheFormsAClerkTypes) {
    for (const char* typed : {"1/3/2009", "01-03-2009", "1-3-2009", "01.03.2009", "1.3.2009", "01032009"})
        EXPECT_EQ(ParseDayDate(typed), 39873) << typed;
}

TEST(DayDate, PartsAndPeriods) {
    EXPECT_EQ(DayOf(39903), 31);
    EXPECT_EQ(MonthOf(39903), 3);
    EXPECT_EQ(YearOf(40237), 2010);
    // DaysInPeriod counts both end days: 39903 minus 39873 is 30, yet the result is 31.
    EXPECT_EQ(DaysInPeriod(39873, 39903), 31);
    EXPECT_EQ(DaysInPeriod(39873, 40237), 365);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2010, 2), 28);
}

// RoundHalfEven1 rounds to one decimal, and 0.25, exact in binary, goes to the even 0.2. IntFloor
// rounds down rather than toward zero, and FloorCents drops any fraction of a cent.
TEST(Rounding, HalfGoesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfEven1(268.39), 268.4);
    EXPECT_EQ(RoundHalfEven1(0.25), 0.2);
    EXPECT_EQ(IntFloor(-0.5), -1.0);
    EXPECT_EQ(FloorCents(8975.3424), 8975.34);
}

} // namespace
} // namespace salvero
