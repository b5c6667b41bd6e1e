/*
 * Reads a payroll file into a PayrollFile without throwing on bad input; each failure returns the
 * struct with its refusal set. The path is checked with stat, opened non-blocking and checked
 * again with fstat. It is then read in 64 KiB chunks under a byte bound, with cancellation and
 * progress checked between chunks. TextAsUtf8 turns the bytes into checked UTF-8, and the CSV
 * reader parses them under the row and column limits.
 */
#include "payroll/PayrollFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace salvero::payroll {
namespace {

constexpr std::size_t ChunkBytes = std::size_t{1} << 16;

// Only a regular file yields None; every other kind of path maps to its own refusal.
FileRefusal KindOf(mode_t mode) {
    if (S_ISREG(mode))
        return FileRefusal::None;
    if (S_ISDIR(mode))
        return FileRefusal::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileRefusal::Device;
    if (S_ISFIFO(mode))
        return FileRefusal::Pipe;
    if (S_ISSOCK(mode))
        return FileRefusal::Socket;
    return FileRefusal::NotAFile;
}

// Closes the descriptor on every return path of ReadPayrollFile; copying is deleted so it is
// closed only once.
class Descriptor final {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

bool Cancelled(const FileReadControl& control) {
    // A null cancel pointer means the reading is never cancelled.
    return control.cancel && control.cancel->load(std::memory_order_relaxed);
}

std::int64_t LineAt(const std::string& text, std::size_t at) {
    std::int64_t line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i)
        line += text[i] == '\n';
    return line;
}

// Encodes one code point as UTF-8, for example U+00E9 as 0xC3 0xA9; the callers pass values up to
// 0x10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The UTF-16 text after its byte-order mark as UTF-8, beginning with UTF-8's mark; false at a lone
// surrogate or an odd last byte, `line` then being the line it is on.
bool Utf16ToUtf8(const std::string& bytes, bool bigEndian, std::string& out, std::int64_t& line) {
    out.clear();
    out.reserve(bytes.size() + bytes.size() / 2);
    out += "\xEF\xBB\xBF";
    line = 1;
    // Takes two bytes in the file's order; little-endian puts the high byte second.
    const auto unit = [&](std::size_t at) {
        const auto hi = static_cast<unsigned char>(bytes[bigEndian ? at : at + 1]);
        const auto lo = static_cast<unsigned char>(bytes[bigEndian ? at + 1 : at]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    // Starts at 2, past the byte-order mark.
    std::size_t at = 2;
    for (; at + 1 < bytes.size(); at += 2) {
        char32_t c = unit(at);
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (at + 3 >= bytes.size())
                return false;
            const char32_t low = unit(at + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            // A high surrogate and the low one after it make one code point: D83D DE00 gives
            // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
        line += c == U'\n';
        AppendUtf8(out, c);
    }
    // An odd last byte stops the loop one byte short of the end, so the text is refused; `line`
    // has counted the newlines up to the point of failure.
    return at == bytes.size();
}

// The offset of the first byte that does not belong to well-formed UTF-8, or npos.
std::size_t FirstNonUtf8(const std::string& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The second byte's range narrows by lead byte: 0xE0 needs 0xA0 or more and 0xF0 needs
        // 0x90 or more (no overlong forms), and 0xF4 allows at most 0x8F (nothing past U+10FFFF);
        // 0xC0, 0xC1 and 0xF5 upward lead nothing well-formed.
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return i;
        }
        // A sequence cut off at the end of the text is refused at its lead byte.
        if (i + length > n)
            return i;
        if (s[i + 1] < low || s[i + 1] > high)
            return i;
        for (std::size_t k = 2; k < length; ++k)
            if (s[i + k] < 0x80 || s[i + k] > 0xBF)
                return i;
        i += length;
    }
    return std::string::npos;
}

} // namespace

// `line` stays 0 unless the text is refused. A UTF-8 byte-order mark is left in place, being
// itself well-formed UTF-8.
FileRefusal TextAsUtf8(std::string& bytes, FileEncoding& encoding, std::int64_t& line) {
    encoding = FileEncoding::Utf8;
    line = 0;
    const bool littleEndian = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
    const bool bigEndian = bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF';
    if (littleEndian || bigEndian) {
        encoding = bigEndian ? FileEncoding::Utf16BigEndian : FileEncoding::Utf16LittleEndian;
        std::string text;
        if (!Utf16ToUtf8(bytes, bigEndian, text, line))
            return FileRefusal::NotUtf16;
        bytes = std::move(text);
    } else if (const std::size_t bad = FirstNonUtf8(bytes); bad != std::string::npos) {
        // A NUL byte is told as what it is, a file that is not text, wherever it is.
        if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos) {
            line = LineAt(bytes, nul);
            return FileRefusal::NotText;
        }
        line = LineAt(bytes, bad);
        return FileRefusal::NotUtf8;
    }
    // This runs on converted UTF-16 text too, so a U+0000 there is also refused as not text.
    if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos) {
        line = LineAt(bytes, nul);
        return FileRefusal::NotText;
    }
    return FileRefusal::None;
}

