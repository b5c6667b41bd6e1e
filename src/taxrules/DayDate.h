#pragma once

#include <optional>
#include <string>
#include <string_view>

// Dates are whole day numbers counted from 30/12/1899 (day 0), shown as dd/mm/yyyy.
namespace salvero {

struct CivilDate {
    int day;   // 1..31
    int month; // 1..12
    int year;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Day number of a calendar date; the date must be valid.
int DayNumberFromCivil(const CivilDate& date);
CivilDate CivilFromDayNumber(int dayNumber);

inline int DayOf(int dayNumber) { return CivilFromDayNumber(dayNumber).day; }
inline int MonthOf(int dayNumber) { return CivilFromDayNumber(dayNumber).month; }
inline int YearOf(int dayNumber) { return CivilFromDayNumber(dayNumber).year; }

// Days in the period from start to end, both counted: end − start + 1.
inline int DaysInPeriod(int startDay, int endDay) { return endDay - startDay + 1; }

// "dd/mm/yyyy" (one-digit day and month accepted, the year in four digits), with "-" or "." in place of
// both "/" ("1-5-2009", "01.05.2009"), or the eight digits ddmmyyyy ("01052009"); nullopt for any other
// text and for a text that is not a real calendar date.
std::optional<int> ParseDayDate(std::string_view text);
std::string FormatDayDate(int dayNumber);

} // namespace salvero
