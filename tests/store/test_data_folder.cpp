// An installed program's application folder is read-only: each user's databases and About preference live
// in the user's own data folder, made on the first start from the installed files. A writable (portable or
// development) folder keeps everything in itself.
#include "PrintoutRecord.h"
#include "StoreFixture.h"

#include "kit/StoreMessages.h"
#include "platform/AppPaths.h"
#include "platform/Translation.h"
#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "store/DataFolder.h"
#include "store/SettingsStore.h"
#include "store/StagingStore.h"
#include "taxrules/TaxYear2010.h"

#include "support/RecordingPresenter.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QPrinter>
#include <QStandardPaths>

namespace salvero {
namespace {

using test::ReadText;
using test::SourceFile;
using test::Sql;

// A temporary root holding an installed application folder ("app": the databases, the schemas, the company
// house template) and a user's home, whose data folder does not exist yet.
class DataFolderTest : public ::testing::Test {
protected:
    // Builds each database from its schema script and writes the same script beside it as a .sql
    // file, then copies the company house template from the source tree, so the folder holds what
    // an installation ships.
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("app")));
        for (const auto& [name, script] :
             {std::pair{"Settings", SettingsSchemaScript()}, std::pair{"Crysprin", StagingSchemaScript()}}) {
            ASSERT_TRUE(SetUpDatabase(AppFile(QStringLiteral("%1.mdb").arg(QLatin1String(name))), script));
            QFile sql(AppFile(QStringLiteral("%1.sql").arg(QLatin1String(name))));
            ASSERT_TRUE(sql.open(QIODevice::WriteOnly));
            // Comparing the byte count makes a short write fail the set-up rather than leave a
            // cut-off schema.
            ASSERT_EQ(sql.write(script.toUtf8()), script.toUtf8().size());
        }
        ASSERT_TRUE(QFile::copy(SourceFile(QStringLiteral("resources/comphosE.rpt")),
                                AppFile(QStringLiteral("comphosE.rpt"))));
    }

    void TearDown() override { SetWritable(AppDir(), true); } // so the folder can be removed

    QString AppDir() const { return m_root.filePath(QStringLiteral("app")); }
    QString AppFile(const QString& name) const { return QDir(AppDir()).filePath(name); }
    // Only a path: nothing here makes this folder, so each test starts with no data folder.
    QString UserDataDir() const { return m_root.filePath(QStringLiteral("home/.local/share/Salvero 2010")); }

    // The folder and its files, read-only as a package installs them (the owner's write bit cleared, which
    // holds for root too) or writable again.
    static void SetWritable(const QString& dir, bool writable) {
        // Qt reports the owner's and the current user's write flags apart, so both are set or
        // cleared together.
        const auto write = QFileDevice::WriteOwner | QFileDevice::WriteUser;
        // Only the files directly in the folder; folders inside it keep their permissions.
        QDirIterator files(dir, QDir::Files);
        while (files.hasNext()) {
            const QString file = files.next();
            QFile::setPermissions(file, writable ? QFile::permissions(file) | write
                                                 : QFile::permissions(file) & ~write);
        }
        // The folder's own flag decides whether files can be made in it or removed from it.
        QFile::setPermissions(dir,
                              writable ? QFile::permissions(dir) | write : QFile::permissions(dir) & ~write);
    }

    // What the installation holds, byte for byte, to prove the program leaves it alone.
    QStringList Contents(const QString& dir) const {
        QStringList listing;
        // Hidden files count too, so a hidden work file left in the folder would change the
        // listing.
        QDirIterator files(dir, QDir::Files | QDir::Hidden);
        while (files.hasNext()) {
            const QString file = files.next();
            QFile in(file);
            EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
            // One entry per file: its name, a space and the SHA-1 of its bytes in hex.
            listing << QFileInfo(file).fileName() + QLatin1Char(' ') +
                           QString::fromLatin1(
                               QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha1).toHex());
        }
        // Sorted because the iterator's order is not fixed, so two listings of the same files
        // compare equal.
        listing.sort();
        return listing;
    }

    // One start of the installed program: the folders it chooses and what it tells the user.
    AppPaths Start() {
        // Each call replaces m_told, so a test that starts twice sees only the second start's
        // messages.
        const AppPaths paths = ChooseAppPaths(AppDir(), UserDataDir());
        m_told = DataFolderMessages(PrepareDataFolder(paths));
        return paths;
    }

    QTemporaryDir m_root;
    std::vector<Message> m_told;
};

