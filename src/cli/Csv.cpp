/*
 * Splits an input stream into records of comma-separated fields, and keeps reading further lines
 * while a quoted field is still open. Writes single fields back with the same quoting rules.
 */
#include "cli/Csv.h"

namespace salvero::cli {

bool CsvReader::Next(std::vector<std::string>& fields) {
    fields.clear();
    m_malformed = false;
    std::string line;
    if (!std::getline(m_in, line))
        return false;
    ++m_line;
    m_recordLine = m_line;

    std::string field;
    bool inQuotes = false;
    std::size_t i = 0;
    for (;;) {
        if (i >= line.size()) {
            if (inQuotes) {
                // A quoted field goes on over the line break.
                if (!std::getline(m_in, line)) {
                    m_malformed = true;
                    break;
                }
                ++m_line;
                field += '\n';
                i = 0;
                continue;
            }
            break;
        }
        const char c = line[i];
        if (inQuotes) {
            if (c == '"') {
                // Inside quotes, a doubled quote is one literal quote and any other quote ends the
                // quoting: the line a,"b""c", gives the fields a, b"c and an empty last one.
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 == line.size()) {
            // CRLF line end
        } else {
            field += c;
        }
        ++i;
    }
    fields.push_back(std::move(field));
    return true;
}

void AppendCsvField(std::string& out, std::string_view field) {
    // Only a field with a comma, quote, CR or LF gets quoted, and each quote inside it is doubled:
    // say "hi" becomes "say ""hi""".
    const bool quote = field.find_first_of(",\"\r\n") != std::string_view::npos;
    if (!quote) {
        out.append(field);
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace salvero::cli
