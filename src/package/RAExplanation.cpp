#include "package/RAExplanation.h"

#include "taxrules/TaxYearFacts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace salvero {
namespace {

double AnnualFactor(PackagePeriod period) {
    return period == PackagePeriod::Monthly ? 12.0 : 1.0;
}

// Appends the digits grouped in threes by spaces, counted from the right.
void AppendGrouped(std::string& out, std::string_view digits) {
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ' ';
        out += digits[i];
    }
}

// Below this magnitude the amount in cents stays under 2^52, where the rounding below is exact.
constexpr double ExactCentsLimit = 1.0e13;

// The amount (0 ≤ magnitude < ExactCentsLimit) in whole cents, rounded as the exact binary value would
// be: to the nearest cent, an exact half to the even one. m·100 is a double y with the exact rounding
// error e = m·100 − y (fma gives it without rounding); r is y rounded to a whole number. y − r is a
// multiple of y's unit in the last place and e at most half of one, so only where y − r is exactly ±½
// can e move the answer, and there its sign decides (0: a true half, which r already has even).
std::uint64_t RoundedCents(double magnitude) {
    if (magnitude < 1.0e-3)
        return 0;
    const double y = magnitude * 100.0;
    const double e = std::fma(magnitude, 100.0, -y);
    constexpr double Shift = 0x1p52; // adding and taking away 2^52 rounds to a whole number, half to even
    double r = (y + Shift) - Shift;
    const double d = y - r;
    if (d == 0.5 && e > 0.0)
        r += 1.0;
    else if (d == -0.5 && e < 0.0)
        r -= 1.0;
    return static_cast<std::uint64_t>(r);
}

// The pattern through std::to_chars, for amounts beyond ExactCentsLimit and the non-finite ones.
void AppendRAAmountSlow(std::string& out, double amount) {
    if (!std::isfinite(amount)) {
        out += std::to_string(amount);
        return;
    }
    // Two decimals of the exact binary value, an exact half going to the even neighbour (as printf).
    char digits[400];
    const auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits, std::abs(amount), std::chars_format::fixed, 2);
    const std::string_view text(digits, static_cast<std::size_t>(end - digits));
    const std::size_t point = text.find('.');
    if (std::signbit(amount) && text.find_first_not_of("0.") != std::string_view::npos)
        out += '-';
    AppendGrouped(out, text.substr(0, point));
    out.append(text.substr(point));
}

// "000" to "999", three characters each.
constexpr std::array<char, 3000> ThreeDigits = [] {
    std::array<char, 3000> digits{};
    for (int i = 0; i < 1000; ++i) {
        digits[3 * i] = static_cast<char>('0' + i / 100);
        digits[3 * i + 1] = static_cast<char>('0' + i / 10 % 10);
        digits[3 * i + 2] = static_cast<char>('0' + i % 10);
    }
    return digits;
}();

// The amount (magnitude below ExactCentsLimit) in the pattern, written from p on; returns the end.
char* WriteRAAmount(char* p, double amount) {
    const std::uint64_t cents = RoundedCents(std::abs(amount));
    if (std::signbit(amount) && cents != 0)
        *p++ = '-';
    // The rand in groups of three, the lowest first.
    unsigned groups[5];
    int count = 0;
    std::uint64_t rand = cents / 100;
    do {
        groups[count++] = static_cast<unsigned>(rand % 1000);
        rand /= 1000;
    } while (rand != 0);
    const unsigned first = groups[count - 1];
    const int firstDigits = first >= 100 ? 3 : first >= 10 ? 2 : 1;
    std::memcpy(p, &ThreeDigits[3 * first + 3 - firstDigits], 3);
    p += firstDigits;
    for (int i = count - 2; i >= 0; --i) {
        *p++ = ' ';
        std::memcpy(p, &ThreeDigits[3 * groups[i]], 3);
        p += 3;
    }
    *p++ = '.';
    std::memcpy(p, &ThreeDigits[3 * (cents % 100) + 1], 2);
    return p + 2;
}

bool WithinExactCents(double amount) {
    return std::abs(amount) < ExactCentsLimit;
}

// The parts of the lines that come from the year's rules alone, worked out once.
struct FixedParts {
    std::string lineAStart;  // "ie: R 3 500 - R"
    std::string lineCMiddle; // " X 15% = R"
};

