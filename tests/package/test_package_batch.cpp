/*
 * Runs the package calculators through the batch tool and checks the JSON each request line gives
 * back. Most tests go through OneLine, which sends one line naming a calculator and its inputs to
 * the batch runner and parses the first line it prints. The tests cover worked figures for the
 * salvero (net to gross) and ambrovel (package forward) calculators, the no-result state of a
 * fresh window, the error text for bad inputs, the --list text and CSV input. The last test skips
 * OneLine and runs RunJsonLines against the registry of a chosen tax year.
 */
#include "cli/BatchRunner.h"
#include "taxrules/TaxYear.h"
#include "taxrules/TaxYear2022.h"
#include "taxrules/TaxYear2025.h"
#include "support/BatchRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace salvero::cli {
namespace {

using nlohmann::json;

using test::Batch;

// Sends a single request through Batch with no command-line options and returns only the first
// output line as JSON; later lines are dropped. If the tool prints nothing, first stays empty and
// json::parse throws, which fails the calling test.
json OneLine(const std::string& calculator, const json& inputs) {
    const json line = {{"calculator", calculator}, {"inputs", inputs}};
    const auto run = Batch({}, line.dump() + "\n");
    std::istringstream lines(run.out);
    std::string first;
    std::getline(lines, first);
    return json::parse(first);
}

// A net of R100 000 at age 40 gives a whole trial salary of 110 054 but a gross of 110 053.72.
// RALineC works on the trial salary: 110 054 × 15% = 16 508.10.
TEST(PackageBatch, SalveroAnnualGivesTheWindowsFigures) {
    const json r = OneLine("salvero-annual", {{"Age", 40}, {"NetReq", 100000}});
    ASSERT_TRUE(r.contains("outputs")) << r;
    const json& o = r["outputs"];
    EXPECT_EQ(o["TrialSalary"], 110054);
    EXPECT_DOUBLE_EQ(o["GrossSal"].get<double>(), 110053.72);
    EXPECT_DOUBLE_EQ(o["TotCostComp"].get<double>(), 110053.72);
    EXPECT_EQ(o["NoResult"], false);
    EXPECT_EQ(o["RALineA"], "ie: R 3 500 - R0.00 = R3 500.00");
    EXPECT_EQ(o["RALineC"], "ie: R 110 054.00 X 15% = R16 508.10");
    EXPECT_FALSE(r.contains("message"));
}

// With one member on the scheme and R1 000 of employer's medical contribution, 625 is tax free and
// the other 375 is excess. The other expenses 100 + 0 + 50 come to 150.
TEST(PackageBatch, SalveroMonthlyWithMedicalAidAndOtherExpenses) {
    const json o = OneLine("salvero-monthly", {{"Age", 40},
                                               {"NetReq", 10000},
                                               {"MedAidContCC", 1000},
                                               {"PMems", 1},
                                               {"OtherExp", {100, 0, 50}}})["outputs"];
    EXPECT_EQ(o["MedExcess"], 375);
    EXPECT_EQ(o["TaxFreeMed"], 625);
    // The other expenses are taxed and added to the gross salary.
    EXPECT_DOUBLE_EQ(o["GrossSal"].get<double>(), 10000 + o["TaxDeduct"].get<double>() + 150);
}

// The UIF ceiling of 12 000 is below the package, so UIF is 1% of 12 000 = 120, and the skills
// levy is 1% of 20 000 = 200. Cost to company is 20 000 + 120 + 200 = 20 320, and gross is 20 000
// − 3 542 tax − 120 UIF = 16 338. A forward calculation has no trial salary, so that key is
// absent.
TEST(PackageBatch, AmbrovelMonthlyGivesTakeHomeAndCostToCompany) {
    const json o = OneLine("ambrovel-monthly", {{"Age", 40},
                                                {"Package", 20000},
                                                {"EmployeeUIF", 1},
                                                {"EmployerUIF", 1},
                                                {"UIFLimit", 12000},
                                                {"SkillLevy", 1}})["outputs"];
    EXPECT_EQ(o["UIFCont"], 120);
    EXPECT_EQ(o["SkillLevAmt"], 200);
    EXPECT_EQ(o["TaxDeduct"], 3542);
    EXPECT_EQ(o["GrossSal"], 16338);
    EXPECT_EQ(o["TotCostComp"], 20320);
    EXPECT_FALSE(o.contains("TrialSalary"));
}

// With no running cost entered, the car's value shows as a once-off; entering CompCarCC clears it
// to 0.
TEST(PackageBatch, AmbrovelAnnualOnceOffCarCost) {
    const json o =
        OneLine("ambrovel-annual", {{"Age", 40}, {"Package", 300000}, {"CompCar", 250000}})["outputs"];
    EXPECT_EQ(o["OnceOff"], 250000);
    const json withCost = OneLine(
        "ambrovel-annual", {{"Age", 40}, {"Package", 300000}, {"CompCar", 250000}, {"CompCarCC", 9000}});
    EXPECT_EQ(withCost["outputs"]["OnceOff"], 0);
}

// Without NetReq or Package no salary is found, yet the line still returns outputs rather than an
// error. The R/A line then shows R0.00 as its result.
TEST(PackageBatch, EmptyInputsAreAFreshWindowWithoutResult) {
    for (const char* calc : {"salvero-annual", "salvero-monthly", "ambrovel-annual", "ambrovel-monthly"}) {
        const json r = OneLine(calc, json::object());
        ASSERT_TRUE(r.contains("outputs")) << calc << r;
        EXPECT_EQ(r["outputs"]["NoResult"], true);
        EXPECT_EQ(r["outputs"]["GrossSal"], 0);
        EXPECT_EQ(r["outputs"]["RALineA"], "ie: R 3 500 - R0.00 = R0.00");
        EXPECT_FALSE(r.contains("message"));
    }
}

// Without a result the window keeps the R/A and medical entries in their fields and works its totals out
// from them; a batch line is a fresh window, so every other figure is 0.
TEST(PackageBatch, WithoutAResultTheEntriesStayAsTheWindowShowsThem) {
    const json entries = {{"Age", 40}, {"RAEntered", 500}, {"MedDeduct", 1000}, {"MedAidCont", 300}};
    struct Case {
        const char* calculator;
        double gross;
    };
    // The expected gross differs by window and by sign for the same entries: positive for salvero,
    // −1300 for ambrovel.
    for (const Case& c : {Case{"salvero-annual", 1000}, Case{"salvero-monthly", 1300},
                          Case{"ambrovel-annual", -1300}, Case{"ambrovel-monthly", -1300}}) {
        const json r = OneLine(c.calculator, entries);
        ASSERT_TRUE(r.contains("outputs")) << c.calculator << r;
        const json& o = r["outputs"];
        EXPECT_EQ(o["NoResult"], true) << c.calculator;
        EXPECT_EQ(o["RADeduct"], 500) << c.calculator;
        EXPECT_EQ(o["MedDeduct"], 1000) << c.calculator;
        EXPECT_EQ(o["TaxDeduct"], 0) << c.calculator;
        EXPECT_EQ(o["GrossSal"], c.gross) << c.calculator;
    }
}

// Without a directive the R/A deduction is limited to 4 500.15, which is 15% of 30 001. With "y"
// the whole 6 000 is deducted.
TEST(PackageBatch, DirectiveDefaultsToNo) {
    const json limited = OneLine("salvero-annual", {{"Age", 40}, {"NetReq", 30000}, {"RAEntered", 6000}});
    EXPECT_DOUBLE_EQ(limited["outputs"]["RADeduct"].get<double>(), 4500.15);
    const json directed =
        OneLine("salvero-annual", {{"Age", 40}, {"NetReq", 30000}, {"RAEntered", 6000}, {"Directive", "y"}});
    EXPECT_EQ(directed["outputs"]["RADeduct"], 6000);
}

// inputs is raw JSON text that each case parses. error is a fragment that must appear somewhere in
// the returned message, not the whole message.
struct BadInput {
    const char* calculator;
    const char* inputs;
    const char* error;
};

class PackageBatchErrors : public ::testing::TestWithParam<BadInput> {};

TEST_P(PackageBatchErrors, NameTheProblem) {
    // An error reply carries an "error" key and no "outputs" key, so ASSERT stops the test before
    // the find runs on a missing key.
    const json r = OneLine(GetParam().calculator, json::parse(GetParam().inputs));
    ASSERT_TRUE(r.contains("error")) << r;
    EXPECT_NE(r["error"].get<std::string>().find(GetParam().error), std::string::npos) << r["error"];
}

// The cases cover benefits larger than the net, a net no salary can reach, keys that belong only
// to the other window, range limits, whole-number fields, the Directive spelling, OtherExp length
// and values, and a string given where a number is needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackageBatchErrors,
    ::testing::Values(
        BadInput{"salvero-annual", R"({"NetReq": 50000, "TravAll": 60000})",
                 "Fringe benefits more than salary required!"},
        BadInput{"salvero-monthly", R"({"NetReq": 50000, "OtherExp": [20000, 20000, 20000]})",
                 "Fringe benefits more than salary required!"},
        BadInput{"salvero-monthly", R"({"NetReq": 5000, "PensionCont": 60, "ProvCont": 40})",
                 "No salary gives a take-home pay above the net salary required"},
        BadInput{"ambrovel-annual", R"({"NetReq": 5000})", "unknown input key \"NetReq\""},
        BadInput{"salvero-annual", R"({"Package": 5000})", "unknown input key \"Package\""},
        BadInput{"salvero-annual", R"({"PMems": 3})", "PMems is 3, outside the range 0 to 2"},
        BadInput{"salvero-annual", R"({"AddBens": 1000})", "AddBens is 1000, outside the range 0 to 999"},
        BadInput{"salvero-annual", R"({"NetReq": 100000000})", "outside the range 0 to 99999999.99"},
        BadInput{"ambrovel-monthly", R"({"PensionCont": 100.5})",
                 "PensionCont is 100.5, outside the range 0 to 100"},
        BadInput{"ambrovel-monthly", R"({"UIFLimit": 1000000})", "outside the range 0 to 999999"},
        BadInput{"ambrovel-monthly", R"({"UIFLimit": 1.5})", "UIFLimit must be a whole number"},
        BadInput{"salvero-monthly", R"({"Directive": "yes"})", "Directive must be \"y\" or \"n\""},
        BadInput{"salvero-monthly", R"({"OtherExp": [1, 2, 3, 4, 5]})", "array of at most 4"},
        BadInput{"salvero-monthly", R"({"OtherExp": [1, -2]})", "outside the range"},
        BadInput{"salvero-monthly", R"({"CompCar": "250000"})", "CompCar must be a number"}));

