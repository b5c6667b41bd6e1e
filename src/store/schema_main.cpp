// salvero-schema FOLDER
// Writes the installer scripts of the two databases, Settings.sql and Crysprin.sql, and the office's
// defaults for a new user's settings, settings.ini, into FOLDER, from the program's own declaration of them. The build runs it; the scripts go into the application folder and the
// installation, and salvero-dbsetup makes the databases from them.
#include "store/DatabaseSchema.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Writes `text` to a work file beside `target` and renames it into place: the script is whole or absent.
bool WriteWhole(const fs::path& target, const std::string& text) {
    const fs::path work = fs::path(target).concat(".new");
    {
        std::ofstream out(work, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::cerr << "salvero-schema: cannot write " << work.string() << "\n";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(work, target, ec);
    if (ec) {
        std::cerr << "salvero-schema: cannot write " << target.string() << ": " << ec.message() << "\n";
        fs::remove(work, ec);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: salvero-schema FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        std::cerr << "salvero-schema: cannot make " << folder.string() << ": " << ec.message() << "\n";
        return 1;
    }
    const bool written = WriteWhole(folder / "Settings.sql", salvero::SettingsSchemaSql()) &&
                         WriteWhole(folder / "Crysprin.sql", salvero::StagingSchemaSql()) &&
                         WriteWhole(folder / "settings.ini", salvero::OfficeSettingsIni());
    return written ? 0 : 1;
}
