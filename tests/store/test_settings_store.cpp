/*
 * Checks the settings store against the settings database held in the fixture's folder.
 * ReadSettings and WriteSettings take a set of fields and touch only those. UpdateSettings writes
 * the changed fields and reads back the others in one step, and no call leaves a connection open.
 * A table of broken files drives both a read test and a write test, which check the reported
 * StoreProblem, the table or field named, the message words, and that a failed write leaves the
 * bytes unchanged. A folder without write permission must be reported as the folder, not as the
 * file.
 */
#include "store/SettingsStore.h"

#include "StoreFixture.h"
#include "support/RecordingPresenter.h"

#include "kit/StoreMessages.h"
#include "store/DatabaseFile.h"
#include "store/StagingStore.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace salvero {
namespace {

using test::FileBytes;
using test::Sql;

// Adds nothing to the folder fixture; it names the suite and is the base of the broken-file and
// read-only-folder suites below.
class SettingsStoreTest : public test::StoreFolder {};

TEST_F(SettingsStoreTest, NewInstallationHoldsTheEmployersDefaults) {
    // By the other tests, the fields of Settings run in the order of the Setup columns:
    // PensionCont, EmployerPenCont, EmployeeUIF, EmployerUIF, SkillLevy, ProvCont,
    // EmployerProvCont, UIFLimit. So the installed record holds 1 in the two UIF fields and
    // SkillLevy, and 12478 in UIFLimit.
    const auto read = ReadSettings(SettingsPath(), kAllSettingsFields);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value(), (Settings{0, 0, 1, 1, 1, 0, 0, 12478}));
}

TEST_F(SettingsStoreTest, EveryFieldRoundTripsWithItsDecimals) {
    // Values such as 0.1 and 1.05 have no exact binary form, yet they must compare equal after the
    // round trip, so nothing between write and read may round them.
    const Settings stored{7.5, 0.75, 1.25, 0.1, 1.05, 2.5, 12.125, 12478.37};
    ASSERT_TRUE(WriteSettings(SettingsPath(), stored, kAllSettingsFields));
    const auto read = ReadSettings(SettingsPath(), kAllSettingsFields);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value(), stored); // exact: 0.75 stays 0.75
}

TEST_F(SettingsStoreTest, TaxCheckWriteLeavesThePensionAndProvidentFields) {
    // Worked case: the first write sets all eight fields. The second writes only the four
    // contribution fields (EmployeeUIF, EmployerUIF, SkillLevy, UIFLimit), so 0.75, 2, 1.5 and
    // 15000 replace those while 7.5, 10, 5 and 6 survive.
    ASSERT_TRUE(WriteSettings(SettingsPath(), Settings{7.5, 10, 0, 0, 0, 5, 6, 0}, kAllSettingsFields));
    ASSERT_TRUE(WriteSettings(SettingsPath(), Settings{0, 0, 0.75, 2, 1.5, 0, 0, 15000},
                              kContributionSettingsFields));
    const auto read = ReadSettings(SettingsPath(), kAllSettingsFields);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value(), (Settings{7.5, 10, 0.75, 2, 1.5, 5, 6, 15000}));
}

TEST_F(SettingsStoreTest, ReadTakesOnlyTheFieldsAsked) {
    ASSERT_TRUE(WriteSettings(SettingsPath(), Settings{7.5, 10, 1, 1, 1, 5, 6, 12478}, kAllSettingsFields));
    // Fields not asked come back as 0 rather than the stored 7.5, 10, 5 and 6, so a caller must
    // not treat them as read.
    const auto read = ReadSettings(SettingsPath(), kContributionSettingsFields);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value(), (Settings{0, 0, 1, 1, 1, 0, 0, 12478}));
}

