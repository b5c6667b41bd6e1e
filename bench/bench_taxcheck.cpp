#include "bench/BatchBench.h"
#include "cli/BatchRunner.h"
#include "taxcheck/AnnualCheck.h"
#include "taxcheck/DailyCheck.h"
#include "taxcheck/MonthlyCheck.h"
#include "taxcheck/WeeklyCheck.h"
#include "taxrules/DayDate.h"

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

const ContributionSettings Settings{1, 1, 1, 12478};

std::string MonthlyLines(int count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 260);
    for (int i = 0; i < count; ++i) {
        // Amounts and periods vary so that every bracket and both date checks' outcomes are met.
        const int rem = 3000 + (i * 7919) % 60000;
        const int startDay = 1 + i % 15;
        text += "{\"id\": ";
        text += std::to_string(i);
        text += ", \"calculator\": \"monthly-check\", \"inputs\": {\"Age\": ";
        text += std::to_string(20 + i % 60);
        text += ", \"Rem\": ";
        text += std::to_string(rem);
        text += ", \"Com\": ";
        text += std::to_string(i % 3 == 0 ? 1500 : 0);
        text += ", \"Bon\": ";
        text += std::to_string(i % 12 == 0 ? rem : 0);
        text += ", \"Trav\": 2500, \"Med\": 900, \"Pen\": 1200, \"RA\": 300, \"S\": \"";
        if (startDay < 10)
            text += '0';
        text += std::to_string(startDay);
        text +=
            "/06/2009\", \"E\": \"30/06/2009\", \"EmployeeUIF\": 1, \"EmployerUIF\": 1, \"SkillLevy\": 1, "
            "\"UIFLimit\": 12478}}\n";
    }
    return text;
}

void BM_BatchMonthlyCheck(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = MonthlyLines(count);
    bench::RunBatchText(state, "monthly-check", text, count);
}

// One million rows of a monthly payroll as Excel saves it with South African regional settings (a
// byte-order mark, semicolons, an id column), answered with --display: the spreadsheet round trip.
void BM_BatchMonthlyCheckCsv(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string text = "\xEF\xBB\xBFid;Age;Rem;Com;Bon;Trav;Med;Pen;RA;S;E\r\n";
    text.reserve(static_cast<std::size_t>(count) * 60);
    for (int i = 0; i < count; ++i) {
        const int rem = 3000 + (i * 7919) % 60000;
        text += "emp-" + std::to_string(i) + ";" + std::to_string(20 + i % 60) + ";" + std::to_string(rem) +
                ";" + (i % 3 == 0 ? "1500" : "0") + ";" + (i % 12 == 0 ? std::to_string(rem) : "0") +
                ";2500;900;1200;300;01/06/2009;30/06/2009\r\n";
    }
    const auto dir = std::filesystem::temp_directory_path();
    const auto inPath = dir / "salvero-bench-monthly.csv";
    const auto outPath = dir / "salvero-bench-monthly.out.csv";
    std::ofstream(inPath, std::ios::binary | std::ios::trunc) << text;
    cli::RunOptions options;
    options.format = cli::Format::Csv;
    options.display = true;
    const cli::CalculatorDef& calc = *cli::AllCalculators().Find("monthly-check");
    bool allGood = true;
    for (auto _ : state) {
        std::ifstream in(inPath, std::ios::binary);
        std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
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
    const cli::CalculatorDef& calc = *cli::AllCalculators().Find("monthly-check");
    std::vector<cli::Inputs::Value> values(calc.inputs.size());
    for (std::size_t i = 0; i < calc.inputs.size(); ++i)
        values[i].number = calc.inputs[i].defaultValue;
    const cli::Inputs inputs(calc.inputs, values);
    for (auto _ : state) {
        cli::Outcome outcome(calc.outputs);
        calc.run(inputs, outcome);
        benchmark::DoNotOptimize(outcome.Values().data());
    }
}

void BM_AnnualCheckCalculate(benchmark::State& state) {
    AnnualCheckValues v;
    v.Age = 44;
    v.Com = 1500;
    v.Trav = 30000;
    v.Bon = 20000;
    v.Pen = 12000;
    v.E = *ParseDayDate("31/08/2009");
    double rem = 150000;
    for (auto _ : state) {
        v.Rem = rem;
        benchmark::DoNotOptimize(CalculateAnnualCheck(v));
        benchmark::DoNotOptimize(v.Total);
        rem = rem < 400000 ? rem + 1 : 150000;
    }
}

void BM_MonthlyCheckCalculate(benchmark::State& state) {
    MonthlyCheckValues v;
    v.Age = 44;
    v.Trav = 2500;
    v.Bon = 5000;
    v.S = *ParseDayDate("16/04/2009");
    v.E = *ParseDayDate("30/04/2009");
    double rem = 15000;
    for (auto _ : state) {
        v.Rem = rem;
        benchmark::DoNotOptimize(CalculateMonthlyCheck(v, Settings));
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
        benchmark::DoNotOptimize(CalculateWeeklyCheck(v, Settings));
        benchmark::DoNotOptimize(v.TaxDeduction);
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
        CalculateDailyCheck(v, Settings);
        benchmark::DoNotOptimize(v.TaxDeduction);
        rem = rem < 3000 ? rem + 0.25 : 500;
    }
}

} // namespace

BENCHMARK(BM_BatchMonthlyCheck)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BatchMonthlyCheckCsv)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MonthlyCheckCalculator);
BENCHMARK(BM_AnnualCheckCalculate);
BENCHMARK(BM_MonthlyCheckCalculate);
BENCHMARK(BM_WeeklyCheckCalculate);
BENCHMARK(BM_DailyCheckCalculate);