PayrollFile ReadPayrollFile(const std::string& path, const FileReadControl& control) {
    PayrollFile file;
    // Moves the partly filled file out; `reason` is set only for refusals that carry an errno.
    const auto refuse = [&file](FileRefusal refusal, int error = 0) {
        file.refusal = refusal;
        if (error)
            file.reason = std::strerror(error);
        return std::move(file);
    };
    // What the path is, before it is opened: a pipe is never opened for reading, which would wait for a
    // writer.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return refuse(FileRefusal::CannotOpen, errno);
    if (const FileRefusal kind = KindOf(status.st_mode); kind != FileRefusal::None)
        return refuse(kind);
    // Opened without waiting, and asked again: the name may have been given to something else meanwhile.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0)
        return refuse(FileRefusal::CannotOpen, errno);
    if (::fstat(fd.Get(), &status) != 0)
        return refuse(FileRefusal::ReadFailed, errno);
    if (const FileRefusal kind = KindOf(status.st_mode); kind != FileRefusal::None)
        return refuse(kind);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // The stated size is refused early here; the loop below still enforces the bound on the bytes
    // actually read.
    if (size > control.maxBytes)
        return refuse(FileRefusal::TooLarge);

    // Read whole, within the bound whatever the size said (a file may grow while it is read).
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    for (;;) {
        if (Cancelled(control))
            return refuse(FileRefusal::Cancelled);
        const std::size_t at = bytes.size();
        // The buffer grows by a chunk, the read fills its tail, and the size is then cut back to
        // what was read.
        bytes.resize(at + ChunkBytes);
        const ssize_t got = ::read(fd.Get(), bytes.data() + at, ChunkBytes);
        if (got < 0) {
            const int error = errno;
            bytes.resize(at);
            // A read interrupted by a signal is tried again with the buffer restored.
            if (error == EINTR)
                continue;
            return refuse(FileRefusal::ReadFailed, error);
        }
        bytes.resize(at + static_cast<std::size_t>(got));
        if (bytes.size() > control.maxBytes)
            return refuse(FileRefusal::TooLarge);
        if (control.progress)
            control.progress(bytes.size(), std::max<std::uint64_t>(size, bytes.size()));
        // A zero read is end of file; progress has already reported the final size.
        if (got == 0)
            break;
    }

    if (Cancelled(control))
        return refuse(FileRefusal::Cancelled);
    if (const FileRefusal refusal = TextAsUtf8(bytes, file.encoding, file.line); refusal != FileRefusal::None)
        return refuse(refusal);

    std::istringstream in(std::move(bytes));
    CsvLimits limits;
    limits.maxRecords = control.maxRows;
    limits.maxFields = control.maxColumns;
    // The CSV reader is given the row and field limits, and its result is checked afterwards for a
    // header too wide and a tooManyRecords flag.
    file.table = ReadCsvTable(in, limits);
    if (Cancelled(control))
        return refuse(FileRefusal::Cancelled);
    if (file.table.header.size() > control.maxColumns)
        return refuse(FileRefusal::TooManyColumns);
    if (file.table.tooManyRecords)
        return refuse(FileRefusal::TooManyRows);
    return file;
}

} // namespace salvero::payroll
