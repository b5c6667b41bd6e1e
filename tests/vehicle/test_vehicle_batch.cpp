/*
 * Drives the batch tool end to end for the three vehicle calculators by sending one JSON Lines
 * request per case and parsing the single reply. RunOne wraps a calculator name and inputs, runs
 * them through RunJsonLines with every registered calculator, and returns a line holding either
 * outputs or an error. The tests cover which output keys each method reports, whether dates and
 * flags reach the calculation, fresh-window defaults, refusal messages, and the --list text from
 * BatchMain.
 */
#include "cli/BatchRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace salvero::cli {
namespace {

using nlohmann::json;

// One case through the batch tool's JSON Lines path, as a fresh window.
json RunOne(const std::string& calculator, const json& inputs) {
    // One newline-terminated request is the whole input stream, so exactly one case runs.
    std::istringstream in(json{{"calculator", calculator}, {"inputs", inputs}}.dump() + "\n");
    std::ostringstream out;
    // json::parse reads the whole output, so the run has to write exactly one JSON document.
    RunJsonLines(AllCalculators(), {}, in, out);
    return json::parse(out.str());
}

std::vector<std::string> OutputKeys(const json& line) {
    std::vector<std::string> keys;
    // nlohmann::json keeps object keys sorted by default, so the keys come back in alphabetical
    // order, as the expected lists below are written.
    for (const auto& [key, value] : line.at("outputs").items())
        keys.push_back(key);
    return keys;
}

// ---- travel-allowance ----------------------------------------------------------------------------------

TEST(TravelAllowanceBatch, FreshWindowDefaultsGiveTheFullYearAndZeros) {
    // An empty inputs object leaves every field at its fresh-window default: a full 365-day period
    // and no figures worked out.
    const json line = RunOne("travel-allowance", json::object());
    ASSERT_TRUE(line.contains("outputs")) << line;
    EXPECT_EQ(line["outputs"]["PeriodDays"], 365);
    EXPECT_EQ(line["outputs"]["TotalCentsPerKm"], 0);
    EXPECT_EQ(line["outputs"]["DeductionClaim"], 0);
}

TEST(TravelAllowanceBatch, DeemedCostShowsTheScaleFigures) {
    const json line = RunOne("travel-allowance", {{"VehicleValue", 150000}, {"CloseKmReading", 30000}});
    const json& o = line.at("outputs");
    // The deemed method reports scale figures and the distance split, but neither TotalCosts nor
    // PrivateUse.
    EXPECT_EQ(OutputKeys(line), (std::vector<std::string>{
                                    "BusinessDistance", "DeductionClaim", "FixedCentsPerKm", "FuelCentsPerKm",
                                    "MaintenanceCentsPerKm", "PeriodDays", "PrivateDistance",
                                    "ScaleFixedCost", "TotalCentsPerKm", "TotalDistance"}));
    // 30000 km gives 30000 − 18000 = 12000 business km, and the claim is 12000 × 265.7 / 100 =
    // 31884.
    EXPECT_EQ(o["BusinessDistance"], 12000);
    EXPECT_EQ(o["ScaleFixedCost"], 50749);
    EXPECT_NEAR(o["TotalCentsPerKm"].get<double>(), 265.7, 1e-9);
    EXPECT_NEAR(o["DeductionClaim"].get<double>(), 31884, 1e-7);
}

TEST(TravelAllowanceBatch, DatesAndIncludeFlagsReachTheCalculation) {
    const json line = RunOne("travel-allowance", {{"VehicleValue", 150000},
                                                  {"CloseKmReading", 30000},
                                                  {"PeriodStart", "01/09/2009"},
                                                  {"IncludeFuelCosts", 0}});
    const json& o = line.at("outputs");
    // 01/09/2009 up to the default end of 28/02/2010 counts 181 days. That pro-rates the
    // thresholds, so business drops below the full-year 12000, and IncludeFuelCosts 0 zeroes the
    // fuel rate.
    EXPECT_EQ(o["PeriodDays"], 181);
    EXPECT_EQ(o["FuelCentsPerKm"], 0);
    EXPECT_LT(o["BusinessDistance"].get<double>(), 12000);
}

TEST(TravelAllowanceBatch, ActualCostShowsTheCostFigures) {
    // AccurateRecordsKept 1 selects the actual-cost method, which reports cost figures in place of
    // any cents-per-km rate.
    const json line = RunOne("travel-allowance", {{"AccurateRecordsKept", 1},
                                                  {"FuelOilCost", 60000},
                                                  {"CloseKmReading", 50000},
                                                  {"BusinessKmRecorded", 20000},
                                                  {"AllowanceReceived", 20000}});
    EXPECT_EQ(OutputKeys(line),
              (std::vector<std::string>{"BusinessDistance", "DeductionClaim", "PeriodDays", "PrivateDistance",
                                        "PrivateUse", "TotalCosts", "TotalDistance"}));
    const json& o = line.at("outputs");
    // 60000 × 20000 / 50000 = 24000 is apportioned, which leaves 36000 private, and the claim is
    // then held to the 20000 allowance.
    EXPECT_EQ(o["TotalCosts"], 60000);
    EXPECT_EQ(o["PrivateUse"], 36000);
    EXPECT_EQ(o["DeductionClaim"], 20000);
}

// ---- car-comparison ------------------------------------------------------------------------------------

TEST(CarComparisonBatch, FiguresKeepTheirDecimalsAndTheClaimIsUnfloored) {
    const json line = RunOne("car-comparison", {{"PresentTaxableIncome", 100000},
                                                {"ComparisonCarValue", 200000},
                                                {"VehicleValue", 200000},
                                                {"AllowanceReceived", 60000},
                                                {"CloseKmReading", 40000}});
    const json& o = line.at("outputs");
    // The claim of 37576 equals 14000 business km at 268.4 cents, the deemed figure for a 200000
    // vehicle over 40000 km.
    EXPECT_EQ(o["PresentTaxCommitment"], 8244);
    EXPECT_NEAR(o["CarTaxableAmount1"].get<double>(), 60000, 1e-8);
    EXPECT_NEAR(o["CarTaxableAmount2"].get<double>(), 96000, 1e-8);
    EXPECT_NEAR(o["TaxCommitment1"].get<double>(), 21004, 1e-8);
    EXPECT_NEAR(o["TaxCommitment2"].get<double>(), 30004, 1e-8);
    EXPECT_NEAR(o["TaxCommitment3"].get<double>(), 12280.32, 1e-6);
    EXPECT_NEAR(o["DeductionClaim"].get<double>(), 37576, 1e-7);
}

TEST(CarComparisonBatch, ActualCostAndNoIncome) {
    const json withIncome = RunOne("car-comparison", {{"PresentTaxableIncome", 100000},
                                                      {"AccurateRecordsKept", 1},
                                                      {"FuelOilCost", 50000},
                                                      {"CloseKmReading", 40000},
                                                      {"BusinessKmRecorded", 20000},
                                                      {"AllowanceReceived", 60000}});
    // 50000 × 20000 / 40000 = 25000 stays under the 60000 allowance, so no cap applies.
    EXPECT_EQ(withIncome["outputs"]["DeductionClaim"], 25000);
    EXPECT_EQ(withIncome["outputs"]["TaxCommitment3"], 14754);

    // A present taxable income of 0 works nothing out: the fresh window's zeros stand.
    const json noIncome =
        RunOne("car-comparison", {{"ComparisonCarValue", 200000}, {"CloseKmReading", 40000}});
    for (const auto& [key, value] : noIncome.at("outputs").items())
        EXPECT_EQ(value, 0) << key;
}

// ---- company-car ---------------------------------------------------------------------------------------

TEST(CompanyCarBatch, DefaultsAreEmployerPaidAndTheReductionsApply) {
    // With no payer fields given, twelve months of a 200000 car give 60000 and 96000.
    EXPECT_EQ(RunOne("company-car", {{"CompCarValue", 200000}, {"PeriodOfUse", 12}})["outputs"],
              json({{"CompCarTaxable1", 60000}, {"CompCarTaxable2", 96000}}));
    const json o =
        RunOne("company-car", {{"CompCarValue", 150000}, {"MaintenancePaidBy", 2}, {"PeriodOfUse", 7}})
            .at("outputs");
    // 24360 is 150000 × 0.025 × 7 = 26250 less 0.0018 × 150000 × 7 = 1890, and the second amount
    // drops by the same 1890.
    EXPECT_NEAR(o["CompCarTaxable1"].get<double>(), 24360, 1e-8);
    EXPECT_NEAR(o["CompCarTaxable2"].get<double>(), 40110, 1e-8);
    // A freshly opened window: period 0, amounts 0, no message.
    EXPECT_EQ(RunOne("company-car", {{"CompCarValue", 200000}})["outputs"]["CompCarTaxable1"], 0);
}

// ---- refused entries -----------------------------------------------------------------------------------

struct Refusal {
    const char* calculator;
    const char* inputs;
    const char* error; // whole text, or the start of it for range errors
};

class VehicleBatchRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(VehicleBatchRefusal, GivesTheWindowsMessageOrTheFieldRange) {
    const auto& c = GetParam();
    const json line = RunOne(c.calculator, json::parse(c.inputs));
    ASSERT_TRUE(line.contains("error")) << line;
    EXPECT_FALSE(line.contains("outputs"));
    // rfind from position 0 returns 0 only when the error starts with the expected text, so range
    // errors may carry more text after it.
    EXPECT_EQ(line["error"].get<std::string>().rfind(c.error, 0), 0u) << line["error"];
}

// PeriodOfUse 13 passes the field range of 0 to 99 and gets the calculator's 1 to 12 message,
// while 100 fails the field range first. car-comparison has no PeriodStart key, so that key is
// refused as unknown.
INSTANTIATE_TEST_SUITE_P(
    Messages, VehicleBatchRefusal,
    ::testing::Values(
        Refusal{"travel-allowance", R"({"WearAndTear": 5000, "LeasePayments": 3000})",
                "Only one amount for either Wear & Tear or Lease payments will be accepted"},
        Refusal{"car-comparison", R"({"PresentTaxableIncome": 1, "WearAndTear": 1, "LeasePayments": 1})",
                "Only one amount for either Wear & Tear or Lease payments will be accepted"},
        Refusal{"travel-allowance", R"({"PeriodStart": "01/09/2009", "PeriodEnd": "31/08/2009"})",
                "The date entered is not correct please enter a date between 01/09/2009 and 28/02/2010"},
        Refusal{"company-car", R"({"PeriodOfUse": 13})",
                "The period of use may only be between 1 and 12 months"},
        Refusal{"travel-allowance", R"({"PeriodStart": "28/02/2009"})",
                "PeriodStart is 28/02/2009, outside the range 01/03/2009 to 28/02/2010"},
        Refusal{"travel-allowance", R"({"PeriodEnd": "01/03/2010"})",
                "PeriodEnd is 01/03/2010, outside the range 01/03/2009 to 28/02/2010"},
        Refusal{"travel-allowance", R"({"VehicleValue": 10000001})",
                "VehicleValue is 10000001, outside the range 0 to 9999999"},
        Refusal{"travel-allowance", R"({"AccurateRecordsKept": 2})",
                "AccurateRecordsKept is 2, outside the range 0 to 1"},
        Refusal{"travel-allowance", R"({"CloseKmReading": -1})",
                "CloseKmReading is -1, outside the range 0 to 9999999"},
        Refusal{"car-comparison", R"({"LeasePayments": 100000001})",
                "LeasePayments is 100000001, outside the range 0 to 99999999"},
        Refusal{"car-comparison", R"({"PeriodStart": "01/03/2009"})", "unknown input key \"PeriodStart\""},
        Refusal{"company-car", R"({"FuelPaidBy": 0})", "FuelPaidBy is 0, outside the range 1 to 2"},
        Refusal{"company-car", R"({"CompCarValue": 100.5})", "CompCarValue must be a whole number"},
        Refusal{"company-car", R"({"PeriodOfUse": 100})", "PeriodOfUse is 100, outside the range 0 to 99"}));

TEST(VehicleBatchList, NamesTheDefaultsOfAFreshWindow) {
    // argv points into the strings owned by args, which stays alive across the BatchMain call.
    std::vector<std::string> args{"salvero-calc", "--list"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(BatchMain(static_cast<int>(argv.size()), argv.data(), in, out, err), 0);
    const std::string text = out.str();
    // A section runs from its name on a line of its own up to the next blank line.
    const auto section = [&](const std::string& name) {
        const auto at = text.find("\n" + name + "\n");
        EXPECT_NE(at, std::string::npos) << name;
        return text.substr(at, text.find("\n\n", at + 1) - at);
    };
    const std::string travel = section("travel-allowance");
    // Field lines are padded so descriptions start in one column, and the spaces are part of the
    // match.
    EXPECT_NE(travel.find("PeriodStart              date, default 01/03/2009"), std::string::npos) << travel;
    EXPECT_NE(travel.find("PeriodEnd                date, default 28/02/2010"), std::string::npos);
    EXPECT_NE(travel.find("IncludeFuelCosts         whole number, default 1, range 0 to 1"),
              std::string::npos);
    const std::string car = section("company-car");
    EXPECT_NE(car.find("FuelPaidBy               whole number, default 1, range 1 to 2"), std::string::npos)
        << car;
    EXPECT_NE(car.find("MaintenancePaidBy        whole number, default 1"), std::string::npos);
    EXPECT_NE(section("car-comparison").find("DeductionClaim"), std::string::npos);
}

} // namespace
} // namespace salvero::cli
