// Two copies of the program share one user's databases. SQLite's locking keeps every record whole; a copy
// that finds the file locked waits a little, and when the lock outlasts that, the user is told and nothing
// is lost.
#include "PrintoutRecord.h"
#include "StoreFixture.h"

#include "store/SettingsStore.h"
#include "store/StagingStore.h"

#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace salvero {
namespace {

using test::Sql;

// Two processes each print the company house printout a hundred times, at the same moment.
TEST(TwoCopies, PrintingAtTheSameMomentKeepsEveryRecordWhole) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printouts back";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString staging = dir.filePath(QStringLiteral("Crysprin.mdb"));
    ASSERT_TRUE(
        SetUpDatabase(staging, test::ReadText(test::SourceFile(QStringLiteral("resources/Crysprin.sql")))));
    const QString report = dir.filePath(QStringLiteral("comphosE.rpt"));
    ASSERT_TRUE(QFile::copy(test::SourceFile(QStringLiteral("resources/comphosE.rpt")), report));

    constexpr int kPrintouts = 100;
    QProcess copies[2];
    const QString names[2] = {QStringLiteral("A"), QStringLiteral("B")};
    for (int c = 0; c < 2; ++c) {
        copies[c].start(QStringLiteral(SALVERO_TWO_COPIES_PRINTER),
                        {staging, report, dir.filePath(names[c] + QStringLiteral(".pdf")), names[c],
                         QString::number(kPrintouts)});
    }
    qint64 began[2] = {}, ended[2] = {};
    for (int c = 0; c < 2; ++c) {
        ASSERT_TRUE(copies[c].waitForFinished(240000))
            << "copy " << names[c].toStdString() << " did not finish";
        const QString errors = QString::fromUtf8(copies[c].readAllStandardError());
        EXPECT_EQ(copies[c].exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copies[c].exitCode(), 0) << errors.toStdString();
        // The name on the last printout, and when the copy began and ended printing.
        const QStringList said =
            QString::fromUtf8(copies[c].readAllStandardOutput()).split(QLatin1Char('\n'));
        ASSERT_GE(said.size(), 3) << errors.toStdString();
        EXPECT_TRUE(test::PdfText(dir.filePath(names[c] + QStringLiteral(".pdf"))).contains(said[0]))
            << said[0].toStdString();
        began[c] = said[1].toLongLong();
        ended[c] = said[2].toLongLong();
    }
    EXPECT_LT(std::max(began[0], began[1]), std::min(ended[0], ended[1]))
        << "the copies did not print at once";

    const auto final = ReadStagingRecord(staging, QStringLiteral("CompHouse"));
    ASSERT_TRUE(final);
    EXPECT_EQ(test::WholeRecordProblem(final.Value()), QString());
    EXPECT_EQ(Sql(staging, QStringLiteral("SELECT count(*) FROM CompHouse")).value(0).toInt(), 1);
    EXPECT_EQ(Sql(staging, QStringLiteral("PRAGMA integrity_check")).value(0).toString(),
              QStringLiteral("ok"));
}

// Another connection holding the file's write lock, as another copy of the program does while it saves:
// on its own thread, from Hold() until Release() or the end of the test.
class LockHolder final {
public:
    explicit LockHolder(QString path) : m_path(std::move(path)) {}
    ~LockHolder() { Release(); }

    void Hold(std::chrono::milliseconds atMost) {
        std::promise<bool> locked;
        std::future<bool> isLocked = locked.get_future();
        m_thread = std::thread([this, atMost, &locked] {
            const QString name = QStringLiteral("lock-holder");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(m_path);
                QSqlQuery begin(db);
                locked.set_value(db.open() && begin.exec(QStringLiteral("BEGIN EXCLUSIVE")));
                std::unique_lock lock(m_mutex);
                m_released.wait_for(lock, atMost, [this] { return m_release; });
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        ASSERT_TRUE(isLocked.get());
    }

    void Release() {
        {
            const std::lock_guard lock(m_mutex);
            m_release = true;
        }
        m_released.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    QString m_path;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
};

using LockedDatabase = test::StoreFolder;

TEST_F(LockedDatabase, AShortLockIsWaitedForAndThePrintoutIsStored) {
    LockHolder other(StagingPath());
    other.Hold(std::chrono::milliseconds(600));
    QElapsedTimer clock;
    clock.start();
    const test::PrintoutKey key{QStringLiteral("A"), 1};
    const StoreStatus written =
        WriteStagingRecord(StagingPath(), QStringLiteral("CompHouse"), test::PrintoutFields(key));
    EXPECT_TRUE(written) << DescribeStoreError(written.Error()).toStdString();
    EXPECT_GE(clock.elapsed(), 500);
    const auto read = ReadStagingRecord(StagingPath(), QStringLiteral("CompHouse"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value().Find(u"TPName")->value.toString(), QStringLiteral("A-1"));
}

struct LockedStep {
    const char* name;
    bool staging; // the staging database, else the settings database
    std::function<StoreStatus(const QString& path)> step;
    const char* action; // what the user is told could not be done
};

void PrintTo(const LockedStep& c, std::ostream* os) {
    *os << c.name;
}

class LockHeldOn : public test::StoreFolder, public ::testing::WithParamInterface<LockedStep> {};

TEST_P(LockHeldOn, IsToldAfterAWaitAndChangesNothing) {
    const QString path = GetParam().staging ? StagingPath() : SettingsPath();
    const QByteArray before = test::FileBytes(path);
    LockHolder other(path);
    other.Hold(std::chrono::seconds(30));
    QElapsedTimer clock;
    clock.start();
    const StoreStatus outcome = GetParam().step(path);
    const qint64 waited = clock.elapsed();
    other.Release();

    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.Error().problem, StoreProblem::InUse);
    EXPECT_GE(waited, 2500); // it waited for the other copy before giving up
    EXPECT_LT(waited, 10000);
    const Message told = StoreErrorMessage(outcome.Error(), QString::fromUtf8(GetParam().action));
    EXPECT_TRUE(told.text.contains(QDir::toNativeSeparators(path))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("another copy of this one"))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("Wait a moment and try again"))) << told.text.toStdString();
    EXPECT_EQ(test::FileBytes(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Store, LockHeldOn,
    ::testing::Values(
        LockedStep{"StagingWrite", true,
                   [](const QString& path) {
                       return WriteStagingRecord(path, QStringLiteral("CompHouse"),
                                                 test::PrintoutFields({QStringLiteral("B"), 2}));
                   },
                   "The printout could not be made: its figures could not be stored for the report."},
        LockedStep{"SettingsWrite", false,
                   [](const QString& path) { return WriteSettings(path, Settings{}, kAllSettingsFields); },
                   "The contribution settings could not be saved. The stored settings are unchanged."},
        LockedStep{"SettingsRead", false,
                   [](const QString& path) {
                       const auto read = ReadSettings(path, kAllSettingsFields);
                       return read ? StoreSucceeded() : StoreStatus(read.Error());
                   },
                   "The contribution settings could not be read."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace salvero
