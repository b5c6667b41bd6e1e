#pragma once

#include "cli/Calculator.h"

#include <iosfwd>
#include <string>

namespace salvero::cli {

enum class Format { Jsonl, Csv };

struct RunOptions {
    Format format = Format::Jsonl;
    std::string calculator; // empty: each JSON line names its own
};

// Answers every case of the input, one output line (or CSV row) per case. Returns true when every case
// was calculated, false when any had an error; the other cases are answered all the same.
bool RunJsonLines(const Registry& registry, const RunOptions& options, std::istream& in, std::ostream& out);
bool RunCsv(const Registry& registry, const CalculatorDef& calculator, std::istream& in, std::ostream& out);

// The human-readable catalogue printed by --list.
void PrintCatalogue(const Registry& registry, std::ostream& out);

// The program's main: options, files and exit status (0 all calculated, 1 some line failed, 2 usage).
int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& stdErr);

// Shortest text that reads back to the same double (JSON "null" for infinities and NaN).
void AppendNumber(std::string& out, double value);

} // namespace salvero::cli
