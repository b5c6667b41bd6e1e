/*
 * Reads a delimited table of employees into a payroll run and works out each row with the run's
 * calculator and, where one is set, a second year's calculator for comparison. It also gives back
 * shown figures, totals, sort orders and the employer's summary. ReadCsvTable splits the stream
 * into a header and records with their problems. The table constructor maps header names to column
 * roles and drops the output columns of earlier runs. Before CalculateWith runs the calculator,
 * ReadInputs lays each row's cells over the window's defaults. Editing a cell recalculates only
 * that row, and totals add the figures as shown, in cents.
 */
#include "payroll/PayrollRun.h"

#include "calculators/FigureText.h"
#include "calculators/InputValues.h"
#include "platform/Csv.h"
#include "platform/LineReader.h"
#include "taxcheck/TaxCheckEntries.h"
#include "taxrules/DayDate.h"
#include "taxrules/TaxYear.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <numeric>
#include <utility>

namespace salvero::payroll {
namespace {

// A loaded table's id column is matched by this exact name, while EmployeeName matches the name
// column in any letter case.
constexpr std::string_view IdColumn = "id";
constexpr std::string_view NameColumn = "Name";

// A column of an earlier saved comparison ("TaxDeduction 2025/2026", "TaxDeduction difference",
// "error 2025/2026"): worked out again when the run compares, left out when it does not.
bool IsComparisonColumn(const calculators::CalculatorDef& calculator, const std::string& name) {
    // Compares the rest of the name with every known tax year's label.
    const auto yearNamed = [](std::string_view rest) {
        return std::any_of(std::begin(KnownTaxYears), std::end(KnownTaxYears),
                           [rest](const TaxYearFacts* year) { return rest == year->Label; });
    };
    // "error " is six characters long, so the rest of the name must be a year label.
    if (name.starts_with("error "))
        return yearNamed(std::string_view(name).substr(6));
    for (std::size_t i = 0; i < calculator.outputs.size(); ++i) {
        // Tries each output's CSV name followed by a space as a prefix; what remains must be
        // "difference" or a known year label.
        const std::string output = calculators::CsvOutputName(calculator, i) + " ";
        if (!name.starts_with(output))
            continue;
        const std::string_view rest = std::string_view(name).substr(output.size());
        if (rest == "difference" || yearNamed(rest))
            return true;
    }
    return false;
}

// A row whose every cell is empty (a spreadsheet's ";;;;" after the last employee) is no employee.
bool Blank(const std::vector<std::string>& fields) {
    // Counts space, tab and carriage return as empty, and a record with no fields at all is also
    // blank.
    return std::all_of(fields.begin(), fields.end(), [](const std::string& field) {
        return field.find_first_not_of(" \t\r") == std::string::npos;
    });
}

// A figure no real calculation gives (an infinity, a NaN) is an error, never an answer.
std::optional<std::string> CheckOutcome(const calculators::CalculatorDef& calc,
                                        const calculators::Outcome& outcome) {
    for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
        const auto& v = outcome.Values()[i];
        // Only numeric outputs are checked; text values, bool values and empty slots pass. The
        // outcome holds one slot per output because it was built from calc.outputs.
        if (v && std::holds_alternative<double>(*v) && !std::isfinite(std::get<double>(*v)))
            return "the calculation gave no finite figure for " + calc.outputs[i];
    }
    return std::nullopt;
}

// Counts, distances and rates per kilometre are figures but not money: they have no total.
bool NotMoneyKey(std::string_view key) {
    // Decided by the key's ending only: e.g. a key ending in Days is not money, while TaxDeduction
    // is.
    const auto endsWith = [key](std::string_view tail) {
        return key.size() >= tail.size() && key.substr(key.size() - tail.size()) == tail;
    };
    return endsWith("Days") || endsWith("Distance") || endsWith("CentsPerKm");
}

struct CaptionEntry {
    std::string_view key;
    std::string_view caption;
};

// The windows' captions of the tax checks' fields and figures; other keys show as the batch tool names them.
constexpr CaptionEntry Captions[] = {
    {"Age", "Age"},
    {"Rem", RemunerationCaption},
    {"Com", "Commissions"},
    {"Bon", "Bonus"},
    {"Trav", "Travel allowance received"},
    {"Med", "Medical aid contributions"},
    {"Pen", "Allowable pension contributions"},
    {"RA", "Allowable R/A contributions"},
    {"S", "Start date"},
    {"E", "End date"},
    {"Wn", "Normal work week"},
    {"Wt", "This work week"},
    {"MedMembers", "Members on medical scheme"},
    {"PayDate", "Pay date"},
    {"EmployeeUIF", "Employee UIF portion"},
    {"EmployerUIF", "Employer UIF portion"},
    {"SkillLevy", "Skills levy"},
    {"UIFLimit", "UIF monthly limit"},
    {"TaxDeduction", "Tax deduction"},
    {"TaxableTravelAllowance", "Taxable travel allowance"},
    {"UIFEmployee", "UIF contribution Employee"},
    {"UIFEmployer", "UIF contribution Employer"},
    {"SDL", "S.D.L."},
    {"SITE", "SITE"},
    {"PAYE", "PAYE"},
    {"Total", "Total"},
};

} // namespace

