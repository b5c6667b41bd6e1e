#pragma once

#include "taxcheck/CheckRefusal.h"
#include "taxcheck/Contributions.h"
#include "taxcheck/TaxCheckEntries.h"

#include <cstdint>
#include <optional>

// The weekly tax check: the tax to deduct for a week, or for the days worked in a short week, with the
// UIF contributions and the skills levy.
namespace salvero {

inline constexpr int DefaultWorkWeekDays = 7;

struct WeeklyCheckValues : TaxCheckEntries {
    int Wn = DefaultWorkWeekDays; // days of a normal work week
    int Wt = DefaultWorkWeekDays; // days worked this week
    // The pay date (day number) whose UIF ceiling a year with ceilings by date applies; 0 stands for the
    // year's last day.
    int PayDate = 0;
    double TaxableTravelAllowance = 0.0;
    double TaxDeduction = 0.0;
    double UIFEmployee = 0.0;
    double UIFEmployer = 0.0;
    double SDL = 0.0;
    // The UIF monthly limit the last calculation took: the Setup limit in 2009/10, else the ceiling in force.
    double UIFMonthlyLimitUsed = 0.0;
};

// Works out the tax deduction; sets Med to 0 where the medical amount is not deducted and takes the
// year's medical credit off with the rebate (see TakenOffTax). The week's share of the year's tax is not cut
// at zero before the bonus tax is added; only the sum is. A week without worked days (Wt of 0) has no
// figures: the values are left as they are (WorkWeekCheck refuses such a week first).
void WeeklyCheckCalc(const TaxYearFacts& year, WeeklyCheckValues& v);

// Calculate's check of the two day counts: this week may not have more days than a normal week, and at
// least one day must have been worked (a week of 0 days cannot be scaled up to a year).
std::optional<CheckRefusal> WorkWeekCheck(int Wn, int Wt);

// The window's Calculate: the work-week check, WeeklyCheckCalc and the contribution step with the weekly
// UIF limit (of the Setup limit in 2009/10, of a later year's ceiling in force on PayDate). A refusal leaves every value as it was.
std::optional<CheckRefusal> CalculateWeeklyCheck(const TaxYearFacts& year, WeeklyCheckValues& v,
                                                 const ContributionSettings& settings);

} // namespace salvero
