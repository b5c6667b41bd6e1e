#include "taxcheck/MonthlyCheck.h"

#include "taxrules/DayDate.h"
#include "taxrules/Rounding.h"

namespace salvero {
namespace {

double ZeroIfNegative(double x) {
    return x < 0.0 ? 0.0 : x;
}

constexpr double MonthsInYear = 12.0;

} // namespace

int MonthLengthForTax(int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return 28;
    default:
        return 30;
    }
}

void MonthlyCheckCalc(const TaxYearFacts& year, MonthlyCheckValues& v) {
    v.TaxDeduction = 0.0;
    const CivilDate start = CivilFromDayNumber(v.S);
    const double d = DaysInMonth(start.year, start.month);
    v.TaxableTravelAllowance = year.TravelAllowanceTaxable * v.Trav;
    const double rebate = TakenOffTax(year, v);
    const double n = DaysInPeriod(v.S, v.E);
    // The period's net earnings scaled to a full month, then to a year; the bonus stays out.
    const double x = MonthsInYear * (d / n) *
                     (v.Rem + v.Com + year.TravelAllowanceTaxable * v.Trav - v.Med - v.Pen - v.RA);
    const double taxWithBonus = ZeroIfNegative(ScaleTax(year, x + v.Bon) - rebate);
    const double taxWithoutBonus = ZeroIfNegative(ScaleTax(year, x) - rebate);
    // The bonus tax whole, plus a twelfth of the year's tax pro-rated by N / D.
    v.TaxDeduction =
        ZeroIfNegative((taxWithBonus - taxWithoutBonus) + (taxWithoutBonus / MonthsInYear) * n / d);
}

std::optional<CheckRefusal> MonthlyDateCheck(int S, int E) {
    // Within the tax year a month number names one calendar month; the year is compared as well so that
    // dates from outside it can never pass as one month.
    const CivilDate start = CivilFromDayNumber(S);
    const CivilDate end = CivilFromDayNumber(E);
    if (start.month != end.month || start.year != end.year)
        return CheckRefusal{"The Start and End dates entered must be for the same Month", IncorrectDateTitle,
                            CheckFocus::EndDate};
    if (start.day > end.day)
        return CheckRefusal{"The Start date entered must be before the End date", IncorrectDateTitle,
                            CheckFocus::StartDate};
    return std::nullopt;
}

std::optional<CheckRefusal> CalculateMonthlyCheck(const TaxYearFacts& year, MonthlyCheckValues& v,
                                                  const ContributionSettings& settings) {
    if (auto refusal = MonthlyDateCheck(v.S, v.E))
        return refusal;
    MonthlyCheckCalc(year, v);
    // A later year's UIF ceiling is the one in force on the period's last day.
    v.UIFMonthlyLimitUsed = UIFMonthlyCeilingOn(year, v.E, settings.UIFLimit);
    const Contributions c = ContributionsFor(year, v, MonthlyUIFLimit(v.UIFMonthlyLimitUsed), settings);
    v.UIFEmployee = c.UIFEmployee;
    v.UIFEmployer = c.UIFEmployer;
    v.SDL = c.SDL;
    return std::nullopt;
}

double ShownTaxableTravelAllowance(double taxableTravelAllowance) {
    return RoundHalfEven(taxableTravelAllowance);
}

} // namespace salvero