FixedParts MakeFixedParts(const TaxYearFacts& year) {
    FixedParts p;
    if (year.Retirement == RetirementRule::CombinedFromTotal) {
        p.lineCMiddle = " X " + FormatRAPercent(year.RetirementPct) + "% = R";
        return p;
    }
    p.lineAStart = "ie: R " + FormatRAWhole(year.RALimitABase) + " - R";
    p.lineCMiddle = " X " + FormatRAPercent(year.RALimitCPct) + "% = R";
    return p;
}

// The parts of the year last asked for, kept by each thread (a batch or payroll run asks for one year
// line after line).
const FixedParts& Fixed(const TaxYearFacts& year) {
    thread_local const TaxYearFacts* keptFor = nullptr;
    thread_local FixedParts kept;
    if (keptFor != &year) {
        kept = MakeFixedParts(year);
        keptFor = &year;
    }
    return kept;
}

// A line of texts and amounts within ExactCentsLimit, built in place and appended in one step.
class LineText {
public:
    void Put(std::string_view text) {
        std::memcpy(m_end, text.data(), text.size());
        m_end += text.size();
    }
    void PutAmount(double amount) { m_end = WriteRAAmount(m_end, amount); }
    void AppendTo(std::string& out) const { out.append(m_text, static_cast<std::size_t>(m_end - m_text)); }

private:
    // Room for two fixed parts of the year's rules (a few words and a number each), two amounts of at
    // most 22 characters and the words between them.
    char m_text[256];
    char* m_end = m_text;
};

// A line's words and amounts in turn: start, first amount, middle, second amount.
void AppendLine(std::string& out, std::string_view start, double first, std::string_view middle,
                double second) {
    if (WithinExactCents(first) && WithinExactCents(second)) {
        LineText line;
        line.Put(start);
        line.PutAmount(first);
        line.Put(middle);
        line.PutAmount(second);
        line.AppendTo(out);
        return;
    }
    out += start;
    AppendRAAmount(out, first);
    out += middle;
    AppendRAAmount(out, second);
}

} // namespace

void AppendRAAmount(std::string& out, double amount) {
    if (!WithinExactCents(amount)) {
        AppendRAAmountSlow(out, amount);
        return;
    }
    char text[32];
    out.append(text, static_cast<std::size_t>(WriteRAAmount(text, amount) - text));
}

std::string FormatRAWhole(double amount) {
    std::string whole = FormatRAAmount(amount);
    whole.resize(whole.size() - 3); // ".00"
    return whole;
}

std::string FormatRAPercent(double percent) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, percent).ptr;
    return std::string(text, written);
}

std::string FormatRAAmount(double amount) {
    std::string out;
    AppendRAAmount(out, amount);
    return out;
}

void AppendRALineA(std::string& out, const TaxYearFacts& year, const PackageResult& result,
                   PackagePeriod period) {
    const double factor = AnnualFactor(period);
    if (year.Retirement == RetirementRule::CombinedFromTotal) {
        // Limit A of the combined rule is the contributions themselves.
        out += "ie: R ";
        AppendRAAmount(out, result.LimitA * factor);
        return;
    }
    const double pension = result.PenDeduct * factor;
    AppendLine(out, Fixed(year).lineAStart, pension,
               year.RALimitABase - pension >= 0.0 ? " = R" : " = - R", std::abs(result.LimitA * factor));
}

void AppendRALineC(std::string& out, const TaxYearFacts& year, const PackageResult& result,
                   PackagePeriod period) {
    const double factor = AnnualFactor(period);
    AppendLine(out, "ie: R ", result.NonRetBase * factor, Fixed(year).lineCMiddle, result.LimitC * factor);
}

std::string RALineA(const TaxYearFacts& year, const PackageResult& result, PackagePeriod period) {
    std::string line;
    line.reserve(64);
    AppendRALineA(line, year, result, period);
    return line;
}

std::string RALineC(const TaxYearFacts& year, const PackageResult& result, PackagePeriod period) {
    std::string line;
    line.reserve(64);
    AppendRALineC(line, year, result, period);
    return line;
}

} // namespace salvero
