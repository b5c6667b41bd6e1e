#pragma once

#include "taxrules/DateMessages.h"

#include <string>

// A tax-check window's Calculate can refuse its inputs: it then shows a message box with the error icon,
// puts the focus on the field at fault and leaves the figures of the previous calculation as they were.
namespace salvero {

enum class CheckFocus {
    StartDate,
    EndDate,
    CalculateButton,
    ThisWorkWeek,
};

struct CheckRefusal {
    std::string Text;
    std::string Title;
    CheckFocus Focus = CheckFocus::CalculateButton;
};

// A refused date is titled IncorrectDateTitle, and a date out of its field's range is told by
// StartDateOutOfRangeText or EndDateOutOfRangeText (the end date's text names the earliest date it may
// take: on the annual window, the start date).
inline constexpr const char* IncorrectDaysTitle = "Incorrect Number of Days";

} // namespace salvero
