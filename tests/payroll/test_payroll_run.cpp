/*
 * Checks that a PayrollRun opened from CSV text agrees with the salvero-calc batch tool on the
 * same file, and how its totals, employer summary, edits, sorting, CSV round trip and workbook
 * export behave. OpenRun is the common path: read a CsvTable, take the calculator the file names
 * or else the one chosen, build the run with a PayrollFolder's settings and calculate every row.
 * ReadRecords parses the batch tool's CSV output, and Unzip pulls one member out of a saved
 * workbook. The last tests set another tax year's monthly check beside a 2009/10 run with
 * SetCompare and check its figures, differences, totals and saved columns.
 */
#include "PayrollFixture.h"

#include "payroll/PayrollRun.h"
#include "payroll/PayrollWorkbook.h"
#include "platform/Csv.h"
#include "support/BatchRun.h"
#include "taxrules/TaxYear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace salvero::payroll {
namespace {

using test::PayrollFolder;

// Splits CSV text into records with CsvReader. Next refills the same `fields` vector and returns
// false at the end of input, so each record is copied into `records` before the next read.
std::vector<std::vector<std::string>> ReadRecords(const std::string& text) {
    std::istringstream in(text);
    salvero::CsvReader reader(in);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
    while (reader.Next(fields))
        records.push_back(fields);
    return records;
}

// Returns a run that is already calculated, so callers can read results, totals and summaries at
// once.
PayrollRun OpenRun(const std::string& text, const calculators::SettingsInForce& settings,
                   const std::string& chosen = {}) {
    std::istringstream in(text);
    const CsvTable table = ReadCsvTable(in);
    // A calculator named in the file's calculator column wins over `chosen`. CsvRoundTrip relies
    // on this: it reopens a monthly-check file with weekly-check chosen.
    const std::string name = CalculatorNamedIn(table).value_or(chosen);
    PayrollRun run(test::CalculatorNamed(name), settings, table);
    run.CalculateAll();
    return run;
}

// One parameterised file: the run's calculator, the columns passed to --keep, and the file text in
// its own dialect.
struct FileCase {
    const char* label;
    const char* calculator;
    const char* keep; // the text columns, for salvero-calc --keep
    const char* text;
};

class RunEqualsBatch : public ::testing::TestWithParam<FileCase> {};

// Every row's figures and errors are salvero-calc --display's on the same file, and each total is the sum
// of the figures shown over the rows without an error.
TEST_P(RunEqualsBatch, RowsAndTotals) {
    const FileCase& c = GetParam();
    PayrollFolder folder;
    const PayrollRun run = OpenRun(c.text, folder.settings, c.calculator);

    // The batch tool gets the same calculator and the same settings file as the run, so any
    // difference in figures comes from the run and not from its inputs.
    const auto batch = test::Batch({"--format", "csv", "--calculator", c.calculator, "--display", "--keep",
                                    c.keep, "--settings", folder.settingsFile.string()},
                                   c.text);
    const auto records = ReadRecords(batch.out);
    // One header record, then exactly one record per run row.
    ASSERT_EQ(records.size(), run.RowCount() + 1) << batch.out << batch.err;
    const auto& header = records[0];
    const auto& calc = run.Calculator();
    std::size_t errors = 0;
    for (std::size_t r = 0; r < run.RowCount(); ++r) {
        const auto& expected = records[r + 1];
        ASSERT_EQ(expected.size(), header.size());
        // The batch tool puts a row's error in its last field and leaves it empty when the row
        // calculated.
        const std::string& expectedError = expected.back();
        const auto& result = run.Rows()[r].result;
        if (!expectedError.empty()) {
            ++errors;
            ASSERT_TRUE(result.error) << "row " << r;
            // Only the text after the first ": " is compared, because the batch tool puts a prefix
            // before the message the run stores.
            EXPECT_EQ(expectedError.substr(expectedError.find(": ") + 2), *result.error);
            continue;
        }
        // gtest only evaluates the streamed `*result.error` when the check fails, which is exactly
        // when the error is set.
        EXPECT_FALSE(result.error) << *result.error;
        for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
            // Each output is found by its CSV name rather than by position, because the header
            // also holds the kept columns and the error.
            const auto column = std::find(header.begin(), header.end(), calculators::CsvOutputName(calc, i));
            ASSERT_NE(column, header.end());
            EXPECT_EQ(expected[static_cast<std::size_t>(column - header.begin())], run.ShownOutput(r, i))
                << "row " << r << " " << calc.outputs[i];
        }
    }
    // Every row the batch tool reported with an error must be one the run counts as failed.
    EXPECT_EQ(errors, run.RowsWithError());

