/*
 * Feeds the batch runner input it must reject and checks that each bad line or row yields its own
 * error while the runs around it still calculate. A parameterised JSON Lines suite places each
 * hostile line between two good tax-scale lines and checks every answer is valid JSON with no null
 * or negative zero. CSV tests cover unclosed quotes, bad cell bytes and over-long rows, and one
 * test checks an output path in a missing folder leaves nothing behind. FuzzRegression replays
 * every kept fuzz input through the fuzz checks.
 */
#include "cli/BatchRunner.h"
#include "fuzz/FuzzChecks.h"
#include "platform/LineReader.h"
#include "support/BatchRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Input no payroll should hold, and every input the fuzz targets ever broke on: each gives its line's
// error (or a usage error) and the run goes on, never a crash, a hang, a NaN or a half-written file.
namespace salvero::cli {
namespace {

using nlohmann::json;
using test::Batch;
using namespace std::string_literals;

// Wraps inner in depth pairs of brackets: Nested(2, "1") is "[[1]]".
std::string Nested(int depth, const std::string& inner) {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Builds depth nested objects: NestedObjects(2) is {"a": {"a": 1}}.
std::string NestedObjects(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "{\"a\": ";
    return s + "1" + std::string(static_cast<std::size_t>(depth), '}');
}

// name doubles as the gtest case name, so it must be a valid identifier.
struct HostileLine {
    const char* name;
    std::string line;
    const char* error; // part of the line's error; empty: the line is calculated
};

std::ostream& operator<<(std::ostream& os, const HostileLine& c) {
    return os << c.name;
}

class BatchHostileLine : public ::testing::TestWithParam<HostileLine> {};

TEST_P(BatchHostileLine, GivesItsErrorAndTheRunGoesOn) {
    const std::string good =
        R"({"id": "good", "calculator": "tax-scale", "inputs": {"TaxableIncome": 100000}})";
    const auto run = Batch({}, good + "\n" + GetParam().line + "\n" + good + "\n");
    std::istringstream out(run.out);
    std::vector<json> answers;
    for (std::string answer; std::getline(out, answer);) {
        // With exceptions off, parse returns a discarded value on failure, so each output line
        // must be whole JSON.
        answers.push_back(json::parse(answer, nullptr, false));
        ASSERT_FALSE(answers.back().is_discarded()) << answer;
    }
    // One answer per input line: the hostile line gives exactly one, neither none nor several;
    // failures show only the first 500 bytes.
    ASSERT_EQ(answers.size(), 3u) << run.out.substr(0, 500);
    // TaxableIncome 100000 gives ScaleTax 18000 on both good lines, so the hostile line disturbed
    // neither.
    for (const std::size_t i : {0u, 2u})
        EXPECT_EQ(answers[i]["outputs"]["ScaleTax"], 18000);
    // No null anywhere means no NaN or infinity reached the JSON writer, and no "-0," means no
    // negative zero was written.
    EXPECT_EQ(run.out.find("null"), std::string::npos);
    EXPECT_EQ(run.out.find("-0,"), std::string::npos);
    const json& answer = answers[1];
    if (*GetParam().error) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(answer["line"], 2);
        EXPECT_NE(answer.value("error", std::string()).find(GetParam().error), std::string::npos) << answer;
    } else {
        EXPECT_EQ(run.status, 0) << answer;
        EXPECT_TRUE(answer.contains("outputs")) << answer;
    }
}

// Opens a tax-scale object; each case appends its own keys and the closing brace.
const std::string Tax = R"({"calculator": "tax-scale", )";

// Depth cases go far past the 64-level limit (up to 100000) to show deep nesting is refused rather
// than recursed into, and the long-key case expects only the start of the key in the error.
INSTANTIATE_TEST_SUITE_P(
    Lines, BatchHostileLine,
    ::testing::Values(
        HostileLine{"VeryLongLine", Tax + R"("id": ")" + std::string(MaxLineBytes, 'x') + "\"}",
                    "the line is longer than 1048576 bytes"},
        HostileLine{"InvalidUtf8", Tax + "\"id\": \"\xC3\x28\"}", "malformed JSON"},
        HostileLine{"InvalidUtf8Key", Tax + "\"inputs\": {\"\xFF\": 1}}", "malformed JSON"},
        HostileLine{"NulByte", Tax + "\"id\": \"a\0b\"}"s, "malformed JSON"},
        HostileLine{"HugeNumber", Tax + R"("inputs": {"TaxableIncome": 1e400}})",
                    "TaxableIncome is 1e400, too large for any field"},
        HostileLine{"HugeNumberAsId", Tax + R"("id": [1, -1E+400]})", "a number is -1E+400, too large"},
        HostileLine{"HugeNumberInAList",
                    R"({"calculator": "salvero-annual", "inputs": {"OtherExp": [1, 2e999]}})",
                    "OtherExp is 2e999, too large for any field"},
        HostileLine{"NegativeZero", Tax + R"("inputs": {"TaxableIncome": -0.0, "Age": -0}})", ""},
        HostileLine{"DeepId", Tax + "\"id\": " + Nested(100000, "1") + "}", "nested more than 64 levels"},
        HostileLine{"DeepInput", Tax + R"("inputs": {"Age": )" + Nested(5000, "") + "}}",
                    "nested more than 64"},
        // The first problem of a line is the one it reports.
        HostileLine{"DeepUnknownKey", Tax + R"("x": )" + Nested(5000, "") + "}", "unknown key \"x\""},
        HostileLine{"DeepObjects", Tax + R"("id": )" + NestedObjects(3000) + "}", "nested more than 64"},
        HostileLine{"DuplicateCalculator", Tax + R"("calculator": "monthly-check"})",
                    "key \"calculator\" given twice"},
        HostileLine{"DuplicateInput", Tax + R"("inputs": {"TaxableIncome": 1, "TaxableIncome": 2}})",
                    "input key \"TaxableIncome\" given twice"},
        HostileLine{"DuplicateKeyInId", Tax + R"("id": {"a": 1, "a": 2}})", "key \"a\" given twice"},
        HostileLine{"LongUnknownKeyIsCutShort", Tax + R"("inputs": {")" + std::string(5000, 'k') + "\": 1}}",
                    "unknown input key \"kkkkk"}),
    [](const auto& info) { return std::string(info.param.name); });

