#include "housing/CompanyHouse.h"

namespace salvero {

void RACCCALC(HouseValues& h) {
    const bool furnished = h.HouseFurnishing == 2.0;
    const bool employerPays = h.HousePowerPaidBy == 2.0;
    double rate = 0.15;
    if (h.HouseRooms > 3.0 && (furnished || employerPays))
        rate = 0.17;
    if (furnished && employerPays)
        rate = 0.18;
    h.HouseRate = rate;
    h.HouseTaxableAmount = (h.HouseSalary - 20000.0) * rate * (h.HousePeriod / 12.0) - h.HouseRent;
}

} // namespace salvero
