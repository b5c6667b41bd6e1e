#include "ShellFixture.h"

#include "platform/HelpViewer.h"
#include "platform/MessagePresenter.h"
#include "shell/AboutBox.h"

#include <QAction>
#include <QPageSize>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextBrowser>

namespace salvero::test {
namespace {

// ---- menus ----

struct MenuCase {
    // Object name of the QMenu, looked up under the main window.
    const char* menu;
    const char* caption;
    // Must list every entry of menu->actions(), separators included, in order, because the count
    // is asserted first.
    std::vector<const char*> items; // "object:caption", or "-" for a divider
};

// Combines the ShellTest fixture with a MenuCase row, so each row gets a freshly built main
// window.
class MenuTest : public ShellTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuTest, CaptionsAndObjectNames) {
    const MenuCase& c = GetParam();
    // findChild searches all descendants by object name, so the menu need not be a direct child of
    // the window.
    auto* menu = m_window->findChild<QMenu*>(QString::fromUtf8(c.menu));
    ASSERT_NE(menu, nullptr) << c.menu;
    EXPECT_EQ(menu->title(), QString::fromUtf8(c.caption));
    const QList<QAction*> actions = menu->actions();
    // An assertion rather than an expectation, so the loop below never indexes c.items past its
    // end when the counts differ.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(c.items.size()));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QString expected = QString::fromUtf8(c.items[static_cast<size_t>(i)]);
        // For a divider only isSeparator is checked; its name and text are not compared.
        if (expected == QLatin1String("-")) {
            EXPECT_TRUE(actions[i]->isSeparator()) << i;
            continue;
        }
        // Joining the name and caption with ':' lets one comparison report both, e.g.
        // "mnuExit:E&xit"; the '&' is part of the action text as Qt stores it.
        EXPECT_EQ(actions[i]->objectName() + QLatin1Char(':') + actions[i]->text(), expected);
        // Every named item must be usable as soon as the window is built, before any calculator is
        // open.
        EXPECT_TRUE(actions[i]->isEnabled());
        EXPECT_TRUE(actions[i]->isVisible());
    }
}

// One row per drop-down menu. mnuCompHouse and mnuMSCalculator appear in no row because they sit
// on the bar itself, as the next test checks.
INSTANTIATE_TEST_SUITE_P(
    MenuBar, MenuTest,
    ::testing::Values(
        MenuCase{"mnuFile",
                 "&File",
                 {"mnuNew:&Initialise All", "-", "mnuPrinterSet:&Printer Setup", "-", "mnuLanguage:&Language", "mnuTaxYear:&Tax Year", "-",
                  "mnuPayrollRun:Pa&yroll run…", "-", "mnuExit:E&xit"}},
        MenuCase{"mnuSalvero", "&Salvero", {"mnuSalveroMon:&Monthly", "mnuSalveroAnn:&Annual"}},
        MenuCase{"mnuAmbrovel", "Ambr&ovel", {"mnuAmbrovelMon:&Monthly", "mnuAmbrovelAnn:&Annual"}},
        MenuCase{"mnuTaxCalc",
                 "&TaxCalcs",
                 {"mnuAnnual:&Annual", "mnuMonthly:&Monthly", "mnuWeekly:&Weekly", "mnuDaily:&Daily"}},
        MenuCase{"mnuCarCalcs",
                 "&Car Calculations",
                 {"mnuCompCar:&Company car", "mnuCarAll1:Car Allowance", "mnuCarComparison:Car Comparison"}},
        MenuCase{"mnuHelp", "&Help", {"mnuContents:C&ontents", "-", "mnuAbout:&About Salvero2010..."}}));

// Reads the bar's top-level actions in order, both the drop-down menus and the two plain commands.
TEST_F(ShellTest, MenuBarOrderWithTheTwoCommandsOnTheBar) {
    QStringList bar;
    for (QAction* action : m_window->menuBar()->actions())
        bar << action->objectName() + QLatin1Char(':') + action->text();
    EXPECT_EQ(
        bar, (QStringList{"mnuFile:&File", "mnuSalvero:&Salvero", "mnuAmbrovel:Ambr&ovel",
                          "mnuTaxCalc:&TaxCalcs", "mnuCarCalcs:&Car Calculations",
                          "mnuCompHouse:Co&mpany House", "mnuMSCalculator:MS-Ca&lculator", "mnuHelp:&Help"}));
    // A null menu() shows that these two are commands that act when clicked, not drop-downs.
    EXPECT_EQ(m_window->findChild<QAction*>(QStringLiteral("mnuCompHouse"))->menu(), nullptr);
    EXPECT_EQ(m_window->findChild<QAction*>(QStringLiteral("mnuMSCalculator"))->menu(), nullptr);
}

