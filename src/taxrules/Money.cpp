#include "taxrules/Money.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace salvero {

std::string FormatFixed(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 9);
    if (!std::isfinite(value))
        return decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    char buffer[512]; // the largest double with 100 decimals takes 410
    // An exact half at the last decimal (0.125 to two) goes away from zero, as amounts are rounded in
    // commerce: such a value is moved one step away from zero, where the correctly rounded text is that.
    // (A half at most ten places down needs a value of at least 5e-11, whose exact expansion has no more
    // than 86 decimals: 100 show it whole.)
    const auto exact = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 100);
    const std::string digits(buffer, exact.ptr);
    const std::size_t tie = digits.find('.') + 1 + static_cast<std::size_t>(decimals);
    if (tie < digits.size() && digits[tie] == '5' &&
        digits.find_first_not_of('0', tie + 1) == std::string::npos)
        value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, written.ptr);
    // "-0.00": a negative value that rounds to nothing shows as the plain zero beside it.
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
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
