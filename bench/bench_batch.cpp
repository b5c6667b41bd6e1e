/*
 * Times one million identical tax-scale lines through the JSON Lines batch runner in one
 * iteration.
 */
#include "bench/BatchBench.h"

#include <benchmark/benchmark.h>

static void BM_BatchTaxScale(benchmark::State& state) {
    salvero::bench::RunBatchLines(state, "tax-scale", R"({"TaxableIncome": 287345.67, "Age": 44})");
}
BENCHMARK(BM_BatchTaxScale)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
