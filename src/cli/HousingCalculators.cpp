#include "cli/Calculator.h"

namespace salvero::cli {

void RegisterHousingCalculators(Registry& /*registry*/) {}

} // namespace salvero::cli
