#pragma once

#include "cli/BatchRunner.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// salvero-calc throughput as a user meets it: state.range(0) lines of one calculator in a file, answered
// into another file by the JSON Lines runner on one core. Reported as lines per second (items_per_second).
namespace salvero::bench {

inline void RunBatchLines(benchmark::State& state, const std::string& calculator, const std::string& inputs) {
    const auto count = state.range(0);
    const auto dir = std::filesystem::temp_directory_path();
    const auto inPath = dir / ("salvero-bench-" + calculator + ".jsonl");
    const auto outPath = dir / ("salvero-bench-" + calculator + ".out");
    {
        std::ofstream file(inPath, std::ios::binary | std::ios::trunc);
        for (long long i = 0; i < count; ++i)
            file << "{\"id\": " << i << ", \"calculator\": \"" << calculator << "\", \"inputs\": " << inputs << "}\n";
    }
    bool allGood = true;
    for (auto _ : state) {
        std::ifstream in(inPath, std::ios::binary);
        std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
        allGood &= salvero::cli::RunJsonLines(salvero::cli::AllCalculators(), {}, in, out);
    }
    if (!allGood)
        state.SkipWithError("some lines were not calculated");
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove(inPath);
    std::filesystem::remove(outPath);
}

} // namespace salvero::bench