    // Only money outputs have totals. ShownFigure is empty for a row with an error, so
    // value_or(0.0) leaves that row out of the sum, and the 0.001 tolerance absorbs rounding.
    for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
        if (!run.IsMoney(i))
            continue;
        double sum = 0.0;
        for (std::size_t r = 0; r < run.RowCount(); ++r)
            sum += run.ShownFigure(r, i).value_or(0.0);
        ASSERT_TRUE(run.Total(i));
        EXPECT_NEAR(sum, *run.Total(i), 0.001) << calc.outputs[i];
    }
}

// Three dialects: semicolons with decimal commas, CRLF line ends and a quoted name containing a
// semicolon; tabs after a UTF-8 byte order mark; and commas with a calculator column. E3's "abc"
// and the "Late" row, whose end date comes before its start, give rows with errors.
INSTANTIATE_TEST_SUITE_P(
    Files, RunEqualsBatch,
    ::testing::Values(
        FileCase{"MonthlySemicolonDecimalComma", "monthly-check", "Name",
                 "id;Name;Age;Rem;Trav;EmployeeUIF\r\n"
                 "E1;Thandi Mokoena;35;18500;3000;1,5\r\n"
                 "E2;Pieter de Wet;67;42000;0;\r\n"
                 "E3;Broken Row;40;abc;0;\r\n"
                 "E4;\"Naidoo; Kumar\";28;9800,00;1200;0,75\r\n"},
        FileCase{"WeeklyTabBom", "weekly-check", "Name",
                 "\xEF\xBB\xBFid\tName\tRem\tWn\tWt\n"
                 "7\tAnna\t4500,50\t5\t5\n"
                 "8\tBen\t3000\t5\t6\n"
                 "9\tCara\t12000,25\t5\t3\n"},
        FileCase{"AnnualCommaCalculatorColumn", "annual-check", "Name,calculator",
                 "id,Name,calculator,Age,Rem,Bon,S,E\n"
                 "1,Zanele,annual-check,45,480000,40000,01/03/2009,28/02/2010\n"
                 "2,Johan,annual-check,70,150000,0,01/09/2009,28/02/2010\n"
                 "3,Late,annual-check,30,100000,0,01/09/2009,01/08/2009\n"}),
    [](const auto& info) { return std::string(info.param.label); });

// An empty calculator cell in the first row does not hide the name in the second. A table without
// the column gives an empty optional.
TEST(PayrollRun, CalculatorColumnNamesTheCalculator) {
    std::istringstream in("id,calculator,Rem\n1,,100\n2,weekly-check,200\n");
    EXPECT_EQ(CalculatorNamedIn(ReadCsvTable(in)), "weekly-check");
    std::istringstream none("id,Rem\n1,100\n");
    EXPECT_FALSE(CalculatorNamedIn(ReadCsvTable(none)));
}

// The first row names the run's calculator, monthly-check. The second row names daily-check, so it
// becomes an error that mentions that name. The UIFEmployee total therefore equals row 0's figure
// alone.
TEST(PayrollRun, RowNamingAnotherCalculatorIsAnErrorLeftOutOfTheTotals) {
    PayrollFolder folder;
    const PayrollRun run = OpenRun("calculator,Rem\nmonthly-check,10000\ndaily-check,500\n", folder.settings);
    ASSERT_EQ(run.RowCount(), 2u);
    EXPECT_FALSE(run.Rows()[0].result.error);
    ASSERT_TRUE(run.Rows()[1].result.error);
    EXPECT_NE(run.Rows()[1].result.error->find("daily-check"), std::string::npos);
    const auto& outputs = run.Calculator().outputs;
    const auto uif = static_cast<std::size_t>(std::find(outputs.begin(), outputs.end(), "UIFEmployee") - outputs.begin());
    EXPECT_EQ(run.Total(uif), run.ShownFigure(0, uif));
}

