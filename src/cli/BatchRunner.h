#pragma once

#include "calculators/Calculator.h"
#include "calculators/FigureText.h"
#include "calculators/SettingsFile.h"
#include "taxrules/TaxYear.h"

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace salvero::cli {

// The batch tool speaks the catalogue's words: its calculators, inputs, outcomes and figures.
using namespace salvero::calculators;

enum class Format { Jsonl, Csv };

// A CSV input without --calculator and without a "calculator" column.
struct NoCsvCalculator : std::runtime_error {
    NoCsvCalculator() : std::runtime_error("--format csv needs --calculator NAME or a \"calculator\" column") {}
};

struct RunOptions {
    Format format = Format::Jsonl;
    std::string calculator;        // empty: each JSON line names its own
    bool display = false;          // figures as the windows show them instead of the unrounded values
    std::vector<std::string> keep; // CSV columns that are not inputs and pass through to the output
    SettingsInForce settings;      // what the settings inputs a line leaves out take
    // The tax year of a line that names none (--year; nullptr: the year of the registry the run is given),
    // and the year each case is calculated in again (--compare-year), or nullptr.
    const TaxYearFacts* year = nullptr;
    const TaxYearFacts* compareYear = nullptr;
};

// Answers every case of the input, one output line (or CSV row) per case. Returns true when every case
// was calculated, false when any had an error; the other cases are answered all the same.
bool RunJsonLines(const Registry& registry, const RunOptions& options, std::istream& in, std::ostream& out);
// CSV of one calculator: `calculator`; a "calculator" column, when the file has one, must name it or be
// empty in every row.
bool RunCsv(const CalculatorDef& calculator, const RunOptions& options, std::istream& in, std::ostream& out);
// CSV of the calculator options.calculator names, else of the one the rows name in a "calculator" column
// (every row the same calculator). Throws NoCsvCalculator, having written nothing, when there is neither.
bool RunCsv(const Registry& registry, const RunOptions& options, std::istream& in, std::ostream& out);

// The human-readable catalogue printed by --list, with the settings in force.
void PrintCatalogue(const Registry& registry, const SettingsInForce& settings, std::ostream& out);

// The program's main: options, files and exit status (0 all calculated, 1 some line failed, 2 usage).
// The settings database, unless --settings names one, is looked for in `places`.
int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& stdErr,
              const SettingsPlaces& places);
int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& stdErr);

} // namespace salvero::cli
