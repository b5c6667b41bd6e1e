#pragma once

#include <ostream>
#include <string>

namespace salvero::cli {

// Answers are gathered in a buffer and written to the stream in large pieces.
class OutputBuffer final {
public:
    static constexpr std::size_t FlushAt = std::size_t{1} << 16;

    explicit OutputBuffer(std::ostream& out) : m_out(out) { m_text.reserve(FlushAt * 2); }

    std::string& Text() { return m_text; }
    // Writes the buffer once it holds a large piece.
    void Flush() {
        if (m_text.size() >= FlushAt)
            Write();
    }
    // Writes whatever is left.
    void Finish() {
        Write();
        m_out.flush();
    }

private:
    void Write() {
        m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
        m_text.clear();
    }

    std::ostream& m_out;
    std::string m_text;
};

} // namespace salvero::cli