TEST_F(DataFolderTest, FirstStartMakesTheUsersFilesFromTheInstalledOnes) {
    // The office set its own UIF limit in the installed settings before installing for everyone.
    Sql(AppFile(QStringLiteral("Settings.mdb")), QStringLiteral("UPDATE Setup SET UIFLimit = 14872"));
    // A preference kept in the installed folder, to show below that it reaches the user's folder
    // unchanged.
    QFile preference(AppFile(QStringLiteral("Salvero2010.ini")));
    ASSERT_TRUE(preference.open(QIODevice::WriteOnly));
    preference.write("[General]\nShowAboutAtStartup=false\n");
    preference.close();
    // Made read-only only after every installed file is in place, so the start has to pick a
    // separate data folder.
    SetWritable(AppDir(), false);
    // Taken before the start, to compare with the folder afterwards.
    const QStringList installed = Contents(AppDir());

    const AppPaths paths = Start();
    // The streamed message is built only when the expectation fails, so m_told[0] is read only
    // when a message exists.
    EXPECT_TRUE(m_told.empty()) << m_told[0].text.toStdString();
    EXPECT_EQ(paths.SettingsDatabase(), QDir(UserDataDir()).filePath(QStringLiteral("Settings.mdb")));
    EXPECT_EQ(paths.ReportDatabase(), QDir(UserDataDir()).filePath(QStringLiteral("Crysprin.mdb")));
    EXPECT_EQ(paths.AboutPreferenceFile(), QDir(UserDataDir()).filePath(QStringLiteral("Salvero2010.ini")));
    // The help file and the template stay in the installation; File takes the name with its
    // leading backslash and finds it there.
    EXPECT_EQ(paths.HelpFile(), AppFile(QStringLiteral("Salvero2010.hlp")));
    EXPECT_EQ(paths.File(QStringLiteral("\\comphosE.rpt")), AppFile(QStringLiteral("comphosE.rpt")));

    const auto settings = ReadSettings(paths.SettingsDatabase(), kAllSettingsFields);
    ASSERT_TRUE(settings) << DescribeStoreError(settings.Error()).toStdString();
    EXPECT_EQ(settings.Value().UIFLimit, 14872.0);
    // Writing succeeds, showing that the user's copy is writable while the installed one is not.
    EXPECT_TRUE(
        WriteSettings(paths.SettingsDatabase(), settings.Value(), kAllSettingsFields)); // the user's own
    EXPECT_TRUE(ReadStagingRecord(paths.ReportDatabase(), QStringLiteral("CompHouse")));
    EXPECT_EQ(ReadText(paths.AboutPreferenceFile()), QStringLiteral("[General]\nShowAboutAtStartup=false\n"));
    // Exactly the two databases and the preference file.
    EXPECT_EQ(QDir(UserDataDir()).entryList(QDir::Files | QDir::Hidden).size(), 3); // no work files left over
    EXPECT_EQ(Contents(AppDir()), installed);
}