// Swaps every dot, so it must only get text whose dots are decimal points: "1234.50" becomes
// "1234,50".
std::string WithDecimalComma(std::string text, bool decimalComma) {
    if (decimalComma)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// A linear search of the caption table; a key the table lacks comes back unchanged.
std::string CaptionOf(std::string_view key) {
    for (const auto& entry : Captions)
        if (entry.key == key)
            return std::string(entry.caption);
    return std::string(key);
}

// The first record is the header, and a problem reading it is kept as headerProblem, which later
// fails every row. Blank rows without a problem are skipped. A row too wide is kept with no
// fields, only its line and its problem, so it still appears as a row with an error.
CsvTable ReadCsvTable(std::istream& in, const CsvLimits& limits) {
    CsvTable table;
    salvero::CsvReader reader(in);
    if (reader.Next(table.header) && reader.RecordProblem() != salvero::CsvReader::Problem::None)
        table.headerProblem =
            reader.RecordProblem() == salvero::CsvReader::Problem::TooLong
                ? "the header row is longer than " + std::to_string(salvero::MaxLineBytes) + " bytes"
                : std::string("a quoted field of the header row is not closed");
    table.dialect.delimiter = reader.Delimiter();
    // Any delimiter other than a comma is taken to mean decimals written with a comma: a ';' table
    // reads "1234,50".
    table.dialect.decimalComma = reader.Delimiter() != ',';
    table.dialect.byteOrderMark = reader.HadByteOrderMark();
    table.dialect.bareLineFeeds = reader.HadBareLineFeeds();
    // An empty first line reads as a single empty field, which is no header.
    if (table.header.size() == 1 && table.header[0].empty())
        table.header.clear();
    // Cut to one column past the limit, so no record matches the header's width. A record within
    // the limit is shorter, and one over the limit is emptied.
    if (table.header.size() > limits.maxFields)
        table.header.resize(limits.maxFields + 1);
    std::vector<std::string> fields;
    while (reader.Next(fields)) {
        const auto problem = reader.RecordProblem();
        if (problem == salvero::CsvReader::Problem::None && Blank(fields))
            continue;
        // Checked before adding, so exactly maxRecords rows are kept and the next non-blank row
        // sets the flag.
        if (table.records.size() == limits.maxRecords) {
            table.tooManyRecords = true;
            break;
        }
        const bool tooWide = fields.size() > limits.maxFields;
        if (tooWide)
            fields = {};
        CsvTable::Record record;
        record.fields = std::move(fields);
        // The line the reader reports after this record, used to point the user at the row.
        record.line = reader.LineNumber();
        if (problem == salvero::CsvReader::Problem::OpenQuote)
            record.problem = "a quoted field is not closed";
        else if (problem == salvero::CsvReader::Problem::TooLong)
            record.problem = "the row is longer than " + std::to_string(salvero::MaxLineBytes) + " bytes";
        else if (tooWide)
            record.problem = "the row has more than " + std::to_string(limits.maxFields) + " fields";
        table.records.push_back(std::move(record));
        // fields was moved from, so it is reset before the next read.
        fields = {};
    }
    return table;
}

// Returns the first non-empty cell of the calculator column, scanning in row order. It gives
// nullopt when the column is missing or empty in every row. A row naming a different calculator is
// caught later, row by row, in ReadInputs.
std::optional<std::string> CalculatorNamedIn(const CsvTable& table) {
    const auto column = std::find(table.header.begin(), table.header.end(), CalculatorColumnName);
    if (column == table.header.end())
        return std::nullopt;
    const auto c = static_cast<std::size_t>(column - table.header.begin());
    for (const auto& record : table.records)
        if (c < record.fields.size() && !record.fields[c].empty())
            return record.fields[c];
    return std::nullopt;
}

// A fresh run has id, then Name, then one column for each input not taken from the settings, in
// the calculator's order.
PayrollRun::PayrollRun(const calculators::CalculatorDef& calculator, calculators::SettingsInForce settings)
    : m_calc(&calculator), m_settings(std::move(settings)) {
    TakeWindowDefaults();
    m_columns.push_back({std::string(IdColumn), ColumnRole::Id});
    m_columns.push_back({std::string(NameColumn), ColumnRole::Text});
    AddInputColumns();
}

// Keeps every header column except the outputs, message, error and comparison columns of an
// earlier run. taken records which file column feeds each kept column, so that cells are copied by
// position. An input key is tested before id and the calculator column, so an input with either
// name stays an input.
PayrollRun::PayrollRun(const calculators::CalculatorDef& calculator, calculators::SettingsInForce settings,
                       const CsvTable& table)
    : m_calc(&calculator), m_settings(std::move(settings)), m_dialect(table.dialect),
      m_headerProblem(table.headerProblem) {
    TakeWindowDefaults();
    std::vector<std::size_t> taken; // the file's column of each of the run's columns
    for (std::size_t c = 0; c < table.header.size(); ++c) {
        const std::string& name = table.header[c];
        RunColumn column{name, ColumnRole::Text};
        const auto input = std::find_if(calculator.inputs.begin(), calculator.inputs.end(),
                                        [&](const calculators::InputSpec& s) { return s.key == name; });
        if (input != calculator.inputs.end()) {
            column.role = ColumnRole::Input;
            column.input = static_cast<std::size_t>(input - calculator.inputs.begin());
        } else if (name == IdColumn) {
            column.role = ColumnRole::Id;
        } else if (name == CalculatorColumnName) {
            column.role = ColumnRole::Calculator;
        } else {
            bool earlier = name == "message" || name == "error" || IsComparisonColumn(calculator, name);
            for (std::size_t i = 0; i < calculator.outputs.size() && !earlier; ++i)
                earlier = calculators::CsvOutputName(calculator, i) == name;
            if (earlier)
                continue; // worked out again
        }
        // Only the first repeated name is reported, an empty name never counts, and the repeated
        // column is still added. A problem met while reading the header comes first.
        for (const auto& seen : m_columns)
            if (!m_headerProblem && !name.empty() && seen.name == name)
                m_headerProblem = "column " + calculators::Quoted(name) + " named twice in the header";
        m_columns.push_back(std::move(column));
        taken.push_back(c);
    }
    m_rows.reserve(table.records.size());
    for (const auto& record : table.records) {
        RunRow row;
        // Cells past the end of a short record stay empty.
        row.cells.resize(m_columns.size());
        for (std::size_t k = 0; k < taken.size(); ++k)
            if (taken[k] < record.fields.size())
                row.cells[k] = record.fields[taken[k]];
        // A reading problem wins over a width mismatch. E.g. 5 fields under a 6-column header give
        // "the row has 5 fields but the header names 6".
        if (record.problem)
            row.readProblem = record.problem;
        else if (record.fields.size() != table.header.size())
            row.readProblem = "the row has " + std::to_string(record.fields.size()) +
                               " fields but the header names " + std::to_string(table.header.size());
        m_rows.push_back(std::move(row));
    }
}

// Settings inputs get no column here; their values come from the settings in TakeWindowDefaults.
void PayrollRun::AddInputColumns() {
    for (std::size_t i = 0; i < m_calc->inputs.size(); ++i)
        if (!m_calc->inputs[i].fromSettings)
            m_columns.push_back({m_calc->inputs[i].key, ColumnRole::Input, i});
}

// The values a fresh window starts with: the calculator's defaults, the settings in force for the
// settings inputs (a stored setting the field cannot take is an error for a row that leaves it empty).
void PayrollRun::TakeWindowDefaults() {
    // Rebuilt in full with one default per input, by input index, so that ReadInputs can copy the
    // vector and overwrite by column.input.
    m_defaults.clear();
    m_defaultErrors.clear();
    for (std::size_t i = 0; i < m_calc->inputs.size(); ++i) {
        const calculators::InputSpec& spec = m_calc->inputs[i];
        calculators::Inputs::Value v;
        v.number = spec.defaultValue;
        v.text = spec.defaultChoice;
        if (spec.fromSettings) {
            if (const auto stored = m_settings.Find(spec.key)) {
                v.number = *stored;
                // A stored setting replaces the default even when it fails the check. The error is
                // kept by input index and raised only for rows that leave that input empty.
                if (auto e = calculators::CheckNumber(spec, v.number)) {
                    const std::string from = m_settings.source.empty() ? "the settings" : m_settings.source;
                    m_defaultErrors.emplace_back(
                        i, "the setting in force (" + from + ") does not fit: " + *e + "; give " + spec.key +
                               " in the line");
                }
            }
        }
        m_defaults.push_back(std::move(v));
    }
}

// Checks in order the row's read problem, the header's problem, each non-empty cell, and then the
// settings errors of inputs the row left out; the first one found is returned. values may be
// partly filled on error. An empty cell keeps its default.
std::optional<std::string> PayrollRun::ReadInputs(const RunRow& row,
                                                  std::vector<calculators::Inputs::Value>& values) const {
    if (row.readProblem)
        return row.readProblem;
    if (m_headerProblem)
        return m_headerProblem;
    values = m_defaults;
    // One bit per input index marks the inputs this row gives itself.
    std::uint64_t given = 0;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const std::string& cell = row.cells[c];
        if (cell.empty())
            continue;
        const RunColumn& column = m_columns[c];
        if (column.role == ColumnRole::Input) {
            given |= std::uint64_t{1} << column.input;
            if (auto error = calculators::ValueFromText(m_calc->inputs[column.input], cell,
                                                        m_dialect.decimalComma, values[column.input]))
                return error;
        } else if (column.role == ColumnRole::Calculator && cell != m_calc->name) {
            return "the row names calculator " + calculators::Quoted(cell) + " but the run calculates " +
                   calculators::Quoted(m_calc->name);
        }
    }
    // A settings error is skipped when the row gives that input itself.
    for (const auto& [k, e] : m_defaultErrors)
        if (!(given & (std::uint64_t{1} << k)))
            return e;
    return std::nullopt;
}

