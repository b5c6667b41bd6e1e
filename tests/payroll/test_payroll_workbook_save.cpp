// The payroll run's workbook under a full disk and a kill during the save: the earlier workbook stays byte for byte, and no temporary is left.
#include "payroll/PayrollFixture.h"
#include "payroll/PayrollRun.h"
#include "payroll/PayrollWorkbook.h"
#include "support/SaveFaults.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace salvero::payroll {
namespace {

using test::EarlierFile;
using test::LeftInFolder;
using test::SaveFolder;

PayrollRun ManyEmployees(const calculators::SettingsInForce& settings, int count) {
    std::string text = "id;Name;Rem\n";
    for (int i = 0; i < count; ++i)
        text += "E" + std::to_string(i) + ";Employee " + std::to_string(i) + ";" + std::to_string(5000 + i) + "\n";
    std::istringstream in(text);
    PayrollRun run(test::CalculatorNamed("monthly-check"), settings, ReadCsvTable(in));
    run.CalculateAll();
    return run;
}

// A disk that fills as the workbook is written: the library writes the workbook in memory, and its bytes
// reach the disk through the safe save's checked writes.
TEST(WorkbookSave, FullDiskKeepsTheEarlierWorkbook) {
    test::PayrollFolder settings;
    const PayrollRun run = ManyEmployees(settings.settings, 3000);
    SaveFolder folder;
    const auto target = folder / "run.xlsx";
    const EarlierFile earlier(target, "an earlier workbook");
    const test::InjectedFaults faults(test::FullAfter1000Bytes, nullptr);
    const auto problem = SaveWorkbook(run, target.string());
    ASSERT_TRUE(problem && problem->save);
    EXPECT_EQ(SaveFailureText(*problem->save), "No space left on device");
    EXPECT_TRUE(earlier.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.xlsx"});
}

// The save is held at its flush, the process is killed: the hidden temporary goes with it.

TEST(WorkbookSave, KillDuringTheSaveLeavesNoTemporary) {
    test::PayrollFolder settings;
    const PayrollRun run = ManyEmployees(settings.settings, 10);
    SaveFolder folder;
    const auto target = folder / "run.xlsx";
    const EarlierFile earlier(target, "an earlier workbook");
    const int status = test::SaveKilled(
        [&] {
            save_testing::SetSyncCall([](int) -> int { test::SaveUnderWay(); });
            SaveWorkbook(run, target.string());
        },
        SIGTERM,
        [&] { EXPECT_EQ(LeftInFolder(folder).size(), 2u); }); // the whole workbook in its temporary, not yet renamed
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_TRUE(earlier.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.xlsx"});
}

TEST(WorkbookSave, FolderNamedLikeTheWorkbookIsRefused) {
    test::PayrollFolder settings;
    const PayrollRun run = ManyEmployees(settings.settings, 2);
    SaveFolder folder;
    std::filesystem::create_directory(folder / "run.xlsx");
    const auto problem = SaveWorkbook(run, (folder / "run.xlsx").string());
    ASSERT_TRUE(problem && problem->save);
    EXPECT_EQ(SaveFailureText(*problem->save), "it is a folder");
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.xlsx"});
}

} // namespace
} // namespace salvero::payroll
