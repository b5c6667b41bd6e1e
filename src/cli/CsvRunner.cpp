#include "calculators/InputValues.h"
#include "cli/AnswerText.h"
#include "cli/BatchRunner.h"
#include "cli/CaseStep.h"
#include "cli/OutputBuffer.h"
#include "platform/Csv.h"
#include "taxrules/TaxYearNames.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>

// CSV: a header row naming input keys, one case per further row; the answer repeats the input columns and
// adds the outputs, a message and an error column. The calculator is --calculator's, or the one the rows
// name in a "calculator" column (one calculator a file: its output columns are that calculator's).
namespace salvero::cli {
namespace {

// What a column of a CSV header holds.
enum class ColumnKind {
    Input,      // an input key of the calculator
    Id,         // "id": passed through
    Calculator, // "calculator": the row's calculator, passed through
    Year,       // "year": the row's tax year, passed through
    Kept,       // named with --keep: passed through
    Earlier,    // an output, "message" or "error" column of an earlier result file: skipped
    Unnamed,    // no name: skipped, but a value in it is an error
    Unknown,    // anything else: an error for every row
};

struct Column {
    ColumnKind kind = ColumnKind::Unknown;
    std::size_t input = 0; // Input: the index of the input key
};

// Rows read before the file's calculator is known (they name none, or an unknown one) are held, within
// bounds, and answered once it is.
constexpr std::size_t HeldRowsAtMost = 10000;
constexpr std::size_t HeldBytesAtMost = std::size_t{16} << 20;

struct Row {
    std::vector<std::string> fields;
    CsvReader::Problem problem = CsvReader::Problem::None;
    std::int64_t line = 0;
};

bool BlankRow(const Row& row) {
    return row.problem == CsvReader::Problem::None && row.fields.size() == 1 &&
           row.fields[0].find_first_not_of(" \t\r") == std::string::npos;
}

class CsvRun final {
public:
    CsvRun(const Registry* registry, const CalculatorDef* fixed, const RunOptions& options, std::istream& in,
           std::ostream& out)
        : m_registry(registry), m_fixed(fixed), m_options(options), m_reader(in), m_out(out), m_step(options),
          m_compare(options) {}

    bool Run() {
        ReadHeader();
        FindCalculator();
        ClassifyColumns();
        WriteHeader();
        while (!m_held.empty()) {
            Answer(m_held.front());
            m_held.pop_front();
        }
        Row row;
        while (ReadRow(row))
            if (!BlankRow(row))
                Answer(row);
        m_buffer.Finish();
        return m_allGood;
    }

private:
    bool ReadRow(Row& row) {
        if (!m_reader.Next(row.fields))
            return false;
        row.problem = m_reader.RecordProblem();
        row.line = m_reader.LineNumber();
        return true;
    }

    void ReadHeader() {
        if (m_reader.Next(m_header) && m_reader.RecordProblem() != CsvReader::Problem::None)
            m_headerError = m_reader.RecordProblem() == CsvReader::Problem::TooLong
                                ? "the header row is longer than " + std::to_string(MaxLineBytes) + " bytes"
                                : std::string("a quoted field of the header row is not closed");
        m_delimiter = m_reader.Delimiter();
        // A semicolon or a tab between fields goes with a decimal comma (South African regional settings).
        m_decimalComma = m_delimiter != ',';
        if (m_header.size() == 1 && m_header[0].empty())
            m_header.clear();
        for (std::size_t c = 0; c < m_header.size(); ++c)
            if (m_header[c] == "calculator" && m_calculatorColumn == NoColumn)
                m_calculatorColumn = c;
    }

    // The calculator of the file: --calculator's, else the first one a row names.
    void FindCalculator() {
        m_calc = m_fixed;
        if (m_calc || m_headerError)
            return;
        if (m_calculatorColumn == NoColumn || !m_registry)
            throw NoCsvCalculator();
        std::size_t bytes = 0;
        Row row;
        while (m_held.size() < HeldRowsAtMost && bytes < HeldBytesAtMost && ReadRow(row)) {
            if (BlankRow(row))
                continue;
            if (row.problem == CsvReader::Problem::None && m_calculatorColumn < row.fields.size())
                m_calc = m_registry->Find(row.fields[m_calculatorColumn]);
            for (const auto& f : row.fields)
                bytes += f.size() + 1;
            m_held.push_back(std::move(row));
            row = Row{};
            if (m_calc)
                return;
        }
    }

