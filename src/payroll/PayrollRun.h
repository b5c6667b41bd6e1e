#pragma once

#include "calculators/Calculator.h"
#include "calculators/SettingsFile.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A payroll run: one calculator, one row per employee, each row calculated exactly as salvero-calc
// calculates a CSV row (the same input checks, the same settings for inputs left empty, the same figures
// and messages), with the month's totals over the rows that were calculated. Plain C++: the window shows
// it through a table model, the tests and the benchmark use it directly.
namespace salvero::payroll {

// How a spreadsheet file was written, so that a run is saved back the same way.
struct CsvDialect {
    char delimiter = ',';
    bool decimalComma = false; // with a semicolon or a tab between fields, numbers take a decimal comma
    bool byteOrderMark = false;
    bool bareLineFeeds = false; // rows end in LF alone rather than CR LF
};

// The records of a CSV file as read, before any calculator is chosen.
struct CsvTable {
    CsvDialect dialect;
    std::vector<std::string> header;
    struct Record {
        std::vector<std::string> fields;
        std::int64_t line = 0;
        std::optional<std::string> problem; // a record that could not be read whole (no fields then)
    };
    std::vector<Record> records;
    std::optional<std::string> headerProblem;
    bool tooManyRecords = false; // the reading stopped at CsvLimits::maxRecords
};

// Bounds on what is held of a file: the records after the header, and the fields a record keeps (a record
// with more comes back with a problem and no fields; the header keeps one more, so that a caller sees it).
struct CsvLimits {
    std::size_t maxRecords = static_cast<std::size_t>(-1);
    std::size_t maxFields = static_cast<std::size_t>(-1);
};

// Reads every record of a CSV file in any dialect the batch tool reads (comma, semicolon or tab, quoted
// fields, a byte-order mark, CR LF or LF). Blank records (every field empty or spaces) are skipped.
CsvTable ReadCsvTable(std::istream& in, const CsvLimits& limits = {});

// The calculator a file names in its "calculator" column (the first row that names one), if any.
std::optional<std::string> CalculatorNamedIn(const CsvTable& table);

// The caption a window gives the input or output `key` (for the table's header), or the key itself.
std::string CaptionOf(std::string_view key);

// The column of a saved run that names its calculator.
inline constexpr std::string_view CalculatorColumnName = "calculator";

enum class ColumnRole {
    Id,         // "id": the employee's number, passed through
    Calculator, // "calculator": the calculator the file names, passed through
    Input,      // an input of the calculator
    Text,       // any other column (a name, a department): passed through, shown, saved
};

struct RunColumn {
    std::string name;
    ColumnRole role = ColumnRole::Text;
    std::size_t input = 0; // Input: index into the calculator's inputs
};

struct RowResult {
    std::vector<std::optional<calculators::OutputValue>>
        values; // by output index; empty when the row has an error
    std::optional<std::string> message;
    std::optional<std::string> error;
};

struct RunRow {
    std::vector<std::string> cells;         // one per column, as typed
    std::optional<std::string> readProblem; // the record could not be read whole: kept until a cell changes
    RowResult result;
    RowResult compare; // the same row calculated in the comparison year; empty without one
};

// The employer's summary of a tax-check run: what is declared and paid for the period.
struct EmployerSummary {
    double taxDeducted = 0.0; // PAYE/SITE
    double uifEmployee = 0.0;
    double uifEmployer = 0.0;
    double skillsLevy = 0.0;
    double Uif() const { return uifEmployee + uifEmployer; }
    double Sum() const { return taxDeducted + Uif() + skillsLevy; }
};

class PayrollRun final {
public:
    // An empty run of `calculator`: an id and a name column, then every input a clerk types (the settings
    // inputs come from the settings in force).
    PayrollRun(const calculators::CalculatorDef& calculator, calculators::SettingsInForce settings);
    // The run of a file's records. Columns that are outputs, "message" or "error" of an earlier saved
    // run are left out (they are worked out again). Nothing is calculated yet: CalculateAll().
    PayrollRun(const calculators::CalculatorDef& calculator, calculators::SettingsInForce settings,
               const CsvTable& table);

    const calculators::CalculatorDef& Calculator() const { return *m_calc; }
    const calculators::SettingsInForce& Settings() const { return m_settings; }
    const std::vector<RunColumn>& Columns() const { return m_columns; }
    const std::vector<RunRow>& Rows() const { return m_rows; }
    std::size_t RowCount() const { return m_rows.size(); }
    CsvDialect& Dialect() { return m_dialect; }
    const CsvDialect& Dialect() const { return m_dialect; }

    // The values the row's calculation took (its cells over the fresh window's values), or nullopt for a
    // row with an error. A printout is made from these and the row's figures.
    std::optional<std::vector<calculators::Inputs::Value>> RowInputs(std::size_t row) const;
    // The employee's name for a printout: the row's name column (any column named "name" in any case),
    // else its id.
    std::string EmployeeName(std::size_t row) const;

