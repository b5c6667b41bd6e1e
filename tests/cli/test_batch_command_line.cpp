/*
 * Tests the salvero-calc command line in two ways: through test::Batch, which takes an argument
 * list and standard-input text and gives back the status, standard output and standard error, and
 * by forking and exec'ing the installed program named by SALVERO_APP_DIR. The table suites put a
 * per-test temporary folder in place of "@" in arguments and expected texts, then compare outputs
 * whole or, through Matches, by their start. Locale cases change LANGUAGE, LC_ALL, LC_MESSAGES and
 * LANG through ScopedLocale, which puts them back when the test ends. EnvironmentLanguage hands
 * the same variables to MessageLanguageFrom through a lambda and leaves the real environment
 * alone. The catalogue test reads the command line's source for whole usage messages, and the
 * process tests skip when the program or /dev/full is absent.
 */
#include "cli/Messages.h"
#include "locale/MessageLanguage.h"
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
#include <optional>
#include <utility>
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

// One JSON-lines case with its newline: it is piped as standard input, written into cases.jsonl,
// and written as the first case to the interrupted process.
const char* const TaxScaleLine = R"({"calculator": "tax-scale", "inputs": {"TaxableIncome": 150000, "Age": 40}})"
                                 "\n";

// Within one process every TempFolder names the same path, built from the pid, and the first one
// destroyed removes it.
class TempFolder {
public:
    TempFolder() : m_dir(fs::temp_directory_path() / ("salvero-cli-" + std::to_string(::getpid()))) {
        // create_directories succeeds when the folder already exists, so a folder left over by an
        // earlier test of this process is reused.
        fs::create_directories(m_dir);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports failures instead of throwing; an exception leaving a
        // destructor would end the test run.
        fs::remove_all(m_dir, ec);
    }
    // folder / "" gives the folder path with a trailing separator, so "@answers.csv" becomes a
    // file inside the folder once "@" is replaced.
    fs::path operator/(const std::string& name) const { return m_dir / name; }

private:
    fs::path m_dir;
};

std::string Slurp(const fs::path& file) {
    // Binary mode keeps "\r\n" bytes as written, which the line-end checks depend on.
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
    // Standard output is compared without any "@" replacement, so no expected output here may name
    // the folder.
    const char* out; // expected standard output, or its start when it ends in "..."
    const char* err; // expected standard error, or its start when it ends in "..."
};

std::ostream& operator<<(std::ostream& os, const FormCase& c) {
    return os << c.name;
}

// A trailing "..." makes the rest a prefix: "salvero-calc: --list takes no value\n..." matches any
// error text that starts with that line. An expected text cannot therefore be matched whole if it
// itself ends in "...".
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
    // Only the expected error and the arguments get "@" replaced.
    for (auto* text : {&err}) {
        // Each search starts again from the beginning, so this relies on the folder path holding
        // no "@"; otherwise the inserted text would be found again.
        for (std::size_t at; (at = text->find('@')) != std::string::npos;)
            text->replace(at, 1, dir);
    }
    for (auto& a : args) {
        for (std::size_t at; (at = a.find('@')) != std::string::npos;)
            a.replace(at, 1, dir);
    }
    const auto run = Batch(args, GetParam().input);
    // Status 1 marks rows with errors, while status 2 marks usage and file errors where nothing is
    // written to standard output.
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_TRUE(Matches(run.out, GetParam().out)) << run.out;
    EXPECT_TRUE(Matches(run.err, err)) << run.err;
}

// The line-end cases show the rule: output rows end as the input's first line does, "\r\n" for
// "\r\n" and "\n" for "\n", and "\r\n" when the input has no line end at all. The delimiter is
// echoed the same way, as in the semicolon case.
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

// ---- GNU's conventions, in English and in Afrikaans by the locale ----

// The locale variables as a test sets them; every other one is unset while it runs.
struct Locale {
    // A null field means the variable is unset for the test, not left as the environment had it.
    const char* language = nullptr;
    const char* lcAll = nullptr;
    const char* lcMessages = nullptr;
    const char* lang = nullptr;
};