// The values are parsed again from the cells, not taken from the result. nullopt when the stored
// result is an error or the cells fail to read.
std::optional<std::vector<calculators::Inputs::Value>> PayrollRun::RowInputs(std::size_t row) const {
    std::vector<calculators::Inputs::Value> values;
    if (m_rows[row].result.error || ReadInputs(m_rows[row], values))
        return std::nullopt;
    return values;
}

// The first text column named "name" in any case with a non-empty cell wins. Otherwise the id cell
// is returned; with several id columns, the last one's, which may be empty.
std::string PayrollRun::EmployeeName(std::size_t row) const {
    const auto lower = [](std::string s) {
        // Lowers ASCII capitals only; other bytes pass unchanged.
        for (char& c : s)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return s;
    };
    std::string id;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].role == ColumnRole::Text && lower(m_columns[c].name) == "name" &&
            !m_rows[row].cells[c].empty())
            return m_rows[row].cells[c];
        if (m_columns[c].role == ColumnRole::Id)
            id = m_rows[row].cells[c];
    }
    return id;
}

void PayrollRun::CalculateAll() {
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        CalculateRow(r);
}

// Clears both results first, so a row never keeps figures from before an edit. A read error is
// copied to the comparison result as well. The comparison takes copies of the inputs before values
// is moved into the run's own calculation.
void PayrollRun::CalculateRow(std::size_t r) {
    RunRow& row = m_rows[r];
    row.result = {};
    row.compare = {};
    std::vector<calculators::Inputs::Value> values;
    if (auto error = ReadInputs(row, values)) {
        row.result.error = std::move(error);
        if (m_compare)
            row.compare.error = row.result.error;
        return;
    }
    if (m_compare)
        row.compare = CalculateWith(*m_compare, InputsForCompare(row, values));
    row.result = CalculateWith(*m_calc, std::move(values));
}

