#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2018 to 28 February 2019. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: QB, SAAN, INAURA (two+ agreeing).
inline constexpr TaxBracket Scale2019[] = {
    {0.0, 195850.0, 0.0, 18.0},
    {195850.0, 305850.0, 35253.0, 26.0},
    {305850.0, 423300.0, 63853.0, 31.0},
    {423300.0, 555600.0, 100263.0, 36.0},
    {555600.0, 708310.0, 147891.0, 39.0},
    {708310.0, 1500000.0, 207448.0, 41.0},
    {1500000.0, std::numeric_limits<double>::infinity(), 532041.0, 45.0},
};

// Deemed vehicle cost scale: SARSKM, QB, HRT1819 (two+ agreeing).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2019[] = {
    {85000.0, 28352.0, 0.957, 0.344},
    {170000.0, 50631.0, 1.068, 0.431},
    {255000.0, 72983.0, 1.16, 0.475},
    {340000.0, 92683.0, 1.248, 0.519},
    {425000.0, 112443.0, 1.335, 0.609},
    {510000.0, 133147.0, 1.532, 0.716},
    {595000.0, 153850.0, 1.584, 0.889},
};

// UIF ceilings in force during the year: GLOB, KIRK, SAIT12, STEVE.
inline constexpr UIFCeiling UIFCeilings2019[] = {
    {43160, 14872.0}, // from 01/03/2018
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2019{
    .Label = "2018/2019",
    .PeriodText = "1 March 2018 to 28 February 2019",

    .StartDay = 43160,         // 01/03/2018
    .EndDay = 43524,           // 28/02/2019
    .FirstMonthEndDay = 43190, // 31/03/2018
    .DaysInYear = 365.0,

    // Rebates: QB, SAAN, EASY (two+ agreeing).
    .Scale = Scale2019,
    .PrimaryRebate = 14067.0,
    .SecondaryRebate = 7713.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2574.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 14872.0,
    .UIFCeilings = UIFCeilings2019,
    .HasSite = false,
    // Medical: QB, SAAN, EASY (two+ agreeing).
    .Medical = MedicalRule::CreditEveryAge,
    .MedicalCreditFirstTwo = 310.0,
    .MedicalCreditFurther = 209.0,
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
    .DeemedCostScale = DeemedCostScale2019,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = 3.61, // ACTS18, SARSKM, HRT1819 (two+ agreeing)

    // Housing: the abatement is the year's threshold below 65 (DTVDH, FLIPACC, PAGSAACC, KMOS9; inferred
    // for the years those sources do not name); the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9, DTVDH).
    .HouseSalaryExempt = 78150.0,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: QB, SAAN, EASY (two+ agreeing).
    .ThresholdBelowSecondaryAge = 78150.0,
    .ThresholdFromSecondaryAge = 121000.0,
    .ThresholdFromTertiaryAge = 135300.0,
};

} // namespace salvero
