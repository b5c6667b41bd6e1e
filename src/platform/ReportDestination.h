#pragma once

#include <cstdint>

namespace salvero {

// Where a printout goes: the print destination of the shared state and of the report engine, set by the
// print panel's buttons. Held as the 16-bit 0 (preview window) or 1 (printer) of the print destination.
enum class ReportDestination : std::int16_t { PreviewWindow = 0, Printer = 1 };

} // namespace salvero
