#pragma once

#include "payroll/PayrollRun.h"

#include <string>
#include <string_view>
#include <vector>

// What a run's columns leave out. A column the calculator does not know is kept as text and never
// calculated with: a misspelt input ("Remuneration" for "Rem") would give every employee the input's
// default, so such a column is told, with the inputs it may have meant; and a file that names none of
// the calculator's amounts calculates nothing at all.
namespace salvero::payroll {

struct UnknownColumn {
    std::string name;               // empty: a column without a name that holds something
    std::vector<std::string> meant; // inputs of the calculator it may have meant, the likeliest first
};

// Whether a column of this name is an employee's detail a payroll keeps beside the figures (id, Name,
// Surname, Department, year…), in any case.
bool KnownTextColumn(std::string_view name);

// The inputs of `calculator` that a column `name` may have meant: the same key in another case, a key that
// begins the name or that the name begins ("Remuneration" → "Rem"), a caption that holds the name, or a
// key one or two letters away.
std::vector<std::string> InputsMeant(const calculators::CalculatorDef& calculator, std::string_view name);

// The run's text columns that are neither known texts nor empty.
std::vector<UnknownColumn> UnknownColumns(const PayrollRun& run);

// The calculator's amounts: its inputs of money a clerk types (the settings and counts such as an age
// are not).
std::vector<std::string> AmountInputs(const calculators::CalculatorDef& calculator);

// Whether the run has a column of at least one of its calculator's amounts.
bool HasAmountColumn(const PayrollRun& run);

} // namespace salvero::payroll
