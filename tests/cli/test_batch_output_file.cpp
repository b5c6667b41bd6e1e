// salvero-calc's answers written whole or not at all: --output under a full disk, a name that is not an
// ordinary file, the input itself, two runs at once and a kill; standard output on a full disk; and text
// cells a spreadsheet would run as formulas, written as text and read back as the same text.
#include "platform/Csv.h"
#include "support/BatchRun.h"
#include "support/SaveFaults.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace salvero::cli {
namespace {

namespace fs = std::filesystem;
using test::Batch;
using test::EarlierFile;
using test::FileText;
using test::LeftInFolder;
using test::SaveFolder;

const std::string kLine = R"({"calculator": "tax-scale", "inputs": {"TaxableIncome": 150000, "Age": 40}})"
                          "\n";

std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += kLine;
    return text;
}

std::string Program() {
    const char* dir = std::getenv("SALVERO_APP_DIR");
    return dir ? (fs::path(dir) / "salvero-calc").string() : std::string();
}

// ---- --output that names what is not an ordinary file, or the input ----

struct TargetCase {
    const char* name;
    PathKind kind; // Ordinary: the output is the input file itself (a hard link to it)
    const char* reason;
};

class OutputTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(OutputTarget, IsRefusedAndLeftAsItWas) {
    SaveFolder folder;
    const fs::path input = folder / "in.jsonl";
    const fs::path output = folder / "out.jsonl";
    const EarlierFile cases(input, kLine);
    if (GetParam().kind == PathKind::Ordinary)
        fs::create_hard_link(input, output);
    else if (!test::MakeSpecial(output, GetParam().kind, input))
        GTEST_SKIP() << "cannot make one here";
    const auto run = Batch({"--input", input.string(), "--output", output.string()}, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "salvero-calc: cannot write " + output.string() + ": " + GetParam().reason + "\n");
    EXPECT_TRUE(cases.Unchanged());
    EXPECT_EQ(KindOfPath(output.string()), GetParam().kind);
    EXPECT_EQ(LeftInFolder(folder), (std::vector<std::string>{"in.jsonl", "out.jsonl"}));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OutputTarget,
    ::testing::Values(
        TargetCase{"TheInputItself", PathKind::Ordinary, "it is the input file; name another file for the answers"},
        TargetCase{"Folder", PathKind::Folder, "it is a folder"},
        TargetCase{"SymbolicLinkToTheInput", PathKind::SymbolicLink,
                   "it is the input file; name another file for the answers"},
        TargetCase{"NamedPipe", PathKind::NamedPipe,
                   "it is a named pipe (FIFO), not an ordinary file; to write to it, leave out --output and send "
                   "standard output there"},
        TargetCase{"Device", PathKind::Device,
                   "it is a device, not an ordinary file; to write to it, leave out --output and send standard "
                   "output there"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutputFile, SymbolicLinkToAnotherFileIsRefused) {
    SaveFolder folder;
    const EarlierFile other(folder / "other.jsonl");
    fs::create_symlink(folder / "other.jsonl", folder / "out.jsonl");
    const auto run = Batch({"--output", (folder / "out.jsonl").string()}, kLine);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("it is a symbolic link, not an ordinary file"), std::string::npos) << run.err;
    EXPECT_TRUE(other.Unchanged());
}

// The input on standard input is the output file: `salvero-calc --output f < f`.
TEST(OutputFile, StandardInputThatIsTheOutputIsRefused) {
    if (Program().empty())
        GTEST_SKIP() << "needs SALVERO_APP_DIR";
    SaveFolder folder;
    const fs::path file = folder / "cases.jsonl";
    const EarlierFile cases(file, kLine);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open(file.c_str(), O_RDONLY);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(in, 0);
        ::dup2(quiet, 2);
        ::execl(Program().c_str(), "salvero-calc", "--output", file.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
    EXPECT_TRUE(cases.Unchanged());
}

// ---- a full or failing disk under the file ----

TEST(OutputFile, FullDiskKeepsTheEarlierFile) {
    SaveFolder folder;
    const fs::path output = folder / "out.jsonl";
    const EarlierFile earlier(output);
    const test::InjectedFaults faults(test::FullAfter100000Bytes, nullptr);
    const auto run = Batch({"--output", output.string()}, Lines(3000)); // some 300 kB of answers
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "salvero-calc: cannot write " + output.string() + ": No space left on device\n");
    EXPECT_TRUE(earlier.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"out.jsonl"});
}

TEST(OutputFile, FailedFlushKeepsTheEarlierFile) {
    SaveFolder folder;
    const fs::path output = folder / "out.jsonl";
    const EarlierFile earlier(output);
    const test::InjectedFaults faults(nullptr, test::SyncInputOutputError);
    const auto run = Batch({"--output", output.string()}, kLine);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "salvero-calc: cannot write " + output.string() + ": Input/output error\n");
    EXPECT_TRUE(earlier.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"out.jsonl"});
}

