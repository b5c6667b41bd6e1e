#pragma once

#include "payroll/PayrollRun.h"
#include "platform/SafeSave.h"

#include <optional>
#include <string>

namespace salvero::payroll {

// Why a workbook was not saved: the file could not be saved (`save`), or else the workbook library's own
// words (`library`).
struct WorkbookProblem {
    std::optional<SaveFailure> save;
    std::string library;
};

// Saves the run as an Excel workbook: one sheet with a frozen header row, a row per employee (inputs and
// figures that are numbers stored as numbers, amounts with two decimals), a row of totals, and for the tax
// checks the employer's summary below it. Saved whole or not at all (platform/SafeSave.h): a failure
// never leaves half a workbook, nor replaces an earlier one. Answers what went wrong, or nullopt.
std::optional<WorkbookProblem> SaveWorkbook(const PayrollRun& run, const std::string& path);

} // namespace salvero::payroll
