/*
 * Tests that SetUpDatabase runs a schema script against a database file. It creates an absent file
 * with one record in every staging table. Run again, it restores missing tables and records, keeps
 * stored values, and applies an added-field statement only where the field is lacking. A failing
 * script leaves no new file, and an existing file keeps every byte. The fixture gives each test
 * its own temporary folder and both schema scripts. The remaining tests cover splitting a script
 * into statements and the databases shipped in the built application folder.
 */
#include "store/DatabaseSetup.h"
#include "store/SettingsStore.h"
#include "store/StagingSchema.h"
#include "store/StagingStore.h"

#include "StoreFixture.h"

#include <QFileInfo>

namespace salvero {
namespace {

using test::FileBytes;
using test::ReadText;
using test::SourceFile;
using test::Sql;

// Each test gets a fresh QTemporaryDir, so files with the same names in different tests never
// meet; Path joins a name onto that folder.
class DatabaseSetupTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString settingsSql = SettingsSchemaScript();
    QString stagingSql = StagingSchemaScript();
    QTemporaryDir m_dir;
};

TEST_F(DatabaseSetupTest, AnAbsentFileIsCreatedWithEveryTableAndItsRecord) {
    const auto outcome = SetUpDatabase(Path(QStringLiteral("Crysprin.mdb")), stagingSql);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome.Value(), SetupOutcome::Created);
    // Creation must leave exactly one record in each staging table, so every count(*) is 1.
    for (const StagingTable& table : StagingTables())
        EXPECT_EQ(Sql(Path(QStringLiteral("Crysprin.mdb")),
                      QStringLiteral("SELECT count(*) FROM %1").arg(table.name))
                      .value(0)
                      .toInt(),
                  1);
}

TEST_F(DatabaseSetupTest, RunningAgainAddsWhatIsMissingAndKeepsEveryValue) {
    const QString settings = Path(QStringLiteral("Settings.mdb"));
    const QString staging = Path(QStringLiteral("Crysprin.mdb"));
    ASSERT_TRUE(SetUpDatabase(settings, settingsSql));
    ASSERT_TRUE(SetUpDatabase(staging, stagingSql));
    // The settings file holds values other than the defaults before it is run again, so the byte
    // comparison below covers a filled file.
    ASSERT_TRUE(WriteSettings(settings, Settings{7.5, 0.75, 2, 2, 2, 1, 1, 15000}, kAllSettingsFields));
    Sql(staging, QStringLiteral("UPDATE IRP5Mon SET Employee = ' For : kept'"));
    // An older installation: a table of a later release is absent, another has lost its record.
    Sql(staging, QStringLiteral("DROP TABLE CompHouse"));
    // The compcar table stays but is empty, so the rerun has to put its one record back without
    // creating the table.
    Sql(staging, QStringLiteral("DELETE FROM compcar"));

    // A settings file that already has everything must be reported Updated, yet its bytes must not
    // change.
    const QByteArray settingsBefore = FileBytes(settings);
    const auto again = SetUpDatabase(settings, settingsSql);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Value(), SetupOutcome::Updated);
    EXPECT_EQ(FileBytes(settings), settingsBefore);
    EXPECT_EQ(ReadSettings(settings, kAllSettingsFields).Value(),
              (Settings{7.5, 0.75, 2, 2, 2, 1, 1, 15000}));

    // The staging rerun restores CompHouse and the compcar record, but must not overwrite the
    // IRP5Mon text written earlier.
    ASSERT_TRUE(SetUpDatabase(staging, stagingSql));
    EXPECT_EQ(Sql(staging, QStringLiteral("SELECT Employee FROM IRP5Mon")).value(0).toString(),
              QStringLiteral(" For : kept"));
    EXPECT_EQ(Sql(staging, QStringLiteral("SELECT count(*) FROM CompHouse")).value(0).toInt(), 1);
    EXPECT_EQ(Sql(staging, QStringLiteral("SELECT count(*) FROM compcar")).value(0).toInt(), 1);
}

