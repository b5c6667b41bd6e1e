#pragma once

// What the save tests share: a folder of their own, an earlier file to compare byte for byte, the folder's
// listing (to see that no temporary is left), names that are not an ordinary file, and faults of the disk
// injected through the safe-save routine's own write and fsync calls.
#include "platform/SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace salvero::test {

class SaveFolder {
public:
    SaveFolder() {
        static std::atomic<int> made{0};
        m_dir = std::filesystem::temp_directory_path() /
                ("salvero-save-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~SaveFolder() {
        std::error_code ec;
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_dir, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return m_dir / name; }
    const std::filesystem::path& Path() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names in the folder, sorted: a temporary left behind shows here.
inline std::vector<std::string> LeftInFolder(const SaveFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A clerk's earlier file at `path`, to be found again byte for byte.
class EarlierFile {
public:
    explicit EarlierFile(std::filesystem::path path, std::string text = "id;Name;Rem\r\nE1;Earlier;10000\r\n")
        : m_path(std::move(path)), m_text(std::move(text)) {
        std::ofstream(m_path, std::ios::binary) << m_text;
    }
    bool Unchanged() const { return FileText(m_path) == m_text; }
    const std::string& Text() const { return m_text; }

private:
    std::filesystem::path m_path;
    std::string m_text;
};

// Makes at `path` what is not an ordinary file: a folder, a named pipe, a symbolic link to `linkTo`, or a
// device node (the numbers of /dev/full, made in the test's folder; only where the tests may make one).
inline bool MakeSpecial(const std::filesystem::path& path, PathKind kind, const std::filesystem::path& linkTo) {
    switch (kind) {
    case PathKind::Folder:
        return std::filesystem::create_directory(path);
    case PathKind::NamedPipe:
        return ::mkfifo(path.c_str(), 0644) == 0;
    case PathKind::SymbolicLink:
        return ::symlink(linkTo.c_str(), path.c_str()) == 0;
    case PathKind::Device:
        return ::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 7)) == 0;
    default:
        return false;
    }
}

// Runs `save` in a child process of its own (with the file size limit or the user it sets up) and
// answers the words it gives back through a pipe.
inline std::string InChild(const std::function<std::string()>& save) {
    int report[2];
    if (::pipe(report) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        const std::string words = save();
        (void)!::write(report[1], words.data(), words.size());
        ::_exit(0);
    }
    ::close(report[1]);
    std::string words;
    char buffer[256];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        words.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    return words;
}

// A kill during a save: `save` runs in a child process and calls SaveUnderWay() once its temporary is
// there; `whileSaving` then runs in the parent, the child is sent `signal`, and its wait status comes back.
inline int g_underWayFd = -1;
[[noreturn]] inline void SaveUnderWay() {
    (void)!::write(g_underWayFd, "+", 1);
    for (;;)
        ::pause();
}
inline int SaveKilled(const std::function<void()>& save, int signal, const std::function<void()>& whileSaving) {
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        g_underWayFd = ready[1];
        save();
        ::_exit(1); // the save ended before it was under way
    }
    ::close(ready[1]);
    char sign = 0;
    if (::read(ready[0], &sign, 1) == 1)
        whileSaving();
    ::close(ready[0]);
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// ---- faults of the disk ----
inline std::atomic<std::size_t> g_bytesTaken{0};

// The disk fills after `Room` bytes.
template <std::size_t Room>
ssize_t FullAfter(int fd, const void* data, std::size_t size) {
    const std::size_t room = g_bytesTaken < Room ? Room - g_bytesTaken : 0;
    if (room == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = ::write(fd, data, std::min(size, room));
    if (written > 0)
        g_bytesTaken += static_cast<std::size_t>(written);
    return written;
}
inline constexpr auto FullAfter100000Bytes = FullAfter<100000>;
inline constexpr auto FullAfter1000Bytes = FullAfter<1000>;
// A disk with no room at all.
inline ssize_t NoSpace(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}
inline ssize_t WriteInputOutputError(int, const void*, std::size_t) {
    errno = EIO;
    return -1;
}
// Every write takes at most 1000 bytes, as a pipe or a network file system may.
inline ssize_t ShortWrites(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, std::min<std::size_t>(size, 1000));
}
inline int SyncInputOutputError(int) {
    errno = EIO;
    return -1;
}
// A network file system tells of a full disk only when the data is flushed.
inline int SyncNoSpace(int) {
    errno = ENOSPC;
    return -1;
}

// While it lives, the routine writes and flushes with the given calls (nullptr: the system's).
class InjectedFaults {
public:
    InjectedFaults(save_testing::WriteCall write, save_testing::SyncCall sync) {
        g_bytesTaken = 0;
        m_write = save_testing::SetWriteCall(write);
        m_sync = save_testing::SetSyncCall(sync);
    }
    ~InjectedFaults() {
        save_testing::SetWriteCall(m_write);
        save_testing::SetSyncCall(m_sync);
    }
    InjectedFaults(const InjectedFaults&) = delete;
    InjectedFaults& operator=(const InjectedFaults&) = delete;

private:
    save_testing::WriteCall m_write;
    save_testing::SyncCall m_sync;
};

} // namespace salvero::test
