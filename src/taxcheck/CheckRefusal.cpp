/*
 * Builds the texts for a date outside its field's range: the start date's range is the whole tax
 * year, and the end date's runs from the given earliest day to the year's end.
 */
#include "taxcheck/CheckRefusal.h"

#include "taxrules/DayDate.h"
#include "taxrules/TaxRules.h"

namespace salvero {

std::string StartDateOutOfRangeText() {
    return "The date entered is not correct please enter a date between " + FormatDayDate(TaxYearStart) +
           " and " + FormatDayDate(TaxYearEnd);
}

std::string EndDateOutOfRangeText(int earliestEndDay) {
    return "The date entered is not correct please enter a date between " + FormatDayDate(earliestEndDay) +
           " and " + FormatDayDate(TaxYearEnd);
}

} // namespace salvero
