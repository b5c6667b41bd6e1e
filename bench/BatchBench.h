#pragma once

#include "cli/BatchRunner.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

// salvero-calc throughput as a user meets it: the lines in a file, answered into another file by the JSON
// Lines runner on one core. Reported as lines per second (items_per_second).
namespace salvero::bench {

inline void RunBatchText(benchmark::State& state, const std::string& name, const std::string& text,
                         long long lineCount) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto inPath = dir / ("salvero-bench-" + name + ".jsonl");
    const auto outPath = dir / ("salvero-bench-" + name + ".out");
    std::ofstream(inPath, std::ios::binary | std::ios::trunc) << text;
    bool allGood = true;
    for (auto _ : state) {
        std::ifstream in(inPath, std::ios::binary);
        std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
        allGood &= salvero::cli::RunJsonLines(salvero::calculators::AllCalculators(), {}, in, out);
    }
    if (!allGood)
        state.SkipWithError("some lines were not calculated");
    state.SetItemsProcessed(state.iterations() * lineCount);
    std::filesystem::remove(inPath);
    std::filesystem::remove(outPath);
}

// state.range(0) lines of one calculator, all with the same inputs.
inline void RunBatchLines(benchmark::State& state, const std::string& calculator, const std::string& inputs) {
    const auto count = state.range(0);
    std::string text;
    for (long long i = 0; i < count; ++i)
        text += "{\"id\": " + std::to_string(i) + ", \"calculator\": \"" + calculator + "\", \"inputs\": " + inputs +
                "}\n";
    RunBatchText(state, calculator, text, count);
}

} // namespace salvero::bench
