#pragma once

#include "payroll/PayrollRun.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

// Opening a payroll file: what the path is, checked before a byte is read (a folder, a device, a pipe or a
// socket is refused, and nothing blocks on a pipe without a writer); the file read within bounds, with a
// flag that ends the reading between two chunks; its encoding taken from its byte-order mark (UTF-8,
// UTF-16 LE or BE, the latter made UTF-8), anything that is not text refused. No Qt: the window runs it
// off the GUI thread.
namespace salvero::payroll {

// What the payroll run takes from one file. A staff of 10 000 opens, calculates and totals in well under a
// second; larger payrolls are the batch tool's work.
inline constexpr std::uint64_t MaxPayrollFileBytes = std::uint64_t{16} << 20;
inline constexpr std::size_t MaxPayrollRows = 10000;
inline constexpr std::size_t MaxPayrollColumns = 200;

enum class FileRefusal {
    None,
    CannotOpen,     // the path cannot be opened (no such file, no permission): `reason`
    Folder,         // the path is a folder
    Device,         // a character or block device
    Pipe,           // a named pipe (FIFO)
    Socket,         // a socket
    NotAFile,       // anything else that is not an ordinary file
    TooLarge,       // more than MaxPayrollFileBytes
    TooManyRows,    // more than MaxPayrollRows records after the header
    TooManyColumns, // a header of more than MaxPayrollColumns columns
    ReadFailed,     // a read failed: `reason`
    NotText,        // a NUL byte: a binary file (`line`)
    NotUtf8,        // no byte-order mark, and not UTF-8 (`line`)
    NotUtf16,       // a UTF-16 byte-order mark, but not UTF-16 text (`line`)
    Cancelled,      // the reading was cancelled
};

enum class FileEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

struct PayrollFile {
    FileRefusal refusal = FileRefusal::None;
    std::string reason;   // CannotOpen, ReadFailed: the system's words
    std::int64_t line = 0; // NotText, NotUtf8, NotUtf16: the line of the first byte at fault
    FileEncoding encoding = FileEncoding::Utf8;
    CsvTable table; // when not refused
};

struct FileReadControl {
    const std::atomic<bool>* cancel = nullptr; // set: the reading stops at the next chunk
    std::function<void(std::uint64_t done, std::uint64_t total)> progress;
    std::uint64_t maxBytes = MaxPayrollFileBytes;
    std::size_t maxRows = MaxPayrollRows;
    std::size_t maxColumns = MaxPayrollColumns;
};

// Reads the payroll file at `path`. Throws nothing but std::bad_alloc.
PayrollFile ReadPayrollFile(const std::string& path, const FileReadControl& control = {});

// Makes `bytes` UTF-8 text: a UTF-16 file (by its byte-order mark) is converted, its mark becoming UTF-8's;
// a UTF-8 file is checked. Returns the refusal (NotText, NotUtf8, NotUtf16) with the line at fault.
FileRefusal TextAsUtf8(std::string& bytes, FileEncoding& encoding, std::int64_t& line);

} // namespace salvero::payroll
