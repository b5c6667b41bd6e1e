#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2013 to 28 February 2014. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: S2014, TT13, TAXCO, NOB (two+ agreeing).
inline constexpr TaxBracket Scale2014[] = {
    {0.0, 165600.0, 0.0, 18.0},
    {165600.0, 258750.0, 29808.0, 25.0},
    {258750.0, 358110.0, 53096.0, 30.0},
    {358110.0, 500940.0, 82904.0, 35.0},
    {500940.0, 638600.0, 132894.0, 38.0},
    {638600.0, std::numeric_limits<double>::infinity(), 185205.0, 40.0},
};

// Deemed vehicle cost scale: S2014, NOB (two agreeing).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2014[] = {
    {60000.0, 19310.0, 0.814, 0.262},
    {120000.0, 38333.0, 0.861, 0.295},
    {180000.0, 52033.0, 0.908, 0.328},
    {240000.0, 65667.0, 0.987, 0.394},
    {300000.0, 78192.0, 1.136, 0.463},
    {360000.0, 90668.0, 1.303, 0.544},
    {420000.0, 104374.0, 1.347, 0.677},
    {480000.0, 118078.0, 1.477, 0.705},
};

// UIF ceilings in force during the year: GLOB, KIRK, SAIT12, STEVE.
inline constexpr UIFCeiling UIFCeilings2014[] = {
    {41334, 14872.0}, // from 01/03/2013
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2014{
    .Label = "2013/2014",
    .PeriodText = "1 March 2013 to 28 February 2014",

    .StartDay = 41334,         // 01/03/2013
    .EndDay = 41698,           // 28/02/2014
    .FirstMonthEndDay = 41364, // 31/03/2013
    .DaysInYear = 365.0,

    // Rebates: S2014, TT13, NOB (two+ agreeing).
    .Scale = Scale2014,
    .PrimaryRebate = 12080.0,
    .SecondaryRebate = 6750.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2250.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 14872.0,
    .UIFCeilings = UIFCeilings2014,
    .HasSite = false,
    // Medical: SARSMTCOLD, SATGMTC, FORUMSA (two+ agreeing).
    .Medical = MedicalRule::CreditBelowSecondaryAge,
    .MedicalCreditFirstTwo = 242.0,
    .MedicalCreditFurther = 162.0,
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
    .DeemedCostScale = DeemedCostScale2014,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = 3.24, // SAIT13, STEAD (two agreeing (STEAD: '2014: 324 cents'))

    // Housing: the abatement is not found for this year; the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9,
    // DTVDH).
    .HouseSalaryExempt = UnknownFigure,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: TT13, DIRM (two agreeing (DIRM gives 67 111 only)).
    .ThresholdBelowSecondaryAge = 67111.0,
    .ThresholdFromSecondaryAge = 104611.0,
    .ThresholdFromTertiaryAge = 117111.0,
};

} // namespace salvero
