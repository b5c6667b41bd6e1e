/*
 * Reads bytes from the stream's buffer in 64 KiB chunks, and Next cuts lines out of each chunk at
 * the line feeds. A line that passes the bound is emptied and its remaining bytes are skipped up
 * to the next line feed. The byte-order mark is checked only once, at the first byte read. A
 * carriage return before a line feed stays in the line.
 */
#include "platform/LineReader.h"

#include <cstring>

namespace salvero {
namespace {

constexpr std::size_t ChunkBytes = std::size_t{1} << 16;

} // namespace

LineReader::LineReader(std::istream& in, std::size_t maxLineBytes)
    : m_buf(in.rdbuf()), m_maxBytes(maxLineBytes), m_chunk(ChunkBytes, '\0') {}

bool LineReader::Fill() {
    if (m_eof || !m_buf)
        return false;
    // sgetn reads straight from the stream buffer, so the istream's state flags are neither used
    // nor changed.
    const std::streamsize got = m_buf->sgetn(m_chunk.data(), static_cast<std::streamsize>(m_chunk.size()));
    m_pos = 0;
    m_end = got > 0 ? static_cast<std::size_t>(got) : 0;
    // After a read that returns nothing, m_eof is set and later calls never read again.
    if (m_end == 0)
        m_eof = true;
    return m_end > 0;
}

bool LineReader::Next(std::string& line) {
    line.clear();
    m_tooLong = false;
    m_endedInLineFeed = false;
    bool any = false;
    for (;;) {
        if (m_pos == m_end && !Fill())
            break;
        if (!m_started) {
            // The byte-order mark spreadsheet programs put before UTF-8 text.
            m_started = true;
            m_bom = m_end - m_pos >= 3 && std::memcmp(m_chunk.data() + m_pos, "\xEF\xBB\xBF", 3) == 0;
            if (m_bom)
                m_pos += 3;
            if (m_pos == m_end)
                continue;
        }
        any = true;
        const char* start = m_chunk.data() + m_pos;
        const auto* nl = static_cast<const char*>(std::memchr(start, '\n', m_end - m_pos));
        const std::size_t take = nl ? static_cast<std::size_t>(nl - start) : m_end - m_pos;
        if (!m_tooLong) {
            // With a 1 MiB bound, a line of exactly 1 MiB is kept; one more byte sets m_tooLong.
            // Swapping with an empty string gives back the memory the line held.
            if (line.size() + take > m_maxBytes) {
                m_tooLong = true;
                std::string().swap(line);
            } else {
                line.append(start, take);
            }
        }
        m_pos += take;
        if (nl) {
            ++m_pos;
            ++m_lineNumber;
            m_endedInLineFeed = true;
            return true;
        }
    }
    // Input that ends right after a line feed, or holds only a byte-order mark, has no bytes left,
    // so it returns no extra empty line.
    if (!any)
        return false;
    ++m_lineNumber;
    return true;
}

} // namespace salvero
