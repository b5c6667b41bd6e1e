#include "cli/PlainLine.h"

#include "cli/PlainScanner.h"

#include <simdjson.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace salvero::cli {
namespace {

namespace od = simdjson::ondemand;

// A number token exactly as JSON writes numbers: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, with
// whether it is a whole number (no fraction, no exponent). A token of at most 15 digits without an
// exponent is read on the way (`quick`): the digits as a whole number and a power of ten are both exact
// doubles, so their quotient is the nearest double to the text, as std::from_chars gives it.
bool JsonNumber(std::string_view t, bool& whole, bool& quick, double& value) {
    static constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    std::uint64_t mantissa = 0;
    int count = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            mantissa = mantissa * 10 + static_cast<unsigned>(t[i] - '0');
            ++i;
        }
        count += static_cast<int>(i - from);
        return i > from;
    };
    const bool negative = !t.empty() && t[0] == '-';
    i += negative;
    if (i < t.size() && t[i] == '0') {
        ++i;
        ++count;
    } else if (!digits()) {
        return false;
    }
    whole = true;
    quick = false;
    int decimals = 0;
    if (i < t.size() && t[i] == '.') {
        ++i;
        whole = false;
        const int before = count;
        if (!digits())
            return false;
        decimals = count - before;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        whole = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        const auto from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > from && i == t.size();
    }
    if (i != t.size())
        return false;
    if (count <= 15) {
        quick = true;
        const double magnitude = static_cast<double>(mantissa) / Powers[decimals];
        value = negative ? -magnitude : magnitude;
    }
    return true;
}

// The token of a number value, without the blanks that may follow it.
std::string_view NumberToken(od::value& value) {
    std::string_view token = value.raw_json_token();
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t' || token.back() == '\r' ||
                              token.back() == '\n'))
        token.remove_suffix(1);
    return token;
}

// A number value as a double: the nearest double to its text; false beyond the doubles.
bool ReadNumberToken(std::string_view token, double& out) {
    bool whole = false;
    bool quick = false;
    if (!JsonNumber(token, whole, quick, out))
        return false;
    if (quick)
        return true;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
    return ec == std::errc() && end == token.data() + token.size();
}

bool ReadNumber(od::value& value, double& out) {
    return ReadNumberToken(NumberToken(value), out);
}

// A whole number token (no fraction or exponent) as the id is written back: its digits, -0 as 0; false
// when it does not fit 64 bits.
bool WholeIdText(std::string_view token, std::string& out) {
    char buf[24];
    std::to_chars_result r{};
    const char* const end = token.data() + token.size();
    if (token.front() == '-') {
        std::int64_t v = 0;
        const auto [at, ec] = std::from_chars(token.data(), end, v);
        if (ec != std::errc() || at != end)
            return false;
        r = std::to_chars(buf, buf + sizeof buf, v);
    } else {
        std::uint64_t v = 0;
        const auto [at, ec] = std::from_chars(token.data(), end, v);
        if (ec != std::errc() || at != end)
            return false;
        r = std::to_chars(buf, buf + sizeof buf, v);
    }
    out.assign(buf, static_cast<std::size_t>(r.ptr - buf));
    return true;
}

// A text that both readers take alike and that reads back as itself in JSON: printable ASCII without the
// two characters that would need an escape.
bool PlainText(std::string_view s) {
    for (const char c : s)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\')
            return false;
    return true;
}

enum class Raw { Plain, Escaped, NotPlain };

// A JSON text from just after its opening quote to its closing one, read in place when it has no escape;
// the reader has checked that the text is closed before `end`.
Raw RawText(const char* from, const char* end, std::string_view& out) {
    for (const char* p = from; p < end; ++p) {
        const char c = *p;
        if (c == '"') {
            out = std::string_view(from, static_cast<std::size_t>(p - from));
            return Raw::Plain;
        }
        if (c == '\\')
            return Raw::Escaped;
        if (c < 0x20 || c > 0x7e)
            return Raw::NotPlain;
    }
    return Raw::NotPlain;
}

// A key as plain text (PlainText): in place, or unescaped where it has an escape.
bool KeyText(od::field& field, const char* end, std::string_view& out) {
    switch (RawText(field.key().raw(), end, out)) {
    case Raw::Plain:
        return true;
    case Raw::Escaped:
        return !field.unescaped_key().get(out) && PlainText(out);
    case Raw::NotPlain:
        break;
    }
    return false;
}

// A text value as plain text, the same way; false for a value that is not a text.
bool StringText(od::value& value, const char* end, std::string_view& out) {
    const std::string_view token = value.raw_json_token();
    if (token.empty() || token.front() != '"')
        return false;
    switch (RawText(token.data() + 1, end, out)) {
    case Raw::Plain: {
        // Taken as read, so that the reader goes on to check what follows it.
        simdjson::ondemand::raw_json_string raw;
        return !value.get_raw_json_string().get(raw);
    }
    case Raw::Escaped:
        return !value.get_string().get(out) && PlainText(out);
    case Raw::NotPlain:
        break;
    }
    return false;
}


} // namespace

struct PlainLineReader::Parser {
    od::parser parser;
    std::string padded; // the line with the zero bytes simdjson may read past its end
    std::string idText;
};

PlainLineReader::PlainLineReader() : m_parser(std::make_unique<Parser>()) {}
PlainLineReader::~PlainLineReader() = default;

