// The payroll run window inside a real main window over a temporary application folder: files opened,
// cells typed with keys, rows added and deleted, undo, and every printout in one PDF.
#include "payroll/PayrollRun.h"
#include "payroll/PayrollTableModel.h"
#include "payroll/PayrollWindow.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "store/StagingStore.h"
#include "support/BatchRun.h"
#include "support/SettingsDb.h"

#include <QAction>
#include <QDir>
#include <QComboBox>
#include <QDropEvent>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

#include <sstream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace salvero::test {
namespace {

using payroll::PayrollWindow;

QString SourcePath(const QString& relative) {
    return QDir(qEnvironmentVariable("SALVERO_SOURCE_DIR")).filePath(relative);
}

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Three employees and one row with an error, as a South African spreadsheet saves them.
const char StaffFile[] = "id;Name;Age;Rem;Trav;Med\r\n"
                         "E1;Thandi Mokoena;35;18500;3000;0\r\n"
                         "E2;Pieter de Wet;67;42000;0;1500\r\n"
                         "E3;Fatima Essop;29;9800;1200;0\r\n"
                         "E4;Typing Error;40;18 5OO;0;0\r\n";

class PayrollWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteSettingsDb(m_paths.SettingsDatabase().toStdString(), {0, 0, 1, 1, 1, 0, 0, 12478});
        ASSERT_TRUE(SetUpDatabase(m_paths.ReportDatabase(), StagingSchemaScript()));
        for (const char* name : {"Annual.rpt", "Monthly.rpt", "Weekly.rpt", "Daily.rpt", "comphosE.rpt",
                                 "compcar.rpt", "caeprk.rpt", "caepnrk.rpt", "CarComp.rpt", "Salvero.rpt",
                                 "Ambrovel.rpt"})
            ASSERT_TRUE(QFile::copy(SourcePath(QStringLiteral("resources/") + QLatin1String(name)),
                                    m_paths.File(QLatin1String(name))));
        m_state.ReportDatabasePath = m_paths.ReportDatabase();
        m_state.SettingsDatabasePath = m_paths.SettingsDatabase();
        ShowMainWindow();
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    QString WriteFile(const QString& name, const QByteArray& text) {
        const QString path = QDir(m_dir.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Through File > Payroll run…, as the clerk opens it.
    PayrollWindow* OpenWindow() {
        m_window->findChild<QAction*>(QStringLiteral("mnuPayrollRun"))->trigger();
        return qobject_cast<PayrollWindow*>(m_window->FindWindow(QStringLiteral("frmPayrollRun")));
    }

    PayrollWindow* OpenStaff(const QByteArray& text = StaffFile) {
        const QString path = WriteFile(QStringLiteral("staff.csv"), text);
        auto* window = qobject_cast<PayrollWindow*>(m_window->OpenPayrollFile(path));
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(WaitReady(*window));
        }
        return window;
    }

    static bool WaitReady(PayrollWindow& window) {
        return QTest::qWaitFor([&] { return !window.Busy(); }, 20000);
    }

    static QString Cell(PayrollWindow& w, int row, int column) {
        return w.Model()->data(w.Model()->index(row, column), Qt::DisplayRole).toString();
    }
    static int Column(PayrollWindow& w, const QString& key) {
        const auto& run = *w.Run();
        for (std::size_t c = 0; c < run.Columns().size(); ++c)
            if (QString::fromStdString(run.Columns()[c].name) == key)
                return static_cast<int>(c);
        const auto& outputs = run.Calculator().outputs;
        for (std::size_t i = 0; i < outputs.size(); ++i)
            if (QString::fromStdString(outputs[i]) == key)
                return w.Model()->FirstOutputColumn() + static_cast<int>(i);
        ADD_FAILURE() << key.toStdString();
        return -1;
    }
    static QString Label(PayrollWindow& w, const char* name) {
        return w.findChild<QLabel*>(QLatin1String(name))->text();
    }
};

TEST_F(PayrollWindowTest, FileMenuOpensAnEmptyMonthlyRun) {
    PayrollWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Run()->Calculator().name, "monthly-check");
    EXPECT_EQ(window->Run()->RowCount(), 0u);
    for (const char* name : {"cboCalculator", "cmdOpen", "cmdSave", "cmdPrintAll", "tblRun", "cmdAddRow",
                             "cmdDeleteRow", "cmdUndo", "cmdRedo", "cboLanguage", "cmdRecent"}) {
        auto* control = window->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        const bool named = !control->accessibleName().isEmpty() || qobject_cast<QAbstractButton*>(control);
        EXPECT_TRUE(named) << name;
    }
}

