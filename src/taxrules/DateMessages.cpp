/*
 * These functions fill the one out-of-range sentence with two dates. The tax-year variants take
 * the last date from the year's end and the first from its start or from the given earliest end
 * day.
 */
#include "taxrules/DateMessages.h"

#include "taxrules/DayDate.h"
#include "taxrules/TaxYearFacts.h"

namespace salvero {

std::string FillDateRangeSentence(std::string_view earliest, std::string_view latest) {
    const std::string_view sentence = DateOutOfRangeSentence;
    // Both places must be in the sentence, with %1 before %2, or the substrings below are cut
    // wrongly.
    const std::size_t first = sentence.find("%1");
    const std::size_t second = sentence.find("%2");
    std::string text;
    text.append(sentence.substr(0, first));
    text.append(earliest);
    // This takes the text between the two places: " and " for the sentence as defined.
    text.append(sentence.substr(first + 2, second - first - 2));
    text.append(latest);
    text.append(sentence.substr(second + 2));
    return text;
}

std::string DateOutOfRangeText(int earliestDay, int latestDay) {
    return FillDateRangeSentence(FormatDayDate(earliestDay), FormatDayDate(latestDay));
}

std::string StartDateOutOfRangeText(const TaxYearFacts& year) {
    return DateOutOfRangeText(year.StartDay, year.EndDay);
}

std::string EndDateOutOfRangeText(const TaxYearFacts& year, int earliestEndDay) {
    return DateOutOfRangeText(earliestEndDay, year.EndDay);
}

} // namespace salvero
