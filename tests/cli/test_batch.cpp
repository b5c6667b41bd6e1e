/*
 * Drives the batch command through test::Batch, which takes the options and the text fed as input
 * and hands back the exit status and the output. It checks both input formats: JSON lines,
 * answered one output line each, and CSV, echoed with output columns added. The parameterised
 * suites check that no line's inputs carry into the next and that each kind of bad line gets its
 * own error while the rest are still answered; the last suite checks how AppendNumber writes a
 * double.
 */
#include "cli/BatchRunner.h"
#include "support/BatchRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace salvero::cli {
namespace {

using nlohmann::json;

using test::Batch;

// Used to split the output into per-line JSON objects that the tests index by position and key.
const auto Lines = test::AnswerLines;

// The first line's figures also check the rebate step: 28260 minus 9756 gives 18504, so
// TaxAfterPrimaryRebate takes off 9756, the rebate the second line reports for age 0, not the
// 15156 reported for age 65.
TEST(BatchJsonLines, AnswersEachLineWithItsIdAndUnroundedFigures) {
    const auto run = Batch({}, R"({"id": "emp-1", "calculator": "tax-scale", "inputs": {"TaxableIncome": 150000, "Age": 65}}
{"id": 7, "calculator": "tax-scale", "inputs": {"TaxableIncome": 132000.01}}
)");
    EXPECT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["id"], "emp-1");
    EXPECT_EQ(lines[0]["calculator"], "tax-scale");
    EXPECT_EQ(lines[0]["outputs"]["ScaleTax"], 28260);
    EXPECT_EQ(lines[0]["outputs"]["RebateForAge"], 15156);
    EXPECT_EQ(lines[0]["outputs"]["TaxAfterPrimaryRebate"], 18504);
    EXPECT_EQ(lines[1]["id"], 7);
    // Shortest text that reads back to the same double: not the two-decimal display.
    EXPECT_NE(run.out.find("\"ScaleTax\":23760.0025"), std::string::npos) << run.out;
    EXPECT_EQ(lines[1]["outputs"]["RebateForAge"], 9756); // the left-out Age takes the window default 0
}

// Each line is a freshly opened window: whatever the line before gave (through either reader, answered or
// refused), the next line's answer is the one it gets alone.
struct FreshCase {
    const char* name;
    std::vector<std::string> args;
    std::string before; // the lines (or CSV header and rows) that come first
    std::string line;   // the line answered alone and after them
    std::string header; // CSV: the header the line needs alone
};

std::ostream& operator<<(std::ostream& os, const FreshCase& c) {
    return os << c.name;
}

class BatchFreshWindow : public ::testing::TestWithParam<FreshCase> {};

// Runs the line once after only the header it needs and once after the lines before, then compares
// the tail of the second output with the last line of the first.
TEST_P(BatchFreshWindow, NothingCarriesOverFromTheLineBefore) {
    const FreshCase& c = GetParam();
    const auto alone = Batch(c.args, c.header + c.line);
    const auto after = Batch(c.args, c.before + c.line);
    ASSERT_FALSE(alone.out.empty());
    // rfind starts one short of the end to step over the final newline; with no earlier newline it
    // gives npos, and npos plus one wraps to 0, taking the whole output.
    const std::string last = alone.out.substr(alone.out.rfind('\n', alone.out.size() - 2) + 1);
    ASSERT_GE(after.out.size(), last.size());
    // The same answer, but for the line number an error line would carry.
    EXPECT_EQ(after.out.substr(after.out.size() - last.size()), last) << after.out;
}

// The line answered alone in the first three cases, whatever came before it.
const std::string SalveroLine =
    R"({"id": 2, "calculator": "salvero-monthly", "inputs": {"NetReq": 20000}})" "\n";

