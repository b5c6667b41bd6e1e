/*
 * Exercises RecalcTravelAllowance for tax year 2010. The function reads the AllowanceSlot and the
 * include flags of a TravelValues together with a start and end day. It writes the period length
 * back into the slot and the figures into Result, and returns the period and year day counts used
 * for pro-rating. With AccurateRecordsKept off it takes the deemed-cost route through the cost
 * scale; with it on, it works from the recorded costs and kilometres. The date limits and their
 * message texts are tested alongside, and one test ties the end-date refusal to the annual tax
 * check.
 */
#include "vehicle/TravelAllowance.h"

#include "taxcheck/AnnualCheck.h" // with the travel header in one file: one incorrect-date title for both
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

namespace salvero {
namespace {

constexpr int Sep1 = 40057; // 01/09/2009

class TravelAllowance : public ::testing::Test {
protected:
    // Every test starts from a 150000 car and a closing reading of 30000 km. That value falls in
    // the band with a fixed cost of 50749 and rates of 0.686 for fuel and 0.280 for maintenance
    // per km.
    TravelAllowance() {
        m_values.AllowanceSlot.VehicleValue = 150000;
        m_values.AllowanceSlot.CloseKmReading = 30000;
    }
    TravelSlot& Slot() { return m_values.AllowanceSlot; }
    const TravelResult& Result() const { return m_values.Result; }

