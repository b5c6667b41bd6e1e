#pragma once

#include "taxrules/TaxYear2010.h"
#include "taxrules/TaxYearFacts.h"

// The tax year the program calculates. Every calculation reads its facts from ThisTaxYear; a new year is
// a new table beside TaxYear2010.h, chosen here.
namespace salvero {

inline constexpr const TaxYearFacts& ThisTaxYear = TaxYear2010;

inline constexpr int TaxYearStart = ThisTaxYear.StartDay;
inline constexpr int TaxYearEnd = ThisTaxYear.EndDay;

} // namespace salvero
