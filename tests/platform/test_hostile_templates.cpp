// Templates an office has edited badly, cut short or replaced by something that is no template, printed
// through the report engine as a window prints: each is refused with a message naming the template file
// and what is wrong with it, nothing is printed, the staging record is left as it was, and the engine
// prints the installed template afterwards as if nothing had happened.
#include "platform/ReportEngine.h"
#include "taxrules/TaxYear2010.h"
#include "platform/ReportPreview.h"
#include "store/DatabaseSetup.h"
#include "store/StagingStore.h"
#include "platform/ReportTemplate.h"

#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace salvero {
namespace {

// Reads a file from the source tree. SALVERO_SOURCE_DIR, when set, overrides the built-in
// SALVERO_TEST_SOURCE_DIR. A file that cannot be opened gives an empty array rather than an error,
// and the assertions that use the bytes then fail on it.
QByteArray SourceBytes(const QString& relative) {
    QFile file(QDir(qEnvironmentVariable("SALVERO_SOURCE_DIR", QStringLiteral(SALVERO_TEST_SOURCE_DIR)))
                   .filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the template (and whatever it names) in the folder `dir` at `path`.
using MakeTemplate = std::function<void(const QDir& dir, const QString& path)>;

// One hostile case holds the bytes written as the template, the words its refusal must contain,
// and an optional maker for cases that plain bytes cannot express, such as links, folders, fifos
// or side files. When `make` is set, it alone builds the template and `content` is ignored.
struct HostileTemplate {
    const char* name;
    QByteArray content; // empty: the template file is absent, unless `make` makes it
    const char* words;  // in the message, beside the file's name
    MakeTemplate make = nullptr;
};

// Creates or truncates `path` and writes `bytes` to it. A failed assertion ends only this helper,
// not the calling test, which gtest still marks as failed. Empty bytes give an empty file, which
// the AnEmptyFile case relies on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The installed template up to (not including) the first occurrence of `cut`: a file cut short.
MakeTemplate InstalledCutAt(const char* cut) {
    // The lambda captures the pointer, so `cut` must outlive the returned maker; the string
    // literals used below do. ASSERT_GT needs the marker to be found (indexOf gives -1 otherwise)
    // and to lie past the first byte, so the written file is a non-empty prefix of the installed
    // template.
    return [cut](const QDir&, const QString& path) {
        const QByteArray whole = SourceBytes(QStringLiteral("resources/comphosE.rpt"));
        const qsizetype at = whole.indexOf(cut);
        ASSERT_GT(at, 0) << cut;
        Write(path, whole.left(at));
    };
}

// Wraps one "x" in `times` nested pairs. For example, Repeated("<b>", "</b>", 3) gives
// "<b><b><b>x</b></b></b>", all on one line unless `open` holds a newline.
QByteArray Repeated(const QByteArray& open, const QByteArray& close, int times) {
    return open.repeated(times) + "x" + close.repeated(times);
}

// Lets gtest name a failing case by its `name` instead of dumping `content`, which for HugeBody is
// over 20 MB.
void PrintTo(const HostileTemplate& c, std::ostream* os) {
    *os << c.name;
}

const QByteArray kHeader = "<!-- salvero-report table: CompHouse -->\n";

// Each case gets a fresh temporary folder holding the staging database, a templates folder and one
// written record. The printer writes to printed.pdf in that folder, so the file's existence shows
// that something was printed.
class HostileTemplates : public ::testing::TestWithParam<HostileTemplate> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // m_records was given this path at construction, before the database existed at it.
        ASSERT_TRUE(SetUpDatabase(m_dir.filePath(QStringLiteral("Crysprin.mdb")), StagingSchemaScript()));
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(Pdf());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("templates")));
        ASSERT_TRUE(WriteStagingRecord(Database(), QStringLiteral("CompHouse"),
                                       {{QStringLiteral("TPName"), QStringLiteral("Thandi Mokoena")},
                                        {QStringLiteral("Salary"), 250000.0}})
                        );
        // The snapshot is read back from the store rather than kept from the written values, so
        // later comparisons match the values as the store returns them.
        m_before = Record();
    }
    QString Database() const { return m_dir.filePath(QStringLiteral("Crysprin.mdb")); }
    // Flattens the record into name/value pairs in the store's order. A record that cannot be read
    // gives an empty list, which then differs from a non-empty m_before.
    std::vector<std::pair<QString, QVariant>> Record() const {
        std::vector<std::pair<QString, QVariant>> fields;
        const auto read = ReadStagingRecord(Database(), QStringLiteral("CompHouse"));
        if (read) {
            for (const ReportField& field : read.Value().fields)
                fields.emplace_back(field.name, field.value);
        }
        return fields;
    }
    std::vector<std::pair<QString, QVariant>> m_before;
    QString Template() const { return m_dir.filePath(QStringLiteral("templates/comphosE.rpt")); }
    QString Pdf() const { return m_dir.filePath(QStringLiteral("printed.pdf")); }

    // Declared before m_records, so it is built first and the path in m_records' initializer is
    // valid; members are built in declaration order.
    QTemporaryDir m_dir;
    QPrinter m_printer;
    test::RecordingPresenter m_presenter;
    StagingRecordSource m_records{m_dir.filePath(QStringLiteral("Crysprin.mdb"))};
};

