// Numbers as the batch tool writes and reads them in its answers and cells: the shortest round-trip
// text, the window's display text, and the CSV header's output names.
#include "cli/BatchRunner.h"

#include "taxrules/Money.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>

namespace salvero::cli {

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0) {
        out += '0'; // no "-0"
        return;
    }
    // A whole number below 2^53 is its own shortest text: written from the integer, which is quicker.
    if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
        char digits[24];
        const char* const end = std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(value)).ptr;
        out.append(digits, static_cast<std::size_t>(end - digits));
        return;
    }
    // A figure of a few decimals (most amounts): the fewest decimals d for which the whole number N
    // nearest to value x 10^d gives the value back as N / 10^d. N and 10^d are exact doubles and their
    // quotient is correctly rounded, so the text reads back to the value, and no shorter text does (it would
    // have been found at fewer decimals); below 10^15 no other N of the same decimals does. The same text
    // as the general way below, only quicker.
    const double size = std::fabs(value);
    if (size >= 1e-6 && size < 1e15) {
        static constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
        for (int d = 1; d < 10; ++d) {
            const double scaled = std::nearbyint(size * Powers[d]);
            if (scaled >= 1e15)
                break;
            if (scaled / Powers[d] != size)
                continue;
            char digits[32];
            char* at = digits + 16; // room for the leading zeros of a small value
            char* const end = std::to_chars(at, digits + sizeof digits, static_cast<std::uint64_t>(scaled)).ptr;
            while (end - at <= d)
                *--at = '0';
            if (value < 0)
                out += '-';
            out.append(at, static_cast<std::size_t>(end - d - at));
            out += '.';
            out.append(end - d, static_cast<std::size_t>(d));
            return;
        }
    }
    // Plain decimal notation wherever it reads naturally (10000000, not 1e+07), still the shortest digits
    // that read back to the same double; exponents only for the very large and the very small.
    char buf[400];
    const double magnitude = std::fabs(value);
    const bool plain = magnitude >= 1e-6 && magnitude < 1e21;
    auto [ptr, ec] = plain ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                           : std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, static_cast<std::size_t>(ptr - buf));
}

bool ParseNumber(std::string_view text, bool decimalComma, double& out, bool& tooLarge) {
    tooLarge = false;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // Digits, at most one decimal point (or comma), and an exponent: no "inf", "nan" or hexadecimal.
    if (text.empty() || text.size() > 400)
        return false;
    char buf[401];
    std::size_t size = 0;
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ',' && decimalComma)
            c = '.';
        if (c == '.') {
            if (point)
                return false;
            point = true;
        } else if (!((c >= '0' && c <= '9') || c == 'e' || c == 'E' || ((c == '-' || c == '+') && i == 0) ||
                     ((c == '-' || c == '+') && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E')))) {
            return false;
        }
        buf[size++] = c;
    }
    auto [ptr, ec] = std::from_chars(buf, buf + size, out, std::chars_format::general);
    if (ptr != buf + size)
        return false;
    if (ec == std::errc::result_out_of_range) {
        // Too large for a double is out of every range; too small to tell from zero is zero.
        const auto e = std::find_if(buf, buf + size, [](char c) { return c == 'e' || c == 'E'; });
        if (e != buf + size && e + 1 != buf + size && e[1] == '-') {
            out = 0.0;
            return true;
        }
        tooLarge = true;
        return false;
    }
    if (ec != std::errc{})
        return false;
    out += 0.0; // a field holds no negative zero
    return true;
}

std::string CsvOutputName(const CalculatorDef& calculator, std::size_t index) {
    const std::string& key = calculator.outputs[index];
    for (const auto& spec : calculator.inputs)
        if (spec.key == key)
            return key + "Result";
    return key;
}

// FormatFixed's text, written into `out` without a string of its own: an exact half at the last decimal
// goes away from zero, and a negative figure that rounds to nothing shows as the plain zero.
void AppendShown(std::string& out, double value, Shown shown) {
    int decimals = 2;
    switch (shown) {
    case Shown::TwoDecimals:
        break;
    case Shown::Whole:
        decimals = 0;
        break;
    case Shown::WholeFloored:
        value = std::floor(value);
        decimals = 0;
        break;
    case Shown::TwoDecimalsNotBelowZero:
        value = value > 0.0 ? value : 0.0;
        break;
    }
    if (!std::isfinite(value)) {
        out += FormatFixed(value, decimals);
        return;
    }
    // The value is an exact half at the last decimal when 2^(decimals+1) times it is an odd whole number
    // (10^d = 5^d 2^d, and 5^d is odd).
    // (From 2^52 on every double is an even whole number of halves.)
    if (std::fabs(value) < 4503599627370496.0) {
        const double scaled = value * (decimals == 0 ? 2.0 : 8.0); // exact: a power of two
        if (scaled == std::trunc(scaled) && (static_cast<std::int64_t>(scaled) & 1) != 0)
            value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
    }
    char buffer[512];
    const char* const end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    const char* begin = buffer;
    if (*begin == '-' && std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; }))
        ++begin;
    out.append(begin, static_cast<std::size_t>(end - begin));
}

std::string ShownText(double value, Shown shown) {
    std::string text;
    AppendShown(text, value, shown);
    return text;
}

} // namespace salvero::cli