    void ClassifyColumns() {
        m_columns.assign(m_header.size(), Column{});
        const Prepared* prep = m_calc ? &m_step.PrepOf(*m_calc) : nullptr;
        const auto isEarlierOutput = [&](const std::string& name) {
            if (name == "message" || name == "error")
                return true;
            if (!prep)
                return false;
            for (const auto& output : prep->csvNames)
                if (name == output || (m_options.compareYear && name == CompareName(output, *m_options.compareYear)))
                    return true;
            return false;
        };
        const auto keptName = [&](const std::string& name) {
            return std::find(m_options.keep.begin(), m_options.keep.end(), name) != m_options.keep.end();
        };
        for (std::size_t c = 0; c < m_header.size(); ++c) {
            const std::string& name = m_header[c];
            Column& col = m_columns[c];
            const auto input = !m_calc ? std::vector<InputSpec>::const_iterator{}
                                       : std::find_if(m_calc->inputs.begin(), m_calc->inputs.end(),
                                                      [&](const InputSpec& s) { return s.key == name; });
            if (m_calc && input != m_calc->inputs.end()) {
                col = {ColumnKind::Input, static_cast<std::size_t>(input - m_calc->inputs.begin())};
                if (!m_fixed && keptName(name) && !m_headerError)
                    m_headerError = "--keep " + name + ": " + name + " is an input of " + m_calc->name;
            } else if (name == "id") {
                col.kind = ColumnKind::Id;
            } else if (c == m_calculatorColumn || name == "calculator") {
                col.kind = ColumnKind::Calculator;
            } else if (name == "year") {
                col.kind = ColumnKind::Year;
                if (m_yearColumn == NoColumn)
                    m_yearColumn = c;
            } else if (keptName(name)) {
                col.kind = ColumnKind::Kept;
            } else if (isEarlierOutput(name)) {
                col.kind = ColumnKind::Earlier;
            } else if (name.empty()) {
                col.kind = ColumnKind::Unnamed;
            } else if (!m_calc) {
                col.kind = ColumnKind::Kept; // without a calculator no column is an input: shown as it came
            } else {
                col.kind = ColumnKind::Unknown;
                if (!m_headerError)
                    m_headerError =
                        "unknown input key " + Quoted(name) + " for " + m_calc->name +
                        (PlainColumnName(name) ? " (salvero-calc --list names the inputs; --keep " + name +
                                                     " passes the column through)"
                                               : " (salvero-calc --list names the inputs)");
            }
            if (col.kind == ColumnKind::Input || col.kind == ColumnKind::Id || col.kind == ColumnKind::Kept ||
                col.kind == ColumnKind::Calculator || col.kind == ColumnKind::Year) {
                for (std::size_t p = 0; p < c && !m_headerError; ++p)
                    if (m_header[p] == name)
                        m_headerError = "column " + Quoted(name) + " named twice in the header";
            }
        }
        // A kept column of the file's calculator that it writes itself.
        if (m_calc && !m_fixed && prep && !m_headerError)
            for (const auto& name : m_options.keep)
                if (isEarlierOutput(name) && name != "message" && name != "error")
                    m_headerError = "--keep " + name + ": " + name + " is an output column of " + m_calc->name;
    }

    bool Repeated(std::size_t c) const {
        return m_columns[c].kind != ColumnKind::Earlier && m_columns[c].kind != ColumnKind::Unnamed;
    }

    void WriteHeader() {
        std::string& out = m_buffer.Text();
        // The answer is in the dialect of the question: a file that began with a byte-order mark gets one,
        // so that the spreadsheet program opens it as UTF-8 again.
        if (m_reader.HadByteOrderMark())
            out += "\xEF\xBB\xBF";
        // Rows end as the question's do: CR LF (the spreadsheet programs' own) unless it came with bare
        // line feeds.
        m_rowEnd = m_reader.HadBareLineFeeds() ? "\n" : "\r\n";
        for (std::size_t c = 0; c < m_header.size(); ++c) {
            if (Repeated(c)) {
                AppendCsvField(out, m_header[c], m_delimiter, true);
                out += m_delimiter;
            }
        }
        if (m_calc) {
            for (const auto& name : m_step.PrepOf(*m_calc).csvNames) {
                AppendCsvField(out, name, m_delimiter);
                out += m_delimiter;
            }
            if (m_options.compareYear)
                for (const auto& name : m_step.PrepOf(*m_calc).csvNames) {
                    AppendCsvField(out, CompareName(name, *m_options.compareYear), m_delimiter);
                    out += m_delimiter;
                }
        }
        out += "message";
        out += m_delimiter;
        out += "error";
        out += m_rowEnd;
    }

