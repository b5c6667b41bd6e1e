#pragma once

#include "store/StoreError.h"

#include <QString>

#include <array>
#include <span>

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

inline constexpr std::array<SettingsField, 8> kAllSettingsFields = {
    SettingsField::PensionCont,      SettingsField::EmployerPenCont, SettingsField::EmployeeUIF,
    SettingsField::EmployerUIF,      SettingsField::SkillLevy,       SettingsField::ProvCont,
    SettingsField::EmployerProvCont, SettingsField::UIFLimit};

// The four the monthly, weekly and daily tax checks read and write.
inline constexpr std::array<SettingsField, 4> kContributionSettingsFields = {
    SettingsField::EmployeeUIF, SettingsField::EmployerUIF, SettingsField::SkillLevy,
    SettingsField::UIFLimit};

// Percentages are held as the number of percent (1 means 1 %).
struct Settings {
    double PensionCont = 0.0;
    double EmployerPenCont = 0.0;
    double EmployeeUIF = 0.0;
    double EmployerUIF = 0.0;
    double SkillLevy = 0.0;
    double ProvCont = 0.0;
    double EmployerProvCont = 0.0;
    double UIFLimit = 0.0;

    double& operator[](SettingsField field);
    double operator[](SettingsField field) const;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The field's name in table `Setup`.
QString SettingsFieldName(SettingsField field);

// Reads `fields` from the one record of table `Setup` in the database at `path`; the other members of the
// result stay 0. Opens the file read-only and closes it before returning.
StoreResult<Settings> ReadSettings(const QString& path, std::span<const SettingsField> fields);

// Stores `fields` of `values` in the record of table `Setup`, in one transaction; the other fields keep
// what they hold. When it fails, the record is as it was before the call.
StoreStatus WriteSettings(const QString& path, const Settings& values, std::span<const SettingsField> fields);

// Stores `changed` of `values` and reads `fields` back, in one transaction that holds the file's write lock
// throughout: the answer is the record as this change leaves it, with no other writer in between. When any
// step fails (a field of either list missing or empty included), nothing is written.
StoreResult<Settings> UpdateSettings(const QString& path, const Settings& values,
                                     std::span<const SettingsField> changed,
                                     std::span<const SettingsField> fields);

// The first sentence of the message box for a failed read or write.
QString SettingsReadFailedText();
QString SettingsWriteFailedText();

} // namespace salvero
