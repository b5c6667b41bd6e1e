// What the program writes, under faults: the payroll run saved as CSV and as a workbook, Print all's PDF
// and a report exported from its preview. Each fault ends with the earlier file byte for byte, no temporary
// left, a message that says why, and no word of a save that did not happen. And text cells a spreadsheet
// would run as formulas, saved as text and opened as the same text.
#include "payroll/PayrollWindowFixture.h"

#include "payroll/PayrollPrint.h"
#include "platform/ReportPreview.h"
#include "support/SaveFaults.h"

#include <QLabel>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace salvero::test {
namespace {

enum class Writer { Csv, Workbook, PrintAll, ExportedReport };
enum class Fault { FullDisk, FailedFlush, Folder, NamedPipe, SymbolicLink, Device };

struct WriterCase {
    Writer writer;
    const char* file;
    const char* name;
};
struct FaultCase {
    Fault fault;
    const char* reason; // in the message
    const char* name;
};

const WriterCase kWriters[] = {{Writer::Csv, "run.csv", "Csv"},
                               {Writer::Workbook, "run.xlsx", "Workbook"},
                               {Writer::PrintAll, "all.pdf", "PrintAll"},
                               {Writer::ExportedReport, "report.pdf", "ExportedReport"}};
const FaultCase kFaults[] = {{Fault::FullDisk, "No space left on device", "FullDisk"},
                             {Fault::FailedFlush, "Input/output error", "FailedFlush"},
                             {Fault::Folder, "it is a folder", "Folder"},
                             {Fault::NamedPipe, "it is a named pipe (FIFO), not an ordinary file", "NamedPipe"},
                             {Fault::SymbolicLink, "it is a symbolic link, not an ordinary file", "SymbolicLink"},
                             {Fault::Device, "it is a device, not an ordinary file", "Device"}};

class SaveUnderFault : public PayrollWindowTest,
                       public ::testing::WithParamInterface<std::tuple<WriterCase, FaultCase>> {
protected:
    // Writes the run with the writer to `path`: true when it says it wrote it; the problem it shows in
    // `problem`.
    bool Write(PayrollWindow& window, Writer writer, const QString& path, QString& problem) {
        const std::size_t shown = m_presenter.messages.size();
        const auto lastMessage = [&] {
            return m_presenter.messages.size() > shown ? m_presenter.messages.back().text : QString();
        };
        switch (writer) {
        case Writer::Csv:
        case Writer::Workbook: {
            const bool saved = window.SaveAs(path);
            problem = lastMessage();
            return saved;
        }
        case Writer::PrintAll: {
            QSignalSpy finished(&window, &PayrollWindow::PrintAllFinished);
            window.PrintAll(path);
            if (finished.isEmpty() && !finished.wait(20000)) // a refused name finishes at once
                return false;
            const auto result = finished.at(0).at(0).value<payroll::PrintAllResult>();
            problem = result.problem;
            return result.written;
        }
        case Writer::ExportedReport: {
            QPrinter printer;
            ReportPreview preview(QStringLiteral("<p>Payroll run summary</p>"),
                                  QStringLiteral("Payroll run summary - x"), printer, m_presenter);
            const bool saved = preview.ExportPdf(path);
            problem = lastMessage();
            return saved;
        }
        }
        return false;
    }
};

TEST_P(SaveUnderFault, KeepsTheEarlierFileAndSaysWhy) {
    const auto& [writer, fault] = GetParam();
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    const QDir dir(m_dir.path());
    const QString path = dir.filePath(QLatin1String(writer.file));
    const std::filesystem::path target = path.toStdString();
    // A successful save first, so that the status line names a file as saved.
    ASSERT_TRUE(window->SaveAs(dir.filePath(QStringLiteral("first.csv"))));

    std::optional<EarlierFile> earlier;
    std::optional<InjectedFaults> faults;
    PathKind kind = PathKind::Ordinary;
    switch (fault.fault) {
    case Fault::FullDisk:
        earlier.emplace(target);
        faults.emplace(NoSpace, SyncNoSpace);
        break;
    case Fault::FailedFlush:
        earlier.emplace(target);
        faults.emplace(nullptr, SyncInputOutputError);
        break;
    case Fault::Folder:
    case Fault::NamedPipe:
    case Fault::SymbolicLink:
    case Fault::Device:
        kind = fault.fault == Fault::Folder        ? PathKind::Folder
               : fault.fault == Fault::NamedPipe   ? PathKind::NamedPipe
               : fault.fault == Fault::SymbolicLink ? PathKind::SymbolicLink
                                                    : PathKind::Device;
        earlier.emplace(target.parent_path() / "pointed-to");
        if (!MakeSpecial(target, kind, target.parent_path() / "pointed-to"))
            GTEST_SKIP() << "cannot make one here";
        break;
    }
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    QString problem;
    EXPECT_FALSE(Write(*window, writer.writer, path, problem));
    faults.reset();
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(path))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QLatin1String(fault.reason))) << problem.toStdString();
    EXPECT_FALSE(problem.contains(QStringLiteral(".."))) << problem.toStdString(); // one full stop
    EXPECT_TRUE(earlier->Unchanged());
    EXPECT_EQ(KindOfPath(target.string()), kind);
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before);
    // The status line no longer names a file as saved (the preview's export speaks in a message of its own).
    const QString status = window->findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
    EXPECT_TRUE(writer.writer == Writer::ExportedReport || !status.contains(QStringLiteral("Saved as")))
        << status.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, SaveUnderFault,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kFaults)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// A Name (or id) cell a spreadsheet would run is saved after an apostrophe, and the saved file opens as
