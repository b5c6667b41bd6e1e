#pragma once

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
};

} // namespace salvero
