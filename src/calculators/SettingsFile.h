#pragma once

#include "store/DatabaseSchema.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The contribution settings a freshly opened window starts with: those of the program's settings
// database (table `Setup`, one record), read here with SQLite directly so that the batch tool needs no Qt.
namespace salvero::calculators {

// The fields of table `Setup`, in the order the program reads them. Calculator inputs of these names take
// their default from the settings in force.
inline constexpr std::array<std::string_view, kSettingsDeclaration.size()> SettingsFieldNames = [] {
    std::array<std::string_view, kSettingsDeclaration.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kSettingsDeclaration[i].name;
    return names;
}();

struct SettingsInForce {
    // A new installation's values (kSettingsDeclaration): UIF 1 % and 1 % up to the new installation year's
    // monthly limit, skills levy 1 %, funds 0 %.
    std::array<double, kSettingsDeclaration.size()> values = [] {
        std::array<double, kSettingsDeclaration.size()> defaults{};
        for (std::size_t i = 0; i < defaults.size(); ++i)
            defaults[i] = kSettingsDeclaration[i].newInstallation;
        return defaults;
    }();
    std::string source; // the database they come from; empty for a new installation's values

    std::optional<double> Find(std::string_view field) const;
    // "from /path/Settings.mdb" or "none found: a new installation's values", and the eight values.
    std::string Describe() const;
};

// Reads the first record of table `Setup` of the SQLite database at `path`, read-only. On failure returns
// what went wrong (a missing file, table or field, an empty field, a value that is not a number) and
// leaves `settings` as it was.
std::optional<std::string> ReadSettingsFile(const std::string& path, SettingsInForce& settings);

// Where the program keeps its settings database: the application folder (the folder of the running
// salvero-calc), or, when the installed program may not write there, the user's data folder, made from
// the office's defaults (/etc/salvero2010 for an installation under /usr) on the user's first start.
struct SettingsPlaces {
    std::string appDir;
    std::string dataDir;
    bool appDirWritable = true;
    std::string officeDir; // empty: none
};
SettingsPlaces ProgramSettingsPlaces();

// The settings database the program itself uses, or empty when there is none: the application folder's
// when that folder is writable, else the data folder's, else the office's (what a new user starts with),
// else the application folder's.
std::string FindProgramSettings(const SettingsPlaces& places);

} // namespace salvero::calculators
