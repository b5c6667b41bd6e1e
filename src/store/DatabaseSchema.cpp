/*
 * Turns the declarations in DatabaseSchema.h and the staging tables below into the installer
 * scripts and the office settings file, and reads that file back. SettingsSchemaSql and
 * StagingSchemaSql each emit CREATE TABLE IF NOT EXISTS statements with a NOT NULL default for
 * every field, then an INSERT guarded by NOT EXISTS, so a run on an empty table gives it one
 * record and a run on a filled one adds none. StagingSchemaSql also emits ALTER TABLE for fields
 * marked as added. OfficeSettingsIni writes each setting's new-installation value, and
 * ReadOfficeSettingsIni parses such text into a copy, handing it over only when every line passes.
 * SqlNumber formats every number the scripts and the ini file hold.
 */
#include "store/DatabaseSchema.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace salvero {
namespace {

// Short names that keep the column tables below readable.
constexpr ColumnType T = ColumnType::Text;
constexpr ColumnType N = ColumnType::Number;

// clang-format off
constexpr ColumnDeclaration kSalPackage[] = {
    {"MonAnn", T}, {"TPName", T}, {"TPAge", N}, {"MonAnnSal", T}, {"NetMonSal", N}, {"CostToComp", N},
    {"CompCar", N}, {"CompCarCC", N}, {"TravAll", N}, {"TravAllCC", N}, {"MedAidCont", N},
    {"MedAidContCC", N}, {"PMems", N}, {"AddBens", N}, {"TaxFreeMedPrint", N}, {"OtherTaxFB", N},
    {"OtherTaxFBCC", N}, {"PenDeduct", N}, {"PenDeductCC", N}, {"ProvDeduct", N}, {"ProvDeductCC", N},
    {"RADirective", T}, {"RADeduct", N}, {"MedDeduct", N}, {"UIFCont", N}, {"UIFContCC", N}, {"SkillLevy", N},
    {"TaxDeduct", N}, {"PrinMembers", T}, {"BenMembers", T}, {"OEXPTXT", T}, {"ODedTxt0", T}, {"ODedTxt1", T},
    {"ODedTxt2", T}, {"ODedTxt3", T}, {"ODedR0", T}, {"ODedR1", T}, {"ODedR2", T}, {"ODedR3", T},
    {"ODedNum0", N}, {"ODedNum1", N}, {"ODedNum2", N}, {"ODedNum3", N}, {"ODedNumCC0", N}, {"ODedNumCC1", N},
    {"ODedNumCC2", N}, {"ODedNumCC3", N}, {"GSal", N}, {"TotCostComp", N}, {"PlusCompCar1", T},
    {"PlusCompCar2", T},
};

constexpr ColumnDeclaration kIRP5Ann[] = {
    {"TypeAM", T}, {"Employee", T}, {"Age", T}, {"AgeNum", N}, {"Sal", T}, {"SalNum", N}, {"DirFees", T},
    {"DirFeesNum", N}, {"Bonus", T}, {"BonusNum", N}, {"TravAll", T}, {"RecBefNum", N}, {"MedExp", T},
    {"MedExpNum", N}, {"PenCont", T}, {"PenContNum", N}, {"RACont", T}, {"RAContNum", N}, {"SDate", T},
    {"SDateNum", T}, {"EDate", T}, {"EDateNum", T}, {"SITE", T}, {"SITENum", N}, {"PAYE", T}, {"PAYENum", N},
    {"Total", T}, {"TotalNum", N}, {"EOE", T},
};

constexpr ColumnDeclaration kIRP5Mon[] = {
    {"TypeAM", T}, {"Employee", T}, {"Age", T}, {"AgeNum", N}, {"Sal", T}, {"SalNum", N}, {"DirFees", T},
    {"DirFeesNum", N}, {"TravAll", T}, {"TravOne", N}, {"TravTwo", N}, {"Bonus", T}, {"BonusNum", N},
    {"MedExp", T}, {"MedExpNum", N}, {"PenCont", T}, {"PenContNum", N}, {"RACont", T}, {"RAContNum", N},
    {"SDate", T}, {"SDateNum", T}, {"EDate", T}, {"EDateNum", T}, {"Total", T}, {"TotalNum", N},
    {"UIFEMPE", T}, {"UIFEMPENum", N}, {"UIFEMPR", T}, {"UIFEMPRNum", N}, {"SDL", T}, {"SDLNum", N},
    {"EOE", T},
};

constexpr ColumnDeclaration kIRP5Week[] = {
    {"TypeAM", T}, {"Employee", T}, {"Age", T}, {"AgeNum", N}, {"Sal", T}, {"SalNum", N}, {"DirFees", T},
    {"DirFeesNum", N}, {"TravAll", T}, {"RecBefNum", N}, {"Bonus", T}, {"BonusNum", N}, {"MedExp", T},
    {"MedExpNum", N}, {"PenCont", T}, {"PenContNum", N}, {"RACont", T}, {"RAContNum", N}, {"SDate", T},
    {"SDateNum", T}, {"EDate", T}, {"EDateNum", T}, {"Total", T}, {"TotalNum", N}, {"UIFEMPE", T},
    {"UIFEMPENum", N}, {"UIFEMPR", T}, {"UIFEMPRNum", N}, {"SDL", T}, {"SDLNum", N}, {"EOE", T},
};

constexpr ColumnDeclaration kIRP5Day[] = {
    {"TypeAM", T}, {"Employee", T}, {"Age", T}, {"AgeNum", N}, {"Sal", T}, {"SalNum", N}, {"DirFees", T},
    {"DirFeesNum", N}, {"TravAll", T}, {"RecBefNum", N}, {"Bonus", T}, {"BonusNum", N}, {"MedExp", T},
    {"MedExpNum", N}, {"PenCont", T}, {"PenContNum", N}, {"RACont", T}, {"RAContNum", N}, {"Total", T},
    {"TotalNum", N}, {"UIFEMPE", T}, {"UIFEMPENum", N}, {"UIFEMPR", T}, {"UIFEMPRNum", N}, {"SDL", T},
    {"SDLNum", N}, {"EOE", T},
};

// Fills the third member of ColumnDeclaration; a column that leaves it out is one its table was
// made with.
constexpr bool Added = true;

// The only staging table here with added fields: the first seven were there when the table was
// made, the eight below came later.
constexpr ColumnDeclaration kCompcar[] = {
    {"TPName", T}, {"FBCC1", N}, {"FBCC5", N}, {"FBCC2", T}, {"FBCC3", T}, {"FBANS1", N}, {"FBANS2", N},
    // A car valued by its determined value (from 2011/12): the year, the maintenance plan, the years the
    // employer held the car and the reduction for each, the value after it, the monthly rate, the share
    // for PAYE and its amount.
    {"FBYear", T, Added}, {"FBPlan", T, Added}, {"FBHeld", N, Added}, {"FBHeldPct", N, Added},
    {"FBDetVal", N, Added}, {"FBRate", N, Added}, {"FBPayePct", N, Added}, {"FBPaye", N, Added},
};

constexpr ColumnDeclaration kCarComparison[] = {
    {"TPName", T}, {"PTInc", N}, {"PTComit", N}, {"CarVal", N}, {"TaxAmount", N}, {"TaxAmount2", N},
    {"TaxComit1", N}, {"TaxComit2", N}, {"YesNo", T}, {"OrigVal", N}, {"AllRec", N}, {"CloseKM", N},
    {"OpenKM", N}, {"BussKM", N}, {"FuelOil", N}, {"RepMain", N}, {"InsLic", N}, {"OtherExp", N},
    {"WearTear", N}, {"LeasePay", N}, {"TaxComit3", N},
};

constexpr ColumnDeclaration kTraveldeduction[] = {
    {"TPName", T}, {"CARNO", N}, {"mta01", T}, {"mta04", N}, {"mta05", N}, {"mta06", N}, {"mta07", N},
    {"tadeduction", N}, {"MTD", N}, {"MBD", N}, {"mpd", N}, {"mta08", N}, {"mta09", N}, {"mta10", N},
    {"mta11", N}, {"mta12", N}, {"mta13", N}, {"totcost", N}, {"pu", N}, {"mta03", N}, {"mta14", N},
    {"cv", N}, {"fce", N}, {"fc", N}, {"mc", N}, {"tatc", N}, {"FCDet", T}, {"MCDet", T}, {"DateStart", T},
    {"DateEnd", T},
};

constexpr ColumnDeclaration kCompHouse[] = {
    {"TPName", T}, {"Salary", N}, {"Rooms", N}, {"Rent", N}, {"Period", N}, {"Amount", N}, {"Furniture", T},
    {"Power", T},
};

// The order here is the order of the tables in StagingSchemaSql's output. Each span points into a
// constexpr array of static storage, so it stays valid for the program's life.
constexpr TableDeclaration kStagingTables[] = {
    {"SalPackage", kSalPackage},
    {"IRP5Ann", kIRP5Ann},
    {"IRP5Mon", kIRP5Mon},
    {"IRP5Week", kIRP5Week},
    {"IRP5Day", kIRP5Day},
    {"compcar", kCompcar},
    {"CarComparison", kCarComparison},
    {"traveldeduction", kTraveldeduction},
    {"CompHouse", kCompHouse},
};
// clang-format on

// An added field stands after every field its table was made with, where ALTER TABLE puts it in an older
// file: a new file and a brought-up one then hold their fields in the same order.
static_assert([] {
    // Once an added column has been seen, any later column without the mark fails the build. For
    // compcar, seven original then eight added passes; moving FBYear before FBANS2 would leave
    // FBANS2 after an added column and stop compilation.
    for (const TableDeclaration& table : kStagingTables) {
        bool added = false;
        for (const ColumnDeclaration& column : table.columns) {
            if (added && !column.added)
                return false;
            added = added || column.added;
        }
    }
    return true;
}());

// The number as SQL reads it, in its shortest exact form (12478, 0.5).
std::string SqlNumber(double value) {
    // std::to_chars without a format gives the shortest text that reads back to the same double,
    // at most 24 characters, so 32 always suffices; 1.0 becomes "1", and very large values take
    // exponent form such as 1e+20, which SQL also reads.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// `names` after `head`, separated by ", ", wrapped before a name that would pass column 110 and continued
// under the first name.
std::string Wrapped(const std::string& head, const std::vector<std::string>& names, const std::string& tail) {
    constexpr std::size_t kWidth = 110;
    std::string text = head;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Only the last name carries `tail`; every other name ends with a comma.
        const std::string piece = names[i] + (i + 1 < names.size() ? "," : tail);
        if (i > 0) {
            // text.size() - lineStart is the current line's length. For "INSERT INTO Setup (" (19
            // characters) the line reaches 95 after "ProvCont,", adding " EmployerProvCont," would
            // make 113, so that name starts a new line of 19 spaces. The first name is never
            // wrapped.
            if (text.size() - lineStart + 1 + piece.size() > kWidth) {
                text += '\n';
                lineStart = text.size();
                text += std::string(head.size(), ' ');
            } else {
                text += ' ';
            }
        }
        text += piece;
    }
    return text;
}

} // namespace

