// two_copies_printer STAGING TEMPLATE PDFS COPY COUNT
// One copy of the program (COPY is A or B) printing COUNT company house printouts as its window does: each
// stores its staging record in STAGING through the report engine's record source, then the engine prints it
// through TEMPLATE to its own PDF file, PDFS/COPY-N.pdf. The record the engine prints must be the one this
// copy's print step wrote: whole, and this copy's employee. The two copies go in step: each stores its
// record of a round, then waits until the other has stored its own before printing it. Prints the name on the
// last printout and when the copy began and ended printing; exit status 0 when every printout was made and
// showed its own record.
#include "PrintoutRecord.h"

#include "platform/ReportEngine.h"
#include "taxrules/TaxYear2010.h"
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

// The engine's record source, keeping the last record the engine was given.
class KeepingSource final : public salvero::ReportRecordSource {
public:
    explicit KeepingSource(const QString& path) : staging(path) {}
    salvero::ReportRecordRead ReadRecord(const QString& table) override {
        salvero::ReportRecordRead read = staging.ReadRecord(table);
        last = read.record;
        return read;
    }
    salvero::StagingRecordSource staging;
    std::optional<salvero::ReportRecord> last;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        err << "usage: two_copies_printer STAGING TEMPLATE PDFS COPY COUNT\n";
        return 2;
    }
    const QString staging = args[1];
    const QDir pdfs(args[3]);
    const int count = args[5].toInt();

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    salvero::test::RecordingPresenter presenter;
    KeepingSource records(staging);
    salvero::ReportEngine engine(printer, records, presenter, salvero::TaxYear2010);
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

    // A copy that gives up says so, so that the other does not wait for it.
    const QString stopped = folder.filePath(args[4] + QStringLiteral(".stopped"));
    const QString otherStopped = folder.filePath(other + QStringLiteral(".stopped"));
    const auto stop = [&stopped] {
        QFile marker(stopped);
        marker.open(QIODevice::WriteOnly);
        return 1;
    };

    QString printed;
    const qint64 began = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        const salvero::test::PrintoutKey key{args[4], i};
        // The print step as a window takes it: the record stored through the engine's source, then the run.
        const salvero::StoreStatus written =
            records.staging.Write(QStringLiteral("CompHouse"), salvero::test::PrintoutFields(key));
        if (!written) {
            err << key.Name() << ": " << salvero::DescribeStoreError(written.Error()) << "\n";
            return stop();
        }
        // Both copies' records are stored before either prints: whichever stored first finds the other's
        // record in the file by the time its engine runs, as when two clerks press Print together.
        QFile stored(folder.filePath(key.Name() + QStringLiteral(".stored")));
        if (!stored.open(QIODevice::WriteOnly)) {
            err << "cannot write " << stored.fileName() << "\n";
            return stop();
        }
        stored.close();
        const QString otherStored = folder.filePath(QStringLiteral("%1-%2.stored").arg(other).arg(i));
        const QDeadlineTimer roundDeadline(60000);
        while (!QFileInfo::exists(otherStored)) {
            if (roundDeadline.hasExpired() || QFileInfo::exists(otherStopped)) {
                err << "the other copy stopped before printout " << i << "\n";
                return stop();
            }
            QThread::msleep(1);
        }
        printer.setOutputFileName(pdfs.filePath(key.Name() + QStringLiteral(".pdf")));
        records.last.reset();
        if (!engine.Run()) {
            err << key.Name() << ": "
                << (presenter.messages.empty() ? QString() : presenter.messages.back().text) << "\n";
            return stop();
        }
        if (!records.last) {
            err << key.Name() << ": the engine printed without reading its record\n";
            return stop();
        }
        const QString problem = salvero::test::WholeRecordProblem(*records.last);
        if (!problem.isEmpty()) {
            err << key.Name() << ": the record printed is not whole: " << problem << "\n";
            return stop();
        }
        printed = records.last->Find(u"TPName")->value.toString();
        if (printed != key.Name()) {
            err << key.Name() << ": the printout shows " << printed << "'s record\n";
            return stop();
        }
    }
    out << printed << "\n" << began << "\n" << QDateTime::currentMSecsSinceEpoch() << "\n";
    return 0;
}