// Standard output on a full disk is told as such, also when the answers fill more than one write.
TEST(OutputFile, FullStandardOutputSaysNoSpace) {
    if (Program().empty() || !fs::exists("/dev/full"))
        GTEST_SKIP() << "needs SALVERO_APP_DIR and /dev/full";
    SaveFolder folder;
    for (const int lines : {1, 3000}) {
        const EarlierFile cases(folder / "in.jsonl", Lines(lines));
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int out = ::open("/dev/full", O_WRONLY);
            const int err = ::open((folder / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
            ::dup2(err, 2);
            ::execl(Program().c_str(), "salvero-calc", "--input", (folder / "in.jsonl").c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << lines;
        EXPECT_EQ(FileText(folder / "err"), "salvero-calc: cannot write the output: No space left on device\n")
            << lines;
    }
}

// ---- two runs at once, and a kill during the run ----

// Two runs with the same --output: each run's file is whole (one run's answers, not a mixture) and both
// succeed; no temporary is left.
TEST(OutputFile, TwoRunsAtOnceEachWriteAWholeFile) {
    if (Program().empty())
        GTEST_SKIP() << "needs SALVERO_APP_DIR";
    SaveFolder folder;
    const fs::path output = folder / "out.jsonl";
    const EarlierFile small(folder / "small.jsonl", Lines(2000));
    const EarlierFile large(folder / "large.jsonl", Lines(4000));
    const auto answers = [&](const char* name) {
        return Batch({"--input", (folder / name).string()}, "").out;
    };
    const std::string smallAnswers = answers("small.jsonl");
    const std::string largeAnswers = answers("large.jsonl");
    for (int round = 0; round < 5; ++round) {
        std::vector<pid_t> runs;
        for (const char* name : {"small.jsonl", "large.jsonl"}) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::execl(Program().c_str(), "salvero-calc", "--input", (folder / name).c_str(), "--output",
                        output.c_str(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            runs.push_back(pid);
        }
        for (const pid_t pid : runs) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::string text = FileText(output);
        EXPECT_TRUE(text == smallAnswers || text == largeAnswers) << text.size() << " bytes";
        EXPECT_EQ(LeftInFolder(folder), (std::vector<std::string>{"large.jsonl", "out.jsonl", "small.jsonl"}));
    }
}

class KilledRun : public ::testing::TestWithParam<int> {};

// A run whose input comes slowly is killed while its file is open: the temporary goes, the earlier file
// stays.
TEST_P(KilledRun, LeavesTheEarlierFileAndNoTemporary) {
    if (Program().empty())
        GTEST_SKIP() << "needs SALVERO_APP_DIR";
    SaveFolder folder;
    const fs::path output = folder / "out.jsonl";
    const EarlierFile earlier(output);
    int feed[2];
    ASSERT_EQ(::pipe(feed), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(feed[0], 0);
        ::close(feed[1]);
        ::execl(Program().c_str(), "salvero-calc", "--output", output.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(feed[0]);
    const std::string many = Lines(2000); // more than the routine keeps in its buffer
    ASSERT_EQ(::write(feed[1], many.data(), many.size()), static_cast<ssize_t>(many.size()));
    for (int i = 0; i < 500 && LeftInFolder(folder).size() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(LeftInFolder(folder).size(), 2u); // the temporary, beside the earlier file
    ::kill(pid, GetParam());
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(feed[1]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam());
    EXPECT_TRUE(earlier.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"out.jsonl"});
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledRun, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

// ---- formula text in the kept columns ----

std::vector<std::vector<std::string>> Records(const std::string& csv) {
    std::istringstream in(csv);
    CsvReader reader(in);
    std::vector<std::vector<std::string>> records;
    for (std::vector<std::string> fields; reader.Next(fields);)
        records.push_back(fields);
    return records;
}

TEST(FormulaText, KeptCellsAreWrittenAsTextAndReadBackTheSame) {
    const std::vector<std::string> names{"=HYPERLINK(\"http://x\",\"y\")", "=cmd|' /C calc'!A0", "+1+1", "@SUM(1)",
                                         "-2+3", "\tTab", "'=already quoted", "-", "Plain", "-250", "+27 82 555"};
    std::string input = "id,Name,TaxableIncome\r\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string row = "=E" + std::to_string(i) + ",";
        AppendCsvField(row, names[i]);
        input += row + ",150000\r\n";
    }
    const auto first = Batch({"--format", "csv", "--calculator", "tax-scale", "--keep", "Name"}, input);
    ASSERT_EQ(first.status, 0) << first.out;
    // In the file: every formula behind an apostrophe; numbers, and text that is no formula, as they were.
    EXPECT_NE(first.out.find("\r\n'=E0,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",150000,"), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find(",'=cmd|' /C calc'!A0,"), std::string::npos);
    EXPECT_NE(first.out.find(",'+1+1,"), std::string::npos);
    EXPECT_NE(first.out.find(",'@SUM(1),"), std::string::npos);
    EXPECT_NE(first.out.find(",''=already quoted,"), std::string::npos);
    EXPECT_NE(first.out.find(",Plain,"), std::string::npos);
    EXPECT_NE(first.out.find(",-250,"), std::string::npos);
    // Read back, each cell is the text it was.
    const auto records = Records(first.out);
    ASSERT_EQ(records.size(), names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(records[i + 1][0], "=E" + std::to_string(i));
        EXPECT_EQ(records[i + 1][1], names[i]);
    }
    // And the answer fed back in gives the same answer: nothing gains a second apostrophe.
    const auto again = Batch({"--format", "csv", "--calculator", "tax-scale", "--keep", "Name"}, first.out);
    EXPECT_EQ(again.out, first.out);
}

} // namespace
} // namespace salvero::cli
