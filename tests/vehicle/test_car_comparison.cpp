/*
 * Checks CalcCarComparison for 2009/10 against hand-worked figures. The fixture sets a present
 * taxable income of 100000 and a comparison car of 200000 in the shared travel values. Each test
 * fills in a travel slot, calls the calculation once, and reads figures back from both the shared
 * values and the window's values. The tests cover the company-car side, the travel claim under the
 * deemed and actual cost methods, the floating-point order of the sums, and a zero income that
 * leaves every figure as it was.
 */
#include "vehicle/CarComparison.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

namespace salvero {
namespace {

// Each test gets a fresh fixture, so nothing set in one test's slot or results carries into the
// next.
class CarComparison : public ::testing::Test {
protected:
    CarComparison() {
        m_shared.PresentTaxableIncome = 100000;
        m_shared.ComparisonCarValue = 200000;
    }
    TravelSlot& Slot() { return m_shared.ComparisonSlot; }

    TravelValues m_shared;
    CarComparisonValues m_window;
};

// 60000 is 2.5 % of 200000 times 12 and 96000 is 4 %. Taxable 160000 gives 28260 + 25 % of 10000 −
// 9756 = 21004, and 196000 gives 28260 + 11500 − 9756 = 30004.
TEST_F(CarComparison, CompanyCarSideAtFirstAndSecondCarRates) {
    CalcCarComparison(TaxYear2010, m_shared, m_window);
    EXPECT_EQ(m_window.PresentTaxCommitment, 8244);
    EXPECT_NEAR(m_window.CarTaxableAmount1, 60000, 1e-8);
    EXPECT_NEAR(m_window.CarTaxableAmount2, 96000, 1e-8);
    EXPECT_NEAR(m_window.TaxCommitment1, 21004, 1e-8);
    EXPECT_NEAR(m_window.TaxCommitment2, 30004, 1e-8);
}

// 37576 is 14000 km at 268.4 cents. The taxable 100000 + 60000 − 37576 = 122424 is taxed at 18 %,
// less the 9756 rebate.
TEST_F(CarComparison, DeemedAllowanceKeepsTheDecimalsOfTheTax) {
    Slot().VehicleValue = 200000;
    Slot().AllowanceReceived = 60000;
    Slot().CloseKmReading = 40000;
    CalcCarComparison(TaxYear2010, m_shared, m_window);
    EXPECT_NEAR(m_shared.Result.DeductionClaim, 37576, 1e-7);
    EXPECT_NEAR(m_shared.Result.TotalCentsPerKm, 268.4, 1e-9);
    // Tax on 122424: the window shows 12280, the figure keeps its cents.
    EXPECT_NEAR(m_window.TaxCommitment3, 12280.32, 1e-6);
}

// Half the 40000 km is business, so half the 50000 fuel is claimed. The taxable 135000 gives 23760
// + 25 % of 3000 − 9756 = 14754.
TEST_F(CarComparison, ActualCostApportionsByTheLogBook) {
    Slot().AccurateRecordsKept = 1;
    Slot().FuelOilCost = 50000;
    Slot().CloseKmReading = 40000;
    Slot().BusinessKmRecorded = 20000;
    Slot().AllowanceReceived = 60000;
    CalcCarComparison(TaxYear2010, m_shared, m_window);
    EXPECT_EQ(m_shared.Result.DeductionClaim, 25000);
    EXPECT_EQ(m_window.TaxCommitment3, 14754);
}

// With no kilometre readings, no private use is taken off, and the slot's vehicle value stays as
// it was entered.
TEST_F(CarComparison, ActualCostWithoutReadingsIgnoresTheVehicleValueButKeepsIt) {
    Slot().AccurateRecordsKept = 1;
    Slot().VehicleValue = 200000;
    Slot().OtherExpenses = 70000;
    Slot().AllowanceReceived = 60000;
    CalcCarComparison(TaxYear2010, m_shared, m_window);
    EXPECT_EQ(m_shared.Result.PrivateUse, 0);
    EXPECT_EQ(m_shared.Result.DeductionClaim, 60000); // all the costs, capped at the allowance
    EXPECT_EQ(Slot().VehicleValue, 200000);
}

TEST_F(CarComparison, IncludeFlagsOfTheAllowanceWindowApply) {
    Slot().VehicleValue = 150000;
    Slot().CloseKmReading = 30000;
    m_shared.IncludeFuelCosts = 0;
    CalcCarComparison(TaxYear2010, m_shared, m_window);
    EXPECT_NEAR(m_shared.Result.DeductionClaim, 23652, 1e-7);
}

TEST_F(CarComparison, FiguresFollowTheOrderOfTheRules) {
    // 0.025 × 12 × value: 60000.00000000001 (value × 0.025 × 12 would be 60000).
    Slot().VehicleValue = 100000;
    Slot().AllowanceReceived = 60000;
    Slot().CloseKmReading = 27777;
    CalcCarComparison(TaxYear2010, m_shared, m_window);
    EXPECT_EQ(m_window.CarTaxableAmount1, 60000.00000000001);
    // (income + allowance) − claim: 15372.447999999997, where income + (allowance − claim) gives
    // 15372.448000000004.
    EXPECT_EQ(m_shared.Result.DeductionClaim, 22526.208000000002);
    EXPECT_EQ(m_window.TaxCommitment3, 15372.447999999997);
}

// A zero income leaves the figures as they were. The values set beforehand show that neither side
// is cleared or worked out again.
TEST_F(CarComparison, NoIncomeChangesNothing) {
    m_shared.PresentTaxableIncome = 0;
    m_window.TaxCommitment1 = 123;
    m_shared.Result.DeductionClaim = 456;
    Slot().CloseKmReading = 40000;
    CalcCarComparison(TaxYear2010, m_shared, m_window);
    EXPECT_EQ(m_window.TaxCommitment1, 123);
    EXPECT_EQ(m_window.PresentTaxCommitment, 0);
    EXPECT_EQ(m_shared.Result.DeductionClaim, 456);
}

} // namespace
} // namespace salvero
