#pragma once

#include "platform/SafeSave.h"

#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

// Where salvero-calc writes its answers: standard output, or the file --output names, written whole or
// not at all (platform/SafeSave.h). A failure is told with the system's reason for it ("No space left on
// device"), taken from the write that failed.
namespace salvero::cli {

class AnswerOutput final {
public:
    // `standardOutput` is the stream the answers go to without --output; when it is the process's own
    // standard output, the answers are written to descriptor 1 directly, so that a failed write is told by
    // its own reason.
    explicit AnswerOutput(std::ostream& standardOutput);
    ~AnswerOutput();
    AnswerOutput(const AnswerOutput&) = delete;
    AnswerOutput& operator=(const AnswerOutput&) = delete;

    // Opens the output: `outputPath` empty for standard output. A file that is the input itself (the same
    // file by device and inode, `inputPath`, or standard input when `inputIsStandardInput`), or that is
    // not an ordinary file, is refused. The problem in words ("cannot write …: …") or nullopt.
    std::optional<std::string> Open(const std::string& outputPath, const std::string& inputPath,
                                     bool inputIsStandardInput);
    std::ostream& Stream() { return *m_stream; }
    // The run is over: the file takes its name (or standard output is flushed). The problem or nullopt.
    std::optional<std::string> Finish();
    // The run failed: the file is not written (an earlier one stays).
    void Abandon();

private:
    class Buffer;
    std::ostream& m_standardOutput;
    std::string m_path;
    std::unique_ptr<SafeSave> m_save;
    std::unique_ptr<Buffer> m_buffer;
    std::unique_ptr<std::ostream> m_own;
    std::ostream* m_stream;
};

} // namespace salvero::cli