// The figures of every row are salvero-calc --display's on the same file; the error row is shown and
// left out of the totals and the employer's summary.
TEST_F(PayrollWindowTest, FileOpensWithTheBatchToolsFiguresAndTotals) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Model()->rowCount(), 5); // four employees and the totals

    const auto batch = Batch({"--format", "csv", "--calculator", "monthly-check", "--display", "--keep", "Name",
                              "--settings", m_paths.SettingsDatabase().toStdString()},
                             StaffFile);
    std::istringstream in(batch.out);
    const payroll::CsvTable expected = payroll::ReadCsvTable(in);
    ASSERT_EQ(expected.records.size(), 4u);
    const auto& header = expected.header;
    const auto columnOf = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    for (int r = 0; r < 4; ++r) {
        const auto& fields = expected.records[static_cast<std::size_t>(r)].fields;
        for (const char* key : {"TaxDeduction", "UIFEmployee", "UIFEmployer", "SDL"})
            EXPECT_EQ(Cell(*window, r, Column(*window, QLatin1String(key))).toStdString(), fields[columnOf(key)])
                << r << key;
    }
    const std::string batchError = expected.records[3].fields[columnOf("error")];
    EXPECT_FALSE(batchError.empty());
    const QString shownError = Cell(*window, 3, window->Model()->MessageColumn());
    EXPECT_TRUE(batchError.ends_with(shownError.toStdString())) << batchError << " / " << shownError.toStdString();
    EXPECT_TRUE(Cell(*window, 3, Column(*window, QStringLiteral("TaxDeduction"))).isEmpty());

    // Totals row: the sums of the three employees' figures.
    const auto uif = Column(*window, QStringLiteral("UIFEmployee"));
    double sum = 0;
    for (int r = 0; r < 3; ++r)
        sum += QString(Cell(*window, r, uif)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    EXPECT_EQ(Cell(*window, 4, 0), QStringLiteral("Total"));
    EXPECT_NEAR(QString(Cell(*window, 4, uif)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), sum, 0.001);
    EXPECT_EQ(Label(*window, "lblSumUifEmployee"), QLocale(QLocale::English).toString(sum, 'f', 2));
    EXPECT_TRUE(Label(*window, "lblRows").startsWith(QStringLiteral("4 (1 with an error")));
}

// F2 opens the cell, the typed figure recalculates the row at once, Ctrl+Z puts the error back.
TEST_F(PayrollWindowTest, TypedCellRecalculatesAndUndoes) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    QTableView* table = window->Table();
    const int rem = Column(*window, QStringLiteral("Rem"));
    const int tax = Column(*window, QStringLiteral("TaxDeduction"));
    table->setFocus();
    table->setCurrentIndex(window->Model()->index(3, rem));
    QTest::keyClick(table, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, table);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("18500"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the item view commits a cell after the key
    EXPECT_EQ(Cell(*window, 3, rem), QStringLiteral("18500"));
    EXPECT_TRUE(Cell(*window, 3, window->Model()->MessageColumn()).isEmpty());
    EXPECT_FALSE(Cell(*window, 3, tax).isEmpty());
    EXPECT_EQ(Label(*window, "lblRows"), QStringLiteral("4"));

    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(*window, 3, rem), QStringLiteral("18 5OO"));
    EXPECT_FALSE(Cell(*window, 3, window->Model()->MessageColumn()).isEmpty());
    QTest::keyClick(table, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Cell(*window, 3, rem), QStringLiteral("18500"));
}