// The calculator's own error comes first. Otherwise any non-finite number becomes an error and no
// values are kept, so a row holds either figures or an error. The message is kept beside the
// values.
RowResult PayrollRun::CalculateWith(const calculators::CalculatorDef& calc,
                                    std::vector<calculators::Inputs::Value> values) const {
    RowResult result;
    calculators::Outcome outcome(calc.outputs);
    calc.run(calculators::Inputs(calc.inputs, std::move(values)), outcome);
    if (outcome.ErrorText()) {
        result.error = outcome.ErrorText();
        return result;
    }
    if (auto e = CheckOutcome(calc, outcome)) {
        result.error = std::move(e);
        return result;
    }
    result.values = outcome.Values();
    result.message = outcome.MessageText();
    return result;
}

std::vector<calculators::Inputs::Value>
PayrollRun::InputsForCompare(const RunRow& row, const std::vector<calculators::Inputs::Value>& values) const {
    // The other year's fresh window, then what the row gives, each date moved into that year.
    std::vector<calculators::Inputs::Value> other;
    other.reserve(m_compare->inputs.size());
    for (const calculators::InputSpec& spec : m_compare->inputs) {
        calculators::Inputs::Value value;
        value.number = spec.defaultValue;
        value.text = spec.defaultChoice;
        other.push_back(std::move(value));
    }
    // Years between the two calculators' start days, and 0 when either has no year. E.g. comparing
    // with the following tax year gives 1.
    const int yearsLater = m_compare->year && m_calc->year
                               ? YearOf(m_compare->year->StartDay) - YearOf(m_calc->year->StartDay)
                               : 0;
    // Only inputs whose key the other calculator also has are carried over; the rest keep that
    // calculator's defaults.
    for (std::size_t i = 0; i < m_calc->inputs.size(); ++i) {
        const calculators::InputSpec& spec = m_calc->inputs[i];
        const auto at = std::find_if(m_compare->inputs.begin(), m_compare->inputs.end(),
                                     [&spec](const calculators::InputSpec& o) { return o.key == spec.key; });
        if (at == m_compare->inputs.end())
            continue;
        calculators::Inputs::Value value = values[i];
        if (spec.kind == calculators::InputKind::Date) {
            // Given or the fresh window's: a row that leaves a date empty takes the other year's own default.
            const bool given = std::any_of(m_columns.begin(), m_columns.end(), [&](const RunColumn& column) {
                return column.role == ColumnRole::Input && column.input == i &&
                       !row.cells[static_cast<std::size_t>(&column - m_columns.data())].empty();
            });
            if (!given)
                continue;
            CivilDate date = CivilFromDayNumber(static_cast<int>(value.number));
            date.year += yearsLater;
            // Keeps the day within the moved month: 29 February moved one year later becomes the
            // 28th.
            date.day = std::min(date.day, DaysInMonth(date.year, date.month));
            value.number = DayNumberFromCivil(date);
        }
        other[static_cast<std::size_t>(at - m_compare->inputs.begin())] = std::move(value);
    }
    return other;
}

