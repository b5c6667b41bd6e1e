#pragma once

#include "taxrules/FieldLimits.h"
#include "taxrules/TaxYearFacts.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// A calculator of the batch tool is one registration: its input keys (with the default, kind and range
// of the window field each stands for), its output keys, and a function from inputs to outputs.
// The parser, the validation, --list and both file formats are shared by all calculators.
namespace salvero::calculators {

enum class InputKind {
    Amount,     // decimal number within [min, max]
    Whole,      // whole number within [min, max]
    Date,       // "dd/mm/yyyy", held as a day number within [min, max]
    Choice,     // one of a fixed set of texts
    AmountList, // up to maxItems decimal numbers, each within [min, max]
};

struct InputSpec {
    std::string key;
    InputKind kind = InputKind::Amount;
    double defaultValue = 0.0; // Amount, Whole, Date (day number)
    double min = 0.0;
    double max = 0.0;
    std::vector<std::string> choices; // Choice
    std::string defaultChoice;        // Choice
    std::size_t maxItems = 0;         // AmountList
    int decimals = 2;                 // Amount, AmountList: the decimals the window's field holds (Whole: 0)
    std::string help;
    bool fromSettings = false; // a field of the settings store: its default is the setting in force
    // Where not empty, a line that gives this input is refused with this text (an input the year does not
    // use, such as the Setup UIF limit in a year with UIF ceilings by date).
    std::string refusedWhenGiven;
};

InputSpec Amount(std::string key, double min, double max, std::string help, double defaultValue = 0.0);
InputSpec Whole(std::string key, double min, double max, std::string help, double defaultValue = 0.0);
InputSpec Date(std::string key, int earliest, int latest, std::string help, int defaultDay);
InputSpec Choice(std::string key, std::vector<std::string> choices, std::string defaultChoice,
                 std::string help);
InputSpec AmountList(std::string key, std::size_t maxItems, double min, double max, std::string help);

// The same, with the range of the window field the input stands for.
inline InputSpec Amount(std::string key, FieldLimit limit, std::string help, double defaultValue = 0.0) {
    InputSpec s = Amount(std::move(key), limit.Minimum, limit.Maximum, std::move(help), defaultValue);
    s.decimals = limit.Decimals;
    return s;
}
inline InputSpec Whole(std::string key, FieldLimit limit, std::string help, double defaultValue = 0.0) {
    return Whole(std::move(key), limit.Minimum, limit.Maximum, std::move(help), defaultValue);
}

// Two keys alike; keys are short, so a few word-sized comparisons (the last one overlapping) beat a call to
// memcmp.
inline bool SameKey(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size())
        return false;
    const auto same = [&](std::size_t at, auto word) {
        std::memcpy(&word, a.data() + at, sizeof word);
        decltype(word) other;
        std::memcpy(&other, b.data() + at, sizeof other);
        return word == other;
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            if (!same(i, std::uint64_t{}))
                return false;
        return same(n - 8, std::uint64_t{});
    }
    if (n >= 4)
        return same(0, std::uint32_t{}) && same(n - 4, std::uint32_t{});
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The validated inputs of one case, aligned with the calculator's input specs.
class Inputs {
public:
    struct Value {
        double number = 0.0;      // Amount, Whole, Date
        std::string text;         // Choice
        std::vector<double> list; // AmountList
    };

    Inputs(const std::vector<InputSpec>& specs, std::vector<Value> values)
        : m_specs(&specs), m_values(std::move(values)) {}

    double Num(std::string_view key) const { return m_values[Index(key)].number; }
    int Int(std::string_view key) const { return static_cast<int>(m_values[Index(key)].number); }
    const std::string& Text(std::string_view key) const { return m_values[Index(key)].text; }
    const std::vector<double>& List(std::string_view key) const { return m_values[Index(key)].list; }
    // The same by the input's index among the calculator's specs, for a calculator that resolves its keys
    // once (InputIndex).
    double NumAt(std::size_t i) const { return m_values[i].number; }
    const std::string& TextAt(std::size_t i) const { return m_values[i].text; }
    const std::vector<double>& ListAt(std::size_t i) const { return m_values[i].list; }