TEST_F(PayrollWindowTest, RowsAddedDeletedAndSortedUndoably) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdAddRow")), Qt::LeftButton);
    EXPECT_EQ(window->Run()->RowCount(), 5u);
    QTableView* table = window->Table();
    EXPECT_EQ(table->currentIndex().row(), 4);
    QTest::keyClick(table, 'E'); // typing opens the cell
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Cell(*window, 4, 0), QStringLiteral("E5"));

    // A whole row chosen and Delete: the row goes; Ctrl+Z brings it back.
    table->setFocus();
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(window->Run()->RowCount(), 4u);
    EXPECT_EQ(Cell(*window, 1, 0), QStringLiteral("E3"));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(*window, 1, 0), QStringLiteral("E2"));

    // Sorted by the tax deduction, largest first, then back.
    window->Model()->sort(Column(*window, QStringLiteral("TaxDeduction")), Qt::DescendingOrder);
    EXPECT_EQ(Cell(*window, 0, 0), QStringLiteral("E2"));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(*window, 0, 0), QStringLiteral("E1"));
}

TEST_F(PayrollWindowTest, DroppedFileOpensAndIsRemembered) {
    const QString path = WriteFile(QStringLiteral("dropped.csv"), StaffFile);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window's handler: the application delivers a drop only within a drag it runs.
    static_cast<QObject*>(m_window.get())->event(&drop);
    auto* window = qobject_cast<PayrollWindow*>(m_window->FindWindow(QStringLiteral("frmPayrollRun")));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitReady(*window));
    EXPECT_EQ(window->Run()->RowCount(), 4u);
    EXPECT_EQ(window->RecentFiles().value(0), QFileInfo(path).absoluteFilePath());
    const auto* recent = window->findChild<QToolButton*>(QStringLiteral("cmdRecent"));
    ASSERT_EQ(recent->menu()->actions().size(), 1);
    EXPECT_TRUE(recent->menu()->actions()[0]->text().contains(QStringLiteral("dropped.csv")));
}

TEST_F(PayrollWindowTest, FileNamingItsCalculatorChoosesIt) {
    PayrollWindow* window = OpenStaff("id,calculator,Rem,Wn,Wt\n1,weekly-check,4000,5,5\n");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Run()->Calculator().name, "weekly-check");
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("cboCalculator"))->currentData().toString(),
              QStringLiteral("weekly-check"));
}

// Print all: one page an employee, each name and figure on its page; the error row has no printout;
// the staging database keeps the last printout.
TEST_F(PayrollWindowTest, PrintAllWritesOnePdfOfOnePageAnEmployee) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("all.pdf"));
    window->SetFileDialogs({{}, {}, [&](QWidget*, const QString&) { return pdf; }});
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdPrintAll")), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    const auto result = finished.at(0).at(0).value<payroll::PrintAllResult>();
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.pages, 3);
    EXPECT_EQ(result.leftOut, 1);
    EXPECT_TRUE(Output(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    const QString text = Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    const char* names[] = {"Thandi Mokoena", "Pieter de Wet", "Fatima Essop"};
    const int tax = Column(*window, QStringLiteral("TaxDeduction"));
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(pages[r].contains(QLatin1String(names[r]))) << r;
        const double figure = QString(Cell(*window, r, tax)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        EXPECT_TRUE(pages[r].contains(QLocale(QLocale::English).toString(figure, 'f', 2))) << r;
    }
    const auto staged = ReadStagingRecord(m_paths.ReportDatabase(), QStringLiteral("IRP5Mon"));
    ASSERT_TRUE(staged);
    EXPECT_TRUE(staged.Value().Find(u"Employee")->value.toString().contains(QStringLiteral("Fatima Essop")));
}

TEST_F(PayrollWindowTest, CancelledPrintAllLeavesNoFile) {
    QByteArray many = "id,Name,Rem\n";
    for (int i = 0; i < 60; ++i)
        many += QByteArray::number(i) + ",Employee " + QByteArray::number(i) + "," + QByteArray::number(5000 + i * 100) + "\n";
    PayrollWindow* window = OpenStaff(many);
    ASSERT_NE(window, nullptr);
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("cancelled.pdf"));
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    window->PrintAll(pdf);
    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    ASSERT_TRUE(cancel->isVisible());
    QTest::keyClick(cancel, Qt::Key_Space); // the focus is on Cancel while printing
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    EXPECT_TRUE(finished.at(0).at(0).value<payroll::PrintAllResult>().cancelled);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_FALSE(cancel->isVisible());
}