// A field added to a table since a release made it: the script adds it where the table lacks it, in any of
// the ways SQL writes the statement, and passes over it where the table has it.
class AddedFieldTest : public DatabaseSetupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AddedFieldTest, ReachesAnOlderTableOnceAndKeepsItsValues) {
    const QString file = Path(QStringLiteral("Crysprin.mdb"));
    // An older table: one stored row and only the field a.
    ASSERT_TRUE(SetUpDatabase(file, QStringLiteral("CREATE TABLE t (a TEXT NOT NULL DEFAULT '');"
                                                   "INSERT INTO t (a) VALUES ('kept');")));
    // On the older file the CREATE ... IF NOT EXISTS does nothing, so only the parameter's ALTER
    // can add Added; for example "alter table t add added" followed by " REAL NOT NULL DEFAULT
    // 0;".
    const QString script = QStringLiteral("CREATE TABLE IF NOT EXISTS t (a TEXT NOT NULL DEFAULT '', "
                                          "Added REAL NOT NULL DEFAULT 0);\n") +
                           QLatin1String(GetParam()) + QStringLiteral(" REAL NOT NULL DEFAULT 0;");
    // The first run adds the field. The second run must pass over the ALTER, which SQLite would
    // reject as a duplicate column.
    for (int run = 0; run < 2; ++run) {
        const auto outcome = SetUpDatabase(file, script);
        ASSERT_TRUE(outcome) << run << ": " << outcome.Error().detail.toStdString();
        const QVariantList rows = Sql(file, QStringLiteral("SELECT a || '|' || Added FROM t"));
        ASSERT_EQ(rows.size(), 1);
        // The kept row takes the default 0, and concatenating a REAL renders it as 0.0, giving
        // "kept|0.0".
        EXPECT_EQ(rows[0].toString(), QStringLiteral("kept|0.0"));
    }
    // A new file: the table made whole, the statement passed over.
    ASSERT_TRUE(SetUpDatabase(Path(QStringLiteral("new.mdb")), script));
    // In a new file the CREATE already makes both fields, so the ALTER must be skipped without
    // error; table_info then counts 2.
    EXPECT_EQ(
        Sql(Path(QStringLiteral("new.mdb")), QStringLiteral("SELECT count(*) FROM pragma_table_info('t')"))
            .value(0)
            .toInt(),
        2);
}

// The spellings vary keyword case, drop COLUMN, quote both names, add extra spaces and a newline,
// and write the field as ADDED, which must still match Added.
INSTANTIATE_TEST_SUITE_P(Statements, AddedFieldTest,
                         ::testing::Values("ALTER TABLE t ADD COLUMN Added", "alter table t add added",
                                           "ALTER TABLE \"t\" ADD COLUMN \"Added\"",
                                           "ALTER  TABLE t\n  ADD COLUMN ADDED"));

TEST_F(DatabaseSetupTest, AFailingScriptLeavesNoFileBehind) {
    const QString file = Path(QStringLiteral("Settings.mdb"));
    // The appended INSERT names a table that does not exist, so the last statement fails after all
    // the settings tables have been made.
    const auto outcome =
        SetUpDatabase(file, settingsSql + QStringLiteral("\nINSERT INTO Nowhere VALUES (1);"));
    ASSERT_FALSE(outcome);
    // The error detail carries the database's message, which names the missing table.
    EXPECT_TRUE(outcome.Error().detail.contains(QStringLiteral("Nowhere")));
    // None of the work done before the failure remains, not even the file itself.
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(DatabaseSetupTest, AFailingScriptLeavesAnExistingFileUnchanged) {
    const QString file = Path(QStringLiteral("Crysprin.mdb"));
    // A compcar table of some other making, empty and without defaults: the script's tables before it are
    // created, then adding its record fails.
    ASSERT_TRUE(SetUpDatabase(file, QStringLiteral("CREATE TABLE compcar (TPName TEXT NOT NULL);")));
    const QByteArray before = FileBytes(file);
    ASSERT_FALSE(SetUpDatabase(file, stagingSql));
    // The whole run is rolled back, so the tables made before compcar leave no trace in the bytes.
    EXPECT_EQ(FileBytes(file), before);
}

// Semicolons inside a quoted literal ('x;y') or a -- comment do not split statements. The doubled
// quote in 'it''s' stays inside its literal. Comments, trailing semicolons and blank lines produce
// nothing.
TEST(SplitSqlStatements, SplitsAtSemicolonsOutsideQuotesAndDropsComments) {
    const QStringList statements = SplitSqlStatements(QStringLiteral(
        "-- the user's table; with a comment\nCREATE TABLE a (t TEXT DEFAULT 'x;y'); -- trailing\n"
        "INSERT INTO a VALUES ('it''s');\n\n"));
    EXPECT_EQ(statements, (QStringList{QStringLiteral("CREATE TABLE a (t TEXT DEFAULT 'x;y')"),
                                       QStringLiteral("INSERT INTO a VALUES ('it''s')")}));
}

TEST(BuiltApplicationFolder, HoldsBothDatabases) {
    const QString app = qEnvironmentVariable("SALVERO_APP_DIR");
    // Outside CTest the variable is unset, so the test skips instead of failing.
    if (app.isEmpty())
        GTEST_SKIP() << "SALVERO_APP_DIR is set by CTest";
    EXPECT_TRUE(ReadSettings(QDir(app).filePath(QStringLiteral("Settings.mdb")), kAllSettingsFields));
    for (const StagingTable& table : StagingTables())
        EXPECT_TRUE(ReadStagingRecord(QDir(app).filePath(QStringLiteral("Crysprin.mdb")), table.name))
            << table.name.toStdString();
}

} // namespace
} // namespace salvero
