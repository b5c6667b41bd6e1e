#include "housing/CompanyHouse.h"

#include "taxrules/TaxYearFacts.h"

namespace salvero {

void CalcHouseTaxableAmount(const TaxYearFacts& year, HouseValues& h) {
    const bool furnished = h.HouseFurnishing == 2.0;
    const bool employerPays = h.HousePowerPaidBy == 2.0;
    double rate = year.HouseRate;
    if (h.HouseRooms > year.HouseLargeRooms && (furnished || employerPays))
        rate = year.HouseRateLarge;
    if (furnished && employerPays)
        rate = year.HouseRateFurnishedAndPower;
    h.HouseRate = rate;
    h.HouseTaxableAmount =
        (h.HouseSalary - year.HouseSalaryExempt) * rate * (h.HousePeriod / 12.0) - h.HouseRent;
}

} // namespace salvero
