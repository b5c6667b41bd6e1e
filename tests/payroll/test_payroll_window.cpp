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
        for (const char* name : {"Annual.rpt", "Monthly.rpt", "Weekly.rpt", "Daily.rpt"})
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

} // namespace
} // namespace salvero::test
