/*
 * Drives the batch command line through test::Batch, feeding it JSON or CSV text as input and
 * checking the lines and exit status it writes back. OneLine wraps a single calculator request and
 * checks that the status agrees with whether the reply carries an error, then parses the reply.
 * The parameterised suites compare figures to within half a cent, figures to the last bit, and
 * whole error texts. The remaining tests cover every output of one monthly line, a refused line
 * not carrying into the next, CSV header and rows, and the --list summary.
 */
#include "cli/BatchRunner.h"
#include "support/BatchRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace salvero::cli {
namespace {

using nlohmann::json;

using test::Batch;

// Builds the request `{"calculator": ..., "inputs": ...}` by plain string joining with no extra
// arguments, so inputs must already be valid JSON object text. Only the first line of the output
// is read and parsed, so each case must send exactly one request.
json OneLine(const std::string& calculator, const std::string& inputs) {
    const auto run = Batch({}, R"({"calculator": ")" + calculator + R"(", "inputs": )" + inputs + "}\n");
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    // Ties the status to the reply: 1 when the raw line contains the quoted word "error" anywhere,
    // 0 otherwise. Every figure and error case therefore also checks the exit status.
    EXPECT_EQ(run.status, line.find("\"error\"") == std::string::npos ? 0 : 1);
    return json::parse(line);
}

// One figure check: which calculator, its inputs as JSON text, the output key to read and the
// value expected there.
struct FigureCase {
    const char* calculator;
    const char* inputs;
    const char* key;
    double value; // to the cent
};

// Lets gtest print a failing parameter as its calculator, inputs and key instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const FigureCase& c) {
    return os << c.calculator << " " << c.inputs << " " << c.key;
}

class TaxCheckBatchFigures : public ::testing::TestWithParam<FigureCase> {};

// ASSERT stops the case before a missing outputs object is indexed. The 0.005 tolerance allows
// half a cent either way of the expected figure.
TEST_P(TaxCheckBatchFigures, LineGivesTheWindowsFigure) {
    const json line = OneLine(GetParam().calculator, GetParam().inputs);
    ASSERT_TRUE(line.contains("outputs")) << line;
    EXPECT_NEAR(line["outputs"][GetParam().key].get<double>(), GetParam().value, 0.005) << line;
}

