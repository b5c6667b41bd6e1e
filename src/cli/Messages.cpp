/*
 * Translates the program's English output into the chosen language. Messages::Text looks a whole
 * text up in the catalogue. Messages::Line matches a line that already has its names and reasons
 * filled in against every entry's pattern, keeps the match with the most literal characters, and
 * rebuilds that entry's Afrikaans from the same parts, translating each part in turn.
 * TranslatingBuffer holds the characters written to it until a line end, then writes the
 * translated line to the destination stream; its Finish, which TranslatedLines calls when it is
 * destroyed, passes on any last line that has no line end.
 */
#include "cli/Messages.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace salvero::cli {
namespace {

// One catalogue entry. The English may hold %1 to %9; the Afrikaans refers to the same parts by
// the same numbers.
struct Entry {
    const char* english;
    const char* afrikaans;
};

// The English of each entry exactly as the program writes it (the texts of CommandLine.cpp, the settings
// reader's reasons and the system's words for a failed file operation).
constexpr Entry kCatalogue[] = {
    // --help, --version and the usage after a mistake
    {Usage,
     "Gebruik: salvero-calc [OPSIE]... [LÊER]\n"
     "     of: salvero-calc --list | --help | --version\n"},
    {"Usage: salvero-calc [OPTION]... [FILE]", "Gebruik: salvero-calc [OPSIE]... [LÊER]"},
    {"  or:  salvero-calc --list | --help | --version", "     of: salvero-calc --list | --help | --version"},
    {OptionsHelp,
     "Bereken elke geval van LÊER (standaardtoevoer wanneer daar geen LÊER is nie, of as dit - is) met die\n"
     "sakrekenaars van Salvero 2010: een geval per reël in, een antwoord per reël uit.\n"
     "\n"
     "  -f, --format=FORMAAT     jsonl (JSON Lines, die verstek) of csv; CSV het --calculator of 'n\n"
     "                           \"calculator\"-kolom nodig. 'n CSV-lêer mag kommas, kommapunte of\n"
     "                           oortjies gebruik (uit die opskrifry geneem); met kommapunte of oortjies\n"
     "                           het getalle 'n desimale komma. 'n \"id\"-kolom gaan onveranderd deur.\n"
     "  -c, --calculator=NAAM    die sakrekenaar van elke reël (--list noem hulle)\n"
     "  -i, --input=LÊER         lees LÊER, soos die LÊER-operand (- is standaardtoevoer)\n"
     "  -o, --output=LÊER        skryf LÊER (volledig, of glad nie) in plaas van standaardafvoer\n"
     "                           (- is standaardafvoer)\n"
     "  -s, --settings=LÊER      neem die instellings wat 'n reël weglaat uit hierdie\n"
     "                           instellingsdatabasis (verstek: die program se eie Settings.mdb)\n"
     "  -d, --display            skryf syfers soos die vensters hulle wys (twee desimale of hele rande)\n"
     "  -k, --keep=KOL,...       CSV-kolomme wat nie toevoere is nie en na die afvoer deurgaan\n"
     "  -y, --year=JAAR          die belastingjaar van 'n reël wat geen noem nie: 2024/25 of 2024/2025\n"
     "                           (verstek 2009/10); 'n JSON-reël se \"year\" of 'n CSV-\"year\"-kolom wen\n"
     "      --compare-year=JAAR  bereken elke geval weer in JAAR: sy afvoere volg op die ander, genoem\n"
     "                           SLEUTEL@JAAR (TaxDeduction@2025/26), sy datums na dieselfde dag van JAAR\n"
     "                           geskuif, en 'n later jaar se eie UIF-plafon in die plek van UIFLimit\n"
     "  -l, --list               lys die sakrekenaars met hul toevoere, verstekwaardes, grense en afvoere\n"
     "  -h, --help               wys hierdie hulp en sluit af\n"
     "  -V, --version            wys die weergawe en sluit af\n"
     "      --                   beëindig die opsies: wat volg, is die LÊER-operand\n"
     "\n"
     "'n Lang opsie mag tot enige unieke begin verkort word (--calc, --vers). 'n Lang opsie se waarde\n"
     "mag ook na 'n gelykaanteken volg: --format=csv.\n"
     "Afsluitstatus: 0 elke reël is bereken, 1 'n reël het 'n fout, 2 'n gebruiksfout of 'n lêer wat\n"
     "nie gelees of geskryf kan word nie.\n"},
    {VersionText,
     "salvero-calc (Salvero 2010) %1\n"
     "Lisensie GPLv3+: GNU GPL weergawe 3 of later <https://gnu.org/licenses/gpl.html>.\n"
     "Dit is vrye sagteware: u mag dit verander en herversprei.\n"
     "Daar is GEEN WAARBORG nie, vir sover die wet dit toelaat.\n"},
    {"Settings in force for the inputs a line leaves out: %1",
     "Instellings van krag vir die toevoere wat 'n reël weglaat: %1"},
    {"none found, a new installation's values: %1", "geen gevind nie, 'n nuwe installasie se waardes: %1"},
    {"from %1: %2", "uit %1: %2"},
    {"The settings database %1", "Die instellingsdatabasis %1"},

    // usage errors
    {"unknown option %1", "onbekende opsie %1"},
    {"option %1 is ambiguous: %2", "opsie %1 is dubbelsinnig: %2"},
    {"%1 takes no value", "%1 neem geen waarde nie"},
    {"--format takes jsonl or csv", "--format neem jsonl of csv"},
    {"--calculator takes a name", "--calculator neem 'n naam"},
    {"--input takes a file name (- for standard input)", "--input neem 'n lêernaam (- vir standaardtoevoer)"},
    {"--output takes a file name (- for standard output)", "--output neem 'n lêernaam (- vir standaardafvoer)"},
    {"--settings takes the file name of a settings database",
     "--settings neem die lêernaam van 'n instellingsdatabasis"},
    {"--keep takes column names separated by commas", "--keep neem kolomname, met kommas geskei"},
    {"--year takes a tax year such as 2024/25", "--year neem 'n belastingjaar soos 2024/25"},
    {"--compare-year takes a tax year such as 2025/26", "--compare-year neem 'n belastingjaar soos 2025/26"},
    {"unknown tax year %1: the tax years known are %2 (written 2024/25 or 2024/2025)",
     "onbekende belastingjaar %1: die bekende belastingjare is %2 (geskryf 2024/25 of 2024/2025)"},
    {"unexpected operand %1: only one FILE is read", "onverwagte operand %1: net een LÊER word gelees"},
    {"the input is named twice: --input %1 and %2", "die toevoer word twee keer genoem: --input %1 en %2"},
    {"unknown calculator %1 (see --list)", "onbekende sakrekenaar %1 (sien --list)"},
    {"--keep names CSV columns: it goes with --format csv", "--keep noem CSV-kolomme: dit gaan saam met --format csv"},
    {"--keep %1: %2 is an input of %3", "--keep %1: %2 is 'n toevoer van %3"},
    {"--keep %1: %2 is an output column of %3", "--keep %1: %2 is 'n afvoerkolom van %3"},
    {"--format csv needs --calculator NAME or a \"calculator\" column",
     "--format csv het --calculator NAAM of 'n \"calculator\"-kolom nodig"},

    // files and settings
    {"cannot read %1: %2", "kan nie %1 lees nie: %2"},
    {"cannot write %1: %2", "kan nie %1 skryf nie: %2"},
    {"cannot write the output: %1", "kan nie die afvoer skryf nie: %1"},
    {"internal error: %1", "interne fout: %1"},
    {"the settings database of the program cannot be read: %1 (--settings FILE names another)",
     "die instellingsdatabasis van die program kan nie gelees word nie: %1 (--settings LÊER noem 'n ander)"},
    {"the settings cannot be read: %1", "die instellings kan nie gelees word nie: %1"},
    {"cannot be read: %1", "kan nie gelees word nie: %1"},
    {"there is no file %1", "daar is geen lêer %1 nie"},
    {"%1 is not a file", "%1 is nie 'n lêer nie"},
    {"cannot open %1: %2", "kan nie %1 oopmaak nie: %2"},
    {"cannot read table %1 of %2: %3", "kan nie tabel %1 van %2 lees nie: %3"},
    {"table %1 of %2 holds no record", "tabel %1 van %2 hou geen rekord nie"},
    {"field %1 of table %2 in %3 is empty", "veld %1 van tabel %2 in %3 is leeg"},
    {"field %1 of table %2 in %3 is not a number", "veld %1 van tabel %2 in %3 is nie 'n getal nie"},
    {"field %1 of table %2 in %3 is not a finite number", "veld %1 van tabel %2 in %3 is nie 'n eindige getal nie"},

    {"%1, line %2: a section name ends with ]", "%1, reël %2: 'n afdelingsnaam eindig met ]"},
    {"%1, line %2: not a setting (Field = value)", "%1, reël %2: nie 'n instelling nie (Veld = waarde)"},
    {"%1, line %2: no setting is called %3", "%1, reël %2: geen instelling heet %3 nie"},
    {"%1, line %2: %3 is not a number: %4", "%1, reël %2: %3 is nie 'n getal nie: %4"},

    // the system's words for a failed file operation
    {"No such file or directory", "Lêer of gids bestaan nie"},
    {"Is a directory", "Is 'n gids"},
    {"Not a directory", "Is nie 'n gids nie"},
    {"Permission denied", "Toegang geweier"},
    {"No space left on device", "Geen spasie oor op toestel nie"},
    {"Read-only file system", "Leesalleen-lêerstelsel"},
    {"Input/output error", "Toevoer/afvoer-fout"},
    {"Broken pipe", "Gebreekte pyp"},
    {"File name too long", "Lêernaam te lank"},
    {"Disk quota exceeded", "Skyfkwota oorskry"},
};

// A line that starts with this prefix is translated without it and gets the prefix back, so
// catalogue entries do not need to carry it.
constexpr std::string_view kProgramPrefix = "salvero-calc: ";

// Matches `filled` against the entry `pattern` (%1…%9 standing for any text): the parts, by number, and the
// count of the pattern's own characters (the more, the closer the match).
bool Match(std::string_view pattern, std::string_view filled, std::vector<std::string>& parts) {
    // Only the first placeholder is handled here; the rest of the pattern goes through a recursive
    // call, so placeholders are resolved from left to right. With no placeholder, the pattern must
    // equal the text exactly.
    const auto mark = pattern.find('%');
    if (mark == std::string_view::npos || mark + 1 >= pattern.size() || pattern[mark + 1] < '1' ||
        pattern[mark + 1] > '9')
        return pattern == filled;
    // The literal text before the placeholder must match the start of the line; otherwise no
    // length can work.
    if (filled.substr(0, mark) != pattern.substr(0, mark))
        return false;
    // Parts are indexed from zero, so %1 goes into parts[0].
    const std::size_t number = static_cast<std::size_t>(pattern[mark + 1] - '1');
    const std::string_view rest = pattern.substr(mark + 2);
    // The longest part that lets the rest match: a name may hold the words that follow it, a reason
    // after it rarely does.
    for (std::size_t length = filled.size() - mark + 1; length-- > 0;) {
        // The attempt works on a copy, so parts that a failed length filled in do not leak into
        // the next attempt.
        std::vector<std::string> tail = parts;
        if (Match(rest, filled.substr(mark + length), tail)) {
            // The recursive match may have filled only lower numbers, or none at all, so the
            // vector is grown to hold this number; any numbers skipped stay empty.
            if (tail.size() <= number)
                tail.resize(number + 1);
            tail[number] = std::string(filled.substr(mark, length));
            parts = std::move(tail);
            return true;
        }
    }
    // No split of the line lets the rest of the pattern match.
    return false;
}

// Counts the pattern's literal characters, with each %n counting as none. Line uses this count to
// prefer the most specific entry.
std::size_t OwnCharacters(std::string_view pattern) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
            ++i;
        else
            ++count;
    }
    return count;
}

} // namespace

