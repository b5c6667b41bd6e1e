#include "shell/WindowRegistry.h"

#include "housing/CompanyHouseWindow.h"
#include "package/SalaryPackageWindow.h"
#include "shell/SharedState.h"

// The one place that joins the calculator windows to the main window: each window's registration, with
// the services and the slice of the shared state it is given. A window without a factory (nullptr) has a
// menu item that does nothing yet.
namespace salvero {

namespace {

// The salary package windows keep their values in the window itself: no slice of the shared state.
WindowFactory Package(PackageWindow kind, PackagePeriod period) {
    return [kind, period](const WindowServices& services, SharedState&) -> QWidget* {
        return new SalaryPackageWindow(services, kind, period);
    };
}

} // namespace

void RegisterCalculatorWindows(WindowRegistry& registry) {
    registry.Register({"mnuSalveroMon", "frmSalveroMon", "Salvero : Monthly Calculation", true,
                       Package(PackageWindow::Salvero, PackagePeriod::Monthly), false});
    registry.Register({"mnuSalveroAnn", "frmSalveroAnn", "Salvero : Annual Calculation", true,
                       Package(PackageWindow::Salvero, PackagePeriod::Annual)});
    registry.Register({"mnuAmbrovelMon", "frmAmbrovelMon", "Ambrovel : Monthly Calculation", true,
                       Package(PackageWindow::Ambrovel, PackagePeriod::Monthly)});
    registry.Register({"mnuAmbrovelAnn", "frmAmbrovelAnn", "Ambrovel : Annual Calculation", true,
                       Package(PackageWindow::Ambrovel, PackagePeriod::Annual)});
    registry.Register({"mnuAnnual", "frmAnnual", "Annual", false, nullptr});
    registry.Register({"mnuMonthly", "frmMonthly", "Monthly", false, nullptr});
    registry.Register({"mnuWeekly", "frmWeekly", "Weekly", false, nullptr});
    registry.Register({"mnuDaily", "frmDaily", "Daily", false, nullptr});
    registry.Register({"mnuCompCar", "frmCompCar", "Company Motor Vehicle", true, nullptr});
    registry.Register({"mnuCarAll1", "frmCarAll1", "Travel Allowance", true, nullptr});
    registry.Register({"mnuCarComparison", "frmCarComparison", "Car Comparison", true, nullptr});
    registry.Register({"mnuCompHouse", "frmCompHouse", "Company House", true,
                       [](const WindowServices& services, SharedState& state) -> QWidget* {
                           return new CompanyHouseWindow(services, state.House);
                       }});
}

} // namespace salvero
