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

// The words of the workbook's own, in the language it is written in; English as given here. The header row
// names the columns as the CSV file and salvero-calc do, in every language (a sheet saved as CSV opens again
// as the same run); these are the words around the figures.
struct WorkbookWords {
    std::string sheet = "Payroll";
    std::string total = "Total"; // the totals row
    std::string taxDeducted = "PAYE/SITE";
    std::string uifEmployee = "UIF contribution Employee";
    std::string uifEmployer = "UIF contribution Employer";
    std::string skillsLevy = "S.D.L.";
    std::string totalToPay = "Total to pay";
};

// Saves the run as an Excel workbook: one sheet with a frozen header row, a row per employee (inputs and
// figures that are numbers stored as numbers, amounts with two decimals), a row of totals, and for the tax
// checks the employer's summary below it. Saved whole or not at all (platform/SafeSave.h): a failure
// never leaves half a workbook, nor replaces an earlier one. Answers what went wrong, or nullopt.
std::optional<WorkbookProblem> SaveWorkbook(const PayrollRun& run, const std::string& path,
                                           const WorkbookWords& words = {});

} // namespace salvero::payroll