    // The values back, so that the next case can reuse their storage.
    std::vector<Value> TakeValues() { return std::move(m_values); }

private:
    // Calculators mostly read their inputs in the order they declare them: the one after the last is
    // tried first.
    std::size_t Index(std::string_view key) const {
        const std::size_t i = m_hint;
        if (i < m_values.size() && SameKey((*m_specs)[i].key, key)) {
            m_hint = i + 1;
            return i;
        }
        return Search(key);
    }
    std::size_t Search(std::string_view key) const;

    const std::vector<InputSpec>* m_specs;
    std::vector<Value> m_values;
    mutable std::size_t m_hint = 0;
};

using OutputValue = std::variant<double, bool, std::string>;

// How the window shows a figure, for --display: two decimals unless the calculator names another way.
enum class Shown {
    TwoDecimals,
    Whole,                   // rounded to a whole number (Rand, days), an exact half to the even one
    WholeFloored,            // the whole number not above the figure (Int)
    TwoDecimalsNotBelowZero, // a negative figure shows as 0.00
    WholeOrCents,            // an amount as it was entered: whole Rand without cents ("1200"), else two decimals
};

struct OutputShown {
    std::string key;
    Shown shown = Shown::TwoDecimals;
};

// What one case produced: values for (some of) the calculator's output keys, a message the window
// would show beside its figures, or an error (the window's own validation message) instead of figures.
class Outcome {
public:
    explicit Outcome(const std::vector<std::string>& outputKeys)
        : m_keys(&outputKeys), m_values(outputKeys.size()) {}

    void Set(std::string_view key, OutputValue value);
    // A figure or a yes/no answer, the common case, put in place.
    template <typename T>
        requires std::is_arithmetic_v<T>
    void Set(std::string_view key, T value) {
        SetAt(Slot(key), value);
    }
    // The same by the output's index among the calculator's outputs (OutputIndex).
    void SetAt(std::size_t i, OutputValue value) { m_values[i] = std::move(value); }
    template <typename T>
        requires std::is_arithmetic_v<T>
    void SetAt(std::size_t i, T value) {
        if constexpr (std::is_same_v<T, bool>)
            m_values[i].emplace(std::in_place_index<1>, value);
        else
            m_values[i].emplace(std::in_place_index<0>, static_cast<double>(value));
    }
    // A text output to write into, empty, reusing the storage the same output had in the case before.
    std::string& TextAt(std::size_t i) {
        auto& v = m_values[i];
        if (!v || v->index() != 2) {
            std::string kept;
            if (i < m_spare.size())
                kept.swap(m_spare[i]);
            v.emplace(std::in_place_index<2>, std::move(kept));
        }
        auto& text = std::get<2>(*v);
        text.clear();
        return text;
    }
    void Message(std::string text) { m_message = std::move(text); }
    void Error(std::string text) { m_error = std::move(text); }
    // Empty again for the next case of the same calculator, keeping its storage.
    void Reset();

    const std::vector<std::optional<OutputValue>>& Values() const { return m_values; }
    const std::optional<std::string>& MessageText() const { return m_message; }
    const std::optional<std::string>& ErrorText() const { return m_error; }

private:
    // Calculators mostly write their outputs in the order they declare them: the one after the last is
    // tried first.
    std::size_t Slot(std::string_view key) {
        const std::size_t i = m_hint;
        if (i < m_values.size() && SameKey((*m_keys)[i], key)) {
            m_hint = i + 1;
            return i;
        }
        return Search(key);
    }
    std::size_t Search(std::string_view key);

