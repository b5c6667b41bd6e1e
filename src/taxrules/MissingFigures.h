#pragma once

#include "taxrules/TaxYearFacts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The figures one calculation would read that its tax year lacks (UnknownFigure) or holds only on a
// doubtful source. A calculation with any of them works out nothing for the year and says which.
namespace salvero {

class MissingFigures {
public:
    // Notes `name` when the year does not give `figure`.
    void Need(double figure, std::string_view name) {
        if (!KnownFigure(figure))
            m_missing.emplace_back(name);
    }
    void Missing(std::string_view name) { m_missing.emplace_back(name); }
    void Doubtful(std::string_view name) { m_doubtful.emplace_back(name); }

    bool None() const { return m_missing.empty() && m_doubtful.empty(); }

    // Nothing when every figure is there; else the message that names them, for example
    // "Not worked out for 2010/2011: the published sources do not give the second car's monthly rate."
    std::optional<std::string> Refusal(const TaxYearFacts& year) const {
        if (None())
            return std::nullopt;
        std::string text = "Not worked out for ";
        text += year.Label;
        text += ": ";
        if (!m_missing.empty()) {
            text += "the published sources do not give ";
            text += Listed(m_missing);
        }
        if (!m_doubtful.empty()) {
            if (!m_missing.empty())
                text += "; ";
            text += Listed(m_doubtful);
            text += m_doubtful.size() == 1 ? " rests" : " rest";
            text += " on one doubtful source";
        }
        text += '.';
        return text;
    }

private:
    static std::string Listed(const std::vector<std::string>& names) {
        std::string text;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0)
                text += i + 1 == names.size() ? " and " : ", ";
            text += names[i];
        }
        return text;
    }

    std::vector<std::string> m_missing;
    std::vector<std::string> m_doubtful;
};

} // namespace salvero
