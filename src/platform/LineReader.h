#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

// Reads a stream line by line in large pieces, with a bound on the length of a line: a line longer than
// the bound is read to its end and dropped, so that no input, however long its lines, makes the tool hold
// more than the bound in memory. A UTF-8 byte-order mark at the very start is skipped.
namespace salvero {

inline constexpr std::size_t MaxLineBytes = std::size_t{1} << 20;

class LineReader final {
public:
    explicit LineReader(std::istream& in, std::size_t maxLineBytes = MaxLineBytes);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line feed; false at the end of the input. A line longer than the bound
    // comes back empty with TooLong() set. LineNumber() counts from 1.
    bool Next(std::string& line);
    bool TooLong() const { return m_tooLong; }
    std::int64_t LineNumber() const { return m_lineNumber; }
    bool SkippedByteOrderMark() const { return m_bom; }
    // The last line read ended in a line feed (false for a last line that ends the input without one).
    bool EndedInLineFeed() const { return m_endedInLineFeed; }
    std::size_t MaxBytes() const { return m_maxBytes; }

private:
    bool Fill();

    std::streambuf* m_buf;
    std::size_t m_maxBytes;
    std::string m_chunk;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    bool m_started = false;
    bool m_bom = false;
    bool m_tooLong = false;
    bool m_endedInLineFeed = false;
    std::int64_t m_lineNumber = 0;
};

} // namespace salvero
