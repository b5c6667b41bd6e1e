/*
 * Checks which settings fill in the fields a batch line leaves out: a Settings.mdb beside the
 * program or in the data folder, a file named by --settings, the office's settings.ini, or a new
 * installation's values. The BatchSettings fixture gives each test a fresh folder per process with
 * app, data and office subfolders. Places turns those subfolders into the SettingsPlaces that
 * BatchWith and FindProgramSettings search, so each test first writes the files it needs and then
 * runs the tool. The parameterised suites reuse that fixture to cover the search order, unreadable
 * databases (exit status 2) and the line-numbered errors for settings.ini.
 */
#include "calculators/SettingsFile.h"
#include "support/BatchRun.h"
#include "support/SettingsDb.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The settings a line leaves out: the program's settings database, --settings, or a new installation's.
namespace salvero::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::BatchWith;
using test::WriteSettingsDb;

class BatchSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. remove_all first
        // clears anything left by a run that stopped before TearDown.
        m_dir = fs::temp_directory_path() / ("salvero-batch-settings-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "app");
        fs::create_directories(m_dir / "data");
        fs::create_directories(m_dir / "office");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The fields go in the aggregate's order: app folder, data folder, whether the app folder may
    // be written, office folder. Passing false stands for an installed program that may not write
    // its own folder.
    SettingsPlaces Places(bool appWritable = true) const {
        return {(m_dir / "app").string(), (m_dir / "data").string(), appWritable, (m_dir / "office").string()};
    }
    // The place tests expect FindProgramSettings to return exactly these paths, so Settings.mdb
    // has to be the name it looks for in both folders.
    std::string AppDb() const { return (m_dir / "app" / "Settings.mdb").string(); }
    std::string DataDb() const { return (m_dir / "data" / "Settings.mdb").string(); }
    // The office's defaults are a text file, settings.ini.
    std::string OfficeDb() const { return (m_dir / "office" / "settings.ini").string(); }
    static void WriteText(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Sits outside the three searched folders, so only --settings can reach it.
    std::string OtherDb() const { return (m_dir / "other.mdb").string(); }

    // The outputs of one monthly check of R 20 000.
    static json Monthly(const test::BatchRun& run) {
        // EXPECT rather than ASSERT, so parsing still goes ahead after a bad status. Only the
        // first answer line is read, and .at throws if that line is an error line without
        // "outputs".
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        std::istringstream lines(run.out);
        std::string line;
        std::getline(lines, line);
        return json::parse(line).at("outputs");
    }

    fs::path m_dir;
};

// Rem is the only input, so every UIF and SDL figure comes from the settings in force. The
// trailing newline ends the line.
const std::string MonthlyLine = R"({"calculator": "monthly-check", "inputs": {"Rem": 20000}})"
                                "\n";

TEST_F(BatchSettings, ProgramDatabaseGivesWhatALineLeavesOut) {
    // The eight values follow the order that --list prints: PensionCont, EmployerPenCont,
    // EmployeeUIF, EmployerUIF, SkillLevy, ProvCont, EmployerProvCont, UIFLimit. Here that gives
    // UIFEmployer = 1.5 % of 10000 = 150.
    WriteSettingsDb(AppDb(), {0, 0, 2, 1.5, 0.5, 0, 0, 10000});
    const json o = Monthly(BatchWith(Places(), {}, MonthlyLine));
    EXPECT_EQ(o["UIFEmployee"], 200); // 2 % of the limit 10000
    EXPECT_EQ(o["UIFEmployer"], 150);
    EXPECT_EQ(o["SDL"], 100); // 0.5 % of 20000
}

TEST_F(BatchSettings, ALinesOwnValueWins) {
    WriteSettingsDb(AppDb(), {0, 0, 2, 1.5, 0.5, 0, 0, 10000});
    const json o =
        Monthly(BatchWith(Places(), {},
                          R"({"calculator": "monthly-check", "inputs": {"Rem": 20000, "EmployeeUIF": 1}})"
                          "\n"));
    // The line's EmployeeUIF of 1 replaces the stored 2, giving 1 % of 10000 = 100. The employer's
    // 1.5 % still comes from the database, so the override applies field by field.
    EXPECT_EQ(o["UIFEmployee"], 100);
    EXPECT_EQ(o["UIFEmployer"], 150);
}

TEST_F(BatchSettings, SettingsOptionWinsOverTheProgramDatabase) {
    WriteSettingsDb(AppDb(), {0, 0, 2, 1.5, 0.5, 0, 0, 10000});
    // Because --settings is given, these values are used even though AppDb also exists: 1 % of
    // 12478 gives 124.78, and 1 % of 20000 gives SDL 200.
    WriteSettingsDb(OtherDb(), {0, 0, 1, 1, 1, 0, 0, 12478});
    const json o = Monthly(BatchWith(Places(), {"--settings", OtherDb()}, MonthlyLine));
    // DOUBLE_EQ because 124.78 has no exact binary double.
    EXPECT_DOUBLE_EQ(o["UIFEmployee"].get<double>(), 124.78);
    EXPECT_EQ(o["SDL"], 200);
}

TEST_F(BatchSettings, NoneFoundTakesANewInstallationsValues) {
    // None of these folders exists and the office place is empty, so the search finds nothing.
    const SettingsPlaces nowhere{(m_dir / "no-app").string(), (m_dir / "no-data").string(), true, {}};
    const json o = Monthly(BatchWith(nowhere, {}, MonthlyLine));
    EXPECT_DOUBLE_EQ(o["UIFEmployee"].get<double>(), 124.78); // 1 % of R 12 478
    EXPECT_DOUBLE_EQ(o["UIFEmployer"].get<double>(), 124.78);
    EXPECT_EQ(o["SDL"], 200); // 1 %
}

TEST_F(BatchSettings, StoredValuesActAsIfTheLineGaveThem) {
    // Every one of the eight fields reaches the package calculation.
    WriteSettingsDb(AppDb(), {7.5, 10, 1, 1, 1, 2.5, 3, 12478});
    const std::string inputs = R"("Age": 40, "Package": 30000, "MedAidCont": 500)";
    const auto fromStore =
        BatchWith(Places(), {}, R"({"calculator": "ambrovel-monthly", "inputs": {)" + inputs + "}}\n");
    const auto given = test::Batch(
        {}, R"({"calculator": "ambrovel-monthly", "inputs": {)" + inputs +
                R"(, "PensionCont": 7.5, "EmployerPenCont": 10, "EmployeeUIF": 1, "EmployerUIF": 1, )"
                R"("SkillLevy": 1, "ProvCont": 2.5, "EmployerProvCont": 3, "UIFLimit": 12478}})"
                "\n");
    EXPECT_EQ(fromStore.status, 0) << fromStore.out;
    EXPECT_EQ(fromStore.out, given.out);
    // Shows that the stored values really change the package. Without this, the equality above
    // could also hold if both runs ignored the settings.
    EXPECT_NE(given.out,
              test::Batch({}, R"({"calculator": "ambrovel-monthly", "inputs": {)" + inputs + "}}\n").out);
}

struct PlaceCase {
    const char* name;
    bool inApp;
    bool inData;
    bool appWritable;
    const char* found; // "app", "data", "office" or ""
    // Defaults to false, so the cases without an office file can leave it out.
    bool inOffice = false;
};

class BatchSettingsPlace : public BatchSettings, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BatchSettingsPlace, FindsTheDatabaseTheProgramUses) {
    const PlaceCase& c = GetParam();
    if (c.inApp)
        WriteSettingsDb(AppDb(), {});
    if (c.inData)
        WriteSettingsDb(DataDb(), {});
    if (c.inOffice)
        WriteText(OfficeDb(), OfficeSettingsIni());
    // An empty found string maps to an empty path, which means no settings file was found.
    const std::string expected = std::string(c.found) == "app"      ? AppDb()
                                 : std::string(c.found) == "data"   ? DataDb()
                                 : std::string(c.found) == "office" ? OfficeDb()
                                                                    : "";
    EXPECT_EQ(FindProgramSettings(Places(c.appWritable)), expected);
}