// Clears the row's read problem, since the edit replaces the cells it came from, then recalculates
// that row alone.
void PayrollRun::SetCell(std::size_t row, std::size_t column, std::string text) {
    m_rows[row].cells[column] = std::move(text);
    m_rows[row].readProblem.reset();
    CalculateRow(row);
}

void PayrollRun::InsertRow(std::size_t at, std::vector<std::string> cells) {
    RunRow row;
    row.cells = std::move(cells);
    // The cells are padded or cut to the run's column count before the row is calculated.
    row.cells.resize(m_columns.size());
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    CalculateRow(at);
}

// Hands back the row together with its results, so InsertCalculatedRow can put it back without
// recalculating it.
RunRow PayrollRun::TakeRow(std::size_t at) {
    RunRow row = std::move(m_rows[at]);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(at));
    return row;
}

void PayrollRun::InsertCalculatedRow(std::size_t at, RunRow row) {
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
}

// Returns row indices, which Reorder applies. A column index past the run's own columns names an
// output, compared by its shown, rounded figure. Numbers sort before text and text before empty
// cells, and stable_sort keeps equal rows in order. Descending reverses within each rank only, so
// empty cells stay last.
std::vector<std::size_t> PayrollRun::SortedOrder(std::size_t column, bool descending) const {
    std::vector<std::size_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Each row's key: a number where the cell holds one, else its text; rows with no figure go last.
    struct Key {
        int rank = 2; // 0 number, 1 text, 2 nothing
        double number = 0.0;
        std::string text;
    };
    std::vector<Key> keys(m_rows.size());
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        Key& key = keys[r];
        if (column < m_columns.size()) {
            const std::string& cell = m_rows[r].cells[column];
            const RunColumn& col = m_columns[column];
            if (cell.empty())
                continue;
            key.rank = 1;
            key.text = cell;
            if (col.role == ColumnRole::Input) {
                const calculators::InputSpec& spec = m_calc->inputs[col.input];
                double number = 0.0;
                // A date sorts by its day number, so dates sort in time order rather than as text.
                // A cell that fails to parse sorts as text.
                if (spec.kind == calculators::InputKind::Date) {
                    if (const auto day = ParseDayDate(cell)) {
                        key.rank = 0;
                        key.number = *day;
                    }
                } else if (!calculators::NumberFromText(spec, cell, m_dialect.decimalComma, number)) {
                    key.rank = 0;
                    key.number = number;
                }
            }
        } else if (const auto figure = ShownFigure(r, column - m_columns.size())) {
            key.rank = 0;
            key.number = *figure;
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Key& x = keys[a];
        const Key& y = keys[b];
        if (x.rank != y.rank)
            return x.rank < y.rank;
        if (x.rank == 0)
            return descending ? x.number > y.number : x.number < y.number;
        return descending ? x.text > y.text : x.text < y.text;
    });
    return order;
}

