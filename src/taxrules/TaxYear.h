#pragma once

#include "taxrules/TaxYear2010.h"
#include "taxrules/TaxYearFacts.h"

#include <span>

// The tax years the program knows. No calculation reads a year of its own: each takes the year's facts
// as an argument, and only the edges (the windows' shell, the batch tool, the payroll run) choose which
// year they hand on. A new year is a new table beside TaxYear2010.h, listed here.
namespace salvero {

inline constexpr const TaxYearFacts* KnownTaxYears[] = {&TaxYear2010};

// The year a new installation calculates, and the one every edge chooses until the year is a preference.
inline constexpr const TaxYearFacts& NewInstallationTaxYear = TaxYear2010;

} // namespace salvero
