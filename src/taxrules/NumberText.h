#pragma once

#include "taxrules/FieldLimits.h"

#include <string_view>

// Reading a number as a clerk types it, for every entry field and for the batch tool's spreadsheet
// cells, so that both take the same texts.
//
// What is read: digits, grouped in threes by spaces (also the no-break spaces of word processors), by
// apostrophes or by commas, and a decimal point or a decimal comma. Surrounding spaces are ignored; an
// empty text reads 0. Nothing is ever dropped or cut: a text is read whole or refused with its reason.
//
// Which mark is the decimal one:
// - a point is always the decimal point (so commas beside it group thousands: "1,234.56");
// - several commas group thousands ("1,234,567");
// - one comma beside spaces or apostrophes is the decimal comma ("100 000,50");
// - one comma followed by exactly three digits after one to three digits ("1,234") could be either; it is
//   read the way the field can hold it: thousands in a field of whole numbers or two decimals (1 234),
//   the decimal comma in a field of three decimals (the percentages: 1.234). No field can hold both;
// - any other single comma is the decimal comma ("1234,56", "0,5").
// A form may forbid the decimal comma (a comma-separated file, where a program writes decimal points):
// every comma then groups thousands.
//
// Refused, never corrected: a sign where the field takes no negative numbers, an exponent ("1e5"),
// letters, grouping not in threes, more decimals than the field holds (trailing zeros do not count:
// "100000.00" is a whole number), and a value outside the field's range.
namespace salvero {

struct NumberForm {
    double Minimum = 0.0;
    double Maximum = 0.0;
    int Decimals = 0;         // 0: whole numbers only
    bool DecimalComma = true; // false: a comma only groups thousands

    static constexpr NumberForm Of(FieldLimit limit, bool decimalComma = true) {
        return {limit.Minimum, limit.Maximum, limit.Decimals, decimalComma};
    }
};

enum class NumberRefusal {
    None,
    NotANumber,      // "1.2.3", "1,23,4", "--", "12 3"
    Sign,            // "-250" or "+250" where the field takes no negative numbers
    Exponent,        // "1e5"
    Letters,         // "12abc", "R100"
    TooManyDecimals, // "12.345" in a field of two decimals
    NotWhole,        // "45000.50" in a field of whole numbers
    TooLow,          // below the minimum
    TooHigh,         // above the maximum (also a number too long for any field)
};

struct NumberReading {
    double Value = 0.0; // valid when Refusal is None
    NumberRefusal Refusal = NumberRefusal::None;

    bool Accepted() const { return Refusal == NumberRefusal::None; }
};

// Reads `text` (UTF-8) for a field of `form`.
NumberReading ReadNumber(std::string_view text, const NumberForm& form);

} // namespace salvero
