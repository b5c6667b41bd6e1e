#pragma once

#include "taxcheck/Contributions.h"
#include "taxcheck/TaxCheckEntries.h"

#include <cstdint>

// The daily tax check: the tax to deduct on one day's pay, with the UIF contributions and the skills
// levy. A day's earnings are taken over the year's working days (TaxYearFacts::TaxWorkingDaysInYear).
namespace salvero {

struct DailyCheckValues : TaxCheckEntries {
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

// Works out the tax deduction; sets Med to 0 where the medical amount is not deducted and takes the year's
// medical credit off with the rebate (see TakenOffTax). As on the weekly check, the
// day's share is not cut at zero before the bonus tax is added; only the sum is.
void DailyCheckCalc(const TaxYearFacts& year, DailyCheckValues& v);

// The window's Calculate: DailyCheckCalc and the contribution step with the daily UIF limit (of the Setup
// limit in 2009/10, of a later year's ceiling in force on PayDate). Every input
// combination gives figures.
void CalculateDailyCheck(const TaxYearFacts& year, DailyCheckValues& v, const ContributionSettings& settings);

} // namespace salvero
