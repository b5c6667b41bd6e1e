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

// The usage lines, the options as --help lists them and the --version text: CommandLine.cpp writes them, the
// catalogue translates them whole. packaging/HelpToMan.cmake makes the manual page's SYNOPSIS and OPTIONS
// from --help, so the two say the same.
inline constexpr const char* Usage =
    "Usage: salvero-calc [OPTION]... [FILE]\n"
    "  or:  salvero-calc --list | --help | --version\n";

inline constexpr const char* OptionsHelp =
    "Calculates every case of FILE (standard input when FILE is absent or -) with the calculators of\n"
    "Salvero 2010: one case per line in, one answer per line out.\n"
    "\n"
    "  -f, --format=FORMAT      jsonl (JSON Lines, the default) or csv; CSV needs --calculator or a\n"
    "                           \"calculator\" column. A CSV file may use commas, semicolons or tabs\n"
    "                           (taken from the header row); with semicolons or tabs numbers have a\n"
    "                           decimal comma. An \"id\" column passes through.\n"
    "  -c, --calculator=NAME    the calculator of every line (--list names them)\n"
    "  -i, --input=FILE         read FILE, as the FILE operand does (- is standard input)\n"
    "  -o, --output=FILE        write FILE (complete, or not at all) instead of standard output\n"
    "                           (- is standard output)\n"
    "  -s, --settings=FILE      take the settings a line leaves out from this settings database\n"
    "                           (default: the program's own Settings.mdb)\n"
    "  -d, --display            write figures as the windows show them (two decimals or whole Rand)\n"
    "  -k, --keep=COL,...       CSV columns that are not inputs and pass through to the output\n"
    "  -y, --year=YEAR          the tax year of a line that names none: 2024/25 or 2024/2025 (default\n"
    "                           2009/10); a JSON line's \"year\" or a CSV \"year\" column wins\n"
    "      --compare-year=YEAR  calculate every case again in YEAR: its outputs follow the others,\n"
    "                           named KEY@YEAR (TaxDeduction@2025/26), its dates moved to the same day\n"
    "                           of YEAR, and a later year's own UIF ceiling in place of UIFLimit\n"
    "  -l, --list               list the calculators with their inputs, defaults, ranges and outputs\n"
    "  -h, --help               show this help and exit\n"
    "  -V, --version            show the version and exit\n"
    "      --                   end the options: what follows is the FILE operand\n"
    "\n"
    "A long option may be shortened to any unique beginning (--calc, --vers). A long option's value may\n"
    "also follow an equals sign: --format=csv.\n"
    "Exit status: 0 every line calculated, 1 some line has an error, 2 a usage error or a file that\n"
    "cannot be read or written.\n";

inline constexpr const char* VersionText =
    "salvero-calc (Salvero 2010) %1\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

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