// the same run with the same names.
TEST_F(PayrollWindowTest, FormulaTextIsSavedAsTextAndOpensTheSame) {
    PayrollWindow* window = OpenStaff("id;Name;Age;Rem\r\n"
                                      "E1;\"=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";35;18500\r\n"
                                      "E2;=cmd|' /C calc'!A0;40;9000\r\n"
                                      "E3;+1+1;40;9000\r\n"
                                      "@E4;@SUM(1);40;9000\r\n"
                                      "E5;-x;40;9000\r\n");
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> names{"=HYPERLINK(\"http://x\";\"y\")", "=cmd|' /C calc'!A0", "+1+1", "@SUM(1)",
                                         "-x"};
    const std::string first = window->Run()->ToCsv();
    const QString saved = QDir(m_dir.path()).filePath(QStringLiteral("saved.csv"));
    ASSERT_TRUE(window->SaveAs(saved));
    const std::string text = FileText(saved.toStdString());
    for (const char* written : {";\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";", ";'=cmd|' /C calc'!A0;", ";'+1+1;",
                                "\nmonthly-check;'@E4;'@SUM(1);", ";'-x;"})
        EXPECT_NE(text.find(written), std::string::npos) << written << "\n" << text;
    window->OpenFile(saved);
    ASSERT_TRUE(WaitReady(*window));
    ASSERT_EQ(window->Run()->RowCount(), names.size());
    for (std::size_t r = 0; r < names.size(); ++r)
        EXPECT_EQ(window->Run()->EmployeeName(r), names[r]);
    EXPECT_EQ(window->Run()->Rows()[3].cells[1], "@E4"); // after the calculator column the save adds
    EXPECT_EQ(window->Run()->ToCsv(), first);
}

