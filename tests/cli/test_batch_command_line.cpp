#include "support/BatchRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The command line as users type it: GNU long options, "-" for the standard streams, errors that say
// why, line ends as the question had them, and files never left half-written.
namespace salvero::cli {
namespace {

namespace fs = std::filesystem;
using test::Batch;

const char* const TaxScaleLine = R"({"calculator": "tax-scale", "inputs": {"TaxableIncome": 150000, "Age": 40}})"
                                 "\n";

class TempFolder {
public:
    TempFolder() : m_dir(fs::temp_directory_path() / ("salvero-cli-" + std::to_string(::getpid()))) {
        fs::create_directories(m_dir);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    fs::path operator/(const std::string& name) const { return m_dir / name; }

private:
    fs::path m_dir;
};

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---- in-process: options, standard streams, error texts, line ends ----

struct FormCase {
    const char* name;
    std::vector<std::string> args; // "@" stands for the temporary folder
    const char* input;
    int status;
    const char* out; // expected standard output, or its start when it ends in "..."
    const char* err; // expected standard error, or its start when it ends in "..."
};

std::ostream& operator<<(std::ostream& os, const FormCase& c) {
    return os << c.name;
}

bool Matches(const std::string& actual, const std::string& expected) {
    if (expected.size() >= 3 && expected.ends_with("..."))
        return actual.starts_with(expected.substr(0, expected.size() - 3));
    return actual == expected;
}

class CommandLineForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(CommandLineForm, AnswersAsExpected) {
    TempFolder folder;
    const std::string dir = (folder / "").string();
    std::vector<std::string> args = GetParam().args;
    std::string err = GetParam().err;
    for (auto* text : {&err}) {
        for (std::size_t at; (at = text->find('@')) != std::string::npos;)
            text->replace(at, 1, dir);
    }
    for (auto& a : args) {
        for (std::size_t at; (at = a.find('@')) != std::string::npos;)
            a.replace(at, 1, dir);
    }
    const auto run = Batch(args, GetParam().input);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_TRUE(Matches(run.out, GetParam().out)) << run.out;
    EXPECT_TRUE(Matches(run.err, err)) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineForm,
    ::testing::Values(
        FormCase{"Version", {"--version"}, "", 0, "salvero-calc (Salvero 2010) 1...", ""},
        FormCase{"ValueAfterEquals",
                 {"--format=csv", "--calculator=tax-scale"},
                 "TaxableIncome,Age\n150000,40\n",
                 0,
                 "TaxableIncome,Age,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\n"
                 "150000,40,28260,9756,18504,,\n",
                 ""},
        FormCase{"CrLfInCrLfOut",
                 {"--format", "csv", "--calculator", "tax-scale"},
                 "TaxableIncome;Age\r\n150000;40\r\n",
                 0,
                 "TaxableIncome;Age;ScaleTax;RebateForAge;TaxAfterPrimaryRebate;message;error\r\n"
                 "150000;40;28260;9756;18504;;\r\n",
                 ""},
        FormCase{"LfInLfOutWithAnErrorRow",
                 {"--format", "csv", "--calculator", "tax-scale"},
                 "TaxableIncome\nabc\n",
                 1,
                 "TaxableIncome,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\n"
                 "abc,,,,,\"line 2: TaxableIncome must be a number, not \"\"abc\"\"\"\n",
                 ""},
        FormCase{"NoLineEndAtAllGivesCrLf",
                 {"--format", "csv", "--calculator", "tax-scale"},
                 "TaxableIncome",
                 0,
                 "TaxableIncome,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\r\n",
                 ""},
        FormCase{"DashIsStandardInputAndOutput",
                 {"--input", "-", "--output=-"},
                 TaxScaleLine,
                 0,
                 "{\"calculator\":\"tax-scale\",...",
                 ""},
        FormCase{"MissingInputSaysWhy",
                 {"--input", "@answers.csv"},
                 "",
                 2,
                 "",
                 "salvero-calc: cannot read @answers.csv: No such file or directory\n"},
        FormCase{"FolderAsInputSaysWhy",
                 {"--input=@"},
                 "",
                 2,
                 "",
                 "salvero-calc: cannot read @: Is a directory\n"},
        FormCase{"OutputInAMissingFolderSaysWhy",
                 {"--output", "@no/such/answers.jsonl"},
                 TaxScaleLine,
                 2,
                 "",
                 "salvero-calc: cannot write @no/such/answers.jsonl: No such file or directory\n"},
        FormCase{"SwitchTakesNoValue", {"--list=yes"}, "", 2, "", "salvero-calc: --list takes no value\n..."},
        FormCase{"EmptyValueAfterEquals", {"--format="}, "", 2, "", "salvero-calc: --format takes jsonl or csv\n..."}));

TEST(CommandLine, HelpNamesTheNewForms) {
    const auto run = Batch({"--help"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--version"), std::string::npos);
    EXPECT_NE(run.out.find("--format=csv"), std::string::npos);
}

// ---- the installed program as a process: interruption and a full disk ----

std::string Program() {
    const char* dir = std::getenv("SALVERO_APP_DIR");
    return dir ? (fs::path(dir) / "salvero-calc").string() : std::string();
}

struct Outcome {
    int status = -1; // exit status, or 128 + the signal that ended it
    std::string err;
};

// Runs the program with standard output to `outFile` (e.g. /dev/full).
Outcome RunTo(const std::vector<std::string>& args, const char* outFile, const fs::path& errFile) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = ::open(outFile, O_WRONLY);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || in < 0)
            _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>("salvero-calc")};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(Program().c_str(), argv.data());
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    Outcome outcome;
    outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    outcome.err = Slurp(errFile);
    return outcome;
}

class FullDisk : public ::testing::TestWithParam<const char*> {};

TEST_P(FullDisk, IsAnErrorNotASuccess) {
    if (Program().empty() || !fs::exists("/dev/full"))
        GTEST_SKIP() << "needs SALVERO_APP_DIR and /dev/full";
    TempFolder folder;
    const Outcome run = RunTo({GetParam()}, "/dev/full", folder / "err");
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.err, "salvero-calc: cannot write the output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(InformationOptions, FullDisk, ::testing::Values("--help", "--list", "--version"));

class Interrupted : public ::testing::TestWithParam<int> {};

TEST_P(Interrupted, OutputLeavesNoPartFile) {
    if (Program().empty())
        GTEST_SKIP() << "needs SALVERO_APP_DIR";
    TempFolder folder;
    const fs::path answers = folder / "answers.jsonl";
    int feed[2];
    ASSERT_EQ(pipe(feed), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(feed[0], 0);
        close(feed[1]);
        execl(Program().c_str(), "salvero-calc", "--output", answers.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(feed[0]);
    // A first case, then the input stays open: the program waits for more with its temporary file open.
    ASSERT_EQ(write(feed[1], TaxScaleLine, std::strlen(TaxScaleLine)), static_cast<ssize_t>(std::strlen(TaxScaleLine)));
    const auto files = [&] { return std::distance(fs::directory_iterator(answers.parent_path()), {}); };
    for (int i = 0; i < 500 && files() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(files(), 1);
    kill(pid, GetParam());
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    close(feed[1]);
    EXPECT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == GetParam());
    EXPECT_EQ(files(), 0); // neither the temporary nor the answers
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

} // namespace
} // namespace salvero::cli
