#include "cli/Calculator.h"

namespace salvero::cli {

void RegisterVehicleCalculators(Registry& /*registry*/) {}

} // namespace salvero::cli
