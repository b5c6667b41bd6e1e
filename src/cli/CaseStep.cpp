/*
 * Works out one case of a calculator, reusing the storage of the case before. PreparedCalculators
 * builds, once per calculator, the default values with the settings in force, the refusals and the
 * output names and keys. CaseStep copies these defaults into m_values and marks each input a line
 * gives with one bit of m_given. Begin must come before FindInput, Give, Value and Run. Run passes
 * the values to the calculator and takes them back afterwards. Day reads dd/mm/yyyy directly,
 * using four remembered months.
 */
#include "cli/CaseStep.h"

#include "calculators/InputValues.h"
#include "taxrules/DayDate.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace salvero::cli {

// Calculators are matched by address, so a CalculatorDef must outlive this cache; each Prepared
// lives behind a unique_ptr, so its address and m_last stay valid while m_prepared grows.
const Prepared& PreparedCalculators::Of(const CalculatorDef& calc) {
    if (m_last && m_last->calc == &calc)
        return *m_last;
    for (const auto& p : m_prepared)
        if (p->calc == &calc)
            return *(m_last = p.get());

    auto p = std::make_unique<Prepared>();
    p->calc = &calc;
    // Given inputs are tracked one bit each in a std::uint64_t, and shifting by 64 or more is
    // undefined, hence the limit.
    if (calc.inputs.size() > 64)
        throw std::logic_error("a calculator takes at most 64 inputs: " + calc.name);
    for (std::size_t i = 0; i < calc.inputs.size(); ++i) {
        const InputSpec& spec = calc.inputs[i];
        Inputs::Value v;
        v.number = spec.defaultValue;
        v.text = spec.defaultChoice;
        // A refused input keeps the spec's own default; the settings are not consulted for it.
        if (!spec.refusedWhenGiven.empty()) {
            p->refusedInputs.emplace_back(i, spec.refusedWhenGiven);
        } else if (spec.fromSettings) {
            // The stored setting becomes the default even when it fails CheckNumber; Run reports
            // the error only for a line that leaves this input out.
            if (const auto stored = m_options.settings.Find(spec.key)) {
                v.number = *stored;
                if (auto e = CheckNumber(spec, v.number)) {
                    const std::string from =
                        m_options.settings.source.empty() ? "the settings" : m_options.settings.source;
                    p->defaultErrors.emplace_back(i, "the setting in force (" + from + ") does not fit: " + *e +
                                                         "; give " + spec.key + " in the line");
                }
            }
        }
        p->defaults.push_back(std::move(v));
    }
    p->yearRefusal = YearRefusal(calc);
    for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
        p->shown.push_back(ShownAs(calc, i));
        p->csvNames.push_back(CsvOutputName(calc, i));
        p->jsonKeys.push_back('"' + calc.outputs[i] + "\":"); // registered keys are plain ASCII words
        // The room counts the quotes and the colon: the key Tax gives "\"Tax\":", 6 characters.
        if (p->jsonKeys.back().size() > AnswerKeyRoom)
            throw std::logic_error("an output key is too long for an answer line: " + calc.outputs[i]);
    }
    m_prepared.push_back(std::move(p));
    return *(m_last = m_prepared.back().get());
}

void CaseStep::Begin(const CalculatorDef& calc) {
    // A case writes only the inputs it gives: the others still hold what a fresh window starts with.
    const std::uint64_t touched = m_given;
    m_given = 0;
    m_hint = 0;
    if (m_prep && m_prep->calc == &calc) {
        // The same calculator as the case before: only the inputs it gave are set back.
        const auto& defaults = m_prep->defaults;
        // bits &= bits - 1 clears the lowest set bit, and countr_zero gives its index; a mask of
        // 0b1010 resets input 1 and then input 3.
        for (std::uint64_t bits = touched; bits != 0; bits &= bits - 1) {
            const auto k = static_cast<std::size_t>(std::countr_zero(bits));
            Inputs::Value& v = m_values[k];
            v.number = defaults[k].number;
            // Every kind keeps its figure in number; Choice also uses text and AmountList uses
            // list, so only those are reset besides.
            switch (calc.inputs[k].kind) {
            case InputKind::Choice:
                v.text = defaults[k].text;
                break;
            case InputKind::AmountList:
                v.list.clear();
                break;
            default:
                break;
            }
        }
        return;
    }
    // A different calculator: its defaults are copied whole, and a fresh Outcome is sized to its
    // outputs.
    m_prep = &m_prepared.Of(calc);
    m_values = m_prep->defaults;
    m_outcome = std::make_unique<Outcome>(calc.outputs);
}

