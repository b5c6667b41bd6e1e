#include "taxrules/DateMessages.h"

#include "taxrules/DayDate.h"
#include "taxrules/TaxYear.h"

#include <string_view>

namespace salvero {

std::string DateOutOfRangeText(int earliestDay, int latestDay) {
    const std::string_view sentence = DateOutOfRangeSentence;
    const std::size_t first = sentence.find("%1");
    const std::size_t second = sentence.find("%2");
    std::string text;
    text.append(sentence.substr(0, first));
    text += FormatDayDate(earliestDay);
    text.append(sentence.substr(first + 2, second - first - 2));
    text += FormatDayDate(latestDay);
    text.append(sentence.substr(second + 2));
    return text;
}

std::string StartDateOutOfRangeText() {
    return DateOutOfRangeText(TaxYearStart, TaxYearEnd);
}

std::string EndDateOutOfRangeText(int earliestEndDay) {
    return DateOutOfRangeText(earliestEndDay, TaxYearEnd);
}

} // namespace salvero
