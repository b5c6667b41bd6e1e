#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2010 to 28 February 2011. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: S2011 (one source).
inline constexpr TaxBracket Scale2011[] = {
    {0.0, 140000.0, 0.0, 18.0},
    {140000.0, 221000.0, 25200.0, 25.0},
    {221000.0, 305000.0, 45450.0, 30.0},
    {305000.0, 431000.0, 70650.0, 35.0},
    {431000.0, 552000.0, 114750.0, 38.0},
    {552000.0, std::numeric_limits<double>::infinity(), 160730.0, 40.0},
};

// Deemed vehicle cost scale: S2011 (one source).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2011[] = {
    {40000.0, 14672.0, 0.586, 0.217},
    {80000.0, 29106.0, 0.586, 0.217},
    {120000.0, 39928.0, 0.625, 0.242},
    {160000.0, 50749.0, 0.686, 0.28},
    {200000.0, 63424.0, 0.688, 0.411},
    {240000.0, 76041.0, 0.815, 0.464},
    {280000.0, 86211.0, 0.815, 0.464},
    {320000.0, 96260.0, 0.857, 0.494},
    {360000.0, 106367.0, 0.946, 0.562},
    {400000.0, 116012.0, 1.103, 0.752},
};

// UIF ceilings in force during the year: GLOB, KIRK, STEVE.
inline constexpr UIFCeiling UIFCeilings2011[] = {
    {40238, 12478.0}, // from 01/03/2010
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2011{
    .Label = "2010/2011",
    .PeriodText = "1 March 2010 to 28 February 2011",

    .StartDay = 40238,         // 01/03/2010
    .EndDay = 40602,           // 28/02/2011
    .FirstMonthEndDay = 40268, // 31/03/2010
    .DaysInYear = 365.0,

    // Rebates: S2011, EXP123 (two agreeing; no tertiary rebate (introduced 2011/12 per EXC11)).
    .Scale = Scale2011,
    .PrimaryRebate = 10260.0,
    .SecondaryRebate = 5675.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 0.0, // none before 2011/12 (EXC11)
    .TertiaryRebateAge = 75,

    // SITE: 18 % of R60 000 less the primary rebate.
    .AnnualSiteCeiling = 540.0,
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 12478.0,
    .UIFCeilings = UIFCeilings2011,
    .HasSite = true,
    // Medical: SELFMED, EXC11, INSFUNDI (two+ agreeing).
    .Medical = MedicalRule::DeductedFromSecondaryAge,
    .PayeShareMostlyBusiness = UnknownFigure,

    .MedicalCapPerMember = 670.0,
    .MedicalCapPerAdditional = 410.0,
    // R/A limits: TTPF, EXPRA, FORUMSA, SARPBAC (two agreeing for RA; one for pension 7.5%).
    .RALimitABase = 3500.0,
    .RALimitB = 1750.0,
    .RALimitCPct = 15.0,

    // Company car: TTFB, BIZF (one source for 2.5% (TTFB); BIZF confirms change on 1 Mar 2011. A deemed
    // cost scale basis for company cars in 2010/11 is not confirmed by any source found.); the second
    // car's rate and the
    // reductions for fuel and maintenance paid are not found for this year.
    .FirstCarMonthlyRate = 0.025,
    .SecondCarMonthlyRate = UnknownFigure,
    .FuelPaidReduction = UnknownFigure,
    .MaintenancePaidReduction = UnknownFigure,

    .TravelPrivateKm = UnknownFigure, // no deemed split of the kilometres found for this year
    .TravelBusinessKm = UnknownFigure,
    .DeemedCostScale = DeemedCostScale2011,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = UnknownFigure, // not found

    // Housing: the abatement is not found for this year; the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9,
    // DTVDH).
    .HouseSalaryExempt = UnknownFigure,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: EXP123, EXC11 (two agreeing (65+ = 88 528; 75+ not separate: no tertiary rebate)).
    .ThresholdBelowSecondaryAge = 57000.0,
    .ThresholdFromSecondaryAge = 88528.0,
    .ThresholdFromTertiaryAge = 88528.0,
};

} // namespace salvero
