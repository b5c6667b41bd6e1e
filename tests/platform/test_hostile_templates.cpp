// Templates an office has edited badly, printed through the report engine as a window prints: each is
// refused with a message naming the template file and what is wrong with it, and nothing is printed.
#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "store/DatabaseSetup.h"
#include "store/StagingStore.h"

#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace salvero {
namespace {

QByteArray SourceBytes(const QString& relative) {
    QFile file(QDir(qEnvironmentVariable("SALVERO_SOURCE_DIR", QStringLiteral(SALVERO_TEST_SOURCE_DIR)))
                   .filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct HostileTemplate {
    const char* name;
    QByteArray content; // empty: the template file is absent
    const char* words;  // in the message, beside the file's name
};

void PrintTo(const HostileTemplate& c, std::ostream* os) {
    *os << c.name;
}

const QByteArray kHeader = "<!-- salvero-report table: CompHouse -->\n";

class HostileTemplates : public ::testing::TestWithParam<HostileTemplate> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(SetUpDatabase(m_dir.filePath(QStringLiteral("Crysprin.mdb")),
                                  QString::fromUtf8(SourceBytes(QStringLiteral("resources/Crysprin.sql")))));
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(Pdf());
    }
    QString Template() const { return m_dir.filePath(QStringLiteral("comphosE.rpt")); }
    QString Pdf() const { return m_dir.filePath(QStringLiteral("printed.pdf")); }

    QTemporaryDir m_dir;
    QPrinter m_printer;
    test::RecordingPresenter m_presenter;
    StagingRecordSource m_records{m_dir.filePath(QStringLiteral("Crysprin.mdb"))};
};

TEST_P(HostileTemplates, AreRefusedNamingTheFileAndTheProblem) {
    if (!GetParam().content.isEmpty()) {
        QFile file(Template());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    for (const ReportDestination destination :
         {ReportDestination::Printer, ReportDestination::PreviewWindow}) {
        m_presenter.messages.clear();
        ReportEngine engine(m_printer, m_records, m_presenter);
        engine.SetReportFile(Template());
        engine.SetDestination(destination);
        EXPECT_FALSE(engine.Run());
        EXPECT_EQ(engine.LastPreview(), nullptr);
        ASSERT_EQ(m_presenter.messages.size(), 1u);
        const Message& told = m_presenter.messages[0];
        EXPECT_EQ(told.title, QStringLiteral("Report problem"));
        EXPECT_EQ(told.icon, MessageIcon::Error);
        EXPECT_TRUE(told.text.contains(QDir::toNativeSeparators(Template()))) << told.text.toStdString();
        EXPECT_TRUE(told.text.contains(QString::fromUtf8(GetParam().words))) << told.text.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Pdf())); // nothing printed half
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
        HostileTemplate{"NoTableNamed", "<p>{{TPName}}</p>\n", "does not name the table it prints"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace salvero

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
