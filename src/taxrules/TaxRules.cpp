#include "taxrules/TaxRules.h"

namespace salvero {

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
    return age >= year.SecondaryRebateAge ? year.PrimaryRebate + year.SecondaryRebate : year.PrimaryRebate;
}

double TaxAfterPrimaryRebate(const TaxYearFacts& year, double taxableIncome) {
    const double t = ScaleTax(year, taxableIncome) - year.PrimaryRebate;
    return t < 0.0 ? 0.0 : t;
}

} // namespace salvero
