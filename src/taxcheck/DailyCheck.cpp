#include "taxcheck/DailyCheck.h"

#include "taxrules/TaxRules.h"

namespace salvero {

void DailyCheckCalc(DailyCheckValues& v) {
    if (v.Age < SecondaryRebateAge)
        v.Med = 0.0;
    v.TaxableTravelAllowance = 0.6 * v.Trav;
    // The bonus stays out of the annual income.
    const double x = (v.Rem + v.Com + 0.6 * v.Trav - v.Med - v.Pen - v.RA) * WorkingDaysInYear;
    const double withBonus = ScaleTax(x + v.Bon);
    const double withoutBonus = ScaleTax(x);
    const double rebate = RebateForAge(v.Age);
    const double deduction = (withoutBonus - rebate) / WorkingDaysInYear + (withBonus - withoutBonus);
    v.TaxDeduction = deduction < 0.0 ? 0.0 : deduction;
}

void CalculateDailyCheck(DailyCheckValues& v, const ContributionSettings& settings) {
    DailyCheckCalc(v);
    const Contributions c = ContributionsFor(v, DailyUIFLimit(settings.UIFLimit), settings);
    v.UIFEmployee = c.UIFEmployee;
    v.UIFEmployer = c.UIFEmployer;
    v.SDL = c.SDL;
}

} // namespace salvero
