#pragma once

// The company car values: four entries and the two taxable amounts of the last calculation.
// They live in the shared state for the whole run.
namespace salvero {

struct CompCarValues {
    double CompCarValue = 0.0;      // the car's value, Rand
    double FuelPaidBy = 1.0;        // 1 employer, 2 employee
    double MaintenancePaidBy = 1.0; // 1 employer, 2 employee
    double PeriodOfUse = 0.0;       // whole months, 1 to 12
    double CompCarTaxable1 = 0.0;   // taxable amount for a first car, Rand
    double CompCarTaxable2 = 0.0;   // taxable amount for a second car, Rand
};

} // namespace salvero
