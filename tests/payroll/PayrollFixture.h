/*
 * Gives payroll tests a settings database of their own and a way to fetch a calculator definition
 * by name. Both throw std::runtime_error when they fail, so a test stops before it uses settings
 * or a calculator that is not there.
 */
#pragma once

#include "calculators/Calculator.h"
#include "calculators/SettingsFile.h"
#include "support/SettingsDb.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace salvero::test {

// A temporary folder holding a settings database with a new installation's values (UIF 1 % and 1 %,
// limit 12 478, skills levy 1 %), removed at the end of the test.
struct PayrollFolder {
    std::filesystem::path dir;
    std::filesystem::path settingsFile;
    calculators::SettingsInForce settings;

    PayrollFolder() {
        // The process id plus a per-process counter keeps folders apart between test processes and
        // within one. For example, the second folder made in process 4321 is
        // salvero-payroll-4321-2.
        static int count = 0;
        dir = std::filesystem::temp_directory_path() /
              ("salvero-payroll-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        // Clears anything left under the same name by an earlier run.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        settingsFile = dir / "Settings.mdb";
        WriteSettingsDb(settingsFile, {0, 0, 1, 1, 1, 0, 0, 12478});
        // A returned problem means the settings could not be read back, and it is thrown as the
        // error's text.
        if (auto problem = calculators::ReadSettingsFile(settingsFile.string(), settings))
            throw std::runtime_error(*problem);
    }
    ~PayrollFolder() {
        std::error_code ec;
        // Uses the error_code overload so a removal that fails cannot throw out of the destructor.
        std::filesystem::remove_all(dir, ec);
    }
    // Copying is deleted because two copies would each remove the same folder.
    PayrollFolder(const PayrollFolder&) = delete;
    PayrollFolder& operator=(const PayrollFolder&) = delete;
};

inline const calculators::CalculatorDef& CalculatorNamed(const std::string& name) {
    const calculators::CalculatorDef* calc = calculators::AllCalculators().Find(name);
    if (!calc)
        throw std::runtime_error("no calculator " + name);
    return *calc;
}

} // namespace salvero::test
