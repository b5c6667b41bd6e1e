#include "cli/BatchRunner.h"
#include "support/BatchRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

// The tax year of a line: "year" in JSON Lines, a year column in CSV, --year for the file, and the same
// cases again in another year with --compare-year.
namespace salvero::cli::years_test {
namespace {

using nlohmann::json;
using test::AnswerLines;
using test::Batch;

json OnlyLine(std::vector<std::string> args, const std::string& line) {
    const auto run = Batch(std::move(args), line + "\n");
    const auto lines = AnswerLines(run.out);
    EXPECT_EQ(lines.size(), 1u) << run.out << run.err;
    return lines.empty() ? json() : lines[0];
}

// The new user's case: R30 000 with R3 000 pension and one person on the scheme, monthly, 2024/25.
constexpr const char* ClerksCase =
    R"("calculator": "monthly-check", "inputs": {"Rem": 30000, "Pen": 3000, "MedMembers": 1, "EmployeeUIF": 1})";

TEST(BatchYears, ALinesYearInEitherFormGivesTheYearsFigures) {
    for (const char* year : {"2024/25", "2024/2025"}) {
        const json line =
            OnlyLine({"--display"}, std::string(R"({"id": 1, "year": ")") + year + "\", " + ClerksCase + "}");
        ASSERT_TRUE(line.contains("outputs")) << line;
        EXPECT_EQ(line["year"], "2024/25");
        EXPECT_EQ(line["outputs"]["TaxDeduction"].dump(), "3639.08");
        // The ceiling of 2024/25, R17 712, not the Setup limit.
        EXPECT_EQ(line["outputs"]["UIFEmployee"].dump(), "177.12");
    }
    // --year serves a whole file; a line's own year wins, and a line without one stays in 2009/10 without it.
    const auto run = Batch({"--year", "2024/25"}, std::string("{") + ClerksCase +
                                                      "}\n{\"year\": \"2009/10\", " + ClerksCase + "}\n");
    const auto lines = AnswerLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_NEAR(lines[0]["outputs"]["TaxDeduction"].get<double>(), 43669.0 / 12, 1e-9);
    EXPECT_FALSE(lines[0].contains("year"));
    // 2009/10: 324 000 a year gives 79 260 − 9 756; the members count for nothing.
    EXPECT_NEAR(lines[1]["outputs"]["TaxDeduction"].get<double>(), (67260 + 0.35 * 34000 - 9756) / 12, 1e-9);
    const json plain = OnlyLine({}, std::string("{") + ClerksCase + "}");
    EXPECT_EQ(plain["outputs"], lines[1]["outputs"]);
}

struct RefusedCase {
    const char* line;
    const char* errorPart;
};

std::ostream& operator<<(std::ostream& os, const RefusedCase& c) {
    return os << c.line;
}

class BatchYearRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(BatchYearRefused, WithAMessageThatSaysWhy) {
    const auto run = Batch({}, std::string(GetParam().line) + "\n");
    EXPECT_EQ(run.status, 1);
    const auto lines = AnswerLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_TRUE(lines[0].contains("error")) << lines[0];
    EXPECT_NE(lines[0]["error"].get<std::string>().find(GetParam().errorPart), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BatchYearRefused,
    ::testing::Values(
        // Years the program does not know, with the list of those it does.
        RefusedCase{R"({"year": "2026/27", "calculator": "tax-scale"})", "unknown tax year \"2026/27\""},
        RefusedCase{R"({"year": "2024", "calculator": "tax-scale"})", "2009/10, 2010/11, "},
        RefusedCase{R"({"year": "24/25", "calculator": "tax-scale"})", "2024/25, 2025/26 (written"},
        RefusedCase{R"({"year": 2024, "calculator": "tax-scale"})", "\"year\" must be a text"},
        // The Setup UIF limit is 2009/10's; a later year has its ceilings by date.
        RefusedCase{R"({"year": "2012/13", "calculator": "monthly-check", "inputs": {"UIFLimit": 12478}})",
                    "R12478 from 01/03/2012, R14872 from 01/10/2012"},
        RefusedCase{R"({"year": "2025/26", "calculator": "daily-check", "inputs": {"UIFLimit": 0}})",
                    "UIFLimit is the Setup UIF limit of 2009/10 only"},
        // The pay date lies within the line's year.
        RefusedCase{
            R"({"year": "2021/22", "calculator": "weekly-check", "inputs": {"PayDate": "01/03/2022"}})",
            "01/03/2021 to 28/02/2022"},
        RefusedCase{R"({"calculator": "monthly-check", "inputs": {"MedMembers": 21}})", "0 to 20"},
        // The salary packages take a later year's UIF ceilings as the tax checks do, on a pay date within
        // the year.
        RefusedCase{R"({"year": "2024/25", "calculator": "salvero-annual", "inputs": {"UIFLimit": 12478}})",
                    "UIFLimit is the Setup UIF limit of 2009/10 only"},
        RefusedCase{R"({"year": "2010/11", "calculator": "ambrovel-monthly", "inputs": {"PayDate": "01/03/2011"}})",
                    "01/03/2010 to 28/02/2011"},
        // A year that lacks a figure names it.
        RefusedCase{R"({"year": "2010/11", "calculator": "company-car"})",
                    "Not worked out for 2010/2011: the published sources do not give the second car's monthly rate"}));

TEST(BatchYears, UnknownYearOptionIsAUsageError) {
    for (const char* option : {"--year", "--compare-year"}) {
        const auto run = Batch({option, "2026/27"}, "");
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_NE(run.err.find("the tax years known are 2009/10"), std::string::npos) << run.err;
    }
}

TEST(BatchYears, WeeklyPayDateEitherSideOfTheJune2021Ceiling) {
    const auto run = Batch(
        {},
        R"({"year": "2021/22", "calculator": "weekly-check", "inputs": {"Rem": 9000, "EmployeeUIF": 1, "PayDate": "31/05/2021"}}
{"year": "2021/22", "calculator": "weekly-check", "inputs": {"Rem": 9000, "EmployeeUIF": 1, "PayDate": "01/06/2021"}}
{"year": "2021/22", "calculator": "weekly-check", "inputs": {"Rem": 9000, "EmployeeUIF": 1}}
)");
    const auto lines = AnswerLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_NEAR(lines[0]["outputs"]["UIFEmployee"].get<double>(), 14872.0 * 12 / 52 / 100, 1e-9);
    EXPECT_NEAR(lines[1]["outputs"]["UIFEmployee"].get<double>(), 17712.0 * 12 / 52 / 100, 1e-9);
    // Without a pay date: the year's last day.
    EXPECT_EQ(lines[2]["outputs"]["UIFEmployee"], lines[1]["outputs"]["UIFEmployee"]);
}

TEST(BatchYears, AnnualCheckWithoutSiteSaysSo) {
    const json line =
        OnlyLine({}, R"({"year": "2011/12", "calculator": "annual-check", "inputs": {"Rem": 100000}})");
    EXPECT_EQ(line["outputs"]["SITE"], 0);
    EXPECT_EQ(line["outputs"]["PAYE"], 18000 - 10755);
    EXPECT_NE(line["message"].get<std::string>().find("no SITE"), std::string::npos) << line;
    EXPECT_FALSE(
        OnlyLine({}, R"({"calculator": "annual-check", "inputs": {"Rem": 100000}})").contains("message"));
}

TEST(BatchCompareYear, EachOutputAgainUnderTheSecondYear) {
    // February 2010 in 2009/10 is February 2011 in 2010/11; R20 000 a month: 3 542 and 3 407.50.
    const json line = OnlyLine(
        {"--compare-year", "2010/11"},
        R"({"id": "e1", "calculator": "monthly-check", "inputs": {"Rem": 20000, "S": "01/02/2010", "E": "28/02/2010", "EmployeeUIF": 1, "UIFLimit": 12000}})");
    ASSERT_TRUE(line.contains("outputs")) << line;
    EXPECT_EQ(line["id"], "e1");
    const json& out = line["outputs"];
    EXPECT_EQ(out["TaxDeduction"], 3542);
    EXPECT_EQ(out["TaxDeduction@2010/11"], 3407.5);
    // The Setup limit in 2009/10, the ceiling of 2010/11 in the second year.
    EXPECT_EQ(out["UIFEmployee"], 120);
    EXPECT_EQ(out["UIFEmployee@2010/11"], 124.78);
    // Every output once in each year, the second year's after the first's.
    std::vector<std::string> keys;
    for (const auto& [key, value] : out.items())
        keys.push_back(key);
    EXPECT_EQ(keys.size(), 12u);

    // A leap day moves to the last day of February; the second year's SITE note is marked with its year.
    const json leap = OnlyLine(
        {"--compare-year", "2012/13"},
        R"({"year": "2011/12", "calculator": "monthly-check", "inputs": {"Rem": 10000, "S": "01/02/2012", "E": "29/02/2012"}})");
    EXPECT_NEAR(leap["outputs"]["TaxDeduction@2012/13"].get<double>(), (120000 * 0.18 - 11440) / 12, 1e-9);
    const json annual = OnlyLine({"--compare-year", "2025/26"},
                                 R"({"calculator": "annual-check", "inputs": {"Rem": 100000}})");
    EXPECT_EQ(annual["outputs"]["SITE@2025/26"], 0);
    EXPECT_EQ(annual["message"].get<std::string>().substr(0, 9), "2025/26: ");

    // A calculator that does not calculate the second year: the line's error names that year.
    const json car = OnlyLine({"--compare-year", "2010/11"}, R"({"calculator": "company-car"})");
    EXPECT_NE(car["error"].get<std::string>().find("in the tax year 2010/11 (--compare-year)"),
              std::string::npos)
        << car;
}

TEST(BatchCompareYear, CsvRowsWithAYearColumnAndTheSecondYearsColumns) {
    const auto run = Batch({"--format", "csv", "--calculator", "monthly-check", "--compare-year", "2025/26"},
                           "id,year,Rem,Pen,MedMembers\n"
                           "a,2024/25,30000,3000,1\n"
                           "b,,20000,0,0\n"
                           "c,2026/27,1,0,0\n");
    EXPECT_EQ(run.status, 1);
    const std::string header = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(header,
              "id,year,Rem,Pen,MedMembers,TaxDeduction,TaxableTravelAllowance,UIFEmployee,UIFEmployer,SDL,"
              "MedResult,TaxDeduction@2025/26,TaxableTravelAllowance@2025/26,UIFEmployee@2025/26,"
              "UIFEmployer@2025/26,SDL@2025/26,MedResult@2025/26,message,error");
    // 2024/25 and 2025/26 have the same tables.
    EXPECT_NE(run.out.find("a,2024/25,30000,3000,1,3639.0833333333335,0,0,0,0,0,3639.0833333333335,"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("b,,20000,0,0,3542,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("line 4: unknown tax year \"\"2026/27\"\""), std::string::npos) << run.out;

    // The result file fed back: its output columns are recognised and skipped.
    const auto again =
        Batch({"--format", "csv", "--calculator", "monthly-check", "--compare-year", "2025/26"}, run.out);
    EXPECT_EQ(again.out, run.out);
}

TEST(BatchYears, ListTellsEachCalculatorsYearsAndTheNewInputs) {
    const auto run = Batch({"--list"}, "");
    EXPECT_EQ(run.status, 0);
    const auto section = [&](const std::string& name) {
        const auto at = run.out.find("\n" + name + "\n");
        return at == std::string::npos ? std::string()
                                       : run.out.substr(at, run.out.find("\n\n", at + 1) - at);
    };
    EXPECT_NE(section("monthly-check").find("tax years: 2009/10 to 2025/26"), std::string::npos);
    EXPECT_NE(section("monthly-check").find("MedMembers"), std::string::npos);
    const std::string weekly = section("weekly-check");
    EXPECT_NE(weekly.find("PayDate"), std::string::npos) << weekly;
    EXPECT_NE(weekly.find("date, default 28/02/2010, range 01/03/2009 to 28/02/2010"), std::string::npos)
        << weekly;
    EXPECT_NE(section("salvero-annual").find("tax years: 2009/10 to 2025/26"), std::string::npos);
    // --year shows that year's defaults and ranges.
    const auto later = Batch({"--list", "--year", "2024/2025"}, "");
    EXPECT_NE(later.out.find("date, default 28/02/2025, range 01/03/2024 to 28/02/2025"), std::string::npos);
}

} // namespace
} // namespace salvero::cli::years_test
