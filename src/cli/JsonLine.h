#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace salvero::cli {

// One JSON Lines case, read by nlohmann's event (SAX) parser straight into its parts, without building a
// document of the whole line: the id (any JSON value), the calculator's name, the tax year and the input
// values.
struct JsonLine {
    enum class Problem {
        None,
        Malformed,
        NotObject,
        TooDeep,      // containers nested more than MaxDepth deep, anywhere in the line
        DuplicateKey, // a key given twice in one object, anywhere in the line (key)
        CalculatorNotText,
        UnknownKey, // a key of the line other than id, calculator and inputs (key)
        InputsNotObject,
        NumberTooLarge, // a number no double holds (1e400), anywhere in the line (key, token)
        YearNotText,
    };
    // Deep enough for any id a payroll gives, shallow enough that nothing built from the line (its copy,
    // its text) recurses far.
    static constexpr int MaxDepth = 64;

    Problem problem = Problem::None;
    std::string key;   // the key of an UnknownKey or DuplicateKey problem, the input of a NumberTooLarge
    std::string token; // the number of a NumberTooLarge problem
    bool hasId = false;
    nlohmann::json id;
    std::string calculator;
    bool hasYear = false;
    std::string year; // the tax year the line names ("2024/25"), when it names one
    std::vector<std::pair<std::string, nlohmann::json>> inputs;

    void Clear();
};

// Reads one line; false when it is not a JSON object of the expected shape (line.problem says why).
// The first problem found wins; the id is kept whenever the line is well-formed JSON.
bool ReadJsonLine(std::string_view text, JsonLine& line);

} // namespace salvero::cli
