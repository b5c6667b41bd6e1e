/*
 * Runs each calculator through the batch runner twice on one JSON Lines case, once plain and once
 * with --display, and compares one output value's text with the unrounded figure and with the
 * shown one. OutputText cuts that text straight out of the answer, so trailing zeros and rounding
 * are compared exactly rather than as parsed numbers. Further tests check the decimal-comma CSV
 * dialect under --display and the notes --list gives for fields shown in whole Rand.
 */
#include "cli/BatchRunner.h"
#include "support/BatchRun.h"

#include <gtest/gtest.h>

#include <string>

// --display: every figure as its window shows it.
namespace salvero::cli {
namespace {

using test::Batch;

// The text of one output value of a JSON Lines answer, as written (3542.00 stays "3542.00").
std::string OutputText(const std::string& answer, const std::string& key) {
    // The quotes and colon in the marker keep "Med" from matching "MedResult"; the search starts
    // at "outputs" so an input of the same name is not taken, and if "outputs" is absent nothing
    // is found.
    const std::string marker = "\"" + key + "\":";
    const auto at = answer.find(marker, answer.find("\"outputs\""));
    if (at == std::string::npos)
        return "(no " + key + " in " + answer + ")";
    const auto from = at + marker.size();
    // The value runs to the next comma or closing brace, so "ScaleTax":23760.00,... gives
    // "23760.00"; if neither follows, substr takes the rest of the answer.
    return answer.substr(from, answer.find_first_of(",}", from) - from);
}

// One row of the table: the calculator, its inputs as a JSON object text, and the output key to
// read.
struct DisplayCase {
    const char* calculator;
    const char* inputs;
    const char* key;
    const char* unrounded; // the default output
    const char* shown;     // with --display
};

// Names the case in gtest failure messages.
std::ostream& operator<<(std::ostream& os, const DisplayCase& c) {
    return os << c.calculator << " " << c.inputs << " " << c.key;
}

class BatchDisplay : public ::testing::TestWithParam<DisplayCase> {};

// The line has no id, so the case is identified only by the parameter printed on failure.
TEST_P(BatchDisplay, WritesTheFigureAsTheWindowShowsIt) {
    const DisplayCase& c = GetParam();
    const std::string line =
        std::string(R"({"calculator": ")") + c.calculator + R"(", "inputs": )" + c.inputs + "}\n";
    const auto raw = Batch({}, line);
    const auto shown = Batch({"--display"}, line);
    // Only the plain run's status is asserted; a failing --display run shows up as the error text
    // from OutputText.
    ASSERT_EQ(raw.status, 0) << raw.out;
    EXPECT_EQ(OutputText(raw.out, c.key), c.unrounded);
    EXPECT_EQ(OutputText(shown.out, c.key), c.shown);
}

// Cases are named by index, Case0 upward, since the calculator names repeat.
INSTANTIATE_TEST_SUITE_P(
    EachCalculator, BatchDisplay,
    ::testing::Values(
        DisplayCase{"tax-scale", R"({"TaxableIncome": 132000.01})", "ScaleTax", "23760.002500000002",
                    "23760.00"},
        // A tiny negative figure shows as 0.00, never -0.00.
        DisplayCase{"tax-scale", R"({"TaxableIncome": -0.004})", "ScaleTax", "-0.00072", "0.00"},
        DisplayCase{"annual-check", R"({"Rem": 200000, "E": "31/08/2009"})", "PAYE", "47294.90410958904",
                    "47294.90"},
        DisplayCase{"annual-check", R"({"Age": 65, "Rem": 100000, "Med": 5000})", "Med", "5000", "5000"},
        DisplayCase{"monthly-check", R"({"Rem": 20000})", "TaxDeduction", "3542", "3542.00"},
        DisplayCase{"monthly-check", R"({"Rem": 20000, "S": "16/04/2009", "E": "30/04/2009"})",
                    "TaxDeduction", "5254.333333333333", "5254.33"},
        // The taxable 60 % of the travel allowance is shown in whole Rand.
        DisplayCase{"monthly-check", R"({"Trav": 1001})", "TaxableTravelAllowance", "600.6", "601"},
        DisplayCase{"monthly-check", R"({"Trav": 1004})", "TaxableTravelAllowance", "602.4", "602"},
        DisplayCase{"weekly-check", R"({"Rem": 4000, "EmployeeUIF": 1, "UIFLimit": 12478})", "UIFEmployee",
                    "28.795384615384613", "28.80"},
        DisplayCase{"daily-check", R"({"Rem": 800, "EmployerUIF": 1, "UIFLimit": 12478.5})", "UIFEmployer",
                    "7.487100000000001", "7.49"},
        DisplayCase{"salvero-annual", R"({"Age": 40, "NetReq": 100000})", "GrossSal", "110053.72",
                    "110053.72"},
        DisplayCase{"salvero-annual", R"({"Age": 40, "NetReq": 100000})", "TrialSalary", "110054",
                    "110054.00"},
        DisplayCase{"ambrovel-annual", R"({"Age": 40, "Package": 300000, "CompCar": 250000})", "OnceOff",
                    "250000", "250000.00"},
        DisplayCase{"travel-allowance",
                    R"({"VehicleValue": 150000, "CloseKmReading": 30000, "PeriodEnd": "29/08/2009"})",
                    "DeductionClaim", "12628.30338", "12628.30"},
        DisplayCase{"travel-allowance", R"({"VehicleValue": 150000, "CloseKmReading": 30000})", "PeriodDays",
                    "365", "365"},
        // The car comparison's fields show Int of each figure: 8244.54 shows 8244.
        DisplayCase{"car-comparison", R"({"PresentTaxableIncome": 100003})", "PresentTaxCommitment",
                    "8244.54", "8244"},
        DisplayCase{"car-comparison", R"({"PresentTaxableIncome": 100003, "ComparisonCarValue": 200001})",
                    "CarTaxableAmount1", "60000.30000000001", "60000"},
        DisplayCase{"company-car", R"({"CompCarValue": 150000, "MaintenancePaidBy": 2, "PeriodOfUse": 7})",
                    "CompCarTaxable1", "24360", "24360.00"},
        // The company house window shows 0 for a negative amount.
        DisplayCase{"company-house", R"({"HouseSalary": 10000, "HousePeriod": 12})", "HouseTaxableAmount",
                    "-1500", "0.00"},
        DisplayCase{"company-house", R"({"HouseSalary": 100000, "HousePeriod": 12})", "HouseRate", "0.15",
                    "0.15"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Semicolon separators go with decimal commas, so the shown UIF figure 28.80 of the JSON case
// appears here as 28,80.
TEST(BatchDisplayCsv, DecimalCommaDialectWritesTheComma) {
    const auto run = Batch({"--format", "csv", "--calculator", "weekly-check", "--display"},
                           "Rem;EmployeeUIF;UIFLimit\r\n4000;1;12478\r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("4000;1;12478;634,69;28,80;0,00;0,00;0;;\r\n"), std::string::npos) << run.out;
}

// --list needs no input; its notes mark the fields --display shows in whole Rand and give the CSV
// column name where it differs from the key.
TEST(BatchDisplay, ListSaysWhereTheWindowShowsWholeRand) {
    const auto run = Batch({"--list"}, "");
    EXPECT_NE(run.out.find("TaxableTravelAllowance (--display: whole, as the window shows it)"),
              std::string::npos);
    EXPECT_NE(run.out.find("TaxCommitment3 (--display: whole Rand, cut down, as the window shows it)"),
              std::string::npos);
    EXPECT_NE(run.out.find("Med (CSV column MedResult)"), std::string::npos);
}

} // namespace
} // namespace salvero::cli
