#include "taxrules/TaxYearNames.h"

#include "taxrules/TaxYear.h"

namespace salvero {

std::string ShortYearName(const TaxYearFacts& year) {
    // The label is the year's two calendar years in full: "2024/2025".
    const std::string_view label = year.Label;
    return std::string(label.substr(0, 5)) + std::string(label.substr(7, 2));
}

const TaxYearFacts* TaxYearNamed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // Each year by its label, "2024/2025", or the label without the second year's first two digits.
    for (const TaxYearFacts* year : KnownTaxYears) {
        const std::string_view label = year->Label;
        if (text == label ||
            (text.size() == 7 && text.substr(0, 5) == label.substr(0, 5) && text.substr(5) == label.substr(7)))
            return year;
    }
    return nullptr;
}

std::string KnownTaxYearsText() {
    std::string text;
    for (const TaxYearFacts* year : KnownTaxYears) {
        if (!text.empty())
            text += ", ";
        text += ShortYearName(*year);
    }
    return text;
}

std::string UnknownTaxYearText(std::string_view text) {
    return "unknown tax year \"" + std::string(text) + "\": the tax years known are " + KnownTaxYearsText() +
           " (written 2024/25 or 2024/2025)";
}

} // namespace salvero
