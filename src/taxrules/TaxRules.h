#pragma once

#include "taxrules/TaxYear.h"

#include <cstdint>

// The annual income-tax scale and the rebates of the tax year (see TaxYear.h).
// Nothing here rounds; each calculator decides where its own figures are rounded or cut at zero.
namespace salvero {

// Tax before rebates on an annual taxable income (Rand), by the brackets of the year's scale.
// Zero and negative incomes fall in the first bracket, so a negative income gives a negative tax.
double ScaleTax(double taxableIncome);

// The primary rebate below the secondary rebate's age, primary plus secondary from it.
double RebateForAge(std::int16_t age);

// ScaleTax less the primary rebate only, never below 0 (the secondary rebate never enters it).
double TaxAfterPrimaryRebate(double taxableIncome);

} // namespace salvero