static_assert(PlainLineReader::Padding >= simdjson::SIMDJSON_PADDING);

namespace {

// A line's parts emptied for a new reading (the storage of its inputs kept).
void StartReading(PlainLine& line) {
    line.slotsOf = nullptr;
    line.hasId = false;
    line.id = {};
    line.hasCalculator = false;
    line.calculator = {};
    line.hasYear = false;
    line.year = {};
    line.items.clear();
}

// Keeps the inputs read, whichever way the reading ends.
struct KeepInputs {
    std::vector<PlainLine::Input>& inputs;
    std::size_t& count;
    ~KeepInputs() { inputs.resize(count); }
};

} // namespace

bool PlainLineReader::Scan(std::string_view text, PlainLine& line, PlainKeys* keys) {
    StartReading(line);
    std::size_t inputCount = 0;
    const KeepInputs keep{line.inputs, inputCount};
    return ScanPlainShape(text, line, keys, inputCount);
}

bool PlainLineReader::Read(std::string_view text, PlainLine& line) {
    if (Scan(text, line))
        return true;
    Parser& p = *m_parser;
    p.padded.assign(text);
    if (p.padded.capacity() < text.size() + Padding)
        p.padded.reserve(text.size() + Padding);
    return Read(p.padded, p.padded.capacity(), line);
}

bool PlainLineReader::Read(std::string_view text, std::size_t readable, PlainLine& line, PlainKeys* keys) {
    if (Scan(text, line, keys))
        return true;
    StartReading(line);
    std::size_t inputCount = 0;
    const KeepInputs keep{line.inputs, inputCount};
    // A NUL byte is no part of JSON text; lines that long go to the other reader too.
    if (text.size() > 0xFFFFFF || std::memchr(text.data(), '\0', text.size()))
        return false;
    if (readable < text.size() + Padding)
        return false;
    Parser& p = *m_parser;
    const char* const end = text.data() + text.size();
    od::document doc;
    if (p.parser.iterate(text.data(), text.size(), readable).get(doc))
        return false;
    od::object top;
    if (doc.get_object().get(top))
        return false;
    int seen = 0; // id 1, calculator 2, inputs 4, year 8
    for (auto member : top) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || !KeyText(field, end, key))
            return false;
        od::value value = field.value();
        if (key == "id") {
            if (seen & 1)
                return false;
            seen |= 1;
            od::json_type type;
            if (value.type().get(type))
                return false;
            if (type == od::json_type::number) {
                // A whole number that fits 64 bits is written back as its digits (-0 as 0); any other
                // number keeps the other reader's way of writing it.
                const std::string_view token = NumberToken(value);
                bool whole = false;
                bool quick = false;
                double ignored = 0.0;
                if (!JsonNumber(token, whole, quick, ignored) || !whole)
                    return false;
                if (!WholeIdText(token, p.idText))
                    return false;
            } else if (type == od::json_type::string) {
                std::string_view s;
                if (!StringText(value, end, s))
                    return false;
                p.idText.assign(1, '"');
                p.idText.append(s);
                p.idText += '"';
            } else {
                return false;
            }
            line.hasId = true;
        } else if (key == "calculator" || key == "year") {
            const bool calculator = key == "calculator";
            const int bit = calculator ? 2 : 8;
            if (seen & bit)
                return false;
            seen |= bit;
            std::string_view s;
            if (!StringText(value, end, s))
                return false;
            (calculator ? line.hasCalculator : line.hasYear) = true;
            (calculator ? line.calculator : line.year) = s;
        } else if (key == "inputs") {
            if (seen & 4)
                return false;
            seen |= 4;
            od::object inputs;
            if (value.get_object().get(inputs))
                return false;
            for (auto member : inputs) {
                od::field input;
                PlainLine::Input in;
                if (std::move(member).get(input) || !KeyText(input, end, in.key))
                    return false;
                od::value v = input.value();
                od::json_type type;
                if (v.type().get(type))
                    return false;
                if (type == od::json_type::number) {
                    if (!ReadNumber(v, in.number))
                        return false;
                } else if (type == od::json_type::string) {
                    in.kind = PlainLine::Input::Kind::Text;
                    if (!StringText(v, end, in.text))
                        return false;
                } else if (type == od::json_type::array) {
                    in.kind = PlainLine::Input::Kind::List;
                    in.first = line.items.size();
                    od::array list;
                    if (v.get_array().get(list))
                        return false;
                    for (auto item : list) {
                        od::value element;
                        od::json_type itemType;
                        double x = 0.0;
                        if (item.get(element) || element.type().get(itemType) ||
                            itemType != od::json_type::number || !ReadNumber(element, x))
                            return false;
                        line.items.push_back(x);
                    }
                    in.count = line.items.size() - in.first;
                } else {
                    return false;
                }
                // The storage of earlier lines is written over rather than pushed into.
                if (inputCount < line.inputs.size())
                    line.inputs[inputCount] = in;
                else
                    line.inputs.push_back(in);
                ++inputCount;
            }
        } else {
            return false;
        }
    }
    // Nothing may follow the object.
    if (doc.current_location().error() != simdjson::OUT_OF_BOUNDS)
        return false;
    if (line.hasId)
        line.id = p.idText;
    return true;
}

} // namespace salvero::cli