// Read together, these cases give the order: a writable app folder's database comes first, then
// the data folder's, then the office's settings.ini, and an unwritable app folder's database only
// when none of those exists.
INSTANTIATE_TEST_SUITE_P(
    Places, BatchSettingsPlace,
    ::testing::Values(PlaceCase{"BesideTheProgram", true, true, true, "app"},
                      // An installed program that may not write its folder keeps its settings in the
                      // user's data folder; until it has, the installed file holds them.
                      PlaceCase{"DataFolderOfAnInstalledProgram", true, true, false, "data"},
                      PlaceCase{"InstalledFileUntilTheUserSaves", true, false, false, "app"},
                      PlaceCase{"DataFolderAlone", false, true, true, "data"},
                      PlaceCase{"None", false, false, true, ""},
                      // The office's defaults are what a new user starts with; the user's own win.
                      PlaceCase{"OfficeDefaultsUntilTheUserSaves", true, false, false, "office", true},
                      PlaceCase{"UsersOwnBeforeTheOffices", false, true, false, "data", true},
                      PlaceCase{"WritableFolderBeforeTheOffices", true, false, true, "app", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
    const char* name;
    const char* sql; // run on a new file; nullptr: the file is not a database
    const char* errorPart;
};

class BatchBrokenSettings : public BatchSettings, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BatchBrokenSettings, IsAUsageErrorNamingTheProblem) {
    const BrokenCase& c = GetParam();
    // ExecSql runs the statements on AppDb, so the table or record the case leaves out is absent
    // from a real database file.
    if (c.sql)
        test::ExecSql(AppDb(), c.sql);
    else
        std::ofstream(AppDb()) << "not a database, but a text file that is long enough to be read as one";
    const auto run = BatchWith(Places(), {}, MonthlyLine);
    // Status 2 with nothing on standard output: the whole run is refused before any line is
    // answered, and the message also points to --settings.
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--settings FILE names another"), std::string::npos) << run.err;
    // --list still works, and says what is wrong.
    const auto list = BatchWith(Places(), {"--list"}, "");
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find(c.errorPart), std::string::npos);
}

