/*
 * Builds the input specs calculators declare and finds keys for Inputs and Outcome. It also keeps
 * one Registry per known tax year, built once on the first call to CalculatorsFor by running each
 * subsystem's registration function in turn, with Add checking each definition. A key used but not
 * declared, or a name registered twice, throws std::logic_error.
 */
#include "calculators/Calculator.h"

#include "calculators/SettingsFile.h"
#include "taxrules/TaxYear.h"
#include "taxrules/TaxYearNames.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>

namespace salvero::calculators {

InputSpec Amount(std::string key, double min, double max, std::string help, double defaultValue) {
    InputSpec s;
    s.key = std::move(key);
    s.kind = InputKind::Amount;
    s.min = min;
    s.max = max;
    s.defaultValue = defaultValue;
    s.help = std::move(help);
    return s;
}

// A whole number is an Amount with no decimals; the range and default stay as given.
InputSpec Whole(std::string key, double min, double max, std::string help, double defaultValue) {
    InputSpec s = Amount(std::move(key), min, max, std::move(help), defaultValue);
    s.kind = InputKind::Whole;
    s.decimals = 0;
    return s;
}

// The day numbers of the earliest, latest and default days are kept in the Amount's number fields,
// as doubles.
InputSpec Date(std::string key, int earliest, int latest, std::string help, int defaultDay) {
    InputSpec s = Amount(std::move(key), earliest, latest, std::move(help), defaultDay);
    s.kind = InputKind::Date;
    return s;
}

InputSpec Choice(std::string key, std::vector<std::string> choices, std::string defaultChoice,
                 std::string help) {
    InputSpec s;
    s.key = std::move(key);
    s.kind = InputKind::Choice;
    s.choices = std::move(choices);
    s.defaultChoice = std::move(defaultChoice);
    s.help = std::move(help);
    return s;
}

InputSpec AmountList(std::string key, std::size_t maxItems, double min, double max, std::string help) {
    InputSpec s = Amount(std::move(key), min, max, std::move(help));
    s.kind = InputKind::AmountList;
    s.maxItems = maxItems;
    return s;
}

// Calculators mostly read their inputs and write their outputs in the order they declare them, so the
// search starts where the last one was found.
namespace {

// Tries every index once, from hint round to hint - 1: with five items and hint 3 it tries 3, 4,
// 0, 1, 2. A hit moves the hint past it, wrapping to 0, so reads in declared order find each key
// on the first try.
template <typename Keyed, typename KeyOf>
std::optional<std::size_t> FindFrom(const std::vector<Keyed>& items, KeyOf keyOf, std::string_view key,
                                    std::size_t& hint) {
    const std::size_t n = items.size();
    for (std::size_t step = 0; step < n; ++step) {
        const std::size_t i = hint + step < n ? hint + step : hint + step - n;
        if (SameKey(keyOf(items[i]), key)) {
            hint = i + 1 == n ? 0 : i + 1;
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

// Text outputs hand their strings to m_spare, slot by slot, so TextAt in the next case reuses
// their storage; then every value, the hint, the message and the error are cleared.
void Outcome::Reset() {
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        auto& v = m_values[i];
        if (v && v->index() == 2) {
            if (m_spare.size() < m_values.size())
                m_spare.resize(m_values.size());
            m_spare[i].swap(std::get<2>(*v));
        }
        v.reset();
    }
    m_hint = 0;
    m_message.reset();
    m_error.reset();
}

// Reached when the hint missed; m_hint is mutable, so a const read still moves it. An undeclared
// key is the calculator's own mistake, hence logic_error.
std::size_t Inputs::Search(std::string_view key) const {
    if (auto i = FindFrom(
            *m_specs, [](const InputSpec& s) -> const std::string& { return s.key; }, key, m_hint))
        return *i;
    throw std::logic_error("calculator reads an input it does not declare: " + std::string(key));
}

std::size_t Outcome::Search(std::string_view key) {
    if (auto i = FindFrom(
            *m_keys, [](const std::string& k) -> const std::string& { return k; }, key, m_hint))
        return *i;
    throw std::logic_error("calculator writes an output it does not declare: " + std::string(key));
}

std::size_t InputIndex(const std::vector<InputSpec>& specs, std::string_view key) {
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (specs[i].key == key)
            return i;
    throw std::logic_error("calculator reads an input it does not declare: " + std::string(key));
}

std::size_t OutputIndex(const std::vector<std::string>& keys, std::string_view key) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return i;
    throw std::logic_error("calculator writes an output it does not declare: " + std::string(key));
}

void Outcome::Set(std::string_view key, OutputValue value) {
    m_values[Slot(key)] = std::move(value);
}

// The definition is checked before it is stored, so a throw leaves the registry unchanged.
// fromSettings comes from SettingsFieldNames, and every shown entry must name a declared output.
CalculatorDef& Registry::Add(WindowForm form, CalculatorDef def) {
    if (Find(def.name))
        throw std::logic_error("calculator registered twice: " + def.name);
    for (auto& spec : def.inputs)
        spec.fromSettings = std::find(SettingsFieldNames.begin(), SettingsFieldNames.end(), spec.key) !=
                            SettingsFieldNames.end();
    for (const auto& s : def.shown)
        if (std::find(def.outputs.begin(), def.outputs.end(), s.key) == def.outputs.end())
            throw std::logic_error("calculator shows an output it does not declare: " + s.key);
    def.form = std::move(form);
    def.year = &m_year;
    m_calculators.push_back(std::move(def));
    return m_calculators.back();
}

// Without a refusal function or a year there is nothing to refuse; otherwise the reason is
// prefixed with the calculator's name and the year's short name.
std::optional<std::string> YearRefusal(const CalculatorDef& calculator) {
    if (!calculator.refusesYear || !calculator.year)
        return std::nullopt;
    if (auto reason = calculator.refusesYear(*calculator.year))
        return calculator.name + " does not calculate the tax year " + ShortYearName(*calculator.year) +
               " yet: " + *reason;
    return std::nullopt;
}

// The first shown entry with the output's key wins; an output without one shows with two decimals.
// index must be within outputs.
Shown ShownAs(const CalculatorDef& calculator, std::size_t index) {
    for (const auto& s : calculator.shown)
        if (s.key == calculator.outputs[index])
            return s.shown;
    return Shown::TwoDecimals;
}

const CalculatorDef* Registry::Find(std::string_view name) const {
    for (const auto& c : m_calculators)
        if (c.name == name)
            return &c;
    return nullptr;
}

const Registry& CalculatorsFor(const TaxYearFacts& year) {
    // A function-local static, so the registries are built once, on first use, one per known year
    // in KnownTaxYears order, each filled by the five subsystems in this fixed order.
    static const std::vector<std::unique_ptr<Registry>> registries = [] {
        std::vector<std::unique_ptr<Registry>> made;
        for (const TaxYearFacts* known : KnownTaxYears) {
            auto r = std::make_unique<Registry>(*known);
            RegisterTaxRuleCalculators(*r, *known);
            RegisterTaxCheckCalculators(*r, *known);
            RegisterPackageCalculators(*r, *known);
            RegisterVehicleCalculators(*r, *known);
            RegisterHousingCalculators(*r, *known);
            made.push_back(std::move(r));
        }
        return made;
    }();
    // Years are matched by address: the argument must be one of the KnownTaxYears objects
    // themselves, since an equal copy would throw.
    for (const auto& r : registries)
        if (&r->Year() == &year)
            return *r;
    throw std::logic_error("calculators asked for a tax year the program does not know");
}

const Registry& AllCalculators() {
    return CalculatorsFor(NewInstallationTaxYear);
}

std::string CompareName(std::string_view name, const TaxYearFacts& compareYear) {
    return std::string(name) + "@" + ShortYearName(compareYear);
}

// The "Result" suffix keeps a CSV header from naming an input and an output alike.
std::string CsvOutputName(const CalculatorDef& calculator, std::size_t index) {
    const std::string& key = calculator.outputs[index];
    for (const auto& spec : calculator.inputs)
        if (spec.key == key)
            return key + "Result";
    return key;
}

std::string CalculatorYearsText(std::string_view calculator) {
    std::vector<std::string> years;
    for (const TaxYearFacts* year : KnownTaxYears) {
        const CalculatorDef* calc = CalculatorsFor(*year).Find(calculator);
        if (calc && !YearRefusal(*calc))
            years.push_back(ShortYearName(*year));
    }
    // With three known years, taking all three gives "first to last", taking one gives "X only",
    // and taking the first and third lists both, so a gap is never shown as a range.
    if (years.empty())
        return "tax years: none";
    if (years.size() == 1)
        return "tax years: " + years.front() + " only";
    if (years.size() == std::size(KnownTaxYears))
        return "tax years: " + years.front() + " to " + years.back();
    std::string text = "tax years:";
    for (const auto& y : years)
        text += " " + y;
    return text;
}

} // namespace salvero::calculators
