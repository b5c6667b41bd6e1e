#pragma once

#include "calculators/Calculator.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// Reading and checking a line's input values, for the JSON Lines and CSV runners alike, and the texts
// their errors and the catalogue name values by. Every error names the key and, where a value is out of
// range, the range the window's field takes.
namespace salvero::calculators {

// The shortest text of a number (AppendNumber).
std::string NumberText(double v);
// A value quoted in a message: JSON text, cut short when long, bytes that are not UTF-8 shown as U+FFFD.
std::string Quoted(std::string_view s);
// A column name that can stand in a message as it is (short, printable ASCII, nothing to quote).
bool PlainColumnName(std::string_view name);
// "0 to 99999999", "01/03/2009 to 28/02/2010".
std::string RangeText(const InputSpec& spec);
// "\"y\" or \"n\"".
std::string ChoicesText(const InputSpec& spec);
// What the input takes, for a wrong-type error: "a whole number", "a date dd/mm/yyyy", ...
std::string KindName(const InputSpec& spec);

// Each answers nullopt when the value is taken (and stored in `out` / `v`), else the line's error.
std::optional<std::string> CheckNumber(const InputSpec& spec, double v, std::string_view given = {});
std::optional<std::string> CheckDate(const InputSpec& spec, const std::string& text, double& out);
std::optional<std::string> CheckChoice(const InputSpec& spec, const std::string& text, std::string& out);
std::optional<std::string> ValueFromJson(const InputSpec& spec, const nlohmann::json& j, Inputs::Value& v);
// A spreadsheet cell, read as a clerk types it (the entry fields' number reader).
std::optional<std::string> NumberFromText(const InputSpec& spec, std::string_view text, bool decimalComma,
                                          double& out);
// The common cell quickly: plain digits with a decimal point (or comma) within the field's decimals and
// range, read to the same double as NumberFromText; false leaves the cell to NumberFromText.
bool QuickNumberCell(const InputSpec& spec, std::string_view text, bool decimalComma, double& out);
std::optional<std::string> ValueFromText(const InputSpec& spec, const std::string& text, bool decimalComma,
                                         Inputs::Value& v);

} // namespace salvero::calculators
