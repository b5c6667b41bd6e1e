#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2023 to 29 February 2024. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: EASY, TAXADV, IRP5, Y2024, TAXAUD (two+ agreeing).
inline constexpr TaxBracket Scale2024[] = {
    {0.0, 237100.0, 0.0, 18.0},
    {237100.0, 370500.0, 42678.0, 26.0},
    {370500.0, 512800.0, 77362.0, 31.0},
    {512800.0, 673000.0, 121475.0, 36.0},
    {673000.0, 857900.0, 179147.0, 39.0},
    {857900.0, 1817000.0, 251258.0, 41.0},
    {1817000.0, std::numeric_limits<double>::infinity(), 644489.0, 45.0},
};

// Deemed vehicle cost scale: Y2024, NUST23, RYDOO (two+ agreeing).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2024[] = {
    {100000.0, 33760.0, 1.415, 0.438},
    {200000.0, 60329.0, 1.58, 0.548},
    {300000.0, 86958.0, 1.717, 0.604},
    {400000.0, 110554.0, 1.846, 0.659},
    {500000.0, 134150.0, 1.976, 0.775},
    {600000.0, 158856.0, 2.266, 0.91},
    {700000.0, 183611.0, 2.305, 1.021},
    {800000.0, 209685.0, 2.343, 1.131},
};

// UIF ceilings in force during the year: MKTS, NKACC, PAYMAX, RMI, SAUEO.
inline constexpr UIFCeiling UIFCeilings2024[] = {
    {44986, 17712.0}, // from 01/03/2023
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2024{
    .Label = "2023/2024",
    .PeriodText = "1 March 2023 to 29 February 2024",

    .StartDay = 44986,         // 01/03/2023
    .EndDay = 45351,           // 29/02/2024
    .FirstMonthEndDay = 45016, // 31/03/2023
    .DaysInYear = 366.0,

    // Rebates: EASY, TAXADV, MACL (two+ agreeing).
    .Scale = Scale2024,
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
    .UIFCeilings = UIFCeilings2024,
    .HasSite = false,
    // Medical: SARSMTC, EASY, TAXADV (two+ agreeing).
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
    .DeemedCostScale = DeemedCostScale2024,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = 4.64, // RYDOO, CRS24 (two agreeing)

    // Housing: the abatement is the year's threshold below 65 (DTVDH, FLIPACC, PAGSAACC, KMOS9; inferred
    // for the years those sources do not name); the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9, DTVDH).
    .HouseSalaryExempt = 95750.0,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: EASY, MACL, PATC (two+ agreeing).
    .ThresholdBelowSecondaryAge = 95750.0,
    .ThresholdFromSecondaryAge = 148217.0,
    .ThresholdFromTertiaryAge = 165689.0,
};

} // namespace salvero
