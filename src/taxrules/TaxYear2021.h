#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2020 to 28 February 2021. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: Y2021, INAURA, FILO (two+ agreeing).
inline constexpr TaxBracket Scale2021[] = {
    {0.0, 205900.0, 0.0, 18.0},
    {205900.0, 321600.0, 37062.0, 26.0},
    {321600.0, 445100.0, 67144.0, 31.0},
    {445100.0, 584200.0, 105429.0, 36.0},
    {584200.0, 744800.0, 155505.0, 39.0},
    {744800.0, 1577300.0, 218139.0, 41.0},
    {1577300.0, std::numeric_limits<double>::infinity(), 559464.0, 45.0},
};

// Deemed vehicle cost scale: Y2021, FAB (two agreeing (FAB labels it 2022 - see 2021/22)).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2021[] = {
    {95000.0, 31332.0, 1.058, 0.374},
    {190000.0, 55594.0, 1.181, 0.468},
    {285000.0, 80539.0, 1.283, 0.516},
    {380000.0, 102211.0, 1.38, 0.564},
    {475000.0, 123955.0, 1.477, 0.662},
    {570000.0, 146753.0, 1.694, 0.778},
    {665000.0, 169552.0, 1.751, 0.966},
};

// UIF ceilings in force during the year: GLOB, KIRK, SAIT12, STEVE.
inline constexpr UIFCeiling UIFCeilings2021[] = {
    {43891, 14872.0}, // from 01/03/2020
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2021{
    .Label = "2020/2021",
    .PeriodText = "1 March 2020 to 28 February 2021",

    .StartDay = 43891,         // 01/03/2020
    .EndDay = 44255,           // 28/02/2021
    .FirstMonthEndDay = 43921, // 31/03/2020
    .DaysInYear = 365.0,

    // Rebates: Y2021, EASY, BL20 (two+ agreeing).
    .Scale = Scale2021,
    .PrimaryRebate = 14958.0,
    .SecondaryRebate = 8199.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2736.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 14872.0,
    .UIFCeilings = UIFCeilings2021,
    .HasSite = false,
    // Medical: NEWSARS, EASY (two agreeing).
    .Medical = MedicalRule::CreditEveryAge,
    .MedicalCreditFirstTwo = 319.0,
    .MedicalCreditFurther = 215.0,
    .PayeShareMostlyBusiness = 0.2,

    .MedicalCapPerMember = UnknownFigure, // the credit replaces the capped deduction
    .MedicalCapPerAdditional = UnknownFigure,
    .RALimitABase = UnknownFigure,
    .RALimitB = UnknownFigure,
    .RALimitCPct = UnknownFigure,
    // Retirement: PETRO, SARPBAC, POBPF, SANLAM, CHCONS, PROFDED, 10X (two+ agreeing).
    .Retirement = RetirementRule::CombinedFromTotal,
    .RetirementPct = 27.5,
    .RetirementCap = 350000.0,

    .FirstCarMonthlyRate = UnknownFigure,
    .SecondCarMonthlyRate = UnknownFigure,
    .FuelPaidReduction = UnknownFigure,
    .MaintenancePaidReduction = UnknownFigure,
    // Company car: BIZF, HRTCAR, FLIPCAR, FORUMSA, PAGSA7, SATGRMV, ACTSRMV, KMOS7, PAGSADV (two+ agreeing).
    .CompanyCar = CompanyCarRule::DeterminedValueInclVat,
    .CarRateNoPlan = 0.035,
    .CarRateWithPlan = 0.0325,
    .CarPayeShare = 0.8,
    .CarHeldYearReduction = 0.15,

    .TravelPrivateKm = UnknownFigure, // no deemed split of the kilometres found for this year
    .TravelBusinessKm = UnknownFigure,
    .DeemedCostScale = DeemedCostScale2021,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = 3.98, // PFEIF (one source (low-quality page))

    // Housing: the abatement is the year's threshold below 65 (DTVDH, FLIPACC, PAGSAACC, KMOS9; inferred
    // for the years those sources do not name); the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9, DTVDH).
    .HouseSalaryExempt = 83100.0,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: EASY (one source + arithmetic check (PAGSAACC abatement R83 100 agrees)).
    .ThresholdBelowSecondaryAge = 83100.0,
    .ThresholdFromSecondaryAge = 128650.0,
    .ThresholdFromTertiaryAge = 143850.0,
};

} // namespace salvero
