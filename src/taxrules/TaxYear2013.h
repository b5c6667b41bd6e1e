#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2012 to 28 February 2013. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: S1213, S2013, S1216 (two+ agreeing (same site family: sataxguide); dirmeik gives 160 000/617 000 bounds).
inline constexpr TaxBracket Scale2013[] = {
    {0.0, 160000.0, 0.0, 18.0},
    {160000.0, 250000.0, 28800.0, 25.0},
    {250000.0, 346000.0, 51300.0, 30.0},
    {346000.0, 484000.0, 80100.0, 35.0},
    {484000.0, 617000.0, 128400.0, 38.0},
    {617000.0, std::numeric_limits<double>::infinity(), 178940.0, 40.0},
};

// Deemed vehicle cost scale: S2013 (one source (fixed costs identical to 2011/12 - verify)).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2013[] = {
    {60000.0, 19492.0, 0.737, 0.257},
    {120000.0, 38726.0, 0.776, 0.29},
    {180000.0, 52594.0, 0.815, 0.323},
    {240000.0, 66440.0, 0.896, 0.369},
    {300000.0, 79185.0, 1.027, 0.452},
    {360000.0, 91873.0, 1.171, 0.537},
    {420000.0, 105809.0, 1.193, 0.652},
    {480000.0, 119683.0, 1.336, 0.683},
};

// UIF ceilings in force during the year: GLOB, KIRK, SAIT12, STEVE.
inline constexpr UIFCeiling UIFCeilings2013[] = {
    {40969, 12478.0}, // from 01/03/2012
    {41183, 14872.0}, // from 01/10/2012
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2013{
    .Label = "2012/2013",
    .PeriodText = "1 March 2012 to 28 February 2013",

    .StartDay = 40969,         // 01/03/2012
    .EndDay = 41333,           // 28/02/2013
    .FirstMonthEndDay = 40999, // 31/03/2012
    .DaysInYear = 365.0,

    // Rebates: S1213, S2013 (one site (two pages)).
    .Scale = Scale2013,
    .PrimaryRebate = 11440.0,
    .SecondaryRebate = 6390.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2130.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 12478.0,
    .UIFCeilings = UIFCeilings2013,
    .HasSite = false,
    // Medical: SATGMTC, MOMENT (two agreeing).
    .Medical = MedicalRule::CreditBelowSecondaryAge,
    .MedicalCreditFirstTwo = 230.0,
    .MedicalCreditFurther = 154.0,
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
    // Company car: BIZF, HRTCAR, FLIPCAR, FORUMSA, PAGSA7 (two+ agreeing).
    .CompanyCar = CompanyCarRule::DeterminedValueInclVat,
    .CarRateNoPlan = 0.035,
    .CarRateWithPlan = 0.0325,
    .CarPayeShare = 0.8,
    .CarHeldYearReduction = 0.15,

    .TravelPrivateKm = UnknownFigure, // no deemed split of the kilometres found for this year
    .TravelBusinessKm = UnknownFigure,
    .DeemedCostScale = DeemedCostScale2013,
    .TravelPayeShare = 0.8,
    // HRT324 (inferred: HRT324 'increased from R3.16 to R3.24' read with SAIT13 (R3.24 for 2013/14))
    .PrescribedRatePerKm = 3.16,

    // Housing: the abatement is not found for this year; the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9,
    // DTVDH).
    .HouseSalaryExempt = UnknownFigure,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: TT13, S1213, DIRM (two agree on 63 556/110 889; 65+: TT13 R99 056 vs S1213 R99 059 -
    // arithmetic (rebates/0.18) gives 99 056).
    .ThresholdBelowSecondaryAge = 63556.0,
    .ThresholdFromSecondaryAge = 99056.0,
    .ThresholdFromTertiaryAge = 110889.0,
};

} // namespace salvero