// The workbook speaks the printouts' language, whatever the interface's: the employer's summary, the totals
// row and the sheet's tab in the words of the windows and the printed summary; the figures stay numbers, and
// the header row names the columns as the CSV file does.
TEST_F(PayrollWindowTest, WorkbookSpeaksThePrintoutsLanguage) {
    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    const auto summary = window->Run()->Summary();
    ASSERT_TRUE(summary);
    struct LanguageCase {
        int keysDown; // from English in the printouts' drop-down
        const char* sheet;
        std::vector<const char*> words;
        std::vector<const char*> notThere;
    };
    const LanguageCase cases[] = {
        {0, "Payroll", {">PAYE/SITE<", ">UIF contribution Employee<", ">UIF contribution Employer<", ">S.D.L.<",
                        ">Total to pay<", ">Total<"}, {"LBS", "UIF-bydrae", "Vaardigheidsheffing", "Totaal"}},
        {1, "Salarislys", {">LBS/SIBW<", ">UIF-bydrae werknemer<", ">UIF-bydrae werkgewer<", ">Vaardigheidsheffing<",
                           ">Totaal betaalbaar<", ">Totaal<"}, {"PAYE", "UIF contribution", "S.D.L.", "Total"}},
    };
    auto* language = window->findChild<QComboBox*>(QStringLiteral("cboLanguage"));
    ASSERT_NE(language, nullptr);
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.sheet);
        language->setFocus();
        QTest::keyClick(language, Qt::Key_Home);
        for (int i = 0; i < c.keysDown; ++i)
            QTest::keyClick(language, Qt::Key_Down);
        const QString path = QDir(m_dir.path()).filePath(QLatin1String(c.sheet) + QStringLiteral(".xlsx"));
        ASSERT_TRUE(window->SaveAs(path));
        const std::string strings = Output(QStringLiteral("unzip"), {QStringLiteral("-p"), path,
                                                                      QStringLiteral("xl/sharedStrings.xml")})
                                        .toStdString();
        const std::string sheet = Output(QStringLiteral("unzip"), {QStringLiteral("-p"), path,
                                                                    QStringLiteral("xl/worksheets/sheet1.xml")})
                                      .toStdString();
        const std::string book =
            Output(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/workbook.xml")})
                .toStdString();
        ASSERT_FALSE(strings.empty() || sheet.empty() || book.empty());
        EXPECT_NE(book.find(std::string("<sheet name=\"") + c.sheet + "\""), std::string::npos) << book;
        for (const char* word : c.words)
            EXPECT_NE(strings.find(word), std::string::npos) << word << "\n" << strings;
        for (const char* word : c.notThere)
            EXPECT_EQ(strings.find(word), std::string::npos) << word << "\n" << strings;
        // The file's and the batch tool's column names, in either language.
        for (const char* column : {">Rem<", ">TaxDeduction<", ">UIFEmployee<", ">SDL<", ">message<"})
            EXPECT_NE(strings.find(column), std::string::npos) << column;
        // The summary's sum as a number in a cell, not as text.
        char sum[40];
        std::snprintf(sum, sizeof sum, "<v>%.16G</v>", summary->Sum());
        EXPECT_NE(sheet.find(sum), std::string::npos) << sum;
    }
}

// A template that shows an image from outside its folder: Print all tells which and writes nothing, as the
// window's own printout does, rather than print a blank in its place.
TEST_F(PayrollWindowTest, PrintAllTellsOfAnImageOutsideTheTemplatesFolder) {
    QTemporaryDir elsewhere;
    const QString image = QDir(elsewhere.path()).filePath(QStringLiteral("logo.png"));
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(image));
    QFile monthly(m_paths.File(QStringLiteral("Monthly.rpt")));
    ASSERT_TRUE(monthly.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(monthly.readAll());
    monthly.close();
    text.replace(QStringLiteral("<body>"), QStringLiteral("<body><img src=\"%1\">").arg(image));
    ASSERT_TRUE(text.contains(image));
    ASSERT_TRUE(monthly.open(QIODevice::WriteOnly | QIODevice::Truncate));
    monthly.write(text.toUtf8());
    monthly.close();

    PayrollWindow* window = OpenStaff();
    ASSERT_NE(window, nullptr);
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("all.pdf"));
    window->PrintAll(pdf);
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    const auto result = finished.at(0).at(0).value<payroll::PrintAllResult>();
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.problem.contains(QStringLiteral("logo.png"))) << result.problem.toStdString();
    EXPECT_TRUE(result.problem.contains(QStringLiteral("not a file in the template's folder"))) << result.problem.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    ASSERT_FALSE(m_presenter.messages.empty());
    EXPECT_EQ(m_presenter.messages.back().text, result.problem);
}

// One printout, one row with an error: the status line counts each in the singular.
TEST_F(PayrollWindowTest, PrintAllCountsOneInTheSingular) {
    PayrollWindow* window = OpenStaff("id;Name;Age;Rem\r\nE1;Ann;35;18500\r\nE2;Bob;40;x\r\n");
    ASSERT_NE(window, nullptr);
    QSignalSpy finished(window, &PayrollWindow::PrintAllFinished);
    const QString pdf = QDir(m_dir.path()).filePath(QStringLiteral("one.pdf"));
    window->PrintAll(pdf);
    ASSERT_TRUE(finished.wait(20000) || finished.size() == 1);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(),
              QStringLiteral("1 printout written to %1. 1 row with an error has no printout.")
                  .arg(QDir::toNativeSeparators(pdf)));
    EXPECT_EQ(Cell(*window, 2, window->Model()->MessageColumn()), QStringLiteral("1 row with an error left out"));
}

} // namespace
} // namespace salvero::test
