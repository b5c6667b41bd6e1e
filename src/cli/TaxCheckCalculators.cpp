#include "cli/Calculator.h"

namespace salvero::cli {

void RegisterTaxCheckCalculators(Registry& /*registry*/) {}

} // namespace salvero::cli
