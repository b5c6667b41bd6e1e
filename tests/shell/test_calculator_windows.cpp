// The descriptors of the calculator windows agree with the files they name: every template exists and
// prints the staging table the descriptor names, the staging database has that table, the help file has
// the topic, and no two windows share a name, a menu item or a place in Initialise All. The calculators of
// the batch tool and the payroll run agree with the windows.
#include "ShellFixture.h"

#include "calculators/Calculator.h"
#include "payroll/PayrollPrint.h"
#include "payroll/PayrollRun.h"
#include "platform/ReportTemplate.h"
#include "shell/CalculatorWindows.h"
#include "store/StagingSchema.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

namespace salvero {
// A failing case names its window.
inline void PrintTo(const CalculatorWindowInfo& info, std::ostream* out) {
    *out << info.windowName.toStdString();
}
} // namespace salvero

namespace salvero::test {
namespace {

QString SourceFile(const QString& name) {
    return qEnvironmentVariable("SALVERO_SOURCE_DIR") + QStringLiteral("/resources/") + name;
}

class DescriptorTest : public ::testing::TestWithParam<CalculatorWindowInfo> {};

TEST_P(DescriptorTest, ItsTemplatesPrintItsStagingTable) {
    const CalculatorWindowInfo& info = GetParam();
    if (info.printout.templates.isEmpty() && info.printout.stagingTable.isEmpty())
        GTEST_SKIP() << "prints through the printouts of the calculators it runs";
    ASSERT_NE(FindStagingTable(info.printout.stagingTable), nullptr)
        << info.printout.stagingTable.toStdString();
    ASSERT_FALSE(info.printout.templates.isEmpty());
    for (const QString& name : info.printout.templates) {
        ASSERT_TRUE(name.startsWith(QLatin1Char('\\'))) << name.toStdString();
        const ReportTemplateRead read = LoadReportTemplate(SourceFile(name.mid(1)));
        ASSERT_TRUE(read.report) << read.problem.toStdString();
        EXPECT_EQ(read.report->table, info.printout.stagingTable) << name.toStdString();
    }
    EXPECT_TRUE(info.printout.previewTitle.contains(QStringLiteral("To export printout")))
        << info.printout.previewTitle.toStdString();
}

TEST_P(DescriptorTest, ItsHelpTopicIsInTheHelpFile) {
    QFile file(SourceFile(QStringLiteral("Salvero2010.hlp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\">").arg(GetParam().helpTopic)))
        << GetParam().helpTopic.toStdString();
}

TEST_P(DescriptorTest, ItStandsInAMenuOfTheMenuBar) {
    const CalculatorWindowInfo& info = GetParam();
    bool known = info.menu.isEmpty() || info.menu == QStringLiteral("mnuFile");
    for (const CalculatorMenu& menu : CalculatorMenus())
        known = known || menu.name == info.menu;
    EXPECT_TRUE(known) << info.menu.toStdString();
    EXPECT_FALSE(info.itemCaption.isEmpty());
    EXPECT_TRUE(info.factory);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, DescriptorTest, ::testing::ValuesIn(CalculatorWindows()),
                         [](const ::testing::TestParamInfo<CalculatorWindowInfo>& param) {
                             return param.param.windowName.toStdString();
                         });

TEST(DescriptorListTest, NamesMenuItemsAndInitialisePlacesAreEachUsedOnce) {
    std::set<QString> windows, items;
    std::set<int> places;
    for (const CalculatorWindowInfo& info : CalculatorWindows()) {
        EXPECT_TRUE(windows.insert(info.windowName).second) << info.windowName.toStdString();
        EXPECT_TRUE(items.insert(info.menuItem).second) << info.menuItem.toStdString();
        EXPECT_TRUE(places.insert(info.initialiseAt).second) << info.windowName.toStdString();
    }
    EXPECT_EQ(InitialiseAllOrder().size(), static_cast<qsizetype>(CalculatorWindows().size()));
}

// A window joins the program with its descriptor alone: its menu item, its place in Initialise All.
class NewDescriptorTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ShellOptions options;
        options.printerSetup = [](QPrinter&, QWidget*) {};
        options.calculators = CalculatorWindows();
        options.calculators.push_back(StandIn("mnuFile", "mnuStaffRun", "&Staff run", "frmStaffRun", 0));
        options.calculators.push_back(StandIn("", "mnuLeave", "&Leave", "frmLeave", 100));
        m_window.reset();
        m_window = std::make_unique<MainWindow>(m_state, m_paths, m_presenter, m_printer, options);
    }

    CalculatorWindowInfo StandIn(const char* menu, const char* item, const char* caption, const char* name,
                                 int initialiseAt) {
        return {.menu = menu,
                .menuItem = item,
                .itemCaption = caption,
                .windowName = name,
                .caption = QString::fromUtf8(caption).remove(QLatin1Char('&')),
                .initialiseAt = initialiseAt,
                .helpTopic = name,
                .printout = {},
                .factory = [this, window = QString::fromUtf8(name)](const WindowServices&, SharedState&) {
                    return new StandInWindow(window, m_log, {});
                }};
    }