TEST_F(SettingsStoreTest, NothingHoldsTheDatabaseOpenBetweenCalls) {
    // A read, a write and a failing read of a missing file; after all three Qt must list no
    // connection, so the failure path removes its connection too.
    ASSERT_TRUE(ReadSettings(SettingsPath(), kAllSettingsFields));
    ASSERT_TRUE(WriteSettings(SettingsPath(), Settings{}, kContributionSettingsFields));
    ASSERT_FALSE(ReadSettings(Path(QStringLiteral("none.mdb")), kAllSettingsFields));
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

TEST_F(SettingsStoreTest, AFolderNameWithUriCharactersIsUsedAsIs) {
    // Space, '#', '%' and '?' would change the meaning of a URI, so the path must reach the
    // database as a plain file name.
    const QString folder = Path(QStringLiteral("a b#c%20d?e"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("Settings.mdb"));
    // Reading a missing file fails and must not leave an empty database in its place.
    ASSERT_FALSE(ReadSettings(file, kAllSettingsFields));
    EXPECT_FALSE(QFileInfo::exists(file)) << "a missing database must not be created";
    ASSERT_TRUE(QFile::copy(SettingsPath(), file));
    // Only the copy changes: its EmployeeUIF becomes 0.75 while the fixture's file keeps its
    // default of 1.
    ASSERT_TRUE(WriteSettings(file, Settings{0, 0, 0.75, 0, 0, 0, 0, 0}, kContributionSettingsFields));
    EXPECT_EQ(ReadSettings(file, kAllSettingsFields).Value().EmployeeUIF, 0.75);
    EXPECT_EQ(ReadSettings(SettingsPath(), kAllSettingsFields).Value().EmployeeUIF, 1.0);
}

TEST_F(SettingsStoreTest, AValueThatIsNoNumberIsRefusedAndNothingIsWritten) {
    // Bytes taken before the write prove that the NaN is caught before anything touches the file.
    const QByteArray before = FileBytes(SettingsPath());
    Settings values{0, 0, 0.5, 0.5, 0.5, 0, 0, 1000};
    values.UIFLimit = std::numeric_limits<double>::quiet_NaN();
    const auto written = WriteSettings(SettingsPath(), values, kContributionSettingsFields);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().problem, StoreProblem::NotANumber);
    EXPECT_EQ(written.Error().name, QStringLiteral("UIFLimit"));
    EXPECT_EQ(FileBytes(SettingsPath()), before);
}

TEST_F(SettingsStoreTest, AFailureReachesTheUserAsAnErrorBoxNamingTheFile) {
    // A name that never existed, so the read fails with FileMissing.
    const QString missing = Path(QStringLiteral("Settings.mdb.gone"));
    const auto read = ReadSettings(missing, kAllSettingsFields);
    ASSERT_FALSE(read);
    test::RecordingPresenter presenter;
    // The recording presenter keeps messages instead of showing them; exactly one error box is
    // expected, led by the action text and naming the native path and the cause.
    ShowStoreError(presenter, nullptr, read.Error(), SettingsReadFailedText());
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(presenter.messages[0].text.startsWith(SettingsReadFailedText()));
    EXPECT_TRUE(presenter.messages[0].text.contains(QDir::toNativeSeparators(missing)));
    EXPECT_TRUE(presenter.messages[0].text.contains(QStringLiteral("was not found")));
}

// Each way the settings file can be broken, what reading and writing then say, and that a failed write
// leaves the file byte for byte as it was.
struct BrokenFile {
    // Case label, printed by PrintTo and used as the instantiated test's name.
    const char* name;
    // Damages the fixture's file in place before either test of the suite runs.
    std::function<void(const QString& path)> breakIt;
    // False where reading still works and only writing is refused, as for a read-only file.
    bool readFails;
    StoreProblem problem; // of the failing calls
    const char* field;    // the table or field the message names, or ""
    const char* words;    // what the message says
};

// Lets gtest print a case by its label instead of the raw bytes of the struct.
void PrintTo(const BrokenFile& c, std::ostream* os) {
    *os << c.name;
}

// The Setup columns with no constraints, so that after a drop and re-create a record holding NULL
// can be inserted.
const QString kOldSetupWithoutConstraints = QStringLiteral(
    "CREATE TABLE Setup (PensionCont REAL, EmployerPenCont REAL, EmployeeUIF REAL, EmployerUIF REAL, "
    "SkillLevy REAL, ProvCont REAL, EmployerProvCont REAL, UIFLimit REAL)");

// Seven cases. Each case's problem is expected from the read where readFails holds, and from the
// contribution-field write in every case but NullField, whose write succeeds.
const BrokenFile kBrokenFiles[] = {
    {"Missing", [](const QString& p) { QFile::remove(p); }, true, StoreProblem::FileMissing, "",
     "was not found"},
    {"CorruptBytes",
     [](const QString& p) {
         // Truncates the file and fills it with 4096 copies of one byte, so nothing of the
         // database remains.
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write(QByteArray(4096, '\x5a'));
     },
     true, StoreProblem::Damaged, "", "is damaged"},
    {"ReadOnly",
     // As an administrator the program would write through permissions; a file marked read-only is refused
     // all the same.
     [](const QString& p) { QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadGroup); },
     false, StoreProblem::ReadOnly, "", "is read-only"},
    {"MissingTable", [](const QString& p) { Sql(p, QStringLiteral("DROP TABLE Setup")); }, true,
     StoreProblem::TableMissing, "Setup", "has no table"},
    {"EmptyTable", [](const QString& p) { Sql(p, QStringLiteral("DELETE FROM Setup")); }, true,
     StoreProblem::RecordMissing, "Setup", "holds no record"},
    {"MissingField",
     [](const QString& p) { Sql(p, QStringLiteral("ALTER TABLE Setup DROP COLUMN SkillLevy")); }, true,
     StoreProblem::FieldMissing, "SkillLevy", "lacks the field"},
    {"NullField",
     [](const QString& p) {
         // Setup is rebuilt without constraints, and its one record holds NULL in the fourth
         // column, EmployerUIF, which the read must name.
         Sql(p, QStringLiteral("DROP TABLE Setup"));
         Sql(p, kOldSetupWithoutConstraints);
         Sql(p, QStringLiteral("INSERT INTO Setup VALUES (0, 0, 1, NULL, 1, 0, 0, 12478)"));
     },
     true, StoreProblem::FieldEmpty, "EmployerUIF", "holds no value"},
};