// Row 0 starts as an error, so the first total is row 1's alone: 1 % of 10000 is 100,00. After the
// edit, row 0 earns 20000, which is capped at the limit and gives 124,78, so the total becomes
// 100,00 + 124,78 = 224,78.
TEST(PayrollRun, EditedCellRecalculatesItsRow) {
    PayrollFolder folder;
    PayrollRun run = OpenRun("id;Rem\n1;abc\n2;10000\n", folder.settings, "monthly-check");
    ASSERT_TRUE(run.Rows()[0].result.error);
    const std::string before = run.ShownTotal(2); // UIFEmployee
    run.SetCell(0, 1, "20000");
    EXPECT_FALSE(run.Rows()[0].result.error);
    EXPECT_EQ(run.ShownOutput(0, 2), "124,78"); // 1 % of the R 12 478 limit, decimal comma as the file
    EXPECT_EQ(before, "100,00");
    EXPECT_EQ(run.ShownTotal(2), "224,78");
}

// A record shorter than the header is an error. Setting the missing third cell completes it, and
// the row then calculates.
TEST(PayrollRun, ShortRecordIsAnErrorUntilEdited) {
    PayrollFolder folder;
    PayrollRun run = OpenRun("id,Rem,Com\n1,10000\n", folder.settings, "monthly-check");
    ASSERT_TRUE(run.Rows()[0].result.error);
    EXPECT_EQ(*run.Rows()[0].result.error, "the row has 2 fields but the header names 3");
    run.SetCell(0, 2, "0");
    EXPECT_FALSE(run.Rows()[0].result.error);
}

// Two rows at 10000 and 20000. UIF for each side is 100 plus the capped 124.78, and the skills
// levy is 1 % of each wage, 100 + 200. The company-car calculator yields no employer summary.
TEST(PayrollRun, EmployerSummaryOfTaxChecks) {
    PayrollFolder folder;
    const PayrollRun run = OpenRun("id,Rem\n1,10000\n2,20000\n", folder.settings, "monthly-check");
    const auto summary = run.Summary();
    ASSERT_TRUE(summary);
    EXPECT_DOUBLE_EQ(summary->uifEmployee, 100.0 + 124.78);
    EXPECT_DOUBLE_EQ(summary->uifEmployer, 100.0 + 124.78);
    EXPECT_DOUBLE_EQ(summary->skillsLevy, 100.0 + 200.0);
    EXPECT_GT(summary->taxDeducted, 0.0);
    EXPECT_DOUBLE_EQ(summary->Sum(),
                     summary->taxDeducted + summary->uifEmployee + summary->uifEmployer + summary->skillsLevy);
    EXPECT_FALSE(OpenRun("CompCarValue\n100000\n", folder.settings, "company-car").Summary());
}