// Left-out inputs take the fresh window's values: the whole tax year (annual), March 2009 (monthly),
// seven days of seven (weekly), amounts 0, and the settings 0 (the settings store of the tests holds zeros).
INSTANTIATE_TEST_SUITE_P(
    FreshWindowDefaults, TaxCheckBatchFigures,
    ::testing::Values(
        FigureCase{"annual-check", R"({"Rem": 200000})", "Total", 31004},
        FigureCase{"annual-check", R"({"Rem": 200000, "E": "31/08/2009"})", "PAYE", 47294.90},
        FigureCase{"annual-check", R"({"Rem": 200000, "Med": 5000})", "Med", 0},
        FigureCase{"annual-check", R"({"Age": 65, "Rem": 100000, "Med": 5000})", "Med", 5000},
        FigureCase{"annual-check", R"({"Age": 65, "Rem": 100000, "Med": 5000.55})", "Med", 5000.55},
        FigureCase{"weekly-check", R"({"Age": 65, "Rem": 4000, "Pen": 100.25, "Med": 20.75})", "Med", 20.75},
        FigureCase{"monthly-check", R"({"Rem": 20000})", "TaxDeduction", 3542},
        FigureCase{"monthly-check", R"({"Rem": 20000})", "UIFEmployee", 0},
        FigureCase{"monthly-check", R"({"Rem": 20000, "S": "16/04/2009", "E": "30/04/2009"})", "TaxDeduction",
                   5254.33},
        FigureCase{"monthly-check", R"({"Trav": 1001})", "TaxableTravelAllowance", 600.6},
        FigureCase{
            "monthly-check",
            R"({"Age": 40, "Rem": 5000, "Com": 1000, "EmployeeUIF": 1, "SkillLevy": 1, "UIFLimit": 10000})",
            "SDL", 60},
        FigureCase{"weekly-check", R"({"Rem": 4000})", "TaxDeduction", 634.69},
        FigureCase{"weekly-check", R"({"Rem": 4000, "Wn": 5, "Wt": 3})", "TaxDeduction", 892.35},
        FigureCase{"weekly-check", R"({"Rem": 4000, "EmployeeUIF": 1, "UIFLimit": 10000})", "UIFEmployee",
                   23.08},
        FigureCase{"weekly-check", R"({"Rem": 4000.5, "Bon": 0.25})", "TaxDeduction", 634.88},
        FigureCase{"daily-check", R"({"Rem": 100, "Bon": 2000})", "TaxDeduction", 340.62},
        FigureCase{"daily-check", R"({"Rem": 800, "EmployerUIF": 1, "SkillLevy": 1, "UIFLimit": 10000})",
                   "UIFEmployer", 6}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Same cases shape as the figure suite, but the comparison below is exact, so the double must
// match bit for bit.
class TaxCheckBatchExactFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(TaxCheckBatchExactFigures, LineGivesTheFigureToTheLastBit) {
    const json line = OneLine(GetParam().calculator, GetParam().inputs);
    ASSERT_TRUE(line.contains("outputs")) << line;
    // EXPECT_EQ on doubles has no tolerance. A formula that gives the same cent but reaches it by
    // another grouping of operations fails here.
    EXPECT_EQ(line["outputs"][GetParam().key].get<double>(), GetParam().value) << line;
}

// Each figure is computed in the order the rules write it; the regrouping named beside it (the same
// sum on paper) ends in another last digit.
INSTANTIATE_TEST_SUITE_P(
    WrittenOrder, TaxCheckBatchExactFigures,
    ::testing::Values(
        // 52 × (Wn / Wt) × net and (tax − rebate) / 52 × Wt / Wn; not 52 × Wn / Wt × net, nor
        // (tax − rebate) × Wt / (52 × Wn).
        FigureCase{"weekly-check", R"({"Rem": 17403.18, "Wn": 7, "Wt": 3})", "TaxDeduction",
                   6410.7555164835185},
        // Weekly limit 12478 × 12 / 52, not 12478 × (12 / 52).
        FigureCase{"weekly-check", R"({"Rem": 4000, "EmployeeUIF": 1, "UIFLimit": 12478})", "UIFEmployee",
                   28.795384615384613},
        // Daily limit 12478.5 × 12 / 200, not 12478.5 × (12 / 200).
        FigureCase{"daily-check", R"({"Rem": 800, "EmployerUIF": 1, "UIFLimit": 12478.5})", "UIFEmployer",
                   7.487100000000001},
        // UIF is base × % / 100; the levy is base × (% / 100).
        FigureCase{"daily-check",
                   R"({"Rem": 4538.53, "EmployeeUIF": 1.1, "SkillLevy": 1.1, "UIFLimit": 999999.99})",
                   "UIFEmployee", 49.923829999999995},
        FigureCase{"daily-check",
                   R"({"Rem": 4538.53, "EmployeeUIF": 1.1, "SkillLevy": 1.1, "UIFLimit": 999999.99})", "SDL",
                   49.92383},
        // (tax − rebate) / 261, not tax / 261 − rebate / 261.
        FigureCase{"daily-check", R"({"Rem": 2509.5})", "TaxDeduction", 747.8766283524903},
        // Part year: x × 365 / N before the scale and figure × N / 365 after it, not × (365 / N) or × (N /
        // 365).
        FigureCase{"annual-check", R"({"Rem": 134179, "E": "30/08/2009"})", "PAYE", 24941.864383561642},
        FigureCase{"annual-check", R"({"Rem": 134179, "E": "30/08/2009"})", "Total", 25465.294520547945}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// One monthly line with all three percentages at 1 and a limit of 12000. The UIF outputs of 120
// match 1% of the 12000 limit rather than of the 20000 remuneration, while SDL's 200 matches 1% of
// the full 20000.
TEST(TaxCheckBatch, MonthlyLineAnswersEveryOutput) {
    const json line =
        OneLine("monthly-check", R"({"Age": 40, "Rem": 20000, "EmployeeUIF": 1, "EmployerUIF": 1, )"
                                 R"("SkillLevy": 1, "UIFLimit": 12000})");
    // json equality ignores key order but needs the same key set, so an added or dropped output
    // key fails as well as a wrong figure.
    EXPECT_EQ(line["outputs"],
              json::parse(R"({"TaxDeduction": 3542, "TaxableTravelAllowance": 0, "UIFEmployee": 120,
                              "UIFEmployer": 120, "SDL": 200, "Med": 0})"));
    EXPECT_FALSE(line.contains("message"));
}

// One refusal case: the calculator, inputs, and the complete error text expected in the reply.
struct ErrorCase {
    const char* calculator;
    const char* inputs;
    const char* error; // the whole error text
};

// Prints a failing case by calculator and inputs only.
std::ostream& operator<<(std::ostream& os, const ErrorCase& c) {
    return os << c.calculator << " " << c.inputs;
}

class TaxCheckBatchErrors : public ::testing::TestWithParam<ErrorCase> {};

// A refused line must carry no outputs, and its error must equal the expected text exactly.
// Through OneLine, each case also requires status 1.
TEST_P(TaxCheckBatchErrors, LineIsRefusedWithThisText) {
    const json line = OneLine(GetParam().calculator, GetParam().inputs);
    EXPECT_FALSE(line.contains("outputs"));
    EXPECT_EQ(line["error"], GetParam().error);
}

// Left-out inputs still take the fresh window's values here. E alone as 30/04/2009 meets the
// monthly default S in March 2009 and so fails the same-month rule. The range messages echo the
// value exactly as given, for example 9999999.995. A key that a calculator does not take, such as
// Wn for daily-check or UIFLimit for annual-check, is refused with an unknown-key text naming
// both.
INSTANTIATE_TEST_SUITE_P(
    WindowMessagesAndRanges, TaxCheckBatchErrors,
    ::testing::Values(
        ErrorCase{"monthly-check", R"({"S": "31/03/2009", "E": "01/04/2009"})",
                  "The Start and End dates entered must be for the same Month"},
        ErrorCase{"monthly-check", R"({"S": "15/03/2009", "E": "10/03/2009"})",
                  "The Start date entered must be before the End date"},
        ErrorCase{"monthly-check", R"({"E": "30/04/2009"})",
                  "The Start and End dates entered must be for the same Month"},
        ErrorCase{"weekly-check", R"({"Wn": 5, "Wt": 6})",
                  "The number of 'Normal work-week' days must be = to or larger than 'This work-week'."},
        ErrorCase{"weekly-check", R"({"Wt": 0})", "The number of 'This work-week' days must be at least 1."},
        ErrorCase{"annual-check", R"({"S": "15/03/2009", "E": "14/03/2009"})",
                  "The date entered is not correct please enter a date between 15/03/2009 and 28/02/2010"},
        ErrorCase{"annual-check", R"({"S": "28/02/2009"})",
                  "S is 28/02/2009, outside the range 01/03/2009 to 28/02/2010"},
        ErrorCase{"annual-check", R"({"Rem": 100000000})",
                  "Rem is 100000000, outside the range 0 to 99999999.99"},
        ErrorCase{"monthly-check", R"({"Age": 1000})", "Age is 1000, outside the range 0 to 999"},
        ErrorCase{"weekly-check", R"({"Wn": 8})", "Wn is 8, outside the range 0 to 7"},
        ErrorCase{"weekly-check", R"({"Med": 1000000})", "Med is 1000000, outside the range 0 to 999999.99"},
        ErrorCase{"daily-check", R"({"Rem": 9999999.995})",
                  "Rem is 9999999.995, outside the range 0 to 9999999.99"},
        ErrorCase{"daily-check", R"({"SkillLevy": 100.5})", "SkillLevy is 100.5, outside the range 0 to 100"},
        ErrorCase{"daily-check", R"({"Wn": 5})", "unknown input key \"Wn\" for daily-check"},
        ErrorCase{"annual-check", R"({"UIFLimit": 1})", "unknown input key \"UIFLimit\" for annual-check"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Two lines go through one run, with the calculator fixed by --calculator so the lines carry only
// inputs. The first line, with Wt 0, is refused and reported with "line": 1. The second must still
// give the default weekly figure of 634.69, so neither its Rem nor the refused Wt carried over.
TEST(TaxCheckBatch, EachLineIsAFreshWindow) {
    // A refused line keeps nothing and lends nothing: the next line starts from the defaults again.
    const auto run = Batch({"--calculator", "weekly-check"}, R"({"inputs": {"Rem": 4000, "Wt": 0}}
{"inputs": {"Rem": 4000}}
)");
    // One refused line is enough to end the whole run with status 1, even though the other line is
    // answered.
    EXPECT_EQ(run.status, 1);
    std::istringstream lines(run.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(json::parse(first)["line"], 1);
    EXPECT_NEAR(json::parse(second)["outputs"]["TaxDeduction"].get<double>(), 634.69, 0.005);
}

TEST(TaxCheckBatch, CsvRowsOfTheMonthlyCheck) {
    const auto run = Batch({"--format", "csv", "--calculator", "monthly-check"},
                           "Rem,S,E\r\n20000,01/03/2009,31/03/2009\r\n20000,31/03/2009,01/04/2009\r\n");
    EXPECT_EQ(run.status, 1);
    std::istringstream rows(run.out);
    std::string header, r1, r2;
    std::getline(rows, header);
    std::getline(rows, r1);
    std::getline(rows, r2);
    EXPECT_EQ(
        header,
        "Rem,S,E,TaxDeduction,TaxableTravelAllowance,UIFEmployee,UIFEmployer,SDL,MedResult,message,error\r");
    EXPECT_EQ(r1, "20000,01/03/2009,31/03/2009,3542,0,0,0,0,0,,\r");
    EXPECT_EQ(
        r2, "20000,31/03/2009,01/04/2009,,,,,,,,line 3: The Start and End dates entered must be for the same "
            "Month\r");
}

// With empty input, --list must exit 0 and mention the four calculators, the date defaults and
// ranges, the day-count input, the travel output and each window message. Only presence as a
// substring is checked, not layout or order.
TEST(TaxCheckBatch, ListGivesDefaultsRangesAndTheWindowsMessages) {
    const auto run = Batch({"--list"}, "");
    EXPECT_EQ(run.status, 0);
    for (const char* part :
         {"annual-check", "monthly-check", "weekly-check", "daily-check",
          "date, default 31/03/2009, range 01/03/2009 to 28/02/2010",
          "date, default 28/02/2010, range 01/03/2009 to 28/02/2010", "whole number, default 7, range 0 to 7",
          "TaxableTravelAllowance", "The Start and End dates entered must be for the same Month",
          "The Start date entered must be before the End date",
          "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.",
          "The number of 'This work-week' days must be at least 1."})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

} // namespace
} // namespace salvero::cli
