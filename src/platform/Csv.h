#pragma once

#include "platform/LineReader.h"

#include <cstdint>
#include <deque>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

// RFC 4180 records as spreadsheet programs write them: fields separated by a comma, a semicolon or a tab
// (whichever the header row uses), quoted with double quotes where they hold the separator, a quote or a
// line break, a quote inside a quoted field written twice. A UTF-8 byte-order mark is skipped.
namespace salvero {

// The separator the header row uses: the one of comma, semicolon and tab found most often outside
// quotes (a comma when there is none).
char DelimiterOfHeader(std::string_view headerLine);

class CsvReader final {
public:
    enum class Problem {
        None,
        OpenQuote, // a quoted field not closed by the end of the input or within MaxQuotedLines lines
        TooLong,   // a record longer than MaxLineBytes
    };
    // A quoted field may go on over line breaks, but not without end: a field that is still open after
    // this many lines (or MaxLineBytes bytes) is taken as a quote left open, and the lines after the one
    // it began on are read again as records of their own.
    static constexpr int MaxQuotedLines = 100;

    explicit CsvReader(std::istream& in) : m_lines(in) {}

    // Reads the next record; false at the end of the input. The first record read fixes the separator. A
    // field AppendCsvField wrote after an apostrophe comes back without it.
    // A record with a problem comes back without fields. LineNumber() is the line the record began on.
    bool Next(std::vector<std::string>& fields);
    Problem RecordProblem() const { return m_problem; }
    std::int64_t LineNumber() const { return m_recordLine; }
    char Delimiter() const { return m_delimiter; }
    // The input began with a UTF-8 byte-order mark (Excel's "CSV UTF-8"), known after the first Next.
    bool HadByteOrderMark() const { return m_lines.SkippedByteOrderMark(); }
    // The first line ended in a line feed alone (a Unix or macOS text file), known after the first Next;
    // false for CR LF and for an input with no line end at all.
    bool HadBareLineFeeds() const { return m_bareLineFeeds; }

private:
    struct Line {
        std::string text;
        std::int64_t number = 0;
        bool tooLong = false;
    };
    bool NextLine(Line& line);

    LineReader m_lines;
    std::deque<Line> m_replay; // lines to read again after a quote left open
    Line m_current;
    bool m_first = true;
    bool m_bareLineFeeds = false;
    char m_delimiter = ',';
    std::int64_t m_recordLine = 0;
    Problem m_problem = Problem::None;
};

// Appends one field, quoted where it must be for the given separator. A header field is quoted when it holds
// any of the separators a header may use, so that the file's separator is found again when it is read. A
// text that a spreadsheet program would run as a formula (it begins with =, +, -, @, a tab or a carriage
// return, and is not a number) is written after an apostrophe, which CsvReader takes off again: the cell
// reads back as the same text.
void AppendCsvField(std::string& out, std::string_view field, char delimiter = ',', bool header = false);

} // namespace salvero
