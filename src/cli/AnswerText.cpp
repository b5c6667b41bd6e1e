#include "cli/AnswerText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace salvero::cli {

using nlohmann::json;

void AppendJsonString(std::string& out, std::string_view text) {
    // Mostly plain printable ASCII without a quote or a backslash: written as it is, in one piece.
    std::size_t plain = 0;
    while (plain < text.size()) {
        const auto c = static_cast<unsigned char>(text[plain]);
        if (c - 0x20u >= 0x5fu || c == '"' || c == '\\')
            break;
        ++plain;
    }
    if (plain == text.size()) {
        const std::size_t at = out.size();
        out.resize(at + text.size() + 2);
        char* p = out.data() + at;
        *p = '"';
        std::memcpy(p + 1, text.data(), text.size());
        p[text.size() + 1] = '"';
        return;
    }
    const std::size_t start = out.size();
    out += '"';
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) - 0x20u >= 0x5fu) {
            // Not printable ASCII: the library's serializer escapes it (and replaces bytes that are not
            // UTF-8).
            out.resize(start);
            out += json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
            return;
        }
        if (c == '"' || c == '\\') {
            out.append(text.data() + from, i - from);
            out += '\\';
            from = i;
        }
    }
    out.append(text.data() + from, text.size() - from);
    out += '"';
}

void AppendFigure(std::string& out, double value, bool display, Shown shown, bool decimalComma) {
    const std::size_t from = out.size();
    if (display)
        AppendShown(out, value, shown);
    else
        AppendNumber(out, value);
    if (decimalComma)
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '.', ',');
}

namespace {

// The start of an answer or error line, with the line's id when it has one.
void OpenLine(std::string& out, std::string_view id) {
    out += '{';
    if (!id.empty()) {
        out += "\"id\":";
        out += id;
        out += ',';
    }
}

} // namespace

void AppendErrorLine(std::string& out, std::string_view id, std::int64_t line, std::string_view error) {
    OpenLine(out, id);
    out += "\"line\":";
    char digits[24];
    out.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, line).ptr - digits));
    out += ",\"error\":";
    out += json(std::string(error)).dump(-1, ' ', false, json::error_handler_t::replace);
    out += "}\n";
}

void AppendAnswer(std::string& out, std::string_view id, const CaseStep& step, bool display) {
    const CalculatorDef& calc = step.Calculator();
    const Prepared& prep = step.Prep();
    const Outcome& outcome = step.Result();
    OpenLine(out, id);
    out += "\"calculator\":\"";
    out += calc.name; // registered names are plain ASCII words
    out += "\",\"outputs\":{";
    bool first = true;
    const auto& values = outcome.Values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& v = values[i];
        if (!v)
            continue;
        if (!first)
            out += ',';
        first = false;
        out += prep.jsonKeys[i];
        if (const double* d = std::get_if<double>(&*v))
            AppendFigure(out, *d, display, prep.shown[i], false);
        else if (const bool* b = std::get_if<bool>(&*v))
            out += *b ? "true" : "false";
        else
            AppendJsonString(out, std::get<std::string>(*v));
    }
    out += '}';
    if (outcome.MessageText()) {
        out += ",\"message\":";
        out += json(*outcome.MessageText()).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    out += "}\n";
}

} // namespace salvero::cli
