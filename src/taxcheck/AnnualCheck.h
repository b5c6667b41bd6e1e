#pragma once

#include "taxcheck/CheckRefusal.h"
#include "taxcheck/TaxCheckEntries.h"
#include "taxrules/TaxRules.h"

#include <cstdint>
#include <optional>
#include <string>

// The annual tax check: employees' tax on the remuneration of the whole tax year or a part of it, split
// into SITE and PAYE.
namespace salvero {

// The values of the annual window: the period's amounts (not annual figures), its first and last day,
// and the three figures of the last calculation.
struct AnnualCheckValues : TaxCheckEntries {
    int S = 0; // day number
    int E = 0; // day number
    double SITE = 0.0;
    double PAYE = 0.0;
    double Total = 0.0;

    // A fresh window's values: every amount 0, the period the whole tax year.
    static AnnualCheckValues ForYear(const TaxYearFacts& year) {
        AnnualCheckValues v;
        v.S = year.StartDay;
        v.E = year.EndDay;
        return v;
    }
};

// Works out SITE, PAYE and Total from the inputs; sets Med to 0 where the medical amount is not deducted
// (see TakenOffTax), and takes the year's medical credit off with the rebate. SITE is capped at the year's
// ceiling below the secondary rebate's age, and is 0 from it and in a year without SITE. The period
// must have at least one day (E not before S).
void AnnualCheckCalc(const TaxYearFacts& year, AnnualCheckValues& v);

// The line a year without SITE shows beside the annual check's figures: %1 is the year's label, %2 the SITE
// figure of 0 as the text around it writes money. The windows and printouts say it in their language from
// the same English sentence.
inline constexpr char NoSiteSentence[] = "There is no SITE in the tax year %1: SITE is %2 and the whole tax is PAYE.";
// The line in English with the year's label (SITE 0.00, the whole tax PAYE); nullopt for a year with SITE.
std::optional<std::string> AnnualSiteNote(const TaxYearFacts& year);

// The end date may not precede the start date (the window narrows the end date field to the start date
// and shows that field's out-of-range message).
std::optional<CheckRefusal> AnnualDateCheck(const TaxYearFacts& year, int S, int E);

// The window's Calculate: the date check, then AnnualCheckCalc. A refusal leaves the values untouched.
std::optional<CheckRefusal> CalculateAnnualCheck(const TaxYearFacts& year, AnnualCheckValues& v);

} // namespace salvero
