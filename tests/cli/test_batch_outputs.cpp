#include "bench/BatchInputs.h"
#include "cli/BatchRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// The batch tool's answers over the benchmark inputs and every kept fuzz input, byte for byte as stored in
// tests/cli/expected-outputs: the figures, their text, the errors and their order stay exactly what they
// are whatever reads the lines or writes the answers. SALVERO_WRITE_EXPECTED=1 writes the files afresh
// (only for a deliberate change of an answer, reviewed in the diff).
namespace salvero::cli {
namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
    const char* dir = std::getenv("SALVERO_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(SALVERO_TEST_SOURCE_DIR);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct OutputCase {
    std::string name; // the expected file's name
    std::string input;
    RunOptions options;
};

std::ostream& operator<<(std::ostream& os, const OutputCase& c) {
    return os << c.name;
}

RunOptions Jsonl(bool display) {
    RunOptions o;
    o.display = display;
    return o;
}

RunOptions Csv(const std::string& calculator, bool display, std::vector<std::string> keep = {}) {
    RunOptions o;
    o.format = Format::Csv;
    o.calculator = calculator;
    o.display = display;
    o.keep = std::move(keep);
    return o;
}

std::vector<OutputCase> Cases() {
    std::vector<OutputCase> cases = {
        {"bench-tax-scale.jsonl", bench::TaxScaleLines(50), Jsonl(false)},
        {"bench-monthly-check.jsonl", bench::MonthlyCheckLines(1200), Jsonl(false)},
        {"bench-monthly-check-display.jsonl", bench::MonthlyCheckLines(300), Jsonl(true)},
        {"bench-salvero-monthly.jsonl", bench::SalveroMonthlyLines(400), Jsonl(false)},
        {"bench-salvero-monthly-display.jsonl", bench::SalveroMonthlyLines(100), Jsonl(true)},
        {"bench-monthly-check-display.csv", bench::MonthlyCheckCsv(1200), Csv("monthly-check", true)},
        {"bench-monthly-check.csv", bench::MonthlyCheckCsv(300), Csv("monthly-check", false)},
    };
    // Every kept fuzz input: JSON Lines plain and --display; a CSV input's first byte picks the calculator
    // and --display, as the fuzz target reads it.
    for (const char* folder : {"fuzz/corpus", "tests/cli/fuzz-regressions"}) {
        const fs::path jsonl = SourceDir() / folder / "jsonl";
        const fs::path csv = SourceDir() / folder / "csv";
        const std::string prefix = fs::path(folder).filename().string() + "-";
        std::vector<fs::path> files;
        for (const auto& dir : {jsonl, csv})
            for (const auto& entry : fs::directory_iterator(dir))
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string text = ReadFile(file);
            const std::string name = prefix + file.filename().string();
            if (file.parent_path() == jsonl) {
                cases.push_back({name + ".jsonl", text, Jsonl(false)});
                cases.push_back({name + "-display.jsonl", text, Jsonl(true)});
            } else if (!text.empty()) {
                const auto& all = AllCalculators().All();
                const auto pick = static_cast<unsigned char>(text.front());
                cases.push_back({name + ".csv", text.substr(1),
                                 Csv(all[(pick >> 1) % all.size()].name, (pick & 1) != 0, {"Name"})});
            }
        }
    }
    return cases;
}

class BatchOutputs : public ::testing::TestWithParam<OutputCase> {};

TEST_P(BatchOutputs, AreByteForByteTheStoredOnes) {
    const OutputCase& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out;
    if (c.options.format == Format::Csv)
        RunCsv(*AllCalculators().Find(c.options.calculator), c.options, in, out);
    else
        RunJsonLines(AllCalculators(), c.options, in, out);
    const fs::path expectedFile = SourceDir() / "tests/cli/expected-outputs" / c.name;
    if (const char* write = std::getenv("SALVERO_WRITE_EXPECTED"); write && std::string(write) == "1") {
        fs::create_directories(expectedFile.parent_path());
        std::ofstream(expectedFile, std::ios::binary | std::ios::trunc) << out.str();
        GTEST_SKIP() << "wrote " << expectedFile;
    }
    ASSERT_TRUE(fs::exists(expectedFile)) << expectedFile;
    const std::string expected = ReadFile(expectedFile);
    const std::string got = out.str();
    if (got == expected)
        return;
    // The first line that differs, rather than two whole files.
    std::istringstream e(expected), g(got);
    std::string el, gl;
    for (int line = 1;; ++line) {
        const bool moreE = static_cast<bool>(std::getline(e, el));
        const bool moreG = static_cast<bool>(std::getline(g, gl));
        if (!moreE && !moreG)
            break;
        ASSERT_EQ(gl, el) << c.name << ", answer line " << line;
    }
    FAIL() << c.name << ": the answers differ in their bytes";
}

INSTANTIATE_TEST_SUITE_P(BenchAndFuzzInputs, BatchOutputs, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

} // namespace
} // namespace salvero::cli