std::span<const TableDeclaration> StagingTableDeclarations() {
    return kStagingTables;
}

std::string OfficeSettingsIni() {
    // The section name comes from kSettingsTable, the same constant ReadOfficeSettingsIni compares
    // against, so the reader accepts what this writes.
    std::string ini =
        "# The contribution settings every new user of Salvero 2010 on this computer starts with. The program\n"
        "# reads them into a user's own settings when it makes them, on the user's first start; a user who\n"
        "# already has settings keeps them. Percentages are the number of percent (1 means 1 %), UIFLimit is\n"
        "# Rand per month; numbers take a decimal point. A field left out takes the value shown here.\n"
        "\n"
        "[" + std::string(kSettingsTable) + "]\n";
    // One line per declaration, in SettingsField order, for example "EmployeeUIF = 1".
    for (const SettingDeclaration& setting : kSettingsDeclaration)
        ini += std::string(setting.name) + " = " + SqlNumber(setting.newInstallation) + "\n";
    return ini;
}

std::optional<std::string> ReadOfficeSettingsIni(std::string_view text, Settings& settings,
                                                 std::vector<SettingsField>* given) {
    // Carriage returns count as blanks, so a file with CRLF line ends reads like one with LF.
    constexpr std::string_view blanks = " \t\r";
    const auto trimmed = [&](std::string_view part) {
        const auto first = part.find_first_not_of(blanks);
        if (first == std::string_view::npos)
            return std::string_view();
        return part.substr(first, part.find_last_not_of(blanks) - first + 1);
    };
    // Work goes into copies: `settings` and `given` are touched only after the loop, so any error
    // return leaves both as they were.
    Settings read = settings;
    std::vector<SettingsField> fields;
    // Section names are compared exactly, case included. Lines in any other section are skipped
    // without being checked.
    bool inSetup = true; // lines before any section count as the settings'
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without a newline is still read; a final newline ends the loop without
        // counting an empty line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        if (line.front() == '[') {
            // A lone "[" ends with '[' and is refused here, so the substr below always has at
            // least two characters to strip.
            if (line.back() != ']')
                return where + "a section name ends with ]";
            // Checked before `inSetup`, so a malformed section name fails the read even inside a
            // skipped section.
            inSetup = trimmed(line.substr(1, line.size() - 2)) == kSettingsTable;
            continue;
        }
        if (!inSetup)
            continue;
        // The name ends at the first '='; a second '=' stays in the value and makes it fail as a
        // number.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            return where + "not a setting (Field = value)";
        const std::string_view name = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        // Lookup is exact and case-sensitive. A field given twice takes its later value and is
        // listed twice in `given`.
        const auto setting = std::find_if(kSettingsDeclaration.begin(), kSettingsDeclaration.end(),
                                          [&](const SettingDeclaration& s) { return s.name == name; });
        if (setting == kSettingsDeclaration.end())
            return where + "no setting is called " + std::string(name);
        double figure = 0;
        // from_chars accepts no leading '+' and stops at a comma, so "1,5" fails the end-of-text
        // check. "inf" and "nan" parse but are refused by isfinite.
        const auto parsed = std::from_chars(value.data(), value.data() + value.size(), figure);
        if (value.empty() || parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() ||
            !std::isfinite(figure))
            return where + std::string(name) + " is not a number: " + std::string(value);
        read[setting->field] = figure + 0.0; // a written -0 is 0
        fields.push_back(setting->field);
    }
    settings = read;
    // Appends to whatever `given` already holds rather than replacing it.
    if (given)
        given->insert(given->end(), fields.begin(), fields.end());
    return std::nullopt;
}

