#include "vehicle/CompanyCar.h"

namespace salvero {

void FBCCCALC(CompCarValues& car) {
    const double v = car.CompCarValue;
    const double m = car.PeriodOfUse;

    double a = v * 0.025;
    if (car.FuelPaidBy == 2.0)
        a = a - v * 0.0022;
    if (car.MaintenancePaidBy == 2.0)
        a = a - v * 0.0018;
    car.CompCarTaxable1 = a * m;

    double b = v * 0.04;
    if (car.FuelPaidBy == 2.0)
        b = b - v * 0.0022;
    if (car.MaintenancePaidBy == 2.0)
        b = b - v * 0.0018;
    car.CompCarTaxable2 = m * b;
}

} // namespace salvero
