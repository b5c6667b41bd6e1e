#pragma once

#include "package/SalaryPackage.h"

#include <string>

// The two computed lines of the "R/A Explained(Annual Figures Shown)" panel. They always show annual
// figures: a monthly window's amounts are multiplied by 12.
namespace salvero {

// An amount in the pattern "### ### ##0.00": two decimals, digits grouped in threes by spaces, at least
// one digit before the point, nothing in front of the first digit but a minus sign.
std::string FormatRAAmount(double amount);

// A whole amount or a percentage of the year's rules as the panel names it: "3 500", "15".
std::string FormatRAWhole(double amount);
std::string FormatRAPercent(double percent);

// "ie: R 3 500 - R" pension " = R" (or " = - R" when 3500 less the pension is negative) |limit A|, the
// 3 500 being the year's limit A base. Under the combined limit (from 2016/17): "ie: R " and the
// contributions counted, every one of them.
std::string RALineA(const TaxYearFacts& year, const PackageResult& result, PackagePeriod period);

// "ie: R " base " X 15% = R" limit C, the 15 being the year's limit C percentage; under the combined limit
// the remuneration and the year's percentage of it ("ie: R 400 000.00 X 27.5% = R 110 000.00").
std::string RALineC(const TaxYearFacts& year, const PackageResult& result, PackagePeriod period);

// The same texts appended to out, for a writer that keeps one buffer for many lines: once out has the
// capacity, nothing is allocated.
void AppendRAAmount(std::string& out, double amount);
void AppendRALineA(std::string& out, const TaxYearFacts& year, const PackageResult& result,
                   PackagePeriod period);
void AppendRALineC(std::string& out, const TaxYearFacts& year, const PackageResult& result,
                   PackagePeriod period);

} // namespace salvero