// The package's layout: the programs in PREFIX/lib/salvero2010, the help and schemas in
// PREFIX/share/salvero2010, the office's templates and new-user settings in /etc/salvero2010.
TEST_F(DataFolderTest, OfficeDefaultsInTheConfigurationFolderWin) {
    const QDir root(m_root.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("usr/lib/salvero2010")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("usr/share/salvero2010")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("etc/salvero2010")));
    const QString lib = root.filePath(QStringLiteral("usr/lib/salvero2010"));
    const QString share = root.filePath(QStringLiteral("usr/share/salvero2010"));
    const QString office = root.filePath(QStringLiteral("etc/salvero2010"));
    // The shared folder gets the schemas, the printout database and the template; the office
    // folder gets the settings database, changed to 14872, and a template of its own.
    for (const char* name : {"Settings.sql", "Crysprin.sql", "Crysprin.mdb", "comphosE.rpt"})
        ASSERT_TRUE(QFile::copy(AppFile(QLatin1String(name)), QDir(share).filePath(QLatin1String(name))));
    ASSERT_TRUE(QFile::copy(AppFile(QStringLiteral("Settings.mdb")),
                            QDir(office).filePath(QStringLiteral("Settings.mdb"))));
    Sql(QDir(office).filePath(QStringLiteral("Settings.mdb")),
        QStringLiteral("UPDATE Setup SET UIFLimit = 14872"));
    QFile edited(QDir(office).filePath(QStringLiteral("comphosE.rpt")));
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write("the office's own template");
    edited.close();
    // Only lib is read-only; TearDown restores AppDir alone, so lib is made writable again at 407,
    // before any check could end the test.
    SetWritable(lib, false);

    AppPaths paths = ChooseAppPaths(lib, UserDataDir());
    // Fills officeDir and sharedDir from appDir, as the prefix test below shows.
    SetInstalledFolders(paths);
    EXPECT_EQ(QDir(paths.officeDir), QDir(office));
    EXPECT_EQ(QDir(paths.sharedDir), QDir(share));
    m_told = DataFolderMessages(PrepareDataFolder(paths));
    SetWritable(lib, true);
    EXPECT_TRUE(m_told.empty()) << m_told[0].text.toStdString();

    // Resolves to the office's edited template, not the copy in the shared folder.
    EXPECT_EQ(QFileInfo(paths.File(QStringLiteral("\\comphosE.rpt"))), QFileInfo(edited));
    EXPECT_EQ(QFileInfo(paths.File(QStringLiteral("Crysprin.sql"))).absolutePath(),
              QFileInfo(share).absoluteFilePath());
    const auto settings = ReadSettings(paths.SettingsDatabase(), kAllSettingsFields);
    ASSERT_TRUE(settings) << DescribeStoreError(settings.Error()).toStdString();
    // The new user's database holds 14872 although no settings database exists in lib or in the
    // shared folder.
    EXPECT_EQ(settings.Value().UIFLimit, 14872.0); // the office's, copied for the new user
    EXPECT_TRUE(ReadStagingRecord(paths.ReportDatabase(), QStringLiteral("CompHouse")));
}

// Today's layout: the programs in PREFIX/bin (writable by root, who still gets a data folder of its own), the
// office's new-user settings as text in /etc/salvero2010/settings.ini, read into the new user's database.
struct OfficeIniCase {
    const char* name;
    const char* ini;           // nullptr: no settings.ini
    double uifLimit;           // what the new user's settings hold
    double skillLevy;
    const char* told;          // the start of what the user is told, or empty
};

// Lets googletest print a case by its name in failure messages instead of its bytes.
std::ostream& operator<<(std::ostream& os, const OfficeIniCase& c) {
    return os << c.name;
}

class OfficeIniTest : public DataFolderTest, public ::testing::WithParamInterface<OfficeIniCase> {};

