// Inputs the template fuzz target once broke a rule with, kept with the seed corpus: each still holds to
// every rule of the target.
#include "fuzz/TemplateFuzzChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace salvero {
namespace {

TEST(TemplateFuzzRegression, EveryKeptInputHoldsToTheRules) {
    const char* source = std::getenv("SALVERO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::size_t inputs = 0;
    for (const char* folder : {"tests/platform/fuzz-regressions/template", "fuzz/corpus/template"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(source) / folder)) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            // Each kept input once under every way of filling the record.
            for (char variant = 0; variant < 4; ++variant)
                EXPECT_EQ(fuzz::CheckTemplateFilling(std::string(1, variant) + data), "") << entry.path();
            ++inputs;
        }
    }
    EXPECT_GE(inputs, 12u); // the eleven installed templates and at least one kept input
}

} // namespace
} // namespace salvero
