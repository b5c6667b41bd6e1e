// two_copies_printer STAGING TEMPLATE PDF COPY COUNT
// One copy of the program (COPY is A or B) printing COUNT company house printouts as its window does: each
// writes its staging record into STAGING, then the report engine reads the record back and (every tenth
// time) prints it through TEMPLATE to PDF. Every record the engine reads must be whole (all its fields from
// one printout, this copy's or the other's). The two copies start printing together: each waits for the other
// to be ready. Prints the name on the last printout and how many printouts showed the other copy's record (it
// printed in between); exit status 0 when every printout was made and whole.
#include "PrintoutRecord.h"

#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "store/StagingStore.h"

#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextStream>
#include <QThread>

namespace {

// The engine's view of the staging database, keeping the last record it read.
class KeepingSource final : public salvero::ReportRecordSource {
public:
    explicit KeepingSource(const QString& path) : m_staging(path) {}
    salvero::ReportRecordRead ReadRecord(const QString& table) override {
        salvero::ReportRecordRead read = m_staging.ReadRecord(table);
        last = read.record;
        return read;
    }
    std::optional<salvero::ReportRecord> last;

private:
    salvero::StagingRecordSource m_staging;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        err << "usage: two_copies_printer STAGING TEMPLATE PDF COPY COUNT\n";
        return 2;
    }
    const QString staging = args[1];
    const int count = args[5].toInt();

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(args[3]);
    salvero::test::RecordingPresenter presenter;
    KeepingSource records(staging);
    salvero::ReportEngine engine(printer, records, presenter);
    engine.SetReportFile(args[2]);
    engine.SetDestination(salvero::ReportDestination::Printer);

    // Ready, then wait for the other copy.
    const QDir folder = QFileInfo(staging).dir();
    QFile ready(folder.filePath(args[4] + QStringLiteral(".ready")));
    if (!ready.open(QIODevice::WriteOnly)) {
        err << "cannot write " << ready.fileName() << "\n";
        return 1;
    }
    ready.close();
    const QString other = args[4] == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
    const QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(folder.filePath(other + QStringLiteral(".ready")))) {
        if (deadline.hasExpired()) {
            err << "the other copy never started\n";
            return 1;
        }
        QThread::msleep(5);
    }

    QString printed;
    const qint64 began = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        const salvero::test::PrintoutKey key{args[4], i};
        const salvero::StoreStatus written = salvero::WriteStagingRecord(staging, QStringLiteral("CompHouse"),
                                                                         salvero::test::PrintoutFields(key));
        if (!written) {
            err << key.Name() << ": " << salvero::DescribeStoreError(written.Error()) << "\n";
            return 1;
        }
        // Every tenth printout, and the last, goes through the whole engine to PDF; the others stop after
        // the engine's read of the record, so that the copies' writes and reads meet often.
        if (i % 10 == 9 || i == count - 1) {
            if (!engine.Run()) {
                err << key.Name() << ": "
                    << (presenter.messages.empty() ? QString() : presenter.messages.back().text) << "\n";
                return 1;
            }
        } else if (const auto read = records.ReadRecord(QStringLiteral("CompHouse")); !read.record) {
            err << key.Name() << ": " << read.problem << "\n";
            return 1;
        }
        const QString problem = salvero::test::WholeRecordProblem(*records.last);
        if (!problem.isEmpty()) {
            err << key.Name() << ": the record printed is not whole: " << problem << "\n";
            return 1;
        }
        printed = records.last->Find(u"TPName")->value.toString();
    }
    out << printed << "\n" << began << "\n" << QDateTime::currentMSecsSinceEpoch() << "\n";
    return 0;
}