    const std::vector<std::string>* m_keys;
    std::vector<std::optional<OutputValue>> m_values;
    std::vector<std::string> m_spare; // the text outputs' storage, kept by Reset for TextAt
    std::size_t m_hint = 0;
    std::optional<std::string> m_message;
    std::optional<std::string> m_error;
};

// The index of an input or output key among a calculator's, for reading and writing by index; throws
// std::logic_error for a key it does not declare.
std::size_t InputIndex(const std::vector<InputSpec>& specs, std::string_view key);
std::size_t OutputIndex(const std::vector<std::string>& keys, std::string_view key);

// The printout a calculator's window makes, which the payroll run's Print all makes for each of its rows.
enum class PrintoutKind { None, TaxCheck, CompanyHouse, CompanyCar, TravelAllowance, CarComparison, SalaryPackage };

// The window that calculates what a calculator calculates, and its printout. Every calculator says which
// window it stands for, or that it has none (NoWindow); the shell's tests hold each to its window.
struct WindowForm {
    std::string window;                         // the window's object name ("frmCompHouse"); empty: none
    PrintoutKind printout = PrintoutKind::None; // what the payroll run prints for a row
};
inline const WindowForm NoWindow{};

struct CalculatorDef {
    std::string name;
    std::string summary;
    std::vector<InputSpec> inputs;
    std::vector<std::string> outputs;
    std::function<void(const Inputs&, Outcome&)> run;
    std::vector<OutputShown> shown = {}; // outputs the window does not show with two decimals
    WindowForm form = {};                // its window and printout, set by the registry
    const TaxYearFacts* year = nullptr;  // the tax year it calculates, set by the registry
    // Why the calculator cannot calculate a tax year yet ("it calculates 2009/10 only"), or nullopt; nullptr:
    // it calculates every known year.
    std::optional<std::string> (*refusesYear)(const TaxYearFacts& year) = nullptr;
};

// Why the calculator refuses its registry's year, one line naming the calculator and the year, or nullopt.
std::optional<std::string> YearRefusal(const CalculatorDef& calculator);

// How the window shows the calculator's output at `index`.
Shown ShownAs(const CalculatorDef& calculator, std::size_t index);

// The calculators of one tax year.
class Registry {
public:
    explicit Registry(const TaxYearFacts& year) : m_year(year) {}

    const TaxYearFacts& Year() const { return m_year; }
    // Inputs named as a field of the settings store are marked fromSettings. `form` says the calculator's
    // window and printout (NoWindow for none).
    // Returns the registered definition, whose refusesYear may still be set.
    CalculatorDef& Add(WindowForm form, CalculatorDef def);
    const CalculatorDef* Find(std::string_view name) const;
    const std::vector<CalculatorDef>& All() const { return m_calculators; }

private:
    const TaxYearFacts& m_year;
    std::vector<CalculatorDef> m_calculators;
};

// Every calculator of the program for one of the known tax years (KnownTaxYears), in the order --list shows
// them; made once for each year.
const Registry& CalculatorsFor(const TaxYearFacts& year);
// The same for the year the batch tool calculates: today the year a new installation starts with.
const Registry& AllCalculators();

// The name of an output calculated again in the compare year: "TaxDeduction@2025/26".
std::string CompareName(std::string_view name, const TaxYearFacts& compareYear);

// The name of the calculator's output at `index` in a CSV header: its key, unless an input has that key
// (an input Med and an output Med), then the key followed by "Result".
std::string CsvOutputName(const CalculatorDef& calculator, std::size_t index);

// The catalogue's line of the tax years a calculator calculates: "tax years: 2009/10 to 2025/26".
std::string CalculatorYearsText(std::string_view calculator);

// Why a tax check of a year with UIF ceilings by date refuses a line that gives UIFLimit.
std::string UIFLimitRefusedText(const TaxYearFacts& year);

// One registration function per subsystem (each in its own file of this folder).
void RegisterTaxRuleCalculators(Registry& registry, const TaxYearFacts& year);
void RegisterTaxCheckCalculators(Registry& registry, const TaxYearFacts& year);
void RegisterPackageCalculators(Registry& registry, const TaxYearFacts& year);
void RegisterVehicleCalculators(Registry& registry, const TaxYearFacts& year);
void RegisterHousingCalculators(Registry& registry, const TaxYearFacts& year);

} // namespace salvero::calculators
