/*
 * Works out the annual check's SITE, PAYE and Total for a period within the tax year. The period's
 * net remuneration is scaled up to a year by days in year over days in period, taxed on the year's
 * scale less the rebate, and taxed again with the bonus added, so the bonus's own tax is the
 * difference. SITE is capped at the ceiling, and a part year pro-rates the annual tax but never
 * the bonus tax. CalculateAnnualCheck runs the date check first, so a period ending before it
 * starts never reaches AnnualCheckCalc, which divides by the period's day count.
 */
#include "taxcheck/AnnualCheck.h"

#include "taxrules/DayDate.h"
#include "taxrules/Rounding.h"

namespace salvero {
namespace {

double ZeroIfNegative(double x) {
    return x < 0.0 ? 0.0 : x;
}

} // namespace

void AnnualCheckCalc(const TaxYearFacts& year, AnnualCheckValues& v) {
    v.SITE = 0.0;
    v.PAYE = 0.0;
    v.Total = 0.0;
    // Called before any use of v.Med, because TakenOffTax may set Med to 0.
    const double rebate = TakenOffTax(year, v);
    // No SITE in a year without it: the whole tax is PAYE.
    const double ceiling = year.HasSite && v.Age < year.SecondaryRebateAge ? year.AnnualSiteCeiling : 0.0;
    const double daysInYear = year.DaysInYear;

    const double n = DaysInPeriod(v.S, v.E);
    // A period as long as the year or longer is taken as it is. For example, 73 days of a 365-day
    // year scale every amount by five.
    const bool fullYear = n >= daysInYear;
    const auto annualise = [&](double x) { return fullYear ? x : x * daysInYear / n; };

    double firstSite = 0.0;
    double taxWithBonus = 0.0;
    double taxWithoutBonus = 0.0;
    const bool travelOrCommission = v.Trav + v.Com > 0.0;
    if (travelOrCommission) {
        // SITE is worked out on the remuneration alone; the taxes on everything, in whole Rand.
        const double siteBase = ZeroIfNegative(ScaleTax(year, annualise(v.Rem - v.Med - v.Pen - v.RA)) - rebate);
        firstSite = siteBase >= ceiling ? ceiling : siteBase;
        const double x =
            annualise(year.TravelAllowanceTaxable * v.Trav + v.Rem + v.Com - v.Med - v.Pen - v.RA);
        // Only this branch floors the taxes to whole Rand.
        taxWithBonus = ZeroIfNegative(IntFloor(ScaleTax(year, x + v.Bon) - rebate));
        taxWithoutBonus = ZeroIfNegative(IntFloor(ScaleTax(year, x) - rebate));
    } else {
        const double x = annualise(v.Rem - v.Med - v.Pen - v.RA);
        taxWithBonus = ZeroIfNegative(ScaleTax(year, x + v.Bon) - rebate);
        taxWithoutBonus = ZeroIfNegative(ScaleTax(year, x) - rebate);
        // Without travel or commission, the first SITE is the whole tax without the bonus,
        // uncapped until below.
        firstSite = taxWithoutBonus;
    }

    const double bonusTax = taxWithBonus - taxWithoutBonus;
    const double annualTax = taxWithoutBonus;
    // For example, with a ceiling of 60, a first SITE of 50 and a bonus tax of 20, the sum 70
    // reaches the ceiling, so SITE is 60. With a bonus tax of 5, SITE stays 50.
    v.SITE = firstSite + bonusTax >= ceiling ? ceiling : firstSite;
    v.PAYE = annualTax - v.SITE;

    if (fullYear) {
        v.Total = annualTax + bonusTax;
        if (v.Total >= ceiling) {
            v.PAYE = v.PAYE + bonusTax;
        } else {
            // Under the ceiling the bonus tax joins SITE, and without travel or commission the
            // whole tax is SITE.
            v.SITE = v.SITE + bonusTax;
            if (!travelOrCommission)
                v.PAYE = 0.0;
        }
    } else {
        // The bonus tax is never pro-rated.
        v.Total = annualTax * n / daysInYear + bonusTax;
        // The test uses the unscaled annual figures, so the split follows the full-year amounts
        // even though the parts are pro-rated.
        if (annualTax + bonusTax <= ceiling) {
            v.SITE = v.SITE * n / daysInYear + bonusTax;
            v.PAYE = v.PAYE * n / daysInYear;
        } else {
            v.SITE = v.SITE * n / daysInYear;
            v.PAYE = v.PAYE * n / daysInYear + bonusTax;
        }
    }

    // A PAYE below 0, where SITE took the ceiling above the annual tax, is shown as 0.
    v.Total = ZeroIfNegative(v.Total);
    v.SITE = ZeroIfNegative(v.SITE);
    v.PAYE = ZeroIfNegative(v.PAYE);
}

std::optional<std::string> AnnualSiteNote(const TaxYearFacts& year) {
    if (year.HasSite)
        return std::nullopt;
    std::string note = NoSiteSentence;
    // The sentence holds %1 and %2 once each, and find relies on that.
    note.replace(note.find("%1"), 2, year.Label);
    note.replace(note.find("%2"), 2, "0.00");
    return note;
}

std::optional<CheckRefusal> AnnualDateCheck(const TaxYearFacts& year, int S, int E) {
    if (E < S)
        return CheckRefusal{EndDateOutOfRangeText(year, S), IncorrectDateTitle, CheckFocus::EndDate};
    return std::nullopt;
}

std::optional<CheckRefusal> CalculateAnnualCheck(const TaxYearFacts& year, AnnualCheckValues& v) {
    // A refusal returns here, before AnnualCheckCalc writes any figure.
    if (auto refusal = AnnualDateCheck(year, v.S, v.E))
        return refusal;
    AnnualCheckCalc(year, v);
    return std::nullopt;
}

} // namespace salvero
