#include "package/RAExplanation.h"

#include <cmath>
#include <cstdio>

namespace salvero {
namespace {

double AnnualFactor(PackagePeriod period) { return period == PackagePeriod::Monthly ? 12.0 : 1.0; }

} // namespace

std::string FormatRAAmount(double amount) {
    if (!std::isfinite(amount))
        return std::to_string(amount);
    // Two decimals of the exact binary value, an exact half going to the even neighbour.
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.2f", std::abs(amount));
    const std::string text(digits);
    const std::size_t point = text.find('.');
    std::string out;
    if (std::signbit(amount) && text.find_first_not_of("0.") != std::string::npos)
        out += '-';
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0)
            out += ' ';
        out += text[i];
    }
    out.append(text, point, std::string::npos);
    return out;
}

std::string RALineA(const PackageResult& result, PackagePeriod period) {
    const double factor = AnnualFactor(period);
    const double pension = result.PenDeduct * factor;
    std::string line = "ie: R 3 500 - R" + FormatRAAmount(pension);
    line += 3500.0 - pension >= 0.0 ? " = R" : " = - R";
    line += FormatRAAmount(std::abs(result.LimitA * factor));
    return line;
}

std::string RALineC(const PackageResult& result, PackagePeriod period) {
    const double factor = AnnualFactor(period);
    return "ie: R " + FormatRAAmount(result.NonRetBase * factor) + " X 15% = R" +
           FormatRAAmount(result.LimitC * factor);
}

} // namespace salvero
