#pragma once

#include "taxrules/TaxYearFacts.h"

// The deemed vehicle cost scale of the tax year: a fixed cost per year and fuel and maintenance costs
// per kilometre, chosen by the vehicle's original value.
namespace salvero {

struct VehicleCostScale {
    double FixedCost = 0.0;        // Rand per year
    double FuelPerKm = 0.0;        // Rand per km
    double MaintenancePerKm = 0.0; // Rand per km
    bool FuelDoubtful = false;     // the fuel figure rests on one doubtful source
};

// The band of the year's scale holding the value: each band takes the values above the previous bound up
// to its own bound; the first band takes everything up to its bound (zero and negative values included),
// and a value above the last bound takes the figures of the last band.
VehicleCostScale LookupVehicleCostScale(const TaxYearFacts& year, double vehicleValue);

} // namespace salvero
