#include "vehicle/VehicleCostScale.h"

#include <array>

namespace salvero {
namespace {

struct Band {
    double upTo;
    VehicleCostScale scale;
};

constexpr std::array<Band, 10> Bands{{
    {40000.0, {14672.0, 0.586, 0.217}},
    {80000.0, {29106.0, 0.586, 0.217}},
    {120000.0, {39928.0, 0.625, 0.242}},
    {160000.0, {50749.0, 0.686, 0.280}},
    {200000.0, {63424.0, 0.688, 0.411}},
    {240000.0, {76041.0, 0.815, 0.464}},
    {280000.0, {86211.0, 0.815, 0.464}},
    {320000.0, {96260.0, 0.857, 0.494}},
    {360000.0, {106367.0, 0.946, 0.562}},
    {400000.0, {116012.0, 1.103, 0.752}},
}};

} // namespace

VehicleCostScale LookupVehicleCostScale(double vehicleValue) {
    for (const Band& band : Bands)
        if (vehicleValue <= band.upTo)
            return band.scale;
    return Bands.back().scale; // above 400000
}

} // namespace salvero
