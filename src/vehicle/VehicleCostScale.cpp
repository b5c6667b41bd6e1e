/*
 * Scans the year's deemed cost bands in order and returns the first whose bound is not below the
 * value, falling back to the last band for any larger value.
 */
#include "vehicle/VehicleCostScale.h"

#include "taxrules/TaxYearFacts.h"

namespace salvero {

VehicleCostScale LookupVehicleCostScale(const TaxYearFacts& year, double vehicleValue) {
    const auto bands = year.DeemedCostScale;
    const auto scaleOf = [](const DeemedCostBand& band) {
        return VehicleCostScale{band.FixedCost, band.FuelPerKm, band.MaintenancePerKm, band.FuelDoubtful};
    };
    for (const DeemedCostBand& band : bands)
        if (vehicleValue <= band.UpTo)
            return scaleOf(band);
    return scaleOf(bands.back()); // above the last band's bound
}

} // namespace salvero
