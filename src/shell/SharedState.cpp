/*
 * Puts the house, company car and travel values back to value-initialised defaults; other fields
 * stay.
 */
#include "shell/SharedState.h"

#include "platform/BusyCursor.h"

namespace salvero {

void ResetSharedState(SharedState& state) {
    const BusyCursor busy;
    state.House = HouseValues{};
    state.CompCar = CompCarValues{};
    state.Travel = TravelValues{};
}

} // namespace salvero
