/*
 * Prints the installed company house template from a staging record through the report engine,
 * either to a PDF file or to a preview window, and reads the result back with poppler's pdftotext
 * and pdfinfo. The CompanyHousePrintout fixture builds a temporary folder with a fresh staging
 * database and a copy of the template, and its engine already points at that copy. Each test
 * writes a record with WriteRecord, then runs PrintToPdf or a preview run and checks the text, the
 * title or the messages. Failure cases derive from the fixture and break one thing after the
 * record is written. Every test skips when pdftotext is not installed.
 */
#include "platform/ReportEngine.h"
#include "taxrules/TaxYear2010.h"
#include "platform/ReportPreview.h"
#include "store/DatabaseSetup.h"
#include "store/StagingStore.h"

#include "support/RecordingPresenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace salvero {
namespace {

// The preview window's title. The title cases below check that it never becomes a PDF's Title.
const QString kTitle =
    QStringLiteral("Company House - To export printout click on the suitcase button or goto Kestrum Help");

// Resolves a path in the source tree, with SALVERO_SOURCE_DIR taking precedence over the built-in
// folder.
QString SourceFile(const QString& relative) {
    return QDir(qEnvironmentVariable("SALVERO_SOURCE_DIR", QStringLiteral(SALVERO_TEST_SOURCE_DIR)))
        .filePath(relative);
}

// The text of a PDF as poppler reads it, one line per printed line; empty when it cannot be read.
QString PdfText(const QString& pdf) {
    QProcess process;
    // -layout keeps each printed line's columns together, which the rooms pattern below relies on;
    // "-" sends the text to standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A missing tool, a run over 30 s or a failed read all give an empty string, which the
    // callers' checks then fail on.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A temporary application folder with a fresh staging database and the company house template; the program's
// printer prints to a PDF file in the folder.
class CompanyHousePrintout : public ::testing::Test {
protected:
    // The skip comes before any setup. The engine was built from members at construction and here
    // only gets the template path, once the copy exists.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
        ASSERT_TRUE(m_dir.isValid());
        if (qEnvironmentVariableIsSet("SALVERO_KEEP_REPORTS")) { // to look at the printouts
            m_dir.setAutoRemove(false);
            std::cout << "printouts in " << m_dir.path().toStdString() << "\n";
        }
        ASSERT_TRUE(SetUpDatabase(Staging(), StagingSchemaScript()));
        ASSERT_TRUE(QFile::copy(SourceFile(QStringLiteral("resources/comphosE.rpt")), Template()));
        // The page count checked in the preview test is for A4 paper.
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        engine.SetReportFile(Template());
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Staging() const { return Path(QStringLiteral("Crysprin.mdb")); }
    QString Template() const { return Path(QStringLiteral("comphosE.rpt")); }
    QString Pdf() const { return Path(QStringLiteral("printed.pdf")); }

    // Every field except the name and Amount is fixed, so tests vary only those two. Figures,
    // Rooms among them, are passed as doubles.
    void WriteRecord(const QString& name, double amount) {
        ASSERT_TRUE(
            WriteStagingRecord(Staging(), QStringLiteral("CompHouse"),
                               {{QStringLiteral("TPName"), name},
                                {QStringLiteral("Salary"), 100000.0},
                                {QStringLiteral("Rooms"), 4.0},
                                {QStringLiteral("Rent"), 5000.0},
                                {QStringLiteral("Period"), 6.0},
                                {QStringLiteral("Amount"), amount},
                                {QStringLiteral("Furniture"), QStringLiteral("Unfurnished accomodation")},
                                {QStringLiteral("Power"), QStringLiteral("Power not supplied")}}));
    }

    // Prints straight to the printer, which writes the PDF.
    bool PrintToPdf() {
        // The output format and file are set on each call, since the fixture's printer otherwise
        // keeps its defaults.
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(Pdf());
        engine.SetDestination(ReportDestination::Printer);
        return engine.Run();
    }

    QTemporaryDir m_dir;
    QPrinter m_printer{QPrinter::HighResolution};
    test::RecordingPresenter presenter;
    StagingRecordSource records{Path(QStringLiteral("Crysprin.mdb"))};
    // Declared after m_printer, records and presenter, which it is built from; members are built
    // in declaration order, so those exist first.
    ReportEngine engine{m_printer, records, presenter, salvero::TaxYear2010};
};

TEST_F(CompanyHousePrintout, CarriesTheNameTheFiguresAndTheTexts) {
    WriteRecord(QStringLiteral("Thandiwe Nkosi"), 1000.0);
    ASSERT_TRUE(PrintToPdf());
    EXPECT_TRUE(presenter.messages.empty());
    const QString text = PdfText(Pdf());
    ASSERT_FALSE(text.isEmpty());
    for (const char* expected :
         {"Company House", "Thandiwe Nkosi", "R 100,000.00", "Unfurnished accomodation", "Power not supplied",
          "R 5,000.00", "6 months", "R 1,000.00", "The taxable amount is"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // Rooms, stored as 4.0, must print as a bare "4" that ends its line rather than as money; \s+
    // allows for the layout's spacing.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Number of rooms\\s+4\\n"))))
        << text.toStdString();
}

TEST_F(CompanyHousePrintout, ANegativeAmountPrintsAsStored) {
    WriteRecord(QStringLiteral("A"), -12345.5);
    ASSERT_TRUE(PrintToPdf());
    // The sign is kept, and -12345.5 is grouped and padded to "R -12,345.50".
    EXPECT_TRUE(PdfText(Pdf()).contains(QStringLiteral("R -12,345.50")));
}

TEST_F(CompanyHousePrintout, ANameWithMarkupPrintsLiterally) {
    WriteRecord(QStringLiteral("<b>Smith</b> & Sons"), 0.0);
    ASSERT_TRUE(PrintToPdf());
    // The tags and the ampersand appear as text in the PDF, so the name is not read as markup.
    EXPECT_TRUE(PdfText(Pdf()).contains(QStringLiteral("<b>Smith</b> & Sons")));
}

TEST_F(CompanyHousePrintout, ThePreviewOpensWithItsTitleAndExportsThePdf) {
    WriteRecord(QStringLiteral("Pieter van der Merwe"), 13600.0);
    engine.SetPreviewTitle(kTitle);
    engine.SetDestination(ReportDestination::PreviewWindow);
    ASSERT_TRUE(engine.Run());
    QPointer<ReportPreview> preview = engine.LastPreview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), kTitle);
    // One record fits on one A4 page.
    EXPECT_EQ(preview->View()->pageCount(), 1);
    // The export button is found by its object name, cmdExport, and must show an icon.
    auto* exportButton = preview->findChild<QToolButton*>(QStringLiteral("cmdExport"));
    ASSERT_NE(exportButton, nullptr);
    EXPECT_FALSE(exportButton->icon().isNull());

    const QString exported = Path(QStringLiteral("export.pdf"));
    ASSERT_TRUE(preview->ExportPdf(exported));
    const QString text = PdfText(exported);
    EXPECT_TRUE(text.contains(QStringLiteral("Pieter van der Merwe")));
    EXPECT_TRUE(text.contains(QStringLiteral("R 13,600.00")));
    preview->close();
    // Delivers pending deferred deletions. A null QPointer afterwards shows that closing the
    // preview scheduled its deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

// The export tells where it saved, and the next export (in this run or a later one) starts in that
// folder with the report's title and the employee's name as the file name.
TEST_F(CompanyHousePrintout, TheExportSaysWhereItSavedAndTheNextStartsInThatFolder) {
    // Test mode points QStandardPaths at its test locations. It is turned on before the first run
    // so the folder from the first export is remembered there.
    QStandardPaths::setTestModeEnabled(true); // the remembered folder goes to the test's own settings
    WriteRecord(QStringLiteral("Thandi"), 1.0);
    engine.SetPreviewTitle(kTitle);
    engine.SetDestination(ReportDestination::PreviewWindow);
    ASSERT_TRUE(engine.Run());
    const QString folder = Path(QStringLiteral("exports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString exported = QDir(folder).filePath(QStringLiteral("first.pdf"));
    ASSERT_TRUE(engine.LastPreview()->ExportPdf(exported));
    // The successful export raises one message naming the saved file in native separators.
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].text,
              QStringLiteral("The report was saved as ") + QDir::toNativeSeparators(exported));
    engine.LastPreview()->close();

    // The second run's suggested path starts in the folder the first export used. The name loses
    // ":" and "/" but keeps the apostrophe, so "Thandi: O'Brien/Nkosi" becomes "Thandi
    // O'BrienNkosi", with ".pdf" added.
    engine.SetExportName(QStringLiteral("Company House - Thandi: O'Brien/Nkosi"));
    ASSERT_TRUE(engine.Run());
    EXPECT_EQ(engine.LastPreview()->SuggestedExportPath(),
              QDir(folder).filePath(QStringLiteral("Company House - Thandi O'BrienNkosi.pdf")));
    engine.LastPreview()->close();
}

TEST_F(CompanyHousePrintout, PrintingLeavesThePreviewTitleOfTheLastPreview) {
    WriteRecord(QStringLiteral("A"), 1.0);
    engine.SetPreviewTitle(kTitle);
    ASSERT_TRUE(PrintToPdf());
    // A printer run leaves the title set for previews unchanged.
    EXPECT_EQ(engine.PreviewTitle(), kTitle);
}

TEST_F(CompanyHousePrintout, AnExportThatCannotBeWrittenIsToldAndLeavesNoFile) {
    WriteRecord(QStringLiteral("A"), 1.0);
    engine.SetDestination(ReportDestination::PreviewWindow);
    ASSERT_TRUE(engine.Run());
    // The target's folder does not exist, so writing the file cannot succeed.
    const QString target = Path(QStringLiteral("no such folder/export.pdf"));
    EXPECT_FALSE(engine.LastPreview()->ExportPdf(target));
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(presenter.messages[0].text.contains(QStringLiteral("could not be exported")));
    // The failed export leaves no partial file behind.
    EXPECT_FALSE(QFileInfo::exists(target));
    engine.LastPreview()->close();
}

// The Title a PDF carries as poppler reads it; empty when it cannot be read.
QString PdfTitle(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    // MultilineOption makes ^ and $ match at pdfinfo's line breaks. Output with no Title line
    // captures nothing, giving an empty string.
    static const QRegularExpression title(QStringLiteral("^Title:\\s*(.*)$"),
                                          QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1).trimmed();
}

// A PDF's Title names the report and the employee, whichever way it was made; without an employee's name
// the report alone, never the preview window's instructions.
struct TitleCase {
    const char* name;
    bool exported; // from the preview's export, else printed on a printer that writes PDF
    const char* exportName;
    const char* title;
};

// Through the fixture's SetUp this also needs pdftotext, though the test reads back only with
// pdfinfo.
class PdfTitleOf : public CompanyHousePrintout, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(PdfTitleOf, IsTheReportAndTheEmployee) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is needed to read the title back";
    const TitleCase& c = GetParam();
    WriteRecord(QStringLiteral("Thandiwe Nkosi"), 1.0);
    engine.SetPreviewTitle(kTitle);
    engine.SetExportName(QString::fromUtf8(c.exportName));
    QString pdf = Pdf();
    if (c.exported) {
        engine.SetDestination(ReportDestination::PreviewWindow);
        ASSERT_TRUE(engine.Run());
        // The export goes to its own file, so the fixture's printed.pdf plays no part in the
        // exported cases.
        pdf = Path(QStringLiteral("export.pdf"));
        ASSERT_TRUE(engine.LastPreview()->ExportPdf(pdf));
        engine.LastPreview()->close();
    } else {
        ASSERT_TRUE(PrintToPdf());
    }
    EXPECT_EQ(PdfTitle(pdf), QString::fromUtf8(c.title));
}

INSTANTIATE_TEST_SUITE_P(
    Printout, PdfTitleOf,
    ::testing::Values(
        TitleCase{"Exported", true, "Company House - Thandiwe Nkosi", "Company House - Thandiwe Nkosi"},
        TitleCase{"Printed", false, "Company House - Thandiwe Nkosi", "Company House - Thandiwe Nkosi"},
        TitleCase{"ExportedWithoutAName", true, "", "Company House"},
        TitleCase{"PrintedWithoutAName", false, "", "Company House"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each way a printout can fail: a message naming what is wrong, and no PDF.
struct FailedRun {
    const char* name;
    std::function<void(CompanyHousePrintout&)> breakIt;
    const char* words;
};

// Names a failing case by `name`; gtest cannot print the std::function.
void PrintTo(const FailedRun& c, std::ostream* os) {
    *os << c.name;
}

class FailedPrintout : public CompanyHousePrintout {
public:
    // The case lambdas take the base fixture and cast it down. The cast holds because the running
    // fixture is a FailedPrintoutRun, which derives from FailedPrintout.
    void Break(const FailedRun& run) { run.breakIt(*this); }
    void RemoveTemplate() { QFile::remove(Template()); }
    void RemoveStaging() { QFile::remove(Staging()); }
    // Writes a record, then deletes every row, leaving the table present but empty; the comma
    // operator runs both, in order.
    void EmptyTable() {
        WriteRecord(QStringLiteral("A"), 1.0), ExecOnStaging(QStringLiteral("DELETE FROM CompHouse"));
    }
    void DropTable() { ExecOnStaging(QStringLiteral("DROP TABLE CompHouse")); }
    // WriteOnly with Truncate replaces the whole template with `text`.
    void OverwriteTemplate(const QByteArray& text) {
        QFile file(Template());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    void ExecOnStaging(const QString& sql) {
        // A script run through the installer's path: one statement, in a transaction.
        ASSERT_TRUE(SetUpDatabase(Staging(), sql));
    }
};

class FailedPrintoutRun : public FailedPrintout, public ::testing::WithParamInterface<FailedRun> {};

TEST_P(FailedPrintoutRun, TellsTheUserAndPrintsNothing) {
    // The record is written first, so the one broken thing is the only cause of the refusal.
    WriteRecord(QStringLiteral("A"), 1.0);
    Break(GetParam());
    EXPECT_FALSE(PrintToPdf());
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(presenter.messages[0].text.contains(QLatin1String(GetParam().words)))
        << presenter.messages[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Pdf()));
}

// The sqlite_master case names SQLite's own schema table. It exists in every SQLite database, yet
// the engine must refuse it as a table the report database does not have.
INSTANTIATE_TEST_SUITE_P(
    Report, FailedPrintoutRun,
    ::testing::Values(
        FailedRun{"MissingTemplate",
                  [](CompanyHousePrintout& t) { static_cast<FailedPrintout&>(t).RemoveTemplate(); },
                  "comphosE.rpt was not found"},
        FailedRun{"TemplateWithoutHeader",
                  [](CompanyHousePrintout& t) {
                      static_cast<FailedPrintout&>(t).OverwriteTemplate("<p>{{TPName}}</p>");
                  },
                  "does not name the table"},
        FailedRun{"TemplateForAnUnknownTable",
                  [](CompanyHousePrintout& t) {
                      static_cast<FailedPrintout&>(t).OverwriteTemplate(
                          "<!-- salvero-report table: sqlite_master -->\n<p/>");
                  },
                  "comphosE.rpt prints the table \"sqlite_master\", which the report database"},
        FailedRun{"MissingStagingDatabase",
                  [](CompanyHousePrintout& t) { static_cast<FailedPrintout&>(t).RemoveStaging(); },
                  "Crysprin.mdb was not found"},
        FailedRun{"MissingTable",
                  [](CompanyHousePrintout& t) { static_cast<FailedPrintout&>(t).DropTable(); },
                  "has no table \"CompHouse\""},
        FailedRun{"MissingRecord",
                  [](CompanyHousePrintout& t) { static_cast<FailedPrintout&>(t).EmptyTable(); },
                  "holds no record"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompanyHousePrintout, WithoutAPrinterTheUserIsToldHowToGetOne) {
    WriteRecord(QStringLiteral("A"), 1.0);
    // Default-constructed with PDF output but no file name, so the engine has nowhere to print.
    QPrinter none; // no printer chosen and no file named
    none.setOutputFormat(QPrinter::PdfFormat);
    // A separate engine over the fixture's records and presenter, so the fixture's engine and
    // printer stay untouched.
    ReportEngine noPrinter(none, records, presenter, salvero::TaxYear2010);
    noPrinter.SetReportFile(Template());
    noPrinter.SetDestination(ReportDestination::Printer);
    EXPECT_FALSE(noPrinter.Run());
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_TRUE(presenter.messages[0].text.contains(QStringLiteral("No printer is set up")));
}

} // namespace
} // namespace salvero
