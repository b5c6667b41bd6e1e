#include "cli/BatchRunner.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

// salvero-calc throughput: one million lines of one calculator through the JSON Lines runner, one core.
// Reported as lines per second (items_per_second).
namespace {

std::string MakeLines(const std::string& calculator, const std::string& inputsFor, int count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * (inputsFor.size() + 80));
    for (int i = 0; i < count; ++i) {
        text += "{\"id\": ";
        text += std::to_string(i);
        text += ", \"calculator\": \"" + calculator + "\", \"inputs\": ";
        text += inputsFor;
        text += "}\n";
    }
    return text;
}

void RunLines(benchmark::State& state, const std::string& calculator, const std::string& inputs) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = MakeLines(calculator, inputs, count);
    for (auto _ : state) {
        std::istringstream in(text);
        std::ostringstream out;
        salvero::cli::RunJsonLines(salvero::cli::AllCalculators(), {}, in, out);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_BatchTaxScale(benchmark::State& state) {
    RunLines(state, "tax-scale", R"({"TaxableIncome": 287345.67, "Age": 44})");
}

} // namespace

BENCHMARK(BM_BatchTaxScale)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