// order must name each current row exactly once: rows are moved out by index, so a repeated index
// would take a row already moved from.
void PayrollRun::Reorder(const std::vector<std::size_t>& order) {
    std::vector<RunRow> rows;
    rows.reserve(order.size());
    for (const std::size_t r : order)
        rows.push_back(std::move(m_rows[r]));
    m_rows = std::move(rows);
}

// Empty text for an error row or an empty slot. A number is formatted as the output is shown, with
// the table's decimal comma; a bool is written as true or false.
std::string PayrollRun::ShownOutput(std::size_t row, std::size_t index) const {
    const RowResult& result = m_rows[row].result;
    if (result.error || index >= result.values.size() || !result.values[index])
        return {};
    const calculators::OutputValue& v = *result.values[index];
    if (const double* d = std::get_if<double>(&v))
        return WithDecimalComma(calculators::ShownText(*d, calculators::ShownAs(*m_calc, index)),
                                m_dialect.decimalComma);
    if (const bool* b = std::get_if<bool>(&v))
        return *b ? "true" : "false";
    return std::get<std::string>(v);
}

std::optional<double> PayrollRun::ShownFigure(std::size_t row, std::size_t index) const {
    return ShownFigureOf(m_rows[row].result, *m_calc, index);
}

// Formats the figure as shown and parses it back with a dot decimal, so sorting and totals use
// what the table displays. E.g. an output shown as a whole number adds as that whole number.
std::optional<double> PayrollRun::ShownFigureOf(const RowResult& result,
                                                const calculators::CalculatorDef& calc,
                                                std::size_t index) const {
    if (result.error || index >= result.values.size() || !result.values[index])
        return std::nullopt;
    const double* d = std::get_if<double>(&*result.values[index]);
    if (!d)
        return std::nullopt;
    double shown = 0.0;
    bool tooLarge = false;
    if (!calculators::ParseNumber(calculators::ShownText(*d, calculators::ShownAs(calc, index)), false, shown,
                                  tooLarge))
        return std::nullopt;
    return shown;
}

