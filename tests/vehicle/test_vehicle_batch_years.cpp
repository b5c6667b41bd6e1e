/*
 * Runs the vehicle calculators through the batch tool's JSON-lines entry point for years after
 * 2009/10. It checks each reply line: an "outputs" object with the expected figures, or an "error"
 * string when the year's rule takes other entries or lacks a published figure. RunIn sends one
 * request and parses the one reply, with the year given in the run options and the calculator set
 * taken from that year.
 */
#include "cli/BatchRunner.h"
#include "taxrules/TaxYear.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

// The vehicle calculators of the batch tool in a later tax year: their entries, figures and refusals.
namespace salvero::cli {
namespace {

using nlohmann::json;

// Builds one request line from the calculator name and its inputs and runs it through RunJsonLines
// with that year's calculators. It then parses everything written as a single JSON value, so a
// reply of more than one line makes json::parse throw rather than return the first.
json RunIn(const TaxYearFacts& year, const std::string& calculator, const json& inputs) {
    std::istringstream in(json{{"calculator", calculator}, {"inputs", inputs}}.dump() + "\n");
    std::ostringstream out;
    RunOptions options;
    options.year = &year; // a line without a "year" takes this one
    // CalculatorsFor(year) decides which entries a calculator accepts: a 2025/26 run rejects the
    // earlier rule's FuelPaidBy, as a test below expects.
    RunJsonLines(CalculatorsFor(year), options, in, out);
    return json::parse(out.str());
}

TEST(CompanyCarBatchYears, DeterminedValueWithItsEntries) {
    const json line = RunIn(TaxYear2018, "company-car",
                            {{"CompCarValue", 342000}, {"MaintenancePlan", 1}, {"PeriodOfUse", 10}});
    ASSERT_TRUE(line.contains("outputs")) << line;
    const json& o = line["outputs"];
    // 342 000 at 3.25 % a month for 10 months is 11 115 × 10 = 111 150, and the share for PAYE is
    // 80 % of that, 88 920.
    EXPECT_EQ(o["DeterminedValue"], 342000);
    EXPECT_NEAR(o["CarRatePct"].get<double>(), 3.25, 1e-12);
    EXPECT_NEAR(o["CompCarTaxable1"].get<double>(), 111150, 1e-8);
    EXPECT_NEAR(o["CompCarPayeAmount"].get<double>(), 88920, 1e-8);
    EXPECT_FALSE(o.contains("CompCarTaxable2"));
}

TEST(CompanyCarBatchYears, TheEarlierYearsEntriesAreNotTakenAnyMore) {
    const json line = RunIn(TaxYear2026, "company-car", {{"FuelPaidBy", 2}});
    EXPECT_TRUE(line.contains("error")) << line;
}

TEST(CompanyCarBatchYears, TwentyTenIsRefusedWithItsMessage) {
    const json line = RunIn(TaxYear2011, "company-car", {{"CompCarValue", 200000}, {"PeriodOfUse", 12}});
    EXPECT_EQ(line.value("error", ""),
              "Not worked out for 2010/2011: the published sources do not give the second car's monthly rate, "
              "the reduction for fuel paid by the employee and the reduction for maintenance paid by the "
              "employee.");
}

// 12 000 business km at 425.3 cents a km is R51 036. With MostlyBusiness set, the share for PAYE
// is 20 % of the 60 000 received, 12 000.
TEST(TravelAllowanceBatchYears, LogBookCostTableAndTheShareForPaye) {
    const json line = RunIn(TaxYear2026, "travel-allowance",
                            {{"VehicleValue", 150000},
                             {"AllowanceReceived", 60000},
                             {"CloseKmReading", 30000},
                             {"BusinessKmRecorded", 12000},
                             {"MostlyBusiness", 1}});
    ASSERT_TRUE(line.contains("outputs")) << line;
    const json& o = line["outputs"];
    EXPECT_EQ(o["PeriodDays"], 365);
    EXPECT_NEAR(o["TotalCentsPerKm"].get<double>(), 425.3, 1e-9);
    EXPECT_NEAR(o["DeductionClaim"].get<double>(), 51036, 1e-7);
    EXPECT_NEAR(o["PayeIncluded"].get<double>(), 12000, 1e-9);
}

TEST(TravelAllowanceBatchYears, RefusedNamingTheFigure) {
    const json noLogBook =
        RunIn(TaxYear2026, "travel-allowance", {{"VehicleValue", 150000}, {"CloseKmReading", 30000}});
    EXPECT_NE(noLogBook.value("error", "").find("without a log book"), std::string::npos) << noLogBook;
    // 750 000 falls in 2024/25's top value band, and the year refuses that band's fuel figure; the
    // message names the year and the figure.
    const json topBand = RunIn(TaxYear2025, "travel-allowance",
                               {{"VehicleValue", 750000}, {"CloseKmReading", 30000}, {"BusinessKmRecorded", 9000}});
    EXPECT_EQ(topBand.value("error", ""), "Not worked out for 2024/2025: the cost table's fuel cost for this "
                                          "value rests on one doubtful source.");
}

TEST(CarComparisonBatchYears, RatesOfTheDeterminedValue) {
    const json line = RunIn(TaxYear2019, "car-comparison",
                            {{"PresentTaxableIncome", 300000}, {"ComparisonCarValue", 200000},
                             {"AccurateRecordsKept", 1}, {"CloseKmReading", 40000}, {"BusinessKmRecorded", 20000},
                             {"FuelOilCost", 50000}, {"AllowanceReceived", 60000}});
    ASSERT_TRUE(line.contains("outputs")) << line;
    // 200 000 at 3.5 % for 12 months is 84 000, and at 3.25 % with a maintenance plan it is 78
    // 000.
    EXPECT_NEAR(line["outputs"]["CarTaxableAmount1"].get<double>(), 84000, 1e-6);
    EXPECT_NEAR(line["outputs"]["CarTaxableAmount2"].get<double>(), 78000, 1e-6);
    EXPECT_NEAR(line["outputs"]["TaxCommitment3"].get<double>(), 58822.5, 1e-6);
}

} // namespace
} // namespace salvero::cli
