#pragma once

#include "taxrules/TaxYearFacts.h"

#include <string>
#include <string_view>

// The tax years by name, as a user writes them: "2024/25" or "2024/2025" for 1 March 2024 to 28 February
// 2025.
namespace salvero {

// "2024/25".
std::string ShortYearName(const TaxYearFacts& year);

// The known year (KnownTaxYears) a text names, "2024/25" or "2024/2025" (spaces around it ignored); nullptr
// for any other text and for a year the program does not know.
const TaxYearFacts* TaxYearNamed(std::string_view text);

// The known years, short names in order: "2009/10, 2010/11, …, 2025/26".
std::string KnownTaxYearsText();

// Why a text names no year the program knows, with the list of the years it knows.
std::string UnknownTaxYearText(std::string_view text);

} // namespace salvero
