#pragma once

#include <cstdint>
#include <span>

// What one tax year's table holds: every date, rate, limit and scale the calculations read. A year is
// one constant of this type (see TaxYear2010.h); the calculations name its members, never the figures.
namespace salvero {

// One bracket of the annual income-tax scale.
struct TaxBracket {
    double Lower;   // exclusive lower bound of the taxable income (0 for the first bracket)
    double Upper;   // inclusive upper bound; infinity for the last bracket
    double Base;    // tax at the lower bound
    double RatePct; // marginal rate as a whole percentage
};

// One band of the deemed vehicle cost scale: the values above the previous band's bound up to UpTo.
struct DeemedCostBand {
    double UpTo;             // inclusive upper bound of the vehicle's value, Rand
    double FixedCost;        // Rand per year
    double FuelPerKm;        // Rand per km
    double MaintenancePerKm; // Rand per km
};

struct TaxYearFacts {
    // The year's words, as the printouts, the interface and the batch tool name the year.
    const char* Label;      // the year's two calendar years: "2009/2010"
    const char* PeriodText; // its first and last day in words: "1 March 2009 to 28 February 2010"

    // Dates, as day numbers (see DayDate.h).
    int StartDay;         // first day of the tax year
    int EndDay;           // last day of the tax year
    int FirstMonthEndDay; // last day of the year's first month (the monthly check's first period)
    double DaysInYear;    // the days a period is pro-rated against

    // Income tax: the scale in increasing order (the first bracket from 0, the last without bound),
    // and the rebates.
    std::span<const TaxBracket> Scale;
    double PrimaryRebate;
    double SecondaryRebate;
    std::int16_t SecondaryRebateAge; // the secondary rebate from this age; medical aid counts from it

    // Employees' tax checks.
    double AnnualSiteCeiling;      // SITE on the year's remuneration, below the secondary rebate's age
    double TaxWorkingDaysInYear;   // a day's pay annualised by the daily check
    double UIFWorkingDaysInYear;   // a day's share of the UIF limit: the monthly limit × 12 ÷ these days
    double TravelAllowanceTaxable; // the taxable part of a travel allowance, as a fraction
    double UIFMonthlyLimitDefault; // a new installation's UIF monthly limit, Rand

    // Salary packages: the tax-free medical aid cap and the retirement annuity limits.
    double MedicalCapPerMember;     // Rand a month, each principal member or first beneficiary
    double MedicalCapPerAdditional; // Rand a month, each additional beneficiary
    double RALimitABase;            // limit A: this less the pension contributions, Rand a year
    double RALimitB;                // Rand a year
    double RALimitCPct;             // limit C: this percentage of the non-retirement funding income

    // Company car: the monthly taxable rates of the car's value, and what the employee's paying for fuel
    // or maintenance takes off them.
    double FirstCarMonthlyRate;
    double SecondCarMonthlyRate;
    double FuelPaidReduction;
    double MaintenancePaidReduction;

    // Travel allowance: the deemed split of a year's kilometres without a log book (the first
    // TravelPrivateKm private, the next TravelBusinessKm business, the rest private again; pro rata over
    // a part year), and the deemed cost scale in increasing order of value.
    double TravelPrivateKm;
    double TravelBusinessKm;
    std::span<const DeemedCostBand> DeemedCostScale;

    // Company housing: (salary − HouseSalaryExempt) × rate × months ÷ 12 − rent.
    double HouseSalaryExempt;
    double HouseRate;                  // a house of few rooms, or unfurnished without power paid
    double HouseRateLarge;             // more than HouseLargeRooms rooms, furnished or with power paid
    double HouseRateFurnishedAndPower; // furnished with power paid, any size
    double HouseLargeRooms;
};

} // namespace salvero
