#include "platform/SafeSave.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iterator>
#include <mutex>

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace salvero {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 16;
// Room for the target's name in the temporary's: a file name may have 255 bytes, and the temporary adds
// a dot, a random part and ".tmp".
constexpr std::size_t kNameBytesKept = 200;

std::atomic<save_testing::WriteCall> g_write{nullptr};
std::atomic<save_testing::SyncCall> g_sync{nullptr};

ssize_t CallWrite(int fd, const void* data, std::size_t size) {
    const auto call = g_write.load();
    return call ? call(fd, data, size) : ::write(fd, data, size);
}

int CallSync(int fd) {
    const auto call = g_sync.load();
    return call ? call(fd) : ::fsync(fd);
}

PathKind KindOf(const struct stat& seen) {
    if (S_ISREG(seen.st_mode))
        return PathKind::Ordinary;
    if (S_ISDIR(seen.st_mode))
        return PathKind::Folder;
    if (S_ISCHR(seen.st_mode) || S_ISBLK(seen.st_mode))
        return PathKind::Device;
    if (S_ISFIFO(seen.st_mode))
        return PathKind::NamedPipe;
    if (S_ISSOCK(seen.st_mode))
        return PathKind::Socket;
    if (S_ISLNK(seen.st_mode))
        return PathKind::SymbolicLink;
    return PathKind::Other;
}

// ---- The temporaries of the saves under way, for the signal handlers ----------------------------------
// A handler may neither allocate nor lock: each save records its temporary in a fixed slot (the folder's
// descriptor and the name in it), and the handler removes every recorded one with unlinkat, which is
// async-signal-safe, before the signal takes its course.

struct Slot {
    std::atomic<int> state{0}; // 0 free, 1 being filled, 2 recorded
    int folderFd = -1;
    char name[256] = {};
};
constexpr std::size_t kSlots = 16;
Slot g_slots[kSlots];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous[std::size(kSignals)];
bool g_replaced[std::size(kSignals)] = {};
std::mutex g_handlersMutex; // guards the two arrays above and g_saves; never taken by a handler
int g_saves = 0;

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the slots' states");

extern "C" void RemoveTemporariesAndStop(int signalNumber) {
    const int savedErrno = errno;
    for (Slot& slot : g_slots)
        if (slot.state.load() == 2)
            ::unlinkat(slot.folderFd, slot.name, 0);
    // The signal then does what it did before: by default it ends the process (status 128 + signal in a
    // shell); a handler of the program's own is called.
    for (std::size_t k = 0; k < std::size(kSignals); ++k) {
        if (kSignals[k] != signalNumber)
            continue;
        const struct sigaction& before = g_previous[k];
        if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
            before.sa_handler(signalNumber);
            errno = savedErrno;
            return;
        }
    }
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
    errno = savedErrno;
}

// The handlers stay while any save is under way; the previous ones come back after the last. A signal
// the process ignores (nohup, a background job) stays ignored.
void HandlersNeeded() {
    const std::lock_guard lock(g_handlersMutex);
    if (g_saves++ > 0)
        return;
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndStop;
    sigemptyset(&action.sa_mask);
    for (const int s : kSignals)
        sigaddset(&action.sa_mask, s);
    for (std::size_t k = 0; k < std::size(kSignals); ++k) {
        sigaction(kSignals[k], nullptr, &g_previous[k]);
        g_replaced[k] = g_previous[k].sa_handler != SIG_IGN && !(g_previous[k].sa_flags & SA_SIGINFO);
        if (g_replaced[k])
            sigaction(kSignals[k], &action, nullptr);
    }
}

void HandlersDone() {
    const std::lock_guard lock(g_handlersMutex);
    if (--g_saves > 0)
        return;
    for (std::size_t k = 0; k < std::size(kSignals); ++k) {
        if (g_replaced[k])
            sigaction(kSignals[k], &g_previous[k], nullptr);
        g_replaced[k] = false;
    }
}

