#pragma once

// The scanner of the plain line shape, ahead of the readers that know all of JSON (PlainLineReader).

#include "cli/PlainLine.h"

#include <cstddef>
#include <string_view>

namespace salvero::cli {

// Scans `text` as a plain line into `line` (emptied by the caller); `inputCount` is the number of
// line.inputs filled, whichever way the scan ends. True only for a line PlainLineReader::Scan describes.
bool ScanPlainShape(std::string_view text, PlainLine& line, PlainKeys* keys, std::size_t& inputCount);

} // namespace salvero::cli