std::string SettingsSchemaSql() {
    const std::string table(kSettingsTable);
    std::string sql =
        "-- The contribution settings database Settings.mdb: table Setup with its one record.\n"
        "-- Percentages are the number of percent (1 means 1 %); UIFLimit is Rand per month.\n"
        "-- The installer runs this on a new or an existing file: it adds what is missing and never changes "
        "a "
        "value.\n"
        "-- A new installation starts with the 2009/2010 rates: UIF 1 % for employee and employer on "
        "remuneration up\n"
        "-- to R 12 478 a month, skills levy 1 %, no pension or provident fund contributions.\n"
        "\n";
    sql += "CREATE TABLE IF NOT EXISTS " + table + " (\n";
    std::vector<std::string> names;
    std::vector<std::string> values;
    // Names and values are collected in the same order, so the INSERT's field list and its SELECT
    // list line up field for field.
    for (std::size_t i = 0; i < kSettingsDeclaration.size(); ++i) {
        const SettingDeclaration& setting = kSettingsDeclaration[i];
        names.emplace_back(setting.name);
        values.push_back(SqlNumber(setting.newInstallation));
        sql += "    " + names.back() + " REAL NOT NULL DEFAULT " + values.back();
        sql += i + 1 < kSettingsDeclaration.size() ? ",\n" : "\n";
    }
    sql += ");\n";
    sql += Wrapped("INSERT INTO " + table + " (", names, ")") + "\n";
    std::string list;
    for (const std::string& value : values)
        list += (list.empty() ? "" : ", ") + value;
    // An INSERT from a SELECT with no FROM yields one row only when NOT EXISTS holds, so only an
    // empty Setup table gets a record.
    sql += "SELECT " + list + " WHERE NOT EXISTS (SELECT 1 FROM " + table + ");\n";
    return sql;
}

