/*
 * Sends the calculator's answers either to standard output or to a file saved through SafeSave,
 * through a Buffer that batches bytes and keeps the errno of the first failed write. Open picks
 * where the answers go and refuses an output that is the input. Finish flushes and commits, or
 * abandons the save and returns a message. Abandon, also run by the destructor, drops a save that
 * was not committed. When the given stream does not share std::cout's buffer and no path is given,
 * that stream is written to directly and no Buffer exists.
 */
#include "cli/AnswerOutput.h"

#include <cerrno>
#include <functional>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

namespace salvero::cli {

// A stream buffer that hands its bytes in pieces to a writer (the safe save, or descriptor 1) and keeps
// the errno of the first write that failed.
class AnswerOutput::Buffer final : public std::streambuf {
public:
    // `write` answers 0 or the errno of the failure.
    explicit Buffer(std::function<int(const char*, std::size_t)> write) : m_write(std::move(write)) {
        // The whole 8192-byte array is the put area; overflow or a large xsputn drains it.
        setp(m_bytes, m_bytes + sizeof m_bytes);
    }
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override {
        // The full buffer is sent first, then c goes into the now empty area. Once a write has
        // failed, every later call returns eof, so the ostream sets badbit.
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        // "Strictly less than the room left" means a piece that would exactly fill the area is not
        // copied. Such a piece, or any larger one, is sent straight from the caller's bytes after
        // the buffered ones; returning 0 marks the stream bad.
        if (n < epptr() - pptr()) {
            traits_type::copy(pptr(), s, static_cast<std::size_t>(n));
            pbump(static_cast<int>(n));
            return n;
        }
        if (!Drain() || !Send(s, static_cast<std::size_t>(n)))
            return 0;
        return n;
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain() {
        // The put area is reset before sending, so after a failed write the buffered bytes are
        // dropped rather than retried.
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        setp(m_bytes, m_bytes + sizeof m_bytes);
        return Send(m_bytes, size);
    }
    bool Send(const char* s, std::size_t n) {
        // The first errno sticks: after it, no more bytes are handed to the writer.
        if (m_error != 0)
            return false;
        if (n > 0)
            m_error = m_write(s, n);
        return m_error == 0;
    }

    std::function<int(const char*, std::size_t)> m_write;
    int m_error = 0;
    char m_bytes[1 << 13];
};

AnswerOutput::AnswerOutput(std::ostream& standardOutput)
    : m_standardOutput(standardOutput), m_stream(&standardOutput) {}

AnswerOutput::~AnswerOutput() {
    Abandon();
}

std::optional<std::string> AnswerOutput::Open(const std::string& outputPath, const std::string& inputPath,
                                              bool inputIsStandardInput) {
    m_path = outputPath;
    if (outputPath.empty()) {
        // Only when the stream shares std::cout's buffer is cout flushed first, so bytes already
        // in it come before those written to descriptor 1.
        if (m_standardOutput.rdbuf() == std::cout.rdbuf()) {
            std::cout.flush();
            m_buffer = std::make_unique<Buffer>(
                [](const char* s, std::size_t n) { return WriteFully(STDOUT_FILENO, s, n); });
            m_own = std::make_unique<std::ostream>(m_buffer.get());
            m_stream = m_own.get();
        }
        return std::nullopt;
    }
    // The input itself is never the output: it would be replaced by the answers to it.
    struct stat output {};
    struct stat input {};
    // With no input path, standard input is compared only when the caller says the input comes
    // from it. If stat fails on either side, the write is allowed to go ahead.
    const bool inputSeen = inputPath.empty() ? inputIsStandardInput && ::fstat(STDIN_FILENO, &input) == 0
                                             : ::stat(inputPath.c_str(), &input) == 0;
    if (inputSeen && ::stat(outputPath.c_str(), &output) == 0 && output.st_dev == input.st_dev &&
        output.st_ino == input.st_ino) {
        return "cannot write " + outputPath + ": it is the input file; name another file for the answers";
    }
    m_save = std::make_unique<SafeSave>(outputPath);
    if (!m_save->Begin()) {
        const SaveFailure failure = *m_save->Failure();
        m_save.reset();
        std::string text = "cannot write " + outputPath + ": " + SaveFailureText(failure);
        if (failure.reason == SaveFailure::Reason::NotOrdinary && failure.kind != PathKind::Folder &&
            failure.kind != PathKind::SymbolicLink)
            text += "; to write to it, leave out --output and send standard output there";
        return text;
    }
    SafeSave* save = m_save.get();
    m_buffer = std::make_unique<Buffer>([save](const char* s, std::size_t n) {
        // A failed Write is turned into the errno held in the save's failure, which the Buffer
        // then keeps.
        return save->Write(s, n) ? 0 : save->Failure()->error;
    });
    m_own = std::make_unique<std::ostream>(m_buffer.get());
    m_stream = m_own.get();
    return std::nullopt;
}

std::optional<std::string> AnswerOutput::Finish() {
    // errno is cleared so that, for a plain stream with no Buffer, a failure reports only what
    // this flush set.
    errno = 0;
    m_stream->flush();
    if (!m_save) {
        if (*m_stream)
            return std::nullopt;
        return "cannot write the output: " + SystemErrorText(m_buffer ? m_buffer->Error() : errno);
    }
    // Commit is tried only while the stream is still good, so a failed write never gives the file
    // its name.
    bool written = static_cast<bool>(*m_stream) && m_save->Commit();
    if (written) {
        m_save.reset();
        return std::nullopt;
    }
    int error = m_buffer->Error();
    std::string reason;
    // The save's own failure, when it has one, is preferred over the Buffer's errno.
    if (m_save->Failure())
        reason = SaveFailureText(*m_save->Failure());
    else
        reason = SystemErrorText(error);
    m_save->Abandon();
    m_save.reset();
    return "cannot write " + m_path + ": " + reason;
}

void AnswerOutput::Abandon() {
    if (m_save) {
        m_save->Abandon();
        m_save.reset();
    }
}

} // namespace salvero::cli