int RecordTemporary(int folderFd, const std::string& name) {
    if (name.size() >= sizeof Slot::name)
        return -1;
    for (std::size_t i = 0; i < kSlots; ++i) {
        int expected = 0;
        if (!g_slots[i].state.compare_exchange_strong(expected, 1))
            continue;
        g_slots[i].folderFd = folderFd;
        std::memcpy(g_slots[i].name, name.c_str(), name.size() + 1);
        g_slots[i].state.store(2);
        return static_cast<int>(i);
    }
    return -1; // more saves at once than slots: this one is not removed by a signal
}

void ForgetTemporary(int slot) {
    if (slot >= 0)
        g_slots[slot].state.store(0);
}

// Eight letters and digits, new for each temporary.
std::string RandomPart() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[8] = {};
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        static std::atomic<unsigned long long> counter{0};
        unsigned long long mix = static_cast<unsigned long long>(
                                     std::chrono::steady_clock::now().time_since_epoch().count()) ^
                                 (static_cast<unsigned long long>(::getpid()) << 32) ^ (counter++ * 0x9E3779B97F4A7C15ull);
        for (auto& b : bytes) {
            b = static_cast<unsigned char>(mix);
            mix = (mix >> 8) | (mix << 56);
        }
    }
    std::string part;
    for (const unsigned char b : bytes)
        part += kLetters[b % (sizeof kLetters - 1)];
    return part;
}

} // namespace

std::string SystemErrorText(int error) {
    return std::strerror(error != 0 ? error : EIO);
}

std::string SaveFailureText(const SaveFailure& failure) {
    if (failure.reason == SaveFailure::Reason::System)
        return SystemErrorText(failure.error);
    switch (failure.kind) {
    case PathKind::Folder:
        return "it is a folder";
    case PathKind::Device:
        return "it is a device, not an ordinary file";
    case PathKind::NamedPipe:
        return "it is a named pipe (FIFO), not an ordinary file";
    case PathKind::Socket:
        return "it is a socket, not an ordinary file";
    case PathKind::SymbolicLink:
        return "it is a symbolic link, not an ordinary file";
    case PathKind::Absent:
    case PathKind::Ordinary:
    case PathKind::Other:
        break;
    }
    return "it is not an ordinary file";
}

PathKind KindOfPath(const std::string& path) {
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0)
        return PathKind::Absent;
    return KindOf(seen);
}

int WriteFully(int descriptor, const void* data, std::size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = CallWrite(descriptor, at, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno != 0 ? errno : EIO;
        }
        if (written == 0)
            return ENOSPC; // a file that takes nothing more
        at += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

SafeSave::SafeSave(std::string target) : m_target(std::move(target)) {
    const auto slash = m_target.rfind('/');
    if (slash == std::string::npos) {
        m_folder = ".";
        m_name = m_target;
    } else {
        m_folder = slash == 0 ? "/" : m_target.substr(0, slash);
        m_name = m_target.substr(slash + 1);
    }
}

SafeSave::~SafeSave() {
    Abandon();
}

std::optional<SaveFailure> SafeSave::CheckTarget() const {
    if (m_name.empty() || m_name == "." || m_name == "..")
        return SaveFailure{SaveFailure::Reason::NotOrdinary, 0, PathKind::Folder};
    struct stat seen {};
    if (::fstatat(m_folderFd, m_name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        return SaveFailure{SaveFailure::Reason::System, errno, PathKind::Ordinary};
    }
    const PathKind kind = KindOf(seen);
    if (kind != PathKind::Ordinary)
        return SaveFailure{SaveFailure::Reason::NotOrdinary, 0, kind};
    return std::nullopt;
}

bool SafeSave::Begin() {
    Abandon();
    m_failure.reset();
    m_folderFd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderFd < 0 && errno == EACCES)
        m_folderFd = ::open(m_folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); // a folder one may not list
    if (m_folderFd < 0)
        return FailSystem(errno);
    if (const auto refused = CheckTarget())
        return Fail(*refused);

    struct stat earlier {};
    const bool replacing = ::fstatat(m_folderFd, m_name.c_str(), &earlier, AT_SYMLINK_NOFOLLOW) == 0;
    const std::string kept = m_name.substr(0, kNameBytesKept);
    // The handlers are in place before the file exists, so that no signal finds it unrecorded.
    HandlersNeeded();
    m_handlers = true;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + kept + "." + RandomPart() + ".tmp";
        m_slot = RecordTemporary(m_folderFd, name);
        m_fd = ::openat(m_folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_fd >= 0) {
            m_temporaryName = name;
            m_temporaryPath = (m_folder == "/" ? std::string() : m_folder) + "/" + name;
            break;
        }
        const int error = errno;
        ForgetTemporary(m_slot);
        m_slot = -1;
        if (error != EEXIST)
            return FailSystem(error);
    }
    if (m_fd < 0)
        return FailSystem(EEXIST);
    // A file replaced keeps its permissions; a new one has those of any new file (the umask applies).
    if (replacing)
        ::fchmod(m_fd, earlier.st_mode & 07777);
    m_buffer.reserve(kBufferBytes);
    return true;
}

