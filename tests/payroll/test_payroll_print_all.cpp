/*
 * Tests the window's Print all, which writes a printout for every employee of an open run into one
 * PDF. Each test opens a run with OpenStaff and starts printing through the button, the keyboard
 * or PrintAll. It then waits on a QSignalSpy for PrintAllFinished, whose first argument is a
 * PrintAllResult with its counts and flags. The PDF is checked through pdfinfo's page count and
 * pdftotext's text, split at form feeds into pages. Printing also leaves the last printout's
 * record in the staging database at m_paths.ReportDatabase(); ReadStagingRecord reads it back to
 * compare names and fields. The parameterized suites cover each calculator family, sameness with
 * the calculator window's own record, and rows that print nothing.
 */
#include "payroll/PayrollWindowFixture.h"

#include "payroll/PayrollPrint.h"
#include "taxrules/TaxYear.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

// Print all: every employee's printout of a run in one PDF.
namespace salvero::test {
namespace {

// Print all: one page an employee, each name and figure on its page; the error row has no printout;
// the staging database keeps the last printout.
TEST_F(PayrollWindowTest, PrintAllWritesOnePdfOfOnePageAnEmployee) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    // The spy is attached before printing starts, so a signal sent quickly is still recorded.
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("all.pdf"));
    // The third dialog answers the save prompt with pdf, so the click prints without a modal
    // dialog.
    window->SetFileDialogs({{}, {}, [&](QWidget*, const QString&) { return pdf; }});
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdPrintAll")), Qt::LeftButton);
    // wait returns false if the signal came before waiting began; the size check accepts that
    // case.
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    const auto result = finished.at(0).at(0).value<payroll::PrintAllResult>();
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.pages, 3);
    // The default staff file gives three printouts and one row left out for its error. Rows 0 to 2
    // are the printed ones, matching pages 0 to 2 below.
    EXPECT_EQ(result.leftOut, 1);
    EXPECT_TRUE(Output(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    const QString text = Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so index r is page r + 1 of the PDF.
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    const char* names[] = {"Thandi Mokoena", "Pieter de Wet", "Fatima Essop"};
    const int tax = Column(*window, QStringLiteral("TaxDeduction"));
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(pages[r].contains(QLatin1String(names[r]))) << r;
        // The table cell is turned into a number and formatted with English grouping and two
        // decimals, the form the printout shows.
        const double figure = QString(Cell(*window, r, tax)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        EXPECT_TRUE(pages[r].contains(QLocale(QLocale::English).toString(figure, 'f', 2))) << r;
    }
    const auto staged = ReadStagingRecord(m_paths.ReportDatabase(), QStringLiteral("IRP5Mon"));
    ASSERT_TRUE(staged);
    // Only the last printout stays staged, so the record names the third printed employee.
    EXPECT_TRUE(staged.Value().Find(u"Employee")->value.toString().contains(QStringLiteral("Fatima Essop")));
}

TEST_F(PayrollWindowTest, CancelledPrintAllLeavesNoFile) {
    // Sixty rows keep printing running long enough for Cancel to be pressed while it works.
    QByteArray many = "id,Name,Rem\n";
    for (int i = 0; i < 60; ++i)
        many += QByteArray::number(i) + ",Employee " + QByteArray::number(i) + "," + QByteArray::number(5000 + i * 100) + "\n";
    PayrollWindow* window = OpenStaff(many);
    ASSERT_NE(window, nullptr);
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("cancelled.pdf"));
    // Hidden files are listed too, so a leftover temporary file would also make the lists differ.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    window->PrintAll(pdf);
    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    // Cancel is shown only while printing, so PrintAll must return with the work still running.
    ASSERT_TRUE(cancel->isVisible());
    QTest::keyClick(cancel, Qt::Key_Space); // the focus is on Cancel while printing
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    EXPECT_TRUE(finished.at(0).at(0).value<payroll::PrintAllResult>().cancelled);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // Neither the PDF nor any partial file may remain.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_FALSE(cancel->isVisible());
}

// Print all for every calculator family but the tax checks: a run of two employees prints each one's
// printout with the window's own template, each name and a figure the window shows on that employee's
// pages, and the staging table keeps the second employee's record.
struct PrintAllCase {
    // Must equal the name the run reports, checked before printing.
    const char* calculator;
    const char* file; // two employees, ids 1 and 2
    // The staging table this calculator's printout fills.
    const char* table;
    const char* figure; // an output the printout shows
    int pagesEach;      // pages of one employee's printout
};

