#pragma once

#include "calculators/Calculator.h"

#include <cstddef>
#include <string>
#include <string_view>

// Figures as text, as the batch tool and the payroll run write and read them: the shortest text that reads
// back to the same double, and the text the window shows (--display).
namespace salvero::calculators {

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

// A figure as the window shows it (--display): FormatFixed with the decimals and rounding of `shown`.
std::string ShownText(double value, Shown shown);
// The same, appended to `out`.
void AppendShown(std::string& out, double value, Shown shown);

} // namespace salvero::calculators
