#include "taxcheck/Contributions.h"

#include "taxrules/TaxYearFacts.h"

namespace salvero {

double MonthlyUIFLimit(double uifMonthlyLimit) {
    return uifMonthlyLimit;
}

double WeeklyUIFLimit(double uifMonthlyLimit) {
    return uifMonthlyLimit * 12.0 / 52.0;
}

double DailyUIFLimit(const TaxYearFacts& year, double uifMonthlyLimit) {
    return uifMonthlyLimit * 12.0 / year.UIFWorkingDaysInYear;
}

int PayDayOf(const TaxYearFacts& year, int payDate) {
    return payDate == 0 ? year.EndDay : payDate;
}

Contributions ContributionStep(const TaxYearFacts& year, const ContributionInput& in) {
    // Commission is not UIF earnings; pension and R/A are not deducted from them.
    const double u = in.Rem + in.Bon + year.TravelAllowanceTaxable * in.Trav;
    const double base = u > in.PeriodLimit ? in.PeriodLimit : u;
    Contributions c;
    c.UIFEmployee = base * in.EmployeeUIF / 100.0;
    c.UIFEmployer = base * in.EmployerUIF / 100.0;
    // The levy has no ceiling, and it does take the commission.
    c.SDL = (u - (in.Pen + in.RA) + in.Com) * (in.SkillLevy / 100.0);
    return c;
}

} // namespace salvero