// A 100000-digit string must be refused without echoing it: the whole output stays under 400
// bytes.
TEST(BatchHostile, ErrorTextNeverRepeatsAWholeLongValue) {
    const auto run =
        Batch({}, Tax + R"("inputs": {"TaxableIncome": ")" + std::string(100000, '9') + "\"}}\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.out.size(), 400u);
}

TEST(BatchHostile, CsvQuoteLeftOpenIsThatRowsErrorAndTheRunGoesOn) {
    // A quoted field may hold a line break (row d); one never closed is the error of its row alone.
    const auto run = Batch({"--format", "csv", "--calculator", "tax-scale"}, "id,TaxableIncome\n"
                                                                             "a,100000\n"
                                                                             "d,\"100\n000\"\n"
                                                                             "\"b,100000\n"
                                                                             "c,100000\n"
                                                                             "e,100000\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "id,TaxableIncome,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\n"
              "a,100000,18000,9756,8244,,\n"
              "d,\"100\n000\",,,,,\"line 3: TaxableIncome must be a number, not \"\"100\\n000\"\"\"\n"
              ",,,,,,line 5: a quoted field is not closed\n"
              "c,100000,18000,9756,8244,,\n"
              "e,100000,18000,9756,8244,,\n");
}

TEST(BatchHostile, CsvQuoteOpenOverManyLinesGivesUpAndReadsThemAgain) {
    std::string input = "id,TaxableIncome\n\"x,1\n";
    for (int i = 0; i < 150; ++i)
        input += "r" + std::to_string(i) + ",100000\n";
    const auto run = Batch({"--format", "csv", "--calculator", "tax-scale"}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(",,,,,,line 2: a quoted field is not closed\nr0,100000,18000,"),
              std::string::npos);
    EXPECT_NE(run.out.find("r149,100000,18000,9756,8244,,\n"), std::string::npos);
}

