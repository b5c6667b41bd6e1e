// Numbers as the batch tool writes and reads them in its answers and cells: the shortest round-trip
// text, the window's display text, and the CSV header's output names.
#include "cli/BatchRunner.h"

#include "taxrules/Money.h"

#include <charconv>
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
    // Plain decimal notation wherever it reads naturally (10000000, not 1e+07), still the shortest digits
    // that read back to the same double; exponents only for the very large and the very small.
    char buf[400];
    const double magnitude = std::fabs(value);
    const bool plain = magnitude >= 1e-6 && magnitude < 1e21;
    auto [ptr, ec] = plain ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                           : std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ptr);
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

std::string ShownText(double value, Shown shown) {
    switch (shown) {
    case Shown::TwoDecimals:
        return FormatFixed(value, 2);
    case Shown::Whole:
        return FormatFixed(value, 0);
    case Shown::WholeFloored:
        return FormatFixed(std::floor(value), 0);
    case Shown::TwoDecimalsNotBelowZero:
        return FormatFixed(value > 0.0 ? value : 0.0, 2);
    }
    return FormatFixed(value, 2);
}

} // namespace salvero::cli
