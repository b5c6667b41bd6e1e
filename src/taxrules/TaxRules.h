#pragma once

#include "taxrules/TaxYearFacts.h"

#include <cstdint>

// The annual income-tax scale and the rebates of a tax year (see TaxYearFacts.h).
// Nothing here rounds; each calculator decides where its own figures are rounded or cut at zero.
namespace salvero {

// Tax before rebates on an annual taxable income (Rand), by the brackets of the year's scale.
// Zero and negative incomes fall in the first bracket, so a negative income gives a negative tax.
double ScaleTax(const TaxYearFacts& year, double taxableIncome);

// The primary rebate below the secondary rebate's age, primary plus secondary from it.
double RebateForAge(const TaxYearFacts& year, std::int16_t age);

// ScaleTax less the primary rebate only, never below 0 (the secondary rebate never enters it).
double TaxAfterPrimaryRebate(const TaxYearFacts& year, double taxableIncome);

} // namespace salvero