// Compares the exact text only, so a line with its placeholders already filled in is not found
// here.
bool HasAfrikaans(std::string_view english) {
    for (const Entry& entry : kCatalogue)
        if (entry.english == english)
            return true;
    return false;
}

// A whole-text lookup with no placeholder filling. In English, or when no entry matches, the text
// comes back unchanged.
std::string Messages::Text(std::string_view english) const {
    if (m_language == MessageLanguage::Afrikaans)
        for (const Entry& entry : kCatalogue)
            if (entry.english == english)
                return entry.afrikaans;
    return std::string(english);
}

std::string Messages::Line(std::string_view filled) const {
    if (m_language == MessageLanguage::English || filled.empty())
        return std::string(filled);
    // The prefix is kept as it is, and only what follows it is translated, through a recursive
    // call.
    if (filled.starts_with(kProgramPrefix))
        return std::string(kProgramPrefix) + Line(filled.substr(kProgramPrefix.size()));
    // The best match is the one with the most literal characters. The comparison is strict, so on
    // a tie the earlier catalogue entry wins.
    const Entry* best = nullptr;
    std::vector<std::string> bestParts;
    for (const Entry& entry : kCatalogue) {
        std::vector<std::string> parts;
        if (Match(entry.english, filled, parts) &&
            (!best || OwnCharacters(entry.english) > OwnCharacters(best->english))) {
            best = &entry;
            bestParts = std::move(parts);
        }
    }
    // No entry matches, so the line comes back unchanged. This is also how a part that is a plain
    // file name passes through the recursive call below.
    if (!best)
        return std::string(filled);
    // The parts go into the Afrikaans by number, each itself put into the language (a reason, a message).
    std::string result;
    const std::string_view afrikaans = best->afrikaans;
    for (std::size_t i = 0; i < afrikaans.size(); ++i) {
        // A placeholder in the Afrikaans takes the part with the same number. Because each part
        // goes through Line again, a system reason such as "Permission denied" inside "cannot read
        // %1: %2" is translated too. A number with no part adds nothing.
        if (afrikaans[i] == '%' && i + 1 < afrikaans.size() && afrikaans[i + 1] >= '1' && afrikaans[i + 1] <= '9') {
            const std::size_t number = static_cast<std::size_t>(afrikaans[i + 1] - '1');
            if (number < bestParts.size())
                result += Line(bestParts[number]);
            ++i;
        } else {
            result += afrikaans[i];
        }
    }
    return result;
}

// End-of-file reports success without writing anything. A newline sends the held line on, and any
// other character joins the held line. Nothing reaches the destination in the middle of a line.
TranslatingBuffer::int_type TranslatingBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    if (traits_type::to_char_type(c) == '\n')
        PassOn(true);
    else
        m_line += traits_type::to_char_type(c);
    return c;
}

// Every character goes through overflow, so a bulk write is split into lines the same way as
// single characters. The count returned is always the full n.
std::streamsize TranslatingBuffer::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i)
        overflow(traits_type::to_int_type(s[i]));
    return n;
}

// Only the destination is flushed. A partial line stays held until its line end or Finish, because
// translation needs the whole line.
int TranslatingBuffer::sync() {
    m_to.flush();
    return m_to ? 0 : -1;
}

// The whole held line is translated at once, so a message built up from several writes is matched
// as one. Finish with nothing held writes nothing, while a bare line end still writes a newline.
void TranslatingBuffer::PassOn(bool lineEnd) {
    if (m_line.empty() && !lineEnd)
        return;
    m_to << m_messages.Line(m_line);
    if (lineEnd)
        m_to << '\n';
    m_line.clear();
}

} // namespace salvero::cli