TEST_F(PayrollWindowTest, SavedCsvOpensAsTheSameRun) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    const QString saved = QDir(m_dir.path()).filePath(QStringLiteral("saved.csv"));
    ASSERT_TRUE(window->SaveAs(saved));
    const std::string first = window->Run()->ToCsv();
    window->OpenFile(saved);
    ASSERT_TRUE(WaitReady(*window));
    EXPECT_EQ(window->Run()->ToCsv(), first);
    EXPECT_TRUE(m_presenter.messages.empty());
}

// Print all for every calculator family but the tax checks: a run of two employees prints each one's
// printout with the window's own template, each name and a figure the window shows on that employee's
// pages, and the staging table keeps the second employee's record.
struct PrintAllCase {
    const char* calculator;
    const char* file; // two employees, ids 1 and 2
    const char* table;
    const char* figure; // an output the printout shows
    int pagesEach;      // pages of one employee's printout
};

// A figure of the table ("39600.00", "82004") as the printouts show it ("39,600.00", "82,004").
QString AsPrinted(const QString& cell) {
    const qsizetype point = cell.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(cell.size() - point - 1);
    return QLocale(QLocale::English).toString(cell.toDouble(), 'f', decimals);
}

void PrintTo(const PrintAllCase& c, std::ostream* os) {
    *os << c.calculator;
}

class PrintAllCalculatorTest : public PayrollWindowTest, public ::testing::WithParamInterface<PrintAllCase> {};

