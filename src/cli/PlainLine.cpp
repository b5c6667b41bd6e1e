#include "cli/PlainLine.h"

#include <simdjson.h>

#include <charconv>
#include <cstring>
#include <string>

namespace salvero::cli {
namespace {

namespace od = simdjson::ondemand;

// A text that both readers take alike and that reads back as itself in JSON: printable ASCII without the
// two characters that would need an escape.
bool PlainText(std::string_view s) {
    for (const char c : s)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\')
            return false;
    return true;
}

// A number token exactly as JSON writes numbers: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, with
// whether it is a whole number (no fraction, no exponent).
bool JsonNumber(std::string_view t, bool& whole) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i > from;
    };
    if (i < t.size() && t[i] == '-')
        ++i;
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    whole = true;
    if (i < t.size() && t[i] == '.') {
        ++i;
        whole = false;
        if (!digits())
            return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        whole = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == t.size();
}

// The token of a number value, without the blanks that may follow it.
bool NumberToken(od::value& value, std::string_view& token, bool& whole) {
    token = value.raw_json_token();
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t' || token.back() == '\r' ||
                              token.back() == '\n'))
        token.remove_suffix(1);
    return JsonNumber(token, whole);
}

// A number of at most 15 digits with at most 15 of them after the point and no exponent: the digits as a
// whole number and a power of ten are both exact doubles, so their quotient is the nearest double to the
// text, as std::from_chars gives it, only quicker. False for any other token (the token is valid JSON).
bool QuickNumber(std::string_view t, double& out) {
    static constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool negative = t[0] == '-';
    i += negative;
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<unsigned>(c - '0');
            ++count;
            decimals += point;
        } else if (c == '.') {
            point = true;
        } else {
            return false; // an exponent
        }
    }
    if (count > 15)
        return false;
    const double magnitude = static_cast<double>(digits) / Powers[decimals];
    out = negative ? -magnitude : magnitude;
    return true;
}

// A number value as a double, read from its text with std::from_chars (the nearest double, as the other
// reader gets it); false beyond the doubles.
bool ReadNumber(od::value& value, double& out) {
    std::string_view token;
    bool whole = false;
    if (!NumberToken(value, token, whole))
        return false;
    if (QuickNumber(token, out))
        return true;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
    return ec == std::errc() && end == token.data() + token.size();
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

bool PlainLineReader::Read(std::string_view text, PlainLine& line) {
    Parser& p = *m_parser;
    p.padded.assign(text);
    if (p.padded.capacity() < text.size() + Padding)
        p.padded.reserve(text.size() + Padding);
    return Read(p.padded, p.padded.capacity(), line);
}

bool PlainLineReader::Read(std::string_view text, std::size_t readable, PlainLine& line) {
    line.hasId = false;
    line.id = {};
    line.hasCalculator = false;
    line.calculator = {};
    line.inputs.clear();
    line.items.clear();
    // A NUL byte is no part of JSON text; lines that long go to the other reader too.
    if (text.size() > 0xFFFFFF || std::memchr(text.data(), '\0', text.size()))
        return false;
    if (readable < text.size() + Padding)
        return false;
    Parser& p = *m_parser;
    od::document doc;
    if (p.parser.iterate(text.data(), text.size(), readable).get(doc))
        return false;
    od::object top;
    if (doc.get_object().get(top))
        return false;
    int seen = 0; // id 1, calculator 2, inputs 4
    for (auto field : top) {
        std::string_view key;
        if (field.unescaped_key().get(key))
            return false;
        od::value value;
        if (field.value().get(value))
            return false;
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
                std::string_view token;
                bool whole = false;
                if (!NumberToken(value, token, whole) || !whole)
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
                p.idText.assign(buf, r.ptr);
            } else if (type == od::json_type::string) {
                std::string_view s;
                if (value.get_string().get(s) || !PlainText(s))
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
            if (value.get_string().get(s) || !PlainText(s))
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
            for (auto input : inputs) {
                PlainLine::Input in;
                if (input.unescaped_key().get(in.key) || !PlainText(in.key))
                    return false;
                od::value v;
                if (input.value().get(v))
                    return false;
                od::json_type type;
                if (v.type().get(type))
                    return false;
                if (type == od::json_type::number) {
                    if (!ReadNumber(v, in.number))
                        return false;
                } else if (type == od::json_type::string) {
                    in.kind = PlainLine::Input::Kind::Text;
                    if (v.get_string().get(in.text) || !PlainText(in.text))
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
                line.inputs.push_back(in);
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
