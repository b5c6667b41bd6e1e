#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2017 to 28 February 2018. Each figure as published; the sources by
// their keys, listed with their addresses in docs/tax-years.md.
namespace salvero {

// clang-format off
// Scale: Y2018 (one source (internally consistent; thresholds in PFUMO agree with rebates)).
inline constexpr TaxBracket Scale2018[] = {
    {0.0, 189880.0, 0.0, 18.0},
    {189880.0, 296540.0, 34178.0, 26.0},
    {296540.0, 410460.0, 61910.0, 31.0},
    {410460.0, 555600.0, 97225.0, 36.0},
    {555600.0, 708310.0, 149475.0, 39.0},
    {708310.0, 1500000.0, 209032.0, 41.0},
    {1500000.0, std::numeric_limits<double>::infinity(), 533625.0, 45.0},
};

// Deemed vehicle cost scale: Y2018 (one source).
// A value above the last bound takes the last band.
inline constexpr DeemedCostBand DeemedCostScale2018[] = {
    {85000.0, 28492.0, 0.912, 0.329},
    {170000.0, 50924.0, 1.018, 0.412},
    {255000.0, 73427.0, 1.106, 0.454},
    {340000.0, 93267.0, 1.189, 0.496},
    {425000.0, 113179.0, 1.272, 0.582},
    {510000.0, 134035.0, 1.46, 0.684},
    {595000.0, 154879.0, 1.509, 0.849},
};

// UIF ceilings in force during the year: GLOB, KIRK, SAIT12, STEVE.
inline constexpr UIFCeiling UIFCeilings2018[] = {
    {42795, 14872.0}, // from 01/03/2017
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2018{
    .Label = "2017/2018",
    .PeriodText = "1 March 2017 to 28 February 2018",

    .StartDay = 42795,         // 01/03/2017
    .EndDay = 43159,           // 28/02/2018
    .FirstMonthEndDay = 42825, // 31/03/2017
    .DaysInYear = 365.0,

    // Rebates: Y2018 (one source (consistent with PFUMO thresholds)).
    .Scale = Scale2018,
    .PrimaryRebate = 13635.0,
    .SecondaryRebate = 7479.0,
    .SecondaryRebateAge = 65,
    .TertiaryRebate = 2493.0,
    .TertiaryRebateAge = 75,

    .AnnualSiteCeiling = 0.0, // no SITE from 2011/12
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.8, // STEAD, HRT1819, SARSKM, NEWS24
    .UIFMonthlyLimitDefault = 14872.0,
    .UIFCeilings = UIFCeilings2018,
    .HasSite = false,
    // Medical: SARSMTCOLD, IOL17, RUST (two+ agreeing).
    .Medical = MedicalRule::CreditEveryAge,
    .MedicalCreditFirstTwo = 303.0,
    .MedicalCreditFurther = 204.0,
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
    .DeemedCostScale = DeemedCostScale2018,
    .TravelPayeShare = 0.8,
    .PrescribedRatePerKm = UnknownFigure, // not found

    // Housing: the abatement is the year's threshold below 65 (DTVDH, FLIPACC, PAGSAACC, KMOS9; inferred
    // for the years those sources do not name); the rates 17, 18 and 19 % (FLIPACC, PAGSAACC, KMOS9, DTVDH).
    .HouseSalaryExempt = 75750.0,
    .HouseRate = 0.17,
    .HouseRateLarge = 0.18,
    .HouseRateFurnishedAndPower = 0.19,
    .HouseLargeRooms = 3.0,

    // Thresholds: PFUMO (one source + arithmetic check against rebates).
    .ThresholdBelowSecondaryAge = 75750.0,
    .ThresholdFromSecondaryAge = 117300.0,
    .ThresholdFromTertiaryAge = 131150.0,
};

} // namespace salvero
