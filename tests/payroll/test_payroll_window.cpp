#include "payroll/PayrollWindowFixture.h"
#include "taxrules/TaxYear.h"
#include "platform/Translation.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <nlohmann/json.hpp>

namespace salvero::test {
namespace {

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
    // The same figures, written as the window layer writes money ("3,722.18"; the file says "3722,18").
    const auto figure = [](QString text) { return text.remove(QLatin1Char(',')).toDouble(); };
    for (int r = 0; r < 3; ++r) {
        const auto& fields = expected.records[static_cast<std::size_t>(r)].fields;
        for (const char* key : {"TaxDeduction", "UIFEmployee", "UIFEmployer", "SDL"}) {
            const QString shown = Cell(*window, r, Column(*window, QLatin1String(key)));
            EXPECT_EQ(shown, MoneyText(QString::fromStdString(fields[columnOf(key)]).replace(',', '.').toDouble()))
                << r << key;
        }
    }
    for (const char* key : {"TaxDeduction", "UIFEmployee", "UIFEmployer", "SDL"})
        EXPECT_TRUE(Cell(*window, 3, Column(*window, QLatin1String(key))).isEmpty());
    const std::string batchError = expected.records[3].fields[columnOf("error")];
    EXPECT_FALSE(batchError.empty());
    const QString shownError = Cell(*window, 3, window->Model()->MessageColumn());
    EXPECT_TRUE(batchError.ends_with(shownError.toStdString())) << batchError << " / " << shownError.toStdString();
    EXPECT_TRUE(Cell(*window, 3, Column(*window, QStringLiteral("TaxDeduction"))).isEmpty());

    // Totals row: the sums of the three employees' figures.
    const auto uif = Column(*window, QStringLiteral("UIFEmployee"));
    double sum = 0;
    for (int r = 0; r < 3; ++r)
        sum += figure(Cell(*window, r, uif));
    EXPECT_EQ(Cell(*window, 4, 0), QStringLiteral("Total"));
    EXPECT_NEAR(figure(Cell(*window, 4, uif)), sum, 0.001);
    EXPECT_EQ(Label(*window, "lblSumUifEmployee"), MoneyText(sum));
    EXPECT_TRUE(Label(*window, "lblRows").startsWith(QStringLiteral("4 (1 with an error")));
}

// F2 opens the cell, the typed figure recalculates the row at once, Ctrl+Z puts the error back.
// The window's Alt letters act on its own buttons: Alt+I is "Pr&int summary"; none of them is a letter of
// the menu bar.
TEST_F(PayrollWindowTest, AltLettersActOnTheWindowsOwnButtons) {
    PayrollWindow* window = OpenStaff();
    QTableView* table = window->Table();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_I, Qt::AltModifier);
    QApplication::processEvents();
    bool previewShown = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        previewShown = previewShown || (top->isVisible() && top->inherits("salvero::ReportPreview"));
    EXPECT_TRUE(previewShown);
    EXPECT_EQ(window->Run()->RowCount(), 4u);
}

// Every drop-down and the table are spoken by their names, a drop-down then by its value; the printouts'
// language starts as the interface's.
TEST_F(PayrollWindowTest, DropDownsAndTableAreSpokenByTheirNames) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    const std::pair<const char*, const char*> named[] = {
        {"cboCalculator", "Calculator"}, {"cboLanguage", "Language of the printouts"},
        {"tblRun", "Employees of the payroll run"}};
    for (const auto& [name, spoken] : named) {
        auto* control = window->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(spoken)) << name;
    }
    auto* calculator = window->findChild<QComboBox*>(QStringLiteral("cboCalculator"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(calculator)->text(QAccessible::Value), calculator->currentText());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(calculator)->role(), QAccessible::ComboBox);
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("cboLanguage"))->currentIndex(), 0); // English
    // Figures stand right-aligned, the typed ones as well.
    const QModelIndex rem = window->Model()->index(0, Column(*window, QStringLiteral("Rem")));
    EXPECT_EQ(window->Model()->data(rem, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);
}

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

TEST_F(PayrollWindowTest, SavedCsvOpensAsTheSameRun) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    const QString saved = QDir(m_dir.path()).filePath(QStringLiteral("saved.csv"));
    ASSERT_TRUE(window->SaveAs(saved));
    const std::string first = window->Run()->ToCsv();
    // It names its calculator: chosen otherwise now, the file opens as the run it was.
    window->ChooseCalculator(QStringLiteral("weekly-check"));
    ASSERT_TRUE(WaitReady(*window));
    window->OpenFile(saved);
    ASSERT_TRUE(WaitReady(*window));
    EXPECT_EQ(window->Run()->Calculator().name, "monthly-check");
    EXPECT_EQ(window->Run()->ToCsv(), first);
    EXPECT_TRUE(m_presenter.messages.empty());
}

