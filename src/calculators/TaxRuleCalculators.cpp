/*
 * Registers one calculator, with no window of its own, that passes a signed annual taxable income
 * and a whole-year age to the year's scale, rebate and after-rebate functions and reports the
 * three figures. The lambda captures `year` by reference, so the TaxYearFacts passed in must
 * outlive the registry.
 */
#include "calculators/Calculator.h"
#include "taxrules/Money.h"
#include "taxrules/TaxRules.h"

namespace salvero::calculators {

void RegisterTaxRuleCalculators(Registry& registry, const TaxYearFacts& year) {
    registry.Add(NoWindow, {
        "tax-scale",
        "The year's income-tax scale and rebates applied to an annual taxable income",
        {
            Amount("TaxableIncome", -99999999999.99, 99999999999.99, "annual taxable income, Rand"),
            Whole("Age", limits::Age,
                  "age in whole years (" + FormatFixed(year.SecondaryRebateAge, 0) +
                      " or more adds the secondary rebate)"),
        },
        {"ScaleTax", "RebateForAge", "TaxAfterPrimaryRebate"},
        [&year](const Inputs& in, Outcome& out) {
            // The income is read once and given to both ScaleTax and TaxAfterPrimaryRebate, so the
            // two figures always come from the same value.
            const double income = in.Num("TaxableIncome");
            out.Set("ScaleTax", ScaleTax(year, income));
            out.Set("RebateForAge", RebateForAge(year, static_cast<std::int16_t>(in.Int("Age"))));
            out.Set("TaxAfterPrimaryRebate", TaxAfterPrimaryRebate(year, income));
        },
    });
}

} // namespace salvero::calculators