    void CalculateAll();
    // Calculates one row again from its cells.
    void CalculateRow(std::size_t row);
    void SetCell(std::size_t row, std::size_t column, std::string text); // and recalculates the row
    // A new row of empty cells (every input at the value a fresh window starts with), calculated.
    void InsertRow(std::size_t at, std::vector<std::string> cells = {});
    RunRow TakeRow(std::size_t at);
    void InsertCalculatedRow(std::size_t at, RunRow row);
    // The rows ordered by a column (inputs and outputs by their numbers, texts as texts), a stable sort, as
    // indices of the present rows. `column` counts the run's columns first, then the outputs.
    std::vector<std::size_t> SortedOrder(std::size_t column, bool descending) const;
    void Reorder(const std::vector<std::size_t>& order);

    // How output `index` shows in the table: the window's text, a decimal comma where the file has one.
    std::string ShownOutput(std::size_t row, std::size_t index) const;
    // An output's figure as the window shows it, read back as a number (the figure the totals add).
    std::optional<double> ShownFigure(std::size_t row, std::size_t index) const;
    // Whether output `index` is an amount of money (totalled), not a count of days or kilometres.
    bool IsMoney(std::size_t index) const;
    // The total of a money output over the rows without an error, in the window's display (cents added
    // exactly), or nullopt for outputs that are not money.
    std::optional<double> Total(std::size_t index) const;
    std::string ShownTotal(std::size_t index) const;
    std::size_t RowsWithError() const;
    // The tax checks' summary; nullopt for other calculators.
    std::optional<EmployerSummary> Summary() const;

    // Two tax years side by side: every row calculated again by `other`, the run's calculator of another
    // tax year (nullptr ends the comparison). A date the row gives moves to the same day and month of the
    // other year (28 February for a 29th in a year without one); an input the other year's calculator does
    // not take is left out, one it takes that the run has no column for starts as its fresh window does.
    void SetCompare(const calculators::CalculatorDef* other);
    const calculators::CalculatorDef* Compare() const { return m_compare; }
    // The outputs compared, by index: the tax, the UIF and the skills levy (the employer's summary's
    // figures) that both years' calculators give. Empty without a comparison.
    std::vector<std::size_t> ComparedOutputs() const;
    // Output `index` of the row in the comparison year as shown, and the difference the other year makes (its
    // figure less this year's): nullopt where either year has no figure (an error).
    std::optional<double> CompareFigure(std::size_t row, std::size_t index) const;
    std::optional<double> Difference(std::size_t row, std::size_t index) const;
    // Their totals over the rows with figures, as Total(); nullopt without a comparison.
    std::optional<double> CompareTotal(std::size_t index) const;
    std::optional<double> DifferenceTotal(std::size_t index) const;
    // The employer's summary of the comparison year; nullopt without a comparison or for a calculator
    // without a summary.
    std::optional<EmployerSummary> CompareSummary() const;
    // A number as the run shows its figures (two decimals, the file's decimal mark).
    std::string ShownAmount(double amount) const;
    // The CSV column names of the comparison: "<output> <year>" and "<output> difference", and "error <year>".
    std::string CompareColumnName(std::size_t index) const;
    std::string DifferenceColumnName(std::size_t index) const;
    std::string CompareErrorColumnName() const;

    // The run as a CSV file in its dialect: its columns, the outputs as shown, "message" and "error", then
    // with a comparison each compared output in the other year and its difference, and the other year's
    // error.
    std::string ToCsv() const;

private:
    // The row calculated by `calc` from `values` (the run's inputs, or those moved into the other year).
    RowResult CalculateWith(const calculators::CalculatorDef& calc,
                            std::vector<calculators::Inputs::Value> values) const;
    // The run's inputs of a row as the comparison year's calculator takes them.
    std::vector<calculators::Inputs::Value>
    InputsForCompare(const RunRow& row, const std::vector<calculators::Inputs::Value>& values) const;
    std::optional<double> ShownFigureOf(const RowResult& result, const calculators::CalculatorDef& calc,
                                        std::size_t index) const;
    std::optional<std::size_t> CompareIndex(std::size_t index) const;
    std::optional<double> SumOfShown(const std::function<std::optional<double>(std::size_t)>& figure) const;
    std::optional<EmployerSummary> SummaryOf(const std::function<std::optional<double>(std::size_t)>& total) const;

    std::optional<std::string> ReadInputs(const RunRow& row,
                                          std::vector<calculators::Inputs::Value>& values) const;
    // The values a fresh window starts with, into m_defaults (and m_defaultErrors).
    void TakeWindowDefaults();
    // A column for each input that is not a setting, in the calculator's order.
    void AddInputColumns();

    const calculators::CalculatorDef* m_calc;
    const calculators::CalculatorDef* m_compare = nullptr;
    calculators::SettingsInForce m_settings;
    std::vector<calculators::Inputs::Value> m_defaults;
    std::vector<std::pair<std::size_t, std::string>> m_defaultErrors;
    std::vector<RunColumn> m_columns;
    std::vector<RunRow> m_rows;
    CsvDialect m_dialect;
    // A problem that makes every row an error (a header that could not be read, a column named twice).
    std::optional<std::string> m_headerProblem;
};

// Texts of a number the way the run's dialect writes it.
std::string WithDecimalComma(std::string text, bool decimalComma);

} // namespace salvero::payroll
