/*
 * Times the tax checks at two scales. The batch runner takes a million generated monthly-check
 * lines, once as JSON Lines and once as semicolon CSV answered with display formatting, each in
 * one iteration and reported in lines per second. The registered monthly-check calculator is run
 * on its default inputs alone, and each annual, monthly, weekly and daily check is called
 * directly. The direct benchmarks step remuneration through a range and wrap around, so each call
 * sees new figures, and they share one set of contribution settings.
 */
#include "bench/BatchBench.h"
#include "bench/BatchInputs.h"
#include "cli/BatchRunner.h"
#include "taxcheck/AnnualCheck.h"
#include "taxcheck/DailyCheck.h"
#include "taxcheck/MonthlyCheck.h"
#include "taxcheck/WeeklyCheck.h"
#include "taxrules/DayDate.h"
#include "taxrules/TaxYear2010.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The tax checks: salvero-calc over one million monthly-check lines (lines per second, one core), and one
// Calculate of each window, date and work-week checks included.
namespace {

using namespace salvero;

// The figures 1, 1, 1 and 12478 match the contribution inputs that the generated monthly-check
// lines carry.
const ContributionSettings Settings{1, 1, 1, 12478};

void BM_BatchMonthlyCheck(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = bench::MonthlyCheckLines(count);
    bench::RunBatchText(state, "monthly-check", text, count);
}

// One million rows of a monthly payroll as Excel saves it with South African regional settings (a
// byte-order mark, semicolons, an id column), answered with --display: the spreadsheet round trip.
void BM_BatchMonthlyCheckCsv(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = bench::MonthlyCheckCsv(count);
    const auto dir = std::filesystem::temp_directory_path();
    const auto inPath = dir / "salvero-bench-monthly.csv";
    const auto outPath = dir / "salvero-bench-monthly.out.csv";
    // Written once before timing, so only reading, calculating and writing are measured; both
    // files are removed after the loop.
    std::ofstream(inPath, std::ios::binary | std::ios::trunc) << text;
    cli::RunOptions options;
    options.format = cli::Format::Csv;
    options.display = true;
    const calculators::CalculatorDef& calc = *calculators::AllCalculators().Find("monthly-check");
    bool allGood = true;
    for (auto _ : state) {
        std::ifstream in(inPath, std::ios::binary);
        std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
        // With &=, a failure in any iteration sticks, and any row the runner cannot calculate
        // makes the benchmark report an error instead of a time.
        allGood &= cli::RunCsv(calc, options, in, out);
    }
    if (!allGood)
        state.SkipWithError("some rows were not calculated");
    state.SetItemsProcessed(state.iterations() * count);
    std::filesystem::remove(inPath);
    std::filesystem::remove(outPath);
}

// The monthly-check registration alone, on inputs already validated: the batch tool's cost per line
// beyond reading and writing JSON.
void BM_MonthlyCheckCalculator(benchmark::State& state) {
    const calculators::CalculatorDef& calc = *calculators::AllCalculators().Find("monthly-check");
    // Each Value gets only its number set, from the registration's default for that input.
    std::vector<calculators::Inputs::Value> values(calc.inputs.size());
    for (std::size_t i = 0; i < calc.inputs.size(); ++i)
        values[i].number = calc.inputs[i].defaultValue;
    const calculators::Inputs inputs(calc.inputs, values);
    for (auto _ : state) {
        // A new Outcome each iteration, sized by the calculator's outputs, so no result carries
        // over between calls.
        calculators::Outcome outcome(calc.outputs);
        calc.run(inputs, outcome);
        benchmark::DoNotOptimize(outcome.Values().data());
    }
}

void BM_AnnualCheckCalculate(benchmark::State& state) {
    AnnualCheckValues v = AnnualCheckValues::ForYear(TaxYear2010);
    v.Age = 44;
    v.Com = 1500;
    v.Trav = 30000;
    v.Bon = 20000;
    v.Pen = 12000;
    // Dereferenced unchecked, so this literal must parse as a date.
    v.E = *ParseDayDate("31/08/2009");
    double rem = 150000;
    for (auto _ : state) {
        v.Rem = rem;
        benchmark::DoNotOptimize(CalculateAnnualCheck(TaxYear2010, v));
        benchmark::DoNotOptimize(v.Total);
        // Rem climbs by one from 150000 and, once it reaches 400000, the next call restarts at
        // 150000.
        rem = rem < 400000 ? rem + 1 : 150000;
    }
}

void BM_MonthlyCheckCalculate(benchmark::State& state) {
    MonthlyCheckValues v = MonthlyCheckValues::ForYear(TaxYear2010);
    v.Age = 44;
    v.Trav = 2500;
    v.Bon = 5000;
    v.S = *ParseDayDate("16/04/2009");
    v.E = *ParseDayDate("30/04/2009");
    double rem = 15000;
    for (auto _ : state) {
        v.Rem = rem;
        benchmark::DoNotOptimize(CalculateMonthlyCheck(TaxYear2010, v, Settings));
        benchmark::DoNotOptimize(v.TaxDeduction);
        rem = rem < 60000 ? rem + 1 : 15000;
    }
}

void BM_WeeklyCheckCalculate(benchmark::State& state) {
    WeeklyCheckValues v;
    v.Age = 44;
    v.Trav = 600;
    v.Bon = 1000;
    v.Wn = 5;
    v.Wt = 3;
    double rem = 3000;
    for (auto _ : state) {
        v.Rem = rem;
        benchmark::DoNotOptimize(CalculateWeeklyCheck(TaxYear2010, v, Settings));
        benchmark::DoNotOptimize(v.TaxDeduction);
        // Steps of 0.25 from 3000 to 15000 give 48 001 amounts before the range restarts at 3000.
        rem = rem < 15000 ? rem + 0.25 : 3000;
    }
}

void BM_DailyCheckCalculate(benchmark::State& state) {
    DailyCheckValues v;
    v.Age = 44;
    v.Trav = 120;
    v.Bon = 200;
    double rem = 500;
    for (auto _ : state) {
        v.Rem = rem;
        // The result is only kept through TaxDeduction, which the call writes into v.
        CalculateDailyCheck(TaxYear2010, v, Settings);
        benchmark::DoNotOptimize(v.TaxDeduction);
        // Daily amounts run from 500 to 3000 in quarter steps, then wrap to 500.
        rem = rem < 3000 ? rem + 0.25 : 500;
    }
}

} // namespace

// The batch benchmarks run a million lines once; the direct ones let the library choose how many
// calls to time.
BENCHMARK(BM_BatchMonthlyCheck)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BatchMonthlyCheckCsv)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MonthlyCheckCalculator);
BENCHMARK(BM_AnnualCheckCalculate);
BENCHMARK(BM_MonthlyCheckCalculate);
BENCHMARK(BM_WeeklyCheckCalculate);
BENCHMARK(BM_DailyCheckCalculate);