// A database without the Setup table and a file that is not a database at all report the same
// message. A NULL value and a text value are each reported with the field that holds them.
INSTANTIATE_TEST_SUITE_P(
    Databases, BatchBrokenSettings,
    ::testing::Values(
        BrokenCase{"NoTable", "CREATE TABLE Other (x REAL);", "cannot read table Setup"},
        BrokenCase{"NoRecord",
                   "CREATE TABLE Setup (PensionCont REAL, EmployerPenCont REAL, EmployeeUIF REAL, "
                   "EmployerUIF REAL, SkillLevy REAL, ProvCont REAL, EmployerProvCont REAL, "
                   "UIFLimit REAL);",
                   "holds no record"},
        BrokenCase{"FieldMissing", "CREATE TABLE Setup (EmployeeUIF REAL); INSERT INTO Setup VALUES (1);",
                   "no such column"},
        BrokenCase{
            "EmptyField",
            "CREATE TABLE Setup (PensionCont, EmployerPenCont, EmployeeUIF, EmployerUIF, SkillLevy, "
            "ProvCont, EmployerProvCont, UIFLimit); INSERT INTO Setup VALUES (0, 0, NULL, 1, 1, 0, 0, 1);",
            "field EmployeeUIF of table Setup"},
        BrokenCase{
            "TextField",
            "CREATE TABLE Setup (PensionCont, EmployerPenCont, EmployeeUIF, EmployerUIF, SkillLevy, "
            "ProvCont, EmployerProvCont, UIFLimit); INSERT INTO Setup VALUES (0, 0, 1, 1, 1, 0, 0, 'lots');",
            "field UIFLimit of table Setup"},
        BrokenCase{"NotADatabase", nullptr, "cannot read table Setup"}),
    [](const auto& info) { return std::string(info.param.name); });

// A --settings path that does not exist is refused as a usage error, unlike a missing default
// place, which falls back to a new installation's values.
TEST_F(BatchSettings, SettingsFileThatIsNotThereIsAUsageError) {
    const auto run = BatchWith(Places(), {"--settings", (m_dir / "missing.mdb").string()}, MonthlyLine);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("there is no file"), std::string::npos) << run.err;
}

TEST_F(BatchSettings, StoredValueTheFieldCannotTakeIsTheLinesError) {
    // The tax checks' limit takes cents, the package windows' limit whole Rand.
    WriteSettingsDb(AppDb(), {0, 0, 1, 1, 1, 0, 0, 12478.5});
    const auto run = BatchWith(
        Places(), {},
        MonthlyLine + R"({"calculator": "salvero-monthly", "inputs": {"NetReq": 10000}})"
                      "\n"
                      R"({"calculator": "salvero-monthly", "inputs": {"NetReq": 10000, "UIFLimit": 12478}})"
                      "\n");
    EXPECT_EQ(run.status, 1);
    std::istringstream lines(run.out);
    std::string monthly, package, given;
    std::getline(lines, monthly);
    std::getline(lines, package);
    std::getline(lines, given);
    EXPECT_DOUBLE_EQ(json::parse(monthly)["outputs"]["UIFEmployee"].get<double>(), 124.785);
    EXPECT_EQ(json::parse(package)["error"],
              "the setting in force (" + AppDb() +
                  ") does not fit: UIFLimit must be a whole number, not 12478.5; give UIFLimit in the line");
    EXPECT_TRUE(json::parse(given).contains("outputs")) << given;
}

