/*
 * Writes answers and errors as JSON lines into a string, one object per case, each ending in a
 * newline. AppendAnswer opens the object with OpenLine and writes the calculator and year. It then
 * gathers the prepared keys and quick figures in a stack buffer, which is flushed to `out` when
 * room runs short or when a figure or string needs the slower path. AppendCompared then adds the
 * compare year's outputs, and a message closes the line. Strings go through AppendJsonString,
 * which copies plain ASCII in one piece and leaves anything else to the nlohmann serializer.
 */
#include "cli/AnswerText.h"

#include "cli/BatchRunner.h"
#include "taxrules/TaxYearNames.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace salvero::cli {

using nlohmann::json;

void AppendJsonString(std::string& out, std::string_view text) {
    // Mostly plain printable ASCII without a quote or a backslash: written as it is, in one piece.
    static constexpr std::array<bool, 256> Plain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c <= 0x7e; ++c)
            plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();
    std::size_t plain = 0;
    // Scans for the first byte that needs care. A string of only plain bytes, such as abc, takes
    // the fast path and becomes "abc" with a single resize.
    while (plain < text.size() && Plain[static_cast<unsigned char>(text[plain])])
        ++plain;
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
        // Unsigned wrap lets one compare catch bytes below 0x20 and at or above 0x7f: 0x0a wraps
        // to a huge value, and 0x7f gives exactly 0x5f.
        if (static_cast<unsigned char>(c) - 0x20u >= 0x5fu) {
            // Not printable ASCII: the library's serializer escapes it (and replaces bytes that are not
            // UTF-8).
            out.resize(start);
            // The text already written for this string is dropped and the whole string
            // re-serialized, so a control byte found late still yields one correct string.
            out += json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
            return;
        }
        // A quote or backslash flushes the run before it and adds a backslash. The next run then
        // starts at that same byte, so a"b becomes a\"b.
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
        // The id is appended unquoted, exactly as given, so the caller must pass it already in
        // JSON form.
        out += id;
        out += ',';
    }
}

// The outputs of the case in the compare year, each under its CompareName, after the others.
void AppendCompared(std::string& out, const CaseStep& compare, bool display, bool first) {
    const TaxYearFacts& year = *compare.Calculator().year;
    const auto& values = compare.Result().Values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Unset outputs are skipped. `first` carries on from the main outputs, so the comma rule
        // spans both lists.
        if (!values[i])
            continue;
        if (!first)
            out += ',';
        first = false;
        AppendJsonString(out, CompareName(compare.Calculator().outputs[i], year));
        out += ':';
        if (const double* d = std::get_if<double>(&*values[i]))
            AppendFigure(out, *d, display, compare.Prep().shown[i], false);
        else if (const bool* b = std::get_if<bool>(&*values[i]))
            out += *b ? "true" : "false";
        else
            AppendJsonString(out, std::get<std::string>(*values[i]));
    }
}

} // namespace

std::string ComparedMessage(const CaseStep& step, const CaseStep& compare) {
    std::string message = step.Result().MessageText().value_or(std::string());
    if (const auto& more = compare.Result().MessageText())
        message += (message.empty() ? "" : " ") + ShortYearName(*compare.Calculator().year) + ": " + *more;
    return message;
}

void AppendErrorLine(std::string& out, std::string_view id, std::int64_t line, std::string_view error) {
    OpenLine(out, id);
    out += "\"line\":";
    char digits[24];
    // to_chars writes the signed line number into 24 bytes, which is room for any int64_t, and its
    // end pointer gives the length.
    out.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, line).ptr - digits));
    out += ",\"error\":";
    out += json(std::string(error)).dump(-1, ' ', false, json::error_handler_t::replace);
    out += "}\n";
}

void AppendAnswer(std::string& out, std::string_view id, const CaseStep& step, bool display,
                  std::string_view year, const CaseStep* compare) {
    const CalculatorDef& calc = step.Calculator();
    const Prepared& prep = step.Prep();
    const Outcome& outcome = step.Result();
    OpenLine(out, id);
    out += "\"calculator\":\"";
    out += calc.name; // registered names are plain ASCII words
    if (!year.empty()) {
        out += "\",\"year\":\"";
        out += year; // a known year's name: digits and a slash
    }
    out += "\",\"outputs\":{";
    // The keys and figures gathered here and appended in one piece.
    char text[4 * (AnswerKeyRoom + 1 + QuickFigureRoom)];
    char* p = text;
    const auto flush = [&] {
        out.append(text, static_cast<std::size_t>(p - text));
        p = text;
    };
    bool first = true;
    const auto& values = outcome.Values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& v = values[i];
        if (!v)
            continue;
        const std::string& key = prep.jsonKeys[i];
        if (static_cast<std::size_t>(text + sizeof text - p) < key.size() + 1 + QuickFigureRoom)
            flush();
        if (!first)
            *p++ = ',';
        first = false;
        std::memcpy(p, key.data(), key.size()); // room for it: PreparedCalculators bounds the keys
        p += key.size();
        if (const double* d = std::get_if<double>(&*v)) {
            // A null return from the quick writers means they could not write the figure. The
            // buffer is then flushed, and AppendFigure writes the figure straight to `out`.
            char* const end = display ? WriteQuickShown(p, *d, prep.shown[i]) : WriteQuickNumber(p, *d);
            if (end) {
                p = end;
            } else {
                flush();
                AppendFigure(out, *d, display, prep.shown[i], false);
            }
        } else if (const bool* b = std::get_if<bool>(&*v)) {
            const std::string_view word = *b ? "true" : "false";
            std::memcpy(p, word.data(), word.size());
            p += word.size();
        } else {
            // A string can be any length, so it skips the stack buffer and goes straight to `out`
            // after a flush.
            flush();
            AppendJsonString(out, std::get<std::string>(*v));
        }
    }
    flush();
    if (compare)
        AppendCompared(out, *compare, display, first);
    out += '}';
    // With a compare step, the combined message is written only when it is non-empty; without one,
    // only when the outcome has a message.
    if (compare) {
        const std::string message = ComparedMessage(step, *compare);
        if (!message.empty()) {
            out += ",\"message\":";
            out += json(message).dump(-1, ' ', false, json::error_handler_t::replace);
        }
    } else if (outcome.MessageText()) {
        out += ",\"message\":";
        out += json(*outcome.MessageText()).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    out += "}\n";
}

} // namespace salvero::cli
