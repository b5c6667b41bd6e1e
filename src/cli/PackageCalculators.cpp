#include "cli/Calculator.h"

namespace salvero::cli {

void RegisterPackageCalculators(Registry& /*registry*/) {}

} // namespace salvero::cli