// The cases cover list and number inputs, a key given with a JSON escape, a line refused at an
// unknown key after valid ones, dates left out after being given, and CSV cells left empty after a
// full row; the test names come from each case's name.
INSTANTIATE_TEST_SUITE_P(
    Lines, BatchFreshWindow,
    ::testing::Values(
        FreshCase{"choice_list_and_numbers",
                  {},
                  R"({"id": 1, "calculator": "salvero-monthly", "inputs": {"Age": 70, "NetReq": 9000, )"
                  R"("OtherExp": [100, 200.5], "Directive": "y", "PensionCont": 7.5, "UIFLimit": 10000}})" "\n",
                  SalveroLine,
                  ""},
        FreshCase{"given_through_the_full_reader",
                  {},
                  R"({"id": 1, "calculator": "salvero-monthly", "inputs": {"A\u0067e": 70, "OtherExp": [5], )"
                  R"("Directive": "y"}})" "\n",
                  SalveroLine,
                  ""},
        FreshCase{"line_before_refused_halfway",
                  {},
                  R"({"id": 1, "calculator": "salvero-monthly", "inputs": {"Age": 70, "OtherExp": [5], )"
                  R"("Directive": "y", "NoSuchKey": 1}})" "\n",
                  SalveroLine,
                  ""},
        FreshCase{"dates",
                  {},
                  R"({"calculator": "monthly-check", "inputs": {"Rem": 9000, "S": "10/06/2009", "E": "20/06/2009"}})" "\n",
                  R"({"calculator": "monthly-check", "inputs": {"Rem": 9000}})" "\n",
                  ""},
        FreshCase{"csv_cells_left_empty",
                  {"--format", "csv", "--calculator", "monthly-check"},
                  "Age,Rem,Com,S\n70,9000,1500,10/03/2009\n",
                  ",9000,,\n",
                  "Age,Rem,Com,S\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// errorPart only has to occur somewhere in the error text, so messages may carry more around it.
struct BadLine {
    const char* line;
    const char* errorPart;
};

class BatchBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BatchBadLine, GivesOneSpecificErrorAndAnswersTheOtherLines) {
    const std::string good = R"({"calculator": "tax-scale", "inputs": {"TaxableIncome": 100000}})";
    const auto run = Batch({}, good + "\n" + GetParam().line + "\n" + good + "\n");
    EXPECT_EQ(run.status, 1);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0]["outputs"]["ScaleTax"], 18000);
    EXPECT_EQ(lines[2]["outputs"]["ScaleTax"], 18000);
    EXPECT_EQ(lines[1]["line"], 2);
    ASSERT_TRUE(lines[1].contains("error"));
    EXPECT_NE(lines[1]["error"].get<std::string>().find(GetParam().errorPart), std::string::npos)
        << lines[1]["error"];
}

// One case per refusal: broken JSON, a non-object, unknown or absent calculator, unknown keys,
// wrong type, a fraction, out of range, and inputs not an object.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, BatchBadLine,
    ::testing::Values(
        BadLine{R"({"calculator": "tax-scale", "inputs": {)", "malformed JSON"},
        BadLine{R"([1, 2])", "JSON object"},
        BadLine{R"({"calculator": "tax-scales"})", "unknown calculator \"tax-scales\""},
        BadLine{R"({"inputs": {}})", "no calculator"},
        BadLine{R"({"calculator": "tax-scale", "inputs": {"TaxableIncom": 1}})", "unknown input key \"TaxableIncom\""},
        BadLine{R"({"calculator": "tax-scale", "input": {"TaxableIncome": 1}})", "unknown key \"input\""},
        BadLine{R"({"calculator": "tax-scale", "inputs": {"TaxableIncome": "100"}})", "TaxableIncome must be a number"},
        BadLine{R"({"calculator": "tax-scale", "inputs": {"Age": 40.5}})", "Age must be a whole number"},
        BadLine{R"({"calculator": "tax-scale", "inputs": {"Age": 1000}})", "Age is 1000, outside the range 0 to 999"},
        BadLine{R"({"calculator": "tax-scale", "inputs": 5})", "\"inputs\" must be a JSON object"}));

TEST(BatchJsonLines, ErrorLineKeepsTheIdAndBlankLinesAreSkipped) {
    const auto run = Batch({}, "\n{\"id\": [1], \"calculator\": \"nope\"}\n\n");
    EXPECT_EQ(run.status, 1);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["id"], json::array({1}));
    EXPECT_EQ(lines[0]["line"], 2);
}

