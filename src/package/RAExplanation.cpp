#include "package/RAExplanation.h"

#include "taxrules/TaxYear.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace salvero {
namespace {

double AnnualFactor(PackagePeriod period) {
    return period == PackagePeriod::Monthly ? 12.0 : 1.0;
}

} // namespace

namespace {

// Appends the amount in the pattern to out.
void AppendRAAmount(std::string& out, double amount) {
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
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0)
            out += ' ';
        out += text[i];
    }
    out.append(text.substr(point));
}

} // namespace

std::string FormatRAAmount(double amount) {
    std::string out;
    AppendRAAmount(out, amount);
    return out;
}

namespace {

// A whole amount of the year's rules as the lines name it: grouped, without cents ("3 500").
void AppendWholeRand(std::string& out, double amount) {
    std::string text = FormatRAAmount(amount);
    text.resize(text.size() - 3); // ".00"
    out += text;
}

} // namespace

std::string RALineA(const PackageResult& result, PackagePeriod period) {
    const double factor = AnnualFactor(period);
    const double pension = result.PenDeduct * factor;
    std::string line;
    line.reserve(64);
    const double base = ThisTaxYear.RALimitABase;
    line += "ie: R ";
    AppendWholeRand(line, base);
    line += " - R";
    AppendRAAmount(line, pension);
    line += base - pension >= 0.0 ? " = R" : " = - R";
    AppendRAAmount(line, std::abs(result.LimitA * factor));
    return line;
}

std::string RALineC(const PackageResult& result, PackagePeriod period) {
    const double factor = AnnualFactor(period);
    std::string line;
    line.reserve(64);
    line += "ie: R ";
    AppendRAAmount(line, result.NonRetBase * factor);
    char percent[32];
    const auto written = std::to_chars(percent, percent + sizeof percent, ThisTaxYear.RALimitCPct).ptr;
    line += " X ";
    line.append(percent, written);
    line += "% = R";
    AppendRAAmount(line, result.LimitC * factor);
    return line;
}

} // namespace salvero