TEST_P(OfficeIniTest, NewUsersSettingsComeFromTheOfficesTextFile) {
    const OfficeIniCase& c = GetParam();
    const QDir root(m_root.path());
    // No settings database is put in the shared folder here, so the new user's one comes from
    // Settings.sql with settings.ini read over it.
    for (const char* dir : {"usr/bin", "usr/share/salvero2010", "etc/salvero2010"})
        ASSERT_TRUE(root.mkpath(QLatin1String(dir)));
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    const QString share = root.filePath(QStringLiteral("usr/share/salvero2010"));
    for (const char* name : {"Settings.sql", "Crysprin.sql", "Crysprin.mdb"})
        ASSERT_TRUE(QFile::copy(AppFile(QLatin1String(name)), QDir(share).filePath(QLatin1String(name))));
    // A case with a null ini has no settings.ini at all.
    if (c.ini) {
        QFile ini(root.filePath(QStringLiteral("etc/salvero2010/settings.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(c.ini);
    }

    AppPaths paths = ChooseAppPaths(bin, UserDataDir()); // bin is writable here, as /usr/bin is for root
    SetInstalledFolders(paths);
    // The user's data folder is used although bin can be written to.
    EXPECT_EQ(paths.DataDir(), UserDataDir());
    m_told = DataFolderMessages(PrepareDataFolder(paths));
    // An empty told means the start must say nothing; otherwise exactly one message whose text
    // contains told.
    if (std::string(c.told).empty()) {
        EXPECT_TRUE(m_told.empty()) << m_told[0].text.toStdString();
    } else {
        ASSERT_EQ(m_told.size(), 1u);
        EXPECT_TRUE(m_told[0].text.contains(QString::fromUtf8(c.told))) << m_told[0].text.toStdString();
    }
    const auto settings = ReadSettings(paths.SettingsDatabase(), kAllSettingsFields);
    ASSERT_TRUE(settings) << DescribeStoreError(settings.Error()).toStdString();
    EXPECT_EQ(settings.Value().UIFLimit, c.uifLimit);
    EXPECT_EQ(settings.Value().SkillLevy, c.skillLevy);
    // No case's settings.ini sets EmployeeUIF, so every case keeps 1.0.
    EXPECT_EQ(settings.Value().EmployeeUIF, 1.0);
    // The databases and work files all go to the user's folder, none into bin.
    EXPECT_TRUE(QDir(bin).entryList(QDir::Files).isEmpty()); // nothing written beside the programs
}

// 12478 and 1 are what the schema gives; a file naming only SkillLevy keeps the schema's UIFLimit;
// the comment line is skipped; a value that is not a number is told with its line and the schema's
// values stay.
INSTANTIATE_TEST_SUITE_P(
    Files, OfficeIniTest,
    ::testing::Values(OfficeIniCase{"AsInstalled", nullptr, 12478, 1, ""},
                      OfficeIniCase{"OfficeChangedTwo", "[Setup]\nUIFLimit = 14872\nSkillLevy = 0.5\n", 14872, 0.5, ""},
                      OfficeIniCase{"OfficeLeftOneOut", "# ours\n[Setup]\nSkillLevy = 2\n", 12478, 2, ""},
                      OfficeIniCase{"Damaged", "[Setup]\nUIFLimit = lots\n", 12478, 1,
                                    "settings.ini could not be read: line 2: UIFLimit is not a number: lots"}));

struct PrefixCase {
    const char* appDir;
    const char* office;
    const char* shared;
};

class InstalledFolderRule : public ::testing::TestWithParam<PrefixCase> {};

// Works only from appDir, with no file system: the prefix is what stands before bin or
// lib/salvero2010, and /usr takes its office folder from /etc, e.g. /usr/local/bin gives
// /usr/local/etc/salvero2010 and /usr/local/share/salvero2010.
TEST_P(InstalledFolderRule, FollowsThePrefix) {
    AppPaths paths;
    paths.appDir = QString::fromUtf8(GetParam().appDir);
    SetInstalledFolders(paths);
    EXPECT_EQ(paths.officeDir, QString::fromUtf8(GetParam().office));
    EXPECT_EQ(paths.sharedDir, QString::fromUtf8(GetParam().shared));
}

INSTANTIATE_TEST_SUITE_P(
    Prefixes, InstalledFolderRule,
    ::testing::Values(PrefixCase{"/usr/bin", "/etc/salvero2010", "/usr/share/salvero2010"},
                      PrefixCase{"/usr/local/bin", "/usr/local/etc/salvero2010", "/usr/local/share/salvero2010"},
                      PrefixCase{"/usr/lib/salvero2010", "/etc/salvero2010", "/usr/share/salvero2010"},
                      PrefixCase{"/usr/local/lib/salvero2010", "/usr/local/etc/salvero2010",
                                 "/usr/local/share/salvero2010"},
                      PrefixCase{"/opt/salvero/lib/salvero2010", "/opt/salvero/etc/salvero2010",
                                 "/opt/salvero/share/salvero2010"}));

// The second start finds the user's files already there and leaves them as the user changed them.
TEST_F(DataFolderTest, SecondStartKeepsTheUsersChangedSettings) {
    SetWritable(AppDir(), false);
    const QStringList installed = Contents(AppDir());
    const AppPaths first = Start();
    // Only the contribution fields are written, so the other defaults of a new Settings never
    // reach the file.
    Settings mine;
    mine.EmployeeUIF = 0.75;
    mine.UIFLimit = 15000.5;
    // 0.75 and 15000.5 differ from the installed values, so keeping them shows the files were not
    // copied again.
    ASSERT_TRUE(WriteSettings(first.SettingsDatabase(), mine, kContributionSettingsFields));

    const AppPaths second = Start();
    EXPECT_TRUE(m_told.empty());
    const auto settings = ReadSettings(second.SettingsDatabase(), kContributionSettingsFields);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings.Value().EmployeeUIF, 0.75);
    EXPECT_EQ(settings.Value().UIFLimit, 15000.5);
    EXPECT_EQ(Contents(AppDir()), installed);
}

TEST_F(DataFolderTest, APrintoutWorksFromTheUsersDatabaseAndTheInstalledTemplate) {
    // PdfText gives an empty text when pdftotext cannot run, which would fail the checks below for
    // the wrong reason.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    SetWritable(AppDir(), false);
    const AppPaths paths = Start();
    // FiguresOf gives A-7 a salary of 100000 × 1 + 7 = 100007, which the printout shows as "R
    // 100,007.00".
    const test::PrintoutKey key{QStringLiteral("A"), 7};
    ASSERT_TRUE(
        WriteStagingRecord(paths.ReportDatabase(), QStringLiteral("CompHouse"), test::PrintoutFields(key)));

    QPrinter printer;
    const QString pdf = m_root.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    test::RecordingPresenter presenter;
    StagingRecordSource records(paths.ReportDatabase());
    ReportEngine engine(printer, records, presenter, salvero::TaxYear2010);
    // The template comes from the read-only installation while the record comes from the user's
    // database.
    engine.SetReportFile(paths.File(QStringLiteral("\\comphosE.rpt")));
    engine.SetDestination(ReportDestination::Printer);
    // The presenter's first message is read only when Run fails.
    ASSERT_TRUE(engine.Run()) << presenter.messages[0].text.toStdString();
    const QString text = test::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("A-7"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("R 100,007.00"))) << text.toStdString();
}

TEST_F(DataFolderTest, WithoutInstalledDatabasesTheSchemasMakeThem) {
    // Both databases removed, leaving only the .sql schemas in the installation.
    ASSERT_TRUE(QFile::remove(AppFile(QStringLiteral("Settings.mdb"))));
    ASSERT_TRUE(QFile::remove(AppFile(QStringLiteral("Crysprin.mdb"))));
    SetWritable(AppDir(), false);

    const AppPaths paths = Start();
    EXPECT_TRUE(m_told.empty());
    const auto settings = ReadSettings(paths.SettingsDatabase(), kAllSettingsFields);
    ASSERT_TRUE(settings);
    // 12478 is the schema's UIFLimit, so the user's settings were made from Settings.sql.
    EXPECT_EQ(settings.Value().UIFLimit, 12478.0);
    EXPECT_TRUE(ReadStagingRecord(paths.ReportDatabase(), QStringLiteral("IRP5Mon")));
    // Made in the user's folder only; the read-only installation still has no database.
    EXPECT_FALSE(QFileInfo::exists(AppFile(QStringLiteral("Settings.mdb"))));
}

// A later release's table is added to a user's existing file without making the file over.
TEST_F(DataFolderTest, ATableOfANewerReleaseReachesTheUsersFileAndItsRecordsStay) {
    SetWritable(AppDir(), false);
    const AppPaths first = Start();
    const test::PrintoutKey key{QStringLiteral("B"), 3};
    ASSERT_TRUE(
        WriteStagingRecord(first.ReportDatabase(), QStringLiteral("CompHouse"), test::PrintoutFields(key)));
    // Dropping the table leaves the file as an older release would have made it, with the
    // CompHouse record still in it.
    Sql(first.ReportDatabase(), QStringLiteral("DROP TABLE IRP5Mon")); // as an older release made the file

    const AppPaths second = Start();
    EXPECT_TRUE(ReadStagingRecord(second.ReportDatabase(), QStringLiteral("IRP5Mon")));
    const auto kept = ReadStagingRecord(second.ReportDatabase(), QStringLiteral("CompHouse"));
    ASSERT_TRUE(kept);
    // B-3 is still there, so the file was added to, not replaced.
    EXPECT_EQ(kept.Value().Find(u"TPName")->value.toString(), QStringLiteral("B-3"));
}

// A printout database an earlier release made gains the fields this release prints, keeping what it holds,
// at start-up: in a user's own data folder and in a writable application folder alike.
class OlderDatabaseTest : public DataFolderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OlderDatabaseTest, GainsTheNewFieldsAndKeepsItsRecords) {
    const bool separate = GetParam();
    // With a separate folder, the first start makes the user's database, which is then replaced by
    // the released one.
    if (separate) {
        SetWritable(AppDir(), false);
        Start();
    }
    // ChooseAppPaths alone gives the path without preparing anything again.
    const QString file = separate ? ChooseAppPaths(AppDir(), UserDataDir()).ReportDatabase()
                                  : AppFile(QStringLiteral("Crysprin.mdb"));
    ASSERT_TRUE(QFile::remove(file));
    // The released schema lacks fields this release prints, which is why ReadStagingRecord fails
    // just below.
    ASSERT_TRUE(
        SetUpDatabase(file, ReadText(SourceFile(QStringLiteral("tests/store/released/Crysprin.sql")))));
    Sql(file, QStringLiteral("UPDATE compcar SET TPName = 'Kept', FBANS1 = 54720"));
    ASSERT_FALSE(ReadStagingRecord(file, QStringLiteral("compcar"))); // its fields are not all there yet

