/*
 * Sends single JSON lines to the batch runner's company-house calculator and checks the outputs or
 * the error it writes back. The tests cover the values after a reset, the rate with its unrounded
 * amount, a negative figure, refusals of inputs that are out of range, not whole or unknown, and
 * runs for other tax years, one worked out and one refused.
 */
#include "cli/BatchRunner.h"
#include "taxrules/TaxYear.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace salvero::cli {
namespace {

using nlohmann::json;

json RunOne(const json& inputs) {
    // One request line, ended by a newline, that names the calculator and carries the inputs;
    // RunOne then runs it with default options and parses the single reply line.
    std::istringstream in(json{{"calculator", "company-house"}, {"inputs", inputs}}.dump() + "\n");
    std::ostringstream out;
    RunJsonLines(AllCalculators(), {}, in, out);
    return json::parse(out.str());
}

TEST(CompanyHouseBatch, FreshWindowHasNothingChosen) {
    // After a reset no box is ticked: 0.15 whatever the rooms, and a period of 0 gives (0 − rent).
    const json o = RunOne({{"HouseSalary", 100000}, {"HouseRooms", 9}}).at("outputs");
    EXPECT_EQ(o["HouseRate"], 0.15);
    // A period of 0 makes the amount (100000 − 20000) × 0.15 × 0 − 0 = 0.
    EXPECT_EQ(o["HouseTaxableAmount"], 0);
}

TEST(CompanyHouseBatch, RateAndUnroundedAmount) {
    const json o = RunOne({{"HouseSalary", 100000},
                           {"HouseFurnishing", 2},
                           {"HousePowerPaidBy", 1},
                           {"HouseRooms", 4},
                           {"HousePeriod", 12}})
                       .at("outputs");
    EXPECT_EQ(o["HouseRate"], 0.17);
    // NEAR because 80000 × 0.17 comes out a hair above 13600 in binary.
    EXPECT_NEAR(o["HouseTaxableAmount"].get<double>(), 13600, 1e-8);
}

TEST(CompanyHouseBatch, NegativeAmountIsTheCalculationsOwnFigure) {
    // The window shows 0, the figure (and the printout) keep the negative amount.
    const json line = RunOne({{"HouseSalary", 100000}, {"HouseRent", 15000}, {"HousePeriod", 12}});
    // Nothing is ticked, so the rate is 0.15: 80000 × 0.15 − 15000 = 12000 − 15000 = −3000.
    EXPECT_NEAR(line["outputs"]["HouseTaxableAmount"].get<double>(), -3000, 1e-8);
}

struct Refusal {
    const char* inputs;
    const char* error;
};

class CompanyHouseBatchRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CompanyHouseBatchRefusal, GivesTheWindowsMessageOrTheFieldRange) {
    const json line = RunOne(json::parse(GetParam().inputs));
    ASSERT_TRUE(line.contains("error")) << line;
    // rfind with position 0 is a starts-with test, since the error text may go on past the part
    // given.
    EXPECT_EQ(line["error"].get<std::string>().rfind(GetParam().error, 0), 0u) << line["error"];
}

// Each row breaks a single input: a period above 12, box values outside 0 to 2, a field one above
// its maximum, a fraction, and HouseRate, which is refused as an input key.
INSTANTIATE_TEST_SUITE_P(
    Messages, CompanyHouseBatchRefusal,
    ::testing::Values(
        Refusal{R"({"HousePeriod": 13})", "The period of use may only be between 1 and 12 months"},
        Refusal{R"({"HouseFurnishing": 3})", "HouseFurnishing is 3, outside the range 0 to 2"},
        Refusal{R"({"HousePowerPaidBy": -1})", "HousePowerPaidBy is -1, outside the range 0 to 2"},
        Refusal{R"({"HouseRooms": 100})", "HouseRooms is 100, outside the range 0 to 99"},
        Refusal{R"({"HouseSalary": 1000000000})",
                "HouseSalary is 1000000000, outside the range 0 to 999999999"},
        Refusal{R"({"HouseRent": 12.5})", "HouseRent must be a whole number"},
        Refusal{R"({"HouseRate": 0.18})", "unknown input key \"HouseRate\""}));

// A later year, as the batch tool calculates it for that year.
json RunIn(const TaxYearFacts& year, const json& inputs) {
    std::istringstream in(json{{"calculator", "company-house"}, {"inputs", inputs}}.dump() + "\n");
    std::ostringstream out;
    RunOptions options;
    options.year = &year; // a line without a "year" takes this one
    // CalculatorsFor gives the calculators set up for that year.
    RunJsonLines(CalculatorsFor(year), options, in, out);
    return json::parse(out.str());
}

TEST(HousingBatchYears, AbatementOfTheYearOrItsRefusal) {
    const json later = RunIn(TaxYear2024,
                             {{"HouseSalary", 300000}, {"HouseFurnishing", 1}, {"HousePowerPaidBy", 1},
                              {"HouseRooms", 4}, {"HousePeriod", 12}});
    ASSERT_TRUE(later.contains("outputs")) << later;
    // (300000 − 95750) × 0.17 = 204250 × 0.17 = 34722.5.
    EXPECT_NEAR(later["outputs"]["HouseTaxableAmount"].get<double>(), 34722.5, 1e-8);
    const json early = RunIn(TaxYear2016, {{"HouseSalary", 300000}, {"HousePeriod", 12}});
    // The earlier year has no abatement to take off, so an error line replaces the outputs.
    EXPECT_EQ(early.value("error", ""), "Not worked out for 2015/2016: the published sources do not give the "
                                        "abatement taken off the salary.");
}

} // namespace
} // namespace salvero::cli