// A figure of the table ("39600.00", "82004") as the printouts show it ("39,600.00", "82,004").
QString AsPrinted(const QString& cell) {
    // "39600.00" has its point at index 5, giving 8 - 5 - 1 = 2 decimals; "82004" has no point and
    // gets 0.
    const qsizetype point = cell.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(cell.size() - point - 1);
    return QLocale(QLocale::English).toString(cell.toDouble(), 'f', decimals);
}

// gtest prints a parameter through this overload in test names and failures, instead of as raw
// bytes.
void PrintTo(const PrintAllCase& c, std::ostream* os) {
    *os << c.calculator;
}

class PrintAllCalculatorTest : public PayrollWindowTest, public ::testing::WithParamInterface<PrintAllCase> {};

TEST_P(PrintAllCalculatorTest, EveryEmployeeWholeInOnePdf) {
    const PrintAllCase& c = GetParam();
    // "calculator," is prefixed to the case's header because each data row in c.file starts with
    // the calculator's name.
    PayrollWindow* window = OpenStaff(QByteArray("calculator,") + c.file);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Run()->Calculator().name, c.calculator);
    // With no error rows, both employees must be printed, so printouts is 2.
    ASSERT_EQ(window->Run()->RowsWithError(), 0u);
    auto* printAll = window->findChild<QPushButton*>(QStringLiteral("cmdPrintAll"));
    ASSERT_TRUE(printAll->isEnabled());
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("all.pdf"));
    window->SetFileDialogs({{}, {}, [&](QWidget*, const QString&) { return pdf; }});
    // Giving the button focus and pressing Space starts Print all from the keyboard.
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
        // Employee r's printout is the c.pagesEach pages from r * c.pagesEach, joined so that a
        // name or figure on any of its pages is found.
        const QString printout = QStringList(pages.mid(r * c.pagesEach, c.pagesEach)).join(QLatin1Char('\n'));
        EXPECT_TRUE(printout.contains(QLatin1String(names[r]))) << r;
        EXPECT_TRUE(printout.contains(AsPrinted(Cell(*window, r, figure)))) << r;
    }
    const auto staged = ReadStagingRecord(m_paths.ReportDatabase(), QLatin1String(c.table));
    ASSERT_TRUE(staged);
    // The second employee is printed last, so its record is the one staged.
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
        // gtest names allow only letters, digits and underscores, so each '-' in the calculator
        // name becomes '_'.
        std::string name = info.param.calculator;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

// A printout longer than one page prints whole: each employee's printout starts on a page of its own and
// takes every page of its own, its last page included.
TEST_F(PayrollWindowTest, PrintAllPrintsEveryPageOfALongPrintout) {
    // The template file is edited in place before the run opens, adding a forced page break so
    // each printout takes two pages.
    const QString templateFile = m_paths.File(QStringLiteral("comphosE.rpt"));
    QFile original(templateFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray text = original.readAll();
    original.close();
    const QByteArray note = "<p class=\"note\">The taxable value";
    // Checking for the anchor first ensures the replace below really changes the template.
    ASSERT_TRUE(text.contains(note));
    // The new paragraph breaks the page before itself, so it and the note after it go to page two.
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
    // Two printouts of two pages each make 4.
    EXPECT_EQ(result.pages, 4);
    EXPECT_TRUE(Output(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))));
    const QStringList pages =
        Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 4);
    const char* names[] = {"Thandi Mokoena", "Pieter de Wet"};
    for (int r = 0; r < 2; ++r) {
        // Page 2r is row r's first page and page 2r + 1 its second. The name appears only on the
        // first, which must lack "Page two"; the second must hold the text that follows the break.
        EXPECT_TRUE(pages[2 * r].contains(QLatin1String(names[r]))) << r;
        EXPECT_FALSE(pages[2 * r].contains(QStringLiteral("Page two"))) << r;
        EXPECT_TRUE(pages[2 * r + 1].contains(QStringLiteral("Page two"))) << r;
        EXPECT_TRUE(pages[2 * r + 1].contains(QStringLiteral("O.E."))) << r;
        EXPECT_FALSE(pages[2 * r + 1].contains(QLatin1String(names[r]))) << r;
    }
}

