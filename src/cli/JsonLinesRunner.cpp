#include "calculators/InputValues.h"
#include "cli/AnswerText.h"
#include "cli/BatchRunner.h"
#include "cli/CaseStep.h"
#include "cli/JsonLine.h"
#include "cli/OutputBuffer.h"
#include "cli/PlainLine.h"
#include "platform/LineReader.h"
#include "taxrules/TaxYearNames.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

// JSON Lines: one case per line in, one answer (or error) line per case out. A line in the plain shape a
// payroll export writes is read without building anything; any other line is read by the JSON library,
// which also gives every error its text. Both go through the same calculation step.
namespace salvero::cli {
namespace {

using nlohmann::json;

// x == floor(x), without a call to floor: from 2^52 on every double is whole.
bool IsWhole(double x) {
    return std::fabs(x) < 4503599627370496.0 ? x == static_cast<double>(static_cast<std::int64_t>(x)) : x == x;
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
        return "unknown key " + Quoted(line.key) +
               " (a line holds \"id\", \"calculator\", \"year\" and \"inputs\")";
    case P::YearNotText:
        return "\"year\" must be a text such as \"2024/25\"";
    case P::InputsNotObject:
        return "\"inputs\" must be a JSON object";
    case P::NumberTooLarge:
        return (line.key.empty() ? std::string("a number") : line.key) + " is " + line.token +
               ", too large for any field";
    }
    return "malformed JSON";
}

class JsonLinesRunner final : private PlainKeys {
public:
    JsonLinesRunner(const Registry& registry, const RunOptions& options)
        : m_registry(registry), m_options(options), m_step(options), m_compare(options) {}

    // Answers one line (not blank); false when it gave an error line.
    bool Answer(std::string& text, std::int64_t lineNo, std::string& out) {
        // The plain reader needs its padding after the line's bytes, within the string's storage.
        if (text.capacity() < text.size() + PlainLineReader::Padding)
            text.reserve(text.size() + PlainLineReader::Padding);
        // A comparison of two years goes the general way.
        if (!m_options.compareYear && AnswerPlain(text, out))
            return true;
        return AnswerAny(text, lineNo, out);
    }

private:
    // The calculator a line names, or the one of --calculator, in the tax year of `registry`; nullptr with
    // the line's error in `error`.
    const CalculatorDef* CalculatorOf(std::string_view named, std::string* error) {
        return CalculatorOf(m_registry, named, error);
    }
    const CalculatorDef* CalculatorOf(const Registry& registry, std::string_view named, std::string* error) {
        const std::string_view name = named.empty() ? std::string_view(m_options.calculator) : named;
        if (!m_options.calculator.empty() && name != m_options.calculator) {
            if (error)
                *error = "the line names calculator " + Quoted(name) + " but --calculator names " +
                         Quoted(m_options.calculator);
            return nullptr;
        }
        if (name.empty()) {
            if (error)
                *error = "no calculator: give \"calculator\" in the line or --calculator";
            return nullptr;
        }
        if (m_last && m_last->name == name && m_last->year == &registry.Year())
            return m_last;
        const CalculatorDef* calc = registry.Find(name);
        if (!calc) {
            if (error)
                *error = "unknown calculator " + Quoted(name) + " (salvero-calc --list names them)";
            return nullptr;
        }
        return m_last = calc;
    }

    // The keys of the calculator a plain line names (or --calculator's), for the scanner.
    const std::vector<InputSpec>* Of(std::string_view calculator) override {
        const CalculatorDef* calc = CalculatorOf(calculator, nullptr);
        return calc ? &calc->inputs : nullptr;
    }

    // The answer of a plain line, when it has one; false leaves the line to AnswerAny, which gives the
    // same answer or the line's error.
    bool AnswerPlain(const std::string& text, std::string& out) {
        if (!m_plainReader.Read(text, text.capacity(), m_plain, this))
            return false;
        const TaxYearFacts* year = m_options.year ? m_options.year : &m_registry.Year();
        if (m_plain.hasYear && !(year = TaxYearNamed(m_plain.year)))
            return false;
        const Registry& registry = year == &m_registry.Year() ? m_registry : CalculatorsFor(*year);
        const CalculatorDef* calc = CalculatorOf(registry, m_plain.calculator, nullptr);
        if (!calc)
            return false;
        m_step.Begin(*calc);
        // Keys the scanner found among this calculator's carry their index already.
        const bool slotted = m_plain.slotsOf == &calc->inputs;
        for (const auto& input : m_plain.inputs) {
            const std::size_t k =
                slotted && input.slot != PlainLine::NoSlot ? input.slot : m_step.FindInput(input.key);
            if (k == CaseStep::NoInput || !m_step.Give(k) || !Take(m_step.Spec(k), input, m_step.Value(k)))
                return false;
        }
        if (m_step.Run())
            return false;
        if (m_plain.hasYear) {
            m_yearName = ShortYearName(*year);
            AppendAnswer(out, m_plain.id, m_step, m_options.display, m_yearName);
        } else {
            AppendAnswer(out, m_plain.id, m_step, m_options.display);
        }
        return true;
    }

