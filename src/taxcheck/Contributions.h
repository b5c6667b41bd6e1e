#pragma once

// UIF contributions of employee and employer and the skills development levy (S.D.L.) on one period's
// pay, shared by the monthly, weekly and daily tax checks. Nothing here rounds.
namespace salvero {

struct TaxYearFacts;

// The four contribution settings a tax-check window reads from the settings store when it opens.
struct ContributionSettings {
    double EmployeeUIF = 0.0; // percent of the UIF base
    double EmployerUIF = 0.0; // percent of the UIF base
    double SkillLevy = 0.0;   // percent of the levy base
    double UIFLimit = 0.0;    // Rand per month
};

struct ContributionInput {
    double Rem = 0.0;
    double Bon = 0.0;
    double Trav = 0.0;
    double Com = 0.0;
    double Pen = 0.0;
    double RA = 0.0;
    double PeriodLimit = 0.0; // the UIF limit of the period (monthly, weekly or daily)
    double EmployeeUIF = 0.0; // percent
    double EmployerUIF = 0.0; // percent
    double SkillLevy = 0.0;   // percent
};

struct Contributions {
    double UIFEmployee = 0.0;
    double UIFEmployer = 0.0;
    double SDL = 0.0;
};

// The period UIF limit of each window, from the monthly limit: a month as is, a week × 12 / 52 and a day
// × 12 / the year's UIF working days (TaxYearFacts::UIFWorkingDaysInYear, not the daily tax's working days).
double MonthlyUIFLimit(double uifMonthlyLimit);
double WeeklyUIFLimit(double uifMonthlyLimit);
double DailyUIFLimit(const TaxYearFacts& year, double uifMonthlyLimit);

// The pay date a weekly or daily check's UIF ceiling is taken on: `payDate`, or the year's last day for 0.
int PayDayOf(const TaxYearFacts& year, int payDate);

// U = Rem + Bon + the taxable part of Trav; UIF on the smaller of U and the period limit; S.D.L. on
// U − (Pen + RA) + Com, without a ceiling.
Contributions ContributionStep(const TaxYearFacts& year, const ContributionInput& in);

// The contribution step of a window's values and settings with the given period limit.
template <typename Values>
Contributions ContributionsFor(const TaxYearFacts& year, const Values& v, double periodLimit,
                               const ContributionSettings& settings) {
    return ContributionStep(year, {v.Rem, v.Bon, v.Trav, v.Com, v.Pen, v.RA, periodLimit, settings.EmployeeUIF,
                             settings.EmployerUIF, settings.SkillLevy});
}

} // namespace salvero
