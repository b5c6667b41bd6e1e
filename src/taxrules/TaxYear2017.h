#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2016 to 28 February 2017. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: Y2017, UCT, PEOP (two+ agreeing).
inline constexpr TaxBracket Scale2017[] = {
    {0.0, 188000.0, 0.0, 18.0},
    {188000.0, 293600.0, 33840.0, 26.0},
    {293600.0, 406400.0, 61296.0, 31.0},
    {406400.0, 550100.0, 96264.0, 36.0},
    {550100.0, 701300.0, 147996.0, 39.0},
    {701300.0, std::numeric_limits<double>::infinity(), 206964.0, 41.0},
};

// Deemed vehicle cost scale: Y2017 (one source).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2017[] = {
    {80000.0, 26675.0, 0.824, 0.308},
    {160000.0, 47644.0, 0.92, 0.386},
    {240000.0, 68684.0, 1.0, 0.425},
    {320000.0, 87223.0, 1.075, 0.464},
    {400000.0, 105822.0, 1.15, 0.545},
    {480000.0, 125303.0, 1.32, 0.64},
    {560000.0, 144784.0, 1.365, 0.795},
};

// UIF ceilings in force during the year: GLOB, KIRK, SAIT12, STEVE.
inline constexpr UIFCeiling UIFCeilings2017[] = {
    {42430, 14872.0}, // from 01/03/2016
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2017{
    .Label = "2016/2017",
    .PeriodText = "1 March 2016 to 28 February 2017",

    .StartDay = 42430,         // 01/03/2016
    .EndDay = 42794,           // 28/02/2017
    .FirstMonthEndDay = 42460, // 31/03/2016
    .DaysInYear = 365.0,

    // Rebates: Y2017, UCT, PEOP (two+ agreeing).
    .Scale = Scale2017,
    .PrimaryRebate = 13500.0,
    .SecondaryRebate = 7407.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2466.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 14872.0,
    .UIFCeilings = UIFCeilings2017,
    .HasSite = false,
    // Medical: SARSMTCOLD, SATGMTC, IOL17 (two+ agreeing).
    .Medical = MedicalRule::CreditEveryAge,
    .MedicalCreditFirstTwo = 286.0,
    .MedicalCreditFurther = 192.0,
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
    .DeemedCostScale = DeemedCostScale2017,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = UnknownFigure, // not found

    // Housing: the abatement is the year's threshold below 65 (DTVDH, FLIPACC, PAGSAACC, KMOS9; inferred
    // for the years those sources do not name); the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9, DTVDH).
    .HouseSalaryExempt = 75000.0,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: UCT, PEOP, PFUMO (two+ agreeing).
    .ThresholdBelowSecondaryAge = 75000.0,
    .ThresholdFromSecondaryAge = 116150.0,
    .ThresholdFromTertiaryAge = 129850.0,
};

} // namespace salvero
