// The one safe-save routine under the faults a user's machine has: a full disk, a failing disk, a folder
// that may not be written, a name that is not an ordinary file, two saves at once and a kill during the
// save. Each ends with the earlier file byte for byte and no temporary left.
#include "platform/SafeSave.h"
#include "support/SaveFaults.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

namespace salvero {
namespace {

namespace fs = std::filesystem;
using test::EarlierFile;
using test::FileText;
using test::InChild;
using test::LeftInFolder;
using test::SaveFolder;

const std::string kNew = "new contents\n";

// ---- faults of the disk, through the routine's own write and fsync calls ----

struct DiskCase {
    const char* name;
    save_testing::WriteCall write;
    save_testing::SyncCall sync;
    const char* reason;
};

class DiskFault : public ::testing::TestWithParam<DiskCase> {};

TEST_P(DiskFault, LeavesTheEarlierFileAndNoTemporary) {
    SaveFolder folder;
    const fs::path target = folder / "run.csv";
    const EarlierFile earlier(target);
    const test::InjectedFaults faults(GetParam().write, GetParam().sync);
    // Larger than the routine's buffer, so that the fault meets a write in the middle as well as at the end.
    const std::string bytes(300000, 'x');
    const auto failure = SaveWholeFile(target.string(), bytes);
    ASSERT_TRUE(failure);
    EXPECT_EQ(SaveFailureText(*failure), GetParam().reason);
    EXPECT_TRUE(earlier.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.csv"});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DiskFault,
    ::testing::Values(DiskCase{"FullAfterSomeBytes", test::FullAfter100000Bytes, nullptr, "No space left on device"},
                      DiskCase{"WriteFails", test::WriteInputOutputError, nullptr, "Input/output error"},
                      DiskCase{"SyncFails", nullptr, test::SyncInputOutputError, "Input/output error"},
                      DiskCase{"QuotaAtSync", nullptr, test::SyncNoSpace, "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeSave, ShortWritesAreCarriedOnToTheEnd) {
    SaveFolder folder;
    const fs::path target = folder / "run.csv";
    const test::InjectedFaults faults(test::ShortWrites, nullptr);
    std::string bytes;
    for (int i = 0; i < 50000; ++i)
        bytes += std::to_string(i) + "\n";
    ASSERT_FALSE(SaveWholeFile(target.string(), bytes));
    EXPECT_EQ(FileText(target), bytes);
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.csv"});
}

std::string Saved(const fs::path& target, const std::string& bytes) {
    const auto failure = SaveWholeFile(target.string(), bytes);
    return failure ? SaveFailureText(*failure) : "saved";
}

// A file as large as the process may write (RLIMIT_FSIZE), as a small file system would stop it.
TEST(SafeSave, FileSizeLimitIsAFailureWithItsReason) {
    SaveFolder folder;
    const fs::path target = folder / "run.csv";
    const EarlierFile earlier(target);
    const std::string words = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit {65536, 65536};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return Saved(target, std::string(200000, 'x'));
    });
    EXPECT_EQ(words, "File too large");
    EXPECT_TRUE(earlier.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.csv"});
}

// A folder the user may read but not write (as an ordinary user: root writes anywhere).
TEST(SafeSave, ReadOnlyFolderIsRefusedWithItsReason) {
    SaveFolder folder;
    const fs::path target = folder / "run.csv";
    const EarlierFile earlier(target);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string words = InChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string("cannot become an ordinary user");
        return Saved(target, kNew);
    });
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(words, "Permission denied");
    EXPECT_TRUE(earlier.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.csv"});
}

// ---- names that are not an ordinary file: refused, and what they are left alone ----

struct KindCase {
    const char* name;
    PathKind kind;
    const char* reason;
};

class NotOrdinary : public ::testing::TestWithParam<KindCase> {};

TEST_P(NotOrdinary, IsRefusedAndLeftAsItWas) {
    SaveFolder folder;
    const fs::path target = folder / "run.csv";
    const EarlierFile pointedTo(folder / "real.csv");
    if (!test::MakeSpecial(target, GetParam().kind, folder / "real.csv"))
        GTEST_SKIP() << "cannot make one here";
    const auto failure = SaveWholeFile(target.string(), kNew);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason, SaveFailure::Reason::NotOrdinary);
    EXPECT_EQ(failure->kind, GetParam().kind);
    EXPECT_EQ(SaveFailureText(*failure), GetParam().reason);
    EXPECT_EQ(KindOfPath(target.string()), GetParam().kind);
    EXPECT_TRUE(pointedTo.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), (std::vector<std::string>{"real.csv", "run.csv"}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotOrdinary,
    ::testing::Values(
        KindCase{"Folder", PathKind::Folder, "it is a folder"},
        KindCase{"NamedPipe", PathKind::NamedPipe, "it is a named pipe (FIFO), not an ordinary file"},
        KindCase{"SymbolicLink", PathKind::SymbolicLink, "it is a symbolic link, not an ordinary file"},
        KindCase{"Device", PathKind::Device, "it is a device, not an ordinary file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SafeSave, ReplacesAnOrdinaryFileKeepingItsPermissions) {
    SaveFolder folder;
    const fs::path target = folder / "run.csv";
    { const EarlierFile earlier(target); }
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(SaveWholeFile(target.string(), kNew));
    EXPECT_EQ(FileText(target), kNew);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.csv"});
}

TEST(SafeSave, AbandonedSaveLeavesNothing) {
    SaveFolder folder;
    const fs::path target = folder / "run.csv";
    const EarlierFile earlier(target);
    {
        SafeSave save(target.string());
        ASSERT_TRUE(save.Begin());
        EXPECT_EQ(LeftInFolder(folder).size(), 2u); // the temporary, beside the earlier file
        ASSERT_TRUE(save.Write(kNew));
    } // neither committed nor abandoned: gone with the save
    EXPECT_TRUE(earlier.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.csv"});
}

// ---- two saves at once, and a kill during a save ----

TEST(SafeSave, TwoSavesAtOnceEachLeaveAWholeFile) {
    SaveFolder folder;
    const fs::path target = folder / "run.csv";
    for (int round = 0; round < 5; ++round) {
        std::vector<pid_t> children;
        for (const char fill : {'a', 'b'}) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0)
                ::_exit(SaveWholeFile(target.string(), std::string(1 << 20, fill)) ? 1 : 0);
            children.push_back(child);
        }
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::string text = FileText(target);
        ASSERT_EQ(text.size(), std::size_t{1} << 20);
        EXPECT_TRUE(text == std::string(text.size(), 'a') || text == std::string(text.size(), 'b'));
        EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.csv"});
    }
}

class KilledDuringSave : public ::testing::TestWithParam<int> {};

TEST_P(KilledDuringSave, RemovesTheTemporary) {
    SaveFolder folder;
    const fs::path target = folder / "run.csv";
    const EarlierFile earlier(target);
    const int status = test::SaveKilled(
        [&] {
            SafeSave save(target.string());
            if (save.Begin() && save.Write(std::string(100000, 'x')))
                test::SaveUnderWay();
        },
        GetParam(), [&] { EXPECT_EQ(LeftInFolder(folder).size(), 2u); });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam());
    EXPECT_TRUE(earlier.Unchanged());
    EXPECT_EQ(LeftInFolder(folder), std::vector<std::string>{"run.csv"});
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledDuringSave, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

// After the save the signals are as they were: a handler of the program's own is called again.
TEST(SafeSave, SignalHandlersComeBackAfterTheSave) {
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    SaveFolder folder;
    {
        SafeSave save((folder / "a.csv").string());
        ASSERT_TRUE(save.Begin());
        struct sigaction during {};
        ::sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
        ASSERT_TRUE(save.Commit());
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

} // namespace
} // namespace salvero
