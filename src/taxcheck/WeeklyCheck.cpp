/*
 * CalculateWeeklyCheck runs in a fixed order. WorkWeekCheck comes first, so WeeklyCheckCalc never
 * sees a zero day count. WeeklyCheckCalc then scales the week's net earnings up to a year, taxes
 * them and scales the tax back down to the days worked. Last comes the UIF ceiling for the pay
 * date and the contributions it limits. Every result is written into the same WeeklyCheckValues
 * that holds the entries.
 */
#include "taxcheck/WeeklyCheck.h"

#include "taxrules/TaxRules.h"

namespace salvero {
namespace {

constexpr double WeeksInYear = 52.0;

} // namespace

void WeeklyCheckCalc(const TaxYearFacts& year, WeeklyCheckValues& v) {
    // Both wn/wt and wt/wn are used below, so a zero in either count would divide by zero.
    if (v.Wt <= 0 || v.Wn <= 0)
        return;
    // This runs before x is formed, so the v.Med read below is the value after this step.
    const double rebate = TakenOffTax(year, v);
    v.TaxableTravelAllowance = year.TravelAllowanceTaxable * v.Trav;
    const double wn = v.Wn;
    const double wt = v.Wt;
    // The days worked scaled up to a normal week, then to a year; the bonus stays out.
    const double x = WeeksInYear * (wn / wt) *
                     (v.Rem + v.Com + year.TravelAllowanceTaxable * v.Trav - v.Med - v.Pen - v.RA);
    // The bonus is added after annualising, so it is not multiplied by 52. Its tax is the
    // difference the bonus makes on top of the year's pay.
    const double withBonus = ScaleTax(year, x + v.Bon);
    const double withoutBonus = ScaleTax(year, x);
    // Example: Wn 5, Wt 3 and a net of 600 give x = 52·5/3·600 = 52 000. The week's share is then
    // (tax on 52 000 − rebate)/52·3/5, and the bonus tax is added in full.
    const double deduction = (withoutBonus - rebate) / WeeksInYear * wt / wn + (withBonus - withoutBonus);
    v.TaxDeduction = deduction < 0.0 ? 0.0 : deduction;
}

std::optional<CheckRefusal> WorkWeekCheck(int Wn, int Wt) {
    if (Wt > Wn)
        return CheckRefusal{
            "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.",
            IncorrectDaysTitle, CheckFocus::CalculateButton};
    if (Wt <= 0)
        return CheckRefusal{"The number of 'This work-week' days must be at least 1.", IncorrectDaysTitle,
                            CheckFocus::ThisWorkWeek};
    return std::nullopt;
}

std::optional<CheckRefusal> CalculateWeeklyCheck(const TaxYearFacts& year, WeeklyCheckValues& v,
                                                 const ContributionSettings& settings) {
    if (auto refusal = WorkWeekCheck(v.Wn, v.Wt))
        return refusal;
    WeeklyCheckCalc(year, v);
    // The monthly ceiling is chosen by the pay date's day, so the same figures can give other
    // contributions in another part of the year.
    v.UIFMonthlyLimitUsed = UIFMonthlyCeilingOn(year, PayDayOf(year, v.PayDate), settings.UIFLimit);
    const Contributions c = ContributionsFor(year, v, WeeklyUIFLimit(v.UIFMonthlyLimitUsed), settings);
    v.UIFEmployee = c.UIFEmployee;
    v.UIFEmployer = c.UIFEmployer;
    v.SDL = c.SDL;
    return std::nullopt;
}

} // namespace salvero
