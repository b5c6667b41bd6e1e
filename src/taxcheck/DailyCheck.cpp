#include "taxcheck/DailyCheck.h"

#include "taxrules/TaxRules.h"

namespace salvero {

void DailyCheckCalc(DailyCheckValues& v) {
    const TaxYearFacts& year = ThisTaxYear;
    if (v.Age < year.SecondaryRebateAge)
        v.Med = 0.0;
    v.TaxableTravelAllowance = year.TravelAllowanceTaxable * v.Trav;
    // The bonus stays out of the annual income.
    const double x = (v.Rem + v.Com + year.TravelAllowanceTaxable * v.Trav - v.Med - v.Pen - v.RA) *
                     year.TaxWorkingDaysInYear;
    const double withBonus = ScaleTax(x + v.Bon);
    const double withoutBonus = ScaleTax(x);
    const double rebate = RebateForAge(v.Age);
    const double deduction = (withoutBonus - rebate) / year.TaxWorkingDaysInYear + (withBonus - withoutBonus);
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
