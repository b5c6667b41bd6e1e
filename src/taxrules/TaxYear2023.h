#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2022 to 28 February 2023. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: IRP5, SWA, PATC, MACL (two+ agreeing; TAXAUD shows typos (37 726, 195 762, 38%) - disregard).
inline constexpr TaxBracket Scale2023[] = {
    {0.0, 226000.0, 0.0, 18.0},
    {226000.0, 353100.0, 40680.0, 26.0},
    {353100.0, 488700.0, 73726.0, 31.0},
    {488700.0, 641400.0, 115762.0, 36.0},
    {641400.0, 817600.0, 170734.0, 39.0},
    {817600.0, 1731600.0, 239452.0, 41.0},
    {1731600.0, std::numeric_limits<double>::infinity(), 614192.0, 45.0},
};

// Deemed vehicle cost scale: NUST23 (one source (tax guide reproduced in an exam paper, 'DEEMED EXPENDITURE -
// 2023')).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2023[] = {
    {95000.0, 29836.0, 1.317, 0.409},
    {190000.0, 52889.0, 1.47, 0.511},
    {285000.0, 76033.0, 1.597, 0.563},
    {380000.0, 96197.0, 1.718, 0.615},
    {475000.0, 116438.0, 1.838, 0.723},
    {570000.0, 137735.0, 2.108, 0.849},
    {665000.0, 159031.0, 2.18, 1.055},
};

// UIF ceilings in force during the year: MKTS, NKACC, PAYMAX, RMI, SAUEO.
inline constexpr UIFCeiling UIFCeilings2023[] = {
    {44621, 17712.0}, // from 01/03/2022
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2023{
    .Label = "2022/2023",
    .PeriodText = "1 March 2022 to 28 February 2023",

    .StartDay = 44621,         // 01/03/2022
    .EndDay = 44985,           // 28/02/2023
    .FirstMonthEndDay = 44651, // 31/03/2022
    .DaysInYear = 365.0,

    // Rebates: PATC, MACL, IRP5 (two+ agreeing).
    .Scale = Scale2023,
    .PrimaryRebate = 16425.0,
    .SecondaryRebate = 9000.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2997.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 17712.0,
    .UIFCeilings = UIFCeilings2023,
    .HasSite = false,
    // Medical: SARSMTC, AJM (two agreeing (ASISA example uses R243 - typo)).
    .Medical = MedicalRule::CreditEveryAge,
    .MedicalCreditFirstTwo = 347.0,
    .MedicalCreditFurther = 234.0,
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
    .DeemedCostScale = DeemedCostScale2023,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = 4.18, // CRS22, MJM, MAZ (two+ agreeing)

    // Housing: the abatement is the year's threshold below 65 (DTVDH, FLIPACC, PAGSAACC, KMOS9; inferred
    // for the years those sources do not name); the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9, DTVDH).
    .HouseSalaryExempt = 91250.0,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: MACL, EASY (two agreeing; PATC shows 122 300 for 65-74 (error)).
    .ThresholdBelowSecondaryAge = 91250.0,
    .ThresholdFromSecondaryAge = 141250.0,
    .ThresholdFromTertiaryAge = 157900.0,
};

} // namespace salvero
