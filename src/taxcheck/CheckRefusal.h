#pragma once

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

inline constexpr const char* IncorrectDateTitle = "Incorrect Date";
inline constexpr const char* IncorrectDaysTitle = "Incorrect Number of Days";

// The date fields' own out-of-range messages. The start date may lie anywhere in the tax year; the end
// date text names the earliest date it may take (on the annual window, the start date).
std::string StartDateOutOfRangeText();
std::string EndDateOutOfRangeText(int earliestEndDay);

} // namespace salvero