// Joins the folder fixture with one BrokenFile case per test.
class BrokenSettingsFile : public SettingsStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenSettingsFile, ReadFailsWithItsReason) {
    // The damage is done to the fixture's file before any store call.
    GetParam().breakIt(SettingsPath());
    const auto read = ReadSettings(SettingsPath(), kAllSettingsFields);
    // A read-only file must still read; its refusal is checked by the write test.
    if (!GetParam().readFails) {
        EXPECT_TRUE(read);
        return;
    }
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().problem, GetParam().problem);
    // A case whose field is "" expects the error to name nothing.
    EXPECT_EQ(read.Error().name, QLatin1String(GetParam().field));
    // The message must show the path with native separators as well as the case's words.
    const Message message = StoreErrorMessage(read.Error(), SettingsReadFailedText());
    EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(SettingsPath())))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QLatin1String(GetParam().words))) << message.text.toStdString();
}

TEST_P(BrokenSettingsFile, WriteFailsAndLeavesTheFileAsItWas) {
    GetParam().breakIt(SettingsPath());
    // For Missing the file is absent before the write and must stay absent, so a failed write
    // never creates it.
    const bool existed = QFileInfo::exists(SettingsPath());
    const QByteArray before = FileBytes(SettingsPath());
    // The tax-check windows' write: the NULL field is among the four, the dropped SkillLevy too.
    const auto written =
        WriteSettings(SettingsPath(), Settings{0, 0, 0.5, 0.5, 0.5, 0, 0, 9999}, kContributionSettingsFields);
    // Only the NullField case reports FieldEmpty.
    if (GetParam().problem == StoreProblem::FieldEmpty) {
        // Writing a value into an empty field repairs it rather than failing.
        EXPECT_TRUE(written);
        // The NULL EmployerUIF now holds the 0.5 just written.
        EXPECT_EQ(ReadSettings(SettingsPath(), kAllSettingsFields).Value().EmployerUIF, 0.5);
        return;
    }
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().problem, GetParam().problem);
    EXPECT_EQ(QFileInfo::exists(SettingsPath()), existed);
    // For a missing file both reads of the bytes see the same absent file.
    EXPECT_EQ(FileBytes(SettingsPath()), before);
    const Message message = StoreErrorMessage(written.Error(), SettingsWriteFailedText());
    EXPECT_TRUE(message.text.contains(QLatin1String(GetParam().words))) << message.text.toStdString();
}

