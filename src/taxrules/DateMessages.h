#pragma once

#include <string>
#include <string_view>

// The refusal of a date outside the range its field takes, worded once for every window and the batch
// tool. The sentence names the first and the last date allowed as %1 and %2, so that the interface can
// put it into its language with the dates in their places.
namespace salvero {

inline constexpr char IncorrectDateTitle[] = "Incorrect Date";
inline constexpr char DateOutOfRangeSentence[] =
    "The date entered is not correct please enter a date between %1 and %2";

// The sentence filled in with the two day numbers as dd/mm/yyyy.
std::string DateOutOfRangeText(int earliestDay, int latestDay);
// The sentence with its two places filled by the texts given (a description may name a date by its role).
std::string FillDateRangeSentence(std::string_view earliest, std::string_view latest);

struct TaxYearFacts;

// A date that may lie anywhere in the tax year.
std::string StartDateOutOfRangeText(const TaxYearFacts& year);
// A date from earliestEndDay (a period's start) to the end of the tax year.
std::string EndDateOutOfRangeText(const TaxYearFacts& year, int earliestEndDay);

} // namespace salvero