TEST_F(ShellTest, MainWindowFrame) {
    EXPECT_EQ(m_window->objectName(), QStringLiteral("MDIForm1"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Salvero 2010"));
    // The empty workspace in the palette's colour for it (light grey in a light theme).
    EXPECT_EQ(m_window->MdiArea()->background().color(), m_window->palette().color(QPalette::Dark));
    // The expected size comes from the window's own twip conversion, so the check does not depend
    // on fixed pixel values.
    EXPECT_EQ(m_window->size(), QSize(m_window->TwipsToPixelsX(9450), m_window->TwipsToPixelsY(7665)));
}

// ---- the registry of calculator windows ----

struct WindowRow {
    // Key that Registry().FindByMenuItem looks up; also the object name of the triggering QAction.
    const char* menuItem;
    // Object name of the calculator widget, and the name SubWindowOf and FindWindow search for.
    const char* windowName;
    // Title the MDI frame must carry once the window is open.
    const char* caption;
    // Whether opening this window cascades the open windows; as the cascade test below shows, the
    // rows with false leave the others where they are.
    bool cascade;
};

class RegistryTest : public ShellTest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(RegistryTest, MenuItemOpensItsWindowWithItsCaption) {
    const WindowRow& row = GetParam();
    const CalculatorWindowInfo* info = m_window->Registry().FindByMenuItem(QString::fromUtf8(row.menuItem));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowName, QString::fromUtf8(row.windowName));
    EXPECT_EQ(info->caption, QString::fromUtf8(row.caption));
    EXPECT_EQ(info->cascade, row.cascade);

    ShowMainWindow();
    RegisterStandIn(info->menuItem);
    m_window->findChild<QAction*>(info->menuItem)->trigger();
    QMdiSubWindow* frame = m_window->SubWindowOf(info->windowName);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(row.caption));
    EXPECT_EQ(frame->widget()->objectName(), QString::fromUtf8(row.windowName));
    // A newly opened window becomes the active subwindow.
    EXPECT_EQ(m_window->MdiArea()->activeSubWindow(), frame);
    // A missing maximise button is taken as the sign that the window has a fixed size.
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint); // a fixed-size window
}

// Twelve rows, one for each registry entry reachable from a menu; only the four TaxCalcs windows
// have cascade set to false.
INSTANTIATE_TEST_SUITE_P(
    TwelveWindows, RegistryTest,
    ::testing::Values(WindowRow{"mnuSalveroMon", "frmSalveroMon", "Salvero : Monthly Calculation", true},
                      WindowRow{"mnuSalveroAnn", "frmSalveroAnn", "Salvero : Annual Calculation", true},
                      WindowRow{"mnuAmbrovelMon", "frmAmbrovelMon", "Ambrovel : Monthly Calculation", true},
                      WindowRow{"mnuAmbrovelAnn", "frmAmbrovelAnn", "Ambrovel : Annual Calculation", true},
                      WindowRow{"mnuAnnual", "frmAnnual", "Annual", false},
                      WindowRow{"mnuMonthly", "frmMonthly", "Monthly", false},
                      WindowRow{"mnuWeekly", "frmWeekly", "Weekly", false},
                      WindowRow{"mnuDaily", "frmDaily", "Daily", false},
                      WindowRow{"mnuCompCar", "frmCompCar", "Company Motor Vehicle", true},
                      WindowRow{"mnuCarAll1", "frmCarAll1", "Travel Allowance", true},
                      WindowRow{"mnuCarComparison", "frmCarComparison", "Car Comparison", true},
                      WindowRow{"mnuCompHouse", "frmCompHouse", "Company House", true}));

