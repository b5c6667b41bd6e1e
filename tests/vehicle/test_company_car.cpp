/*
 * Checks CalcCompanyCarTaxable for tax year 2010. Each test fills a CompCarValues with the car
 * value, the fuel and maintenance paid-by codes and the months of use, and reads back the two
 * taxable amounts the call writes into the same struct. The expected figures work out as a monthly
 * 2.5% (first amount) or 4% (second) of the value, less 0.22% of the value for employee-paid fuel
 * and 0.18% for employee-paid maintenance, multiplied by the months. PeriodOfUseAccepted is
 * checked at the edges of 1 to 12 months.
 */
#include "vehicle/CompanyCar.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

namespace salvero {
namespace {

struct CarCase {
    // first and second are the expected CompCarTaxable1 and CompCarTaxable2. fuelPaidBy and
    // maintenancePaidBy hold the paid-by codes, where 1 is the employer and 2 the employee.
    double value, fuelPaidBy, maintenancePaidBy, months;
    double first, second;
};

class CompanyCarBenefit : public ::testing::TestWithParam<CarCase> {};

TEST_P(CompanyCarBenefit, RatesLessEmployeePaidCosts) {
    const auto& c = GetParam();
    CompCarValues car;
    car.CompCarValue = c.value;
    car.FuelPaidBy = c.fuelPaidBy;
    car.MaintenancePaidBy = c.maintenancePaidBy;
    car.PeriodOfUse = c.months;
    CalcCompanyCarTaxable(TaxYear2010, car);
    // A tolerance is used because the reductions are fractions of the value worked out in floating
    // point; the exact case is pinned separately below.
    EXPECT_NEAR(car.CompCarTaxable1, c.first, 1e-8);
    EXPECT_NEAR(car.CompCarTaxable2, c.second, 1e-8);
    // The call fills only the results; the value and the period it read must come back as entered.
    EXPECT_EQ(car.CompCarValue, c.value);
    EXPECT_EQ(car.PeriodOfUse, c.months);
}

// Second row traced: 200000 × 0.0022 = 440 a month for employee fuel, × 12 = 5280, taken from
// 60000 and 96000 to give 54720 and 90720. The last two rows show that a zero value or zero months
// gives zero for both amounts.
INSTANTIATE_TEST_SUITE_P(Reductions, CompanyCarBenefit,
                         ::testing::Values(CarCase{200000, 1, 1, 12, 60000, 96000},
                                           CarCase{200000, 2, 1, 12, 54720, 90720},
                                           CarCase{200000, 1, 2, 12, 55680, 91680},
                                           CarCase{200000, 2, 2, 12, 50400, 86400},
                                           CarCase{150000, 1, 2, 7, 24360, 40110},
                                           // Only 2 reduces: 0 (not chosen) counts as the employer.
                                           CarCase{200000, 0, 0, 12, 60000, 96000},
                                           CarCase{0, 2, 2, 12, 0, 0}, CarCase{200000, 1, 1, 0, 0, 0}));

TEST(CompanyCarBenefit, ReductionsAreTakenOffOneAfterTheOther) {
    // V × 0.04 − V × 0.0022 − V × 0.0018, then × M: exactly 43200, where V × (0.04 − 0.0022 − 0.0018) × M
    // gives 43199.99999999999.
    CompCarValues car;
    car.CompCarValue = 100000;
    car.FuelPaidBy = 2;
    car.MaintenancePaidBy = 2;
    car.PeriodOfUse = 12;
    CalcCompanyCarTaxable(TaxYear2010, car);
    // First amount: 2500 − 220 − 180 = 2100 a month, × 12 = 25200.
    EXPECT_EQ(car.CompCarTaxable1, 25200);
    EXPECT_EQ(car.CompCarTaxable2, 43200);
}

// Both ends of 1 to 12 are accepted; 0 and 13 are the first values refused on either side.
TEST(PeriodOfUse, OneToTwelveMonths) {
    EXPECT_FALSE(PeriodOfUseAccepted(0));
    EXPECT_TRUE(PeriodOfUseAccepted(1));
    EXPECT_TRUE(PeriodOfUseAccepted(12));
    EXPECT_FALSE(PeriodOfUseAccepted(13));
}

} // namespace
} // namespace salvero
