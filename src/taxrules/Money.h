#pragma once

#include <string>

// The one way an amount is written for people: on screen, in print and in the batch tool's display
// figures. The calculations never round through it.
namespace salvero {

// The value with `decimals` decimals (0 to 9), correctly rounded from the double, an exact half going
// away from zero (0.125 → "0.13", −0.125 → "−0.13"). A value that rounds to zero is written without a sign
// ("0.00", never "-0.00"); infinities and NaN, which no calculation should give, are written "0".
std::string FormatFixed(double value, int decimals);

// FormatFixed with the whole part grouped in threes by commas: "1,234,567.89", "-1,044.00".
std::string FormatGrouped(double value, int decimals);

// An amount as the fields and printouts show it: two decimals ("1234.50"; grouped: "1,234.50").
inline std::string FormatMoney(double amount) { return FormatFixed(amount, 2); }
inline std::string FormatMoneyGrouped(double amount) { return FormatGrouped(amount, 2); }

} // namespace salvero
