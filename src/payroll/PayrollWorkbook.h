#pragma once

#include "payroll/PayrollRun.h"

#include <optional>
#include <string>

namespace salvero::payroll {

// Saves the run as an Excel workbook: one sheet with a frozen header row, a row per employee (inputs and
// figures that are numbers stored as numbers, amounts with two decimals), a row of totals, and for the tax
// checks the employer's summary below it. Written to a file beside `path` and renamed over it at the end,
// so that a failure never leaves half a workbook. Answers what went wrong, or nullopt.
std::optional<std::string> SaveWorkbook(const PayrollRun& run, const std::string& path);

} // namespace salvero::payroll
