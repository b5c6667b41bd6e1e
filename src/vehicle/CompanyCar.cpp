#include "vehicle/CompanyCar.h"

#include "taxrules/TaxYearFacts.h"

namespace salvero {

void CalcCompanyCarTaxable(const TaxYearFacts& year, CompCarValues& car) {
    const double v = car.CompCarValue;
    const double m = car.PeriodOfUse;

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
