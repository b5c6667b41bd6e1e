#include "cli/PlainLine.h"

#include <simdjson.h>

#include <array>
#include <charconv>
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

// A whole number token (JsonNumber's form) that fits 64 bits, signed when negative.
bool Fits64Bits(std::string_view token) {
    const char* const end = token.data() + token.size();
    if (token.front() == '-') {
        std::int64_t v = 0;
        const auto [at, ec] = std::from_chars(token.data(), end, v);
        return ec == std::errc() && at == end;
    }
    std::uint64_t v = 0;
    const auto [at, ec] = std::from_chars(token.data(), end, v);
    return ec == std::errc() && at == end;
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


// The scanner of the plain shape, byte by byte over the line where it lies. It takes only what it fully
// recognises (see PlainLineReader::Scan); any other byte ends the scan with false, and the line goes on to
// the readers that know all of JSON.
class Scanner {
public:
    Scanner(std::string_view text, PlainLine& line, PlainKeys* keys)
        : m_at(text.data()), m_end(text.data() + text.size()), m_line(line), m_keys(keys) {}

    bool Line(std::size_t& inputCount) {
        Blanks();
        if (!Take('{'))
            return false;
        Blanks();
        if (!Take('}')) {
            int seen = 0; // id 1, calculator 2, inputs 4
            for (;;) {
                std::string_view key;
                if (!Key(key))
                    return false;
                if (key == "id") {
                    if (seen & 1 || !Id())
                        return false;
                    seen |= 1;
                } else if (key == "calculator") {
                    if (seen & 2 || !Text(m_line.calculator))
                        return false;
                    seen |= 2;
                    m_line.hasCalculator = true;
                } else if (key == "inputs") {
                    if (seen & 4 || !Inputs(inputCount))
                        return false;
                    seen |= 4;
                } else {
                    return false;
                }
                if (!EndOfMember('}'))
                    return false;
                if (m_at[-1] == '}')
                    break;
            }
        }
        Blanks();
        return m_at == m_end;
    }

private:
    static bool Blank(char c) {
        constexpr std::uint64_t Blanks = (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n');
        const auto b = static_cast<unsigned char>(c);
        return b <= ' ' && ((Blanks >> b) & 1) != 0;
    }
    // Blanks: mostly none or one space between tokens.
    void Blanks() {
        if (m_at < m_end && *m_at == ' ')
            ++m_at;
        while (m_at < m_end && Blank(*m_at))
            ++m_at;
    }
    bool Take(char c) {
        if (m_at < m_end && *m_at == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // After a value: blanks, then a comma (with the blanks after it) or the closing bracket.
    bool EndOfMember(char close) {
        Blanks();
        if (Take(',')) {
            Blanks();
            return true;
        }
        return Take(close);
    }

    // The bytes a plain text holds as they are: printable ASCII but the quote and the backslash.
    static constexpr std::array<bool, 256> PlainBytes = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c <= 0x7e; ++c)
            plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();

    // A quoted text of plain bytes: what lies between the quotes.
    bool Quoted(std::string_view& out) {
        if (!Take('"'))
            return false;
        const char* const from = m_at;
        while (m_at < m_end && PlainBytes[static_cast<unsigned char>(*m_at)])
            ++m_at;
        if (m_at == m_end || *m_at != '"')
            return false;
        out = std::string_view(from, static_cast<std::size_t>(m_at - from));
        ++m_at;
        return true;
    }
    bool Key(std::string_view& key) {
        if (!Quoted(key))
            return false;
        Blanks();
        if (!Take(':'))
            return false;
        Blanks();
        return true;
    }
    bool Text(std::string_view& out) { return Quoted(out); }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    // Digits from here on, gathered into `mantissa`; their count.
    int Digits(std::uint64_t& mantissa) {
        const char* const from = m_at;
        while (m_at < m_end && Digit(*m_at)) {
            mantissa = mantissa * 10 + static_cast<unsigned>(*m_at - '0');
            ++m_at;
        }
        return static_cast<int>(m_at - from);
    }
    // The whole part of a number as JSON writes it: 0, or digits without a leading zero.
    int WholePart(std::uint64_t& mantissa) {
        if (m_at < m_end && *m_at == '0') {
            ++m_at;
            return 1;
        }
        return Digits(mantissa);
    }

    // A number token, read as std::from_chars reads it: the nearest double. Up to 15 digits without an
    // exponent are read on the way: the digits as a whole number and a power of ten are both exact
    // doubles, so their quotient is that nearest double. False beyond the doubles.
    bool Number(double& out) {
        static constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const char* const from = m_at;
        const bool negative = Take('-');
        std::uint64_t mantissa = 0;
        int count = WholePart(mantissa);
        if (count == 0)
            return false;
        int decimals = 0;
        if (Take('.')) {
            decimals = Digits(mantissa);
            if (decimals == 0)
                return false;
            count += decimals;
        }
        bool exponent = false;
        if (m_at < m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (!Take('+'))
                Take('-');
            std::uint64_t ignored = 0;
            if (Digits(ignored) == 0)
                return false;
            exponent = true;
        }
        if (!exponent && count <= 15) {
            const double magnitude = static_cast<double>(mantissa) / Powers[decimals];
            out = negative ? -magnitude : magnitude;
            return true;
        }
        const auto [end, ec] = std::from_chars(from, m_at, out);
        return ec == std::errc() && end == m_at;
    }

    // A whole number that fits 64 bits, written back as its digits (-0 as 0), or a plain text.
    bool Id() {
        const char* const from = m_at;
        if (m_at < m_end && *m_at == '"') {
            std::string_view s;
            if (!Quoted(s))
                return false;
        } else {
            Take('-');
            std::uint64_t ignored = 0;
            const int count = WholePart(ignored);
            if (count == 0 || (m_at < m_end && (*m_at == '.' || *m_at == 'e' || *m_at == 'E')))
                return false;
            if (count > 18 && !Fits64Bits(std::string_view(from, static_cast<std::size_t>(m_at - from))))
                return false;
        }
        m_line.id = std::string_view(from, static_cast<std::size_t>(m_at - from));
        if (m_line.id == "-0")
            m_line.id = "0";
        m_line.hasId = true;
        return true;
    }

    bool Inputs(std::size_t& inputCount) {
        if (!Take('{'))
            return false;
        if (m_keys) {
            m_slots = m_keys->Of(m_line.calculator);
            m_line.slotsOf = m_slots;
        }
        Blanks();
        if (Take('}'))
            return true;
        for (;;) {
            // The storage of earlier lines is written over rather than pushed into.
            if (inputCount == m_line.inputs.size())
                m_line.inputs.emplace_back();
            PlainLine::Input& in = m_line.inputs[inputCount++];
            in.kind = PlainLine::Input::Kind::Number;
            if (!InputKey(in) || m_at == m_end)
                return false;
            if (*m_at == '"') {
                in.kind = PlainLine::Input::Kind::Text;
                if (!Text(in.text))
                    return false;
            } else if (*m_at == '[') {
                in.kind = PlainLine::Input::Kind::List;
                if (!List(in))
                    return false;
            } else if (!Number(in.number)) {
                return false;
            }
            if (!EndOfMember('}'))
                return false;
            if (m_at[-1] == '}')
                return true;
        }
    }

    bool List(PlainLine::Input& in) {
        ++m_at; // '['
        in.first = m_line.items.size();
        Blanks();
        if (!Take(']')) {
            for (;;) {
                double x = 0.0;
                if (!Number(x))
                    return false;
                m_line.items.push_back(x);
                if (!EndOfMember(']'))
                    return false;
                if (m_at[-1] == ']')
                    break;
            }
        }
        in.count = m_line.items.size() - in.first;
        return true;
    }

    // The key of an input: the next of the calculator's keys when the line gives them in its order (as
    // payroll exports do), else any plain text. Registered keys are plain ASCII words, so the bytes of
    // one followed by the closing quote are that key and nothing else.
    bool InputKey(PlainLine::Input& in) {
        in.slot = PlainLine::NoSlot;
        if (m_slots && m_next < m_slots->size() && m_at < m_end && *m_at == '"') {
            const std::string& expected = (*m_slots)[m_next].key;
            const std::size_t n = expected.size();
            if (static_cast<std::size_t>(m_end - m_at) > n + 1 && m_at[n + 1] == '"' &&
                SameKey(std::string_view(m_at + 1, n), expected)) {
                in.key = std::string_view(m_at + 1, n);
                in.slot = m_next++;
                m_at += n + 2;
                Blanks();
                if (!Take(':'))
                    return false;
                Blanks();
                return true;
            }
        }
        if (!Key(in.key))
            return false;
        // A key left out or given out of order: looked up among the rest, from the expected one on.
        if (m_slots) {
            const std::size_t n = m_slots->size();
            for (std::size_t step = 0; step < n; ++step) {
                const std::size_t k = m_next + step < n ? m_next + step : m_next + step - n;
                if (SameKey((*m_slots)[k].key, in.key)) {
                    in.slot = k;
                    m_next = k + 1;
                    break;
                }
            }
        }
        return true;
    }

    const char* m_at;
    const char* const m_end;
    PlainLine& m_line;
    PlainKeys* m_keys;
    const std::vector<InputSpec>* m_slots = nullptr;
    std::size_t m_next = 0;
};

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
    return Scanner(text, line, keys).Line(inputCount);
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
    int seen = 0; // id 1, calculator 2, inputs 4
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
                p.idText.assign(buf, static_cast<std::size_t>(r.ptr - buf));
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
        } else if (key == "calculator") {
            if (seen & 2)
                return false;
            seen |= 2;
            std::string_view s;
            if (!StringText(value, end, s))
                return false;
            line.hasCalculator = true;
            line.calculator = s;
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
