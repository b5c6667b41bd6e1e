#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2021 to 28 February 2022. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: Y2022, IRP5, SWA, FAB, INAURA (two+ agreeing).
inline constexpr TaxBracket Scale2022[] = {
    {0.0, 216200.0, 0.0, 18.0},
    {216200.0, 337800.0, 38916.0, 26.0},
    {337800.0, 467500.0, 70532.0, 31.0},
    {467500.0, 613600.0, 110739.0, 36.0},
    {613600.0, 782200.0, 163335.0, 39.0},
    {782200.0, 1656600.0, 229089.0, 41.0},
    {1656600.0, std::numeric_limits<double>::infinity(), 587593.0, 45.0},
};

// Deemed vehicle cost scale: Y2022 (one source; FAB's '2022' table repeats the 2020/21 figures (disagreement)).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2022[] = {
    {95000.0, 29504.0, 1.041, 0.386},
    {190000.0, 52226.0, 1.162, 0.483},
    {285000.0, 75039.0, 1.263, 0.532},
    {380000.0, 94871.0, 1.358, 0.581},
    {475000.0, 114781.0, 1.453, 0.683},
    {570000.0, 135746.0, 1.667, 0.802},
    {665000.0, 156711.0, 1.724, 0.996},
};

// UIF ceilings in force during the year: GLOB, KIRK, MKTS, NKACC, PAYMAX, RMI, SAIT12, SAUEO, STEVE.
inline constexpr UIFCeiling UIFCeilings2022[] = {
    {44256, 14872.0}, // from 01/03/2021
    {44348, 17712.0}, // from 01/06/2021
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2022{
    .Label = "2021/2022",
    .PeriodText = "1 March 2021 to 28 February 2022",

    .StartDay = 44256,         // 01/03/2021
    .EndDay = 44620,           // 28/02/2022
    .FirstMonthEndDay = 44286, // 31/03/2021
    .DaysInYear = 365.0,

    // Rebates: Y2022, FAB, PWC, IRP5 (two+ agreeing; EASY's 2022 column shows 16 425/9 000/2 997 (the
    // 2022/23 values) - disagreement, treat as EASY error).
    .Scale = Scale2022,
    .PrimaryRebate = 15714.0,
    .SecondaryRebate = 8613.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2871.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 14872.0,
    .UIFCeilings = UIFCeilings2022,
    .HasSite = false,
    // Medical: SARSMTC, NEWSARS, PWC (two+ agreeing; EASY 2022 column (319/364/246) disagrees - EASY error).
    .Medical = MedicalRule::CreditEveryAge,
    .MedicalCreditFirstTwo = 332.0,
    .MedicalCreditFurther = 224.0,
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
    .DeemedCostScale = DeemedCostScale2022,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = 3.82, // PFEIF (one source (low-quality page: 'decreased from R3.98 to R3.82'))

    // Housing: the abatement is the year's threshold below 65 (DTVDH, FLIPACC, PAGSAACC, KMOS9; inferred
    // for the years those sources do not name); the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9, DTVDH).
    .HouseSalaryExempt = 87300.0,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: DBE (one source (DBE exam table) + arithmetic check).
    .ThresholdBelowSecondaryAge = 87300.0,
    .ThresholdFromSecondaryAge = 135150.0,
    .ThresholdFromTertiaryAge = 151100.0,
};

} // namespace salvero
