#pragma once

#include "calculators/Calculator.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace salvero::cli {

using namespace salvero::calculators; // the keys and specs of the catalogue

// A JSON Lines case in the plain shape a payroll export writes: an object of "id" (a whole number or a
// text), "calculator" (a text), "year" (a text) and "inputs" (an object of numbers, texts and arrays of
// numbers), every text printable ASCII. Read without building anything per line: first by a scanner of exactly that shape
// without escapes or anything else, then, for what the scanner does not take, with simdjson.
//
// The plain reader only ever agrees with ReadJsonLine: a line it takes reads there as the same id,
// calculator, year and inputs. Anything else (another shape, a duplicate key, an escape that gives a byte
// outside printable ASCII, malformed JSON) it leaves to ReadJsonLine, which gives the line's answer or
// error.
struct PlainLine {
    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

    struct Input {
        enum class Kind { Number, Text, List };
        std::string_view key;
        Kind kind = Kind::Number;
        double number = 0.0;
        std::string_view text;
        std::size_t first = 0; // List: its numbers in PlainLine::items
        std::size_t count = 0;
        std::size_t slot = NoSlot; // the index of the key among *slotsOf, when the scanner found it there
    };

    bool hasId = false;
    std::string_view id; // the id as JSON text: digits, or a quoted text that needs no escapes
    bool hasCalculator = false;
    std::string_view calculator;
    bool hasYear = false;
    std::string_view year; // the tax year the line names, as written
    std::vector<Input> inputs;
    std::vector<double> items;
    // The calculator's inputs the keys were looked up among (PlainKeys), or nullptr.
    const std::vector<InputSpec>* slotsOf = nullptr;
};

// The input keys of the calculator a line names (empty: the line names none before its inputs), so that
// the scanner can take each key of a line as the calculator's next key, and say which one it is, without
// reading it twice.
class PlainKeys {
public:
    virtual const std::vector<InputSpec>* Of(std::string_view calculator) = 0;

protected:
    ~PlainKeys() = default;
};

class PlainLineReader final {
public:
    PlainLineReader();
    ~PlainLineReader();
    PlainLineReader(const PlainLineReader&) = delete;
    PlainLineReader& operator=(const PlainLineReader&) = delete;

    // The bytes the reader may read past a line's end (never using them).
    static constexpr std::size_t Padding = 64;

    // True when `text` is a plain line; `line`'s views then hold until the next Read, and as long as `text`.
    bool Read(std::string_view text, PlainLine& line);
    // The same, reading the line where it is: `readable` bytes from text.data() (at least text.size() +
    // Padding) may be read.
    bool Read(std::string_view text, std::size_t readable, PlainLine& line, PlainKeys* keys = nullptr);

    // The scanner alone: true when `text` is a plain line with no escape in its texts and keys, an id that
    // is digits or a text, the calculator a text, and every number a double; `line`'s views are into
    // `text`. Whatever it takes, ReadJsonLine reads as the same id, calculator and inputs.
    // With `keys`, the inputs found among the calculator's keys carry their slot.
    static bool Scan(std::string_view text, PlainLine& line, PlainKeys* keys = nullptr);

private:
    struct Parser;
    std::unique_ptr<Parser> m_parser;
};

} // namespace salvero::cli
