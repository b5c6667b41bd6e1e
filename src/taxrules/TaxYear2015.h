#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2014 to 28 February 2015. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: Y2015, S1216, SAPAY, DIRM, KAR (two+ agreeing).
inline constexpr TaxBracket Scale2015[] = {
    {0.0, 174550.0, 0.0, 18.0},
    {174550.0, 272700.0, 31419.0, 25.0},
    {272700.0, 377450.0, 55957.0, 30.0},
    {377450.0, 528000.0, 87382.0, 35.0},
    {528000.0, 673100.0, 140074.0, 38.0},
    {673100.0, std::numeric_limits<double>::infinity(), 195212.0, 40.0},
};

// Deemed vehicle cost scale: Y2015 (one source).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2015[] = {
    {80000.0, 25946.0, 0.923, 0.276},
    {160000.0, 46203.0, 1.031, 0.346},
    {240000.0, 66530.0, 1.12, 0.381},
    {320000.0, 84351.0, 1.205, 0.416},
    {400000.0, 102233.0, 1.289, 0.488},
    {480000.0, 120997.0, 1.479, 0.573},
    {560000.0, 139760.0, 1.529, 0.713},
};

// UIF ceilings in force during the year: GLOB, KIRK, SAIT12, STEVE.
inline constexpr UIFCeiling UIFCeilings2015[] = {
    {41699, 14872.0}, // from 01/03/2014
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2015{
    .Label = "2014/2015",
    .PeriodText = "1 March 2014 to 28 February 2015",

    .StartDay = 41699,         // 01/03/2014
    .EndDay = 42063,           // 28/02/2015
    .FirstMonthEndDay = 41729, // 31/03/2014
    .DaysInYear = 365.0,

    // Rebates: Y2015, SAPAY, DIRM, KAR (two+ agreeing).
    .Scale = Scale2015,
    .PrimaryRebate = 12726.0,
    .SecondaryRebate = 7110.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2367.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 14872.0,
    .UIFCeilings = UIFCeilings2015,
    .HasSite = false,
    // Medical: SARSMTCOLD, SATGMTC, KAR (two+ agreeing).
    .Medical = MedicalRule::CreditEveryAge,
    .MedicalCreditFirstTwo = 257.0,
    .MedicalCreditFurther = 172.0,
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
    .DeemedCostScale = DeemedCostScale2015,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = 3.3, // ACTS14, STEAD, KAR (two+ agreeing)

    // Housing: the abatement is not found for this year; the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9,
    // DTVDH).
    .HouseSalaryExempt = UnknownFigure,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: SAPAY, DIRM, TT15, PFUMO (two+ agreeing).
    .ThresholdBelowSecondaryAge = 70700.0,
    .ThresholdFromSecondaryAge = 110200.0,
    .ThresholdFromTertiaryAge = 123350.0,
};

} // namespace salvero
