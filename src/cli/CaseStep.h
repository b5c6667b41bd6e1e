#pragma once

#include "calculators/Calculator.h"
#include "cli/BatchRunner.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One case of a calculator, from its input values to its figures or its error: the step every runner
// (JSON Lines, plain or not, and CSV) takes for each line. The storage of one case is kept for the next,
// so that a run allocates nothing per line once it is under way.
namespace salvero::cli {

// The longest output key an answer line writes ("\"Key\":"); registered keys are short words.
inline constexpr std::size_t AnswerKeyRoom = 256;

// Everything a run needs of one calculator: the values a fresh window starts with (the settings in force
// included), how each output is shown and named.
struct Prepared {
    const CalculatorDef* calc = nullptr;
    std::vector<Inputs::Value> defaults;
    // A setting in force that the field cannot take (a stored UIF limit of 12478.5 where the window's field
    // takes whole Rand): a line that leaves that input out gets this error.
    std::vector<std::pair<std::size_t, std::string>> defaultErrors;
    // Inputs a line may not give in the calculator's year, each with the line's error when it does.
    std::vector<std::pair<std::size_t, std::string>> refusedInputs;
    // Why the calculator does not calculate its year: the error of every line.
    std::optional<std::string> yearRefusal;
    std::vector<Shown> shown;
    std::vector<std::string> csvNames;
    std::vector<std::string> jsonKeys; // "\"Key\":" of each output, as an answer line writes it
};

// The prepared calculators of one run, each prepared when first met.
class PreparedCalculators final {
public:
    explicit PreparedCalculators(const RunOptions& options) : m_options(options) {}
    const Prepared& Of(const CalculatorDef& calc);

private:
    const RunOptions& m_options;
    std::vector<std::unique_ptr<Prepared>> m_prepared;
    Prepared* m_last = nullptr;
};

class CaseStep final {
public:
    static constexpr std::size_t NoInput = static_cast<std::size_t>(-1);

    explicit CaseStep(const RunOptions& options) : m_prepared(options) {}

    // Starts a case of `calc`: every input at the value a freshly opened window holds.
    void Begin(const CalculatorDef& calc);
    const CalculatorDef& Calculator() const { return *m_prep->calc; }
    const Prepared& Prep() const { return *m_prep; }
    const Prepared& PrepOf(const CalculatorDef& calc) { return m_prepared.Of(calc); }

    // The index of an input key of the calculator, or NoInput. Lines mostly give their keys in the order
    // --list shows them, so the search starts after the last one found.
    std::size_t FindInput(std::string_view key) {
        const auto& inputs = m_prep->calc->inputs;
        const std::size_t n = inputs.size();
        for (std::size_t step = 0; step < n; ++step) {
            const std::size_t i = m_hint + step < n ? m_hint + step : m_hint + step - n;
            if (SameKey(inputs[i].key, key)) {
                m_hint = i + 1 == n ? 0 : i + 1;
                return i;
            }
        }
        return NoInput;
    }
    // Marks input `k` given by the line; false when it was given already.
    bool Give(std::size_t k) {
        const std::uint64_t bit = std::uint64_t{1} << k;
        if (m_given & bit)
            return false;
        m_given |= bit;
        return true;
    }
    bool Given(std::size_t k) const { return (m_given & (std::uint64_t{1} << k)) != 0; }
    const InputSpec& Spec(std::size_t k) const { return m_prep->calc->inputs[k]; }
    // The value of input `k`, to be written only once the case has given it (Give): Begin sets back only
    // the inputs given.
    Inputs::Value& Value(std::size_t k) { return m_values[k]; }

    // The day number of a date text, as ParseDayDate reads it. Payroll lines mostly fall in the same few
    // months, whose first day numbers are remembered.
    std::optional<int> Day(std::string_view text);

    // Works the case out; nullptr when it gave figures (Result), else the line's error.
    const std::string* Run();
    const Outcome& Result() const { return *m_outcome; }

    // A case of `calc`, the calculator of `first` in another tax year, with the inputs `first` was given:
    // a date moves to the same day and month of calc's year (29 February to the last day of February),
    // and an input calc's year refuses (UIFLimit) is left out, the year's own rule in its place. Works it
    // out as Run does.
    const std::string* RunAgain(const CaseStep& first, const CalculatorDef& calc);

private:
    PreparedCalculators m_prepared;
    const Prepared* m_prep = nullptr;
    std::unique_ptr<Outcome> m_outcome;
    std::vector<Inputs::Value> m_values;
    std::uint64_t m_given = 0;
    std::size_t m_hint = 0;
    std::string m_error;

    struct RememberedMonth {
        int year = -1;
        int month = 0;
        int firstDay = 0; // the day number of its first day
        int days = 0;
    };
    std::array<RememberedMonth, 4> m_months{};
    std::size_t m_nextMonth = 0;
};

} // namespace salvero::cli