// A comma-separated file of a decimal-comma spreadsheet quotes its amounts with cents: each is the number
// it says, calculated whole, as the monthly window calculates the same entries.
TEST_F(PayrollWindowTest, CommaFileWithQuotedDecimalCommasCalculatesTheCents) {
    PayrollWindow* window = OpenStaff("id,Name,Age,Rem,Pen\r\nE1,A,40,\"59900,55\",\"1234,50\"\r\nE2,B,40,59900.55,1234.5\r\n");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Run()->RowsWithError(), 0u) << Cell(*window, 0, window->Model()->MessageColumn()).toStdString();
    const int tax = Column(*window, QStringLiteral("TaxDeduction"));
    EXPECT_FALSE(Cell(*window, 0, tax).isEmpty());
    EXPECT_EQ(Cell(*window, 0, tax), Cell(*window, 1, tax));
    const auto batch = Batch({"--calculator", "monthly-check", "--display", "--settings",
                              m_paths.SettingsDatabase().toStdString()},
                             R"({"inputs": {"Age": 40, "Rem": 59900.55, "Pen": 1234.5}})" "\n");
    const auto shown = nlohmann::json::parse(batch.out)["outputs"]["TaxDeduction"].get<double>();
    EXPECT_EQ(Cell(*window, 0, tax), MoneyText(shown));
}
// The clerk's February question: the run compared with the next year by the keyboard, each employee's
// figures in both years beside the difference, both summaries, and the year box changing the run's year.
TEST_F(PayrollWindowTest, ComparedWithAnotherYearShowsBothYearsAndTheirSummaries) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    auto* year = window->findChild<QComboBox*>(QStringLiteral("cboTaxYear"));
    auto* compare = window->findChild<QComboBox*>(QStringLiteral("cboCompareYear"));
    ASSERT_NE(year, nullptr);
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(year->currentText(), QStringLiteral("2009/2010")) << "the program's year";
    EXPECT_EQ(compare->currentIndex(), 0) << "no comparison at first";
    const int plain = window->Model()->columnCount();

    // Alt+Y goes to the box; the last year is one End away.
    QTest::keyClick(window->Table(), Qt::Key_Y, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), compare);
    QTest::keyClick(compare, Qt::Key_End);
    QApplication::processEvents();
    ASSERT_EQ(window->CompareYear(), KnownTaxYears[std::size(KnownTaxYears) - 1]);
    payroll::PayrollTableModel* model = window->Model();
    EXPECT_EQ(model->columnCount(), plain + 2 * 4 + 1);
    const QString later = QString::fromUtf8(KnownTaxYears[std::size(KnownTaxYears) - 1]->Label);
    EXPECT_EQ(model->headerData(model->FirstCompareColumn(), Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Tax deduction in ") + later);
    EXPECT_EQ(model->headerData(model->FirstCompareColumn() + 1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Tax deduction: difference"));
    const payroll::PayrollRun& run = *window->Run();
    const std::size_t tax = run.ComparedOutputs().front();
    EXPECT_EQ(model->data(model->index(0, model->FirstCompareColumn() + 1), Qt::EditRole).toString().toStdString(),
              run.ShownAmount(*run.Difference(0, tax)));
    auto* otherSum = window->findChild<QLabel*>(QStringLiteral("lblCmpTotal"));
    ASSERT_NE(otherSum, nullptr);
    EXPECT_TRUE(otherSum->isVisible());
    EXPECT_EQ(otherSum->text(), MoneyText(run.CompareSummary()->Sum()));

    // Saved with both years; without a comparison the columns go.
    const QString saved = QDir(m_dir.path()).filePath(QStringLiteral("compared.csv"));
    ASSERT_TRUE(window->SaveAs(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readLine().contains(("TaxDeduction " + later.toStdString()).c_str()));
    window->ChooseCompareYear(nullptr);
    EXPECT_EQ(model->columnCount(), plain);
    EXPECT_FALSE(otherSum->isVisible());

    // Another year for the run itself: the same calculator of that year, the rows read again.
    window->ChooseYear(*KnownTaxYears[1]);
    ASSERT_TRUE(WaitReady(*window));
    EXPECT_EQ(window->Run()->Calculator().year, KnownTaxYears[1]);
    EXPECT_EQ(window->Run()->RowCount(), 4u);
    EXPECT_EQ(year->currentIndex(), 1);
    EXPECT_TRUE(m_presenter.messages.empty());
}

} // namespace
} // namespace salvero::test