// Each case runs once for each destination, with a new engine each time. The message list is
// cleared before every run, so each run must raise exactly one error message of its own.
TEST_P(HostileTemplates, AreRefusedNamingTheFileAndTheProblem) {
    // A maker builds the template itself. Otherwise non-empty content is written, and empty
    // content leaves the file absent, which is the Absent case.
    if (GetParam().make)
        GetParam().make(QDir(m_dir.filePath(QStringLiteral("templates"))), Template());
    else if (!GetParam().content.isEmpty())
        Write(Template(), GetParam().content);
    for (const ReportDestination destination :
         {ReportDestination::Printer, ReportDestination::PreviewWindow}) {
        m_presenter.messages.clear();
        ReportEngine engine(m_printer, m_records, m_presenter, salvero::TaxYear2010);
        engine.SetReportFile(Template());
        engine.SetDestination(destination);
        QElapsedTimer took;
        took.start();
        EXPECT_FALSE(engine.Run());
        // Not a speed target: a bound far above any real template's, so that work without end shows as a
        // failure rather than as a test that never ends.
        EXPECT_LT(took.elapsed(), 60'000);
        // A refused preview run must not leave a preview window behind.
        EXPECT_EQ(engine.LastPreview(), nullptr);
        ASSERT_EQ(m_presenter.messages.size(), 1u);
        const Message& told = m_presenter.messages[0];
        EXPECT_EQ(told.title, QStringLiteral("Report problem"));
        EXPECT_EQ(told.icon, MessageIcon::Error);
        // The path is matched in native separators, the form in which the message shows it to the
        // user.
        EXPECT_TRUE(told.text.contains(QDir::toNativeSeparators(Template()))) << told.text.toStdString();
        EXPECT_TRUE(told.text.contains(QString::fromUtf8(GetParam().words))) << told.text.toStdString();
    }
    // Both runs share m_printer, whose output file is printed.pdf, so neither run may have started
    // the printout.
    EXPECT_FALSE(QFileInfo::exists(Pdf())); // nothing printed half
    // Field by field, the record must equal the SetUp snapshot: a refused template leaves the
    // staging data untouched.
    EXPECT_EQ(Record(), m_before);

    // The engine goes on: the installed template, put in the hostile one's place, prints whole.
    const QString installed = m_dir.filePath(QStringLiteral("installed/comphosE.rpt"));
    // The good template goes into a separate folder, so the hostile file, which may be a folder, a
    // fifo or a link, need not be removed first.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("installed")));
    Write(installed, SourceBytes(QStringLiteral("resources/comphosE.rpt")));
    m_presenter.messages.clear();
    ReportEngine engine(m_printer, m_records, m_presenter, salvero::TaxYear2010);
    engine.SetReportFile(installed);
    engine.SetDestination(ReportDestination::Printer);
    // The run uses the same printer, records and presenter as the refused runs, so success here
    // shows that nothing they left behind blocks a later run.
    EXPECT_TRUE(engine.Run());
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_GT(QFileInfo(Pdf()).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Report, HostileTemplates,
    ::testing::Values(
        HostileTemplate{"Absent", {}, "was not found"},
        HostileTemplate{"MissingTable", "<!-- salvero-report table: Payslip -->\n<p>{{TPName}}</p>\n",
                        "prints the table \"Payslip\", which the report database does not have"},
        HostileTemplate{"MissingField", kHeader + "<p>{{TPName}}</p>\n<p>{{Bonus:money}}</p>\n",
                        "prints the field \"Bonus\", which the table \"CompHouse\" does not have"},
        HostileTemplate{"UnclosedPlaceholder", kHeader + "<p>{{TPName}}</p>\n<p>R {{Salary:money</p>\n",
                        "not closed on line 3: \"{{Salary:money</p>\" lacks its \"}}\""},
        // Saved by an editor in Latin-1, with one byte for the é.
        HostileTemplate{"NotUtf8", kHeader + "<p>{{TPName}}</p>\n<p>Behuising \xe9</p>\n",
                        "is not UTF-8 text: line 3"},
        HostileTemplate{"NotUtf8InTheHeader", QByteArray("\xff\xfe<\0!\0-\0-\0", 10),
                        "is not UTF-8 text: line 1"},
        HostileTemplate{"NoTableNamed", "<p>{{TPName}}</p>\n", "does not name the table it prints"},
        HostileTemplate{"DeepTables", kHeader + Repeated("<table><tr><td>", "</td></tr></table>", 1500),
                        "nests tables more than 6 deep (line 2)"},
        HostileTemplate{"TablesOneLevelTooDeep", kHeader + Repeated("<table><tr><td>\n", "</td></tr></table>", 7),
                        "nests tables more than 6 deep (line 8)"},
        HostileTemplate{"DeepDivs", kHeader + Repeated("<div>", "</div>", 3000),
                        "nests elements more than 40 deep (line 2)"},
        HostileTemplate{"DeepLists", kHeader + Repeated("<ul><li>", "</li></ul>", 3000),
                        "nests elements more than 40 deep (line 2)"},
        HostileTemplate{"DeepInlineMarkup", kHeader + Repeated("<b>", "</b>", 3000),
                        "nests elements more than 40 deep (line 2)"},
        HostileTemplate{"HugeBody", kHeader + "<p>" + QByteArray(20 * 1024 * 1024, 'x') + "</p>\n",
                        "is 20481 KB, more than a report template can be (64 KB)"},
        HostileTemplate{"ThousandsOfRows",
                        kHeader + "<table>" + QByteArray("<tr><td>{{TPName}}</td></tr>\n").repeated(2000) + "</table>\n",
                        "pages, more than a report can have (20)"},
        HostileTemplate{"ImageOfDevZero", kHeader + "<p>{{TPName}}</p><img src=\"/dev/zero\">\n",
                        "shows \"/dev/zero\", which is not a file in the template's folder"},
        HostileTemplate{"ImageOfDevZeroWithItsSize",
                        kHeader + "<p>{{TPName}}</p><img src=\"file:///dev/zero\" width=\"20\" height=\"20\">\n",
                        "shows \"/dev/zero\", which is not a file in the template's folder"},
        HostileTemplate{"ImageLinkedToDevZero", {}, "shows \"logo.png\", which is not a file in the template's folder",
                        [](const QDir& dir, const QString& path) {
                            // A link inside the template's folder whose target is not an ordinary
                            // file. The image is refused even though its name lies in the folder.
                            ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(dir.filePath("logo.png"))), 0);
                            Write(path, kHeader + "<p>{{TPName}}</p><img src=\"logo.png\">\n");
                        }},
        HostileTemplate{"ImageMissing", kHeader + "<p>{{TPName}}</p><img src=\"logo.png\">\n",
                        "shows \"logo.png\", which was not found in the template's folder"},
        HostileTemplate{"ImageOutsideTheFolder", {}, "/logo.png\", which is not a file in the template's folder",
                        [](const QDir& dir, const QString& path) {
                            // A real 4×4 image is saved one level up, beside the templates folder.
                            // The refusal must therefore come from where the file lies, not from
                            // what it holds.
                            QImage logo(4, 4, QImage::Format_RGB32);
                            logo.fill(Qt::red);
                            ASSERT_TRUE(logo.save(dir.filePath("../logo.png")));
                            Write(path, kHeader + "<p>{{TPName}}</p><img src=\"../logo.png\">\n");
                        }},
        HostileTemplate{"ImageFolder", {}, "shows \"pictures\", which is not an ordinary file",
                        [](const QDir& dir, const QString& path) {
                            // A folder named as the image.
                            ASSERT_TRUE(dir.mkpath("pictures"));
                            Write(path, kHeader + "<p>{{TPName}}</p><img src=\"pictures\">\n");
                        }},
        HostileTemplate{"ImageThatIsNoImage", {}, "shows \"logo.png\", which is not an image",
                        [](const QDir& dir, const QString& path) {
                            // An ordinary file in the template's folder whose bytes are not an
                            // image.
                            Write(dir.filePath("logo.png"), "not a picture");
                            Write(path, kHeader + "<p>{{TPName}}</p><img src=\"logo.png\">\n");
                        }},
        HostileTemplate{"BackgroundOfDevZero",
                        kHeader + "<table background=\"/dev/zero\"><tr><td>{{TPName}}</td></tr></table>\n",
                        "shows \"/dev/zero\", which is not a file in the template's folder"},
        HostileTemplate{"AFolder", {}, "is a folder, not a file",
                        [](const QDir&, const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
        HostileTemplate{"AFifo", {}, "is not an ordinary file",
                        [](const QDir&, const QString& path) {
                            // A plain open of a fifo for reading blocks until a writer opens it. A
                            // run that opened this template would wait, and the 60-second bound
                            // turns that wait into a failure.
                            ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0);
                        }},
        HostileTemplate{"ALinkToDevZero", {}, "is not an ordinary file",
                        [](const QDir&, const QString& path) {
                            // The template path itself is a link to a device whose reads never
                            // end.
                            ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(path)), 0);
                        }},
        HostileTemplate{"AnEmptyFile", {}, "is empty",
                        [](const QDir&, const QString& path) { Write(path, {}); }},
        HostileTemplate{"CutAfterTheTitle", {}, "ends before its document does: the element <body> begun on line 16",
                        InstalledCutAt("<p class=\"sub\">")},
        HostileTemplate{"CutAtAccommodation", {},
                        "ends before its document does: the element <table> begun on line 23",
                        InstalledCutAt("Fuel and power")},
        HostileTemplate{"CutBeforeTheEndMarker", {}, "ends before its document does: the element <html> begun on line 2",
                        InstalledCutAt("</html>")},
        HostileTemplate{"CutInTheStyleSheet", {}, "ends before its document does: the element <style> begun on line 4",
                        InstalledCutAt("td.label")},
        HostileTemplate{"CutInATag", {}, "ends before its document does: the tag \"<td\" begun on line 26",
                        InstalledCutAt("=\"label\">Fuel")},
        HostileTemplate{"CutInAComment", kHeader + "<p>{{TPName}}</p>\n<!-- the figures\n",
                        "ends before its document does: the comment \"<!--\" begun on line 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The template's own placeholders are filled in one pass: a hundred thousand take no longer than the text
// they make (a rescan per placeholder took many seconds).
TEST(TemplateFilling, ManyPlaceholdersAndPartsAreFilledInOnePass) {
    // The record holds only TPName and Salary. Each repeat of the body fills to "1,234.50" from
    // the money format, plus "+" from the section, which shows because TPName is set, giving
    // "1,234.50+".
    ReportRecord record{{{QStringLiteral("TPName"), QStringLiteral("Thandi")}, {QStringLiteral("Salary"), 1234.5}}};
    QString body;
    for (int i = 0; i < 100'000; ++i)
        body += QStringLiteral("{{Salary:money}}{{#TPName}}+{{/TPName}}");
    // Opening markers with no end: each is looked for once, not once per marker after it.
    QString unmatched = QStringLiteral("{{#TPName}}").repeated(100'000);
    // The timer covers both fills.
    QElapsedTimer took;
    took.start();
    const ReportFill filled = FillReportTemplate({QStringLiteral("CompHouse"), body}, record, QStringLiteral("t.rpt"));
    const ReportFill stray =
        FillReportTemplate({QStringLiteral("CompHouse"), unmatched}, record, QStringLiteral("t.rpt"));
    EXPECT_LT(took.elapsed(), 30'000); // a bound against work without end, not a speed target
    ASSERT_TRUE(filled.html);
    EXPECT_EQ(*filled.html, QStringLiteral("1,234.50+").repeated(100'000));
    // With no closing marker the whole fill is refused; no part of it is printed.
    EXPECT_FALSE(stray.html);
    EXPECT_TRUE(stray.problem.contains(QStringLiteral("not understood on line 2: \"{{#TPName}}\"")))
        << stray.problem.toStdString();

    // Values that swell a report past what any report needs: refused, not printed.
    const ReportFill swollen = FillReportTemplate(
        {QStringLiteral("CompHouse"), QStringLiteral("{{Salary:money}}").repeated(150'000)}, record,
        QStringLiteral("t.rpt"));
    // 150,000 fills of the 8-character "1,234.50" make 1,200,000 characters, past 1 MB
    // (1,048,576), so the limit applies to the filled text.
    EXPECT_FALSE(swollen.html);
    EXPECT_TRUE(swollen.problem.contains(QStringLiteral("t.rpt makes a report larger than 1 MB of text")))
        << swollen.problem.toStdString();
}

// Staging databases that cannot be read: told, and the program does not wait on them.
TEST(HostileStaging, AStagingFileThatIsNoDatabaseFileIsTold) {
    // The template is the installed one, so the database path is the only thing wrong.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString templ = dir.filePath(QStringLiteral("comphosE.rpt"));
    Write(templ, SourceBytes(QStringLiteral("resources/comphosE.rpt")));
    const QString fifo = dir.filePath(QStringLiteral("Crysprin.mdb"));
    // One database path is a fifo and the other is the temporary folder itself. A plain read-open
    // of the fifo would block, so the run must end rather than wait.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo), 0600), 0);
    for (const QString& database : {fifo, dir.path()}) {
        // Each pass builds its own source, presenter and printer, so one pass's message or output
        // cannot satisfy the other's checks.
        StagingRecordSource records(database);
        test::RecordingPresenter presenter;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        ReportEngine engine(printer, records, presenter, salvero::TaxYear2010);
        engine.SetReportFile(templ);
        engine.SetDestination(ReportDestination::Printer);
        EXPECT_FALSE(engine.Run());
        ASSERT_EQ(presenter.messages.size(), 1u);
        EXPECT_TRUE(presenter.messages[0].text.contains(QDir::toNativeSeparators(database)))
            << presenter.messages[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("printed.pdf"))));
    }
}

} // namespace
} // namespace salvero

// QPrinter and the preview windows need a GUI application object, so it is made before any test
// runs. It comes before InitGoogleTest so that QApplication sees argv first and removes the Qt
// options it understands.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