TEST(BatchJsonLines, CalculatorOptionServesLinesThatNameNone) {
    const auto run = Batch({"--calculator", "tax-scale"}, R"({"inputs": {"TaxableIncome": 600000}})"
                                                          "\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out)[0]["outputs"]["ScaleTax"], 182960);
}

// CRLF input gives CRLF output; the quoted 100000 loses its quotes and is read as a number, the
// empty Age takes 0, and the bad row keeps its inputs, leaves the outputs blank and puts a
// CSV-quoted message in error.
TEST(BatchCsv, RoundTripKeepsInputColumnsAndAddsOutputs) {
    const auto run = Batch({"--format", "csv", "--calculator", "tax-scale"},
                           "Age,TaxableIncome\r\n65,150000\r\n,\"100000\"\r\n40,abc\r\n");
    EXPECT_EQ(run.status, 1);
    std::istringstream rows(run.out);
    std::string header, r1, r2, r3;
    std::getline(rows, header);
    std::getline(rows, r1);
    std::getline(rows, r2);
    std::getline(rows, r3);
    EXPECT_EQ(header, "Age,TaxableIncome,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\r");
    EXPECT_EQ(r1, "65,150000,28260,15156,18504,,\r");
    EXPECT_EQ(r2, ",100000,18000,9756,8244,,\r");
    EXPECT_EQ(r3, "40,abc,,,,,\"line 4: TaxableIncome must be a number, not \"\"abc\"\"\"\r");
}

// The quotes around the key are doubled because the error text sits in a quoted CSV cell.
TEST(BatchCsv, UnknownColumnIsAnErrorOnEveryRow) {
    const auto run = Batch({"--format", "csv", "--calculator", "tax-scale"}, "Agee\n40\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("unknown input key \"\"Agee\"\""), std::string::npos) << run.out;
}

// Exit 2 is kept for bad options; csv without --calculator is among them, as are an input file
// that cannot be opened and an unknown calculator name.
TEST(BatchOptions, UsageErrorsExitWithTwo) {
    EXPECT_EQ(Batch({"--frobnicate"}, "").status, 2);
    EXPECT_EQ(Batch({"--format", "xml"}, "").status, 2);
    EXPECT_EQ(Batch({"--format", "csv"}, "").status, 2);
    EXPECT_EQ(Batch({"--input", "/nonexistent/cases.jsonl"}, "").status, 2);
    EXPECT_EQ(Batch({"--calculator", "nope"}, "").status, 2);
}

TEST(BatchOptions, ListDocumentsEveryCalculatorWithDefaultsAndRanges) {
    const auto run = Batch({"--list"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("tax-scale"), std::string::npos);
    EXPECT_NE(run.out.find("Age"), std::string::npos);
    EXPECT_NE(run.out.find("range 0 to 999"), std::string::npos);
    EXPECT_NE(run.out.find("TaxAfterPrimaryRebate"), std::string::npos);
}

TEST(BatchOptions, OutputFileAppearsWhole) {
    const auto dir = std::filesystem::temp_directory_path() / "salvero-batch-test";
    std::filesystem::create_directories(dir);
    const auto in = dir / "in.jsonl";
    const auto out = dir / "out.jsonl";
    std::ofstream(in) << R"({"calculator": "tax-scale", "inputs": {"TaxableIncome": 210000}})" << "\n";
    const auto run = Batch({"--input", in.string(), "--output", out.string()}, "");
    EXPECT_EQ(run.status, 0);
    std::ifstream result(out);
    std::string line;
    std::getline(result, line);
    EXPECT_EQ(json::parse(line)["outputs"]["ScaleTax"], 43260);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2); // no temporary beside them
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace salvero::cli

namespace salvero::cli {
namespace {

struct NumberCase {
    double value;
    const char* text;
};

class NumberText : public ::testing::TestWithParam<NumberCase> {};

// The round trip back through stod is checked only for finite values, since infinity is written as
// null.
TEST_P(NumberText, ShortestDigitsInPlainNotation) {
    std::string s;
    AppendNumber(s, GetParam().value);
    EXPECT_EQ(s, GetParam().text);
    if (std::isfinite(GetParam().value)) {
        EXPECT_EQ(std::stod(s), GetParam().value);
    }
}

// Whole values drop any decimal point, 0.1 + 0.2 keeps all seventeen digits, 1e300 still comes out
// in exponent form, and infinity becomes null.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberText,
    ::testing::Values(NumberCase{0, "0"}, NumberCase{3542, "3542"}, NumberCase{10000000, "10000000"},
                      NumberCase{9999999.97, "9999999.97"}, NumberCase{12628.30338, "12628.30338"},
                      NumberCase{0.1 + 0.2, "0.30000000000000004"}, NumberCase{-180, "-180"},
                      NumberCase{99999999999.99, "99999999999.99"}, NumberCase{1e300, "1e+300"},
                      NumberCase{std::numeric_limits<double>::infinity(), "null"}));

} // namespace
} // namespace salvero::cli