// Each of the six bad rows errs on its own line, and the final row 5,5 is still calculated.
TEST(BatchHostile, CsvCellsOfAnyBytesGiveTheirRowsError) {
    const auto run = Batch({"--format", "csv", "--calculator", "tax-scale"},
                           "TaxableIncome,Age\n1e400,1\n\xFF\xFE,1\n1\0,2\n"s + "nan,1\ninf,1\n" +
                               std::string(MaxLineBytes + 10, '1') + "\n5,5\n");
    EXPECT_EQ(run.status, 1);
    std::istringstream rows(run.out);
    std::vector<std::string> lines;
    for (std::string row; std::getline(rows, row);)
        lines.push_back(row);
    // Header plus seven rows, so no bad cell split or merged rows.
    ASSERT_EQ(lines.size(), 8u) << run.out.substr(0, 2000);
    EXPECT_NE(lines[1].find("line 2: TaxableIncome must be written out in digits, without an exponent"),
              std::string::npos);
    EXPECT_NE(lines[2].find("line 3: TaxableIncome must be a number, not \"\"\xEF\xBF\xBD\xEF\xBF\xBD\"\""),
              std::string::npos)
        << lines[2];
    EXPECT_NE(lines[3].find("line 4: TaxableIncome must be a number, not \"\"1\\u0000\"\""),
              std::string::npos)
        << lines[3];
    EXPECT_NE(lines[4].find("line 5: TaxableIncome must be a number"), std::string::npos);
    EXPECT_NE(lines[5].find("line 6: TaxableIncome must be a number"), std::string::npos);
    EXPECT_NE(lines[6].find("line 7: the row is longer than 1048576 bytes"), std::string::npos);
    // TaxableIncome 5 gives ScaleTax 0.9 (the same 18 % as 18000 on 100000); after the 9756 rebate
    // the tax stays 0 rather than going negative.
    EXPECT_EQ(lines[7], "5,5,0.9,9756,0,,");
}

// The folder name carries the process id so runs of the suite in parallel do not share it.
TEST(BatchHostile, OutputFileIsWholeOrNotThere) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("salvero-batch-hostile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto out = (dir / "missing-folder" / "answers.jsonl").string();
    const auto run = Batch({"--output", out}, Tax + "}\n");
    // Status 2 is a usage or output error, and neither the file nor its missing folder is created.
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));
    // A folder given as --input is also refused with status 2.
    EXPECT_EQ(Batch({"--input", dir.string()}, "").status, 2); // a folder is no input file
    std::filesystem::remove_all(dir);
}

// Every input kept from the fuzz targets' findings, and their seeds, through the same checks.
class FuzzRegression : public ::testing::TestWithParam<std::string> {};

// Reads every file in both folders for the target; each check returns an empty string when all its
// rules hold, else the broken rule.
TEST_P(FuzzRegression, HoldsEveryRule) {
    // SALVERO_SOURCE_DIR must point at the source tree holding both folders.
    const char* source = std::getenv("SALVERO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::size_t inputs = 0;
    for (const char* folder : {"tests/cli/fuzz-regressions", "fuzz/corpus"}) {
        const auto dir = std::filesystem::path(source) / folder / GetParam();
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            std::string broken;
            if (GetParam() == "jsonl")
                broken = fuzz::CheckJsonLines(data);
            else if (GetParam() == "csv")
                broken = fuzz::CheckCsv(data);
            else
                broken = fuzz::CheckNumbersAndDates(data);
            EXPECT_EQ(broken, "") << entry.path();
            ++inputs;
        }
    }
    // At least one input must be found, so an empty folder cannot pass silently.
    EXPECT_GT(inputs, 0u);
}

// Each value names the subfolder of both folders and picks the check used on its files.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::Values("jsonl", "csv", "numbers"));

} // namespace
} // namespace salvero::cli