bool PayrollRun::IsMoney(std::size_t index) const {
    return !NotMoneyKey(m_calc->outputs[index]);
}

// Outputs that are not money have no total. Where no row gives a shown figure: 0 if an error-free
// row holds any value at that index, nothing if the run has rows but none does, and 0 for a run
// with no rows.
std::optional<double> PayrollRun::Total(std::size_t index) const {
    if (!IsMoney(index))
        return std::nullopt;
    const auto total = SumOfShown([this, index](std::size_t r) { return ShownFigure(r, index); });
    if (total)
        return total;
    // No row has a figure: a total only where the output is a number at all.
    bool numeric = false;
    for (const auto& row : m_rows)
        if (!row.result.error && index < row.result.values.size() && row.result.values[index])
            numeric = true;
    if (!numeric && !m_rows.empty())
        return std::nullopt;
    return 0.0;
}

std::optional<double> PayrollRun::SumOfShown(const std::function<std::optional<double>(std::size_t)>& figure) const {
    // Added in cents, so that the total is exactly the sum of the figures shown.
    long long cents = 0;
    bool any = false;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (const auto shown = figure(r)) {
            // Each figure is rounded to whole cents before adding: 12.34 and 0.10 add as 1234 + 10
            // = 1244 cents, giving 12.44.
            cents += std::llround(*shown * 100.0);
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    return static_cast<double>(cents) / 100.0;
}

// The total of a whole-number output, floored ones included, is shown whole; every other output's
// total gets two decimals.
std::string PayrollRun::ShownTotal(std::size_t index) const {
    const auto total = Total(index);
    if (!total)
        return {};
    const calculators::Shown shown = calculators::ShownAs(*m_calc, index);
    const bool whole = shown == calculators::Shown::Whole || shown == calculators::Shown::WholeFloored;
    return WithDecimalComma(
        calculators::ShownText(*total, whole ? calculators::Shown::Whole : calculators::Shown::TwoDecimals),
        m_dialect.decimalComma);
}

std::size_t PayrollRun::RowsWithError() const {
    return static_cast<std::size_t>(
        std::count_if(m_rows.begin(), m_rows.end(), [](const RunRow& r) { return r.result.error.has_value(); }));
}

std::optional<EmployerSummary> PayrollRun::Summary() const {
    return SummaryOf([this](std::size_t index) { return Total(index); });
}

// Takes its totals from the given function, so Summary passes the run's own Total. The annual
// check's Total alone is tax deducted. Other calculators need TaxDeduction, UIFEmployee and SDL
// outputs, while UIFEmployer may be missing and reads 0. Any other calculator has no summary, and
// a total that is missing reads as 0.
std::optional<EmployerSummary> PayrollRun::SummaryOf(
    const std::function<std::optional<double>(std::size_t)>& totalOf) const {
    const auto index = [this](std::string_view key) -> std::optional<std::size_t> {
        const auto it = std::find(m_calc->outputs.begin(), m_calc->outputs.end(), key);
        if (it == m_calc->outputs.end())
            return std::nullopt;
        return static_cast<std::size_t>(it - m_calc->outputs.begin());
    };
    const auto total = [&](std::string_view key) {
        const auto i = index(key);
        return i ? totalOf(*i).value_or(0.0) : 0.0;
    };
    EmployerSummary s;
    if (m_calc->name == "annual-check") {
        s.taxDeducted = total("Total");
    } else if (index("TaxDeduction") && index("UIFEmployee") && index("SDL")) {
        s.taxDeducted = total("TaxDeduction");
        s.uifEmployee = total("UIFEmployee");
        s.uifEmployer = total("UIFEmployer");
        s.skillsLevy = total("SDL");
    } else {
        return std::nullopt;
    }
    return s;
}

} // namespace salvero::payroll
