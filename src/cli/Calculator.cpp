/*
 * Describes each calculator's inputs and outputs and gathers every calculator into one registry.
 * The helpers build InputSpec values: Whole, Date and AmountList start from Amount and change its
 * kind, while Choice fills its own fields. Inputs::Index and Outcome::Set find a key by linear
 * search over the declared keys. A key that was never declared is a fault in the calculator, not
 * bad input, so it throws logic_error. AllCalculators builds the registry once, on its first call,
 * from the five registration functions.
 */
#include "cli/Calculator.h"

#include <stdexcept>

namespace salvero::cli {

// Amount fills the fields the numeric kinds share, so a field added here reaches Whole, Date and
// AmountList as well, but not Choice.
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

InputSpec Whole(std::string key, double min, double max, std::string help, double defaultValue) {
    InputSpec s = Amount(std::move(key), min, max, std::move(help), defaultValue);
    s.kind = InputKind::Whole;
    return s;
}

// Date keeps its earliest day, latest day and default day as day numbers in the double fields min,
// max and defaultValue.
InputSpec Date(std::string key, int earliest, int latest, std::string help, int defaultDay) {
    InputSpec s = Amount(std::move(key), earliest, latest, std::move(help), defaultDay);
    s.kind = InputKind::Date;
    return s;
}

InputSpec Choice(std::string key, std::vector<std::string> choices, std::string defaultChoice, std::string help) {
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

// The index returned is the input's position in the declared specs, and the value storage uses the
// same position.
std::size_t Inputs::Index(std::string_view key) const {
    for (std::size_t i = 0; i < m_specs->size(); ++i)
        if ((*m_specs)[i].key == key)
            return i;
    throw std::logic_error("calculator reads an input it does not declare: " + std::string(key));
}

void Outcome::Set(std::string_view key, OutputValue value) {
    // m_values runs parallel to m_keys, so a key's position among the declared outputs is also
    // where its value goes.
    for (std::size_t i = 0; i < m_keys->size(); ++i) {
        if ((*m_keys)[i] == key) {
            m_values[i] = std::move(value);
            return;
        }
    }
    throw std::logic_error("calculator writes an output it does not declare: " + std::string(key));
}

void Registry::Add(CalculatorDef def) {
    // Names must be unique because Find returns the first match, so a second calculator of the
    // same name could never be reached.
    if (Find(def.name))
        throw std::logic_error("calculator registered twice: " + def.name);
    m_calculators.push_back(std::move(def));
}

const CalculatorDef* Registry::Find(std::string_view name) const {
    // The pointer points into m_calculators, so a later Add may move it; the registry returned by
    // AllCalculators is const, so no Add follows there.
    for (const auto& c : m_calculators)
        if (c.name == name)
            return &c;
    return nullptr;
}

const Registry& AllCalculators() {
    // A function-local static is initialised once, on the first call, and C++ makes that safe
    // across threads; the order of the Register calls is the order of the calculators in the
    // registry.
    static const Registry registry = [] {
        Registry r;
        RegisterTaxRuleCalculators(r);
        RegisterTaxCheckCalculators(r);
        RegisterPackageCalculators(r);
        RegisterVehicleCalculators(r);
        RegisterHousingCalculators(r);
        return r;
    }();
    return registry;
}

} // namespace salvero::cli
