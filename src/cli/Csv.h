#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

// RFC 4180 records: fields separated by commas, quoted with double quotes where they hold a comma,
// a quote or a line break, a quote inside a quoted field written twice.
namespace salvero::cli {

class CsvReader {
public:
    explicit CsvReader(std::istream& in) : m_in(in) {}

    // Reads the next record; false at the end of the input. lineNumber() is the line the record began on.
    // A quoted field left open at the end of the input sets malformed().
    bool Next(std::vector<std::string>& fields);
    int LineNumber() const { return m_recordLine; }
    bool Malformed() const { return m_malformed; }

private:
    std::istream& m_in;
    int m_line = 0;
    int m_recordLine = 0;
    bool m_malformed = false;
};

void AppendCsvField(std::string& out, std::string_view field);

} // namespace salvero::cli
