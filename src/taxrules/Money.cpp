#include "taxrules/Money.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace salvero {

std::string FormatFixed(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 9);
    if (!std::isfinite(value))
        return decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, written.ptr);
    // "-0.00": a negative value that rounds to nothing shows as the plain zero beside it.
    if (!text.empty() && text.front() == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string FormatGrouped(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    const std::size_t sign = !text.empty() && text.front() == '-' ? 1 : 0;
    std::size_t point = text.find('.');
    if (point == std::string::npos)
        point = text.size();
    for (std::size_t at = point; at > sign + 3; at -= 3)
        text.insert(at - 3, 1, ',');
    return text;
}

} // namespace salvero