// Case labels become test names, as in Settings/BrokenSettingsFile.ReadFailsWithItsReason/Missing.
INSTANTIATE_TEST_SUITE_P(Settings, BrokenSettingsFile, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a save after a failed read: the changed settings written, the others read, in one step ----

TEST_F(SettingsStoreTest, UpdateWritesOnlyTheChangedAndAnswersWithTheStoredOthers) {
    const Settings office{7.5, 10, 1, 1, 1, 2.5, 3, 12478};
    ASSERT_TRUE(WriteSettings(SettingsPath(), office, kAllSettingsFields));
    // Only SkillLevy is written; the zeros in the other seven fields of the given Settings must
    // not reach the file.
    const std::array changed{SettingsField::SkillLevy};
    // Stand-ins of 0 in every field but the one typed.
    const auto updated =
        UpdateSettings(SettingsPath(), Settings{0, 0, 0, 0, 1.25, 0, 0, 0}, changed, kAllSettingsFields);
    ASSERT_TRUE(updated) << DescribeStoreError(updated.Error()).toStdString();
    Settings expected = office;
    expected.SkillLevy = 1.25;
    // The answer is the stored office values with SkillLevy set to 1.25, the same as a fresh read
    // of the file gives.
    EXPECT_EQ(updated.Value(), expected);
    EXPECT_EQ(ReadSettings(SettingsPath(), kAllSettingsFields).Value(), expected);
}

TEST_F(SettingsStoreTest, UpdateThatCannotReadTheOthersWritesNothing) {
    // Setup rebuilt without constraints so EmployerUIF can hold NULL beside stored values.
    Sql(SettingsPath(), QStringLiteral("DROP TABLE Setup"));
    Sql(SettingsPath(), kOldSetupWithoutConstraints);
    Sql(SettingsPath(), QStringLiteral("INSERT INTO Setup VALUES (7.5, 10, 1, NULL, 1, 0, 0, 12478)"));
    const QByteArray before = FileBytes(SettingsPath());
    const std::array skills{SettingsField::SkillLevy};
    // The contribution fields read back include EmployerUIF, so the update fails with FieldEmpty
    // naming it; the unchanged bytes show SkillLevy was not written first.
    const auto refused = UpdateSettings(SettingsPath(), Settings{}, skills, kContributionSettingsFields);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Error().problem, StoreProblem::FieldEmpty);
    EXPECT_EQ(refused.Error().name, QStringLiteral("EmployerUIF"));
    EXPECT_EQ(FileBytes(SettingsPath()), before);

    // Typing the empty setting itself repairs the record.
    const std::array employerUif{SettingsField::EmployerUIF};
    // Writing EmployerUIF itself succeeds, and the answer carries the rest as stored: 7.5, 10, 1,
    // the new 0.5, 1, 0, 0, 12478.
    const auto repaired =
        UpdateSettings(SettingsPath(), Settings{0, 0, 0, 0.5, 0, 0, 0, 0}, employerUif, kAllSettingsFields);
    ASSERT_TRUE(repaired) << DescribeStoreError(repaired.Error()).toStdString();
    EXPECT_EQ(repaired.Value(), (Settings{7.5, 10, 1, 0.5, 1, 0, 0, 12478}));
}