TEST_F(BatchSettings, ListAndHelpSayWhichSettingsAreInForce) {
    WriteSettingsDb(AppDb(), {0, 0, 2, 1.5, 0.5, 0, 0, 10000});
    const auto list = BatchWith(Places(), {"--list"}, "");
    EXPECT_NE(list.out.find("from " + AppDb() +
                            ": PensionCont 0, EmployerPenCont 0, EmployeeUIF 2, "
                            "EmployerUIF 1.5, SkillLevy 0.5, ProvCont 0, EmployerProvCont 0, "
                            "UIFLimit 10000"),
              std::string::npos)
        << list.out;
    // The expected text includes the column padding of --list, so a change in layout breaks this
    // check.
    EXPECT_NE(
        list.out.find("EmployeeUIF              number, default 2 (the settings in force), range 0 to 100"),
        std::string::npos);
    const auto help = BatchWith(Places(), {"--help"}, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--settings=FILE"), std::string::npos);
    EXPECT_NE(help.out.find("from " + AppDb()), std::string::npos) << help.out;
    const SettingsPlaces nowhere{(m_dir / "no-app").string(), (m_dir / "no-data").string(), true, {}};
    EXPECT_NE(BatchWith(nowhere, {"--help"}, "").out.find("none found, a new installation's values"),
              std::string::npos);
}

// The office's settings.ini: the fields it names win, the others keep a new installation's values.
TEST_F(BatchSettings, OfficeTextFileGivesANewUsersSettings) {
    std::string ini = OfficeSettingsIni();
    // The lengths match the replaced texts: 16 characters for "UIFLimit = 12478" and 13 for
    // "SkillLevy = 1". The replacement's padding checks that spaces around the name and value are
    // ignored.
    ini.replace(ini.find("UIFLimit = 12478"), 16, "UIFLimit = 10000");
    ini.replace(ini.find("SkillLevy = 1"), 13, "  SkillLevy=0.5  ");
    WriteText(OfficeDb(), ini);
    // Places(false) with no database in either folder leaves the office file as the one found: 1 %
    // of 10000 = 100, and 0.5 % of 20000 = 100.
    const json o = Monthly(BatchWith(Places(false), {}, MonthlyLine));
    EXPECT_EQ(o["UIFEmployee"], 100); // 1 % of the office's limit 10000
    EXPECT_EQ(o["SDL"], 100);         // 0.5 % of 20000
    // A file that names only UIFLimit leaves SkillLevy at a new installation's 1 %, so SDL goes
    // back to 200.
    WriteText(OfficeDb(), "[Setup]\nUIFLimit = 10000\n");
    const json only = Monthly(BatchWith(Places(false), {}, MonthlyLine));
    EXPECT_EQ(only["UIFEmployee"], 100);
    EXPECT_EQ(only["SDL"], 200); // left out: a new installation's 1 %
}

struct IniCase {
    const char* name;
    const char* text;
    // An empty error means the file must read, and the run must exit with 0.
    const char* error; // empty: read
};

std::ostream& operator<<(std::ostream& os, const IniCase& c) {
    return os << c.name;
}

class OfficeIni : public BatchSettings, public ::testing::WithParamInterface<IniCase> {};

TEST_P(OfficeIni, ReadsOrSaysWhichLineIsWrong) {
    const std::string file = (m_dir / "office.ini").string();
    WriteText(file, GetParam().text);
    const auto run = BatchWith(Places(), {"--settings", file}, MonthlyLine);
    if (std::string(GetParam().error).empty()) {
        EXPECT_EQ(run.status, 0) << run.err;
        return;
    }
    EXPECT_EQ(run.status, 2);
    // The whole standard error text is compared: the program prefix, the file's path, then the
    // line number and the problem.
    EXPECT_EQ(run.err, "salvero-calc: the settings cannot be read: " + file + ", " + GetParam().error + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OfficeIni,
    ::testing::Values(IniCase{"CommentsAndOtherSections",
                              "# note\n; note\n[Other]\nWhatever = x\n[Setup]\r\nEmployeeUIF = 1.5\r\n", ""},
                      IniCase{"Empty", "", ""},
                      IniCase{"UnknownField", "[Setup]\nUIFLimitt = 1\n", "line 2: no setting is called UIFLimitt"},
                      IniCase{"DecimalComma", "[Setup]\nSkillLevy = 0,5\n", "line 2: SkillLevy is not a number: 0,5"},
                      IniCase{"NoValue", "[Setup]\nSkillLevy =\n", "line 2: SkillLevy is not a number: "},
                      IniCase{"NotFinite", "SkillLevy = inf\n", "line 1: SkillLevy is not a number: inf"},
                      IniCase{"NoEquals", "[Setup]\nSkillLevy 1\n", "line 2: not a setting (Field = value)"},
                      IniCase{"OpenSection", "[Setup\n", "line 1: a section name ends with ]"}));

} // namespace
} // namespace salvero::cli
