/*
 * Works out the daily check: a day's net earnings are scaled to a year over the tax working days,
 * taxed, and brought back to a day. The contribution step then uses the daily UIF limit taken from
 * the ceiling on the pay date.
 */
#include "taxcheck/DailyCheck.h"

#include "taxrules/TaxRules.h"

namespace salvero {

void DailyCheckCalc(const TaxYearFacts& year, DailyCheckValues& v) {
    const double rebate = TakenOffTax(year, v);
    v.TaxableTravelAllowance = year.TravelAllowanceTaxable * v.Trav;
    // The bonus stays out of the annual income.
    const double x = (v.Rem + v.Com + year.TravelAllowanceTaxable * v.Trav - v.Med - v.Pen - v.RA) *
                     year.TaxWorkingDaysInYear;
    const double withBonus = ScaleTax(year, x + v.Bon);
    const double withoutBonus = ScaleTax(year, x);
    // For example, a yearly tax of 10000 less a rebate of 12000 over 250 days gives −8, and a
    // bonus tax of 20 then makes a deduction of 12.
    const double deduction = (withoutBonus - rebate) / year.TaxWorkingDaysInYear + (withBonus - withoutBonus);
    v.TaxDeduction = deduction < 0.0 ? 0.0 : deduction;
}

void CalculateDailyCheck(const TaxYearFacts& year, DailyCheckValues& v, const ContributionSettings& settings) {
    DailyCheckCalc(year, v);
    // A PayDate of 0 takes the ceiling on the year's last day.
    v.UIFMonthlyLimitUsed = UIFMonthlyCeilingOn(year, PayDayOf(year, v.PayDate), settings.UIFLimit);
    const Contributions c = ContributionsFor(year, v, DailyUIFLimit(year, v.UIFMonthlyLimitUsed), settings);
    v.UIFEmployee = c.UIFEmployee;
    v.UIFEmployer = c.UIFEmployer;
    v.SDL = c.SDL;
}

} // namespace salvero
