/*
 * Builds the program's table of calculator windows and hands it to a WindowRegistry. Describe
 * lists one CalculatorWindowInfo per window: menu placement, object names, caption, place in the
 * Initialise All order, help topic, printout facts and a factory. The small templates and helpers
 * turn a window type into such a factory. CalculatorWindows and CalculatorMenus keep their tables
 * in function-local statics built on the first call. RegisterCalculatorWindows and
 * InitialiseAllOrder both read the same table, so menus, registry and closing order come from one
 * list.
 */
#include "shell/CalculatorWindows.h"

#include "housing/CompanyHousePrint.h"
#include "housing/CompanyHouseWindow.h"
#include "package/SalaryPackagePrint.h"
#include "package/SalaryPackageWindow.h"
#include "payroll/PayrollWindow.h"
#include "shell/SharedState.h"
#include "taxcheck/AnnualCheckWindow.h"
#include "taxcheck/DailyCheckWindow.h"
#include "taxcheck/MonthlyCheckWindow.h"
#include "taxcheck/TaxCheckPrint.h"
#include "taxcheck/WeeklyCheckWindow.h"
#include "vehicle/CarComparisonWindow.h"
#include "vehicle/CompanyCarWindow.h"
#include "vehicle/TravelAllowanceWindow.h"
#include "vehicle/VehiclePrint.h"