std::optional<int> CaseStep::Day(std::string_view text) {
    // The subtraction is unsigned, so a character below '0' wraps to a large value and fails the >
    // 9 test, just as one above '9' does.
    const auto digit = [&](std::size_t i) { return static_cast<unsigned>(text[i] - '0'); };
    const auto digits = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i)
            if (digit(i) > 9)
                return false;
        return true;
    };
    // "dd/mm/yyyy" as the files write it; any other form (one-digit day or month) through ParseDayDate.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/' || !digits(0, 2) || !digits(3, 2) ||
        !digits(6, 4))
        return ParseDayDate(text);
    // For "05/03/2025" this gives day 5, month 3 and year 2025.
    const int day = static_cast<int>(digit(0) * 10 + digit(1));
    const int month = static_cast<int>(digit(3) * 10 + digit(4));
    const int year = static_cast<int>(digit(6) * 1000 + digit(7) * 100 + digit(8) * 10 + digit(9));
    if (month < 1 || month > 12 || day < 1)
        return std::nullopt;
    const RememberedMonth* known = nullptr;
    // On a miss, the slot at m_nextMonth is overwritten, round robin over the four slots.
    for (const auto& m : m_months)
        if (m.year == year && m.month == month)
            known = &m;
    if (!known) {
        RememberedMonth& m = m_months[m_nextMonth];
        m_nextMonth = (m_nextMonth + 1) % m_months.size();
        m = {year, month, DayNumberFromCivil({1, month, year}), DaysInMonth(year, month)};
        known = &m;
    }
    // The day's upper bound comes from the month's length, e.g. 30/02 fails because February has
    // 28 or 29 days.
    if (day > known->days)
        return std::nullopt;
    // Day 1 is firstDay itself, so day 5 is firstDay + 4.
    return known->firstDay + day - 1;
}

namespace {

// The day of the same day and month `years` calendar years on; 29 February to the last day of February.
int MovedByYears(int day, int years) {
    // For 29/02/2024 moved 1 year: 2025's February has 28 days, so the result is 28/02/2025.
    CivilDate date = CivilFromDayNumber(day);
    date.year += years;
    const int last = DaysInMonth(date.year, date.month);
    if (date.day > last)
        date.day = last;
    return DayNumberFromCivil(date);
}

} // namespace

const std::string* CaseStep::RunAgain(const CaseStep& first, const CalculatorDef& calc) {
    // Begin resets this step's own values, so first must be a different CaseStep.
    Begin(calc);
    const CalculatorDef& from = first.Calculator();
    // For a year starting in 2024 and one starting in 2025, years is 1.
    const int years = YearOf(calc.year->StartDay) - YearOf(from.year->StartDay);
    for (std::size_t i = 0; i < from.inputs.size(); ++i) {
        if (!first.Given(i))
            continue;
        // Inputs are matched by key, since the other calculator may declare them in another order;
        // keys that are missing or refused keep calc's defaults.
        const std::size_t k = FindInput(from.inputs[i].key);
        if (k == NoInput || !Spec(k).refusedWhenGiven.empty())
            continue;
        Give(k);
        Inputs::Value& v = Value(k);
        v = first.m_values[i];
        if (Spec(k).kind == InputKind::Date)
            v.number = MovedByYears(static_cast<int>(v.number), years);
    }
    return Run();
}

const std::string* CaseStep::Run() {
    // Checks come in order: the refusal of the whole year, then inputs given but refused, then bad
    // settings for inputs left out.
    if (m_prep->yearRefusal)
        return &*m_prep->yearRefusal;
    for (const auto& [k, error] : m_prep->refusedInputs)
        if (m_given & (std::uint64_t{1} << k))
            return &error;
    for (const auto& [k, error] : m_prep->defaultErrors)
        if (!(m_given & (std::uint64_t{1} << k)))
            return &error;
    const CalculatorDef& calc = *m_prep->calc;
    m_outcome->Reset();
    // The values are moved into Inputs and taken back, so no copy is made for each line.
    Inputs inputs(calc.inputs, std::move(m_values));
    calc.run(inputs, *m_outcome);
    m_values = inputs.TakeValues();
    if (const auto& e = m_outcome->ErrorText())
        return &*e;
    // A figure no double of a real calculation gives (an infinity, a NaN) is an error, never an answer.
    const auto& values = m_outcome->Values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& v = values[i];
        // Only double outputs can be non-finite; other alternatives are not checked.
        if (v && std::holds_alternative<double>(*v) && !std::isfinite(std::get<double>(*v))) {
            m_error = "the calculation gave no finite figure for " + calc.outputs[i];
            return &m_error;
        }
    }
    return nullptr;
}

} // namespace salvero::cli
