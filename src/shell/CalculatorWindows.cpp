#include "shell/WindowRegistry.h"

#include "housing/CompanyHouseWindow.h"

// Each calculator supplies its factory here, in place of nullptr, with the include of its window.
namespace salvero {

void RegisterCalculatorWindows(WindowRegistry& registry) {
    registry.Register({"mnuSalveroMon", "frmSalveroMon", "Salvero : Monthly Calculation", true, nullptr});
    registry.Register({"mnuSalveroAnn", "frmSalveroAnn", "Salvero : Annual Calculation", true, nullptr});
    registry.Register({"mnuAmbrovelMon", "frmAmbrovelMon", "Ambrovel : Monthly Calculation", true, nullptr});
    registry.Register({"mnuAmbrovelAnn", "frmAmbrovelAnn", "Ambrovel : Annual Calculation", true, nullptr});
    registry.Register({"mnuAnnual", "frmAnnual", "Annual", false, nullptr});
    registry.Register({"mnuMonthly", "frmMonthly", "Monthly", false, nullptr});
    registry.Register({"mnuWeekly", "frmWeekly", "Weekly", false, nullptr});
    registry.Register({"mnuDaily", "frmDaily", "Daily", false, nullptr});
    registry.Register({"mnuCompCar", "frmCompCar", "Company Motor Vehicle", true, nullptr});
    registry.Register({"mnuCarAll1", "frmCarAll1", "Travel Allowance", true, nullptr});
    registry.Register({"mnuCarComparison", "frmCarComparison", "Car Comparison", true, nullptr});
    registry.Register({"mnuCompHouse", "frmCompHouse", "Company House", true, &MakeCompanyHouseWindow});
}

} // namespace salvero
