#pragma once

#include "taxrules/TaxYear2010.h"
#include "taxrules/TaxYear2011.h"
#include "taxrules/TaxYear2012.h"
#include "taxrules/TaxYear2013.h"
#include "taxrules/TaxYear2014.h"
#include "taxrules/TaxYear2015.h"
#include "taxrules/TaxYear2016.h"
#include "taxrules/TaxYear2017.h"
#include "taxrules/TaxYear2018.h"
#include "taxrules/TaxYear2019.h"
#include "taxrules/TaxYear2020.h"
#include "taxrules/TaxYear2021.h"
#include "taxrules/TaxYear2022.h"
#include "taxrules/TaxYear2023.h"
#include "taxrules/TaxYear2024.h"
#include "taxrules/TaxYear2025.h"
#include "taxrules/TaxYear2026.h"
#include "taxrules/TaxYearFacts.h"

#include <span>

// The tax years the program knows. No calculation reads a year of its own: each takes the year's facts
// as an argument, and only the edges (the windows' shell, the batch tool, the payroll run) choose which
// year they hand on. A new year is a new table beside TaxYear2010.h, listed here.
namespace salvero {

inline constexpr const TaxYearFacts* KnownTaxYears[] = {
    &TaxYear2010,
    &TaxYear2011,
    &TaxYear2012,
    &TaxYear2013,
    &TaxYear2014,
    &TaxYear2015,
    &TaxYear2016,
    &TaxYear2017,
    &TaxYear2018,
    &TaxYear2019,
    &TaxYear2020,
    &TaxYear2021,
    &TaxYear2022,
    &TaxYear2023,
    &TaxYear2024,
    &TaxYear2025,
    &TaxYear2026,
};

// The year a new installation calculates, and the one every edge chooses until the year is a preference.
inline constexpr const TaxYearFacts& NewInstallationTaxYear = TaxYear2010;

} // namespace salvero
