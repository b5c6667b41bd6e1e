#pragma once

#include <cstdint>

// The tax year 1 March 2009 to 28 February 2010: its dates, the annual income-tax scale and the rebates.
// Nothing here rounds; each calculator decides where its own figures are rounded or cut at zero.
namespace salvero {

inline constexpr int TaxYearStart = 39873; // 01/03/2009 as a day number
inline constexpr int TaxYearEnd = 40237;   // 28/02/2010 as a day number

inline constexpr double PrimaryRebate = 9756.0;
inline constexpr double SecondaryRebate = 5400.0;
inline constexpr int SecondaryRebateAge = 65;

// Tax before rebates on an annual taxable income (Rand), by the six brackets of the year's scale.
// Zero and negative incomes fall in the first bracket, so a negative income gives a negative tax.
double ScaleTax(double taxableIncome);

// 9756 up to age 64, 15156 (primary plus secondary) from age 65.
double RebateForAge(std::int16_t age);

// ScaleTax less the primary rebate only, never below 0 (the secondary rebate never enters it).
double TaxAfterPrimaryRebate(double taxableIncome);

} // namespace salvero
