#pragma once

#include "taxrules/TaxYearFacts.h"

#include <cstdint>

// The annual income-tax scale and the rebates of a tax year (see TaxYearFacts.h).
// Nothing here rounds; each calculator decides where its own figures are rounded or cut at zero.
namespace salvero {

// Tax before rebates on an annual taxable income (Rand), by the brackets of the year's scale.
// Zero and negative incomes fall in the first bracket, so a negative income gives a negative tax.
double ScaleTax(const TaxYearFacts& year, double taxableIncome);

// The primary rebate below the secondary rebate's age, primary plus secondary from it, and the tertiary
// rebate added from its age in a year that has one.
double RebateForAge(const TaxYearFacts& year, std::int16_t age);

// Whether the year's medical scheme fees tax credit applies at the age (TaxYearFacts::Medical); where it
// does, the medical amount is no longer deducted from the income.
bool MedicalCreditApplies(const TaxYearFacts& year, std::int16_t age);

// The year's medical scheme fees tax credit for a whole year: 12 × the monthly credit of `members` people
// on the scheme (the first two at MedicalCreditFirstTwo, each further one at MedicalCreditFurther); 0 where
// the credit does not apply at the age, and for no members. Taken off the tax where the rebate is.
double AnnualMedicalCredit(const TaxYearFacts& year, std::int16_t age, int members);

// Whether the medical amount is deducted from the income at the age: from the secondary rebate's age in a
// year without the credit, or where the credit does not apply.
bool MedicalAmountDeducted(const TaxYearFacts& year, std::int16_t age);

// The UIF monthly ceiling in force on a day of the year: the year's ceiling by date, or `setupLimit` for a
// year whose ceiling is the Setup UIF limit (TaxYearFacts::UIFCeilings empty).
double UIFMonthlyCeilingOn(const TaxYearFacts& year, int day, double setupLimit);

// Whether the Setup UIF limit is the year's ceiling (2009/10); a later year takes its ceilings by date.
bool UsesSetupUIFLimit(const TaxYearFacts& year);

// ScaleTax less the primary rebate only, never below 0 (the secondary rebate never enters it).
double TaxAfterPrimaryRebate(const TaxYearFacts& year, double taxableIncome);

} // namespace salvero
