/*
 * ReadNumber reads a typed number against a NumberForm in a fixed order. It first turns
 * typographic spaces and apostrophes into ASCII and trims the spaces. It then sorts out letters,
 * takes off a sign, decides which mark is the decimal one and checks the grouping of the whole
 * part through ReadWholePart. Next come the count of decimals and the sign against the form, and
 * only then is the value read with from_chars and checked against the range. Each refusal carries
 * 0.0 with the reason, and the first failing step decides the reason.
 */
#include "taxrules/NumberText.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace salvero {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The text with the spaces and apostrophes typographic programs put in numbers written as their ASCII
// forms; false when it holds any other character outside ASCII.
bool Normalised(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // A tab reads as a space, so it can trim or group like one.
            out += static_cast<char>(c == '\t' ? ' ' : c);
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.substr(0, 2) == "\xC2\xA0") { // no-break space
            out += ' ';
            // The loop's own increment steps past the last byte of the sequence.
            i += 1;
        } else if (rest.substr(0, 3) == "\xE2\x80\xAF" || rest.substr(0, 3) == "\xE2\x80\x89") {
            out += ' '; // narrow no-break space, thin space
            i += 2;
        } else if (rest.substr(0, 3) == "\xE2\x80\x99") { // right single quotation mark
            out += '\'';
            i += 2;
        } else {
            // Any other byte outside ASCII refuses the whole text.
            return false;
        }
    }
    return true;
}

// "1e5", "2.5E-3": digits, an exponent mark and digits, the only letter in the text.
bool LooksLikeExponent(std::string_view s) {
    const auto e = s.find_first_of("eE");
    // An exponent mark must follow a digit, so "e5" and "5e" are not exponents.
    if (e == std::string_view::npos || e == 0 || !IsDigit(s[e - 1]))
        return false;
    std::size_t i = e + 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i)
        if (!IsDigit(s[i]))
            return false;
    // Any letter before the mark makes the text plain letters. Letters after it are already
    // refused by the digit loop.
    return std::none_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(e), IsLetter);
}

// Digits grouped in threes by one kind of separator, or plain digits; the digits alone into `digits`.
bool ReadWholePart(std::string_view s, std::string& digits) {
    digits.clear();
    // The first separator found fixes the kind; any other separator then falls inside a group and
    // is refused.
    const auto sep = s.find_first_of(" ',");
    if (sep == std::string_view::npos) {
        if (!std::all_of(s.begin(), s.end(), IsDigit))
            return false;
        digits.assign(s);
        return true;
    }
    const char separator = s[sep];
    std::size_t start = 0;
    bool first = true;
    while (true) {
        const auto end = std::min(s.find(separator, start), s.size());
        const std::string_view group = s.substr(start, end - start);
        if (!std::all_of(group.begin(), group.end(), IsDigit))
            return false; // another separator, or a sign, inside
        // The first group takes one to three digits and each later one exactly three: "1,234,567"
        // passes, "12,34" does not.
        if (first ? (group.empty() || group.size() > 3) : group.size() != 3)
            return false;
        digits.append(group);
        first = false;
        if (end == s.size())
            return true;
        start = end + 1;
    }
}

NumberReading Refused(NumberRefusal why) {
    return {0.0, why};
}

NumberReading InRange(double value, const NumberForm& form) {
    if (value < form.Minimum)
        return Refused(NumberRefusal::TooLow);
    if (value > form.Maximum)
        return Refused(NumberRefusal::TooHigh);
    return {value, NumberRefusal::None};
}

} // namespace

NumberReading ReadNumber(std::string_view text, const NumberForm& form) {
    std::string s;
    if (!Normalised(text, s))
        return Refused(NumberRefusal::NotANumber);
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return InRange(0.0, form); // an empty field reads 0
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);

    // Letters are sorted out before the sign, so "-1e5" is reported as an exponent.
    if (std::any_of(s.begin(), s.end(), IsLetter))
        return Refused(LooksLikeExponent(s) ? NumberRefusal::Exponent : NumberRefusal::Letters);

    bool negative = false;
    bool signed_ = false;
    std::string_view body(s);
    if (body.front() == '-' || body.front() == '+') {
        negative = body.front() == '-';
        signed_ = true;
        body.remove_prefix(1);
    }
    if (body.empty() || body.find_first_not_of("0123456789 ',.") != std::string_view::npos)
        return Refused(NumberRefusal::NotANumber);

    // Which mark, if any, is the decimal one.
    const auto points = std::count(body.begin(), body.end(), '.');
    const auto commas = std::count(body.begin(), body.end(), ',');
    std::size_t mark = std::string_view::npos;
    if (points > 1)
        return Refused(NumberRefusal::NotANumber);
    // A point is always the decimal mark, and any commas are then grouping.
    if (points == 1) {
        mark = body.find('.');
    } else if (commas == 1 && form.DecimalComma) {
        const auto comma = body.find(',');
        const bool otherGrouping = body.find_first_of(" '") != std::string_view::npos;
        const std::string_view after = body.substr(comma + 1);
        const bool couldGroup = !otherGrouping && comma >= 1 && comma <= 3 && after.size() == 3 &&
                                std::all_of(after.begin(), after.end(), IsDigit);
        if (!couldGroup || form.Decimals >= 3)
            mark = comma;
    }

    const std::string_view wholeText = body.substr(0, mark);
    const std::string_view fraction =
        mark == std::string_view::npos ? std::string_view() : body.substr(mark + 1);
    if (!std::all_of(fraction.begin(), fraction.end(), IsDigit))
        return Refused(NumberRefusal::NotANumber);
    // A point alone, with no digits on either side, is refused.
    if (wholeText.empty() && fraction.empty())
        return Refused(NumberRefusal::NotANumber);
    std::string digits;
    // An empty whole part is allowed when a fraction follows, as in ".5".
    if (!ReadWholePart(wholeText, digits) && !(wholeText.empty() && !fraction.empty()))
        return Refused(NumberRefusal::NotANumber);

    // Decimals the field must hold: the fraction less its trailing zeros.
    const auto significant = fraction.find_last_not_of('0');
    const std::size_t decimals = significant == std::string_view::npos ? 0 : significant + 1;
    if (decimals > 0 && form.Decimals == 0)
        return Refused(NumberRefusal::NotWhole);
    if (decimals > static_cast<std::size_t>(std::max(form.Decimals, 0)))
        return Refused(NumberRefusal::TooManyDecimals);

    // Even a "+" is refused where negative values cannot occur. This check comes after the format
    // checks, so malformed text is reported as not a number.
    if (signed_ && form.Minimum >= 0.0)
        return Refused(NumberRefusal::Sign);

    // Far beyond any field, and beyond what a double holds: too high without reading it.
    const auto leading = digits.find_first_not_of('0');
    // Past 300 significant digits, the sign alone decides between too low and too high.
    if (leading != std::string::npos && digits.size() - leading > 300)
        return Refused(negative ? NumberRefusal::TooLow : NumberRefusal::TooHigh);
    // An empty whole part reads as "0", so ".5" becomes "0.5".
    std::string plain = digits.empty() ? std::string("0") : digits;
    if (decimals > 0) {
        plain += '.';
        plain.append(fraction.substr(0, decimals));
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size())
        return Refused(NumberRefusal::NotANumber);
    if (negative)
        value = -value;
    return InRange(value + 0.0, form); // + 0.0: a field holds no negative zero
}

} // namespace salvero
