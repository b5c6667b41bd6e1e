#include "cli/BatchRunner.h"

#include "cli/Csv.h"
#include "cli/JsonLine.h"
#include "cli/LineReader.h"
#include "cli/PlainLine.h"
#include "taxrules/DayDate.h"
#include "taxrules/Money.h"
#include "taxrules/NumberText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include <signal.h>
#include <unistd.h>

namespace salvero::cli {
namespace {

using nlohmann::json;

std::string NumberText(double v) {
    std::string s;
    AppendNumber(s, v);
    return s;
}

// A value quoted in a message: JSON text, cut short when long (a message never repeats a whole line), with
// bytes that are not UTF-8 shown as U+FFFD.
std::string Quoted(std::string_view s) {
    constexpr std::size_t Longest = 80;
    std::string text(s.substr(0, Longest));
    if (s.size() > Longest)
        text += "...";
    return json(std::move(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// A column name that can stand in a message as it is: short, printable ASCII, nothing a CSV cell or a
// command line would have to quote. Other names are only shown quoted and cut (Quoted).
bool PlainColumnName(std::string_view name) {
    if (name.empty() || name.size() > 80)
        return false;
    for (const unsigned char c : name)
        if (c < 0x21 || c > 0x7e || c == '"' || c == ',' || c == ';' || c == '\\' || c == '\'')
            return false;
    return true;
}

std::string RangeText(const InputSpec& spec) {
    if (spec.kind == InputKind::Date)
        return FormatDayDate(static_cast<int>(spec.min)) + " to " + FormatDayDate(static_cast<int>(spec.max));
    return NumberText(spec.min) + " to " + NumberText(spec.max);
}

std::string ChoicesText(const InputSpec& spec) {
    std::string s;
    for (std::size_t i = 0; i < spec.choices.size(); ++i) {
        if (i)
            s += i + 1 == spec.choices.size() ? " or " : ", ";
        s += Quoted(spec.choices[i]);
    }
    return s;
}

std::string OutOfRange(const InputSpec& spec, const std::string& shown) {
    return spec.key + " is " + shown + ", outside the range " + RangeText(spec);
}

// Checks one number against its field; an error text (showing the number as given, when given as text)
// or nothing.
std::optional<std::string> CheckNumber(const InputSpec& spec, double v, std::string_view given = {}) {
    const auto shown = [&] { return given.empty() ? NumberText(v) : std::string(given); };
    if (!std::isfinite(v))
        return spec.key + " must be a finite number";
    if (spec.kind == InputKind::Whole && v != std::floor(v))
        return spec.key + " must be a whole number, not " + shown();
    if (v < spec.min || v > spec.max)
        return OutOfRange(spec, shown());
    return std::nullopt;
}

std::optional<std::string> CheckDate(const InputSpec& spec, const std::string& text, double& out) {
    const auto day = ParseDayDate(text);
    if (!day)
        return spec.key + " must be a date written dd/mm/yyyy, not " + Quoted(text);
    if (*day < spec.min || *day > spec.max)
        return OutOfRange(spec, text);
    out = *day;
    return std::nullopt;
}

std::optional<std::string> CheckChoice(const InputSpec& spec, const std::string& text, std::string& out) {
    for (const auto& c : spec.choices) {
        if (c == text) {
            out = text;
            return std::nullopt;
        }
    }
    return spec.key + " must be " + ChoicesText(spec) + ", not " + Quoted(text);
}

std::string KindName(const InputSpec& spec) {
    switch (spec.kind) {
    case InputKind::Amount:
        return "a number";
    case InputKind::Whole:
        return "a whole number";
    case InputKind::Date:
        return "a date text dd/mm/yyyy";
    case InputKind::Choice:
        return "one of " + ChoicesText(spec);
    case InputKind::AmountList:
        return "an array of at most " + std::to_string(spec.maxItems) + " numbers";
    }
    return {};
}

std::optional<std::string> ValueFromJson(const InputSpec& spec, const json& j, Inputs::Value& v) {
    const auto wrongType = [&] {
        return spec.key + " must be " + KindName(spec) + ", not " + Quoted(j.dump());
    };
    switch (spec.kind) {
    case InputKind::Amount:
    case InputKind::Whole:
        if (!j.is_number())
            return wrongType();
        v.number = j.get<double>() + 0.0; // a field holds no negative zero
        return CheckNumber(spec, v.number);
    case InputKind::Date:
        if (!j.is_string())
            return wrongType();
        return CheckDate(spec, j.get_ref<const std::string&>(), v.number);
    case InputKind::Choice:
        if (!j.is_string())
            return wrongType();
        return CheckChoice(spec, j.get_ref<const std::string&>(), v.text);
    case InputKind::AmountList:
        if (!j.is_array() || j.size() > spec.maxItems)
            return wrongType();
        v.list.clear();
        for (const auto& item : j) {
            if (!item.is_number())
                return wrongType();
            const double x = item.get<double>() + 0.0;
            if (auto e = CheckNumber(spec, x))
                return e;
            v.list.push_back(x);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// A number in a cell, read as a clerk's entry in the window's field is read (ReadNumber): grouping by
// spaces, apostrophes or commas, and a decimal comma unless the file separates its cells with commas (a
// program that writes such a file writes decimal points). An error names the key and, where the number
// itself is the fault, the range.
std::optional<std::string> NumberFromText(const InputSpec& spec, std::string_view text, bool decimalComma,
                                          double& out) {
    const NumberForm form{spec.min, spec.max, spec.decimals, decimalComma};
    const NumberReading read = ReadNumber(text, form);
    // The number as the cell holds it ("24600,5"), within reason.
    const bool plain = text.size() <= 40 && text.find_first_of("\"\\") == std::string_view::npos;
    const std::string shown = plain ? std::string(text) : Quoted(text);
    const auto inRange = [&] { return " in the range " + RangeText(spec) + ", not " + shown; };
    switch (read.Refusal) {
    case NumberRefusal::None:
        out = read.Value;
        return std::nullopt;
    case NumberRefusal::TooLow:
    case NumberRefusal::TooHigh:
        return OutOfRange(spec, shown);
    case NumberRefusal::Sign:
        if (text.find('-') != std::string_view::npos)
            return OutOfRange(spec, shown);
        return spec.key + " must be written without a sign" + inRange();
    case NumberRefusal::NotWhole:
        return spec.key + " must be a whole number, not " + shown;
    case NumberRefusal::TooManyDecimals:
        return spec.key + " takes at most " + std::to_string(spec.decimals) + " decimals" + inRange();
    case NumberRefusal::Exponent:
        return spec.key + " must be written out in digits, without an exponent" + inRange();
    case NumberRefusal::Letters:
    case NumberRefusal::NotANumber:
        break;
    }
    return spec.key + " must be " + KindName(spec) + (decimalComma ? " (a decimal comma or point)" : "") +
           ", not " + Quoted(text);
}

std::optional<std::string> ValueFromText(const InputSpec& spec, const std::string& text, bool decimalComma,
                                         Inputs::Value& v) {
    const auto wrongType = [&] { return spec.key + " must be " + KindName(spec) + ", not " + Quoted(text); };
    switch (spec.kind) {
    case InputKind::Amount:
    case InputKind::Whole:
        return NumberFromText(spec, text, decimalComma, v.number);
    case InputKind::Date:
        return CheckDate(spec, text, v.number);
    case InputKind::Choice:
        return CheckChoice(spec, text, v.text);
    case InputKind::AmountList: {
        v.list.clear();
        // A JSON array of numbers (one level: nothing nested is parsed), or amounts separated by semicolons.
        if (!text.empty() && text.front() == '[') {
            if (std::count(text.begin(), text.end(), '[') != 1 || text.find('{') != std::string::npos)
                return wrongType();
            const json j = json::parse(text, nullptr, false);
            if (j.is_discarded())
                return wrongType();
            return ValueFromJson(spec, j, v);
        }
        std::size_t start = 0;
        while (start <= text.size()) {
            const auto end = std::min(text.find(';', start), text.size());
            double x = 0;
            if (auto e =
                    NumberFromText(spec, std::string_view(text).substr(start, end - start), decimalComma, x))
                return e;
            v.list.push_back(x);
            if (v.list.size() > spec.maxItems)
                return wrongType();
            start = end + 1;
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// A JSON string; texts that are not plain printable ASCII go through the library's serializer.
void AppendJsonString(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            out += json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

// Everything the runner needs of one calculator for one run: the values a fresh window starts with (the
// settings in force included), how each output is shown and named.
struct Prepared {
    const CalculatorDef* calc = nullptr;
    std::vector<Inputs::Value> defaults;
    // A setting in force that the field cannot take (a stored UIF limit of 12478.5 where the window's field
    // takes whole Rand): a line that leaves that input out gets this error.
    std::vector<std::pair<std::size_t, std::string>> defaultErrors;
    std::vector<Shown> shown;
    std::vector<std::string> csvNames;
};

class PreparedCalculators final {
public:
    explicit PreparedCalculators(const RunOptions& options) : m_options(options) {}

    const Prepared& Of(const CalculatorDef& calc) {
        if (m_last && m_last->calc == &calc)
            return *m_last;
        for (const auto& p : m_prepared)
            if (p->calc == &calc)
                return *(m_last = p.get());
        m_prepared.push_back(Prepare(calc));
        return *(m_last = m_prepared.back().get());
    }

private:
    std::unique_ptr<Prepared> Prepare(const CalculatorDef& calc) const {
        auto p = std::make_unique<Prepared>();
        p->calc = &calc;
        if (calc.inputs.size() > 64)
            throw std::logic_error("a calculator takes at most 64 inputs: " + calc.name);
        for (std::size_t i = 0; i < calc.inputs.size(); ++i) {
            const InputSpec& spec = calc.inputs[i];
            Inputs::Value v;
            v.number = spec.defaultValue;
            v.text = spec.defaultChoice;
            if (spec.fromSettings) {
                if (const auto stored = m_options.settings.Find(spec.key)) {
                    v.number = *stored;
                    if (auto e = CheckNumber(spec, v.number)) {
                        const std::string from =
                            m_options.settings.source.empty() ? "the settings" : m_options.settings.source;
                        p->defaultErrors.emplace_back(i, "the setting in force (" + from +
                                                             ") does not fit: " + *e + "; give " + spec.key +
                                                             " in the line");
                    }
                }
            }
            p->defaults.push_back(std::move(v));
        }
        for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
            p->shown.push_back(ShownAs(calc, i));
            p->csvNames.push_back(CsvOutputName(calc, i));
        }
        return p;
    }

    const RunOptions& m_options;
    std::vector<std::unique_ptr<Prepared>> m_prepared;
    Prepared* m_last = nullptr;
};

// An output figure: the unrounded value, or with --display the window's text; a decimal comma where the
// CSV dialect has one.
void AppendFigure(std::string& out, double value, const RunOptions& options, Shown shown, bool decimalComma) {
    const std::size_t from = out.size();
    if (options.display)
        out += ShownText(value, shown);
    else
        AppendNumber(out, value);
    if (decimalComma)
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '.', ',');
}

void AppendOutputValue(std::string& out, const OutputValue& value, const RunOptions& options, Shown shown) {
    if (const double* d = std::get_if<double>(&value))
        AppendFigure(out, *d, options, shown, false);
    else if (const bool* b = std::get_if<bool>(&value))
        out += *b ? "true" : "false";
    else
        AppendJsonString(out, std::get<std::string>(value));
}

// A figure no double of a real calculation gives (an infinity, a NaN) is an error, never an answer.
std::optional<std::string> CheckOutcome(const CalculatorDef& calc, const Outcome& outcome) {
    for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
        const auto& v = outcome.Values()[i];
        if (v && std::holds_alternative<double>(*v) && !std::isfinite(std::get<double>(*v)))
            return "the calculation gave no finite figure for " + calc.outputs[i];
    }
    return std::nullopt;
}

void AppendErrorLine(std::string& out, const json* id, std::int64_t line, std::string_view error) {
    out += '{';
    if (id) {
        out += "\"id\":";
        out += id->dump(-1, ' ', false, json::error_handler_t::replace);
        out += ',';
    }
    out += "\"line\":";
    out += std::to_string(line);
    out += ",\"error\":";
    out += json(std::string(error)).dump(-1, ' ', false, json::error_handler_t::replace);
    out += "}\n";
}

std::optional<std::string> LineProblemText(const JsonLine& line) {
    using P = JsonLine::Problem;
    switch (line.problem) {
    case P::None:
        return std::nullopt;
    case P::Malformed:
        return "malformed JSON";
    case P::NotObject:
        return "a line must be a JSON object";
    case P::TooDeep:
        return "JSON nested more than " + std::to_string(JsonLine::MaxDepth) + " levels deep";
    case P::DuplicateKey:
        return "key " + Quoted(line.key) + " given twice";
    case P::CalculatorNotText:
        return "\"calculator\" must be a text";
    case P::UnknownKey:
        return "unknown key " + Quoted(line.key) + " (a line holds \"id\", \"calculator\" and \"inputs\")";
    case P::InputsNotObject:
        return "\"inputs\" must be a JSON object";
    case P::NumberTooLarge:
        return (line.key.empty() ? std::string("a number") : line.key) + " is " + line.token +
               ", too large for any field";
    }
    return "malformed JSON";
}

// The answer line of a calculated case; `id` is the id as JSON text, or empty when the line has none.
void AppendAnswer(std::string& out, std::string_view id, const CalculatorDef& calc, const Outcome& outcome,
                  const RunOptions& options, const Prepared& prep) {
    out += '{';
    if (!id.empty()) {
        out += "\"id\":";
        out += id;
        out += ',';
    }
    out += "\"calculator\":\"";
    out += calc.name; // registered names are plain ASCII words
    out += "\",\"outputs\":{";
    bool first = true;
    for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
        const auto& v = outcome.Values()[i];
        if (!v)
            continue;
        if (!first)
            out += ',';
        first = false;
        out += '"';
        out += calc.outputs[i];
        out += "\":";
        AppendOutputValue(out, *v, options, prep.shown[i]);
    }
    out += '}';
    if (outcome.MessageText()) {
        out += ",\"message\":";
        out += json(*outcome.MessageText()).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    out += "}\n";
}

// Works out one case; on success appends the output line and returns true.
bool AnswerJsonLine(const Registry& registry, const RunOptions& options, PreparedCalculators& prepared,
                    std::string_view text, std::int64_t lineNo, JsonLine& line, std::string& out) {
    ReadJsonLine(text, line);
    const json* id = line.hasId ? &line.id : nullptr;
    if (auto problem = LineProblemText(line)) {
        AppendErrorLine(out, id, lineNo, *problem);
        return false;
    }
    const std::string& calculatorName = line.calculator.empty() ? options.calculator : line.calculator;
    if (!options.calculator.empty() && calculatorName != options.calculator) {
        AppendErrorLine(out, id, lineNo,
                        "the line names calculator " + Quoted(calculatorName) + " but --calculator names " +
                            Quoted(options.calculator));
        return false;
    }
    if (calculatorName.empty()) {
        AppendErrorLine(out, id, lineNo, "no calculator: give \"calculator\" in the line or --calculator");
        return false;
    }
    const CalculatorDef* calc = registry.Find(calculatorName);
    if (!calc) {
        AppendErrorLine(out, id, lineNo,
                        "unknown calculator " + Quoted(calculatorName) + " (salvero-calc --list names them)");
        return false;
    }
    const Prepared& prep = prepared.Of(*calc);
    std::vector<Inputs::Value> values = prep.defaults;
    const std::size_t n = calc->inputs.size();
    std::uint64_t given = 0;
    std::size_t hint = 0; // lines mostly give their keys in the order --list shows them
    for (const auto& [key, value] : line.inputs) {
        std::size_t k = n;
        for (std::size_t step = 0; step < n; ++step) {
            const std::size_t i = (hint + step) % n;
            if (calc->inputs[i].key == key) {
                k = i;
                hint = i + 1;
                break;
            }
        }
        if (k == n) {
            AppendErrorLine(out, id, lineNo, "unknown input key " + Quoted(key) + " for " + calc->name);
            return false;
        }
        if (given & (std::uint64_t{1} << k)) {
            AppendErrorLine(out, id, lineNo, "input key " + Quoted(key) + " given twice");
            return false;
        }
        given |= std::uint64_t{1} << k;
        if (auto e = ValueFromJson(calc->inputs[k], value, values[k])) {
            AppendErrorLine(out, id, lineNo, *e);
            return false;
        }
    }
    for (const auto& [k, error] : prep.defaultErrors) {
        if (!(given & (std::uint64_t{1} << k))) {
            AppendErrorLine(out, id, lineNo, error);
            return false;
        }
    }
    Outcome outcome(calc->outputs);
    calc->run(Inputs(calc->inputs, std::move(values)), outcome);
    if (!outcome.ErrorText())
        if (auto e = CheckOutcome(*calc, outcome))
            outcome.Error(*e);
    if (outcome.ErrorText()) {
        AppendErrorLine(out, id, lineNo, *outcome.ErrorText());
        return false;
    }
    AppendAnswer(out, id ? id->dump(-1, ' ', false, json::error_handler_t::replace) : std::string(), *calc,
                 outcome, options, prep);
    return true;
}

// The answer of a plain line, when it has one; false leaves the line to AnswerJsonLine, which gives the
// same answer or the line's error. The storage of one case is kept for the next.
class PlainLineAnswerer final {
public:
    PlainLineAnswerer(const Registry& registry, const RunOptions& options, PreparedCalculators& prepared)
        : m_registry(registry), m_options(options), m_prepared(prepared) {}

    bool Answer(std::string_view text, std::string& out) {
        if (!m_reader.Read(text, m_line))
            return false;
        const std::string_view name = m_line.calculator.empty() ? std::string_view(m_options.calculator)
                                                                : m_line.calculator;
        if (name.empty() || (!m_options.calculator.empty() && name != m_options.calculator))
            return false;
        const CalculatorDef* calc = m_calc && m_calc->name == name ? m_calc : m_registry.Find(name);
        if (!calc)
            return false;
        const Prepared& prep = m_prepared.Of(*calc);
        if (calc != m_calc) {
            m_calc = calc;
            m_outcome = std::make_unique<Outcome>(calc->outputs);
        }
        m_values.assign(prep.defaults.begin(), prep.defaults.end());
        const std::size_t n = calc->inputs.size();
        std::uint64_t given = 0;
        std::size_t hint = 0; // lines mostly give their keys in the order --list shows them
        for (const auto& input : m_line.inputs) {
            std::size_t k = n;
            for (std::size_t step = 0; step < n; ++step) {
                const std::size_t i = (hint + step) % n;
                if (calc->inputs[i].key == input.key) {
                    k = i;
                    hint = i + 1;
                    break;
                }
            }
            if (k == n || (given & (std::uint64_t{1} << k)))
                return false;
            given |= std::uint64_t{1} << k;
            if (!Take(calc->inputs[k], input, m_values[k]))
                return false;
        }
        for (const auto& [k, error] : prep.defaultErrors)
            if (!(given & (std::uint64_t{1} << k)))
                return false;
        m_outcome->Reset();
        Inputs inputs(calc->inputs, std::move(m_values));
        calc->run(inputs, *m_outcome);
        m_values = inputs.TakeValues();
        if (m_outcome->ErrorText() || CheckOutcome(*calc, *m_outcome))
            return false;
        AppendAnswer(out, m_line.id, *calc, *m_outcome, m_options, prep);
        return true;
    }

private:
    // One input into its field; false for anything the field does not take as it is.
    bool Take(const InputSpec& spec, const PlainLine::Input& input, Inputs::Value& v) const {
        using Kind = PlainLine::Input::Kind;
        switch (spec.kind) {
        case InputKind::Amount:
        case InputKind::Whole:
            if (input.kind != Kind::Number)
                return false;
            v.number = input.number + 0.0; // a field holds no negative zero
            return !CheckNumber(spec, v.number);
        case InputKind::Date: {
            if (input.kind != Kind::Text)
                return false;
            const auto day = ParseDayDate(input.text);
            if (!day || *day < spec.min || *day > spec.max)
                return false;
            v.number = *day;
            return true;
        }
        case InputKind::Choice:
            if (input.kind != Kind::Text ||
                std::find(spec.choices.begin(), spec.choices.end(), input.text) == spec.choices.end())
                return false;
            v.text.assign(input.text);
            return true;
        case InputKind::AmountList:
            if (input.kind != Kind::List || input.count > spec.maxItems)
                return false;
            v.list.clear();
            for (std::size_t i = 0; i < input.count; ++i) {
                const double x = m_line.items[input.first + i] + 0.0;
                if (CheckNumber(spec, x))
                    return false;
                v.list.push_back(x);
            }
            return true;
        }
        return false;
    }

    const Registry& m_registry;
    const RunOptions& m_options;
    PreparedCalculators& m_prepared;
    PlainLineReader m_reader;
    PlainLine m_line;
    const CalculatorDef* m_calc = nullptr;
    std::unique_ptr<Outcome> m_outcome;
    std::vector<Inputs::Value> m_values;
};

constexpr std::size_t FlushAt = 1 << 16;

// Answers are gathered in a buffer and written in large pieces; `final` writes whatever is left.
void Flush(std::string& buffer, std::ostream& out, bool final) {
    if (!final && buffer.size() < FlushAt)
        return;
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    buffer.clear();
    if (final)
        out.flush();
}

// What a column of a CSV header holds.
enum class ColumnKind {
    Input,   // an input key of the calculator
    Id,      // "id": passed through
    Kept,    // named with --keep: passed through
    Earlier, // an output, "message" or "error" column of an earlier result file: skipped
    Unnamed, // no name: skipped, but a value in it is an error
    Unknown, // anything else: an error for every row
};

struct Column {
    ColumnKind kind = ColumnKind::Unknown;
    std::size_t input = 0; // Input: the index of the input key
};

} // namespace

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0) {
        out += '0'; // no "-0"
        return;
    }
    // Plain decimal notation wherever it reads naturally (10000000, not 1e+07), still the shortest digits
    // that read back to the same double; exponents only for the very large and the very small.
    char buf[400];
    const double magnitude = std::fabs(value);
    const bool plain = magnitude >= 1e-6 && magnitude < 1e21;
    auto [ptr, ec] = plain ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                           : std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ptr);
}

bool ParseNumber(std::string_view text, bool decimalComma, double& out, bool& tooLarge) {
    tooLarge = false;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // Digits, at most one decimal point (or comma), and an exponent: no "inf", "nan" or hexadecimal.
    if (text.empty() || text.size() > 400)
        return false;
    char buf[401];
    std::size_t size = 0;
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ',' && decimalComma)
            c = '.';
        if (c == '.') {
            if (point)
                return false;
            point = true;
        } else if (!((c >= '0' && c <= '9') || c == 'e' || c == 'E' || ((c == '-' || c == '+') && i == 0) ||
                     ((c == '-' || c == '+') && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E')))) {
            return false;
        }
        buf[size++] = c;
    }
    auto [ptr, ec] = std::from_chars(buf, buf + size, out, std::chars_format::general);
    if (ptr != buf + size)
        return false;
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double is out of every range; too small to tell from zero is zero.
        const auto e = std::find_if(buf, buf + size, [](char c) { return c == 'e' || c == 'E'; });
        if (e != buf + size && e + 1 != buf + size && e[1] == '-') {
            out = 0.0;
            return true;
        }
        tooLarge = true;
        return false;
    }
    if (ec != std::errc{})
        return false;
    out += 0.0; // a field holds no negative zero
    return true;
}

std::string CsvOutputName(const CalculatorDef& calculator, std::size_t index) {
    const std::string& key = calculator.outputs[index];
    for (const auto& spec : calculator.inputs)
        if (spec.key == key)
            return key + "Result";
    return key;
}

std::string ShownText(double value, Shown shown) {
    switch (shown) {
    case Shown::TwoDecimals:
        return FormatFixed(value, 2);
    case Shown::Whole:
        return FormatFixed(value, 0);
    case Shown::WholeFloored:
        return FormatFixed(std::floor(value), 0);
    case Shown::TwoDecimalsNotBelowZero:
        return FormatFixed(value > 0.0 ? value : 0.0, 2);
    }
    return FormatFixed(value, 2);
}

bool RunJsonLines(const Registry& registry, const RunOptions& options, std::istream& in, std::ostream& out) {
    bool allGood = true;
    std::string line;
    std::string buffer;
    buffer.reserve(FlushAt * 2);
    JsonLine parsed;
    PreparedCalculators prepared(options);
    PlainLineAnswerer plain(registry, options, prepared);
    LineReader reader(in);
    while (reader.Next(line)) {
        const std::int64_t lineNo = reader.LineNumber();
        if (reader.TooLong()) {
            AppendErrorLine(buffer, nullptr, lineNo,
                            "the line is longer than " + std::to_string(reader.MaxBytes()) + " bytes");
            allGood = false;
        } else if (line.find_first_not_of(" \t\r") != std::string::npos && !plain.Answer(line, buffer)) {
            allGood &= AnswerJsonLine(registry, options, prepared, line, lineNo, parsed, buffer);
        }
        Flush(buffer, out, false);
    }
    Flush(buffer, out, true);
    return allGood;
}

bool RunCsv(const CalculatorDef& calc, const RunOptions& options, std::istream& in, std::ostream& out) {
    PreparedCalculators prepared(options);
    const Prepared& prep = prepared.Of(calc);
    CsvReader reader(in);
    std::vector<std::string> header;
    std::string buffer;
    std::optional<std::string> headerError;
    if (reader.Next(header) && reader.RecordProblem() != CsvReader::Problem::None)
        headerError = reader.RecordProblem() == CsvReader::Problem::TooLong
                          ? "the header row is longer than " + std::to_string(MaxLineBytes) + " bytes"
                          : std::string("a quoted field of the header row is not closed");
    const char delimiter = reader.Delimiter();
    // The answer is in the dialect of the question: a file that began with a byte-order mark gets one, so
    // that the spreadsheet program opens it as UTF-8 again.
    if (reader.HadByteOrderMark())
        buffer += "\xEF\xBB\xBF";
    // Rows end as the question's do: CR LF (the spreadsheet programs' own) unless it came with bare line
    // feeds.
    const char* const rowEnd = reader.HadBareLineFeeds() ? "\n" : "\r\n";
    // A semicolon or a tab between fields goes with a decimal comma (South African regional settings).
    const bool decimalComma = delimiter != ',';
    if (header.size() == 1 && header[0].empty())
        header.clear();

    // What each column holds; an unknown or repeated column is an error for every row.
    std::vector<Column> columns(header.size());
    const auto isEarlierOutput = [&](const std::string& name) {
        return name == "message" || name == "error" ||
               std::find(prep.csvNames.begin(), prep.csvNames.end(), name) != prep.csvNames.end();
    };
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string& name = header[c];
        Column& col = columns[c];
        const auto input = std::find_if(calc.inputs.begin(), calc.inputs.end(),
                                        [&](const InputSpec& s) { return s.key == name; });
        if (input != calc.inputs.end()) {
            col = {ColumnKind::Input, static_cast<std::size_t>(input - calc.inputs.begin())};
        } else if (name == "id") {
            col.kind = ColumnKind::Id;
        } else if (std::find(options.keep.begin(), options.keep.end(), name) != options.keep.end()) {
            col.kind = ColumnKind::Kept;
        } else if (isEarlierOutput(name)) {
            col.kind = ColumnKind::Earlier;
        } else if (name.empty()) {
            col.kind = ColumnKind::Unnamed;
        } else {
            col.kind = ColumnKind::Unknown;
            if (!headerError)
                headerError = "unknown input key " + Quoted(name) + " for " + calc.name +
                              (PlainColumnName(name) ? " (salvero-calc --list names the inputs; --keep " +
                                                           name + " passes the column through)"
                                                     : " (salvero-calc --list names the inputs)");
        }
        if (col.kind == ColumnKind::Input || col.kind == ColumnKind::Id || col.kind == ColumnKind::Kept) {
            for (std::size_t p = 0; p < c && !headerError; ++p)
                if (header[p] == name)
                    headerError = "column " + Quoted(name) + " named twice in the header";
        }
    }
    const auto repeated = [&](std::size_t c) {
        return columns[c].kind != ColumnKind::Earlier && columns[c].kind != ColumnKind::Unnamed;
    };

    for (std::size_t c = 0; c < header.size(); ++c) {
        if (repeated(c)) {
            AppendCsvField(buffer, header[c], delimiter, true);
            buffer += delimiter;
        }
    }
    for (const auto& name : prep.csvNames) {
        AppendCsvField(buffer, name, delimiter);
        buffer += delimiter;
    }
    buffer += "message";
    buffer += delimiter;
    buffer += "error";
    buffer += rowEnd;

    bool allGood = !headerError;
    std::vector<std::string> fields;
    std::string cell;
    while (reader.Next(fields)) {
        const auto problem = reader.RecordProblem();
        if (problem == CsvReader::Problem::None && fields.size() == 1 &&
            fields[0].find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::optional<std::string> error = headerError;
        if (!error && problem == CsvReader::Problem::OpenQuote)
            error = "a quoted field is not closed";
        if (!error && problem == CsvReader::Problem::TooLong)
            error = "the row is longer than " + std::to_string(MaxLineBytes) + " bytes";
        if (!error && fields.size() != header.size())
            error = "the row has " + std::to_string(fields.size()) + " fields but the header names " +
                    std::to_string(header.size());
        std::vector<Inputs::Value> values = prep.defaults;
        std::uint64_t given = 0;
        for (std::size_t c = 0; !error && c < fields.size(); ++c) {
            if (fields[c].empty())
                continue;
            if (columns[c].kind == ColumnKind::Unnamed) {
                error = "a value in column " + std::to_string(c + 1) + ", which has no name in the header";
            } else if (columns[c].kind == ColumnKind::Input) {
                const std::size_t k = columns[c].input;
                given |= std::uint64_t{1} << k;
                error = ValueFromText(calc.inputs[k], fields[c], decimalComma, values[k]);
            }
        }
        for (const auto& [k, e] : prep.defaultErrors)
            if (!error && !(given & (std::uint64_t{1} << k)))
                error = e;
        Outcome outcome(calc.outputs);
        if (!error) {
            calc.run(Inputs(calc.inputs, std::move(values)), outcome);
            error = outcome.ErrorText();
            if (!error)
                error = CheckOutcome(calc, outcome);
        }
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (!repeated(c))
                continue;
            if (c < fields.size())
                AppendCsvField(buffer, fields[c], delimiter);
            buffer += delimiter;
        }
        for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
            if (!error && outcome.Values()[i]) {
                const OutputValue& v = *outcome.Values()[i];
                cell.clear();
                if (const double* d = std::get_if<double>(&v))
                    AppendFigure(cell, *d, options, prep.shown[i], decimalComma);
                else if (const bool* b = std::get_if<bool>(&v))
                    cell = *b ? "true" : "false";
                else
                    cell = std::get<std::string>(v);
                AppendCsvField(buffer, cell, delimiter);
            }
            buffer += delimiter;
        }
        if (!error && outcome.MessageText())
            AppendCsvField(buffer, *outcome.MessageText(), delimiter);
        buffer += delimiter;
        if (error) {
            AppendCsvField(buffer, "line " + std::to_string(reader.LineNumber()) + ": " + *error, delimiter);
            allGood = false;
        }
        buffer += rowEnd;
        Flush(buffer, out, false);
    }
    Flush(buffer, out, true);
    return allGood;
}

void PrintCatalogue(const Registry& registry, const SettingsInForce& settings, std::ostream& out) {
    out << "Calculators of salvero-calc. Each input line is a fresh window: an input left out has the\n"
           "default shown; a value outside its range is an error. Dates are written dd/mm/yyyy.\n"
           "Settings in force for the inputs a line leaves out (a line's own values win): "
        << settings.Describe() << ".\n";
    for (const auto& calc : registry.All()) {
        out << "\n" << calc.name << "\n  " << calc.summary << "\n  inputs:\n";
        for (const auto& spec : calc.inputs) {
            std::string what;
            switch (spec.kind) {
            case InputKind::Amount:
            case InputKind::Whole: {
                const auto stored = spec.fromSettings ? settings.Find(spec.key) : std::nullopt;
                what = std::string(spec.kind == InputKind::Whole ? "whole number" : "number") + ", default " +
                       NumberText(stored ? *stored : spec.defaultValue) +
                       (stored ? " (the settings in force)" : "") + ", range " + RangeText(spec);
                break;
            }
            case InputKind::Date:
                what = "date, default " + FormatDayDate(static_cast<int>(spec.defaultValue)) + ", range " +
                       RangeText(spec);
                break;
            case InputKind::Choice:
                what = "text, default " + Quoted(spec.defaultChoice) + ", one of " + ChoicesText(spec);
                break;
            case InputKind::AmountList:
                what = "array of up to " + std::to_string(spec.maxItems) + " numbers, default [], each " +
                       RangeText(spec);
                break;
            }
            out << "    " << std::left << std::setw(24) << spec.key << " " << what;
            if (!spec.help.empty())
                out << "\n    " << std::setw(24) << ""
                    << " " << spec.help;
            out << "\n";
        }
        out << "  outputs:\n";
        for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
            out << "    " << calc.outputs[i];
            const std::string csvName = CsvOutputName(calc, i);
            if (csvName != calc.outputs[i])
                out << " (CSV column " << csvName << ")";
            switch (ShownAs(calc, i)) {
            case Shown::TwoDecimals:
                break;
            case Shown::Whole:
                out << " (--display: whole, as the window shows it)";
                break;
            case Shown::WholeFloored:
                out << " (--display: whole Rand, cut down, as the window shows it)";
                break;
            case Shown::TwoDecimalsNotBelowZero:
                out << " (--display: 0.00 when negative, as the window)";
                break;
            }
            out << "\n";
        }
    }
}

namespace {

const char* const Usage =
    "usage: salvero-calc [--format jsonl|csv] [--calculator NAME] [--input FILE] [--output FILE]\n"
    "                    [--settings FILE] [--display] [--keep COL,...]\n"
    "       salvero-calc --list | --help | --version\n";

const char* const OptionsHelp =
    "\n"
    "  --format jsonl|csv  JSON Lines (the default) or CSV; CSV needs --calculator. A CSV file may use\n"
    "                      commas, semicolons or tabs (taken from the header row); with semicolons or\n"
    "                      tabs numbers have a decimal comma. An \"id\" column passes through.\n"
    "  --calculator NAME   the calculator of every line (--list names them)\n"
    "  --input FILE        read FILE instead of standard input (- is standard input)\n"
    "  --output FILE       write FILE (complete, or not at all) instead of standard output\n"
    "                      (- is standard output)\n"
    "  --settings FILE     take the settings a line leaves out from this settings database\n"
    "                      (default: the program's own Settings.mdb)\n"
    "  --display           write figures as the windows show them (two decimals or whole Rand)\n"
    "  --keep COL,...      CSV columns that are not inputs and pass through to the output\n"
    "  --list              the calculators with their inputs, defaults, ranges and outputs\n"
    "  --version           the version of salvero-calc\n"
    "\n"
    "A long option's value may also follow an equals sign: --format=csv.\n"
    "Exit status: 0 every line calculated, 1 some line has an error, 2 usage error.\n";

const char* const VersionText =
    "salvero-calc (Salvero 2010) " SALVERO_VERSION "\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The system's words for a failed file operation ("No such file or directory").
std::string Reason(int error) {
    return std::strerror(error != 0 ? error : EIO);
}

// The .part file of the running output, for the signal handler: a fixed buffer, since the handler may
// neither allocate nor lock.
char g_partFile[4096];
volatile std::sig_atomic_t g_partFileSet = 0;

extern "C" void RemovePartFileAndStop(int signalNumber) {
    if (g_partFileSet)
        ::unlink(g_partFile);
    // Ended by the signal as the caller expects (status 128 + signal in a shell).
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// While it lives, an interrupt, a terminate or a hang-up removes the given .part file before the
// program ends; the previous handlers come back afterwards.
class PartFileGuard final {
public:
    explicit PartFileGuard(const std::string& path) {
        if (path.size() >= sizeof g_partFile)
            return;
        std::memcpy(g_partFile, path.c_str(), path.size() + 1);
        g_partFileSet = 1;
        struct sigaction action {};
        action.sa_handler = RemovePartFileAndStop;
        sigemptyset(&action.sa_mask);
        // A signal the caller ignores (nohup, a background job) stays ignored.
        for (std::size_t k = 0; k < std::size(kSignals); ++k) {
            sigaction(kSignals[k], nullptr, &m_previous[k]);
            m_replaced[k] = m_previous[k].sa_handler != SIG_IGN;
            if (m_replaced[k])
                sigaction(kSignals[k], &action, nullptr);
        }
        m_installed = true;
    }
    ~PartFileGuard() {
        if (!m_installed)
            return;
        for (std::size_t k = 0; k < std::size(kSignals); ++k)
            if (m_replaced[k])
                sigaction(kSignals[k], &m_previous[k], nullptr);
        g_partFileSet = 0;
    }
    PartFileGuard(const PartFileGuard&) = delete;
    PartFileGuard& operator=(const PartFileGuard&) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction m_previous[std::size(kSignals)] {};
    bool m_replaced[std::size(kSignals)] {};
    bool m_installed = false;
};

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(',', start), text.size());
        if (end > start)
            items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

} // namespace

int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& stdErr) {
    return BatchMain(argc, argv, stdIn, stdOut, stdErr, ProgramSettingsPlaces());
}

int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& stdErr,
              const SettingsPlaces& places) {
    RunOptions options;
    std::string inputPath, outputPath, settingsPath;
    bool list = false, help = false, version = false, keepGiven = false;
    const auto usageError = [&](const std::string& text) {
        stdErr << "salvero-calc: " << text << "\n" << Usage;
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        // GNU long options: "--input FILE" or "--input=FILE".
        std::string_view arg = argv[i];
        std::optional<std::string> attached;
        if (arg.starts_with("--")) {
            if (const auto eq = arg.find('='); eq != std::string_view::npos) {
                attached = std::string(arg.substr(eq + 1));
                arg = arg.substr(0, eq);
            }
        }
        const auto value = [&](std::string& into) {
            if (attached) {
                into = *attached;
            } else {
                if (i + 1 >= argc)
                    return false;
                into = argv[++i];
            }
            return !into.empty();
        };
        const auto takesNoValue = [&](std::string_view name) {
            return attached ? std::optional<int>(usageError(std::string(name) + " takes no value"))
                            : std::nullopt;
        };
        std::string text;
        if (arg == "--list" || arg == "--help" || arg == "--version" || arg == "--display") {
            if (const auto refused = takesNoValue(arg))
                return *refused;
            list |= arg == "--list";
            help |= arg == "--help";
            version |= arg == "--version";
            options.display |= arg == "--display";
        } else if (arg == "-h") {
            help = true;
        } else if (arg == "--format") {
            if (!value(text) || (text != "jsonl" && text != "csv"))
                return usageError("--format takes jsonl or csv");
            options.format = text == "csv" ? Format::Csv : Format::Jsonl;
        } else if (arg == "--calculator") {
            if (!value(options.calculator))
                return usageError("--calculator takes a name");
        } else if (arg == "--input") {
            if (!value(inputPath))
                return usageError("--input takes a file name (- for standard input)");
        } else if (arg == "--output") {
            if (!value(outputPath))
                return usageError("--output takes a file name (- for standard output)");
        } else if (arg == "--settings") {
            if (!value(settingsPath))
                return usageError("--settings takes the file name of a settings database");
        } else if (arg == "--keep") {
            if (!value(text))
                return usageError("--keep takes column names separated by commas");
            for (auto& name : SplitList(text))
                options.keep.push_back(std::move(name));
            keepGiven = true;
        } else {
            return usageError("unknown option " + std::string(argv[i]));
        }
    }
    if (inputPath == "-")
        inputPath.clear();
    if (outputPath == "-")
        outputPath.clear();
    // What --help, --list and --version print must arrive whole: a full disk or a closed pipe is an error.
    // (errno is cleared before each such text is written: the failure may come from any write of it.)
    const auto printed = [&] {
        stdOut.flush();
        if (stdOut)
            return 0;
        stdErr << "salvero-calc: cannot write the output: " << Reason(errno) << "\n";
        return 2;
    };
    if (version) {
        errno = 0;
        stdOut << VersionText;
        return printed();
    }

    // The settings a line leaves out: --settings, else the program's own database, else a new
    // installation's values.
    const std::string settingsFile = settingsPath.empty() ? FindProgramSettings(places) : settingsPath;
    std::optional<std::string> settingsError;
    if (!settingsFile.empty())
        settingsError = ReadSettingsFile(settingsFile, options.settings);
    const std::string settingsLine =
        settingsError ? "cannot be read: " + *settingsError : options.settings.Describe();

    const Registry& registry = AllCalculators();
    if (help) {
        errno = 0;
        stdOut << Usage << OptionsHelp
               << "\nSettings in force for the inputs a line leaves out: " << settingsLine << "\n";
        return printed();
    }
    if (list) {
        errno = 0;
        PrintCatalogue(registry, options.settings, stdOut);
        if (settingsError)
            stdOut << "\nThe settings database " << settingsLine << "\n";
        return printed();
    }
    if (settingsError) {
        stdErr << "salvero-calc: the settings " << (settingsPath.empty() ? "database of the program " : "")
               << settingsLine << (settingsPath.empty() ? " (--settings FILE names another)" : "") << "\n";
        return 2;
    }
    const CalculatorDef* csvCalc = nullptr;
    if (!options.calculator.empty()) {
        csvCalc = registry.Find(options.calculator);
        if (!csvCalc) {
            stdErr << "salvero-calc: unknown calculator " << options.calculator << " (see --list)\n";
            return 2;
        }
    }
    if (options.format == Format::Csv && !csvCalc)
        return usageError("--format csv needs --calculator NAME");
    if (keepGiven && options.format != Format::Csv)
        return usageError("--keep names CSV columns: it goes with --format csv");
    if (csvCalc) {
        // A kept column is one the tool leaves alone: never an input (that would be ignored) nor one it
        // writes.
        for (const auto& name : options.keep) {
            const bool input = std::any_of(csvCalc->inputs.begin(), csvCalc->inputs.end(),
                                           [&](const InputSpec& s) { return s.key == name; });
            bool written = name == "message" || name == "error";
            for (std::size_t i = 0; i < csvCalc->outputs.size(); ++i)
                written |= CsvOutputName(*csvCalc, i) == name;
            if (input || written)
                return usageError("--keep " + name + ": " + name + " is " +
                                  (input ? "an input" : "an output column") + " of " + csvCalc->name);
        }
    }

    std::ifstream inFile;
    std::istream* in = &stdIn;
    if (!inputPath.empty()) {
        std::error_code ec;
        errno = 0;
        if (std::filesystem::is_directory(inputPath, ec))
            errno = EISDIR;
        else
            inFile.open(inputPath, std::ios::binary);
        if (!inFile.is_open()) {
            stdErr << "salvero-calc: cannot read " << inputPath << ": " << Reason(errno) << "\n";
            return 2;
        }
        in = &inFile;
    }
    // The output goes to a file beside the named one and takes its name only when complete; an
    // interruption (Ctrl+C, a shutdown) removes it.
    std::ofstream outFile;
    std::ostream* out = &stdOut;
    const std::string partPath = outputPath + ".part";
    std::optional<PartFileGuard> guard;
    if (!outputPath.empty()) {
        guard.emplace(partPath);
        errno = 0;
        outFile.open(partPath, std::ios::binary | std::ios::trunc);
        if (!outFile) {
            stdErr << "salvero-calc: cannot write " << outputPath << ": " << Reason(errno) << "\n";
            return 2;
        }
        out = &outFile;
    }
    bool allGood = false;
    try {
        allGood = options.format == Format::Csv ? RunCsv(*csvCalc, options, *in, *out)
                                                : RunJsonLines(registry, options, *in, *out);
    } catch (const std::exception& e) {
        // Not expected of any input; reported as a usage-class failure, and no half-written file is left.
        if (!outputPath.empty()) {
            outFile.close();
            std::remove(partPath.c_str());
        }
        stdErr << "salvero-calc: internal error: " << e.what() << "\n";
        return 2;
    }
    if (!outputPath.empty()) {
        errno = 0;
        outFile.close();
        bool written = static_cast<bool>(outFile);
        if (written && std::rename(partPath.c_str(), outputPath.c_str()) != 0)
            written = false;
        if (!written) {
            const int error = errno;
            std::remove(partPath.c_str());
            stdErr << "salvero-calc: cannot write " << outputPath << ": " << Reason(error) << "\n";
            return 2;
        }
    } else {
        errno = 0;
        out->flush();
        if (!*out) {
            stdErr << "salvero-calc: cannot write the output: " << Reason(errno) << "\n";
            return 2;
        }
    }
    return allGood ? 0 : 1;
}

} // namespace salvero::cli