// The tax scale has no window printout: Print all stays disabled and says why.
TEST_F(PayrollWindowTest, PrintAllDisabledForTheTaxScale) {
    // A run of the tax-scale calculator, which has no window printout.
    PayrollWindow* window = OpenStaff("calculator,id,Name,TaxableIncome\ntax-scale,1,Thandi Mokoena,150000\n");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Run()->Calculator().name, "tax-scale");
    auto* printAll = window->findChild<QPushButton*>(QStringLiteral("cmdPrintAll"));
    EXPECT_FALSE(printAll->isEnabled());
    // The tooltip must carry the reason Print all is disabled.
    EXPECT_FALSE(printAll->toolTip().isEmpty());
}

// The record Print all writes is the window's own: the clerk types the same entries into the calculator's
// window and prints from it, then runs the same employee through Print all; every field the window wrote
// comes out the same.
struct WindowRecordCase {
    const char* name; // for the test's name
    // Object name of the QAction that opens the calculator's window.
    const char* menuItem;
    // The name FindWindow looks the opened window up by.
    const char* window;
    // The staging table both printouts write and the test compares.
    const char* table;
    std::vector<std::pair<const char*, const char*>> typed; // field, entry; in screen order
    std::vector<const char*> clicked;                      // boxes and options, before the entries
    const char* file;                                       // the same employee as a run
    const TaxYearFacts* year = nullptr;                     // the program's year; nullptr: 2009/10
};

void PrintTo(const WindowRecordCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintAllRecordTest : public PayrollWindowTest, public ::testing::WithParamInterface<WindowRecordCase> {
protected:
    // gtest gives the parameter in a parameterized fixture's constructor, so the year is set
    // before the test body opens any window. m_state.Year is left as it is when the case gives no
    // year.
    PrintAllRecordTest() {
        if (GetParam().year)
            m_state.Year = GetParam().year;
    }
};

TEST_P(PrintAllRecordTest, IsTheWindowsOwnRecord) {
    const WindowRecordCase& c = GetParam();
    // Triggers the menu action to open the calculator's window.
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
        // TypeOver replaces whatever the field held with the entry.
        TypeOver(field, QLatin1String(text));
    }
    // The shared printer is sent to a PDF file, so the window's Print writes there instead of to a
    // device.
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(QDir(m_dir.path()).filePath(QStringLiteral("window.pdf")));
    QTest::mouseClick(calculator->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    auto* panel = calculator->findChild<QWidget*>(QStringLiteral("fraPrint"));
    ASSERT_NE(panel, nullptr);
    // The employee's name is typed into the print panel so that TPName matches the run's Name
    // column.
    QTest::keyClicks(panel->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("Pieter de Wet"));
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("cmdPD")), Qt::LeftButton);
    // The window's record is read now, because the run prints into the same table and replaces it.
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
    // Only the fields the window wrote are compared; the run's record may hold more.
    for (const ReportField& field : fromWindow.Value().fields) {
        const ReportField* same = fromRun.Value().Find(field.name);
        ASSERT_NE(same, nullptr) << field.name.toStdString();
        // Values are compared as strings, so a field the run writes with another type must still
        // read the same.
        EXPECT_EQ(same->value.toString(), field.value.toString()) << field.name.toStdString();
    }
}

// Names are given explicitly because several cases share one calculator window.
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
        WindowRecordCase{"company_car_determined_value", "mnuCompCar", "frmCompCar", "compcar",
                         {{"numCarValue", "342000"}, {"numYearsHeld", "2"}, {"numPeriod", "10"}},
                         {"chkMaintenancePlan", "chkMostlyBusiness"},
                         "calculator,Name,CompCarValue,MaintenancePlan,YearsHeld,MostlyBusiness,PeriodOfUse\n"
                         "company-car,Pieter de Wet,342000,1,2,1,10\n",
                         &TaxYear2018},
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
    // Having no error rows shows the unprinted row is not counted as an error.
    ASSERT_EQ(window->Run()->RowsWithError(), 0u);
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("some.pdf"));
    window->PrintAll(pdf);
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    const auto result = finished.at(0).at(0).value<payroll::PrintAllResult>();
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.printouts, 1);
    EXPECT_EQ(result.leftOut, 0);
    // The row is counted in noFigures, apart from leftOut, which counts rows with an error.
    EXPECT_EQ(result.noFigures, 1);
    const QString text = Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The first employee's name is absent from the whole PDF, not just from some page.
    EXPECT_FALSE(text.contains(QStringLiteral("Thandi Mokoena")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pieter de Wet")));
    const QString status = Label(*window, "lblStatus");
    EXPECT_TRUE(status.contains(QStringLiteral("1 row calculates nothing to print"))) << status.toStdString();
    // The status names the row apart from errors, so the word "error" must not appear.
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