TEST_P(PrintAllCalculatorTest, EveryEmployeeWholeInOnePdf) {
    const PrintAllCase& c = GetParam();
    PayrollWindow* window = OpenStaff(QByteArray("calculator,") + c.file);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Run()->Calculator().name, c.calculator);
    ASSERT_EQ(window->Run()->RowsWithError(), 0u);
    auto* printAll = window->findChild<QPushButton*>(QStringLiteral("cmdPrintAll"));
    ASSERT_TRUE(printAll->isEnabled());
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("all.pdf"));
    window->SetFileDialogs({{}, {}, [&](QWidget*, const QString&) { return pdf; }});
    printAll->setFocus();
    QTest::keyClick(printAll, Qt::Key_Space);
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    const auto result = finished.at(0).at(0).value<payroll::PrintAllResult>();
    EXPECT_TRUE(result.written) << result.problem.toStdString();
    EXPECT_EQ(result.printouts, 2);
    EXPECT_EQ(result.pages, 2 * c.pagesEach);
    const QString text = Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2 * c.pagesEach);
    const char* names[] = {"Thandi Mokoena", "Pieter de Wet"};
    const int figure = Column(*window, QLatin1String(c.figure));
    for (int r = 0; r < 2; ++r) {
        const QString printout = QStringList(pages.mid(r * c.pagesEach, c.pagesEach)).join(QLatin1Char('\n'));
        EXPECT_TRUE(printout.contains(QLatin1String(names[r]))) << r;
        EXPECT_TRUE(printout.contains(AsPrinted(Cell(*window, r, figure)))) << r;
    }
    const auto staged = ReadStagingRecord(m_paths.ReportDatabase(), QLatin1String(c.table));
    ASSERT_TRUE(staged);
    EXPECT_EQ(staged.Value().Find(u"TPName")->value.toString(), QStringLiteral("Pieter de Wet"));
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, PrintAllCalculatorTest,
    ::testing::Values(
        PrintAllCase{"company-house",
                     "id,Name,HouseSalary,HouseFurnishing,HousePowerPaidBy,HouseRooms,HouseRent,HousePeriod\n"
                     "company-house,1,Thandi Mokoena,240000,2,2,4,0,12\n"
                     "company-house,2,Pieter de Wet,180000,1,1,3,6000,6\n",
                     "CompHouse", "HouseTaxableAmount", 1},
        PrintAllCase{"company-car",
                     "id,Name,CompCarValue,FuelPaidBy,MaintenancePaidBy,PeriodOfUse\n"
                     "company-car,1,Thandi Mokoena,250000,1,1,12\n"
                     "company-car,2,Pieter de Wet,180000,2,1,6\n",
                     "compcar", "CompCarTaxable1", 1},
        // The deemed-cost and the actual-cost template in one run.
        PrintAllCase{"travel-allowance",
                     "id,Name,AccurateRecordsKept,VehicleValue,AllowanceReceived,CloseKmReading,OpenKmReading,"
                     "BusinessKmRecorded,FuelOilCost,RepairsMaintenanceCost,InsuranceLicenceCost\n"
                     "travel-allowance,1,Thandi Mokoena,0,200000,60000,40000,10000,18000,0,0,0\n"
                     "travel-allowance,2,Pieter de Wet,1,150000,48000,30000,5000,12000,20000,5000,8000\n",
                     "traveldeduction", "DeductionClaim", 1},
        PrintAllCase{"car-comparison",
                     "id,Name,PresentTaxableIncome,ComparisonCarValue,AccurateRecordsKept,VehicleValue,"
                     "AllowanceReceived,CloseKmReading,OpenKmReading,BusinessKmRecorded\n"
                     "car-comparison,1,Thandi Mokoena,300000,200000,0,200000,60000,40000,10000,18000\n"
                     "car-comparison,2,Pieter de Wet,450000,250000,0,250000,80000,50000,20000,25000\n",
                     "CarComparison", "TaxCommitment1", 1},
        PrintAllCase{"salvero-annual",
                     "id,Name,Age,NetReq\nsalvero-annual,1,Thandi Mokoena,35,200000\n"
                     "salvero-annual,2,Pieter de Wet,67,320000\n",
                     "SalPackage", "GrossSal", 1},
        PrintAllCase{"salvero-monthly",
                     "id,Name,Age,NetReq\nsalvero-monthly,1,Thandi Mokoena,35,15000\n"
                     "salvero-monthly,2,Pieter de Wet,67,26000\n",
                     "SalPackage", "GrossSal", 1},
        PrintAllCase{"ambrovel-annual",
                     "id,Name,Age,Package\nambrovel-annual,1,Thandi Mokoena,35,300000\n"
                     "ambrovel-annual,2,Pieter de Wet,67,480000\n",
                     "SalPackage", "TaxDeduct", 1},
        PrintAllCase{"ambrovel-monthly",
                     "id,Name,Age,Package\nambrovel-monthly,1,Thandi Mokoena,35,25000\n"
                     "ambrovel-monthly,2,Pieter de Wet,67,40000\n",
                     "SalPackage", "TaxDeduct", 1}),
    [](const ::testing::TestParamInfo<PrintAllCase>& info) {
        std::string name = info.param.calculator;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

// A printout longer than one page prints whole: each employee's printout starts on a page of its own and
// takes every page of its own, its last page included.
TEST_F(PayrollWindowTest, PrintAllPrintsEveryPageOfALongPrintout) {
    const QString templateFile = m_paths.File(QStringLiteral("comphosE.rpt"));
    QFile original(templateFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray text = original.readAll();
    original.close();
    const QByteArray note = "<p class=\"note\">The taxable value";
    ASSERT_TRUE(text.contains(note));
    text.replace(note, "<p style=\"page-break-before: always\">Page two</p>\n" + note);
    ASSERT_TRUE(original.open(QIODevice::WriteOnly | QIODevice::Truncate));
    original.write(text);
    original.close();

    PayrollWindow* window = OpenStaff("calculator,id,Name,HouseSalary,HouseFurnishing,HousePowerPaidBy,HouseRooms,"
                                      "HouseRent,HousePeriod\n"
                                      "company-house,1,Thandi Mokoena,240000,2,2,4,0,12\n"
                                      "company-house,2,Pieter de Wet,180000,1,1,3,6000,6\n");
    ASSERT_NE(window, nullptr);
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("long.pdf"));
    window->PrintAll(pdf);
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    const auto result = finished.at(0).at(0).value<payroll::PrintAllResult>();
    EXPECT_TRUE(result.written) << result.problem.toStdString();
    EXPECT_EQ(result.printouts, 2);
    EXPECT_EQ(result.pages, 4);
    EXPECT_TRUE(Output(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))));
    const QStringList pages =
        Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 4);
    const char* names[] = {"Thandi Mokoena", "Pieter de Wet"};
    for (int r = 0; r < 2; ++r) {
        EXPECT_TRUE(pages[2 * r].contains(QLatin1String(names[r]))) << r;
        EXPECT_FALSE(pages[2 * r].contains(QStringLiteral("Page two"))) << r;
        EXPECT_TRUE(pages[2 * r + 1].contains(QStringLiteral("Page two"))) << r;
        EXPECT_TRUE(pages[2 * r + 1].contains(QStringLiteral("O.E."))) << r;
        EXPECT_FALSE(pages[2 * r + 1].contains(QLatin1String(names[r]))) << r;
    }
}