    // The upgrade happens during this start, in whichever folder the case uses.
    const AppPaths paths = Start();
    EXPECT_TRUE(m_told.empty());
    ASSERT_EQ(paths.ReportDatabase(), file);
    const auto record = ReadStagingRecord(file, QStringLiteral("compcar"));
    ASSERT_TRUE(record) << DescribeStoreError(record.Error()).toStdString();
    EXPECT_EQ(record.Value().Find(u"TPName")->value.toString(), QStringLiteral("Kept"));
    EXPECT_EQ(record.Value().Find(u"FBANS1")->value.toDouble(), 54720.0);
    // FBDetVal is a field the released schema lacks, and it reads 0 after the upgrade.
    EXPECT_EQ(record.Value().Find(u"FBDetVal")->value.toDouble(), 0.0);
    // A field added at start-up can be written as well as read.
    EXPECT_TRUE(WriteStagingRecord(file, QStringLiteral("compcar"),
                                   {{QStringLiteral("FBPlan"), QStringLiteral("Yes")}}));
}

// Names the cases by folder instead of by true and false.
INSTANTIATE_TEST_SUITE_P(Folders, OlderDatabaseTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "DataFolder" : "WritableAppFolder");
});

TEST_F(DataFolderTest, AWritableFolderKeepsEverythingInItself) {
    // The app folder was never made read-only, so it stays the data folder.
    const AppPaths paths = Start();
    EXPECT_FALSE(paths.SeparateDataFolder());
    EXPECT_TRUE(m_told.empty());
    EXPECT_EQ(paths.SettingsDatabase(), AppFile(QStringLiteral("Settings.mdb")));
    EXPECT_EQ(paths.ReportDatabase(), AppFile(QStringLiteral("Crysprin.mdb")));
    EXPECT_EQ(paths.AboutPreferenceFile(), AppFile(QStringLiteral("Salvero2010.ini")));
    // Not even the home folder is made.
    EXPECT_FALSE(QFileInfo::exists(m_root.filePath(QStringLiteral("home"))));
}

