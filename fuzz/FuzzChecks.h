#pragma once

#include <string>
#include <string_view>

namespace salvero::cli {
struct JsonLine;
struct PlainLine;
} // namespace salvero::cli

// What the batch tool must hold to for any input at all, checked on one input: the fuzz targets abort on
// a broken rule, and the regression test runs every kept input through the same checks. Each returns an
// empty text when the rules hold, else the rule broken.
namespace salvero::fuzz {

// The JSON Lines runner: one answer per line that is not blank, in order, each a JSON object carrying
// either finite outputs or the error of its line; and a line the plain reader takes reads the same in
// the full reader.
std::string CheckJsonLines(std::string_view input);

// Where a line's plain reading differs from the full reader's reading of it (the id as JSON text, the
// calculator, each input's key and value): "the id", "input Age", ...; empty when they agree.
std::string PlainReadingDiffers(const cli::PlainLine& plain, const cli::JsonLine& full);

// The CSV runner (the first byte picks the calculator and --display, the rest is the file): one row per
// record that is not blank, every row as wide as the header, no figure that is not finite.
std::string CheckCsv(std::string_view input);

// Number and date texts: what reads as a number is finite, not -0, and reads back the same from the text
// the tool writes; what reads as a date reads back the same from its dd/mm/yyyy text.
std::string CheckNumbersAndDates(std::string_view input);

} // namespace salvero::fuzz
