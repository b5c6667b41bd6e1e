/*
 * Answers batch cases in two formats and writes each answer or error into a buffer that is written
 * out in pieces of about 64 KiB. For JSON Lines, PlainLineAnswerer tries each non-blank line first
 * and reuses its storage from case to case. When it declines a line, AnswerJsonLine parses the
 * line fully and writes either the same answer or the line's error. For CSV, the header is mapped
 * once to Column kinds, and each row then starts from the defaults, runs the calculator and writes
 * its outputs, message and error. Both paths share a PreparedCalculators, which works out each
 * calculator's defaults, shown forms and CSV names once per run.
 */
#include "cli/BatchRunner.h"

#include "cli/Csv.h"
#include "cli/InputValues.h"
#include "cli/JsonLine.h"
#include "cli/LineReader.h"
#include "cli/PlainLine.h"
#include "taxrules/DayDate.h"
#include "taxrules/Money.h"
#include "taxrules/NumberText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>

namespace salvero::cli {
namespace {

using nlohmann::json;

// A JSON string; texts that are not plain printable ASCII go through the library's serializer.
void AppendJsonString(std::string& out, std::string_view text) {
    // Every byte is checked first: a single control byte or byte of 0x7f or above sends the whole
    // text through the serializer, with `replace` so that invalid UTF-8 is replaced instead of
    // throwing.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            out += json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
            return;
        }
    }
    // Only printable ASCII reaches this loop, so only a quote and a backslash need escaping: the
    // text a"b is written as "a\"b".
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
    // Of identifies a Prepared by this address, so two distinct CalculatorDef objects are never
    // shared.
    const CalculatorDef* calc = nullptr;
    // One value per input, in the order of calc.inputs; each case starts from a copy of these.
    std::vector<Inputs::Value> defaults;
    // A setting in force that the field cannot take (a stored UIF limit of 12478.5 where the window's field
    // takes whole Rand): a line that leaves that input out gets this error.
    std::vector<std::pair<std::size_t, std::string>> defaultErrors;
    // Both shown and csvNames are indexed by output position, parallel to calc.outputs.
    std::vector<Shown> shown;
    std::vector<std::string> csvNames;
};

// Caches one Prepared per calculator for the length of a run. It keeps a reference to the options,
// so it must not outlive them. Each Prepared sits behind a unique_ptr, so references handed out
// stay valid when the vector grows.
class PreparedCalculators final {
public:
    explicit PreparedCalculators(const RunOptions& options) : m_options(options) {}

    // Checks the last one asked for, then searches linearly, and otherwise prepares and keeps a
    // new one; a run usually keeps to one calculator, so the first check mostly answers.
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
        // Given inputs are tracked as bits of a uint64_t; a shift by 64 or more would be
        // undefined, hence the limit.
        if (calc.inputs.size() > 64)
            throw std::logic_error("a calculator takes at most 64 inputs: " + calc.name);
        for (std::size_t i = 0; i < calc.inputs.size(); ++i) {
            const InputSpec& spec = calc.inputs[i];
            Inputs::Value v;
            v.number = spec.defaultValue;
            v.text = spec.defaultChoice;
            // A stored setting replaces the spec's default even when CheckNumber rejects it; the
            // rejection is only recorded, and it matters only for lines that leave this input out.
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
        // Worked out once here so that every answer of the run reuses them.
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
    // The start is remembered so that only the figure just appended gets its points turned into
    // commas: 12478.5 becomes 12478,5, and earlier text in the buffer is left alone.
    const std::size_t from = out.size();
    if (options.display)
        out += ShownText(value, shown);
    else
        AppendNumber(out, value);
    if (decimalComma)
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '.', ',');
}

// JSON output never takes a decimal comma; a bool becomes a JSON literal and a text a JSON string.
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
    // Values() is indexed like calc.outputs; an output with no value and non-double outputs pass
    // without a check.
    for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
        const auto& v = outcome.Values()[i];
        if (v && std::holds_alternative<double>(*v) && !std::isfinite(std::get<double>(*v)))
            return "the calculation gave no finite figure for " + calc.outputs[i];
    }
    return std::nullopt;
}

// A null id leaves the "id" key out, while the line number is always written. The error text goes
// through the serializer, so any text is quoted validly, e.g. {"id":7,"line":3,"error":"malformed
// JSON"}.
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
    // Each Problem has its own text; the return after the switch covers a value outside the enum.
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
        // With no key the sentence names "a number", e.g. "a number is 1e400, too large for any
        // field".
        return (line.key.empty() ? std::string("a number") : line.key) + " is " + line.token +
               ", too large for any field";
    }
    return "malformed JSON";
}