// The tax scale has no window printout: Print all stays disabled and says why.
TEST_F(PayrollWindowTest, PrintAllDisabledForTheTaxScale) {
    PayrollWindow* window = OpenStaff("calculator,id,Name\ntax-scale,1,Thandi Mokoena\n");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Run()->Calculator().name, "tax-scale");
    auto* printAll = window->findChild<QPushButton*>(QStringLiteral("cmdPrintAll"));
    EXPECT_FALSE(printAll->isEnabled());
    EXPECT_FALSE(printAll->toolTip().isEmpty());
}

// The record Print all writes is the window's own: the clerk types the same entries into the calculator's
// window and prints from it, then runs the same employee through Print all; every field the window wrote
// comes out the same.
struct WindowRecordCase {
    const char* name; // for the test's name
    const char* menuItem;
    const char* window;
    const char* table;
    std::vector<std::pair<const char*, const char*>> typed; // field, entry; in screen order
    std::vector<const char*> clicked;                      // boxes and options, before the entries
    const char* file;                                       // the same employee as a run
};

void PrintTo(const WindowRecordCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintAllRecordTest : public PayrollWindowTest, public ::testing::WithParamInterface<WindowRecordCase> {};

TEST_P(PrintAllRecordTest, IsTheWindowsOwnRecord) {
    const WindowRecordCase& c = GetParam();
    m_window->findChild<QAction*>(QLatin1String(c.menuItem))->trigger();
    QWidget* calculator = m_window->FindWindow(QLatin1String(c.window));
    ASSERT_NE(calculator, nullptr);
    for (const char* box : c.clicked) {
        auto* button = calculator->findChild<QAbstractButton*>(QLatin1String(box));
        ASSERT_NE(button, nullptr) << box;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    for (const auto& [name, text] : c.typed) {
        auto* field = calculator->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(field, nullptr) << name;
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(text));
        QTest::keyClick(field, Qt::Key_Tab);
    }
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(QDir(m_dir.path()).filePath(QStringLiteral("window.pdf")));
    QTest::mouseClick(calculator->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    auto* panel = calculator->findChild<QWidget*>(QStringLiteral("fraPrint"));
    ASSERT_NE(panel, nullptr);
    QTest::keyClicks(panel->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("Pieter de Wet"));
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("cmdPD")), Qt::LeftButton);
    const auto fromWindow = ReadStagingRecord(m_paths.ReportDatabase(), QLatin1String(c.table));
    ASSERT_TRUE(fromWindow);
    ASSERT_EQ(fromWindow.Value().Find(u"TPName")->value.toString(), QStringLiteral("Pieter de Wet"));

    PayrollWindow* window = OpenStaff(c.file);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Run()->RowsWithError(), 0u);
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    window->PrintAll(QDir(m_dir.path()).filePath(QStringLiteral("run.pdf")));
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    ASSERT_TRUE(finished.at(0).at(0).value<payroll::PrintAllResult>().written);
    const auto fromRun = ReadStagingRecord(m_paths.ReportDatabase(), QLatin1String(c.table));
    ASSERT_TRUE(fromRun);
    for (const ReportField& field : fromWindow.Value().fields) {
        const ReportField* same = fromRun.Value().Find(field.name);
        ASSERT_NE(same, nullptr) << field.name.toStdString();
        EXPECT_EQ(same->value.toString(), field.value.toString()) << field.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PrintAllRecordTest,
    ::testing::Values(
        WindowRecordCase{"company_house", "mnuCompHouse", "frmCompHouse", "CompHouse",
                         {{"numSalary", "180000"}, {"numRooms", "3"}, {"numRent", "6000"}, {"numPeriod", "6"}},
                         {"chkUnfurnished", "chkSelf"},
                         "calculator,Name,HouseSalary,HouseFurnishing,HousePowerPaidBy,HouseRooms,HouseRent,HousePeriod\n"
                         "company-house,Pieter de Wet,180000,1,1,3,6000,6\n"},
        WindowRecordCase{"company_car", "mnuCompCar", "frmCompCar", "compcar",
                         {{"numCarValue", "180000"}, {"numPeriod", "6"}},
                         {"chkFuelEmployee"},
                         "calculator,Name,CompCarValue,FuelPaidBy,MaintenancePaidBy,PeriodOfUse\n"
                         "company-car,Pieter de Wet,180000,2,1,6\n"},
        WindowRecordCase{"travel_allowance_actual", "mnuCarAll1", "frmCarAll1", "traveldeduction",
                         {{"numVehicleValue", "150000"}, {"numAllowance", "48000"}, {"numCloseKm", "30000"},
                          {"numOpenKm", "5000"}, {"numBusinessKm", "12000"}, {"numFuelOil", "20000"},
                          {"numRepairs", "5000"}, {"numInsurance", "8000"}},
                         {"optYes"},
                         "calculator,Name,AccurateRecordsKept,VehicleValue,AllowanceReceived,CloseKmReading,"
                         "OpenKmReading,BusinessKmRecorded,FuelOilCost,RepairsMaintenanceCost,InsuranceLicenceCost\n"
                         "travel-allowance,Pieter de Wet,1,150000,48000,30000,5000,12000,20000,5000,8000\n"},
        WindowRecordCase{"travel_allowance_deemed", "mnuCarAll1", "frmCarAll1", "traveldeduction",
                         {{"numVehicleValue", "200000"}, {"numAllowance", "60000"}, {"numCloseKm", "40000"},
                          {"numOpenKm", "10000"}, {"numBusinessKm", "18000"}},
                         {"optNo", "chkIncludeMaintenance"},
                         "calculator,Name,AccurateRecordsKept,VehicleValue,AllowanceReceived,CloseKmReading,"
                         "OpenKmReading,BusinessKmRecorded,IncludeMaintenanceCosts\n"
                         "travel-allowance,Pieter de Wet,0,200000,60000,40000,10000,18000,0\n"},
        WindowRecordCase{"car_comparison", "mnuCarComparison", "frmCarComparison", "CarComparison",
                         {{"numIncome", "300000"}, {"numCarValue", "200000"}, {"numVehicleValue", "200000"},
                          {"numAllowance", "60000"}, {"numCloseKm", "40000"}, {"numOpenKm", "10000"},
                          {"numBusinessKm", "18000"}},
                         {"optNo"},
                         "calculator,Name,PresentTaxableIncome,ComparisonCarValue,AccurateRecordsKept,VehicleValue,"
                         "AllowanceReceived,CloseKmReading,OpenKmReading,BusinessKmRecorded\n"
                         "car-comparison,Pieter de Wet,300000,200000,0,200000,60000,40000,10000,18000\n"},
        WindowRecordCase{"ambrovel_monthly", "mnuAmbrovelMon", "frmAmbrovelMon", "SalPackage",
                         {{"numAge", "67"}, {"numNetMonSalReq", "40000"}, {"numTravAll", "3000"},
                          {"numMedAidCont", "1500"}, {"numCCMedAidCont", "1500"}, {"numPMems", "1"},
                          {"numAddBens", "1"}, {"numOTaxFB", "500"}, {"numRADeduct", "2000"},
                          {"numMedDeduct", "800"}},
                         {},
                         "calculator,Name,Age,Package,TravAll,MedAidCont,MedAidContCC,PMems,AddBens,OtherTaxFB,"
                         "RAEntered,MedDeduct\n"
                         "ambrovel-monthly,Pieter de Wet,67,40000,3000,1500,1500,1,1,500,2000,800\n"},
        WindowRecordCase{"salvero_annual", "mnuSalveroAnn", "frmSalveroAnn", "SalPackage",
                         {{"numAge", "35"}, {"numNetMonSalReq", "200000"}, {"numCompCar", "150000"},
                          {"numRADeduct", "30000"}, {"numMedDeduct", "900"}},
                         {},
                         "calculator,Name,Age,NetReq,CompCar,RAEntered,MedDeduct\n"
                         "salvero-annual,Pieter de Wet,35,200000,150000,30000,900\n"}),
    [](const ::testing::TestParamInfo<WindowRecordCase>& info) { return std::string(info.param.name); });

