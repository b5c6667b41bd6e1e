#include "shell/WindowRegistry.h"

#include "housing/CompanyHouseWindow.h"
#include "package/SalaryPackageWindow.h"
#include "payroll/PayrollWindow.h"
#include "shell/SharedState.h"
#include "taxcheck/AnnualCheckWindow.h"
#include "taxcheck/DailyCheckWindow.h"
#include "taxcheck/MonthlyCheckWindow.h"
#include "taxcheck/WeeklyCheckWindow.h"
#include "vehicle/CarComparisonWindow.h"
#include "vehicle/CompanyCarWindow.h"
#include "vehicle/TravelAllowanceWindow.h"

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
    registry.Register({"mnuAnnual", "frmAnnual", "Annual", false,
                       [](const WindowServices& services, SharedState&) -> QWidget* {
                           return new AnnualCheckWindow(services);
                       }});
    registry.Register({"mnuMonthly", "frmMonthly", "Monthly", false,
                       [](const WindowServices& services, SharedState&) -> QWidget* {
                           return new MonthlyCheckWindow(services);
                       }});
    registry.Register({"mnuWeekly", "frmWeekly", "Weekly", false,
                       [](const WindowServices& services, SharedState&) -> QWidget* {
                           return new WeeklyCheckWindow(services);
                       }});
    registry.Register({"mnuDaily", "frmDaily", "Daily", false,
                       [](const WindowServices& services, SharedState&) -> QWidget* {
                           return new DailyCheckWindow(services);
                       }});
    registry.Register({"mnuCompCar", "frmCompCar", "Company Motor Vehicle", true,
                       [](const WindowServices& services, SharedState& state) -> QWidget* {
                           return new CompanyCarWindow(services, state.CompCar);
                       }});
    registry.Register({"mnuCarAll1", "frmCarAll1", "Travel Allowance", true,
                       [](const WindowServices& services, SharedState& state) -> QWidget* {
                           return new TravelAllowanceWindow(services, state.Travel);
                       }});
    registry.Register({"mnuCarComparison", "frmCarComparison", "Car Comparison", true,
                       [](const WindowServices& services, SharedState& state) -> QWidget* {
                           return new CarComparisonWindow(services, state.Travel);
                       },
                       false});
    registry.Register({"mnuCompHouse", "frmCompHouse", "Company House", true,
                       [](const WindowServices& services, SharedState& state) -> QWidget* {
                           return new CompanyHouseWindow(services, state.House);
                       }});
    registry.Register({"mnuPayrollRun", "frmPayrollRun", "Payroll run", false,
                       [](const WindowServices& services, SharedState&) -> QWidget* {
                           return new payroll::PayrollWindow(services);
                       }});
}

} // namespace salvero
