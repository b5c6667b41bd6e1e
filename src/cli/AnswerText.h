#pragma once

#include "cli/CaseStep.h"

#include <cstdint>
#include <string>
#include <string_view>

// The text of the answers: JSON Lines answer and error lines, and the figures of both formats. Everything
// is appended to the run's output buffer, so that writing a line allocates nothing.
namespace salvero::cli {

// A JSON string; texts that are not plain printable ASCII go through the JSON library's serializer.
void AppendJsonString(std::string& out, std::string_view text);

// A figure: the unrounded value, or with `display` the window's text; a decimal comma where the CSV
// dialect has one.
void AppendFigure(std::string& out, double value, bool display, Shown shown, bool decimalComma);

// The error line of a case; `id` is the line's id as JSON text, empty when it has none.
void AppendErrorLine(std::string& out, std::string_view id, std::int64_t line, std::string_view error);

// The message of a case and of the same case in the compare year: the first's, then the second's marked
// with its year ("2025/26: …"); empty when neither has one.
std::string ComparedMessage(const CaseStep& step, const CaseStep& compare);

// The answer line of a calculated case (the step's Result); `id` as for AppendErrorLine. With `year`, the
// tax year the line named is written beside the calculator; with `compare`, the same case in the compare
// year, its outputs after the step's under their CompareName, its message after the step's.
void AppendAnswer(std::string& out, std::string_view id, const CaseStep& step, bool display,
                  std::string_view year = {}, const CaseStep* compare = nullptr);

} // namespace salvero::cli