TEST(PackageBatch, ListShowsKeysDefaultsAndRanges) {
    // Empty input: --list prints its description without reading any request lines, and each
    // fragment only has to occur somewhere in that output.
    const auto run = Batch({"--list"}, "");
    for (const char* text :
         {"salvero-annual", "salvero-monthly", "ambrovel-annual", "ambrovel-monthly", "NetReq", "Package",
          "range 0 to 2", "range 0 to 999999", "default \"n\"", "TrialSalary", "RALineC"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

TEST(PackageBatch, CsvRowsTakeOtherExpensesSeparatedBySemicolons) {
    // Rows end in CRLF, and OtherExp's several values are written with semicolons, because a comma
    // already separates the columns.
    const auto run = Batch({"--format", "csv", "--calculator", "salvero-monthly"},
                           "Age,NetReq,OtherExp\r\n40,10000,100;50\r\n");
    EXPECT_EQ(run.status, 0) << run.out;
    std::istringstream rows(run.out);
    std::string header, row;
    std::getline(rows, header);
    std::getline(rows, row);
    // rfind with position 0 only matches at the start, so this checks that the header begins with
    // the input columns, followed by the first output columns.
    EXPECT_EQ(header.rfind("Age,NetReq,OtherExp,TrialSalary,PenDeduct,", 0), 0u) << header;
    EXPECT_NE(row.find("ie: R "), std::string::npos) << row;
}

// Every year calculates through the batch tool, with the window's figures: 2024/25's medical credit, and
// a later year's UIF ceiling by date in place of the Setup limit, which a line may not give.
TEST(PackageBatch, LaterYearsCalculateWithTheirOwnRules) {
    // The whole output is parsed as a single JSON value, so each call must produce exactly one
    // line.
    const auto line = [](const TaxYearFacts& year, const json& request) {
        std::istringstream in(request.dump() + "\n");
        std::ostringstream out;
        RunOptions options; // a line without a "year" takes the year of the registry it is run with
        RunJsonLines(CalculatorsFor(year), options, in, out);
        return json::parse(out.str());
    };
    const json credit = line(TaxYear2025, {{"calculator", "ambrovel-annual"},
                                           {"inputs", {{"Age", 40}, {"Package", 360000}, {"PMems", 1}}}});
    EXPECT_EQ(credit["outputs"]["TaxDeduct"], 53029) << credit;
    // The settings store's 1 % UIF on the year's ceiling, R17 712 a month all year.
    EXPECT_DOUBLE_EQ(credit["outputs"]["UIFCont"].get<double>(), 2125.44) << credit;
    EXPECT_DOUBLE_EQ(credit["outputs"]["GrossSal"].get<double>(), 306971 - 2125.44) << credit;

    const json uif = line(TaxYear2022, {{"calculator", "salvero-monthly"},
                                        {"inputs",
                                         {{"Age", 40},
                                          {"NetReq", 20000},
                                          {"EmployeeUIF", 1},
                                          {"EmployerUIF", 1},
                                          {"PayDate", "31/05/2021"}}}});
    // Paid on 31/05/2021, the month still falls under the earlier ceiling: 1% of 14 872 = 148.72.
    EXPECT_DOUBLE_EQ(uif["outputs"]["UIFCont"].get<double>(), 148.72) << uif;
    const json refused =
        line(TaxYear2022, {{"calculator", "salvero-monthly"}, {"inputs", {{"NetReq", 20000}, {"UIFLimit", 12478}}}});
    // A later year takes its ceiling by date, so a line that gives UIFLimit gets an error naming
    // the key.
    EXPECT_NE(refused.value("error", "").find("leave UIFLimit out"), std::string::npos) << refused;

    // Every known year, paired with each calculator and given only an age, must return without an
    // error key.
    for (const TaxYearFacts* year : KnownTaxYears)
        for (const char* calculator : {"salvero-annual", "salvero-monthly", "ambrovel-annual", "ambrovel-monthly"}) {
            const json any = line(*year, {{"calculator", calculator}, {"inputs", {{"Age", 40}}}});
            EXPECT_FALSE(any.contains("error")) << year->Label << " " << any;
        }
}

} // namespace
} // namespace salvero::cli