    static QStringList Items(const QWidget* menu) {
        QStringList items;
        for (const QAction* action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        return items;
    }
};

TEST_F(NewDescriptorTest, GetsItsMenuItemInTheFileMenuOrOnTheMenuBar) {
    EXPECT_EQ(Items(m_window->findChild<QMenu*>(QStringLiteral("mnuFile"))),
              (QStringList{"mnuNew", "-", "mnuPrinterSet", "-", "mnuLanguage", "mnuTaxYear", "-", "mnuPayrollRun", "mnuStaffRun", "-",
                           "mnuExit"}));
    EXPECT_EQ(Items(m_window->menuBar()),
              (QStringList{"mnuFile", "mnuSalvero", "mnuAmbrovel", "mnuTaxCalc", "mnuCarCalcs",
                           "mnuCompHouse", "mnuLeave", "mnuMSCalculator", "mnuHelp"}));
    // The windows already there keep their items.
    EXPECT_EQ(Items(m_window->findChild<QMenu*>(QStringLiteral("mnuTaxCalc"))),
              (QStringList{"mnuAnnual", "mnuMonthly", "mnuWeekly", "mnuDaily"}));
}

TEST_F(NewDescriptorTest, OpensFromItsItemAndInitialiseAllClosesItInItsPlace) {
    ShowMainWindow();
    RegisterStandIn(QStringLiteral("mnuCompHouse"));
    for (const char* item : {"mnuLeave", "mnuCompHouse", "mnuStaffRun"})
        m_window->findChild<QAction*>(QString::fromUtf8(item))->trigger();
    ASSERT_NE(m_window->SubWindowOf(QStringLiteral("frmStaffRun")), nullptr);
    EXPECT_EQ(m_window->SubWindowOf(QStringLiteral("frmStaffRun"))->windowTitle(),
              QStringLiteral("Staff run"));
    m_window->InitialiseAll();
    EXPECT_EQ(m_log.closed, (std::vector<QString>{"frmStaffRun", "frmCompHouse", "frmLeave"}));
}

// The catalogue of calculators walked against the windows: each calculator stands for a registered window
// or says that it has none; every window but the payroll run is some calculator's, so a window without its
// batch form fails here; the payroll run has a column for every input a clerk types; a window with a
// printout has its payroll printout, and a row of the run prints the window's staging table with one of
// the window's templates.
TEST(CatalogueWalk, EveryCalculatorHasItsWindowBatchFormPayrollColumnsAndPrintout) {
    const std::vector<CalculatorWindowInfo>& windows = CalculatorWindows();
    std::set<QString> named;
    for (const calculators::CalculatorDef& calc : calculators::AllCalculators().All()) {
        SCOPED_TRACE(calc.name);
        EXPECT_FALSE(calc.inputs.empty());
        EXPECT_FALSE(calc.outputs.empty());
        EXPECT_TRUE(calc.run);

        payroll::PayrollRun run(calc, calculators::SettingsInForce{});
        const auto& columns = run.Columns();
        const auto column = [&](const std::string& key) {
            return std::find_if(columns.begin(), columns.end(), [&](const auto& c) { return c.name == key; });
        };
        for (const calculators::InputSpec& spec : calc.inputs) {
            if (!spec.fromSettings) {
                EXPECT_NE(column(spec.key), columns.end()) << "no payroll column " << spec.key;
            }
        }

        if (calc.form.window.empty()) {
            EXPECT_FALSE(payroll::HasPrintout(calc)) << "a printout without a window";
            continue;
        }
        const QString window = QString::fromStdString(calc.form.window);
        const auto info = std::find_if(windows.begin(), windows.end(),
                                       [&](const CalculatorWindowInfo& w) { return w.windowName == window; });
        ASSERT_NE(info, windows.end()) << "no window " << calc.form.window;
        named.insert(window);
        const bool windowPrints = !info->printout.stagingTable.isEmpty();
        ASSERT_EQ(payroll::HasPrintout(calc), windowPrints);
        if (!windowPrints)
            continue;

        // A row with the first amount its window needs before it has figures to print.
        run.InsertRow(0);
        for (const char* key : {"NetReq", "Package", "PresentTaxableIncome"})
            if (const auto c = column(key); c != columns.end())
                run.SetCell(0, static_cast<std::size_t>(c - columns.begin()), "100000");
        const auto printout = payroll::RowPrintout(run, 0, PrintLanguage::English);
        ASSERT_TRUE(printout.has_value());
        EXPECT_EQ(printout->table, info->printout.stagingTable);
        EXPECT_TRUE(info->printout.templates.contains(printout->templateName)) << printout->templateName.toStdString();
    }
    for (const CalculatorWindowInfo& info : windows) {
        if (info.windowName != QStringLiteral("frmPayrollRun")) {
            EXPECT_TRUE(named.count(info.windowName)) << "no calculator for " << info.windowName.toStdString();
        }
    }
}

} // namespace
} // namespace salvero::test