// Qt's driver reports a failed COMMIT through QSqlDatabase without SQLite's result code; the engine's words
// still tell a lock from a full disk.
TEST_F(SettingsStoreTest, AFailureWithoutAResultCodeIsToldByTheEnginesWords) {
    // ErrorFrom is a member of an open file, so the settings file is opened for writing only to
    // call it.
    auto file = DatabaseFile::Open(SettingsPath(), OpenFor::Writing);
    ASSERT_TRUE(file);
    // Builds a commit failure whose driver text is the given words, passing WriteFailed as the
    // problem to use when the words are not recognised.
    const auto problem = [&](const char* words) {
        return file.Value()
            ->ErrorFrom(QSqlError(QStringLiteral("Unable to commit transaction"), QLatin1String(words),
                                  QSqlError::TransactionError),
                        StoreProblem::WriteFailed)
            .problem;
    };
    // Both lock texts map to InUse; the disk-full text is no lock and keeps the fallback
    // WriteFailed.
    EXPECT_EQ(problem("database is locked"), StoreProblem::InUse);
    EXPECT_EQ(problem("database table is locked"), StoreProblem::InUse);
    EXPECT_EQ(problem("database or disk is full"), StoreProblem::WriteFailed);
}

// ---- a folder that may not be written, holding a file that may ----

class ReadOnlyFolder : public SettingsStoreTest {
protected:
    void SetUp() override {
        SettingsStoreTest::SetUp();
        // Kept so TearDown can put the folder's bits back.
        m_folderPermissions = QFile::permissions(m_dir.path());
        // The owner's write bit cleared, which holds for an administrator too.
        QFile::setPermissions(m_dir.path(),
                              m_folderPermissions & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                      QFileDevice::WriteGroup | QFileDevice::WriteOther));
    }
    // Restores the bits taken in SetUp; without this the folder would stay unwritable after the
    // test.
    void TearDown() override { QFile::setPermissions(m_dir.path(), m_folderPermissions); }

    QFileDevice::Permissions m_folderPermissions;
};

TEST_F(ReadOnlyFolder, IsNamedAsTheFolderAndNothingIsWritten) {
    // The file itself stays writable, so any refusal can only come from the folder.
    ASSERT_TRUE(QFileInfo(SettingsPath()).isWritable());
    const QByteArray settingsBefore = FileBytes(SettingsPath());
    // The staging file lies in the same folder and is checked the same way.
    const QByteArray stagingBefore = FileBytes(StagingPath());
    EXPECT_TRUE(ReadSettings(SettingsPath(), kAllSettingsFields)); // reading needs no journal

    // Collects each failed write with the action text its message uses. A write that wrongly
    // succeeds adds nothing and is caught by the count below.
    const std::vector<std::pair<StoreError, QString>> failures = [&] {
        std::vector<std::pair<StoreError, QString>> told;
        const auto settings = WriteSettings(SettingsPath(), Settings{}, kAllSettingsFields);
        EXPECT_FALSE(settings);
        if (!settings)
            told.emplace_back(settings.Error(), SettingsWriteFailedText());
        const auto staging = WriteStagingRecord(StagingPath(), QStringLiteral("CompHouse"),
                                                {{QStringLiteral("TPName"), QStringLiteral("Alice")}});
        EXPECT_FALSE(staging);
        if (!staging)
            told.emplace_back(staging.Error(), StagingWriteFailedText());
        return told;
    }();
    for (const auto& [error, action] : failures) {
        // Each failure must name the folder's native path as read-only and mention the file, but
        // never call the file itself read-only.
        EXPECT_EQ(error.problem, StoreProblem::FolderReadOnly);
        const QString text = StoreErrorMessage(error, action).text;
        EXPECT_TRUE(text.contains(QStringLiteral("The folder %1 is read-only")
                                      .arg(QDir::toNativeSeparators(QFileInfo(error.file).absolutePath()))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(error.file))) << text.toStdString();
        EXPECT_FALSE(text.contains(
            QStringLiteral("the file %1 is read-only").arg(QDir::toNativeSeparators(error.file)),
            Qt::CaseInsensitive))
            << text.toStdString();
    }
    // Two entries prove that both writes failed and that the loop above checked both.
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(FileBytes(SettingsPath()), settingsBefore);
    EXPECT_EQ(FileBytes(StagingPath()), stagingBefore);
}

} // namespace
} // namespace salvero
