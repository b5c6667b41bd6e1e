#include "cli/PlainScanner.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

namespace salvero::cli {

namespace {

// A whole number token (no fraction or exponent) that fits 64 bits, signed when negative.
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
            int seen = 0; // id 1, calculator 2, inputs 4, year 8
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
                } else if (key == "year") {
                    if (seen & 8 || !Text(m_line.year))
                        return false;
                    seen |= 8;
                    m_line.hasYear = true;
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

bool ScanPlainShape(std::string_view text, PlainLine& line, PlainKeys* keys, std::size_t& inputCount) {
    return Scanner(text, line, keys).Line(inputCount);
}

} // namespace salvero::cli
