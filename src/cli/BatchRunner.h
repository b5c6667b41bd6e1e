#pragma once

#include "cli/Calculator.h"
#include "cli/SettingsFile.h"
#include "taxrules/TaxYear.h"

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace salvero::cli {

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

// The name of an output calculated again in the compare year: "TaxDeduction@2025/26".
std::string CompareName(std::string_view name, const TaxYearFacts& compareYear);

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

// The catalogue's line of the tax years a calculator calculates: "tax years: 2009/10 to 2025/26".
std::string CalculatorYearsText(std::string_view calculator);

// The program's main: options, files and exit status (0 all calculated, 1 some line failed, 2 usage).
// The settings database, unless --settings names one, is looked for in `places`.
int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& stdErr,
              const SettingsPlaces& places);
int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& stdErr);

// Shortest text that reads back to the same double, zero written "0" (JSON "null" for infinities and
// NaN, which no answer carries).
void AppendNumber(std::string& out, double value);

// The room WriteQuickNumber and WriteQuickShown may write into.
inline constexpr std::size_t QuickFigureRoom = 64;
// AppendNumber's and AppendShown's text of the figures that need no general formatting (finite, below
// 2^53 in size, and for AppendNumber no decimals below 0.001), written at `at`; where it ends, or nullptr
// for any other figure, having written nothing.
char* WriteQuickNumber(char* at, double value);
char* WriteQuickShown(char* at, double value, Shown shown);

// A number as a spreadsheet cell or a JSON value holds it: "1234.5", or "1234,5" with a decimal comma.
// False when the text is not a plain decimal number; out of range (1e400) sets `tooLarge`.
bool ParseNumber(std::string_view text, bool decimalComma, double& out, bool& tooLarge);

// The name of the calculator's output at `index` in a CSV header: its key, unless an input has that key
// (an input Med and an output Med), then the key followed by "Result".
std::string CsvOutputName(const CalculatorDef& calculator, std::size_t index);

// A figure as the window shows it (--display): FormatFixed with the decimals and rounding of `shown`.
std::string ShownText(double value, Shown shown);
// The same, appended to `out`.
void AppendShown(std::string& out, double value, Shown shown);

} // namespace salvero::cli