// Saved as CSV and opened again, a run is the same run, in the same dialect, and names its calculator.
TEST(PayrollRun, CsvRoundTrip) {
    PayrollFolder folder;
    const std::string text = "\xEF\xBB\xBFid;Name;Age;Rem;Trav\r\nE1;\"Smit; Jan\";35;18500;3000\r\nE2;Bad;40;x;0\r\n";
    const PayrollRun run = OpenRun(text, folder.settings, "monthly-check");
    const std::string saved = run.ToCsv();
    EXPECT_EQ(saved.rfind("\xEF\xBB\xBF" "calculator;id;Name;Age;Rem;Trav;TaxDeduction;", 0), 0u) << saved;
    EXPECT_NE(saved.find("\r\nmonthly-check;E1;"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\n"), std::string::npos);
    // Opened with another calculator chosen, the file's own calculator is the run's.
    const PayrollRun again = OpenRun(saved, folder.settings, "weekly-check");
    EXPECT_EQ(again.Calculator().name, "monthly-check");
    // The reopened run has one column more than the first run: the calculator column the save
    // added. Every row's cells are the old ones with the calculator name in front.
    ASSERT_EQ(again.Columns().size(), run.Columns().size() + 1);
    ASSERT_EQ(again.RowCount(), run.RowCount());
    for (std::size_t r = 0; r < run.RowCount(); ++r) {
        std::vector<std::string> cells{"monthly-check"};
        cells.insert(cells.end(), run.Rows()[r].cells.begin(), run.Rows()[r].cells.end());
        EXPECT_EQ(again.Rows()[r].cells, cells);
        EXPECT_EQ(again.Rows()[r].result.error, run.Rows()[r].result.error);
        for (std::size_t i = 0; i < run.Calculator().outputs.size(); ++i)
            EXPECT_EQ(again.ShownOutput(r, i), run.ShownOutput(r, i));
    }
    // Saving the reopened run reproduces the saved text byte for byte.
    EXPECT_EQ(again.ToCsv(), saved);
}

// A run built without a table has no rows, and its columns come from the calculator's inputs.
TEST(PayrollRun, SortAndEmptyRun) {
    PayrollFolder folder;
    PayrollRun run(test::CalculatorNamed("monthly-check"), folder.settings);
    ASSERT_GE(run.Columns().size(), 3u);
    EXPECT_EQ(run.Columns()[0].name, "id");
    EXPECT_EQ(run.Columns()[1].name, "Name");
    for (const auto& column : run.Columns())
        EXPECT_NE(column.name, "UIFLimit"); // settings come from the settings store
    run.InsertRow(0, {"1", "A", "30", "5000"});
    run.InsertRow(1, {"2", "B", "30", "30000"});
    run.InsertRow(2, {"3", "C", "30", "700"});
    // Column 3 holds Rem, which is 5000, 30000 and 700 here. With true the order puts B's 30000
    // first and C's 700 last. Reorder then applies the order SortedOrder returned.
    run.Reorder(run.SortedOrder(3, true));
    EXPECT_EQ(run.Rows()[0].cells[1], "B");
    EXPECT_EQ(run.Rows()[2].cells[1], "C");
    // The index equal to Columns().size() is one past the inputs, which here is the first output.
    // With false the order puts B's, the largest figure, last.
    run.Reorder(run.SortedOrder(run.Columns().size(), false)); // the first output: tax deduction
    EXPECT_EQ(run.Rows()[2].cells[1], "B");
}

// Runs `unzip -p` through a pipe and returns the member's bytes. It returns an empty string when
// the pipe cannot be opened, and callers check for that emptiness. The file path is quoted but the
// member name is not.
std::string Unzip(const std::string& file, const std::string& member) {
    const std::string command = "unzip -p '" + file + "' " + member;
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// The workbook holds numbers as numbers, a frozen header row and the totals row.
TEST(PayrollWorkbook, NumbersFrozenHeaderAndTotals) {
    PayrollFolder folder;
    const PayrollRun run =
        OpenRun("id;Name;Rem\nE1;Ann;10000\nE2;Bob;20000\nE3;Err;x\n", folder.settings, "monthly-check");
    const std::string path = (folder.dir / "run.xlsx").string();
    // SaveWorkbook returns false on success; UnwritableFolderIsAnError expects true when the save
    // fails.
    ASSERT_FALSE(SaveWorkbook(run, path));
    const std::string sheet = Unzip(path, "xl/worksheets/sheet1.xml");
    const std::string strings = Unzip(path, "xl/sharedStrings.xml");
    ASSERT_FALSE(sheet.empty());
    EXPECT_NE(sheet.find("<pane ySplit=\"1\""), std::string::npos) << sheet;
    // Rem of E2 and the total of UIFEmployee (100 + 124.78) as numeric cells, not shared strings.
    EXPECT_NE(sheet.find("<v>20000</v>"), std::string::npos);
    // 224.78 is the UIFEmployee total: 100 for E1 and 124.78 for E2, whose 20000 is capped. E3 has
    // an error and adds nothing.
    EXPECT_NE(sheet.find("<v>224.78</v>"), std::string::npos) << sheet;
    EXPECT_NE(strings.find(">Total<"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.dir), {}), 2); // no temporary left
}

TEST(PayrollWorkbook, UnwritableFolderIsAnError) {
    PayrollFolder folder;
    const PayrollRun run = OpenRun("Rem\n100\n", folder.settings, "monthly-check");
    EXPECT_TRUE(SaveWorkbook(run, (folder.dir / "no-such-folder" / "run.xlsx").string()));
}

// A tax check's run heads every column it makes and every figure with the caption its window gives it,
// never with the batch tool's key, in every year (a later year's inputs included).
TEST(PayrollRunHeaders, TaxChecksShowNoBatchKey) {
    PayrollFolder folder;
    // The windows' captions that are these very words.
    const std::set<std::string> captionIsKey{"Age", "SITE", "PAYE", "Total"};
    // Checks both an early year and a later year, whose inputs may differ. Keys are every output
    // plus every input column, and each key must have a caption other than itself, except the few
    // whose caption is the same word.
    for (const TaxYearFacts* year : {&TaxYear2010, &TaxYear2026}) {
        for (const char* name : {"annual-check", "monthly-check", "weekly-check", "daily-check"}) {
            SCOPED_TRACE(std::string(name) + " " + year->Label);
            const calculators::CalculatorDef& calculator = *calculators::CalculatorsFor(*year).Find(name);
            const PayrollRun run(calculator, folder.settings);
            std::vector<std::string> keys = calculator.outputs;
            for (const RunColumn& column : run.Columns())
                if (column.role == ColumnRole::Input)
                    keys.push_back(column.name);
            for (const std::string& key : keys)
                if (!captionIsKey.count(key)) {
                    EXPECT_NE(CaptionOf(key), key);
                }
        }
    }
}

// ---- two tax years side by side ----

const calculators::CalculatorDef& MonthlyOf(const TaxYearFacts& year) {
    // Find's result is dereferenced without a check, so "monthly-check" must exist in every year
    // passed in.
    return *calculators::CalculatorsFor(year).Find("monthly-check");
}

PayrollRun ComparedRun(const std::string& text, const calculators::SettingsInForce& settings,
                       const TaxYearFacts& other) {
    std::istringstream in(text);
    // The base run is always 2009/10's monthly check; only the year beside it varies.
    PayrollRun run(MonthlyOf(TaxYear2010), settings, ReadCsvTable(in));
    run.SetCompare(&MonthlyOf(other));
    return run;
}

std::size_t OutputIndex(const PayrollRun& run, const std::string& key) {
    const auto& outputs = run.Calculator().outputs;
    return static_cast<std::size_t>(std::find(outputs.begin(), outputs.end(), key) - outputs.begin());
}

long long Cents(double amount) {
    // Rounds to whole cents, so sums and differences compare exactly instead of through
    // floating-point noise.
    return std::llround(amount * 100.0);
}

// E1 carries a pay period, E2 leaves Trav and both dates empty so defaults apply, and E3's "x"
// makes it an error row in both years.
constexpr const char* kTwoEmployees = "id;Name;Age;Rem;Trav;S;E\n"
                                      "E1;Ann;40;30000;2000;16/04/2009;30/04/2009\n"
                                      "E2;Bob;70;12000;;;\n"
                                      "E3;Err;30;x;;;\n";

// Each compared figure of the other year, its difference and both years' totals agree to the cent; a row
// with an error has no figure in either year and stays out of every total.
TEST(PayrollCompare, DifferencesAndTotalsAddUpInBothYears) {
    PayrollFolder folder;
    const PayrollRun run = ComparedRun(kTwoEmployees, folder.settings, TaxYear2026);
    std::vector<std::string> compared;
    for (const std::size_t i : run.ComparedOutputs())
        compared.push_back(run.Calculator().outputs[i]);
    EXPECT_EQ(compared, (std::vector<std::string>{"TaxDeduction", "UIFEmployee", "UIFEmployer", "SDL"}));
    for (const std::size_t i : run.ComparedOutputs()) {
        long long other = 0;
        long long difference = 0;
        for (std::size_t r = 0; r < 2; ++r) {
            ASSERT_TRUE(run.CompareFigure(r, i)) << r << " " << run.Rows()[r].compare.error.value_or("");
            ASSERT_TRUE(run.Difference(r, i));
            // For each row and each compared output, the difference is the other year's figure
            // minus this year's, checked in cents.
            EXPECT_EQ(Cents(*run.Difference(r, i)), Cents(*run.CompareFigure(r, i)) - Cents(*run.ShownFigure(r, i)));
            other += Cents(*run.CompareFigure(r, i));
            difference += Cents(*run.Difference(r, i));
        }
        EXPECT_FALSE(run.CompareFigure(2, i));
        EXPECT_FALSE(run.Difference(2, i));
        // Both totals are the cent sums over E1 and E2 only, since E3 has no figure in either
        // year.
        EXPECT_EQ(Cents(*run.CompareTotal(i)), other);
        EXPECT_EQ(Cents(*run.DifferenceTotal(i)), difference);
        EXPECT_EQ(Cents(*run.DifferenceTotal(i)), Cents(*run.CompareTotal(i)) - Cents(*run.Total(i)));
    }
    const auto summary = run.CompareSummary();
    ASSERT_TRUE(summary);
    // The other year's summary is built from the same compared totals as the columns.
    EXPECT_EQ(Cents(summary->taxDeducted), Cents(*run.CompareTotal(OutputIndex(run, "TaxDeduction"))));
    EXPECT_EQ(Cents(summary->skillsLevy), Cents(*run.CompareTotal(OutputIndex(run, "SDL"))));
}

// The same calculator of the same year beside itself: every figure equal and every difference 0, the
// period's dates and the defaults taken alike.
TEST(PayrollCompare, SameYearBesideItselfDiffersByNothing) {
    PayrollFolder folder;
    const PayrollRun run = ComparedRun(kTwoEmployees, folder.settings, TaxYear2010);
    ASSERT_FALSE(run.ComparedOutputs().empty());
    for (std::size_t r = 0; r < 2; ++r)
        for (const std::size_t i : run.ComparedOutputs()) {
            // Comparing the year with itself must give identical optional figures, including the
            // dates and the defaults, so every difference is exactly 0.0.
            EXPECT_EQ(run.CompareFigure(r, i), run.ShownFigure(r, i)) << r << " " << i;
            EXPECT_EQ(run.Difference(r, i), 0.0);
        }
}

// Saved, the comparison is two columns for each compared figure and the other year's error; opened again,
// those columns are worked out afresh, never kept as the clerk's own.
TEST(PayrollCompare, SavedWithBothYearsAndOpenedAgainAsTheSameRun) {
    PayrollFolder folder;
    const PayrollRun run = ComparedRun(kTwoEmployees, folder.settings, TaxYear2026);
    const std::string saved = run.ToCsv();
    const std::string header = saved.substr(0, saved.find('\n'));
    // After message and error, each compared output gets a "<key> 2025/2026" column and a "<key>
    // difference" column, followed by the other year's error.
    EXPECT_NE(header.find(";message;error;TaxDeduction 2025/2026;TaxDeduction difference;UIFEmployee 2025/2026;"
                          "UIFEmployee difference;UIFEmployer 2025/2026;UIFEmployer difference;SDL 2025/2026;"
                          "SDL difference;error 2025/2026"),
              std::string::npos)
        << header;
    const std::size_t tax = OutputIndex(run, "TaxDeduction");
    // The E1 line of the saved text, from its id up to the line end.
    const std::string first = saved.substr(saved.find("E1;Ann"), saved.find('\n', saved.find("E1;Ann")) - saved.find("E1;Ann"));
    EXPECT_NE(first.find(run.ShownAmount(*run.CompareFigure(0, tax)) + ";" + run.ShownAmount(*run.Difference(0, tax))),
              std::string::npos)
        << first;

    std::istringstream in(saved);
    PayrollRun again(MonthlyOf(TaxYear2010), folder.settings, ReadCsvTable(in));
    // On reopening, the comparison columns are not kept as inputs; only the calculator column is
    // added. Setting the same comparison then rebuilds them and gives the same file, and clearing
    // it with nullptr drops them.
    EXPECT_EQ(again.Columns().size(), run.Columns().size() + 1); // the calculator column only
    again.SetCompare(&MonthlyOf(TaxYear2026));
    EXPECT_EQ(again.ToCsv(), saved);
    again.SetCompare(nullptr);
    EXPECT_EQ(again.ToCsv().find("difference"), std::string::npos);
}

TEST(PayrollCompare, WorkbookHoldsBothYearsAndBothSummaries) {
    PayrollFolder folder;
    const PayrollRun run = ComparedRun(kTwoEmployees, folder.settings, TaxYear2026);
    const std::string path = (folder.dir / "compared.xlsx").string();
    ASSERT_FALSE(SaveWorkbook(run, path));
    const std::string strings = Unzip(path, "xl/sharedStrings.xml");
    // The header words for both years and the base year's label are stored as shared strings.
    for (const char* expected : {"TaxDeduction 2025/2026", "SDL difference", "error 2025/2026", "2009/2010"})
        EXPECT_NE(strings.find(expected), std::string::npos) << expected;
    const std::string sheet = Unzip(path, "xl/worksheets/sheet1.xml");
    const auto total = run.CompareTotal(OutputIndex(run, "UIFEmployee"));
    ASSERT_TRUE(total);
    char number[32];
    // The other year's UIFEmployee total must appear as a numeric cell written with %g.
    std::snprintf(number, sizeof number, "<v>%g</v>", *total);
    EXPECT_NE(sheet.find(number), std::string::npos) << number;
}

} // namespace
} // namespace salvero::payroll
