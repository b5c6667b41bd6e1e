#pragma once

#include "calculators/Calculator.h"
#include "housing/CompanyHouse.h"
#include "package/SalaryPackage.h"
#include "taxcheck/AnnualCheck.h"
#include "taxcheck/DailyCheck.h"
#include "taxcheck/MonthlyCheck.h"
#include "taxcheck/WeeklyCheck.h"
#include "vehicle/CompanyCar.h"
#include "vehicle/Travel.h"

// The window values a case's inputs stand for: the window freshly opened, with the case's entries typed in.
// The catalogue's calculations and the payroll run's printouts both read a case through these, so that an
// input reaches the same member of the window's values in both.
namespace salvero::calculators {

// A tax check's entries: the amounts, the people on the medical scheme and the period (dates, days of the
// week, pay date); `calculator` is the check's own.
AnnualCheckValues AnnualCheckEntries(const CalculatorDef& calculator, const Inputs& in);
MonthlyCheckValues MonthlyCheckEntries(const CalculatorDef& calculator, const Inputs& in);
WeeklyCheckValues WeeklyCheckEntries(const CalculatorDef& calculator, const Inputs& in);
DailyCheckValues DailyCheckEntries(const CalculatorDef& calculator, const Inputs& in);

HouseValues CompanyHouseEntries(const Inputs& in);
// The entries of the year's rule: the first and second car's payers up to 2010/11, the determined value's
// maintenance plan, years held and share for PAYE from 2011/12.
CompCarValues CompanyCarEntries(const TaxYearFacts& year, const Inputs& in);
// The travel allowance window's vehicle entries and include boxes (its period is read by key).
TravelValues TravelAllowanceEntries(const Inputs& in);
// The car comparison window's vehicle entries, include boxes, income and car value.
TravelValues CarComparisonEntries(const Inputs& in);
// A salary package window's entries; `calculator` is one of the four package calculators.
PackageInput PackageEntries(const CalculatorDef& calculator, const Inputs& in);

} // namespace salvero::calculators
