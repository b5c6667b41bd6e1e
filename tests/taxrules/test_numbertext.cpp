/*
 * Checks ReadNumber, which turns typed text into a value for a field described by a NumberForm. It
 * returns a NumberReading holding either the value or a NumberRefusal naming the reason. The form
 * sets the lowest and highest values and the number of decimals, and decides whether a comma may
 * be a decimal mark. Spaces, commas and apostrophes group thousands in groups of exactly three.
 * Empty text reads as zero, and a sign is accepted only where the form allows negatives.
 */
#include "taxrules/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace salvero {
namespace {

// Brace-initialised forms give low, high and decimals, as the range notes beside them show; the Of
// forms take these from named limits.
constexpr NumberForm WholeRand{0, 99999999, 0};                                // 0..99 999 999, whole
constexpr NumberForm RandCents = NumberForm::Of(limits::TaxCheckRandCents);    // 0..9 999 999.99
constexpr NumberForm Percent3 = NumberForm::Of(limits::PackagePercent);        // 0..100, 3 decimals
constexpr NumberForm Age = NumberForm::Of(limits::Age);                        // 0..999, whole
constexpr NumberForm Signed{-99999999999.99, 99999999999.99, 2};               // a taxable income
// The false argument stops a comma from being a decimal mark, so in this form 1,234 reads as 1234
// and 100000,5 is refused.
constexpr NumberForm PointOnly = NumberForm::Of(limits::PackageAmount, false); // a comma-separated file

// value is compared only when refusal is None; refused rows put 0 there and it is never read.
struct ReadCase {
    const char* name;
    const char* text;
    NumberForm form;
    NumberRefusal refusal;
    double value; // when accepted
};

// Prints the name with the quoted input, so a failure shows exactly which text was read.
std::ostream& operator<<(std::ostream& os, const ReadCase& c) {
    return os << c.name << " \"" << c.text << "\"";
}

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheTextWholeOrRefusesItWithItsReason) {
    const ReadCase& c = GetParam();
    const NumberReading read = ReadNumber(c.text, c.form);
    EXPECT_EQ(read.Refusal, c.refusal);
    if (c.refusal == NumberRefusal::None) {
        EXPECT_EQ(read.Value, c.value); // exactly the double the digits name
        // This branch is reached by the -0 entry in the signed form, whose reading must be a
        // positive zero.
        if (read.Value == 0.0) {
            EXPECT_FALSE(std::signbit(read.Value)); // no "-0" in a field
        }
    }
}

constexpr auto Ok = NumberRefusal::None;