    // The row's calculator cell, when it names none or another than the file's; nullopt when it fits.
    std::optional<std::string> CalculatorProblem(const std::string& named) const {
        if (named.empty()) {
            // Only --calculator names the calculator of a row that names none.
            if (m_fixed)
                return std::nullopt;
            return std::string("no calculator: give one in the \"calculator\" column or --calculator");
        }
        if (m_calc && named == m_calc->name)
            return std::nullopt;
        if (m_fixed)
            return "the row names calculator " + Quoted(named) + " but --calculator names " +
                   Quoted(m_fixed->name);
        if (!m_registry->Find(named))
            return "unknown calculator " + Quoted(named) + " (salvero-calc --list names them)";
        return "the row names calculator " + Quoted(named) + " but the file's calculator is " +
               Quoted(m_calc->name) + " (one calculator a file)";
    }

    // One input cell into its field; the cell's error, or nullopt.
    std::optional<std::string> TakeCell(std::size_t k, const std::string& text) {
        const InputSpec& spec = m_step.Spec(k);
        Inputs::Value& v = m_step.Value(k);
        if (spec.kind == InputKind::Amount || spec.kind == InputKind::Whole) {
            if (QuickNumberCell(spec, text, m_decimalComma, v.number))
                return std::nullopt;
        } else if (spec.kind == InputKind::Date) {
            const auto day = m_step.Day(text);
            if (day && *day >= spec.min && *day <= spec.max) {
                v.number = *day;
                return std::nullopt;
            }
        }
        return ValueFromText(spec, text, m_decimalComma, v);
    }

    void Answer(const Row& row) {
        std::optional<std::string> error = m_headerError;
        if (!error && row.problem == CsvReader::Problem::OpenQuote)
            error = "a quoted field is not closed";
        if (!error && row.problem == CsvReader::Problem::TooLong)
            error = "the row is longer than " + std::to_string(MaxLineBytes) + " bytes";
        if (!error && row.fields.size() != m_header.size())
            error = "the row has " + std::to_string(row.fields.size()) + " fields but the header names " +
                    std::to_string(m_header.size());
        if (!error && m_calculatorColumn != NoColumn)
            error = CalculatorProblem(row.fields[m_calculatorColumn]);
        if (!error && !m_calc)
            error = "no calculator: give one in the \"calculator\" column or --calculator";
        const CalculatorDef* calc = m_calc;
        if (!error && m_yearColumn != NoColumn)
            error = YearProblem(row.fields[m_yearColumn], calc);
        const std::string* failed = nullptr;
        std::string compareFailed;
        if (!error) {
            m_step.Begin(*calc);
            for (std::size_t c = 0; !error && c < row.fields.size(); ++c) {
                if (row.fields[c].empty())
                    continue;
                if (m_columns[c].kind == ColumnKind::Unnamed) {
                    error = "a value in column " + std::to_string(c + 1) + ", which has no name in the header";
                } else if (m_columns[c].kind == ColumnKind::Input) {
                    const std::size_t k = m_columns[c].input;
                    m_step.Give(k);
                    error = TakeCell(k, row.fields[c]);
                }
            }
            if (!error)
                failed = m_step.Run();
            if (!error && !failed && m_options.compareYear) {
                const CalculatorDef* again = CalculatorsFor(*m_options.compareYear).Find(calc->name);
                if (const std::string* e = m_compare.RunAgain(m_step, *again)) {
                    compareFailed = "in the tax year " + ShortYearName(*m_options.compareYear) +
                                    " (--compare-year): " + *e;
                    failed = &compareFailed;
                }
            }
        }
        const bool good = !error && !failed;

        std::string& out = m_buffer.Text();
        for (std::size_t c = 0; c < m_header.size(); ++c) {
            if (!Repeated(c))
                continue;
            if (c < row.fields.size())
                AppendCsvField(out, row.fields[c], m_delimiter);
            out += m_delimiter;
        }
        if (m_calc) {
            AppendOutputs(out, m_step, good);
            if (m_options.compareYear)
                AppendOutputs(out, m_compare, good);
        }
        if (good && m_options.compareYear) {
            AppendCsvField(out, ComparedMessage(m_step, m_compare), m_delimiter);
        } else if (good && m_step.Result().MessageText()) {
            AppendCsvField(out, *m_step.Result().MessageText(), m_delimiter);
        }
        out += m_delimiter;
        if (!good) {
            AppendCsvField(out, "line " + std::to_string(row.line) + ": " + (error ? *error : *failed),
                           m_delimiter);
            m_allGood = false;
        }
        out += m_rowEnd;
        m_buffer.Flush();
    }

