// Two copies of the program share one user's databases. SQLite's locking keeps every record whole; a copy
// that finds the file locked waits a little, and when the lock outlasts that, the user is told and nothing
// is lost.
#include "PrintoutRecord.h"
#include "StoreFixture.h"
#include "support/LockHolder.h"

#include "kit/StoreMessages.h"
#include "store/SettingsStore.h"
#include "store/StagingStore.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace salvero {
namespace {

using test::Sql;

// Every employee's name on a printout: the printout's own name, on the name line and in the two texts.
QStringList NamesOn(const QString& text) {
    static const QRegularExpression name(QStringLiteral("\\b[AB]-\\d+\\b"));
    QStringList names;
    for (auto match = name.globalMatch(text); match.hasNext();)
        names << match.next().captured();
    return names;
}

// Two processes each print the company house printout many times, at the same moment, each printout to a
// PDF file of its own: every printout shows the employee its own copy stored, never the other copy's.
TEST(TwoCopies, PrintingAtTheSameMomentEachPrintsItsOwnEmployee) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printouts back";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString staging = dir.filePath(QStringLiteral("Crysprin.mdb"));
    ASSERT_TRUE(
        SetUpDatabase(staging, StagingSchemaScript()));
    const QString report = dir.filePath(QStringLiteral("comphosE.rpt"));
    ASSERT_TRUE(QFile::copy(test::SourceFile(QStringLiteral("resources/comphosE.rpt")), report));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pdf")));
    const QDir pdfs(dir.filePath(QStringLiteral("pdf")));

    constexpr int kPrintouts = 60;
    QProcess copies[2];
    const QString names[2] = {QStringLiteral("A"), QStringLiteral("B")};
    for (int c = 0; c < 2; ++c) {
        copies[c].start(QStringLiteral(SALVERO_TWO_COPIES_PRINTER),
                        {staging, report, pdfs.path(), names[c], QString::number(kPrintouts)});
    }
    bool finished[2] = {};
    for (int c = 0; c < 2; ++c)
        finished[c] = copies[c].waitForFinished(240000);
    for (int c = 0; c < 2; ++c) {
        if (!finished[c])
            copies[c].kill();
    }
    qint64 began[2] = {}, ended[2] = {};
    for (int c = 0; c < 2; ++c) {
        ASSERT_TRUE(finished[c]) << "copy " << names[c].toStdString() << " did not finish";
        const QString errors = QString::fromUtf8(copies[c].readAllStandardError());
        EXPECT_EQ(copies[c].exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copies[c].exitCode(), 0) << errors.toStdString();
        // The name on the last printout, and when the copy began and ended printing.
        const QStringList said =
            QString::fromUtf8(copies[c].readAllStandardOutput()).split(QLatin1Char('\n'));
        ASSERT_GE(said.size(), 3) << errors.toStdString();
        EXPECT_EQ(said[0], names[c] + QStringLiteral("-%1").arg(kPrintouts - 1));
        began[c] = said[1].toLongLong();
        ended[c] = said[2].toLongLong();
    }
    EXPECT_LT(std::max(began[0], began[1]), std::min(ended[0], ended[1]))
        << "the copies did not print at once";

    // Every printout as the user would read it: its own employee and no other.
    int mixedUp = 0;
    for (const QString& copy : names) {
        for (int i = 0; i < kPrintouts; ++i) {
            const QString own = test::PrintoutKey{copy, i}.Name();
            const QStringList shown = NamesOn(test::PdfText(pdfs.filePath(own + QStringLiteral(".pdf"))));
            const bool right = shown.size() >= 3 && shown.count(own) == shown.size();
            if (!right && ++mixedUp <= 5) {
                ADD_FAILURE() << "the printout of " << own.toStdString() << " shows "
                              << shown.join(QStringLiteral(", ")).toStdString();
            }
        }
    }
    EXPECT_EQ(mixedUp, 0);

    // The staging file keeps the last printout, whole.
    const auto final = ReadStagingRecord(staging, QStringLiteral("CompHouse"));
    ASSERT_TRUE(final);
    EXPECT_EQ(test::WholeRecordProblem(final.Value()), QString());
    EXPECT_EQ(Sql(staging, QStringLiteral("SELECT count(*) FROM CompHouse")).value(0).toInt(), 1);
    EXPECT_EQ(Sql(staging, QStringLiteral("PRAGMA integrity_check")).value(0).toString(),
              QStringLiteral("ok"));
}

using test::LockHolder;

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
    LockHolder::Kind holder;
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
    LockHolder other(path, GetParam().holder);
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
    EXPECT_FALSE(told.text.contains(QStringLiteral("disk"))) << told.text.toStdString();
    EXPECT_EQ(test::FileBytes(path), before);
}

constexpr const char* kPrintoutAction =
    "The printout could not be made: its figures could not be stored for the report.";
constexpr const char* kSaveAction =
    "The contribution settings could not be saved. The stored settings are unchanged.";

StoreStatus StagingWrite(const QString& path) {
    return WriteStagingRecord(path, QStringLiteral("CompHouse"),
                              test::PrintoutFields({QStringLiteral("B"), 2}));
}
StoreStatus PrintStep(const QString& path) {
    StagingRecordSource records(path);
    return records.Write(QStringLiteral("CompHouse"), test::PrintoutFields({QStringLiteral("B"), 2}));
}
StoreStatus SettingsWrite(const QString& path) {
    return WriteSettings(path, Settings{}, kAllSettingsFields);
}
StoreStatus SettingsUpdate(const QString& path) {
    const std::array changed{SettingsField::SkillLevy};
    const auto updated = UpdateSettings(path, Settings{}, changed, kAllSettingsFields);
    return updated ? StoreSucceeded() : StoreStatus(updated.Error());
}

// The write lock held by another copy, or only a read transaction held open by another program: SQLite
// then fails the COMMIT, which must still be told as a file in use, never as a full disk.
INSTANTIATE_TEST_SUITE_P(
    Store, LockHeldOn,
    ::testing::Values(
        LockedStep{"StagingWrite", true, LockHolder::Kind::Exclusive, StagingWrite, kPrintoutAction},
        LockedStep{"PrintStep", true, LockHolder::Kind::Exclusive, PrintStep, kPrintoutAction},
        LockedStep{"SettingsWrite", false, LockHolder::Kind::Exclusive, SettingsWrite, kSaveAction},
        LockedStep{"SettingsUpdate", false, LockHolder::Kind::Exclusive, SettingsUpdate, kSaveAction},
        LockedStep{"SettingsRead", false, LockHolder::Kind::Exclusive,
                   [](const QString& path) {
                       const auto read = ReadSettings(path, kAllSettingsFields);
                       return read ? StoreSucceeded() : StoreStatus(read.Error());
                   },
                   "The contribution settings could not be read."},
        LockedStep{"StagingWriteWhileRead", true, LockHolder::Kind::Reading, StagingWrite, kPrintoutAction},
        LockedStep{"PrintStepWhileRead", true, LockHolder::Kind::Reading, PrintStep, kPrintoutAction},
        LockedStep{"SettingsWriteWhileRead", false, LockHolder::Kind::Reading, SettingsWrite, kSaveAction},
        LockedStep{"SettingsUpdateWhileRead", false, LockHolder::Kind::Reading, SettingsUpdate, kSaveAction}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace salvero
