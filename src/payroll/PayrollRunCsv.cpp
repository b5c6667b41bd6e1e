#include "payroll/PayrollRun.h"

#include "calculators/FigureText.h"
#include "platform/Csv.h"

#include <algorithm>
#include <string>

// The run written back as a comma- or semicolon-separated file: the file's own columns, then the
// calculator's figures (and a comparison's), each row's message and error.
namespace salvero::payroll {

std::string PayrollRun::ToCsv() const {
    const char d = m_dialect.delimiter;
    const char* const rowEnd = m_dialect.bareLineFeeds ? "\n" : "\r\n";
    std::string out;
    if (m_dialect.byteOrderMark)
        out += "\xEF\xBB\xBF";
    // The file names its calculator, so that it opens again as the same run (in the program or through
    // salvero-calc) whatever calculator is chosen then: a run without a calculator column gets one first.
    const bool namesCalculator = std::any_of(m_columns.begin(), m_columns.end(), [](const RunColumn& column) {
        return column.role == ColumnRole::Calculator;
    });
    if (!namesCalculator) {
        out += CalculatorColumnName;
        out += d;
    }
    for (const auto& column : m_columns) {
        salvero::AppendCsvField(out, column.name, d, true);
        out += d;
    }
    for (std::size_t i = 0; i < m_calc->outputs.size(); ++i) {
        salvero::AppendCsvField(out, calculators::CsvOutputName(*m_calc, i), d, true);
        out += d;
    }
    out += "message";
    out += d;
    out += "error";
    const std::vector<std::size_t> compared = ComparedOutputs();
    if (m_compare) {
        for (const std::size_t i : compared) {
            out += d;
            salvero::AppendCsvField(out, CompareColumnName(i), d, true);
            out += d;
            salvero::AppendCsvField(out, DifferenceColumnName(i), d, true);
        }
        out += d;
        salvero::AppendCsvField(out, CompareErrorColumnName(), d, true);
    }
    out += rowEnd;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const RunRow& row = m_rows[r];
        if (!namesCalculator) {
            salvero::AppendCsvField(out, m_calc->name, d);
            out += d;
        }
        for (const auto& cell : row.cells) {
            salvero::AppendCsvField(out, cell, d);
            out += d;
        }
        for (std::size_t i = 0; i < m_calc->outputs.size(); ++i) {
            salvero::AppendCsvField(out, ShownOutput(r, i), d);
            out += d;
        }
        if (!row.result.error && row.result.message)
            salvero::AppendCsvField(out, *row.result.message, d);
        out += d;
        if (row.result.error)
            salvero::AppendCsvField(out, *row.result.error, d);
        if (m_compare) {
            for (const std::size_t i : compared) {
                out += d;
                if (const auto other = CompareFigure(r, i))
                    salvero::AppendCsvField(out, ShownAmount(*other), d);
                out += d;
                if (const auto difference = Difference(r, i))
                    salvero::AppendCsvField(out, ShownAmount(*difference), d);
            }
            out += d;
            if (row.compare.error && !row.result.error)
                salvero::AppendCsvField(out, *row.compare.error, d);
        }
        out += rowEnd;
    }
    return out;
}


} // namespace salvero::payroll
