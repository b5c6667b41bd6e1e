#pragma once

#include "taxrules/TaxYear.h"

#include <array>
#include <cstddef>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two databases beside the program, declared once: the contribution settings (Settings.mdb) and the
// report staging database (Crysprin.mdb). Their installer scripts (Settings.sql, Crysprin.sql) are written
// from this declaration at build time, the settings and staging stores take their table and field names
// from it, and the batch tool reads the settings with it. Plain C++: the batch tool has no Qt.
//
// The names and types are those of every database ever installed: a change here must keep old files
// opening (a field may be added, marked as added after its table's other fields, never renamed or
// retyped).
namespace salvero {

// The eight contribution settings of table `Setup` in Settings.mdb, in the order the program reads them.
enum class SettingsField {
    PensionCont,      // employee's pension fund contribution, percent of salary
    EmployerPenCont,  // employer's pension fund contribution, percent of salary
    EmployeeUIF,      // employee's UIF contribution, percent of remuneration up to the limit
    EmployerUIF,      // employer's UIF contribution, percent of remuneration up to the limit
    SkillLevy,        // skills development levy, percent of remuneration
    ProvCont,         // employee's provident fund contribution, percent of salary
    EmployerProvCont, // employer's provident fund contribution, percent of salary
    UIFLimit,         // monthly remuneration above which no UIF is charged, Rand
};

// The eight settings as the program holds them. Percentages are the number of percent (1 means 1 %).
struct Settings {
    double PensionCont = 0.0;
    double EmployerPenCont = 0.0;
    double EmployeeUIF = 0.0;
    double EmployerUIF = 0.0;
    double SkillLevy = 0.0;
    double ProvCont = 0.0;
    double EmployerProvCont = 0.0;
    double UIFLimit = 0.0; // Rand per month

    constexpr double& operator[](SettingsField field);
    constexpr double operator[](SettingsField field) const;
    friend bool operator==(const Settings&, const Settings&) = default;
};

enum class SettingUnit { Percent, RandPerMonth };

struct SettingDeclaration {
    SettingsField field;
    std::string_view name; // the field of table `Setup`, a REAL that may not be empty
    double Settings::*member;
    double newInstallation; // a new installation's value, and the field's default
    SettingUnit unit;
};

inline constexpr std::string_view kSettingsTable = "Setup";

// A new installation starts with the rates of the year it calculates (NewInstallationTaxYear): UIF 1 % for
// employee and employer on remuneration up to that year's monthly limit, skills levy 1 %, no pension or
// provident fund contributions.
inline constexpr std::array<SettingDeclaration, 8> kSettingsDeclaration = {{
    {SettingsField::PensionCont, "PensionCont", &Settings::PensionCont, 0, SettingUnit::Percent},
    {SettingsField::EmployerPenCont, "EmployerPenCont", &Settings::EmployerPenCont, 0, SettingUnit::Percent},
    {SettingsField::EmployeeUIF, "EmployeeUIF", &Settings::EmployeeUIF, 1, SettingUnit::Percent},
    {SettingsField::EmployerUIF, "EmployerUIF", &Settings::EmployerUIF, 1, SettingUnit::Percent},
    {SettingsField::SkillLevy, "SkillLevy", &Settings::SkillLevy, 1, SettingUnit::Percent},
    {SettingsField::ProvCont, "ProvCont", &Settings::ProvCont, 0, SettingUnit::Percent},
    {SettingsField::EmployerProvCont, "EmployerProvCont", &Settings::EmployerProvCont, 0,
     SettingUnit::Percent},
    {SettingsField::UIFLimit, "UIFLimit", &Settings::UIFLimit, NewInstallationTaxYear.UIFMonthlyLimitDefault,
     SettingUnit::RandPerMonth},
}};

// Each setting stands at the place of its SettingsField, so that a field finds its declaration by number.
static_assert([] {
    for (std::size_t i = 0; i < kSettingsDeclaration.size(); ++i) {
        if (static_cast<std::size_t>(kSettingsDeclaration[i].field) != i)
            return false;
    }
    return true;
}());

constexpr const SettingDeclaration& Declaration(SettingsField field) {
    return kSettingsDeclaration[static_cast<std::size_t>(field)];
}

constexpr double& Settings::operator[](SettingsField field) {
    return this->*Declaration(field).member;
}

constexpr double Settings::operator[](SettingsField field) const {
    return this->*Declaration(field).member;
}

inline constexpr std::array<SettingsField, 8> kAllSettingsFields = [] {
    std::array<SettingsField, 8> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = kSettingsDeclaration[i].field;
    return fields;
}();

// The four the monthly, weekly and daily tax checks read and write.
inline constexpr std::array<SettingsField, 4> kContributionSettingsFields = {
    SettingsField::EmployeeUIF, SettingsField::EmployerUIF, SettingsField::SkillLevy,
    SettingsField::UIFLimit};

// What a new installation's Settings.mdb holds.
inline constexpr Settings kNewInstallationSettings = [] {
    Settings settings;
    for (const SettingDeclaration& setting : kSettingsDeclaration)
        settings.*setting.member = setting.newInstallation;
    return settings;
}();

// The report staging database: one table per kind of printout, each with exactly one record that every
// printout of that kind overwrites. Texts default to the empty text, numbers to 0; no field may be empty.
// This list is the program's own knowledge of the file; names from anywhere else never reach an SQL
// statement.
enum class ColumnType { Text, Number };

struct ColumnDeclaration {
    std::string_view name;
    ColumnType type;
    // A field added after a release had made its table: the installer script adds it to a file that lacks
    // it (at the table's end, where a new file's table has it too), and the file keeps every value it holds.
    bool added = false;
};

struct TableDeclaration {
    std::string_view name;
    std::span<const ColumnDeclaration> columns; // in the order the print routines write them
};

std::span<const TableDeclaration> StagingTableDeclarations();

// The installer scripts, run on a new or an existing file: they create what is missing (the tables, the
// fields added to a table since a release made it, each table's one record) and never change a value.
std::string SettingsSchemaSql();

// The office's defaults for a new user's settings, as a text file an office edits (settings.ini in the
// system's configuration folder): a [Setup] section with one "Field = value" line per field of table Setup,
// holding a new installation's values, each with what it means.
std::string OfficeSettingsIni();
// Reads such a file's text into `settings`, field by field; a field the file leaves out keeps its value.
// The fields it sets are added to `given`. On a line that is not a comment, a section, nor a known field
// with a finite number (a decimal point, not a comma), returns what is wrong, with the line's number, and
// changes nothing.
std::optional<std::string> ReadOfficeSettingsIni(std::string_view text, Settings& settings,
                                                 std::vector<SettingsField>* given = nullptr);
std::string StagingSchemaSql();

} // namespace salvero
