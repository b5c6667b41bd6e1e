/*
 * Day numbers are converted to and from calendar dates through a count from 1970-01-01, shifted so
 * that 30/12/1899 is day 0. ParseDayDate splits the typed text into day, month and year, checks it
 * is a real date and converts it. FormatDayDate converts back and writes dd/mm/yyyy.
 */
#include "taxrules/DayDate.h"

#include <charconv>
#include <cstdio>

namespace salvero {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DaysFromEpoch(int y, int m, int d) {
    // Years are counted from March, so a leap day falls at the end of its year.
    y -= m <= 2 ? 1 : 0;
    // This floors the division for negative years, which plain integer division would round
    // towards zero.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0, and 1 January gives (153·10+2)/5 = 306.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Subtracting this makes 30/12/1899 day 0, so 01/01/1900 is day 2.
const long long DayZero = DaysFromEpoch(1899, 12, 30);

bool ParseUnsigned(std::string_view text, int& out) {
    if (text.empty())
        return false;
    // Any non-digit is rejected here, because from_chars would accept a leading minus for an int.
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // A value too large for an int is refused, through the out-of-range error.
    return ec == std::errc{} && ptr == text.data() + text.size();
}

} // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year))
        return 29;
    // The month must be 1 to 12; ParseDayDate checks that before calling.
    return days[month - 1];
}

int DayNumberFromCivil(const CivilDate& date) {
    return static_cast<int>(DaysFromEpoch(date.year, date.month, date.day) - DayZero);
}

CivilDate CivilFromDayNumber(int dayNumber) {
    long long z = dayNumber + DayZero + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next calendar year, because the year is counted from
    // March.
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    // The values are in the field order of CivilDate: day, month, year.
    return {d, m, y};
}

std::optional<int> ParseDayDate(std::string_view text) {
    std::string_view dayText, monthText, yearText;
    if (text.size() == 8 && text.find_first_not_of("0123456789") == std::string_view::npos) {
        // ddmmyyyy, typed without separators.
        dayText = text.substr(0, 2);
        monthText = text.substr(2, 2);
        yearText = text.substr(4);
    } else {
        // The separator is the first character after the day; both separators must be the same.
        const auto first = text.find_first_of("/-.");
        if (first == std::string_view::npos)
            return std::nullopt;
        const char separator = text[first];
        // Both separators must be the same character, so "1/5-2009" is refused.
        const auto second = text.find(separator, first + 1);
        if (second == std::string_view::npos)
            return std::nullopt;
        dayText = text.substr(0, first);
        monthText = text.substr(first + 1, second - first - 1);
        yearText = text.substr(second + 1);
    }
    int d = 0, m = 0, y = 0;
    // The year needs exactly four digits. An empty day or month is refused by ParseUnsigned.
    if (dayText.size() > 2 || monthText.size() > 2 || yearText.size() != 4)
        return std::nullopt;
    if (!ParseUnsigned(dayText, d) || !ParseUnsigned(monthText, m) || !ParseUnsigned(yearText, y))
        return std::nullopt;
    // The month is checked before DaysInMonth, whose table is read by month − 1.
    if (m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m))
        return std::nullopt;
    return DayNumberFromCivil({d, m, y});
}

std::string FormatDayDate(int dayNumber) {
    const CivilDate c = CivilFromDayNumber(dayNumber);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", c.day, c.month, c.year);
    return buf;
}

} // namespace salvero
