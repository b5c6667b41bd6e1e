/*
 * Checks the batch tool against arbitrary bytes, each check returning an empty string when every
 * rule holds or a short description of the first rule broken. CheckJsonLines first compares the
 * plain line reader, and its scanner alone, with the full JSON reader line by line. It then runs
 * the JSON Lines runner twice, plain and with display. Every non-blank line must be answered in
 * order, either by an object of finite outputs or by an error naming its line. CheckCsv takes the
 * first byte to choose a calculator and the display switch, then checks the CSV answers' shape and
 * count against the input records. CheckNumbersAndDates round-trips numbers, their displays and
 * dates.
 */
#include "fuzz/FuzzChecks.h"

#include "cli/BatchRunner.h"
#include "platform/Csv.h"
#include "cli/JsonLine.h"
#include "platform/LineReader.h"
#include "cli/PlainLine.h"
#include "taxrules/DayDate.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

namespace salvero::fuzz {

// Returns the first field on which the plain reading disagrees with the full one, or empty when
// they agree. The id is compared with the full reader's JSON serialized compactly, with invalid
// UTF-8 replaced, so the plain id must equal that text.
std::string PlainReadingDiffers(const cli::PlainLine& plain, const cli::JsonLine& full) {
    if (plain.hasId != full.hasId ||
        (plain.hasId && plain.id != full.id.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
        return "the id";
    if (plain.calculator != full.calculator)
        return "the calculator";
    if (plain.hasYear != full.hasYear || plain.year != full.year)
        return "the year";
    if (plain.inputs.size() != full.inputs.size())
        return "the inputs";
    for (std::size_t i = 0; i < plain.inputs.size(); ++i) {
        const auto& p = plain.inputs[i];
        const auto& [key, value] = full.inputs[i];
        bool same = p.key == key;
        using Kind = cli::PlainLine::Input::Kind;
        if (p.kind == Kind::Number) {
            // Numbers are compared as doubles, not as text, so 1 and 1.0 agree.
            same = same && value.is_number() && value.get<double>() + 0.0 == p.number + 0.0;
        } else if (p.kind == Kind::Text) {
            same = same && value.is_string() && value.get_ref<const std::string&>() == p.text;
        } else {
            // An array input's items sit in the line's shared items vector, p.count of them from
            // p.first, and are compared one by one with the JSON array.
            same = same && value.is_array() && value.size() == p.count;
            for (std::size_t j = 0; same && j < p.count; ++j)
                same = value[j].is_number() && value[j].get<double>() + 0.0 == plain.items[p.first + j] + 0.0;
        }
        if (!same)
            return "input " + key;
    }
    return {};
}

namespace {

using nlohmann::json;

// The line numbers the JSON Lines runner must answer, counted here without its reader.
std::vector<std::int64_t> AnsweredLines(std::string_view input) {
    // A leading UTF-8 byte-order mark is dropped before counting, so it never makes the first line
    // look non-blank.
    if (input.substr(0, 3) == "\xEF\xBB\xBF")
        input.remove_prefix(3);
    std::vector<std::int64_t> lines;
    std::int64_t number = 0;
    while (!input.empty()) {
        const auto end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        ++number;
        if (line.size() > salvero::MaxLineBytes || line.find_first_not_of(" \t\r") != std::string_view::npos)
            lines.push_back(number);
        // A last line without a newline is still counted, but a trailing newline adds no empty
        // final line.
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
    return lines;
}

// Returns the first output that is null or a non-finite number; text outputs pass.
std::string CheckFigures(const json& outputs) {
    for (const auto& [key, value] : outputs.items()) {
        if (value.is_null())
            return "output " + key + " is null";
        if (value.is_number() && !std::isfinite(value.get<double>()))
            return "output " + key + " is not finite";
    }
    return {};
}

// Runs the whole input once, then walks the answers against the expected line numbers, so there
// must be exactly one answer per answered line, in input order.
std::string CheckJsonLinesWith(std::string_view input, const cli::RunOptions& options) {
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    const bool allGood = cli::RunJsonLines(calculators::AllCalculators(), options, in, out);
    const std::vector<std::int64_t> expected = AnsweredLines(input);
    std::istringstream answers(out.str());
    std::string answer;
    std::size_t count = 0;
    bool anyError = false;
    while (std::getline(answers, answer)) {
        if (count >= expected.size())
            return "more answers than lines";
        // Parsing with exceptions off marks a malformed answer as discarded instead of throwing.
        const json j = json::parse(answer, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            return "an answer is not a JSON object: " + answer.substr(0, 200);
        if (j.contains("error")) {
            anyError = true;
            // An error answer must carry the number of the line it answers, counted from 1 with
            // skipped blank lines included.
            if (!j["error"].is_string() || j.value("line", std::int64_t{-1}) != expected[count])
                return "an error answer does not name its line: " + answer.substr(0, 200);
        } else {
            if (!j.contains("outputs") || !j["outputs"].is_object())
                return "an answer has neither outputs nor an error: " + answer.substr(0, 200);
            if (auto e = CheckFigures(j["outputs"]); !e.empty())
                return e;
        }
        ++count;
    }
    if (count != expected.size())
        return "answers " + std::to_string(count) + " of " + std::to_string(expected.size()) + " lines";
    // The runner's result must be true exactly when no answer is an error, so one error answer
    // together with a true status fails.
    if (allGood == anyError)
        return "the run's status does not match its answers";
    return {};
}

// The calculators' keys by name, as the JSON Lines runner gives them to the plain scanner.
class RegisteredKeys final : public cli::PlainKeys {
public:
    // Returns the registered inputs of a calculator name, or null for an unknown one; the pointer
    // points into AllCalculators().
    const std::vector<calculators::InputSpec>* Of(std::string_view calculator) override {
        const calculators::CalculatorDef* calc = calculators::AllCalculators().Find(calculator);
        return calc ? &calc->inputs : nullptr;
    }
};

// The plain reader (and its scanner alone) takes a line only as the full reader reads it: the same id,
// calculator and inputs; an input the scanner places among the calculator's keys has that key.
std::string CheckPlainReader(std::string_view input) {
    cli::PlainLineReader plainReader;
    cli::PlainLine plain;
    cli::JsonLine full;
    RegisteredKeys keys;
    while (!input.empty()) {
        const auto end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        // The last line may lack a newline, and a final newline leaves the input empty, which ends
        // the loop.
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        // Each line is tried twice: with the static scanner given the registered keys, and with
        // the reader object reused across lines.
        for (const bool scannerAlone : {true, false}) {
            // A line that a reader refuses is not checked further; only lines it takes must agree
            // with the full reader.
            if (!(scannerAlone ? cli::PlainLineReader::Scan(line, plain, &keys) : plainReader.Read(line, plain)))
                continue;
            for (const auto& in : plain.inputs)
                if (in.slot != cli::PlainLine::NoSlot &&
                    (!plain.slotsOf || in.slot >= plain.slotsOf->size() || (*plain.slotsOf)[in.slot].key != in.key))
                    return "the plain scanner placed input " + std::string(in.key) + " wrongly: " +
                           std::string(line.substr(0, 200));
            const char* const who = scannerAlone ? "the plain scanner" : "the plain reader";
            if (!cli::ReadJsonLine(line, full))
                return std::string(who) + " took a line the full reader refuses: " + std::string(line.substr(0, 200));
            if (auto e = PlainReadingDiffers(plain, full); !e.empty())
                return std::string(who) + " and the full reader differ on " + e + ": " +
                       std::string(line.substr(0, 200));
        }
    }
    return {};
}

// A plain case-sensitive substring search over the whole cell.
bool IsFigureText(const std::string& cell) {
    return cell.find("nan") == std::string::npos && cell.find("inf") == std::string::npos &&
           cell.find("null") == std::string::npos;
}

} // namespace

// The plain readers are checked first, then the runner twice, without and with display.
std::string CheckJsonLines(std::string_view input) {
    if (auto e = CheckPlainReader(input); !e.empty())
        return e;
    cli::RunOptions options;
    if (auto e = CheckJsonLinesWith(input, options); !e.empty())
        return e;
    options.display = true;
    return CheckJsonLinesWith(input, options);
}

std::string CheckCsv(std::string_view input) {
    // Empty input has no selector byte and is accepted unchecked.
    if (input.empty())
        return {};
    const auto& all = calculators::AllCalculators().All();
    const auto pick = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    // The selector's low bit chooses display and the rest the calculator, modulo the count; byte
    // 0x05 gives index 2 % count with display on.
    const calculators::CalculatorDef& calc = all[(pick >> 1) % all.size()];
    cli::RunOptions options;
    options.format = cli::Format::Csv;
    options.calculator = calc.name;
    options.display = (pick & 1) != 0;
    options.keep = {"Name"};

    std::istringstream in{std::string(input)};
    std::ostringstream out;
    // The run's status is not used; the answers are judged by their shape and number alone.
    cli::RunCsv(calc, options, in, out);

    // The records of the input that are answered.
    std::size_t records = 0;
    {
        std::istringstream again{std::string(input)};
        salvero::CsvReader reader(again);
        std::vector<std::string> fields;
        // The first record is the header and is never answered. A record counts as blank only when
        // it reads without a problem as one field of spaces, tabs or carriage returns.
        bool header = true;
        while (reader.Next(fields)) {
            if (header) {
                header = false;
                continue;
            }
            const bool blank = reader.RecordProblem() == salvero::CsvReader::Problem::None &&
                               fields.size() == 1 &&
                               fields[0].find_first_not_of(" \t\r") == std::string::npos;
            records += blank ? 0 : 1;
        }
    }
    std::istringstream answers(out.str());
    salvero::CsvReader reader(answers);
    std::vector<std::string> header, row;
    if (!reader.Next(header) || reader.RecordProblem() != salvero::CsvReader::Problem::None)
        return "the output has no header";
    // The output ends with the calculator's outputs and then two more columns, the last being
    // error. Anything before them is carried-over input, so 3 outputs in a 7-column header start
    // at column 2.
    if (header.size() < calc.outputs.size() + 2 || header.back() != "error")
        return "the output header lacks the output columns";
    const std::size_t firstOutput = header.size() - calc.outputs.size() - 2;
    std::size_t rows = 0;
    while (reader.Next(row)) {
        // Every answer row must read cleanly and be exactly as wide as the header.
        if (reader.RecordProblem() != salvero::CsvReader::Problem::None || row.size() != header.size())
            return "output row " + std::to_string(rows + 1) + " is not as wide as the header";
        bool anyFigure = false;
        for (std::size_t i = firstOutput; i < firstOutput + calc.outputs.size(); ++i) {
            if (!IsFigureText(row[i]))
                return "output row " + std::to_string(rows + 1) + " holds " + row[i];
            anyFigure |= !row[i].empty();
        }
        // A row carries figures or an error, never both, never neither.
        if (anyFigure == !row.back().empty())
            return "output row " + std::to_string(rows + 1) + " has both figures and an error, or neither";
        ++rows;
    }
    // There must be one output row for each non-blank input record after the header.
    if (rows != records)
        return "answers " + std::to_string(rows) + " of " + std::to_string(records) + " records";
    return {};
}

std::string CheckNumbersAndDates(std::string_view input) {
    // Each input is read both with a decimal point and with a decimal comma.
    for (const bool decimalComma : {false, true}) {
        double value = 0.0;
        bool tooLarge = false;
        if (calculators::ParseNumber(input, decimalComma, value, tooLarge)) {
            // signbit differs from value < 0 only for -0 (NaN is already caught by isfinite), so a
            // parsed number must be finite and never a negative zero.
            if (!std::isfinite(value) || std::signbit(value) != (value < 0.0))
                return "read a number that is not finite, or -0";
            std::string text;
            calculators::AppendNumber(text, value);
            double back = 0.0;
            // AppendNumber's text must read back, with a decimal point, to exactly the same
            // double.
            if (!calculators::ParseNumber(text, false, back, tooLarge) || back != value)
                return "the number " + text + " does not read back";
            for (const auto shown : {calculators::Shown::TwoDecimals, calculators::Shown::Whole, calculators::Shown::WholeFloored,
                                     calculators::Shown::TwoDecimalsNotBelowZero}) {
                const std::string display = calculators::ShownText(value, shown);
                // A display starting with -0 and made only of minus signs, zeros and points, such
                // as -0.00, is a negative zero.
                if (display.rfind("-0", 0) == 0 && display.find_first_not_of("-0.") == std::string::npos)
                    return "the display " + display + " is a negative zero";
                if (!calculators::ParseNumber(display, false, back, tooLarge))
                    return "the display " + display + " is not a number";
            }
        }
    }
    // Any date the parser takes must format and parse back to the same day.
    if (const auto day = ParseDayDate(input)) {
        const std::string text = FormatDayDate(*day);
        if (ParseDayDate(text) != day)
            return "the date " + text + " does not read back";
    }
    return {};
}

} // namespace salvero::fuzz