// A row its window would not print (it works nothing out: a comparison without an income, a package of
// 0) is no error: it has no printout, and the status line says so apart from the rows with an error.
struct NothingToPrintCase {
    const char* name;
    const char* file; // the first employee calculates nothing, the second prints
};

void PrintTo(const NothingToPrintCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintAllNothingToPrintTest : public PayrollWindowTest,
                                   public ::testing::WithParamInterface<NothingToPrintCase> {};

TEST_P(PrintAllNothingToPrintTest, RowIsLeftOutAndNamed) {
    PayrollWindow* window = OpenStaff(GetParam().file);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Run()->RowsWithError(), 0u);
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("some.pdf"));
    window->PrintAll(pdf);
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    const auto result = finished.at(0).at(0).value<payroll::PrintAllResult>();
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.printouts, 1);
    EXPECT_EQ(result.leftOut, 0);
    EXPECT_EQ(result.noFigures, 1);
    const QString text = Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_FALSE(text.contains(QStringLiteral("Thandi Mokoena")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pieter de Wet")));
    const QString status = Label(*window, "lblStatus");
    EXPECT_TRUE(status.contains(QStringLiteral("1 rows calculate nothing to print"))) << status.toStdString();
    EXPECT_FALSE(status.contains(QStringLiteral("error"))) << status.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, PrintAllNothingToPrintTest,
    ::testing::Values(NothingToPrintCase{"car_comparison",
                                         "calculator,Name,PresentTaxableIncome,ComparisonCarValue\n"
                                         "car-comparison,Thandi Mokoena,0,200000\n"
                                         "car-comparison,Pieter de Wet,300000,200000\n"},
                      NothingToPrintCase{"ambrovel_monthly",
                                         "calculator,Name,Age,Package\n"
                                         "ambrovel-monthly,Thandi Mokoena,35,0\n"
                                         "ambrovel-monthly,Pieter de Wet,35,25000\n"}),
    [](const ::testing::TestParamInfo<NothingToPrintCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace salvero::test