// An installed program keeps the preferences in the user's configuration folder. The file an earlier
// release kept in the data folder is read once, copied there, and the new one is used from then on.
TEST_F(DataFolderTest, PreferencesMoveToTheConfigurationFolderOnce) {
    SetWritable(AppDir(), false);
    const QString configDir = m_root.filePath(QStringLiteral("home/.config/Salvero 2010"));
    // An old preference file in the data folder, as an earlier release left it, choosing
    // Afrikaans.
    ASSERT_TRUE(QDir().mkpath(UserDataDir()));
    QFile old(QDir(UserDataDir()).filePath(QStringLiteral("Salvero2010.ini")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Interface]\nLanguage=af\n");
    old.close();

    // The third argument gives the configuration folder, where the preference file now lives.
    AppPaths paths = ChooseAppPaths(AppDir(), UserDataDir(), configDir);
    EXPECT_EQ(paths.AboutPreferenceFile(), QDir(configDir).filePath(QStringLiteral("Salvero2010.ini")));
    // The new file does not exist yet, so the old one is copied there and Afrikaans is read from
    // it.
    AdoptOldPreferences(paths);
    EXPECT_EQ(ReadLanguageChoice(paths.AboutPreferenceFile()), Language::Afrikaans);
    // From now on the new file is the one: a later start does not copy the old one over it.
    ASSERT_TRUE(WriteLanguageChoice(paths.AboutPreferenceFile(), Language::English));
    // The new file now exists, so this call leaves English in place.
    AdoptOldPreferences(paths);
    EXPECT_EQ(ReadLanguageChoice(paths.AboutPreferenceFile()), Language::English);
    EXPECT_EQ(ReadLanguageChoice(old.fileName()), Language::Afrikaans); // the old file is left as it was
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsToldAndTheProgramGoesOn) {
    // With a file at the home path, the data folder below it cannot be made.
    QFile blocker(m_root.filePath(QStringLiteral("home"))); // a file where the home folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SetWritable(AppDir(), false);

    // The start does not stop: it returns with a single warning.
    Start();
    ASSERT_EQ(m_told.size(), 1u);
    EXPECT_EQ(m_told[0].icon, MessageIcon::Warning);
    // The message names the folder in the platform's own separators.
    EXPECT_TRUE(m_told[0].text.contains(QDir::toNativeSeparators(UserDataDir())))
        << m_told[0].text.toStdString();
    EXPECT_TRUE(m_told[0].text.contains(QStringLiteral("could not be made"))) << m_told[0].text.toStdString();
}

TEST_F(DataFolderTest, NeitherAnInstalledCopyNorASchemaIsToldForEachDatabase) {
    // Neither a database nor its schema is left, so neither file can be made for the user.
    for (const char* name : {"Settings.mdb", "Settings.sql", "Crysprin.mdb", "Crysprin.sql"})
        ASSERT_TRUE(QFile::remove(AppFile(QLatin1String(name))));
    SetWritable(AppDir(), false);

    Start();
    // One message per database, Settings.mdb's first, each naming the user's path, the installed
    // path and what cannot be done without the file.
    ASSERT_EQ(m_told.size(), 2u);
    for (const auto& [told, file, consequence] :
         {std::tuple{m_told[0], "Settings.mdb", "contribution settings"},
          std::tuple{m_told[1], "Crysprin.mdb", "printed"}}) {
        const QString text = told.text;
        EXPECT_TRUE(
            text.contains(QDir::toNativeSeparators(QDir(UserDataDir()).filePath(QLatin1String(file)))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(AppFile(QLatin1String(file)))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(consequence))) << text.toStdString();
    }
    // Nothing is made when there is neither an installed copy nor a schema.
    EXPECT_FALSE(QFileInfo::exists(QDir(UserDataDir()).filePath(QStringLiteral("Settings.mdb"))));
}

} // namespace
} // namespace salvero