bool SafeSave::FlushBuffer() {
    if (m_buffer.empty())
        return true;
    const int error = WriteFully(m_fd, m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return error == 0 || FailSystem(error);
}

bool SafeSave::Write(const void* data, std::size_t size) {
    if (m_fd < 0 || m_failure)
        return false;
    if (m_buffer.size() + size > kBufferBytes) {
        if (!FlushBuffer())
            return false;
        if (size >= kBufferBytes) {
            const int error = WriteFully(m_fd, data, size);
            return error == 0 || FailSystem(error);
        }
    }
    m_buffer.append(static_cast<const char*>(data), size);
    return true;
}

bool SafeSave::Commit() {
    if (m_fd < 0 || m_failure) {
        if (!m_failure)
            m_failure = SaveFailure{SaveFailure::Reason::System, EBADF, PathKind::Ordinary};
        Abandon();
        return false;
    }
    if (!FlushBuffer())
        return false;
    if (CallSync(m_fd) != 0)
        return FailSystem(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return FailSystem(errno);
    // Looked at again just before the rename: what took the name meanwhile is not replaced either.
    if (const auto refused = CheckTarget())
        return Fail(*refused);
    if (::renameat(m_folderFd, m_temporaryName.c_str(), m_folderFd, m_name.c_str()) != 0)
        return FailSystem(errno);
    m_temporaryName.clear();
    // The new name on the disk too; a file system that cannot sync a folder has nothing to do.
    CallSync(m_folderFd);
    Release();
    return true;
}

bool SafeSave::Fail(SaveFailure failure) {
    if (!m_failure)
        m_failure = failure;
    Abandon();
    return false;
}

void SafeSave::Abandon() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporaryName.empty() && m_folderFd >= 0)
        ::unlinkat(m_folderFd, m_temporaryName.c_str(), 0);
    m_temporaryName.clear();
    Release();
}

void SafeSave::Release() {
    m_temporaryPath.clear();
    m_buffer.clear();
    if (m_slot >= 0) {
        ForgetTemporary(m_slot);
        m_slot = -1;
    }
    if (m_folderFd >= 0) {
        ::close(m_folderFd);
        m_folderFd = -1;
    }
    if (m_handlers) {
        HandlersDone();
        m_handlers = false;
    }
}

std::optional<SaveFailure> SaveWholeFile(const std::string& target, std::string_view bytes) {
    SafeSave save(target);
    if (save.Begin() && save.Write(bytes) && save.Commit())
        return std::nullopt;
    return save.Failure();
}

namespace save_testing {
WriteCall SetWriteCall(WriteCall call) {
    return g_write.exchange(call);
}
SyncCall SetSyncCall(SyncCall call) {
    return g_sync.exchange(call);
}
} // namespace save_testing

} // namespace salvero
