/*
 * Registers the company-house calculator under its window name and printout kind: six whole-number
 * inputs with their ranges, two outputs, and a run that copies the inputs into a HouseValues,
 * refuses a period the window rejects or what HouseYearRefusal refuses, then works out the taxable
 * amount. Only the display rounds a negative taxable amount up to zero.
 */
#include "calculators/Calculator.h"
#include "calculators/Entries.h"
#include "housing/CompanyHouse.h"

#include <string>

namespace salvero::calculators {

// Each key read here must match a key declared in the registration below.
HouseValues CompanyHouseEntries(const Inputs& in) {
    HouseValues h;
    h.HouseSalary = in.Num("HouseSalary");
    h.HouseFurnishing = in.Num("HouseFurnishing");
    h.HousePowerPaidBy = in.Num("HousePowerPaidBy");
    h.HouseRooms = in.Num("HouseRooms");
    h.HouseRent = in.Num("HouseRent");
    h.HousePeriod = in.Num("HousePeriod");
    return h;
}

void RegisterHousingCalculators(Registry& registry, const TaxYearFacts& year) {
    registry.Add({"frmCompHouse", PrintoutKind::CompanyHouse}, {
        "company-house",
        "Company House window: taxable value of residential accommodation for the year",
        {
            Whole("HouseSalary", limits::HouseAmount, "salary per year, Rand"),
            Whole("HouseFurnishing", 0, 2, "0 not chosen, 1 unfurnished, 2 furnished"),
            Whole("HousePowerPaidBy", 0, 2, "fuel/power paid for by: 0 not chosen, 1 self, 2 employer"),
            Whole("HouseRooms", limits::HouseRooms, "number of rooms"),
            Whole("HouseRent", limits::HouseAmount, "rent paid per year, Rand"),
            Whole("HousePeriod", limits::PeriodMonths,
                  "period occupied in months, 1 to 12 (0: not entered); "
                  "13 or more gets the window's message"),
        },
        {"HouseRate", "HouseTaxableAmount"},
        [&year](const Inputs& in, Outcome& out) {
            HouseValues h = CompanyHouseEntries(in);
            // A period of 0 means not entered and skips this check, so only an entered period can
            // get the window's message.
            if (h.HousePeriod != 0.0 && !HousePeriodAccepted(h.HousePeriod)) {
                out.Error(std::string(HousePeriodMessage));
                return;
            }
            // Checked after the period, so a refused period's message comes first.
            if (const auto refusal = HouseYearRefusal(year, h)) {
                out.Error(*refusal);
                return;
            }
            CalcHouseTaxableAmount(year, h);
            // Both outputs are read from h after the calculation has filled it.
            out.Set("HouseRate", h.HouseRate);
            // The calculation's own figure: a negative amount stays negative (the window shows 0).
            out.Set("HouseTaxableAmount", h.HouseTaxableAmount);
        },
        {{"HouseTaxableAmount", Shown::TwoDecimalsNotBelowZero}},
    });
}

} // namespace salvero::calculators