// The one place that joins the calculator windows to the main window: each window's descriptor, with the
// services and the slice of the shared state its factory hands it. The printout facts are the features'
// own constants, named here so that the list shows every fact of a window on its line.
namespace salvero {

namespace {

// A window that takes the services alone.
template <typename Window> WindowFactory Make() {
    // The SharedState argument is ignored. The window is built from the services alone and
    // returned without a parent, for the main window to wrap in a frame.
    return [](const WindowServices& services, SharedState&) -> QWidget* { return new Window(services); };
}

// A window that takes the services and a slice of the shared state.
template <typename Window, auto Slice> WindowFactory MakeWith() {
    // Slice is a pointer to a SharedState member, and state.*Slice names that member of the one
    // shared state. Two windows given the same pointer, as Car Allowance and Car Comparison are
    // with &SharedState::Travel, are therefore handed the same member.
    return [](const WindowServices& services, SharedState& state) -> QWidget* {
        return new Window(services, state.*Slice);
    };
}

// The salary package windows keep their values in the window itself: no slice of the shared state.
WindowFactory Package(PackageWindow kind, PackagePeriod period) {
    // kind and period are captured by value, so each of the four package entries builds its own
    // variant of the one window class.
    return [kind, period](const WindowServices& services, SharedState&) -> QWidget* {
        return new SalaryPackageWindow(services, kind, period);
    };
}

PrintoutFacts PackagePrintout(PackageWindow kind, PackagePeriod period) {
    // All package printouts use the single staging table SalPackageTable; only the template and
    // the preview title vary with kind and period.
    const SalPackagePrintout& printout = SalPackagePrintoutFor(kind, period);
    return {SalPackageTable, {printout.Template}, printout.PreviewTitle};
}

// Designated initialisers must follow the declaration order of CalculatorWindowInfo's fields.
// Fields left out, such as cascade and minimiseButton on the tax-check rows, keep the struct's
// defaults. initialiseAt gives each window its own place from 1 to 13: the tax checks hold 1 to 4
// and the payroll run 13. An empty .menu puts Company House straight on the menu bar, and
// "mnuFile" puts the payroll run in the File menu.
std::vector<CalculatorWindowInfo> Describe() {
    using enum PackageWindow;
    using enum PackagePeriod;
    // clang-format off
    return {
        {.menu = "mnuSalvero", .menuItem = "mnuSalveroMon", .itemCaption = "&Monthly",
         .windowName = "frmSalveroMon", .caption = "Salvero : Monthly Calculation", .initialiseAt = 9,
         .helpTopic = "frmSalveroMon", .printout = PackagePrintout(Salvero, Monthly),
         .cascade = true, .minimiseButton = false, .factory = Package(Salvero, Monthly)},
        {.menu = "mnuSalvero", .menuItem = "mnuSalveroAnn", .itemCaption = "&Annual",
         .windowName = "frmSalveroAnn", .caption = "Salvero : Annual Calculation", .initialiseAt = 10,
         .helpTopic = "frmSalveroAnn", .printout = PackagePrintout(Salvero, Annual),
         .cascade = true, .factory = Package(Salvero, Annual)},
        {.menu = "mnuAmbrovel", .menuItem = "mnuAmbrovelMon", .itemCaption = "&Monthly",
         .windowName = "frmAmbrovelMon", .caption = "Ambrovel : Monthly Calculation", .initialiseAt = 11,
         .helpTopic = "frmAmbrovelMon", .printout = PackagePrintout(Ambrovel, Monthly),
         .cascade = true, .factory = Package(Ambrovel, Monthly)},
        {.menu = "mnuAmbrovel", .menuItem = "mnuAmbrovelAnn", .itemCaption = "&Annual",
         .windowName = "frmAmbrovelAnn", .caption = "Ambrovel : Annual Calculation", .initialiseAt = 12,
         .helpTopic = "frmAmbrovelAnn", .printout = PackagePrintout(Ambrovel, Annual),
         .cascade = true, .factory = Package(Ambrovel, Annual)},
        {.menu = "mnuTaxCalc", .menuItem = "mnuAnnual", .itemCaption = "&Annual",
         .windowName = "frmAnnual", .caption = "Annual", .initialiseAt = 1,
         .helpTopic = "frmAnnual",
         .printout = {AnnualCheckTable, {AnnualCheckTemplate}, AnnualCheckPreviewTitle},
         .factory = Make<AnnualCheckWindow>()},
        {.menu = "mnuTaxCalc", .menuItem = "mnuMonthly", .itemCaption = "&Monthly",
         .windowName = "frmMonthly", .caption = "Monthly", .initialiseAt = 2,
         .helpTopic = "frmMonthly",
         .printout = {MonthlyCheckTable, {MonthlyCheckTemplate}, MonthlyCheckPreviewTitle},
         .factory = Make<MonthlyCheckWindow>()},
        {.menu = "mnuTaxCalc", .menuItem = "mnuWeekly", .itemCaption = "&Weekly",
         .windowName = "frmWeekly", .caption = "Weekly", .initialiseAt = 3,
         .helpTopic = "frmWeekly",
         .printout = {WeeklyCheckTable, {WeeklyCheckTemplate}, WeeklyCheckPreviewTitle},
         .factory = Make<WeeklyCheckWindow>()},
        {.menu = "mnuTaxCalc", .menuItem = "mnuDaily", .itemCaption = "&Daily",
         .windowName = "frmDaily", .caption = "Daily", .initialiseAt = 4,
         .helpTopic = "frmDaily",
         .printout = {DailyCheckTable, {DailyCheckTemplate}, DailyCheckPreviewTitle},
         .factory = Make<DailyCheckWindow>()},
        {.menu = "mnuCarCalcs", .menuItem = "mnuCompCar", .itemCaption = "&Company car",
         .windowName = "frmCompCar", .caption = "Company Motor Vehicle", .initialiseAt = 5,
         .helpTopic = "frmCompCar",
         .printout = {CompCarTable, {CompCarTemplate}, CompCarPreviewTitle},
         .cascade = true, .factory = MakeWith<CompanyCarWindow, &SharedState::CompCar>()},
        {.menu = "mnuCarCalcs", .menuItem = "mnuCarAll1", .itemCaption = "Car Allowance",
         .windowName = "frmCarAll1", .caption = "Travel Allowance", .initialiseAt = 6,
         .helpTopic = "frmCarAll1",
         .printout = {TravelDeductionTable, {CarAllowanceActualTemplate, CarAllowanceDeemedTemplate},
                      CarAllowancePreviewTitle},
         .cascade = true, .factory = MakeWith<TravelAllowanceWindow, &SharedState::Travel>()},
        {.menu = "mnuCarCalcs", .menuItem = "mnuCarComparison", .itemCaption = "Car Comparison",
         .windowName = "frmCarComparison", .caption = "Car Comparison", .initialiseAt = 7,
         .helpTopic = "frmCarComparison",
         .printout = {CarComparisonTable, {CarComparisonTemplate}, CarComparisonPreviewTitle},
         .cascade = true, .minimiseButton = false,
         .factory = MakeWith<CarComparisonWindow, &SharedState::Travel>()},
        {.menu = "", .menuItem = "mnuCompHouse", .itemCaption = "Co&mpany House",
         .windowName = "frmCompHouse", .caption = "Company House", .initialiseAt = 8,
         .helpTopic = "frmCompHouse",
         .printout = {CompHouseTable, {CompHouseTemplate}, CompHousePreviewTitle},
         .cascade = true, .factory = MakeWith<CompanyHouseWindow, &SharedState::House>()},
        // A run prints through the printouts of its calculator: no staging table or template of its own.
        {.menu = "mnuFile", .menuItem = "mnuPayrollRun", .itemCaption = "Pa&yroll run…",
         .windowName = "frmPayrollRun", .caption = "Payroll run", .initialiseAt = 13,
         .helpTopic = "frmPayrollRun", .printout = {},
         .factory = Make<payroll::PayrollWindow>()},
    };
    // clang-format on
}

} // namespace

const std::vector<CalculatorWindowInfo>& CalculatorWindows() {
    // Built on the first call and kept for the whole run. A local static is initialised only once,
    // even with several threads, so every call returns the same vector and references held by
    // callers stay valid.
    static const std::vector<CalculatorWindowInfo> windows = Describe();
    return windows;
}

const std::vector<CalculatorMenu>& CalculatorMenus() {
    // The order here is the order on the menu bar. Each name must match the .menu of the
    // descriptors meant to sit under it. A descriptor naming a menu that is neither listed here,
    // nor "mnuFile", nor empty gets no item from CreateMenus.
    static const std::vector<CalculatorMenu> menus = {
        {"mnuSalvero", "&Salvero"},
        {"mnuAmbrovel", "Ambr&ovel"},
        {"mnuTaxCalc", "&TaxCalcs"},
        {"mnuCarCalcs", "&Car Calculations"},
    };
    return menus;
}

QStringList InitialiseAllOrder() {
    // A throwaway registry filled from the same table gives the closing order without needing a
    // main window; MainWindow::InitialiseOrder answers through this.
    WindowRegistry registry;
    RegisterCalculatorWindows(registry);
    return registry.InitialiseOrder();
}

void RegisterCalculatorWindows(WindowRegistry& registry) {
    // The main window calls this with its own registry when its options supply no windows of their
    // own.
    for (const CalculatorWindowInfo& info : CalculatorWindows())
        registry.Register(info);
}

} // namespace salvero
