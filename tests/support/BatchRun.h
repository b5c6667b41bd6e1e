#pragma once

#include "cli/BatchRunner.h"
#include "support/SettingsDb.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace salvero::test {

struct BatchRun {
    int status;
    std::string out;
    std::string err;
};

// salvero-calc in-process: the given options, the given text on standard input, and `places` where it
// looks for the program's settings database.
inline BatchRun BatchWith(const calculators::SettingsPlaces& places, std::vector<std::string> args,
                          const std::string& input) {
    std::vector<char*> argv{const_cast<char*>("salvero-calc")};
    for (auto& a : args)
        argv.push_back(a.data());
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::BatchMain(static_cast<int>(argv.size()), argv.data(), in, out, err, places);
    return {status, out.str(), err.str()};
}

// An application folder whose settings database holds 0 in every field, so that a figure never depends on
// the settings of the machine the tests run on: a setting a line leaves out counts as 0. Removed at exit.
inline const calculators::SettingsPlaces& ZeroSettingsPlaces() {
    struct ZeroStore {
        std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("salvero-batch-zero-settings-" + std::to_string(::getpid()));
        calculators::SettingsPlaces places;
        ZeroStore() {
            std::filesystem::create_directories(dir);
            WriteSettingsDb(dir / "Settings.mdb", {0, 0, 0, 0, 0, 0, 0, 0});
            places = {dir.string(), (dir / "no-data-folder").string(), true, {}};
        }
        ~ZeroStore() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    };
    static const ZeroStore store;
    return store.places;
}

// salvero-calc in-process with the all-zero settings above.
inline BatchRun Batch(std::vector<std::string> args, const std::string& input) {
    return BatchWith(ZeroSettingsPlaces(), std::move(args), input);
}

// The JSON Lines answers of a run, one object a line.
inline std::vector<nlohmann::json> AnswerLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

} // namespace salvero::test
