#include "cli/BatchRunner.h"

#include "cli/Csv.h"
#include "cli/JsonLine.h"
#include "taxrules/DayDate.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

namespace salvero::cli {
namespace {

using nlohmann::json;

std::string NumberText(double v) {
    std::string s;
    AppendNumber(s, v);
    return s;
}

std::string Quoted(std::string_view s) { return json(std::string(s)).dump(); }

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

// Checks one number against its field; an error text or nothing.
std::optional<std::string> CheckNumber(const InputSpec& spec, double v) {
    if (!std::isfinite(v))
        return spec.key + " must be a finite number";
    if (spec.kind == InputKind::Whole && v != std::floor(v))
        return spec.key + " must be a whole number, not " + NumberText(v);
    if (v < spec.min || v > spec.max)
        return OutOfRange(spec, NumberText(v));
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
    case InputKind::Amount: return "a number";
    case InputKind::Whole: return "a whole number";
    case InputKind::Date: return "a date text dd/mm/yyyy";
    case InputKind::Choice: return "one of " + ChoicesText(spec);
    case InputKind::AmountList: return "an array of at most " + std::to_string(spec.maxItems) + " numbers";
    }
    return {};
}

Inputs::Value DefaultValue(const InputSpec& spec) {
    Inputs::Value v;
    v.number = spec.defaultValue;
    v.text = spec.defaultChoice;
    return v;
}

std::optional<std::string> ValueFromJson(const InputSpec& spec, const json& j, Inputs::Value& v) {
    const auto wrongType = [&] { return spec.key + " must be " + KindName(spec) + ", not " + j.dump(); };
    switch (spec.kind) {
    case InputKind::Amount:
    case InputKind::Whole:
        if (!j.is_number())
            return wrongType();
        v.number = j.get<double>();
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
        for (const auto& item : j) {
            if (!item.is_number())
                return wrongType();
            const double x = item.get<double>();
            if (auto e = CheckNumber(spec, x))
                return e;
            v.list.push_back(x);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool ParseDouble(std::string_view text, double& out) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && ptr == text.data() + text.size();
}

std::optional<std::string> ValueFromText(const InputSpec& spec, const std::string& text, Inputs::Value& v) {
    const auto wrongType = [&] { return spec.key + " must be " + KindName(spec) + ", not " + Quoted(text); };
    switch (spec.kind) {
    case InputKind::Amount:
    case InputKind::Whole:
        if (!ParseDouble(text, v.number))
            return wrongType();
        return CheckNumber(spec, v.number);
    case InputKind::Date:
        return CheckDate(spec, text, v.number);
    case InputKind::Choice:
        return CheckChoice(spec, text, v.text);
    case InputKind::AmountList: {
        // A JSON array, or amounts separated by semicolons.
        if (!text.empty() && text.front() == '[') {
            const json j = json::parse(text, nullptr, false);
            if (j.is_discarded())
                return wrongType();
            return ValueFromJson(spec, j, v);
        }
        std::size_t start = 0;
        while (start <= text.size()) {
            const auto end = std::min(text.find(';', start), text.size());
            double x = 0;
            if (!ParseDouble(std::string_view(text).substr(start, end - start), x))
                return wrongType();
            if (auto e = CheckNumber(spec, x))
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

void AppendOutputValue(std::string& out, const OutputValue& value) {
    if (const double* d = std::get_if<double>(&value))
        AppendNumber(out, *d);
    else if (const bool* b = std::get_if<bool>(&value))
        out += *b ? "true" : "false";
    else
        AppendJsonString(out, std::get<std::string>(value));
}

std::string OutputCellText(const OutputValue& value) {
    if (const std::string* s = std::get_if<std::string>(&value))
        return *s;
    std::string out;
    AppendOutputValue(out, value);
    return out;
}

void AppendErrorLine(std::string& out, const json* id, int line, std::string_view error) {
    out += '{';
    if (id) {
        out += "\"id\":";
        out += id->dump();
        out += ',';
    }
    out += "\"line\":";
    out += std::to_string(line);
    out += ",\"error\":";
    out += json(std::string(error)).dump(-1, ' ', false, json::error_handler_t::replace);
    out += "}\n";
}

// Works out one case; on success appends the output line and returns true.
bool AnswerJsonLine(const Registry& registry, const RunOptions& options, std::string_view text, int lineNo,
                    JsonLine& line, std::string& out) {
    ReadJsonLine(text, line);
    const json* id = line.hasId ? &line.id : nullptr;
    switch (line.problem) {
    case JsonLine::Problem::None: break;
    case JsonLine::Problem::Malformed: AppendErrorLine(out, nullptr, lineNo, "malformed JSON"); return false;
    case JsonLine::Problem::NotObject:
        AppendErrorLine(out, nullptr, lineNo, "a line must be a JSON object");
        return false;
    case JsonLine::Problem::CalculatorNotText:
        AppendErrorLine(out, id, lineNo, "\"calculator\" must be a text");
        return false;
    case JsonLine::Problem::UnknownKey:
        AppendErrorLine(out, id, lineNo,
                        "unknown key " + Quoted(line.unknownKey) +
                            " (a line holds \"id\", \"calculator\" and \"inputs\")");
        return false;
    case JsonLine::Problem::InputsNotObject:
        AppendErrorLine(out, id, lineNo, "\"inputs\" must be a JSON object");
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
    std::vector<Inputs::Value> values;
    values.reserve(calc->inputs.size());
    for (const auto& spec : calc->inputs)
        values.push_back(DefaultValue(spec));
    std::size_t hint = 0; // lines mostly give their keys in the order --list shows them
    for (const auto& [key, value] : line.inputs) {
        std::size_t k = calc->inputs.size();
        for (std::size_t step = 0; step < calc->inputs.size(); ++step) {
            const std::size_t i = (hint + step) % calc->inputs.size();
            if (calc->inputs[i].key == key) {
                k = i;
                hint = i + 1;
                break;
            }
        }
        if (k == calc->inputs.size()) {
            AppendErrorLine(out, id, lineNo, "unknown input key " + Quoted(key) + " for " + calc->name);
            return false;
        }
        values[k] = DefaultValue(calc->inputs[k]);
        if (auto e = ValueFromJson(calc->inputs[k], value, values[k])) {
            AppendErrorLine(out, id, lineNo, *e);
            return false;
        }
    }
    Outcome outcome(calc->outputs);
    calc->run(Inputs(calc->inputs, std::move(values)), outcome);
    if (outcome.ErrorText()) {
        AppendErrorLine(out, id, lineNo, *outcome.ErrorText());
        return false;
    }
    out += '{';
    if (id) {
        out += "\"id\":";
        out += id->dump();
        out += ',';
    }
    out += "\"calculator\":\"";
    out += calc->name; // registered names are plain ASCII words
    out += "\",\"outputs\":{";
    bool first = true;
    for (std::size_t i = 0; i < calc->outputs.size(); ++i) {
        const auto& v = outcome.Values()[i];
        if (!v)
            continue;
        if (!first)
            out += ',';
        first = false;
        out += '"';
        out += calc->outputs[i];
        out += "\":";
        AppendOutputValue(out, *v);
    }
    out += '}';
    if (outcome.MessageText()) {
        out += ",\"message\":";
        out += json(*outcome.MessageText()).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    out += "}\n";
    return true;
}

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

} // namespace

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Plain decimal notation wherever it reads naturally (10000000, not 1e+07), still the shortest digits
    // that read back to the same double; exponents only for the very large and the very small.
    char buf[400];
    const double magnitude = std::fabs(value);
    const bool plain = value == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
    auto [ptr, ec] = plain ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                           : std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ptr);
}

bool RunJsonLines(const Registry& registry, const RunOptions& options, std::istream& in, std::ostream& out) {
    bool allGood = true;
    std::string line;
    std::string buffer;
    buffer.reserve(FlushAt * 2);
    JsonLine parsed;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        allGood &= AnswerJsonLine(registry, options, line, lineNo, parsed, buffer);
        Flush(buffer, out, false);
    }
    Flush(buffer, out, true);
    return allGood;
}

bool RunCsv(const Registry& /*registry*/, const CalculatorDef& calc, std::istream& in, std::ostream& out) {
    CsvReader reader(in);
    std::vector<std::string> header;
    std::string buffer;
    if (!reader.Next(header)) {
        // An empty input still answers with the header of the output.
    }
    // Which input key each column holds; an unknown or repeated column is an error for every row.
    std::vector<std::size_t> columnKey(header.size());
    std::optional<std::string> headerError;
    for (std::size_t c = 0; c < header.size(); ++c) {
        std::size_t k = 0;
        while (k < calc.inputs.size() && calc.inputs[k].key != header[c])
            ++k;
        if (k == calc.inputs.size()) {
            if (!header[c].empty() || header.size() > 1)
                headerError = "unknown input key " + Quoted(header[c]) + " for " + calc.name;
        } else {
            for (std::size_t p = 0; p < c; ++p)
                if (columnKey[p] == k)
                    headerError = "input key " + Quoted(header[c]) + " named twice in the header";
        }
        columnKey[c] = k;
    }
    if (header.size() == 1 && header[0].empty())
        header.clear();

    for (std::size_t c = 0; c < header.size(); ++c) {
        AppendCsvField(buffer, header[c]);
        buffer += ',';
    }
    for (const auto& o : calc.outputs) {
        AppendCsvField(buffer, o);
        buffer += ',';
    }
    buffer += "message,error\r\n";

    bool allGood = !headerError;
    std::vector<std::string> fields;
    while (reader.Next(fields)) {
        if (fields.size() == 1 && fields[0].find_first_not_of(" \t") == std::string::npos)
            continue;
        std::optional<std::string> error = headerError;
        if (!error && reader.Malformed())
            error = "a quoted field is not closed";
        if (!error && fields.size() != header.size())
            error = "the row has " + std::to_string(fields.size()) + " fields but the header names " +
                    std::to_string(header.size());
        std::vector<Inputs::Value> values;
        for (const auto& spec : calc.inputs)
            values.push_back(DefaultValue(spec));
        for (std::size_t c = 0; !error && c < fields.size(); ++c) {
            if (fields[c].empty())
                continue;
            error = ValueFromText(calc.inputs[columnKey[c]], fields[c], values[columnKey[c]]);
        }
        Outcome outcome(calc.outputs);
        if (!error) {
            calc.run(Inputs(calc.inputs, std::move(values)), outcome);
            error = outcome.ErrorText();
        }
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (c < fields.size())
                AppendCsvField(buffer, fields[c]);
            buffer += ',';
        }
        for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
            if (!error && outcome.Values()[i])
                AppendCsvField(buffer, OutputCellText(*outcome.Values()[i]));
            buffer += ',';
        }
        if (!error && outcome.MessageText())
            AppendCsvField(buffer, *outcome.MessageText());
        buffer += ',';
        if (error) {
            AppendCsvField(buffer, "line " + std::to_string(reader.LineNumber()) + ": " + *error);
            allGood = false;
        }
        buffer += "\r\n";
        Flush(buffer, out, false);
    }
    Flush(buffer, out, true);
    return allGood;
}

void PrintCatalogue(const Registry& registry, std::ostream& out) {
    out << "Calculators of salvero-calc. Each input line is a fresh window: an input left out has the\n"
           "default shown; a value outside its range is an error. Dates are written dd/mm/yyyy.\n";
    for (const auto& calc : registry.All()) {
        out << "\n" << calc.name << "\n  " << calc.summary << "\n  inputs:\n";
        for (const auto& spec : calc.inputs) {
            std::string what;
            switch (spec.kind) {
            case InputKind::Amount:
                what = "number, default " + NumberText(spec.defaultValue) + ", range " + RangeText(spec);
                break;
            case InputKind::Whole:
                what = "whole number, default " + NumberText(spec.defaultValue) + ", range " + RangeText(spec);
                break;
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
                out << "\n    " << std::setw(24) << "" << " " << spec.help;
            out << "\n";
        }
        out << "  outputs:\n";
        for (const auto& o : calc.outputs)
            out << "    " << o << "\n";
    }
}

namespace {

const char* const Usage =
    "usage: salvero-calc [--format jsonl|csv] [--calculator NAME] [--input FILE] [--output FILE]\n"
    "       salvero-calc --list\n";

} // namespace

int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& stdErr) {
    RunOptions options;
    std::string inputPath, outputPath;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](std::string& into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        std::string format;
        if (arg == "--list") {
            list = true;
        } else if (arg == "--help" || arg == "-h") {
            stdOut << Usage;
            return 0;
        } else if (arg == "--format") {
            if (!value(format) || (format != "jsonl" && format != "csv")) {
                stdErr << "salvero-calc: --format takes jsonl or csv\n" << Usage;
                return 2;
            }
            options.format = format == "csv" ? Format::Csv : Format::Jsonl;
        } else if (arg == "--calculator") {
            if (!value(options.calculator)) {
                stdErr << "salvero-calc: --calculator takes a name\n" << Usage;
                return 2;
            }
        } else if (arg == "--input") {
            if (!value(inputPath)) {
                stdErr << "salvero-calc: --input takes a file name\n" << Usage;
                return 2;
            }
        } else if (arg == "--output") {
            if (!value(outputPath)) {
                stdErr << "salvero-calc: --output takes a file name\n" << Usage;
                return 2;
            }
        } else {
            stdErr << "salvero-calc: unknown option " << arg << "\n" << Usage;
            return 2;
        }
    }
    const Registry& registry = AllCalculators();
    if (list) {
        PrintCatalogue(registry, stdOut);
        return 0;
    }
    const CalculatorDef* csvCalc = nullptr;
    if (!options.calculator.empty()) {
        csvCalc = registry.Find(options.calculator);
        if (!csvCalc) {
            stdErr << "salvero-calc: unknown calculator " << options.calculator << " (see --list)\n";
            return 2;
        }
    }
    if (options.format == Format::Csv && !csvCalc) {
        stdErr << "salvero-calc: --format csv needs --calculator NAME\n" << Usage;
        return 2;
    }

    std::ifstream inFile;
    std::istream* in = &stdIn;
    if (!inputPath.empty()) {
        inFile.open(inputPath, std::ios::binary);
        if (!inFile) {
            stdErr << "salvero-calc: cannot read " << inputPath << "\n";
            return 2;
        }
        in = &inFile;
    }
    // The output goes to a file beside the named one and takes its name only when complete.
    std::ofstream outFile;
    std::ostream* out = &stdOut;
    const std::string partPath = outputPath + ".part";
    if (!outputPath.empty()) {
        outFile.open(partPath, std::ios::binary | std::ios::trunc);
        if (!outFile) {
            stdErr << "salvero-calc: cannot write " << outputPath << "\n";
            return 2;
        }
        out = &outFile;
    }
    const bool allGood = options.format == Format::Csv ? RunCsv(registry, *csvCalc, *in, *out)
                                                       : RunJsonLines(registry, options, *in, *out);
    if (!outputPath.empty()) {
        outFile.close();
        if (!outFile || std::rename(partPath.c_str(), outputPath.c_str()) != 0) {
            std::remove(partPath.c_str());
            stdErr << "salvero-calc: cannot write " << outputPath << "\n";
            return 2;
        }
    } else if (!*out) {
        stdErr << "salvero-calc: cannot write the output\n";
        return 2;
    }
    return allGood ? 0 : 1;
}

} // namespace salvero::cli
