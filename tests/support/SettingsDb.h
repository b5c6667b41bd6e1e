#pragma once

#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

// Settings databases for the batch tool's tests: table `Setup` with one record, as the program keeps it.
namespace salvero::test {

// The eight fields in the order PensionCont, EmployerPenCont, EmployeeUIF, EmployerUIF, SkillLevy,
// ProvCont, EmployerProvCont, UIFLimit.
using SettingsRecord = std::array<double, 8>;

// Runs `sql` on a new or existing SQLite file.
inline void ExecSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error(message);
}

inline void WriteSettingsDb(const std::filesystem::path& file, const SettingsRecord& v) {
    std::filesystem::remove(file);
    std::string sql =
        "CREATE TABLE Setup (PensionCont REAL, EmployerPenCont REAL, EmployeeUIF REAL, "
        "EmployerUIF REAL, SkillLevy REAL, ProvCont REAL, EmployerProvCont REAL, UIFLimit REAL);"
        "INSERT INTO Setup VALUES (";
    for (std::size_t i = 0; i < v.size(); ++i)
        sql += (i ? ", " : "") + std::to_string(v[i]);
    ExecSql(file, sql + ");");
}

} // namespace salvero::test
