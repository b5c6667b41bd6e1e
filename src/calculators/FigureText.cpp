// Figures as the batch tool and the payroll run write and read them in their answers and cells: the
// shortest round-trip text and the window's display text.
#include "calculators/FigureText.h"

#include "taxrules/Money.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>

namespace salvero::calculators {

namespace {

__extension__ typedef unsigned __int128 U128; // GCC's and Clang's 128-bit integers

// The digits of `n` written backwards from `end`, two at a time; where they begin.
template <typename Unsigned> char* DigitsBefore(char* end, Unsigned n) {
    static constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    while (n >= 100) {
        const auto pair = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        end -= 2;
        end[0] = Pairs[pair];
        end[1] = Pairs[pair + 1];
    }
    if (n >= 10) {
        end -= 2;
        end[0] = Pairs[n * 2];
        end[1] = Pairs[n * 2 + 1];
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// N / 10^d written out at `p` with d decimals ("0.05" for N 5, d 2), a minus before it when negative;
// where the text ends (at most 44 bytes on: N has at most 20 digits, d is at most 19).
char* WriteDecimals(char* p, bool negative, std::uint64_t n, int d) {
    char digits[64] = {};
    char* const end = digits + 24; // the rest is room for the fixed-size copies below
    char* at = end;
    // Eight digits at a time in 32-bit arithmetic, which is quicker.
    while (n >= 100000000) {
        char* const chunk = at - 8;
        std::memset(chunk, '0', 8);
        DigitsBefore(chunk + 8, static_cast<std::uint32_t>(n % 100000000));
        n /= 100000000;
        at = chunk;
    }
    at = DigitsBefore(at, static_cast<std::uint32_t>(n));
    while (end - at <= d) // a whole digit at least: "0.05"
        *--at = '0';
    if (negative)
        *p++ = '-';
    // The whole digits and the decimals, each copied as 20 bytes (a call to memcpy of a few bytes costs
    // more), of which the text keeps its own.
    const char* const point = end - d;
    std::memcpy(p, at, 20);
    p += point - at;
    *p++ = '.';
    std::memcpy(p, point, 20);
    return p + d;
}

// The fewest decimals d whose text reads back to `value`, and of those texts the one nearest to it (an
// exact tie to the even last digit): what std::to_chars writes in fixed notation, worked out exactly
// in 128-bit integers. value = m 2^-s; a decimal N / 10^d reads back to it when it lies within half a
// unit in the last place of m (the ends included when m is even, as a reader rounds ties to even; below
// a power of two the gap to the next lower double is half as wide). False, writing nothing, outside
// 0.001 <= |value| < 2^53 or for a whole number; `fewer` decimals are known not to read back. Writes at
// `p`; where the text ends, or nullptr, having written nothing.
char* WriteShortestDecimals(char* p, double value, int fewer) {
    static constexpr std::uint64_t Powers[] = {1ull,
                                               10ull,
                                               100ull,
                                               1000ull,
                                               10000ull,
                                               100000ull,
                                               1000000ull,
                                               10000000ull,
                                               100000000ull,
                                               1000000000ull,
                                               10000000000ull,
                                               100000000000ull,
                                               1000000000000ull,
                                               10000000000000ull,
                                               100000000000000ull,
                                               1000000000000000ull,
                                               10000000000000000ull,
                                               100000000000000000ull,
                                               1000000000000000000ull,
                                               10000000000000000000ull};
    const double size = std::fabs(value);
    if (!(size >= 1e-3 && size < 9007199254740992.0))
        return nullptr;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &size, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = fraction | (std::uint64_t{1} << 52);
    const int s = 1075 - biased; // 1 <= s <= 62 for a value with decimals in this range
    if (s <= 0 || (m & ((std::uint64_t{1} << s) - 1)) == 0)
        return nullptr; // a whole number
    const bool even = (m & 1) == 0;
    const U128 upper = 4 * U128{m} + 2;                  // in units of 2^-(s+2)
    const U128 lower = 4 * U128{m} - (fraction == 0 ? 1 : 2);
    const int t = s + 2;
    const U128 below = (U128{1} << t) - 1; // the bits below a whole N
    std::uint64_t lo = 0;
    std::uint64_t hi = 0;
    int rangeOf = -1; // the d of [lo, hi]
    // Whether some N / 10^d reads back, with the range [lo, hi] of those N.
    const auto reads = [&](int d) {
        const U128 u = upper * Powers[d];
        const U128 l = lower * Powers[d];
        const U128 h = (u >> t) - ((u & below) == 0 && !even ? 1 : 0);
        const U128 g = (l >> t) + ((l & below) != 0 || !even ? 1 : 0);
        if (g > h || (h >> 64) != 0)
            return false;
        lo = static_cast<std::uint64_t>(g);
        hi = static_cast<std::uint64_t>(h);
        rangeOf = d;
        return true;
    };
    // Reading back holds from some d on (a zero more changes nothing): the first such d, by halving.
    int d = 0;
    {
        // 17 significant digits always read back: 19 decimals below 1 (from 0.001), else 17 less the
        // whole digits.
        int above = 19;
        const auto whole = static_cast<std::uint64_t>(size);
        if (whole > 0) {
            above = 17;
            for (int k = 0; k < 17 && Powers[k] <= whole; ++k)
                --above;
        }
        int fails = fewer; // does not read back
        while (above - fails > 1) {
            const int mid = (fails + above) / 2;
            if (reads(mid))
                above = mid;
            else
                fails = mid;
        }
        d = above;
    }
    // At most 17 significant digits: no decimals found to read back means a value beyond those.
    if (rangeOf != d && !reads(d))
        return nullptr;
    // The N nearest to value x 10^d, if it reads back, else its neighbour on the other side.
    const U128 scaled = U128{m} * Powers[d];
    const std::uint64_t q = static_cast<std::uint64_t>(scaled >> s);
    const U128 rest = scaled & ((U128{1} << s) - 1);
    const U128 half = U128{1} << (s - 1);
    const bool up = rest > half || (rest == half && (q & 1) != 0);
    std::uint64_t n = q + (up ? 1 : 0);
    if (n < lo || n > hi)
        n = up ? q : q + 1;
    return WriteDecimals(p, value < 0, n, d);
}

} // namespace

char* WriteQuickNumber(char* p, double value) {
    if (!std::isfinite(value))
        return nullptr;
    if (value == 0.0) {
        *p++ = '0'; // no "-0"
        return p;
    }
    // A whole number below 2^53 is its own shortest text: written from the integer, which is quicker.
    if (std::fabs(value) < 9007199254740992.0 && value == static_cast<double>(static_cast<std::int64_t>(value)))
        return std::to_chars(p, p + 24, static_cast<std::int64_t>(value)).ptr;
    // A figure of a few decimals (most amounts): the fewest decimals d for which the whole number N
    // nearest to value x 10^d gives the value back as N / 10^d. N and 10^d are exact doubles and their
    // quotient is correctly rounded, so the text reads back to the value, and no shorter text does (it would
    // have been found at fewer decimals); below 10^15 no other N of the same decimals does. The same text
    // as std::to_chars, only quicker.
    const double size = std::fabs(value);
    int fewer = 0; // decimals that do not read back
    if (size >= 1e-3 && size < 1e15) {
        static constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
        for (int d = 1; d <= 9; ++d) {
            const double scaled = size * Powers[d];
            if (scaled >= 1e15)
                break;
            const double n = static_cast<double>(static_cast<std::int64_t>(scaled + 0.5));
            if (n / Powers[d] != size) {
                fewer = d;
                continue;
            }
            return WriteDecimals(p, value < 0, static_cast<std::uint64_t>(n), d);
        }
    }
    // Any other figure with decimals from 0.001 up (what calculations give): worked out exactly.
    return WriteShortestDecimals(p, value, fewer);
}

void AppendNumber(std::string& out, double value) {
    char text[QuickFigureRoom];
    if (const char* const end = WriteQuickNumber(text, value)) {
        out.append(text, static_cast<std::size_t>(end - text));
        return;
    }
    if (!std::isfinite(value)) {
        out += "null";
        return;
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

namespace {

// The decimals the window shows and the value it rounds, for `shown`.
int ShownDecimals(double& value, Shown shown) {
    switch (shown) {
    case Shown::TwoDecimals:
        break;
    case Shown::Whole:
        return 0;
    case Shown::WholeFloored:
        value = std::floor(value);
        return 0;
    case Shown::TwoDecimalsNotBelowZero:
        value = value > 0.0 ? value : 0.0;
        break;
    case Shown::WholeOrCents:
        return value == std::trunc(value) ? 0 : 2;
    }
    return 2;
}

} // namespace

char* WriteQuickShown(char* p, double value, Shown shown) {
    const int decimals = ShownDecimals(value, shown);
    // Below 2^53 worked out exactly: value = m 2^-s, and N = m 10^decimals 2^-s rounded to the nearest
    // whole number, in 128-bit integers. An exact half is FormatFixed's: the next double away from zero,
    // (m + 1) 2^-s, rounded (which is never a half again: 100 2^-s is then no whole number of halves).
    if (!(std::fabs(value) < 9007199254740992.0)) // also an infinity or a NaN
        return nullptr;
    const double size = std::fabs(value);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &size, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int s = 1075 - biased; // 0 or more below 2^53
    const std::uint64_t scale = decimals == 0 ? 1 : 100;
    std::uint64_t n = 0;
    if (biased != 0 && s <= 62) { // beyond, the value is far below a half of the last decimal
        const U128 scaled = U128{m} * scale;
        if (s == 0) {
            n = static_cast<std::uint64_t>(scaled);
        } else {
            const U128 below = (U128{1} << s) - 1;
            const U128 half = U128{1} << (s - 1);
            n = static_cast<std::uint64_t>(scaled >> s);
            const U128 rest = scaled & below;
            if (rest == half) {
                const U128 next = U128{m + 1} * scale;
                n = static_cast<std::uint64_t>(next >> s) + ((next & below) > half ? 1 : 0);
            } else if (rest > half) {
                ++n;
            }
        }
    }
    // A negative figure that rounds to nothing shows as the plain zero.
    const bool negative = value < 0 && n != 0;
    if (decimals == 2)
        return WriteDecimals(p, negative, n, 2);
    if (negative)
        *p++ = '-';
    return std::to_chars(p, p + 24, n).ptr;
}

// FormatFixed's text, written into `out` without a string of its own: an exact half at the last decimal
// goes away from zero, and a negative figure that rounds to nothing shows as the plain zero.
void AppendShown(std::string& out, double value, Shown shown) {
    char text[QuickFigureRoom];
    if (const char* const end = WriteQuickShown(text, value, shown)) {
        out.append(text, static_cast<std::size_t>(end - text));
        return;
    }
    const int decimals = ShownDecimals(value, shown);
    if (!std::isfinite(value)) {
        out += FormatFixed(value, decimals);
        return;
    }
    // From 2^52 on every double is an even whole number of halves: no half to move.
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

} // namespace salvero::calculators