// A comma followed by exactly three digits is read according to the form. A field with fewer than
// three decimals takes it as grouping, so 1,234 is 1234; a three-decimal field takes it as a
// decimal mark, so 1,234 is 1.234 and 15,000 is 15. Four digits before the comma cannot be a
// group, so 1234,567 is a decimal and then fails on range or on decimals. Trailing zeros past the
// allowed decimals drop away: 12.340 fits cents and 100000.00 fits a whole field.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    ::testing::Values(
        // Whole Rand: decimals that are zero are no fraction; a point is never dropped.
        ReadCase{"WholePlain", "100000", WholeRand, Ok, 100000},
        ReadCase{"WholeZeroCents", "100000.00", WholeRand, Ok, 100000},
        ReadCase{"WholeZeroCentsComma", "100 000,00", WholeRand, Ok, 100000},
        ReadCase{"WholeSpaces", "100 000", WholeRand, Ok, 100000},
        ReadCase{"WholeNoBreakSpaces",
                 "1\xC2\xA0"
                 "234\xE2\x80\xAF"
                 "567",
                 WholeRand, Ok, 1234567},
        ReadCase{"WholeApostrophes", "1'234'567", WholeRand, Ok, 1234567},
        ReadCase{"WholeCommas", "1,234,567", WholeRand, Ok, 1234567},
        ReadCase{"WholeSurroundingSpaces", "  45000 ", WholeRand, Ok, 45000},
        ReadCase{"WholeEmptyIsZero", "", WholeRand, Ok, 0},
        ReadCase{"WholeCents", "45000.50", WholeRand, NumberRefusal::NotWhole, 0},
        ReadCase{"WholeCentsComma", "45000,50", WholeRand, NumberRefusal::NotWhole, 0},
        ReadCase{"WholeTooHigh", "123456789012", WholeRand, NumberRefusal::TooHigh, 0},
        ReadCase{"WholeHuge", "9999999999999999999999999999999999", WholeRand, NumberRefusal::TooHigh, 0},
        ReadCase{"WholeAtMaximum", "99 999 999", WholeRand, Ok, 99999999},
        // The text read two ways: thousands where the field cannot hold three decimals.
        ReadCase{"AmbiguousCommaWhole", "1,234", WholeRand, Ok, 1234},
        ReadCase{"AmbiguousCommaCents", "1,234", RandCents, Ok, 1234},
        ReadCase{"AmbiguousCommaPercent", "1,234", Percent3, Ok, 1.234},
        ReadCase{"PercentAsShownWithComma", "15,000", Percent3, Ok, 15},
        ReadCase{"LongCommaIsDecimal", "1234,567", Percent3, NumberRefusal::TooHigh, 0},
        // Rand and cents.
        ReadCase{"CentsPoint", "1234.56", RandCents, Ok, 1234.56},
        ReadCase{"CentsComma", "1234,56", RandCents, Ok, 1234.56},
        ReadCase{"CentsGroupedComma", "1 234,56", RandCents, Ok, 1234.56},
        ReadCase{"CentsGroupedPoint", "1,234.56", RandCents, Ok, 1234.56},
        ReadCase{"CentsOneDecimal", "45000.5", RandCents, Ok, 45000.5},
        ReadCase{"CentsTrailingPoint", "12.", RandCents, Ok, 12},
        ReadCase{"CentsLeadingPoint", ".5", RandCents, Ok, 0.5},
        ReadCase{"CentsTrailingZero", "12.340", RandCents, Ok, 12.34},
        ReadCase{"CentsTooMany", "12.345", RandCents, NumberRefusal::TooManyDecimals, 0},
        ReadCase{"CentsTooManyComma", "1234,567", RandCents, NumberRefusal::TooManyDecimals, 0},
        ReadCase{"CentsMinus", "-250", RandCents, NumberRefusal::Sign, 0},
        ReadCase{"CentsPlus", "+250", RandCents, NumberRefusal::Sign, 0},
        ReadCase{"CentsExponent", "1e5", RandCents, NumberRefusal::Exponent, 0},
        ReadCase{"CentsExponentSigned", "2.5E-3", RandCents, NumberRefusal::Exponent, 0},
        ReadCase{"CentsLetters", "12abc", RandCents, NumberRefusal::Letters, 0},
        ReadCase{"CentsRandSign", "R100", RandCents, NumberRefusal::Letters, 0},
        ReadCase{"CentsTwoPoints", "1.5.3", RandCents, NumberRefusal::NotANumber, 0},
        ReadCase{"CentsDotGrouping", "1.234,5", RandCents, NumberRefusal::NotANumber, 0},
        ReadCase{"CentsBadGroups", "1,23,4", RandCents, NumberRefusal::NotANumber, 0},
        ReadCase{"CentsLongGroup", "1 2345", RandCents, NumberRefusal::NotANumber, 0},
        ReadCase{"CentsMixedGroups", "1,234 567", RandCents, NumberRefusal::NotANumber, 0},
        ReadCase{"CentsPointAlone", ".", RandCents, NumberRefusal::NotANumber, 0},
        ReadCase{"CentsSignAlone", "-", RandCents, NumberRefusal::NotANumber, 0},
        ReadCase{"CentsPercentSign", "15%", RandCents, NumberRefusal::NotANumber, 0},
        ReadCase{"CentsOtherScript", "\xD9\xA1\xD9\xA2", RandCents, NumberRefusal::NotANumber, 0},
        ReadCase{"CentsTooHigh", "123456789012", RandCents, NumberRefusal::TooHigh, 0},
        // Percentages of three decimals; ages.
        ReadCase{"PercentThreeDecimals", "7.125", Percent3, Ok, 7.125},
        ReadCase{"PercentFourDecimals", "7.1234", Percent3, NumberRefusal::TooManyDecimals, 0},
        ReadCase{"PercentTooHigh", "150", Percent3, NumberRefusal::TooHigh, 0},
        ReadCase{"AgeTooHigh", "1000", Age, NumberRefusal::TooHigh, 0},
        ReadCase{"AgeGrouped", "1 000", Age, NumberRefusal::TooHigh, 0},
        ReadCase{"AgePlain", "65", Age, Ok, 65},
        // A field that takes negative numbers takes a sign.
        ReadCase{"SignedMinus", "-1 250,5", Signed, Ok, -1250.5},
        ReadCase{"SignedPlus", "+250", Signed, Ok, 250}, ReadCase{"SignedMinusZero", "-0", Signed, Ok, 0},
        ReadCase{"SignedTooLow", "-123456789012", Signed, NumberRefusal::TooLow, 0},
        // Where a comma cannot be the decimal mark, it only groups thousands.
        ReadCase{"PointOnlyGrouping", "1,234", PointOnly, Ok, 1234},
        ReadCase{"PointOnlyNotDecimal", "100000,5", PointOnly, NumberRefusal::NotANumber, 0},
        ReadCase{"PointOnlyPoint", "100000.5", PointOnly, Ok, 100000.5}),
    [](const auto& info) { return std::string(info.param.name); });

// Typing a number character by character: every prefix of a grouped entry that is itself a number reads
// as one, so a field can follow the text while it is typed.
TEST(ReadNumberPrefixes, PartlyTypedEntriesReadAsTheNumberSoFar) {
    EXPECT_EQ(ReadNumber("1", RandCents).Value, 1);
    EXPECT_EQ(ReadNumber("1 ", RandCents).Value, 1);
    // After a grouping space the group needs all three digits, so 1 2 is refused until the entry
    // reaches 1 234.
    EXPECT_EQ(ReadNumber("1 2", RandCents).Refusal, NumberRefusal::NotANumber);
    EXPECT_EQ(ReadNumber("1 234", RandCents).Value, 1234);
    // A trailing decimal mark adds nothing, as with 12., so the value stays 1234 while the cents
    // are being typed.
    EXPECT_EQ(ReadNumber("1 234,", RandCents).Value, 1234);
    EXPECT_EQ(ReadNumber("1 234,5", RandCents).Value, 1234.5);
}

} // namespace
} // namespace salvero
