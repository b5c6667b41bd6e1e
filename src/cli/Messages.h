#pragma once

#include "locale/MessageLanguage.h"

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

// salvero-calc's words to its user in English or Afrikaans: its own small catalogue (the batch tool links
// no Qt, so the program's Qt translation is not at hand). An entry is an English text and its Afrikaans;
// %1, %2… in an entry stand for names or reasons filled in, which the Afrikaans carries over.
namespace salvero::cli {

class Messages {
public:
    explicit Messages(MessageLanguage language) : m_language(language) {}
    MessageLanguage Language() const { return m_language; }

    // `english` in the language: an entry's text looked up whole, else `english` itself.
    std::string Text(std::string_view english) const;
    // A line of text as written (names and reasons filled in): the entry it follows, in the language, with
    // the same parts filled in; else the line itself.
    std::string Line(std::string_view filled) const;

private:
    MessageLanguage m_language;
};

// The English texts of the catalogue that have an Afrikaans one.
bool HasAfrikaans(std::string_view english);

// A stream buffer that puts each line written to it into the language (Messages::Line) before it passes the
// line on; what is left without a line end is passed on by Finish.
class TranslatingBuffer final : public std::streambuf {
public:
    TranslatingBuffer(std::ostream& to, const Messages& messages) : m_to(to), m_messages(messages) {}
    void Finish() { PassOn(false); }

private:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;
    void PassOn(bool lineEnd);

    std::ostream& m_to;
    const Messages& m_messages;
    std::string m_line;
};

// An output stream over such a buffer; it passes on what is left when it is destroyed.
class TranslatedLines final : public std::ostream {
public:
    TranslatedLines(std::ostream& to, const Messages& messages) : std::ostream(nullptr), m_buffer(to, messages) {
        rdbuf(&m_buffer);
    }
    ~TranslatedLines() override { m_buffer.Finish(); }
    TranslatedLines(const TranslatedLines&) = delete;
    TranslatedLines& operator=(const TranslatedLines&) = delete;

private:
    TranslatingBuffer m_buffer;
};

} // namespace salvero::cli
