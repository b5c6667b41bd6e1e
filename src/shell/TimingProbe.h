#pragma once

#include <QObject>

namespace salvero {

// With SALVERO_TIMING=1 in the environment the program writes one line to standard error at each moment a
// user waits for, so that a benchmark driving it from outside can time it:
//   salvero-timing: <what> <name> <monotonic ms> <ms since the last key press, or -1>
// <what> is "main" (the main window's first frame), "window" (a calculator or other child window's first
// frame), or "preview" (a report preview's first frame). Monotonic milliseconds are CLOCK_MONOTONIC, the
// clock a driver reads as well. Without the variable nothing is installed and nothing is written.
void InstallTimingProbeIfAsked(QObject* application);

} // namespace salvero