    TravelValues m_values;
};

TEST_F(TravelAllowance, FullYearDeemedCostFillsTheLayoutAndTheFraction) {
    // Full year traced: 50749 over 30000 km gives 169.1 fixed cents, plus 68.6 for fuel and 28.0
    // for maintenance, for 265.7 cents. Then 12000 business km × 2.657 = 31884.
    const auto fraction = RecalcTravelAllowance(TaxYear2010, m_values, TaxYear2010.StartDay, TaxYear2010.EndDay);
    EXPECT_EQ(Slot().PeriodDays, 365);
    EXPECT_EQ(fraction.FractionPeriodDays, 365);
    EXPECT_EQ(fraction.FractionYearDays, 365);
    EXPECT_EQ(Result().BusinessDistance, 12000);
    EXPECT_EQ(Result().PrivateDistance, 18000);
    EXPECT_EQ(Result().ScaleFixedCost, 50749);
    EXPECT_NEAR(Result().TotalCentsPerKm, 265.7, 1e-9);
    EXPECT_NEAR(Result().DeductionClaim, 31884, 1e-7);
}

TEST_F(TravelAllowance, PeriodFromTheDatesGoesProRata) {
    // Sep1 to the year end is 181 days, so the fixed cost is spread over 181/365 of the year and
    // the business distance shrinks with it.
    const auto fraction = RecalcTravelAllowance(TaxYear2010, m_values, Sep1, TaxYear2010.EndDay);
    EXPECT_EQ(Slot().PeriodDays, 181);
    EXPECT_EQ(fraction.FractionPeriodDays, 181);
    EXPECT_LT(Result().BusinessDistance, 12000);
    EXPECT_LT(Result().FixedCentsPerKm, 169.1 / 2);
}

// A recalculation with a zero value must overwrite the previous result rather than leave it. The
// period still counts 365 days while both fraction day counts drop to 0.
TEST_F(TravelAllowance, ZeroVehicleValueShowsZerosInsteadOfStaleFigures) {
    RecalcTravelAllowance(TaxYear2010, m_values, TaxYear2010.StartDay, TaxYear2010.EndDay);
    ASSERT_GT(Result().DeductionClaim, 0);
    Slot().VehicleValue = 0;
    const auto fraction = RecalcTravelAllowance(TaxYear2010, m_values, TaxYear2010.StartDay, TaxYear2010.EndDay);
    EXPECT_EQ(Slot().PeriodDays, 365);
    EXPECT_EQ(fraction.FractionPeriodDays, 0);
    EXPECT_EQ(fraction.FractionYearDays, 0);
    EXPECT_EQ(Result().BusinessDistance, 0);
    EXPECT_EQ(Result().PrivateDistance, 0);
    EXPECT_EQ(Result().TotalDistance, 0);
    EXPECT_EQ(Result().ScaleFixedCost, 0);
    EXPECT_EQ(Result().FixedCentsPerKm, 0);
    EXPECT_EQ(Result().FuelCentsPerKm, 0);
    EXPECT_EQ(Result().MaintenanceCentsPerKm, 0);
    EXPECT_EQ(Result().TotalCentsPerKm, 0);
    EXPECT_EQ(Result().DeductionClaim, 0);
}

// With records kept the vehicle value is not needed. Private use is 60000 × 30000 private km /
// 50000 total km = 36000, which leaves 24000, and the claim comes out at the 20000 allowance.
TEST_F(TravelAllowance, ActualCostRunsWhateverTheVehicleValue) {
    Slot().AccurateRecordsKept = 1;
    Slot().VehicleValue = 0;
    Slot().CloseKmReading = 50000;
    Slot().BusinessKmRecorded = 20000;
    Slot().FuelOilCost = 60000;
    Slot().AllowanceReceived = 20000;
    RecalcTravelAllowance(TaxYear2010, m_values, TaxYear2010.StartDay, TaxYear2010.EndDay);
    EXPECT_EQ(Result().TotalCosts, 60000);
    EXPECT_EQ(Result().PrivateUse, 36000);
    EXPECT_EQ(Result().DeductionClaim, 20000);
    EXPECT_EQ(Result().BusinessDistance, 20000);
}

// Fuel is excluded and there is no odometer reading. The 70000 of other expenses less 55680 of
// private use leaves the 14320 claim.
TEST_F(TravelAllowance, ActualCostUsesThePeriodAndTheIncludeFlags) {
    Slot().AccurateRecordsKept = 1;
    Slot().VehicleValue = 200000;
    Slot().CloseKmReading = 0;
    Slot().OtherExpenses = 70000;
    m_values.IncludeFuelCosts = 0;
    RecalcTravelAllowance(TaxYear2010, m_values, TaxYear2010.StartDay, TaxYear2010.EndDay);
    EXPECT_NEAR(Result().PrivateUse, 55680, 1e-7);
    EXPECT_NEAR(Result().DeductionClaim, 14320, 1e-7);
}

// Without fuel the rate is 169.1 + 28.0 = 197.1 cents, and 12000 km × 1.971 = 23652.
TEST_F(TravelAllowance, UncheckedFuelRecalculatesWithoutFuel) {
    m_values.IncludeFuelCosts = 0;
    RecalcTravelAllowance(TaxYear2010, m_values, TaxYear2010.StartDay, TaxYear2010.EndDay);
    EXPECT_EQ(Result().FuelCentsPerKm, 0);
    EXPECT_NEAR(Result().TotalCentsPerKm, 197.1, 1e-9);
    EXPECT_NEAR(Result().DeductionClaim, 23652, 1e-7);
}

// startAllowed and endAllowed are the expected answers of the two checks for the same pair of
// days.
struct DateCase {
    int start, end;
    bool startAllowed, endAllowed;
};

class TravelDates : public ::testing::TestWithParam<DateCase> {};

// The limits are inclusive: starting on StartDay, ending on EndDay and starting on the end day all
// pass, while a day beyond either limit fails. An end before the start fails both checks.
TEST_P(TravelDates, StartAndEndStayInTheYearAndInOrder) {
    const auto& c = GetParam();
    EXPECT_EQ(TravelStartDateAllowed(TaxYear2010, c.start, c.end), c.startAllowed);
    EXPECT_EQ(TravelEndDateAllowed(TaxYear2010, c.start, c.end), c.endAllowed);
}

INSTANTIATE_TEST_SUITE_P(Limits, TravelDates,
                         ::testing::Values(DateCase{TaxYear2010.StartDay, TaxYear2010.EndDay, true, true},
                                           DateCase{TaxYear2010.StartDay - 1, TaxYear2010.EndDay, false, true},
                                           DateCase{TaxYear2010.StartDay, TaxYear2010.EndDay + 1, true, false},
                                           DateCase{Sep1, Sep1, true, true},
                                           DateCase{Sep1, Sep1 - 1, false, false}));

// The start-date message offers the whole tax year, while the end-date message uses the chosen
// start day as its lower bound.
TEST(TravelDateMessages, NameTheYearOrTheStartDate) {
    EXPECT_EQ(StartDateOutOfRangeText(TaxYear2010),
              "The date entered is not correct please enter a date between 01/03/2009 and 28/02/2010");
    EXPECT_EQ(EndDateOutOfRangeText(TaxYear2010, Sep1),
              "The date entered is not correct please enter a date between 01/09/2009 and 28/02/2010");
}

// An end date before the start date is refused in the same words and under the same title by the travel
// allowance and by the annual tax check.
TEST(TravelDateMessages, ReadAsTheTaxChecksDo) {
    ASSERT_FALSE(TravelEndDateAllowed(TaxYear2010, Sep1, Sep1 - 1));
    // AnnualDateCheck gives its refusal as an optional title and text, and this pair of days must
    // produce one.
    const auto refusal = AnnualDateCheck(TaxYear2010, Sep1, Sep1 - 1);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->Title, IncorrectDateTitle);
    EXPECT_EQ(refusal->Text, EndDateOutOfRangeText(TaxYear2010, Sep1));
}

} // namespace
} // namespace salvero