// The answer line of a calculated case; `id` is the id as JSON text, or empty when the line has none.
void AppendAnswer(std::string& out, std::string_view id, const CalculatorDef& calc, const Outcome& outcome,
                  const RunOptions& options, const Prepared& prep) {
    // The id is already JSON text and goes in as it stands. Output names are written without
    // escaping, and outputs with no value are left out, with `first` keeping the commas right.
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
    // The "message" key appears only when the outcome carries a message.
    if (outcome.MessageText()) {
        out += ",\"message\":";
        out += json(*outcome.MessageText()).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    out += "}\n";
}

// Works out one case; on success appends the output line and returns true.
bool AnswerJsonLine(const Registry& registry, const RunOptions& options, PreparedCalculators& prepared,
                    std::string_view text, std::int64_t lineNo, JsonLine& line, std::string& out) {
    // The JsonLine is reused from line to line; the id is taken before any check, so even error
    // lines carry it.
    ReadJsonLine(text, line);
    const json* id = line.hasId ? &line.id : nullptr;
    if (auto problem = LineProblemText(line)) {
        AppendErrorLine(out, id, lineNo, *problem);
        return false;
    }
    // The line's own calculator wins, and --calculator fills in when the line names none; when
    // both are given they must agree.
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
    // A fresh copy of the defaults, so that one line's inputs never reach the next.
    std::vector<Inputs::Value> values = prep.defaults;
    const std::size_t n = calc->inputs.size();
    std::uint64_t given = 0;
    std::size_t hint = 0; // lines mostly give their keys in the order --list shows them
    for (const auto& [key, value] : line.inputs) {
        std::size_t k = n;
        // The search starts at the hint and wraps around. With inputs a, b, c and a line giving b
        // then c, b is found at i=1, the hint becomes 2, and c is then found on the first step.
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
        // Bit k marks input k as set; reaching the same input a second time is an error.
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
    // A setting in force that the field cannot take is an error only for lines that do not give
    // that input themselves.
    for (const auto& [k, error] : prep.defaultErrors) {
        if (!(given & (std::uint64_t{1} << k))) {
            AppendErrorLine(out, id, lineNo, error);
            return false;
        }
    }
    // CheckOutcome runs only when the calculator reported no error, so the calculator's own error
    // is the one written.
    Outcome outcome(calc->outputs);
    calc->run(Inputs(calc->inputs, std::move(values)), outcome);
    if (!outcome.ErrorText())
        if (auto e = CheckOutcome(*calc, outcome))
            outcome.Error(*e);
    if (outcome.ErrorText()) {
        AppendErrorLine(out, id, lineNo, *outcome.ErrorText());
        return false;
    }
    // The id is serialized back to JSON text here because AppendAnswer takes it as text.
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

    // Writes to `out` only on success and never writes an error line. Every false return leaves
    // the case to AnswerJsonLine, which works it out again and words the error, so this path must
    // decline anything it cannot answer exactly.
    bool Answer(std::string_view text, std::string& out) {
        if (!m_reader.Read(text, m_line))
            return false;
        const std::string_view name = m_line.calculator.empty() ? std::string_view(m_options.calculator)
                                                                : m_line.calculator;
        if (name.empty() || (!m_options.calculator.empty() && name != m_options.calculator))
            return false;
        // A line naming the same calculator as the last case skips the registry lookup.
        const CalculatorDef* calc = m_calc && m_calc->name == name ? m_calc : m_registry.Find(name);
        if (!calc)
            return false;
        const Prepared& prep = m_prepared.Of(*calc);
        // The Outcome is rebuilt only when the calculator changes; otherwise Reset below reuses
        // it.
        if (calc != m_calc) {
            m_calc = calc;
            m_outcome = std::make_unique<Outcome>(calc->outputs);
        }
        // assign copies the defaults into the existing elements, reusing their allocations.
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
            // An unknown or repeated key declines the line, and AnswerJsonLine reports it.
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
        // The values are moved into Inputs and taken back after the run, so their storage serves
        // the next case.
        Inputs inputs(calc->inputs, std::move(m_values));
        calc->run(inputs, *m_outcome);
        m_values = inputs.TakeValues();
        // A calculator error or a non-finite figure declines the line; the JSON path then repeats
        // the case and writes the error line.
        if (m_outcome->ErrorText() || CheckOutcome(*calc, *m_outcome))
            return false;
        // m_line.id is passed as the id text and goes into the line as it stands.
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
            // Adding 0.0 turns -0.0 into +0.0 and leaves every other value unchanged.
            v.number = input.number + 0.0; // a field holds no negative zero
            return !CheckNumber(spec, v.number);
        case InputKind::Date: {
            if (input.kind != Kind::Text)
                return false;
            // The date becomes a day number, which must lie within spec.min to spec.max, both ends
            // included.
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
            // The items of a list sit in m_line.items, starting at input.first and running for
            // input.count items.
            if (input.kind != Kind::List || input.count > spec.maxItems)
                return false;
            v.list.clear();
            for (std::size_t i = 0; i < input.count; ++i) {
                // Each item gets the same +0.0 and CheckNumber treatment as a single amount.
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

// 64 KiB; RunJsonLines reserves twice this, so a line appended just below the mark seldom makes
// the buffer reallocate.
constexpr std::size_t FlushAt = 1 << 16;

// Answers are gathered in a buffer and written in large pieces; `final` writes whatever is left.
void Flush(std::string& buffer, std::ostream& out, bool final) {
    // Below the mark and not final, nothing is written. The stream itself is flushed only at the
    // end.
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

// How one header column is treated; `input` matters only for ColumnKind::Input.
struct Column {
    ColumnKind kind = ColumnKind::Unknown;
    std::size_t input = 0; // Input: the index of the input key
};

} // namespace

// Returns false if any line ended in an error line, and every other line is still answered. A line
// that the plain path answers cannot change allGood.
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
        // Taken before the length check, so an error for an overlong line carries its number too.
        const std::int64_t lineNo = reader.LineNumber();
        if (reader.TooLong()) {
            AppendErrorLine(buffer, nullptr, lineNo,
                            "the line is longer than " + std::to_string(reader.MaxBytes()) + " bytes");
            allGood = false;
        } else if (line.find_first_not_of(" \t\r") != std::string::npos && !plain.Answer(line, buffer)) {
            allGood &= AnswerJsonLine(registry, options, prepared, line, lineNo, parsed, buffer);
        }
        // Checked after every line, so memory stays bounded however long the input is.
        Flush(buffer, out, false);
    }
    Flush(buffer, out, true);
    return allGood;
}

// A header problem is kept in headerError and then becomes the error of every row, while the rows
// are still echoed into the output.
bool RunCsv(const CalculatorDef& calc, const RunOptions& options, std::istream& in, std::ostream& out) {
    PreparedCalculators prepared(options);
    const Prepared& prep = prepared.Of(calc);
    CsvReader reader(in);
    std::vector<std::string> header;
    std::string buffer;
    std::optional<std::string> headerError;
    // On an empty input Next fails and the header stays empty.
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
    // A blank header line reads as one empty field; clearing it leaves a header with no columns.
    if (header.size() == 1 && header[0].empty())
        header.clear();

    // What each column holds; an unknown or repeated column is an error for every row.
    std::vector<Column> columns(header.size());
    const auto isEarlierOutput = [&](const std::string& name) {
        return name == "message" || name == "error" ||
               std::find(prep.csvNames.begin(), prep.csvNames.end(), name) != prep.csvNames.end();
    };
    // The order of these tests decides a clash: a column whose name is an input key is an input,
    // even if it is also called "id" or named with --keep.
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
            // Only the first header problem is kept.
            if (!headerError)
                headerError = "unknown input key " + Quoted(name) + " for " + calc.name +
                              (PlainColumnName(name) ? " (salvero-calc --list names the inputs; --keep " +
                                                           name + " passes the column through)"
                                                     : " (salvero-calc --list names the inputs)");
        }
        // Duplicate names are checked only for columns that are passed through or fed into inputs,
        // so a file with two "error" columns from earlier result files is accepted.
        if (col.kind == ColumnKind::Input || col.kind == ColumnKind::Id || col.kind == ColumnKind::Kept) {
            for (std::size_t p = 0; p < c && !headerError; ++p)
                if (header[p] == name)
                    headerError = "column " + Quoted(name) + " named twice in the header";
        }
    }
    // The columns echoed into each output row: inputs, id, kept and unknown columns; earlier
    // results and unnamed columns are dropped.
    const auto repeated = [&](std::size_t c) {
        return columns[c].kind != ColumnKind::Earlier && columns[c].kind != ColumnKind::Unnamed;
    };

    // The output header is the echoed columns, then the output names, then "message" and "error".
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

    // A header error makes the run fail even when no row follows.
    bool allGood = !headerError;
    std::vector<std::string> fields;
    std::string cell;
    while (reader.Next(fields)) {
        const auto problem = reader.RecordProblem();
        // A row of only blanks is skipped without an output row.
        if (problem == CsvReader::Problem::None && fields.size() == 1 &&
            fields[0].find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // Only one error is kept, in this order: header, unclosed quote, overlong row, wrong field
        // count.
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
            // An empty cell leaves the input at its default, or at the setting in force.
            if (fields[c].empty())
                continue;
            if (columns[c].kind == ColumnKind::Unnamed) {
                error = "a value in column " + std::to_string(c + 1) + ", which has no name in the header";
            } else if (columns[c].kind == ColumnKind::Input) {
                const std::size_t k = columns[c].input;
                // The bit is set before the value is parsed; a parse failure stops the loop
                // anyway.
                given |= std::uint64_t{1} << k;
                error = ValueFromText(calc.inputs[k], fields[c], decimalComma, values[k]);
            }
        }
        // As in the JSON path, a setting that does not fit is an error only when the row leaves
        // that input empty or out.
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
        // Echoed columns are written even for a failed row; c < fields.size() guards rows shorter
        // than the header, whose cells stay empty but keep their delimiter.
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (!repeated(c))
                continue;
            if (c < fields.size())
                AppendCsvField(buffer, fields[c], delimiter);
            buffer += delimiter;
        }
        // Each output column gets its delimiter even when empty, so that the message and error
        // columns stay aligned.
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

} // namespace salvero::cli
