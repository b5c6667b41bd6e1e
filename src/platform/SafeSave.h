#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Saving a file whole or not at all, for the program and the batch tool alike (no Qt: the batch tool links
// it too). The bytes go to a temporary file made exclusively (a name of its own, O_EXCL) in the target's
// folder; every write is checked in full; the file is flushed to the disk and only then renamed over the
// target. The target may be absent or an ordinary file: a folder, a device, a named pipe, a socket or a
// symbolic link is never replaced. On any failure, and when the process is interrupted, terminated or hung
// up during the save, the temporary is removed and the earlier file stays as it was.
namespace salvero {

// What stands at a path, the path itself (a symbolic link is not followed).
enum class PathKind { Absent, Ordinary, Folder, Device, NamedPipe, Socket, SymbolicLink, Other };

struct SaveFailure {
    enum class Reason {
        System,     // a system call failed: `error` is its errno ("No space left on device")
        NotOrdinary // the target is a folder, a device, a named pipe, a socket or a symbolic link: `kind`
    };
    Reason reason = Reason::System;
    int error = 0;
    PathKind kind = PathKind::Ordinary;
};

// The failure in English words, for the batch tool: "No space left on device", "it is a folder".
std::string SaveFailureText(const SaveFailure& failure);
// The system's words for an errno value (EIO's when there is none).
std::string SystemErrorText(int error);
// What stands at `path`, without following a symbolic link; Absent also when it cannot be seen.
PathKind KindOfPath(const std::string& path);

// Writes `size` bytes to the descriptor in full, going on after a short write or an interruption: 0, or
// the errno of the write that failed.
int WriteFully(int descriptor, const void* data, std::size_t size);

class SafeSave final {
public:
    explicit SafeSave(std::string target);
    ~SafeSave(); // a save neither committed nor abandoned is abandoned
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;

    // Checks the target and makes the temporary file. False with Failure() when either fails.
    bool Begin();
    // Appends bytes (gathered in a buffer and written in large pieces). False once any write has failed;
    // later calls then do nothing.
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Writes what is left, flushes it to the disk and renames the temporary over the target, which must
    // still be absent or an ordinary file. False with Failure() (the temporary removed) when any step fails.
    bool Commit();
    // Removes the temporary; the target is untouched.
    void Abandon();

    const std::string& Target() const { return m_target; }
    // The temporary's path while the save is open, for a writer that fills the file by its name (Commit
    // then flushes and renames the file as that writer left it); empty before Begin and after Commit or
    // Abandon.
    const std::string& TemporaryPath() const { return m_temporaryPath; }
    const std::optional<SaveFailure>& Failure() const { return m_failure; }

private:
    bool Fail(SaveFailure failure);
    bool FailSystem(int error) { return Fail({SaveFailure::Reason::System, error, PathKind::Ordinary}); }
    bool FlushBuffer();
    std::optional<SaveFailure> CheckTarget() const;
    void Release();

    std::string m_target;
    std::string m_folder; // the target's folder, as given ("." for a bare name)
    std::string m_name;   // the target's name within it
    std::string m_temporaryName;
    std::string m_temporaryPath;
    std::string m_buffer;
    std::optional<SaveFailure> m_failure;
    int m_folderFd = -1;
    int m_fd = -1;
    int m_slot = -1; // the signal handlers' record of the temporary
    bool m_handlers = false; // this save counts among those the signal handlers are in place for
};

// Saves `bytes` as `target` through a SafeSave: nullopt, or what went wrong.
std::optional<SaveFailure> SaveWholeFile(const std::string& target, std::string_view bytes);

// For the tests: the write and fsync calls the routine makes, to inject a full disk or an I/O error
// without one. nullptr restores the system's. Answers the previous one.
namespace save_testing {
using WriteCall = ssize_t (*)(int, const void*, std::size_t);
using SyncCall = int (*)(int);
WriteCall SetWriteCall(WriteCall call);
SyncCall SetSyncCall(SyncCall call);
} // namespace save_testing

} // namespace salvero
