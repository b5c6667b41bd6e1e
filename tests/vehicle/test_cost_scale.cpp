/*
 * Checks LookupVehicleCostScale for 2010: a vehicle value picks a band, and the band supplies the
 * fixed cost and the fuel and maintenance rates per kilometre. The rows probe the bounds from both
 * sides. A value equal to a bound stays in the lower band, negatives fall in the first band, and
 * values above 400000 up to 9999999 keep the last band.
 */
#include "vehicle/VehicleCostScale.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

namespace salvero {
namespace {

struct ScaleCase {
    double value;
    double fixed;
    double fuel;
    double maintenance;
};

class CostScaleBand : public ::testing::TestWithParam<ScaleCase> {};

// Each expectation streams the value, so a failing row names itself.
TEST_P(CostScaleBand, ValueOnOrBelowABoundBelongsToThatBand) {
    const auto& c = GetParam();
    const VehicleCostScale s = LookupVehicleCostScale(TaxYear2010, c.value);
    EXPECT_EQ(s.FixedCost, c.fixed) << c.value;
    EXPECT_EQ(s.FuelPerKm, c.fuel) << c.value;
    EXPECT_EQ(s.MaintenancePerKm, c.maintenance) << c.value;
}

// Rows sit in pairs around the bounds: 40000, 80000 and 200000 stay in their band, while 40000.01,
// 80001 and 200000.5 move up one band.
INSTANTIATE_TEST_SUITE_P(
    EveryBandAndBound, CostScaleBand,
    ::testing::Values(ScaleCase{-5000, 14672, 0.586, 0.217}, ScaleCase{0, 14672, 0.586, 0.217},
                      ScaleCase{40000, 14672, 0.586, 0.217}, ScaleCase{40000.01, 29106, 0.586, 0.217},
                      ScaleCase{80000, 29106, 0.586, 0.217}, ScaleCase{80001, 39928, 0.625, 0.242},
                      ScaleCase{120000, 39928, 0.625, 0.242}, ScaleCase{150000, 50749, 0.686, 0.280},
                      ScaleCase{160000, 50749, 0.686, 0.280}, ScaleCase{200000, 63424, 0.688, 0.411},
                      ScaleCase{200000.5, 76041, 0.815, 0.464}, ScaleCase{280000, 86211, 0.815, 0.464},
                      ScaleCase{300000, 96260, 0.857, 0.494}, ScaleCase{360000, 106367, 0.946, 0.562},
                      ScaleCase{400000, 116012, 1.103, 0.752}, ScaleCase{500000, 116012, 1.103, 0.752},
                      ScaleCase{9999999, 116012, 1.103, 0.752}));

} // namespace
} // namespace salvero
