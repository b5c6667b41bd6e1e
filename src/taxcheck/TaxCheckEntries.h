#pragma once

#include "taxrules/TaxRules.h"

#include <cstdint>

namespace salvero {

// The caption of the remuneration on the tax-check windows, their printouts and the payroll run's columns.
inline constexpr char RemunerationCaption[] = "Remuneration/salary";

// The entries the four tax-check windows share: the age and the period's amounts (not annual figures).
struct TaxCheckEntries {
    std::int16_t Age = 0;
    double Rem = 0.0;
    double Com = 0.0;
    double Bon = 0.0;
    double Trav = 0.0;
    double Med = 0.0;
    double Pen = 0.0;
    double RA = 0.0;
    // The people on the medical scheme (the employee and dependants), for a year with the medical scheme
    // fees tax credit (TaxYearFacts::Medical); unused in the other years.
    std::int16_t MedMembers = 0;
    // The medical scheme fees tax credit the last calculation took off the tax, for a whole year (12 × the
    // monthly credit of the MedMembers people); 0 where the year or the age has no credit.
    double MedCreditYear = 0.0;
};

// What every check takes off the annual tax before it brings it back to its period: the rebate of the age
// and the medical scheme fees tax credit where the year has it. Sets Med to 0 where the medical amount is
// not deducted from the income (below the secondary rebate's age; at every age where the credit applies)
// and MedCreditYear to the credit.
inline double TakenOffTax(const TaxYearFacts& year, TaxCheckEntries& v) {
    if (!MedicalAmountDeducted(year, v.Age))
        v.Med = 0.0;
    v.MedCreditYear = AnnualMedicalCredit(year, v.Age, v.MedMembers);
    return RebateForAge(year, v.Age) + v.MedCreditYear;
}

} // namespace salvero