    // One plain input into its field; false for anything the field does not take as it is.
    bool Take(const InputSpec& spec, const PlainLine::Input& input, Inputs::Value& v) {
        using Kind = PlainLine::Input::Kind;
        switch (spec.kind) {
        case InputKind::Amount:
        case InputKind::Whole:
            if (input.kind != Kind::Number)
                return false;
            v.number = input.number + 0.0; // a field holds no negative zero
            return (spec.kind == InputKind::Amount || IsWhole(v.number)) && v.number >= spec.min &&
                   v.number <= spec.max;
        case InputKind::Date: {
            if (input.kind != Kind::Text)
                return false;
            const auto day = m_step.Day(input.text);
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
                const double x = m_plain.items[input.first + i] + 0.0;
                if (CheckNumber(spec, x))
                    return false;
                v.list.push_back(x);
            }
            return true;
        }
        return false;
    }

    // Any line: its answer, or its error line.
    bool AnswerAny(std::string_view text, std::int64_t lineNo, std::string& out) {
        ReadJsonLine(text, m_line);
        m_id.clear();
        if (m_line.hasId)
            m_id = m_line.id.dump(-1, ' ', false, json::error_handler_t::replace);
        const auto fail = [&](std::string_view error) {
            AppendErrorLine(out, m_id, lineNo, error);
            return false;
        };
        if (auto problem = LineProblemText(m_line))
            return fail(*problem);
        const TaxYearFacts* year = m_options.year ? m_options.year : &m_registry.Year();
        if (m_line.hasYear && !(year = TaxYearNamed(m_line.year)))
            return fail(UnknownTaxYearText(m_line.year));
        std::string error;
        const Registry& registry = year == &m_registry.Year() ? m_registry : CalculatorsFor(*year);
        const CalculatorDef* calc = CalculatorOf(registry, m_line.calculator, &error);
        if (!calc)
            return fail(error);
        m_step.Begin(*calc);
        for (const auto& [key, value] : m_line.inputs) {
            const std::size_t k = m_step.FindInput(key);
            if (k == CaseStep::NoInput)
                return fail("unknown input key " + Quoted(key) + " for " + calc->name);
            if (!m_step.Give(k))
                return fail("input key " + Quoted(key) + " given twice");
            if (auto e = ValueFromJson(m_step.Spec(k), value, m_step.Value(k)))
                return fail(*e);
        }
        if (const std::string* e = m_step.Run())
            return fail(*e);
        const std::string yearName = m_line.hasYear ? ShortYearName(*year) : std::string();
        if (!m_options.compareYear) {
            AppendAnswer(out, m_id, m_step, m_options.display, yearName);
            return true;
        }
        const CalculatorDef* again = CalculatorsFor(*m_options.compareYear).Find(calc->name);
        if (const std::string* e = m_compare.RunAgain(m_step, *again))
            return fail("in the tax year " + ShortYearName(*m_options.compareYear) +
                        " (--compare-year): " + *e);
        AppendAnswer(out, m_id, m_step, m_options.display, yearName, &m_compare);
        return true;
    }

    const Registry& m_registry;
    const RunOptions& m_options;
    CaseStep m_step;
    CaseStep m_compare; // the case again in the compare year
    const CalculatorDef* m_last = nullptr;
    PlainLineReader m_plainReader;
    PlainLine m_plain;
    JsonLine m_line;
    std::string m_id;
    std::string m_yearName; // the short name of the year a plain line names
};

} // namespace

bool RunJsonLines(const Registry& registry, const RunOptions& options, std::istream& in, std::ostream& out) {
    bool allGood = true;
    std::string line;
    OutputBuffer buffer(out);
    JsonLinesRunner runner(registry, options);
    LineReader reader(in);
    while (reader.Next(line)) {
        const std::int64_t lineNo = reader.LineNumber();
        if (reader.TooLong()) {
            AppendErrorLine(buffer.Text(), {}, lineNo,
                            "the line is longer than " + std::to_string(reader.MaxBytes()) + " bytes");
            allGood = false;
        } else if (line.find_first_not_of(" \t\r") != std::string::npos) {
            allGood &= runner.Answer(line, lineNo, buffer.Text());
        }
        buffer.Flush();
    }
    buffer.Finish();
    return allGood;
}

} // namespace salvero::cli
