/*
 * Works out the taxable value of a company car's private use under the rule the tax year sets, and
 * checks first that the year holds every figure that rule will read for the given entries. Both
 * functions branch on year.CompanyCar. The calculation writes its results back into the same
 * CompCarValues the entries came from.
 */
#include "vehicle/CompanyCar.h"

#include "taxrules/MissingFigures.h"
#include "taxrules/TaxYearFacts.h"

namespace salvero {
namespace {

// Only exactly 1.0 counts as yes; 0 or any other value takes the no-plan figures.
bool WithPlan(const CompCarValues& car) {
    return car.MaintenancePlan == 1.0;
}
bool MostlyBusiness(const CompCarValues& car) {
    return car.MostlyBusiness == 1.0;
}

// Example with a reduction of 0.15: a value of 200 000 held 2 years becomes 170 000, then 144 500;
// at a rate of 0.035 for 12 months the taxable amount is 60 690, and a share of 0.8 puts 48 552
// into PAYE.
void CalcDeterminedValue(const TaxYearFacts& year, CompCarValues& car) {
    double value = car.CompCarValue;
    // The loop runs once per started year, so 0 leaves the value whole and 1.5 would reduce it
    // twice.
    for (double held = 0.0; held < car.YearsHeld; held += 1.0)
        value = value - value * year.CarHeldYearReduction; // reducing balance, a full year at a time
    const double rate = WithPlan(car) ? year.CarRateWithPlan : year.CarRateNoPlan;
    const double share = MostlyBusiness(car) ? year.PayeShareMostlyBusiness : year.CarPayeShare;
    car.DeterminedValue = value;
    car.CarRatePct = rate * 100.0;
    car.PayeSharePct = share * 100.0;
    car.CompCarTaxable1 = value * rate * car.PeriodOfUse;
    car.CompCarTaxable2 = 0.0;
    car.CompCarPayeAmount = car.CompCarTaxable1 * share;
}

} // namespace

std::optional<std::string> CompanyCarYearRefusal(const TaxYearFacts& year, const CompCarValues& car) {
    MissingFigures missing;
    if (year.CompanyCar == CompanyCarRule::CostMonthlyRates) {
        missing.Need(year.FirstCarMonthlyRate, "the first car's monthly rate");
        missing.Need(year.SecondCarMonthlyRate, "the second car's monthly rate");
        missing.Need(year.FuelPaidReduction, "the reduction for fuel paid by the employee");
        missing.Need(year.MaintenancePaidReduction, "the reduction for maintenance paid by the employee");
    } else {
        if (WithPlan(car))
            missing.Need(year.CarRateWithPlan, "the monthly rate with a maintenance plan");
        else
            missing.Need(year.CarRateNoPlan, "the monthly rate without a maintenance plan");
        // The reduction is asked for only when years held are entered, so a missing reduction
        // never refuses a car held 0 years.
        if (car.YearsHeld > 0.0)
            missing.Need(year.CarHeldYearReduction, "the reduction for each year the employer held the car");
        if (MostlyBusiness(car))
            missing.Need(year.PayeShareMostlyBusiness, "the share for PAYE when the use is mostly business");
        else
            missing.Need(year.CarPayeShare, "the share for PAYE");
    }
    return missing.Refusal(year);
}

void CalcCompanyCarTaxable(const TaxYearFacts& year, CompCarValues& car) {
    if (year.CompanyCar == CompanyCarRule::DeterminedValueInclVat) {
        CalcDeterminedValue(year, car);
        return;
    }
    const double v = car.CompCarValue;
    const double m = car.PeriodOfUse;

    // The first and second car differ only in the monthly rate. Each reduction is a share of the
    // full value, not of the monthly amount. For example, 100 000 at 0.018 less 0.002 for fuel is
    // 1 600 a month, or 19 200 over 12 months.
    double a = v * year.FirstCarMonthlyRate;
    if (car.FuelPaidBy == 2.0)
        a = a - v * year.FuelPaidReduction;
    if (car.MaintenancePaidBy == 2.0)
        a = a - v * year.MaintenancePaidReduction;
    car.CompCarTaxable1 = a * m;

    double b = v * year.SecondCarMonthlyRate;
    if (car.FuelPaidBy == 2.0)
        b = b - v * year.FuelPaidReduction;
    if (car.MaintenancePaidBy == 2.0)
        b = b - v * year.MaintenancePaidReduction;
    car.CompCarTaxable2 = m * b;
}

} // namespace salvero
