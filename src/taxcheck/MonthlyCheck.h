#pragma once

#include "taxcheck/CheckRefusal.h"
#include "taxcheck/Contributions.h"
#include "taxcheck/TaxCheckEntries.h"
#include "taxrules/TaxRules.h"

#include <cstdint>
#include <optional>

// The monthly tax check: the tax to deduct for a month, or for a run of days within one calendar month,
// with the UIF contributions and the skills levy.
namespace salvero {

// The values of the monthly window: the period's amounts, its first and last day, and the figures of
// the last calculation.
struct MonthlyCheckValues : TaxCheckEntries {
    int S = 0; // day number
    int E = 0; // day number
    double TaxableTravelAllowance = 0.0;
    double TaxDeduction = 0.0;
    double UIFEmployee = 0.0;
    double UIFEmployer = 0.0;
    double SDL = 0.0;
    // The UIF monthly limit the last calculation took: the Setup limit in 2009/10, else the ceiling in force.
    double UIFMonthlyLimitUsed = 0.0;

    // A fresh window's values: every amount 0, the period the tax year's first month.
    static MonthlyCheckValues ForYear(const TaxYearFacts& year) {
        MonthlyCheckValues v;
        v.S = year.StartDay;
        v.E = year.FirstMonthEndDay;
        return v;
    }
};

// Days of a month by its number: February always has 28 (no leap-year rule), as in the tax year 2009/10.
// The check itself counts a month's calendar days, 29 in a leap February.
int MonthLengthForTax(int month);

// Works out the tax deduction and the taxable travel allowance (the year's taxable part of Trav); sets
// Med to 0 where the medical amount is not deducted, and takes the year's medical credit off with the
// rebate (see TakenOffTax).
// S and E must lie in the same month with S not after E (see MonthlyDateCheck).
void MonthlyCheckCalc(const TaxYearFacts& year, MonthlyCheckValues& v);

// Calculate's two date checks: the same month, and the start day not after the end day.
std::optional<CheckRefusal> MonthlyDateCheck(int S, int E);

// The window's Calculate: the date checks, MonthlyCheckCalc and the contribution step with the monthly
// UIF limit (the Setup limit in 2009/10, a later year's ceiling in force on E). A refusal leaves every value,
// the figures of the last calculation included, as it was.
std::optional<CheckRefusal> CalculateMonthlyCheck(const TaxYearFacts& year, MonthlyCheckValues& v,
                                                  const ContributionSettings& settings);

// The taxable travel allowance as its field shows it: whole Rand, an exact half to the even neighbour.
double ShownTaxableTravelAllowance(double taxableTravelAllowance);

} // namespace salvero
