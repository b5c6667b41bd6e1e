/*
 * Lays a payroll run beside a second calculator, another tax year's, output by output. SetCompare
 * stores that calculator and recalculates the run. CompareIndex maps an output of this run's
 * calculator to the other's by name; everything else goes through it. CompareFigure and Difference
 * work per row, CompareTotal and DifferenceTotal sum them, and CompareSummary builds the employer
 * summary from those totals. With no compare calculator set, every method returns nullopt or an
 * empty list.
 */
#include "payroll/PayrollRun.h"

#include "calculators/FigureText.h"

#include <algorithm>
#include <cmath>
#include <string>

// The run beside a second tax year: each figure, its difference and their totals in the other year.
namespace salvero::payroll {

// A null pointer ends the comparison; recalculating keeps every row's compare figures in step with
// the calculator now set.
void PayrollRun::SetCompare(const calculators::CalculatorDef* other) {
    m_compare = other;
    CalculateAll();
}

std::vector<std::size_t> PayrollRun::ComparedOutputs() const {
    std::vector<std::size_t> compared;
    if (!m_compare)
        return compared;
    // A fixed list in a fixed order; "Total" is compared only for the "annual-check" calculator,
    // and an output missing from either calculator is left out.
    for (const std::string_view key : {"Total", "TaxDeduction", "UIFEmployee", "UIFEmployer", "SDL"}) {
        if (key == "Total" && m_calc->name != "annual-check")
            continue;
        const auto at = std::find(m_calc->outputs.begin(), m_calc->outputs.end(), key);
        if (at == m_calc->outputs.end())
            continue;
        const auto index = static_cast<std::size_t>(at - m_calc->outputs.begin());
        if (CompareIndex(index))
            compared.push_back(index);
    }
    return compared;
}

std::optional<std::size_t> PayrollRun::CompareIndex(std::size_t index) const {
    if (!m_compare || index >= m_calc->outputs.size())
        return std::nullopt;
    // Matched by name, so the same output may sit at a different index in the other calculator.
    const auto at = std::find(m_compare->outputs.begin(), m_compare->outputs.end(), m_calc->outputs[index]);
    if (at == m_compare->outputs.end())
        return std::nullopt;
    return static_cast<std::size_t>(at - m_compare->outputs.begin());
}

std::optional<double> PayrollRun::CompareFigure(std::size_t row, std::size_t index) const {
    const auto other = CompareIndex(index);
    if (!other)
        return std::nullopt;
    // The figure as the other calculator shows it, from the row's compare results.
    return ShownFigureOf(m_rows[row].compare, *m_compare, *other);
}

std::optional<double> PayrollRun::Difference(std::size_t row, std::size_t index) const {
    const auto other = CompareFigure(row, index);
    const auto here = ShownFigure(row, index);
    if (!other || !here)
        return std::nullopt;
    // In cents, so that the difference is exactly that of the two figures shown.
    return static_cast<double>(std::llround(*other * 100.0) - std::llround(*here * 100.0)) / 100.0;
}

std::optional<double> PayrollRun::CompareTotal(std::size_t index) const {
    if (!CompareIndex(index))
        return std::nullopt;
    return SumOfShown([this, index](std::size_t r) { return CompareFigure(r, index); });
}

std::optional<double> PayrollRun::DifferenceTotal(std::size_t index) const {
    if (!CompareIndex(index))
        return std::nullopt;
    return SumOfShown([this, index](std::size_t r) { return Difference(r, index); });
}

std::optional<EmployerSummary> PayrollRun::CompareSummary() const {
    if (!m_compare)
        return std::nullopt;
    return SummaryOf([this](std::size_t index) { return CompareTotal(index); });
}

std::string PayrollRun::ShownAmount(double amount) const {
    return WithDecimalComma(calculators::ShownText(amount, calculators::Shown::TwoDecimals),
                            m_dialect.decimalComma);
}

std::string PayrollRun::CompareColumnName(std::size_t index) const {
    // The other year's label follows the output's CSV name; without a year, only the trailing
    // space remains.
    return calculators::CsvOutputName(*m_calc, index) + " " +
           (m_compare && m_compare->year ? m_compare->year->Label : "");
}

std::string PayrollRun::DifferenceColumnName(std::size_t index) const {
    return calculators::CsvOutputName(*m_calc, index) + " difference";
}

std::string PayrollRun::CompareErrorColumnName() const {
    return std::string("error ") + (m_compare && m_compare->year ? m_compare->year->Label : "");
}

} // namespace salvero::payroll
