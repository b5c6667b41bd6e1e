#include "platform/Csv.h"

#include <algorithm>
#include <array>

namespace salvero {
namespace {

// A number as the spreadsheet programs and this program write one: a sign, digits, and the marks that
// group thousands or stand for the decimal point.
bool NumberCell(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != ',' && c != ' ' && c != '\'')
            return false;
    }
    return digit;
}

// A text a spreadsheet program would run as a formula (or show as one after apostrophes of its own):
// after any apostrophes it begins with =, +, -, @, a tab or a carriage return, and it is not a number.
// Such a text is written after an apostrophe, which the spreadsheet takes as "text follows".
bool TextNeedsApostrophe(std::string_view text) {
    const std::size_t start = text.find_first_not_of('\'');
    if (start == std::string_view::npos)
        return false;
    const char c = text[start];
    if (c != '=' && c != '+' && c != '-' && c != '@' && c != '\t' && c != '\r')
        return false;
    return !NumberCell(text);
}

} // namespace

char DelimiterOfHeader(std::string_view headerLine) {
    constexpr std::array<char, 3> candidates{',', ';', '\t'};
    std::array<int, 3> counts{};
    bool inQuotes = false;
    for (const char c : headerLine) {
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes)
            for (std::size_t i = 0; i < candidates.size(); ++i)
                counts[i] += c == candidates[i];
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (counts[i] > counts[best])
            best = i;
    return candidates[best];
}

bool CsvReader::NextLine(Line& line) {
    if (!m_replay.empty()) {
        line = std::move(m_replay.front());
        m_replay.pop_front();
        return true;
    }
    if (!m_lines.Next(line.text))
        return false;
    line.number = m_lines.LineNumber();
    line.tooLong = m_lines.TooLong();
    return true;
}

bool CsvReader::Next(std::vector<std::string>& fields) {
    fields.clear();
    m_problem = Problem::None;
    Line& first = m_current; // its storage kept from record to record
    if (!NextLine(first))
        return false;
    m_recordLine = first.number;
    if (first.tooLong) {
        m_problem = Problem::TooLong;
        return true;
    }
    if (m_first) {
        m_first = false;
        m_bareLineFeeds = m_lines.EndedInLineFeed() && (first.text.empty() || first.text.back() != '\r');
        // The separator is the header record's, and a quoted header name may go on over a line break: the
        // lines it goes on over are looked at too (and read again as the record's own).
        std::string header = first.text;
        std::vector<Line> peeked;
        const auto quoteOpen = [&header] { return std::count(header.begin(), header.end(), '"') % 2 != 0; };
        while (quoteOpen() && static_cast<int>(peeked.size()) < MaxQuotedLines &&
               header.size() <= MaxLineBytes) {
            Line next;
            if (!NextLine(next))
                break;
            const bool tooLong = next.tooLong;
            if (!tooLong) {
                header += '\n';
                header += next.text;
            }
            peeked.push_back(std::move(next));
            if (tooLong)
                break;
        }
        for (auto it = peeked.rbegin(); it != peeked.rend(); ++it)
            m_replay.push_front(std::move(*it));
        m_delimiter = DelimiterOfHeader(header);
    }

    std::vector<Line> more; // the lines a quoted field went on over
    std::size_t bytes = first.text.size();
    const std::string* text = &first.text;
    std::string field;
    bool inQuotes = false;
    bool atFieldStart = true;
    std::size_t i = 0;
    for (;;) {
        if (i >= text->size()) {
            if (!inQuotes)
                break;
            // A quoted field goes on over the line break, within bounds.
            Line next;
            const bool got = NextLine(next);
            if (got)
                more.push_back(std::move(next));
            if (!got || more.back().tooLong || static_cast<int>(more.size()) >= MaxQuotedLines ||
                (bytes += more.back().text.size() + 1) > MaxLineBytes) {
                for (auto it = more.rbegin(); it != more.rend(); ++it)
                    m_replay.push_front(std::move(*it));
                fields.clear();
                m_problem = Problem::OpenQuote;
                return true;
            }
            text = &more.back().text;
            field += '\n';
            i = 0;
            continue;
        }
        const char c = (*text)[i];
        if (inQuotes) {
            if (c == '"') {
                if (i + 1 < text->size() && (*text)[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"' && atFieldStart) {
            inQuotes = true;
            atFieldStart = false;
        } else if (atFieldStart && c != m_delimiter && c != '\r') {
            // An unquoted field (most are): up to the next separator in one piece. A quote inside it is
            // kept as it is, as below.
            std::size_t stop = i;
            while (stop < text->size() && (*text)[stop] != m_delimiter)
                ++stop;
            std::size_t take = stop;
            if (stop == text->size() && take > i && (*text)[take - 1] == '\r')
                --take; // the CR of a CRLF line end
            field.append(*text, i, take - i);
            atFieldStart = false;
            i = stop;
            continue;
        } else if (c == m_delimiter) {
            fields.push_back(std::move(field));
            field.clear();
            atFieldStart = true;
        } else if (c == '\r' && i + 1 == text->size()) {
            // CRLF line end
        } else {
            field += c;
            atFieldStart = false;
        }
        ++i;
    }
    fields.push_back(std::move(field));
    // A text written after an apostrophe so that a spreadsheet program would not run it reads back as it
    // was written to the file (AppendCsvField).
    for (std::string& cell : fields)
        if (!cell.empty() && cell.front() == '\'' && TextNeedsApostrophe(std::string_view(cell).substr(1)))
            cell.erase(0, 1);
    return true;
}

void AppendCsvField(std::string& out, std::string_view field, char delimiter, bool header) {
    // A formula's text is written as text: a spreadsheet program opening the file shows it, never runs it.
    std::string guarded;
    if (!field.empty() && TextNeedsApostrophe(field)) {
        guarded.reserve(field.size() + 1);
        guarded += '\'';
        guarded += field;
        field = guarded;
    }
    bool quote = false;
    for (const char c : field) {
        if (c == delimiter || c == '"' || c == '\r' || c == '\n' ||
            (header && (c == ',' || c == ';' || c == '\t'))) {
            quote = true;
            break;
        }
    }
    if (!quote) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace salvero
