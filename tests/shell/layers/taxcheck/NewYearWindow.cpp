#include "kit/CalculatorWindow.h"
#include "taxrules/TaxYear2099.h"