    // The output cells of a case (empty ones for a row that failed).
    void AppendOutputs(std::string& out, const CaseStep& step, bool good) {
        const std::size_t outputs = m_calc->outputs.size();
        if (!good) {
            out.append(outputs, m_delimiter); // a row that failed may not have begun a case at all
            return;
        }
        const Prepared& prep = step.Prep();
        for (std::size_t i = 0; i < outputs; ++i) {
            if (step.Result().Values()[i]) {
                const OutputValue& v = *step.Result().Values()[i];
                if (const double* d = std::get_if<double>(&v)) {
                    // Digits, a sign and the decimal mark, which is never the separator: no quotes.
                    AppendFigure(out, *d, m_options.display, prep.shown[i], m_decimalComma);
                } else if (const bool* b = std::get_if<bool>(&v)) {
                    out += *b ? "true" : "false";
                } else {
                    AppendCsvField(out, std::get<std::string>(v), m_delimiter);
                }
            }
            out += m_delimiter;
        }
    }

    // The row's year cell: empty for the year of the file, else a known year, whose calculator of the same
    // name `calc` becomes; nullopt when it names one.
    std::optional<std::string> YearProblem(const std::string& named, const CalculatorDef*& calc) const {
        if (named.empty())
            return std::nullopt;
        const TaxYearFacts* year = TaxYearNamed(named);
        if (!year)
            return UnknownTaxYearText(named);
        if (year != calc->year) {
            calc = CalculatorsFor(*year).Find(calc->name);
            // The same registration in every year: the columns' inputs stand at the same places.
            if (!calc || calc->inputs.size() != m_calc->inputs.size())
                throw std::logic_error("a calculator's inputs differ between tax years: " + m_calc->name);
        }
        return std::nullopt;
    }

    static constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);

    const Registry* m_registry;
    const CalculatorDef* m_fixed;
    const RunOptions& m_options;
    CsvReader m_reader;
    std::ostream& m_out;
    OutputBuffer m_buffer{m_out};
    CaseStep m_step;
    CaseStep m_compare; // the row again in the compare year
    const CalculatorDef* m_calc = nullptr;
    std::size_t m_yearColumn = NoColumn;
    std::vector<std::string> m_header;
    std::vector<Column> m_columns;
    std::size_t m_calculatorColumn = NoColumn;
    std::optional<std::string> m_headerError;
    std::deque<Row> m_held;
    char m_delimiter = ',';
    bool m_decimalComma = false;
    const char* m_rowEnd = "\r\n";
    bool m_allGood = true;
};

} // namespace

bool RunCsv(const CalculatorDef& calculator, const RunOptions& options, std::istream& in, std::ostream& out) {
    return CsvRun(&CalculatorsFor(*calculator.year), &calculator, options, in, out).Run();
}

bool RunCsv(const Registry& registry, const RunOptions& options, std::istream& in, std::ostream& out) {
    const CalculatorDef* fixed = options.calculator.empty() ? nullptr : registry.Find(options.calculator);
    if (!options.calculator.empty() && !fixed)
        throw std::invalid_argument("unknown calculator " + options.calculator);
    return CsvRun(&registry, fixed, options, in, out).Run();
}

} // namespace salvero::cli
