#pragma once

#include <cstdint>
#include <string>

// The travel-allowance engine's records: the inputs of one vehicle (a slot) and the shared result of the
// last calculation. The allowance slot belongs to the travel allowance window, the comparison slot to
// the car comparison window; both share one result record and the two include flags.
namespace salvero {

struct TravelSlot {
    std::int16_t AccurateRecordsKept = 0; // 1 actual-cost method, 0 deemed-cost method
    double VehicleValue = 0.0;            // Rand
    double AllowanceReceived = 0.0;       // Rand; caps the claim
    double CloseKmReading = 0.0;          // km
    double OpenKmReading = 0.0;           // km
    double BusinessKmRecorded = 0.0;      // km from a log book; 0 means none kept
    double FuelOilCost = 0.0;             // Rand
    double RepairsMaintenanceCost = 0.0;  // Rand
    double InsuranceLicenceCost = 0.0;    // Rand
    double OtherExpenses = 0.0;           // Rand
    double WearAndTear = 0.0;             // Rand; a slot holds this or LeasePayments, not both
    double LeasePayments = 0.0;           // Rand
    double PeriodDays = 0.0;              // allowance slot only: days of the period, at most the tax year's
};

struct TravelResult {
    double BusinessDistance = 0.0;
    double PrivateDistance = 0.0;
    double TotalDistance = 0.0;
    double TotalCosts = 0.0;            // actual-cost method
    double PrivateUse = 0.0;            // actual-cost method
    double DeductionClaim = 0.0;        // both methods
    double ScaleFixedCost = 0.0;        // deemed-cost method, Rand per year
    double FixedCentsPerKm = 0.0;       // deemed-cost method
    double FuelCentsPerKm = 0.0;        // deemed-cost method
    double MaintenanceCentsPerKm = 0.0; // deemed-cost method
    double TotalCentsPerKm = 0.0;       // deemed-cost method, rounded to one decimal
};

// Every travel-allowance value of the shared state, as the reset leaves them.
struct TravelValues {
    TravelSlot AllowanceSlot;
    TravelSlot ComparisonSlot;
    TravelResult Result;
    std::int16_t IncludeFuelCosts = 1;
    std::int16_t IncludeMaintenanceCosts = 1;
    // From 2010/11: 1 when the employer is satisfied that at least 80 % of the use is business (the smaller
    // share of the allowance for PAYE).
    std::int16_t MostlyBusiness = 0;
    std::string CarDescription;
    double PresentTaxableIncome = 0.0;
    double ComparisonCarValue = 0.0;
};

} // namespace salvero
