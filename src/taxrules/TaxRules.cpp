/*
 * Turns one year's TaxYearFacts into figures, keeping no state of its own. MedicalAmountDeducted
 * and AnnualMedicalCredit both rest on MedicalCreditApplies, so one person never gets both the
 * credit and the deduction.
 */
#include "taxrules/TaxRules.h"

namespace salvero {

// The scale must not be empty. An income equal to a bracket's Upper stays in that bracket, and the
// last bracket takes everything above. Example on the 2010 scale at 250 000: it is above 132 000
// and 210 000 but not above 290 000, so the tax is 43 260 + 40 000 × 30 % = 55 260.
double ScaleTax(const TaxYearFacts& year, double x) {
    const auto scale = year.Scale;
    const TaxBracket& first = scale.front();
    if (!(x > first.Upper))
        return x * first.RatePct / 100.0;
    for (std::size_t i = 1; i < scale.size(); ++i) {
        const TaxBracket& b = scale[i];
        if (!(x > b.Upper) || i + 1 == scale.size())
            return b.Base + (x - b.Lower) * b.RatePct / 100.0;
    }
    return 0.0; // not reached: the last bracket has no upper bound
}

double RebateForAge(const TaxYearFacts& year, std::int16_t age) {
    double rebate = year.PrimaryRebate;
    if (age >= year.SecondaryRebateAge)
        rebate += year.SecondaryRebate;
    if (year.TertiaryRebate > 0.0 && age >= year.TertiaryRebateAge)
        rebate += year.TertiaryRebate;
    return rebate;
}

bool MedicalCreditApplies(const TaxYearFacts& year, std::int16_t age) {
    switch (year.Medical) {
    case MedicalRule::DeductedFromSecondaryAge:
        return false;
    case MedicalRule::CreditBelowSecondaryAge:
        return age < year.SecondaryRebateAge;
    case MedicalRule::CreditEveryAge:
        return true;
    }
    return false;
}

double AnnualMedicalCredit(const TaxYearFacts& year, std::int16_t age, int members) {
    if (members <= 0 || !MedicalCreditApplies(year, age))
        return 0.0;
    // Example for 2013 with four members: 12 × (2 × 230 + 2 × 154) = 9 216.
    const int firstTwo = members < 2 ? members : 2;
    const int further = members - firstTwo;
    return 12.0 * (firstTwo * year.MedicalCreditFirstTwo + further * year.MedicalCreditFurther);
}

bool MedicalAmountDeducted(const TaxYearFacts& year, std::int16_t age) {
    return age >= year.SecondaryRebateAge && !MedicalCreditApplies(year, age);
}

double UIFMonthlyCeilingOn(const TaxYearFacts& year, int day, double setupLimit) {
    if (UsesSetupUIFLimit(year))
        return setupLimit;
    // The entries must run in rising FromDay order, because the last one reached wins. A day
    // before the first FromDay still gets the first ceiling. In 2013, day 41182 gives 12 478 and
    // day 41183 gives 14 872.
    double ceiling = year.UIFCeilings.front().Monthly;
    for (const UIFCeiling& c : year.UIFCeilings)
        if (day >= c.FromDay)
            ceiling = c.Monthly;
    return ceiling;
}

bool UsesSetupUIFLimit(const TaxYearFacts& year) {
    return year.UIFCeilings.empty();
}

double TaxAfterPrimaryRebate(const TaxYearFacts& year, double taxableIncome) {
    const double t = ScaleTax(year, taxableIncome) - year.PrimaryRebate;
    return t < 0.0 ? 0.0 : t;
}

} // namespace salvero