std::string StagingSchemaSql() {
    std::string sql =
        "-- The report staging database Crysprin.mdb: one table per kind of printout, each holding exactly "
        "one\n"
        "-- record that every printout of that kind overwrites. Texts are TEXT, figures REAL.\n"
        "-- The installer runs this on a new or an existing file: it adds what is missing and never changes "
        "a "
        "value.\n";
    // Every field has a NOT NULL default, so the record inserted below with only a rowid gets ''
    // or 0 in every other field.
    const auto definition = [](const ColumnDeclaration& column) {
        return std::string(column.name) +
               (column.type == ColumnType::Text ? " TEXT NOT NULL DEFAULT ''" : " REAL NOT NULL DEFAULT 0");
    };
    for (const TableDeclaration& table : kStagingTables) {
        const std::string name(table.name);
        // A new table is made with its added fields too, at the end, where ALTER TABLE puts them
        // in an older file.
        sql += "\nCREATE TABLE IF NOT EXISTS " + name + " (\n";
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            sql += "    " + definition(table.columns[i]);
            sql += i + 1 < table.columns.size() ? ",\n" : "\n";
        }
        sql += ");\n";
        // Puts the explanatory comment once per table, and only before that table's first added
        // field.
        bool told = false;
        for (const ColumnDeclaration& column : table.columns) {
            if (!column.added)
                continue;
            if (!told)
                sql += "-- Fields added since a release made the table: the installer adds each one a file "
                       "lacks.\n";
            told = true;
            // On a table CREATE just made these name fields it already has; they extend an older
            // table, which CREATE IF NOT EXISTS leaves as it was.
            sql += "ALTER TABLE " + name + " ADD COLUMN " + definition(column) + ";\n";
        }
        // Gives an empty table its one record, rowid 1; a table that already holds a record keeps
        // it untouched.
        sql += "INSERT INTO " + name + " (rowid) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM " + name + ");\n";
    }
    return sql;
}

} // namespace salvero