TEST_F(ShellTest, MenuItemWithoutAWindowYetDoesNothing) {
    // A window not built yet: registered without a factory (whichever windows exist by now).
    CalculatorWindowInfo info = *m_window->Registry().FindByMenuItem(QStringLiteral("mnuWeekly"));
    // Copies the existing entry and clears its factory; the test relies on Register putting this
    // entry in place of the one for the same menu item.
    info.factory = nullptr;
    m_window->Registry().Register(info);
    ShowMainWindow();
    m_window->findChild<QAction*>(QStringLiteral("mnuWeekly"))->trigger();
    EXPECT_TRUE(m_window->MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(m_presenter.messages.empty());
    // No wait cursor is left on the override stack, even though no window was built.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ShellTest, OpenWindowIsActivatedUnchangedNotOpenedAgain) {
    ShowMainWindow();
    RegisterStandIn(QStringLiteral("mnuCompHouse"));
    RegisterStandIn(QStringLiteral("mnuAnnual"));
    QWidget* house = m_window->OpenCalculator(QStringLiteral("mnuCompHouse"));
    // A dynamic property used as a marker: a rebuilt window would not carry it.
    house->setProperty("entry", 1234);
    m_window->OpenCalculator(QStringLiteral("mnuAnnual"));
    EXPECT_EQ(m_window->MdiArea()->activeSubWindow(), m_window->SubWindowOf(QStringLiteral("frmAnnual")));

    QWidget* again = m_window->OpenCalculator(QStringLiteral("mnuCompHouse"));
    EXPECT_EQ(again, house);
    EXPECT_EQ(again->property("entry").toInt(), 1234);
    // Only two builds happened, while activation was logged three times, so the second request for
    // mnuCompHouse only activated the existing window.
    EXPECT_EQ(m_log.opened, (std::vector<QString>{"frmCompHouse", "frmAnnual"}));
    EXPECT_EQ(m_log.activated, (std::vector<QString>{"frmCompHouse", "frmAnnual", "frmCompHouse"}));
    EXPECT_EQ(m_window->MdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(m_window->MdiArea()->activeSubWindow()->widget(), house);
}

// The non-cascading tax windows leave the others where they are, while a cascading window
// rearranges all of them.
TEST_F(ShellTest, TaxChecksLeaveTheOtherWindowsWhereTheyAreTheOthersCascade) {
    ShowMainWindow();
    for (const char* item : {"mnuAnnual", "mnuMonthly", "mnuCompCar"})
        RegisterStandIn(QString::fromUtf8(item));
    m_window->OpenCalculator(QStringLiteral("mnuAnnual"));
    QMdiSubWindow* annual = m_window->SubWindowOf(QStringLiteral("frmAnnual"));
    // Moved to an unusual spot so that any later rearrangement can be detected.
    annual->move(300, 200);

    m_window->OpenCalculator(QStringLiteral("mnuMonthly"));
    QMdiSubWindow* monthly = m_window->SubWindowOf(QStringLiteral("frmMonthly"));
    monthly->move(120, 60);
    // Opening the non-cascading monthly window did not move the annual window.
    EXPECT_EQ(annual->pos(), QPoint(300, 200));

    m_window->OpenCalculator(QStringLiteral("mnuCompCar"));
    QMdiSubWindow* car = m_window->SubWindowOf(QStringLiteral("frmCompCar"));
    // Cascaded: each window one step down and right of the one before, the new one included.
    const QPoint a = annual->pos(), b = monthly->pos(), c = car->pos();
    // Opening the company car window, which cascades, moved even the annual window from where it
    // had been placed.
    EXPECT_NE(a, QPoint(300, 200));
    EXPECT_LT(a.x(), b.x());
    EXPECT_LT(b.x(), c.x());
    EXPECT_LT(a.y(), b.y());
    EXPECT_LT(b.y(), c.y());
}

TEST_F(ShellTest, OpeningShowsTheHourglassAndRestoresTheArrow) {
    ShowMainWindow();
    bool busy = false;
    CalculatorWindowInfo info = *m_window->Registry().FindByMenuItem(QStringLiteral("mnuDaily"));
    // Captures busy by reference and samples the cursor while the shell is building the window.
    info.factory = [&](const WindowServices&, SharedState&) {
        // overrideCursor returns null when nothing is pushed, so it is tested before its shape is
        // read.
        busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        return new QWidget;
    };
    m_window->Registry().Register(info);
    m_window->OpenCalculator(QStringLiteral("mnuDaily"));
    EXPECT_TRUE(busy);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A calculator larger than the main window's working area opens whole: the main window grows for it.
TEST_F(ShellTest, TheMainWindowGrowsToShowATallCalculatorWhole) {
    ShowMainWindow();
    CalculatorWindowInfo info = *m_window->Registry().FindByMenuItem(QStringLiteral("mnuDaily"));
    // A fixed 300x540 widget that, as asserted below, is taller than the workspace at start.
    info.factory = [](const WindowServices&, SharedState&) {
        auto* tall = new QWidget;
        tall->setFixedSize(300, 540);
        return tall;
    };
    m_window->Registry().Register(info);
    // Precondition: if the viewport were already 540 pixels or taller, the test would prove
    // nothing about growth.
    ASSERT_LT(m_window->MdiArea()->viewport()->height(), 540);
    m_window->OpenCalculator(QStringLiteral("mnuDaily"));
    QMdiSubWindow* frame = m_window->SubWindowOf(QStringLiteral("frmDaily"));
    ASSERT_NE(frame, nullptr);
    const QRect area = m_window->MdiArea()->viewport()->rect();
    // The whole frame geometry, title bar included, must lie inside the viewport after opening.
    EXPECT_TRUE(area.contains(frame->geometry())) << area.height() << " " << frame->geometry().bottom();
}

// A calculator opened over the payroll run, which fills the workspace, opens whole inside the workspace
// with its title bar showing; the run stays as it was.
TEST_F(ShellTest, AWindowOpenedOverAMaximisedOneShowsWholeInTheWorkspace) {
    ShowMainWindow();
    RegisterStandIn(QStringLiteral("mnuMonthly"));
    m_window->OpenCalculator(QStringLiteral("mnuPayrollRun"));
    QMdiSubWindow* run = m_window->SubWindowOf(QStringLiteral("frmPayrollRun"));
    ASSERT_NE(run, nullptr);
    // Maximising can take effect after further events, so the test polls until it holds or times
    // out.
    ASSERT_TRUE(QTest::qWaitFor([run] { return run->isMaximized(); }));
    m_window->OpenCalculator(QStringLiteral("mnuMonthly"));
    // Lets queued geometry changes settle before the monthly frame is measured.
    QApplication::processEvents();
    QMdiSubWindow* monthly = m_window->SubWindowOf(QStringLiteral("frmMonthly"));
    ASSERT_NE(monthly, nullptr);
    EXPECT_FALSE(monthly->isMaximized());
    EXPECT_TRUE(m_window->MdiArea()->viewport()->rect().contains(monthly->geometry()))
        << monthly->geometry().x() << "," << monthly->geometry().y();
    EXPECT_TRUE(run->isMaximized());
}

// The main window opens where it was left, at the size it had, after an exit.
TEST_F(ShellTest, TheMainWindowsSizeAndPlaceAreRemembered) {
    // Relies on close storing the geometry and on StartUp of a new window reading it back from the
    // same fixture paths.
    m_window->StartUp();
    // Moved and enlarged by 30x20 pixels, so the result differs from the start-up size.
    const QRect moved(QPoint(40, 30), m_window->size() + QSize(30, 20));
    m_window->setGeometry(moved);
    QApplication::processEvents();
    // The geometry actually applied is read back after events, since the window system may adjust
    // the requested one.
    const QRect left = m_window->geometry();
    m_window->close();
    m_window = MakeWindow();
    m_window->StartUp();
    EXPECT_EQ(m_window->geometry(), left);
}

TEST_F(ShellTest, WindowGetsTheServicesOfTheProgram) {
    ShowMainWindow();
    const WindowServices* seen = nullptr;
    SharedState* state = nullptr;
    QPrinter* printer = nullptr;
    CalculatorWindowInfo info = *m_window->Registry().FindByMenuItem(QStringLiteral("mnuCompHouse"));
    // Runs while the shell builds the window, so the checks inside see exactly the objects the
    // shell hands out.
    info.factory = [&](const WindowServices& services, SharedState& shared) {
        seen = &services;
        state = &shared;
        // Calling Get here builds the printer if needed; its address is then compared with the
        // fixture's printer.
        printer = &services.printer.Get();
        EXPECT_EQ(services.paths.appDir, m_paths.appDir);
        EXPECT_EQ(&services.presenter, &m_presenter);
        // The databases and the print destination are the shared state's own, not copies.
        EXPECT_EQ(&services.store.ReportDatabasePath, &m_state.ReportDatabasePath);
        EXPECT_EQ(&services.store.SettingsDatabasePath, &m_state.SettingsDatabasePath);
        EXPECT_EQ(&services.store.PrintDestination, &m_state.PrintDestination);
        return new QWidget;
    };
    m_window->Registry().Register(info);
    m_window->OpenCalculator(QStringLiteral("mnuCompHouse"));
    // Asserted, because the factory must have run for the checks below to mean anything.
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(state, &m_state);
    EXPECT_EQ(printer, &m_printer);
}

TEST_F(ShellTest, OkButtonOfAWindowRunsItsClosingStepOnce) {
    ShowMainWindow();
    RegisterStandIn(QStringLiteral("mnuCompHouse"));
    QWidget* house = m_window->OpenCalculator(QStringLiteral("mnuCompHouse"));
    // Closes the calculator widget itself, not its MDI frame.
    house->close(); // what the window's OK button does
    // The shell forgets the window at once, before the frame is deleted.
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmCompHouse")), nullptr);
    QApplication::processEvents();
    // The frame's deletion is deferred; dispatching DeferredDelete explicitly removes it before
    // the subwindow list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window->MdiArea()->subWindowList().isEmpty());
    // Both the widget and its frame closed, yet the closing step ran only once.
    EXPECT_EQ(m_log.closed, (std::vector<QString>{"frmCompHouse"}));

    m_window->OpenCalculator(QStringLiteral("mnuCompHouse"));
    // Opening again builds a new window, so the opened log grows to two.
    EXPECT_EQ(m_log.opened.size(), 2u);
}

TEST_F(ShellTest, CloseBoxOfAWindowRunsItsClosingStepOnce) {
    ShowMainWindow();
    RegisterStandIn(QStringLiteral("mnuCompCar"));
    m_window->OpenCalculator(QStringLiteral("mnuCompCar"));
    // This time the frame is closed, as its close box would do; the closing step still runs
    // exactly once.
    m_window->SubWindowOf(QStringLiteral("frmCompCar"))->close();
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmCompCar")), nullptr);
    EXPECT_EQ(m_log.closed, (std::vector<QString>{"frmCompCar"}));
}

// ---- Initialise All ----

TEST_F(ShellTest, InitialiseAllResetsThenClosesTheWindowsInOrderLeavingTheAboutBox) {
    ShowMainWindow();
    // Fills fields that the reset clears and fields it must keep, each with a value different from
    // its reset value.
    m_state.ReportDatabasePath = QStringLiteral("/app/Crysprin.mdb");
    m_state.PrintDestination = ReportDestination::Printer;
    m_state.ShowAboutAtStartup = false;
    m_state.House.HouseSalary = 100000;
    m_state.House.HouseTaxableAmount = 12000;
    m_state.CompCar.FuelPaidBy = 2;
    m_state.CompCar.CompCarTaxable1 = 900;
    m_state.Travel.IncludeFuelCosts = 0;
    m_state.Travel.CarDescription = "Bakkie";
    m_state.Travel.AllowanceSlot.VehicleValue = 150000;
    m_state.Travel.ComparisonSlot.OpenKmReading = 1000;
    m_state.Travel.Result.DeductionClaim = 5000;

    // The travel allowance window's closing step writes into the shared values: on top of the reset.
    double valueSeenAtClose = -1;
    for (const char* item : {"mnuAmbrovelAnn", "mnuCompHouse", "mnuDaily", "mnuAnnual", "mnuSalveroMon"})
        RegisterStandIn(QString::fromUtf8(item));
    // The callback runs when the window closes. Recording VehicleValue shows whether the reset
    // already happened, and writing BusinessDistance shows whether a write made at close survives.
    RegisterStandIn(QStringLiteral("mnuCarAll1"), [&] {
        valueSeenAtClose = m_state.Travel.AllowanceSlot.VehicleValue;
        m_state.Travel.Result.BusinessDistance = 42;
    });
    // The windows are opened in an order different from both the closing order and its reverse.
    for (const char* item :
         {"mnuAmbrovelAnn", "mnuCompHouse", "mnuDaily", "mnuCarAll1", "mnuAnnual", "mnuSalveroMon"})
        m_window->OpenCalculator(QString::fromUtf8(item));
    // The About box is open too; Initialise All must leave it open.
    m_window->ShowAboutBox();

    m_window->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();

    // The closing order is fixed by the shell, not by the opening order: Annual, Daily, CarAll1,
    // CompHouse, SalveroMon, AmbrovelAnn.
    EXPECT_EQ(m_log.closed, (std::vector<QString>{"frmAnnual", "frmDaily", "frmCarAll1", "frmCompHouse",
                                                  "frmSalveroMon", "frmAmbrovelAnn"}));
    // 0 rather than 150000: the reset ran before the windows' closing steps.
    EXPECT_EQ(valueSeenAtClose, 0.0);
    // The 42 written at close is still there, so the reset is not run again after the windows
    // close.
    EXPECT_EQ(m_state.Travel.Result.BusinessDistance, 42.0);
    EXPECT_EQ(OpenWindowNames(), std::vector<QString>{"frmAbout"});

    EXPECT_EQ(m_state.House.HouseSalary, 0.0);
    EXPECT_EQ(m_state.House.HouseTaxableAmount, 0.0);
    // Some fields reset to 1, not 0: FuelPaidBy goes from 2 to 1, and MaintenancePaidBy, never set
    // here, also ends at 1.
    EXPECT_EQ(m_state.CompCar.FuelPaidBy, 1.0);
    EXPECT_EQ(m_state.CompCar.MaintenancePaidBy, 1.0);
    EXPECT_EQ(m_state.CompCar.CompCarTaxable1, 0.0);
    EXPECT_EQ(m_state.Travel.IncludeFuelCosts, 1);
    EXPECT_EQ(m_state.Travel.IncludeMaintenanceCosts, 1);
    EXPECT_TRUE(m_state.Travel.CarDescription.empty());
    EXPECT_EQ(m_state.Travel.ComparisonSlot.OpenKmReading, 0.0);
    EXPECT_EQ(m_state.Travel.Result.DeductionClaim, 0.0);
    // Kept by the reset.
    EXPECT_EQ(m_state.ReportDatabasePath, QStringLiteral("/app/Crysprin.mdb"));
    EXPECT_EQ(m_state.PrintDestination, ReportDestination::Printer);
    EXPECT_FALSE(m_state.ShowAboutAtStartup);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With no window open, Initialise All still resets the shared values and neither builds nor closes
// anything.
TEST_F(ShellTest, InitialiseAllWithNothingOpenOnlyResets) {
    ShowMainWindow();
    m_state.House.HouseRooms = 4;
    m_window->InitialiseAll();
    EXPECT_EQ(m_state.House.HouseRooms, 0.0);
    EXPECT_TRUE(m_log.closed.empty());
    EXPECT_TRUE(m_log.opened.empty());
}

// ---- exit ----

TEST_F(ShellTest, ExitClosesEveryWindowWithoutQuestions) {
    ShowMainWindow();
    for (const char* item : {"mnuCompHouse", "mnuWeekly", "mnuSalveroAnn"})
        RegisterStandIn(QString::fromUtf8(item));
    for (const char* item : {"mnuCompHouse", "mnuWeekly", "mnuSalveroAnn"})
        m_window->OpenCalculator(QString::fromUtf8(item));
    m_window->ShowAboutBox();
    // Changed after the About box opened, so the value saved on exit must come from the About
    // box's closing step.
    m_state.ShowAboutAtStartup = false;

    m_window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();

    EXPECT_FALSE(m_window->isVisible());
    // Exit closes in its own order, Weekly, CompHouse, SalveroAnn, not the order the windows were
    // opened in.
    EXPECT_EQ(m_log.closed, (std::vector<QString>{"frmWeekly", "frmCompHouse", "frmSalveroAnn"}));
    // No confirmation or other message appears on exit.
    EXPECT_TRUE(m_presenter.messages.empty());
    // The About box's closing step stored the preference.
    EXPECT_EQ(ReadAboutPreference(m_paths.AboutPreferenceFile()), std::optional<bool>(false));
}

TEST_F(ShellTest, CloseBoxOfTheMainWindowClosesTheHelpNoticeToo) {
    // The fixture's clock is set to this time; the assertion below checks that StartUp then opens
    // frmF1.
    m_time = QTime(9, 55);
    m_window->StartUp();
    ASSERT_NE(m_window->FindWindow(QStringLiteral("frmF1")), nullptr);
    // close returns true only if the main window accepted the close.
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmF1")), nullptr);
}

// ---- printer set-up and the desktop calculator ----

TEST_F(ShellTest, PrinterSetupIsForTheProgramsOnePrinter) {
    // The fixture's printer-setup hook records the printer it is given instead of showing a
    // dialog.
    m_window->findChild<QAction*>(QStringLiteral("mnuPrinterSet"))->trigger();
    EXPECT_EQ(m_printerShown, &m_printer);
    EXPECT_TRUE(m_presenter.messages.empty());
}

TEST(ProgramPrinterTest, OnePrinterBuiltOnFirstUseOnA4) {
    EnsureApplication();
    ProgramPrinter holder;
    // Building a ProgramPrinter does not create a QPrinter; the first Get does.
    EXPECT_FALSE(holder.IsBuilt());
    QPrinter& printer = holder.Get();
    EXPECT_TRUE(holder.IsBuilt());
    // A second Get returns the same printer, not a new one.
    EXPECT_EQ(&holder.Get(), &printer);
    // A newly built printer starts on A4 paper.
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
}

// The program's printer is built when first needed, not at start-up; Printer Setup and every window then
// share the one printer, so a choice made in Printer Setup is what a window prints with.
TEST_F(ShellTest, ThePrinterIsBuiltWhenFirstNeededAndShared) {
    // A local holder, so the test can watch IsBuilt change under this window.
    ProgramPrinter holder;
    ShellOptions options;
    options.clock = [this] { return m_time; };
    // The hook switches the paper to Letter, so a window later reading Letter proves it shares
    // this QPrinter.
    options.printerSetup = [this](QPrinter& printer, QWidget*) {
        m_printerShown = &printer;
        printer.setPageSize(QPageSize(QPageSize::Letter));
    };
    m_window = std::make_unique<MainWindow>(m_state, m_paths, m_presenter, holder, options);
    ProgramPrinter* seen = nullptr;
    CalculatorWindowInfo info = *m_window->Registry().FindByMenuItem(QStringLiteral("mnuCompHouse"));
    info.factory = [&](const WindowServices& services, SharedState&) {
        seen = &services.printer;
        return new QWidget;
    };
    m_window->Registry().Register(info);

    m_window->StartUp();
    m_window->OpenCalculator(QStringLiteral("mnuCompHouse"));
    // Neither StartUp nor opening a calculator built the printer; the factory received only the
    // holder.
    EXPECT_FALSE(holder.IsBuilt());
    ASSERT_EQ(seen, &holder);

    m_window->findChild<QAction*>(QStringLiteral("mnuPrinterSet"))->trigger();
    ASSERT_TRUE(holder.IsBuilt());
    EXPECT_EQ(m_printerShown, &holder.Get());
    // Letter, as set by the setup hook, read through the window's services: both use one printer.
    EXPECT_EQ(seen->Get().pageLayout().pageSize().id(), QPageSize::Letter);
    // m_window is a fixture member that would outlive this local holder, so it is destroyed here
    // while the holder still exists.
    m_window.reset(); // before the holder
}

// With the fixture's default program list no calculator program starts, so the shell shows its
// message.
TEST_F(ShellTest, NoCalculatorProgramGivesTheMessage) {
    m_window->findChild<QAction*>(QStringLiteral("mnuMSCalculator"))->trigger();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    const Message& m = m_presenter.messages.front();
    EXPECT_EQ(m.text,
              QStringLiteral("The Microsoft Calculator is not installed or in the Windows directory"));
    EXPECT_EQ(m.title, ApplicationTitle());
    EXPECT_EQ(m.icon, MessageIcon::None);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
}

TEST_F(ShellTest, CalculatorProgramFoundStartsWithoutAMessage) {
    // Candidate programs are tried in turn; the first does not exist, and the standard true
    // utility starts and exits at once.
    m_programs = {QStringLiteral("no-such-calculator-program"), QStringLiteral("true")};
    m_window->findChild<QAction*>(QStringLiteral("mnuMSCalculator"))->trigger();
    EXPECT_TRUE(m_presenter.messages.empty());
}

// ---- help ----

TEST_F(ShellTest, F10TakesTheKeyboardToTheMenuBarFromAWindow) {
    RegisterStandIn(QStringLiteral("mnuCompHouse"));
    ShowMainWindow();
    m_window->OpenCalculator(QStringLiteral("mnuCompHouse"));
    // Key events go to the active window, so the main window must be active before F10 is sent.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // F10 is sent to the calculator widget, yet it must move the keyboard to the main window's
    // menu bar.
    QTest::keyClick(m_window->FindWindow(QStringLiteral("frmCompHouse")), Qt::Key_F10);
    QAction* active = m_window->menuBar()->activeAction();
    ASSERT_NE(active, nullptr);
    // F10 highlights the first menu of the bar.
    EXPECT_EQ(active->objectName(), QStringLiteral("mnuFile"));
}

TEST_F(ShellTest, F1OpensTheTopicOfTheActiveWindow) {
    // Puts the help file in place; without this call, Contents shows a message instead, as tested
    // below.
    CopyHelpFile();
    m_window->StartUp();
    RegisterStandIn(QStringLiteral("mnuCompHouse"));
    m_window->OpenCalculator(QStringLiteral("mnuCompHouse"));
    QTest::keyClick(m_window->FindWindow(QStringLiteral("frmCompHouse")), Qt::Key_F1);
    ASSERT_NE(m_window->Help().Window(), nullptr);
    EXPECT_TRUE(m_window->Help().Window()->isVisible());
    QTextBrowser* browser = m_window->Help().Browser();
    // The topic's heading is in view; the contents at the top of the file are not.
    auto inView = [browser](const QString& heading) {
        // Whole-word search from the start of the document; cursorRect is in viewport coordinates,
        // so it can be compared with the viewport rect.
        const QTextCursor found = browser->document()->find(heading, 0, QTextDocument::FindWholeWords);
        // A heading counts as in view only when it is found and its cursor rectangle overlaps the
        // visible area.
        return !found.isNull() && browser->viewport()->rect().intersects(browser->cursorRect(found));
    };
    EXPECT_TRUE(inView(QStringLiteral("Works out the taxable value of accommodation")));
    EXPECT_FALSE(inView(QStringLiteral("Salvero 2010 Help: Contents")));
    // The preceding topic is out of view too, so the browser scrolled to the topic rather than
    // merely somewhere below the contents.
    EXPECT_FALSE(inView(QStringLiteral("Sets the annual tax with a company car"))); // the topic before it
    EXPECT_TRUE(m_presenter.messages.empty());
}

TEST_F(ShellTest, ContentsWithoutAHelpFileSaysWhy) {
    m_window->StartUp();
    m_window->findChild<QAction*>(QStringLiteral("mnuContents"))->trigger();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    const Message& m = m_presenter.messages.front();
    // The message must name the help file it could not find.
    EXPECT_TRUE(m.text.contains(QStringLiteral("Salvero2010.hlp"))) << m.text.toStdString();
    EXPECT_EQ(m.icon, MessageIcon::None);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
}

TEST(HelpFileTest, HasATopicForEveryWindow) {
    // Reads the help file from the source tree, so SALVERO_SOURCE_DIR must be set for the file to
    // open.
    QFile file(qEnvironmentVariable("SALVERO_SOURCE_DIR") + QStringLiteral("/resources/Salvero2010.hlp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Topics are the window names MainWindow::InitialiseOrder returns, plus the contents, the main
    // window, the About box and frmF1.
    QStringList topics = MainWindow::InitialiseOrder();
    topics << "contents"
           << "MDIForm1"
           << "frmAbout"
           << "frmF1";
    // Each topic needs an anchor written exactly as <a name="NAME">; any other form of anchor is
    // not matched.
    for (const QString& topic : topics)
        EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\">").arg(topic))) << topic.toStdString();
}

} // namespace
} // namespace salvero::test
