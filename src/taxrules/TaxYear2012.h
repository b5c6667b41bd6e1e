#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2011 to 29 February 2012. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: S2012, EASYAS, S1216 (two+ agreeing).
inline constexpr TaxBracket Scale2012[] = {
    {0.0, 150000.0, 0.0, 18.0},
    {150000.0, 235000.0, 27000.0, 25.0},
    {235000.0, 325000.0, 48250.0, 30.0},
    {325000.0, 455000.0, 75250.0, 35.0},
    {455000.0, 580000.0, 120750.0, 38.0},
    {580000.0, std::numeric_limits<double>::infinity(), 168250.0, 40.0},
};

// Deemed vehicle cost scale: S2012 (one source).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2012[] = {
    {60000.0, 19492.0, 0.646, 0.264},
    {120000.0, 38726.0, 0.68, 0.292},
    {180000.0, 52594.0, 0.713, 0.319},
    {240000.0, 66440.0, 0.777, 0.35},
    {300000.0, 79185.0, 0.87, 0.447},
    {360000.0, 91873.0, 0.939, 0.542},
    {420000.0, 105809.0, 1.009, 0.658},
    {480000.0, 119683.0, 1.131, 0.676},
};

// UIF ceilings in force during the year: GLOB, KIRK, STEVE.
inline constexpr UIFCeiling UIFCeilings2012[] = {
    {40603, 12478.0}, // from 01/03/2011
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2012{
    .Label = "2011/2012",
    .PeriodText = "1 March 2011 to 29 February 2012",

    .StartDay = 40603,         // 01/03/2011
    .EndDay = 40968,           // 29/02/2012
    .FirstMonthEndDay = 40633, // 31/03/2011
    .DaysInYear = 366.0,

    // Rebates: S2012, EASYAS, EXC11 (two+ agreeing).
    .Scale = Scale2012,
    .PrimaryRebate = 10755.0,
    .SecondaryRebate = 6012.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2000.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 12478.0,
    .UIFCeilings = UIFCeilings2012,
    .HasSite = false,
    // Medical: SARSMTCOLD, SATGMTC, SELFMED, EXC11, MOMENT (two+ agreeing).
    .Medical = MedicalRule::DeductedFromSecondaryAge,
    .PayeShareMostlyBusiness = 0.2,

    .MedicalCapPerMember = 720.0,
    .MedicalCapPerAdditional = 440.0,
    // R/A limits: TTPF, EXPRA, FORUMSA, SARPBAC (two agreeing for RA; one for pension 7.5%).
    .RALimitABase = 3500.0,
    .RALimitB = 1750.0,
    .RALimitCPct = 15.0,

    .FirstCarMonthlyRate = UnknownFigure,
    .SecondCarMonthlyRate = UnknownFigure,
    .FuelPaidReduction = UnknownFigure,
    .MaintenancePaidReduction = UnknownFigure,
    // Company car: BIZF, HRTCAR, FLIPCAR, FORUMSA, PAGSA7 (two+ agreeing).
    .CompanyCar = CompanyCarRule::DeterminedValueInclVat,
    .CarRateNoPlan = 0.035,
    .CarRateWithPlan = 0.0325,
    .CarPayeShare = 0.8,
    .CarHeldYearReduction = 0.15,

    .TravelPrivateKm = UnknownFigure, // no deemed split of the kilometres found for this year
    .TravelBusinessKm = UnknownFigure,
    .DeemedCostScale = DeemedCostScale2012,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = UnknownFigure, // not found

    // Housing: the abatement is not found for this year; the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9,
    // DTVDH).
    .HouseSalaryExempt = UnknownFigure,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: EXC11, EASYAS (two agreeing).
    .ThresholdBelowSecondaryAge = 59750.0,
    .ThresholdFromSecondaryAge = 93150.0,
    .ThresholdFromTertiaryAge = 104261.0,
};

} // namespace salvero
