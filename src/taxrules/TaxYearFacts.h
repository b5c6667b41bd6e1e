#pragma once

#include <cstdint>
#include <limits>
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
    // The fuel figure rests on one doubtful source: a calculation that would use it works out nothing.
    bool FuelDoubtful = false;
};

// A figure the published sources do not give for a year. A calculation that needs one refuses the year and
// names the figure (see KnownFigure); it never takes another year's figure in its place.
inline constexpr double UnknownFigure = std::numeric_limits<double>::quiet_NaN();
constexpr bool KnownFigure(double figure) {
    return figure == figure; // false for NaN only
}

// The UIF monthly ceiling in force from FromDay (a day number, see DayDate.h) until the next one's FromDay.
struct UIFCeiling {
    int FromDay;
    double Monthly; // Rand a month
};

// How a year treats medical scheme contributions.
enum class MedicalRule {
    // The medical amount is deducted from the income, from the secondary rebate's age only (to 2011/12).
    DeductedFromSecondaryAge,
    // Below the secondary rebate's age the medical scheme fees tax credit is taken off the tax; from that age
    // the medical amount is still deducted from the income (2012/13 and 2013/14).
    CreditBelowSecondaryAge,
    // The credit at every age, nothing deducted from the income (from 2014/15).
    CreditEveryAge,
};

// How a year limits the deduction of retirement fund contributions.
enum class RetirementRule {
    LimitsABC,        // pension fund and the retirement annuity limits A, B and C (to 2015/16)
    CombinedFromTotal, // pension, provident and R/A together: a percentage of the greater of remuneration or
                       // taxable income, capped a year; employer contributions a fringe benefit (from 2016/17)
};

// How a year values the right of use of a company car.
enum class CompanyCarRule {
    CostMonthlyRates,      // a monthly rate of the cost (the first or second car), less the fuel and maintenance
                           // reductions (2009/10)
    DeterminedValueInclVat, // a monthly rate of the determined value including VAT, lower with a maintenance
                            // plan, a share of it for PAYE, the value reduced for each year the employer held
                            // the car (from 2011/12)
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
    double TertiaryRebate = 0.0;     // 0 in a year without a tertiary rebate
    std::int16_t TertiaryRebateAge = 75;

    // Employees' tax checks.
    double AnnualSiteCeiling;      // SITE on the year's remuneration, below the secondary rebate's age
    double TaxWorkingDaysInYear;   // a day's pay annualised by the daily check
    double UIFWorkingDaysInYear;   // a day's share of the UIF limit: the monthly limit × 12 ÷ these days
    double TravelAllowanceTaxable; // the taxable part of a travel allowance, as a fraction
    double UIFMonthlyLimitDefault; // a new installation's UIF monthly limit, Rand
    // The year's UIF ceilings in force by date, in order. Empty where the Setup UIF limit is the ceiling
    // (2009/10); a later year's checks take the ceiling in force on their date from here.
    std::span<const UIFCeiling> UIFCeilings = {};
    // Whether the annual check splits the tax into SITE and PAYE (AnnualSiteCeiling); none from 2011/12.
    bool HasSite = true;
    // The medical scheme contributions: the rule, and the monthly tax credit of the first two people on the
    // scheme (the employee and the first dependant) and of each further one, where the rule has a credit.
    MedicalRule Medical = MedicalRule::DeductedFromSecondaryAge;
    double MedicalCreditFirstTwo = 0.0;
    double MedicalCreditFurther = 0.0;
    // The share of a travel allowance or of a company car's value taken into PAYE where the employer is
    // satisfied that at least 80 % of the use is for business (from 2011/12; else UnknownFigure).
    double PayeShareMostlyBusiness = UnknownFigure;

    // Salary packages: the tax-free medical aid cap and the retirement annuity limits.
    double MedicalCapPerMember;     // Rand a month, each principal member or first beneficiary
    double MedicalCapPerAdditional; // Rand a month, each additional beneficiary
    double RALimitABase;            // limit A: this less the pension contributions, Rand a year
    double RALimitB;                // Rand a year
    double RALimitCPct;             // limit C: this percentage of the non-retirement funding income
    // From 2016/17: pension, provident and R/A contributions together, up to this percentage of the greater
    // of remuneration or taxable income, at most RetirementCap a year.
    RetirementRule Retirement = RetirementRule::LimitsABC;
    double RetirementPct = UnknownFigure;
    double RetirementCap = UnknownFigure;

    // Company car: the monthly taxable rates of the car's value, and what the employee's paying for fuel
    // or maintenance takes off them.
    double FirstCarMonthlyRate;
    double SecondCarMonthlyRate;
    double FuelPaidReduction;
    double MaintenancePaidReduction;
    // From 2011/12: the monthly rate of the determined value including VAT, without and with a maintenance
    // plan; the share taken into PAYE; the reduction of the value (reducing balance) for each full year the
    // employer held the car before granting its use.
    CompanyCarRule CompanyCar = CompanyCarRule::CostMonthlyRates;
    double CarRateNoPlan = UnknownFigure;
    double CarRateWithPlan = UnknownFigure;
    double CarPayeShare = UnknownFigure;
    double CarHeldYearReduction = UnknownFigure;

    // Travel allowance: the deemed split of a year's kilometres without a log book (the first
    // TravelPrivateKm private, the next TravelBusinessKm business, the rest private again; pro rata over
    // a part year), and the deemed cost scale in increasing order of value.
    double TravelPrivateKm;
    double TravelBusinessKm;
    std::span<const DeemedCostBand> DeemedCostScale;
    // The share of a travel allowance taken into PAYE (the employees' tax checks use TravelAllowanceTaxable),
    // and the prescribed (simplified) rate a kilometre, Rand.
    double TravelPayeShare = UnknownFigure;
    double PrescribedRatePerKm = UnknownFigure;

    // Company housing: (salary − HouseSalaryExempt) × rate × months ÷ 12 − rent.
    double HouseSalaryExempt;
    double HouseRate;                  // a house of few rooms, or unfurnished without power paid
    double HouseRateLarge;             // more than HouseLargeRooms rooms, furnished or with power paid
    double HouseRateFurnishedAndPower; // furnished with power paid, any size
    double HouseLargeRooms;

    // The thresholds below which no tax is due, by age (below the secondary rebate's age, from it, from the
    // tertiary rebate's age), as published.
    double ThresholdBelowSecondaryAge = UnknownFigure;
    double ThresholdFromSecondaryAge = UnknownFigure;
    double ThresholdFromTertiaryAge = UnknownFigure;
};

} // namespace salvero
