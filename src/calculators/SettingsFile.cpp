#include "calculators/SettingsFile.h"

#include "calculators/FigureText.h"

#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace salvero::calculators {
namespace {

namespace fs = std::filesystem;

const char* const SettingsFileName = "Settings.mdb";
// The office's defaults for a new user, as text.
const char* const OfficeSettingsFileName = "settings.ini";
const std::string Table(kSettingsTable);

// The program's data folder under the user's data home, as the desktop program names it (organisation
// left out, application "Salvero 2010").
const char* const DataFolderName = "Salvero 2010";

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

std::string Number(double v) {
    std::string s;
    AppendNumber(s, v);
    return s;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

} // namespace

std::optional<double> SettingsInForce::Find(std::string_view field) const {
    for (std::size_t i = 0; i < SettingsFieldNames.size(); ++i)
        if (SettingsFieldNames[i] == field)
            return values[i];
    return std::nullopt;
}

std::string SettingsInForce::Describe() const {
    std::string s = source.empty() ? "none found, a new installation's values:" : "from " + source + ":";
    for (std::size_t i = 0; i < SettingsFieldNames.size(); ++i) {
        s += i ? ", " : " ";
        s += SettingsFieldNames[i];
        s += ' ';
        s += Number(values[i]);
    }
    return s;
}

namespace {

// The office's defaults as text (settings.ini): the fields it names, the others a new installation's.
std::optional<std::string> ReadIniFile(const std::string& path, SettingsInForce& settings) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof())
        return "cannot read " + path;
    Settings values = kNewInstallationSettings;
    if (const auto wrong = ReadOfficeSettingsIni(text.str(), values))
        return path + ", " + *wrong;
    for (std::size_t i = 0; i < kSettingsDeclaration.size(); ++i)
        settings.values[i] = values[kSettingsDeclaration[i].field];
    settings.source = path;
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadSettingsFile(const std::string& path, SettingsInForce& settings) {
    std::error_code ec;
    if (!fs::exists(path, ec))
        return "there is no file " + path;
    if (!fs::is_regular_file(path, ec))
        return path + " is not a file";
    if (path.ends_with(".ini"))
        return ReadIniFile(path, settings);
    // A name SQLite could take for a URI ("file:…") is made a plain relative path.
    const std::string name = path.rfind("file:", 0) == 0 ? "./" + path : path;
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, DbClose> db(raw);
    if (opened != SQLITE_OK)
        return "cannot open " + path + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened));
    sqlite3_busy_timeout(db.get(), 2000); // the program may be saving its settings at this moment

    // The program's own field names, plain identifiers and never outside input. Not in double quotes: SQLite
    // would read a quoted name that is no column as a text.
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < SettingsFieldNames.size(); ++i) {
        sql += i ? ", " : "";
        sql += SettingsFieldNames[i];
    }
    sql += " FROM ";
    sql += kSettingsTable;
    sql += " ORDER BY rowid LIMIT 1";
    sqlite3_stmt* rawStmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStmt, nullptr) != SQLITE_OK)
        return "cannot read table " + Table + " of " + path + ": " + sqlite3_errmsg(db.get());
    std::unique_ptr<sqlite3_stmt, StmtFinalize> stmt(rawStmt);
    const int step = sqlite3_step(stmt.get());
    if (step == SQLITE_DONE)
        return "table " + Table + " of " + path + " holds no record";
    if (step != SQLITE_ROW)
        return "cannot read table " + Table + " of " + path + ": " + sqlite3_errmsg(db.get());

    std::array<double, SettingsFieldNames.size()> values{};
    for (std::size_t i = 0; i < SettingsFieldNames.size(); ++i) {
        const int column = static_cast<int>(i);
        const std::string field(SettingsFieldNames[i]);
        switch (sqlite3_column_type(stmt.get(), column)) {
        case SQLITE_NULL:
            return "field " + field + " of table " + Table + " in " + path + " is empty";
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            values[i] = sqlite3_column_double(stmt.get(), column);
            break;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), column));
            const int size = sqlite3_column_bytes(stmt.get(), column);
            auto [ptr, err] = text ? std::from_chars(text, text + size, values[i]) : std::from_chars_result{};
            if (!text || err != std::errc{} || ptr != text + size)
                return "field " + field + " of table " + Table + " in " + path + " is not a number";
        }
        }
        if (!std::isfinite(values[i]))
            return "field " + field + " of table " + Table + " in " + path + " is not a finite number";
        values[i] += 0.0; // a stored -0 is 0
    }
    settings.values = values;
    settings.source = path;
    return std::nullopt;
}

SettingsPlaces ProgramSettingsPlaces() {
    SettingsPlaces places;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        places.appDir = exe.parent_path().string();
        // Installed in PREFIX/bin, the program never keeps its data beside itself, even for root.
        const bool inBin = exe.parent_path().filename() == "bin";
        places.appDirWritable = !inBin && access(places.appDir.c_str(), W_OK) == 0;
        // The office's folder by the installation's rule: PREFIX/bin (or PREFIX/lib/salvero2010) has
        // /etc/salvero2010 for the prefix /usr, PREFIX/etc/salvero2010 otherwise.
        const fs::path prefix = inBin ? exe.parent_path().parent_path() : exe.parent_path().parent_path().parent_path();
        places.officeDir =
            ((prefix.filename() == "usr" ? prefix.parent_path() / "etc" : prefix / "etc") / "salvero2010")
                .string();
    }
    // The data home as the desktop names it: $XDG_DATA_HOME when set to an absolute path, else
    // ~/.local/share.
    fs::path dataHome;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        dataHome = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        dataHome = fs::path(home) / ".local" / "share";
    if (!dataHome.empty())
        places.dataDir = (dataHome / DataFolderName).string();
    return places;
}

std::string FindProgramSettings(const SettingsPlaces& places) {
    const std::string appFile =
        places.appDir.empty() ? std::string() : (fs::path(places.appDir) / SettingsFileName).string();
    const std::string dataFile =
        places.dataDir.empty() ? std::string() : (fs::path(places.dataDir) / SettingsFileName).string();
    if (places.appDirWritable && IsFile(appFile))
        return appFile;
    const std::string officeFile =
        places.officeDir.empty() ? std::string() : (fs::path(places.officeDir) / OfficeSettingsFileName).string();
    if (IsFile(dataFile))
        return dataFile;
    if (IsFile(officeFile))
        return officeFile;
    if (IsFile(appFile))
        return appFile;
    return {};
}

} // namespace salvero::calculators
