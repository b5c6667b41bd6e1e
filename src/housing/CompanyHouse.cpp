/*
 * Chooses the company house rate from the tax year and the entries, then either reports the
 * missing year figures or works out the taxable amount with that same rate.
 */
#include "housing/CompanyHouse.h"

#include "taxrules/MissingFigures.h"
#include "taxrules/TaxYearFacts.h"

namespace salvero {
namespace {

double HouseRateFor(const TaxYearFacts& year, const HouseValues& h) {
    const bool furnished = h.HouseFurnishing == 2.0;
    const bool employerPays = h.HousePowerPaidBy == 2.0;
    double rate = year.HouseRate;
    if (h.HouseRooms > year.HouseLargeRooms && (furnished || employerPays))
        rate = year.HouseRateLarge;
    // Checked last, so furnished accommodation with employer-paid power takes the combined rate
    // whatever the number of rooms.
    if (furnished && employerPays)
        rate = year.HouseRateFurnishedAndPower;
    return rate;
}

} // namespace

std::optional<std::string> HouseYearRefusal(const TaxYearFacts& year, const HouseValues& h) {
    MissingFigures missing;
    missing.Need(year.HouseSalaryExempt, "the abatement taken off the salary");
    missing.Need(HouseRateFor(year, h), "the rate for this accommodation");
    return missing.Refusal(year);
}

void CalcHouseTaxableAmount(const TaxYearFacts& year, HouseValues& h) {
    const double rate = HouseRateFor(year, h);
    h.HouseRate = rate;
    // E.g. a 6-month period halves the rated salary above the abatement before the rent is
    // subtracted.
    h.HouseTaxableAmount =
        (h.HouseSalary - year.HouseSalaryExempt) * rate * (h.HousePeriod / 12.0) - h.HouseRent;
}

} // namespace salvero
