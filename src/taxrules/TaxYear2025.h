#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2024 to 28 February 2025. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: IRP5, SATG25, TAXAUD, SWA (two+ agreeing (unchanged from 2023/24)).
inline constexpr TaxBracket Scale2025[] = {
    {0.0, 237100.0, 0.0, 18.0},
    {237100.0, 370500.0, 42678.0, 26.0},
    {370500.0, 512800.0, 77362.0, 31.0},
    {512800.0, 673000.0, 121475.0, 36.0},
    {673000.0, 857900.0, 179147.0, 39.0},
    {857900.0, 1817000.0, 251258.0, 41.0},
    {1817000.0, std::numeric_limits<double>::infinity(), 644489.0, 45.0},
};

// Deemed vehicle cost scale: HTW (one source (source lists rows R100 000..R800 000 in R/km; the >R800 000 row
// is inferred by the usual pattern; band-8 fuel 2.512 equals band 7 - possible error); NUST24 reprints
// 2023/24 table for 2025 marked 'updated table not available').
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2025[] = {
    {100000.0, 34480.0, 1.517, 0.46},
    {200000.0, 61770.0, 1.694, 0.576},
    {300000.0, 89119.0, 1.84, 0.635},
    {400000.0, 113436.0, 1.979, 0.693},
    {500000.0, 137752.0, 2.118, 0.815},
    {600000.0, 163178.0, 2.43, 0.956},
    {700000.0, 188653.0, 2.512, 1.073},
    {800000.0, 215447.0, 2.512, 1.189, true}, // fuel as band 7's: doubtful
};

// UIF ceilings in force during the year: MKTS, NKACC, PAYMAX, RMI, SAUEO.
inline constexpr UIFCeiling UIFCeilings2025[] = {
    {45352, 17712.0}, // from 01/03/2024
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2025{
    .Label = "2024/2025",
    .PeriodText = "1 March 2024 to 28 February 2025",

    .StartDay = 45352,         // 01/03/2024
    .EndDay = 45716,           // 28/02/2025
    .FirstMonthEndDay = 45382, // 31/03/2024
    .DaysInYear = 365.0,

    // Rebates: MACL, SATG25, IRP5 (two+ agreeing).
    .Scale = Scale2025,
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
    .UIFCeilings = UIFCeilings2025,
    .HasSite = false,
    // Medical: SARSMTC, TTMTC (two agreeing).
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
    .DeemedCostScale = DeemedCostScale2025,
    .TravelPayeShare = 0.8,
    // CRS24, ACAD, SAGE25 (two+ agreeing; MOTOLOG lists 2023/24 R4.18 and 2025/26 R4.84 - disagrees, low
    // quality)
    .PrescribedRatePerKm = 4.84,

    // Housing: the abatement is the year's threshold below 65 (DTVDH, FLIPACC, PAGSAACC, KMOS9; inferred
    // for the years those sources do not name); the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9, DTVDH).
    .HouseSalaryExempt = 95750.0,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: MACL, EASY (two agreeing).
    .ThresholdBelowSecondaryAge = 95750.0,
    .ThresholdFromSecondaryAge = 148217.0,
    .ThresholdFromTertiaryAge = 165689.0,
};

} // namespace salvero
