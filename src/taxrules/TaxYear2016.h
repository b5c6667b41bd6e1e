#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2015 to 29 February 2016. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: Y2016, S1216, UCT, INC (two+ agreeing).
inline constexpr TaxBracket Scale2016[] = {
    {0.0, 181900.0, 0.0, 18.0},
    {181900.0, 284100.0, 32742.0, 26.0},
    {284100.0, 393200.0, 59314.0, 31.0},
    {393200.0, 550100.0, 93135.0, 36.0},
    {550100.0, 701300.0, 149619.0, 39.0},
    {701300.0, std::numeric_limits<double>::infinity(), 208587.0, 41.0},
};

// Deemed vehicle cost scale: Y2016, JUTA16 (two agreeing (JUTA16 = SAIT compendium 2016 reprint of the notice)).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2016[] = {
    {80000.0, 26105.0, 0.787, 0.293},
    {160000.0, 46505.0, 0.879, 0.367},
    {240000.0, 66976.0, 0.955, 0.404},
    {320000.0, 84945.0, 1.027, 0.441},
    {400000.0, 102974.0, 1.099, 0.518},
    {480000.0, 121886.0, 1.261, 0.608},
    {560000.0, 140797.0, 1.304, 0.756},
};

// UIF ceilings in force during the year: GLOB, KIRK, SAIT12, STEVE.
inline constexpr UIFCeiling UIFCeilings2016[] = {
    {42064, 14872.0}, // from 01/03/2015
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2016{
    .Label = "2015/2016",
    .PeriodText = "1 March 2015 to 29 February 2016",

    .StartDay = 42064,         // 01/03/2015
    .EndDay = 42429,           // 29/02/2016
    .FirstMonthEndDay = 42094, // 31/03/2015
    .DaysInYear = 366.0,

    // Rebates: Y2016, UCT, INC (two+ agreeing).
    .Scale = Scale2016,
    .PrimaryRebate = 13257.0,
    .SecondaryRebate = 7407.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2466.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 14872.0,
    .UIFCeilings = UIFCeilings2016,
    .HasSite = false,
    // Medical: SARSMTCOLD, SATGMTC, INC (two+ agreeing).
    .Medical = MedicalRule::CreditEveryAge,
    .MedicalCreditFirstTwo = 270.0,
    .MedicalCreditFurther = 181.0,
    .PayeShareMostlyBusiness = 0.2,

    .MedicalCapPerMember = UnknownFigure, // the credit replaces the capped deduction
    .MedicalCapPerAdditional = UnknownFigure,
    // R/A limits: TTPF, EXPRA, FORUMSA, SARPBAC (two agreeing for RA; one for pension 7.5%).
    .RALimitABase = 3500.0,
    .RALimitB = 1750.0,
    .RALimitCPct = 15.0,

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
    .DeemedCostScale = DeemedCostScale2016,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = UnknownFigure, // not found

    // Housing: the abatement is not found for this year; the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9,
    // DTVDH).
    .HouseSalaryExempt = UnknownFigure,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: UCT, INC, TT15, PFUMO (two+ agreeing).
    .ThresholdBelowSecondaryAge = 73650.0,
    .ThresholdFromSecondaryAge = 114800.0,
    .ThresholdFromTertiaryAge = 128500.0,
};

} // namespace salvero
