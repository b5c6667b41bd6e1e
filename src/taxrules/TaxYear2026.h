#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2025 to 28 February 2026. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: IRP5, Y2026 (two agreeing (unchanged from 2023/24)).
inline constexpr TaxBracket Scale2026[] = {
    {0.0, 237100.0, 0.0, 18.0},
    {237100.0, 370500.0, 42678.0, 26.0},
    {370500.0, 512800.0, 77362.0, 31.0},
    {512800.0, 673000.0, 121475.0, 36.0},
    {673000.0, 857900.0, 179147.0, 39.0},
    {857900.0, 1817000.0, 251258.0, 41.0},
    {1817000.0, std::numeric_limits<double>::infinity(), 644489.0, 45.0},
};

// Deemed vehicle cost scale: Y2026, PROF26 (two agreeing).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2026[] = {
    {100000.0, 33940.0, 1.467, 0.474},
    {200000.0, 60688.0, 1.638, 0.593},
    {300000.0, 87497.0, 1.779, 0.654},
    {400000.0, 111273.0, 1.914, 0.714},
    {500000.0, 135048.0, 2.048, 0.839},
    {600000.0, 159934.0, 2.349, 0.985},
    {700000.0, 184867.0, 2.389, 1.105},
    {800000.0, 211121.0, 2.429, 1.225},
};

// UIF ceilings in force during the year: MKTS, NKACC, PAYMAX, RMI, SAUEO.
inline constexpr UIFCeiling UIFCeilings2026[] = {
    {45717, 17712.0}, // from 01/03/2025
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2026{
    .Label = "2025/2026",
    .PeriodText = "1 March 2025 to 28 February 2026",

    .StartDay = 45717,         // 01/03/2025
    .EndDay = 46081,           // 28/02/2026
    .FirstMonthEndDay = 45747, // 31/03/2025
    .DaysInYear = 365.0,

    // Rebates: Y2026, TAXASS, IRP5 (two+ agreeing).
    .Scale = Scale2026,
    .PrimaryRebate = 17235.0,
    .SecondaryRebate = 9444.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 3145.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 17712.0,
    .UIFCeilings = UIFCeilings2026,
    .HasSite = false,
    // Medical: SARSMTC, TTMTC, TL26 (two+ agreeing).
    .Medical = MedicalRule::CreditEveryAge,
    .MedicalCreditFirstTwo = 364.0,
    .MedicalCreditFurther = 246.0,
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
    .DeemedCostScale = DeemedCostScale2026,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = 4.76, // SAGE25 (one source ('decreased from R4.84 to R4.76'))

    // Housing: the abatement is the year's threshold below 65 (DTVDH, FLIPACC, PAGSAACC, KMOS9; inferred
    // for the years those sources do not name); the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9, DTVDH).
    .HouseSalaryExempt = 95750.0,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: TAXASS, MACL (two agreeing (MACL lists 2025 = 2024)).
    .ThresholdBelowSecondaryAge = 95750.0,
    .ThresholdFromSecondaryAge = 148217.0,
    .ThresholdFromTertiaryAge = 165689.0,
};

} // namespace salvero
