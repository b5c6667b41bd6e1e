/*
 * Holds the 2009/2010 facts that KnownTaxYears and NewInstallationTaxYear point to. Each bracket's
 * base is the tax at its lower bound, so the scale joins up: 132 000 × 18 % = 23 760, then 23 760
 * + 78 000 × 25 % = 43 260. The table sets no UIFCeilings, TertiaryRebate or Medical rule, so
 * those keep whatever TaxYearFacts gives by default.
 */
#pragma once

#include "taxrules/TaxYearFacts.h"

#include <limits>

// The tax year 1 March 2009 to 28 February 2010.
namespace salvero {

// One bracket, one band a line, as the tables are published.
// clang-format off
inline constexpr TaxBracket Scale2010[] = {
    {0.0, 132000.0, 0.0, 18.0},
    {132000.0, 210000.0, 23760.0, 25.0},
    {210000.0, 290000.0, 43260.0, 30.0},
    {290000.0, 410000.0, 67260.0, 35.0},
    {410000.0, 525000.0, 109260.0, 38.0},
    {525000.0, std::numeric_limits<double>::infinity(), 152960.0, 40.0},
};

// There are ten bands, and the first column rises by 40 000 from 40 000 to 400 000. None of the
// other three columns falls from one row to the next. The figures match DeemedCostScale2011 row
// for row.
inline constexpr DeemedCostBand DeemedCostScale2010[] = {
    {40000.0, 14672.0, 0.586, 0.217},
    {80000.0, 29106.0, 0.586, 0.217},
    {120000.0, 39928.0, 0.625, 0.242},
    {160000.0, 50749.0, 0.686, 0.280},
    {200000.0, 63424.0, 0.688, 0.411},
    {240000.0, 76041.0, 0.815, 0.464},
    {280000.0, 86211.0, 0.815, 0.464},
    {320000.0, 96260.0, 0.857, 0.494},
    {360000.0, 106367.0, 0.946, 0.562},
    {400000.0, 116012.0, 1.103, 0.752},
};
// clang-format on

inline constexpr TaxYearFacts TaxYear2010{
    .Label = "2009/2010",
    .PeriodText = "1 March 2009 to 28 February 2010",

    .StartDay = 39873,         // 01/03/2009
    .EndDay = 40237,           // 28/02/2010
    .FirstMonthEndDay = 39903, // 31/03/2009
    .DaysInYear = 365.0,

    .Scale = Scale2010,
    .PrimaryRebate = 9756.0,
    .SecondaryRebate = 5400.0,
    .SecondaryRebateAge = 65,

    .AnnualSiteCeiling = 1044.0,
    .TaxWorkingDaysInYear = 261.0,
    .UIFWorkingDaysInYear = 200.0,
    .TravelAllowanceTaxable = 0.6,
    .UIFMonthlyLimitDefault = 12478.0,

    .MedicalCapPerMember = 625.0,
    .MedicalCapPerAdditional = 380.0,
    .RALimitABase = 3500.0,
    .RALimitB = 1750.0,
    .RALimitCPct = 15.0,

    .FirstCarMonthlyRate = 0.025,
    .SecondCarMonthlyRate = 0.04,
    .FuelPaidReduction = 0.0022,
    .MaintenancePaidReduction = 0.0018,

    .TravelPrivateKm = 18000.0,
    .TravelBusinessKm = 14000.0,
    .DeemedCostScale = DeemedCostScale2010,

    .HouseSalaryExempt = 20000.0,
    .HouseRate = 0.15,
    .HouseRateLarge = 0.17,
    .HouseRateFurnishedAndPower = 0.18,
    .HouseLargeRooms = 3.0,
};

} // namespace salvero