class ScopedLocale {
public:
    // The four Set calls record the old values in this order, and the destructor restores them in
    // the same order.
    explicit ScopedLocale(const Locale& locale) {
        Set("LANGUAGE", locale.language);
        Set("LC_ALL", locale.lcAll);
        Set("LC_MESSAGES", locale.lcMessages);
        Set("LANG", locale.lang);
    }
    ~ScopedLocale() {
        // A variable that was unset before the test is unset again, not set to an empty string.
        for (const auto& [name, value] : m_saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    // Copying is refused because two objects would each restore the same saved values.
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    void Set(const char* name, const char* value) {
        // The old value is copied into a std::string before setenv runs, because setenv may
        // invalidate the pointer that getenv returned.
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// English relies on the C.UTF-8 LANG with the other three variables unset, so messages come out
// untranslated whatever the machine's own locale is.
const Locale English{nullptr, nullptr, nullptr, "C.UTF-8"};
const Locale Afrikaans{nullptr, nullptr, nullptr, "af_ZA.UTF-8"};

struct ConventionCase {
    const char* name;
    Locale locale;
    std::vector<std::string> args; // "@" stands for the temporary folder, which holds cases.jsonl
    const char* input;
    int status;
    const char* out; // as in FormCase: whole, or its start when it ends in "..."
    const char* err;
};

std::ostream& operator<<(std::ostream& os, const ConventionCase& c) {
    return os << c.name;
}

class Conventions : public ::testing::TestWithParam<ConventionCase> {};

// The case file is written and the arguments are placed before the locale changes. ScopedLocale
// lives until the end of the test, so Batch runs under it, and it is destroyed before the
// TempFolder.
TEST_P(Conventions, AnswerAsGnuProgramsDo) {
    const ConventionCase& c = GetParam();
    TempFolder folder;
    // The temporary ofstream is flushed and closed at the end of this statement, so the file is
    // complete before Batch reads it.
    std::ofstream(folder / "cases.jsonl") << TaxScaleLine;
    const std::string dir = (folder / "").string();
    // Unlike FormCase, expected standard output gets "@" replaced here too.
    const auto placed = [&](std::string text) {
        for (std::size_t at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, dir);
        return text;
    };
    std::vector<std::string> args;
    for (const auto& a : c.args)
        args.push_back(placed(a));
    const ScopedLocale locale(c.locale);
    const auto run = Batch(args, c.input);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_TRUE(Matches(run.out, placed(c.out))) << run.out;
    EXPECT_TRUE(Matches(run.err, placed(c.err))) << run.err;
}

// Only a prefix: the --display case differs from this text in writing 28260.00 where this has
// 28260.
const char* const TaxScaleAnswer = "{\"calculator\":\"tax-scale\",\"outputs\":{\"ScaleTax\":28260,...";
const char* const CsvAnswer = "TaxableIncome,Age,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\n"
                              "150000,40,28260,9756,18504,,\n";

// The cases cover GNU parsing: an operand as the input, "--" ending the options so that "-" and
// "--display" become file names, options after the operand, unique abbreviations ("--form",
// "--calc", "--vers"), grouped letters "-dl", and a value attached to a letter ("-ctax-scale").
// The last three cases give the precedence LANGUAGE, then LC_ALL, then LC_MESSAGES, each before
// LANG.
INSTANTIATE_TEST_SUITE_P(
    Table, Conventions,
    ::testing::Values(
        ConventionCase{"FileOperandIsTheInput", English, {"@cases.jsonl"}, "", 0, TaxScaleAnswer, ""},
        ConventionCase{"DoubleDashEndsTheOptions", English, {"--", "@cases.jsonl"}, "", 0, TaxScaleAnswer, ""},
        ConventionCase{"DashAfterDoubleDashIsStandardInput", English, {"--", "-"}, TaxScaleLine, 0, TaxScaleAnswer, ""},
        ConventionCase{"OptionAfterTheOperand", English, {"@cases.jsonl", "--display"}, "", 0,
                       "{\"calculator\":\"tax-scale\",\"outputs\":{\"ScaleTax\":28260.00,...", ""},
        ConventionCase{"DoubleDashMakesAnOptionAnOperand", English, {"--", "--display"}, "", 2, "",
                       "salvero-calc: cannot read --display: No such file or directory\n"},
        ConventionCase{"UniqueBeginnings", English, {"--form=csv", "--calc", "tax-scale"}, "TaxableIncome,Age\n150000,40\n",
                       0, CsvAnswer, ""},
        ConventionCase{"ShortOptions", English, {"-f", "csv", "-ctax-scale"}, "TaxableIncome,Age\n150000,40\n", 0,
                       CsvAnswer, ""},
        ConventionCase{"ShortLettersTogether", English, {"-dl"}, "", 0, "Calculators of salvero-calc...", ""},
        ConventionCase{"VersionShortened", English, {"--vers"}, "", 0, "salvero-calc (Salvero 2010) 1...", ""},
        ConventionCase{"VersionLetter", English, {"-V"}, "", 0, "salvero-calc (Salvero 2010) 1...", ""},
        ConventionCase{"HelpLetter", English, {"-h"}, "", 0, "Usage: salvero-calc [OPTION]... [FILE]\n...", ""},
        ConventionCase{"UnknownOption", English, {"--bogus"}, "", 2, "",
                       "salvero-calc: unknown option --bogus\nUsage: salvero-calc [OPTION]... [FILE]\n"
                       "  or:  salvero-calc --list | --help | --version\n"},
        ConventionCase{"UnknownLetter", English, {"-x"}, "", 2, "", "salvero-calc: unknown option -x\n..."},
        ConventionCase{"MistypedVersion", English, {"--versoin"}, "", 2, "", "salvero-calc: unknown option --versoin\n..."},
        ConventionCase{"ShortenedSwitchTakesNoValue", English, {"--vers=1"}, "", 2, "",
                       "salvero-calc: --version takes no value\n..."},
        ConventionCase{"StrayOperand", English, {"@cases.jsonl", "@other.jsonl"}, "", 2, "",
                       "salvero-calc: unexpected operand @other.jsonl: only one FILE is read\n..."},
        ConventionCase{"OperandAndInputOption", English, {"--input", "@cases.jsonl", "@cases.jsonl"}, "", 2, "",
                       "salvero-calc: the input is named twice: --input @cases.jsonl and @cases.jsonl\n..."},
        ConventionCase{"OptionWithoutItsValue", English, {"--calculator"}, "", 2, "",
                       "salvero-calc: --calculator takes a name\n..."},
        ConventionCase{"AfrikaansHelp", Afrikaans, {"--help"}, "", 0,
                       "Gebruik: salvero-calc [OPSIE]... [LÊER]\n     of: salvero-calc --list | --help | --version\n"
                       "Bereken elke geval van LÊER...",
                       ""},
        ConventionCase{"AfrikaansVersion", Afrikaans, {"-V"}, "", 0,
                       "salvero-calc (Salvero 2010) 1.2.0\nLisensie GPLv3+...", ""},
        ConventionCase{"AfrikaansUnknownOption", Afrikaans, {"--bogus"}, "", 2, "",
                       "salvero-calc: onbekende opsie --bogus\nGebruik: salvero-calc [OPSIE]... [LÊER]\n"
                       "     of: salvero-calc --list | --help | --version\n"},
        ConventionCase{"AfrikaansStrayOperand", Afrikaans, {"a.jsonl", "b.jsonl"}, "", 2, "",
                       "salvero-calc: onverwagte operand b.jsonl: net een LÊER word gelees\n..."},
        ConventionCase{"AfrikaansMissingFileWithTheSystemsReason", Afrikaans, {"@missing.jsonl"}, "", 2, "",
                       "salvero-calc: kan nie @missing.jsonl lees nie: Lêer of gids bestaan nie\n"},
        ConventionCase{"AfrikaansUnknownCalculator", Afrikaans, {"-c", "nope"}, "", 2, "",
                       "salvero-calc: onbekende sakrekenaar nope (sien --list)\n"},
        ConventionCase{"AfrikaansCsvWithoutCalculator", Afrikaans, {"--format=csv"}, "TaxableIncome\n1\n", 2, "",
                       "salvero-calc: --format csv het --calculator NAAM of 'n \"calculator\"-kolom nodig\n..."},
        ConventionCase{"AfrikaansAnswersAreTheSame", Afrikaans, {"@cases.jsonl"}, "", 0, TaxScaleAnswer, ""},
        ConventionCase{"LanguageListBeforeLang", {"af:en", nullptr, nullptr, "en_ZA.UTF-8"}, {"--bogus"}, "", 2, "",
                       "salvero-calc: onbekende opsie --bogus\n..."},
        ConventionCase{"LcAllBeforeLang", {nullptr, "en_GB.UTF-8", nullptr, "af_ZA.UTF-8"}, {"--bogus"}, "", 2, "",
                       "salvero-calc: unknown option --bogus\n..."},
        ConventionCase{"LcMessagesBeforeLang", {nullptr, nullptr, "af_ZA", "en_ZA.UTF-8"}, {"--bogus"}, "", 2, "",
                       "salvero-calc: onbekende opsie --bogus\n..."}));

// LANGUAGE, LC_ALL, LC_MESSAGES and LANG as gettext reads them, whether or not the locale is generated.
struct LanguageCase {
    Locale locale;
    MessageLanguage expected;
};

class EnvironmentLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(EnvironmentLanguage, FollowsTheLocaleVariables) {
    const Locale& l = GetParam().locale;
    // Any name other than the first three is answered with LANG, so the lambda serves only these
    // four lookups.
    const auto variable = [&](const char* name) -> const char* {
        const std::string_view n = name;
        return n == "LANGUAGE" ? l.language : n == "LC_ALL" ? l.lcAll : n == "LC_MESSAGES" ? l.lcMessages : l.lang;
    };
    EXPECT_EQ(MessageLanguageFrom(variable), GetParam().expected);
}

// Worked cases: LANGUAGE "af" with LANG "C" or with LANG unset gives English, since the list is
// ignored under the C locale. "de:af" gives Afrikaans as the first supported entry, and "en:af"
// gives English. "de" alone names nothing supported and falls back to LANG's af_ZA. An empty
// LC_MESSAGES is passed over in favour of LANG.
INSTANTIATE_TEST_SUITE_P(
    Variables, EnvironmentLanguage,
    ::testing::Values(LanguageCase{{}, MessageLanguage::English},
                      LanguageCase{{nullptr, nullptr, nullptr, "af_ZA.UTF-8"}, MessageLanguage::Afrikaans},
                      LanguageCase{{nullptr, nullptr, nullptr, "af"}, MessageLanguage::Afrikaans},
                      LanguageCase{{nullptr, nullptr, nullptr, "af_ZA@euro"}, MessageLanguage::Afrikaans},
                      LanguageCase{{nullptr, nullptr, nullptr, "en_ZA.UTF-8"}, MessageLanguage::English},
                      LanguageCase{{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, MessageLanguage::English},
                      LanguageCase{{nullptr, nullptr, "", "af_ZA.UTF-8"}, MessageLanguage::Afrikaans},
                      LanguageCase{{nullptr, "C", nullptr, "af_ZA.UTF-8"}, MessageLanguage::English},
                      LanguageCase{{nullptr, nullptr, "af_ZA.UTF-8", "C"}, MessageLanguage::Afrikaans},
                      LanguageCase{{"af", nullptr, nullptr, "C"}, MessageLanguage::English},
                      LanguageCase{{"af", nullptr, nullptr, nullptr}, MessageLanguage::English},
                      LanguageCase{{"de:af", nullptr, nullptr, "en_US.UTF-8"}, MessageLanguage::Afrikaans},
                      LanguageCase{{"en:af", nullptr, nullptr, "af_ZA.UTF-8"}, MessageLanguage::English},
                      LanguageCase{{"de", nullptr, nullptr, "af_ZA.UTF-8"}, MessageLanguage::Afrikaans}));

// Every usage message written whole in the command line's code has its Afrikaans, and each Afrikaans entry
// keeps the places of the English one.
TEST(Catalogue, EveryUsageMessageHasItsAfrikaans) {
    const char* source = std::getenv("SALVERO_SOURCE_DIR");
    // An unset SALVERO_SOURCE_DIR fails the test rather than skipping it.
    ASSERT_NE(source, nullptr);
    const std::string code = Slurp(fs::path(source) / "src/cli/CommandLine.cpp");
    std::size_t found = 0;
    // The ++at moves past each match so the next find goes further; start skips the 12 characters
    // of usageError(" to the literal's first character.
    for (std::size_t at = 0; (at = code.find("usageError(\"", at)) != std::string::npos; ++at) {
        const std::size_t start = at + 12;
        const std::size_t end = code.find('"', start);
        // Only a literal that closes the call right after its quote is a whole message; any other
        // text after the quote means names are joined into it.
        if (code.compare(end, 2, "\")") != 0)
            continue; // a message with names in it: the table above writes it
        ++found;
        const std::string text = code.substr(start, end - start);
        EXPECT_TRUE(HasAfrikaans(text)) << text;
    }
    // Requiring at least six guards against the scan silently finding nothing if the form of the
    // calls changes.
    EXPECT_GE(found, 6u);
    const Messages afrikaans(MessageLanguage::Afrikaans);
    // These English texts hold placeholders; each translation must differ from the English and
    // still carry %1.
    for (const char* english : {"unknown option %1", "cannot read %1: %2", "option %1 is ambiguous: %2"}) {
        const std::string translated = afrikaans.Text(english);
        EXPECT_NE(translated, english);
        EXPECT_NE(translated.find("%1"), std::string::npos) << translated;
    }
    // Line translates a whole message with its placeholders filled. A line not in the catalogue,
    // and any line in English, comes back unchanged.
    EXPECT_EQ(afrikaans.Line("option --c is ambiguous: --calculator, --csv"),
              "opsie --c is dubbelsinnig: --calculator, --csv");
    EXPECT_EQ(afrikaans.Line("nothing of the catalogue"), "nothing of the catalogue");
    EXPECT_EQ(Messages(MessageLanguage::English).Line("unknown option --x"), "unknown option --x");
}

TEST(CommandLine, HelpNamesTheNewForms) {
    const auto run = Batch({"--help"}, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--version"), std::string::npos);
    EXPECT_NE(run.out.find("--format=csv"), std::string::npos);
}

// ---- the installed program as a process: interruption and a full disk ----

std::string Program() {
    const char* dir = std::getenv("SALVERO_APP_DIR");
    // An empty string means the program is not configured, and the process tests skip on it.
    return dir ? (fs::path(dir) / "salvero-calc").string() : std::string();
}

struct Outcome {
    // 128 plus the signal follows the shell's convention, so a death by signal never reads as
    // status 0.
    int status = -1; // exit status, or 128 + the signal that ended it
    std::string err;
};

// Runs the program with standard output to `outFile` (e.g. /dev/full).
Outcome RunTo(const std::vector<std::string>& args, const char* outFile, const fs::path& errFile) {
    // The child opens all three files before any dup2, and exits with 127 if any open fails, which
    // the tests see as a non-zero status.
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = ::open(outFile, O_WRONLY);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Standard input is /dev/null, so the program sees end of input at once instead of reading
        // the test runner's own standard input.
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
        // execv returns only when it fails. _exit skips the atexit handlers and stream buffers the
        // child copied from the test process.
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    Outcome outcome;
    // The error file is read only after waitpid, when the child has ended and everything it wrote
    // is in the file.
    outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    outcome.err = Slurp(errFile);
    return outcome;
}

class FullDisk : public ::testing::TestWithParam<const char*> {};

TEST_P(FullDisk, IsAnErrorNotASuccess) {
    if (Program().empty() || !fs::exists("/dev/full"))
        GTEST_SKIP() << "needs SALVERO_APP_DIR and /dev/full";
    TempFolder folder;
    // Writes to /dev/full fail with "No space left on device", so each information option must
    // turn its failed write into an error exit and a message on standard error.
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
    // The child closes its copy of the write end, so that the parent's close alone would end the
    // program's input.
    if (pid == 0) {
        dup2(feed[0], 0);
        close(feed[1]);
        execl(Program().c_str(), "salvero-calc", "--output", answers.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent keeps only the write end and leaves it open, so the program goes on waiting for
    // more cases.
    close(feed[0]);
    // A first case, then the input stays open: the program waits for more with its temporary file open.
    ASSERT_EQ(write(feed[1], TaxScaleLine, std::strlen(TaxScaleLine)), static_cast<ssize_t>(std::strlen(TaxScaleLine)));
    // Counts the entries of the temporary folder, which held nothing before the program started.
    const auto files = [&] { return std::distance(fs::directory_iterator(answers.parent_path()), {}); };
    // Polls every 10 ms, at most 500 times (about five seconds), until the program's temporary
    // output file appears.
    for (int i = 0; i < 500 && files() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(files(), 1);
    kill(pid, GetParam());
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    close(feed[1]);
    // The program must end by the very signal it was sent, not by a normal exit, after removing
    // its files.
    EXPECT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == GetParam());
    EXPECT_EQ(files(), 0); // neither the temporary nor the answers
}

// Each of the three signals gets the same check: the folder must be empty again afterwards.
INSTANTIATE_TEST_SUITE_P(Signals, Interrupted, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

} // namespace
} // namespace salvero::cli
