#include "bench/BatchBench.h"
#include "bench/BatchInputs.h"
#include "cli/BatchRunner.h"
#include "package/RAExplanation.h"
#include "package/SalaryPackage.h"
#include "taxrules/TaxYear2010.h"
#include "tests/package/GrossUpLiteral.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

// The gross-up: the search the program uses against the literal loop over salaries 1, 2, 3, …, for
// required nets up to the largest a field takes; the calculation of one salvero-monthly line on its own;
// and salvero-calc throughput on salvero-monthly lines.
namespace {

using salvero::PackageInput;
using salvero::PackagePeriod;
using salvero::PackageResult;

PackageInput Ordinary(double netReq) {
    PackageInput in;
    in.Age = 40;
    in.NetReq = netReq;
    in.PensionCont = 7.5;
    in.EmployerPenCont = 10;
    in.EmployeeUIF = 1;
    in.EmployerUIF = 1;
    in.UIFLimit = 12478;
    in.SkillLevy = 1;
    return in;
}

template <bool Literal> void GrossUp(benchmark::State& state, PackagePeriod period, double netReq) {
    const PackageInput input = Ordinary(netReq);
    double salary = 0;
    for (auto _ : state) {
        PackageInput in = input;
        PackageResult r;
        if constexpr (Literal)
            salvero::test::SalPackGrossUpLiteral(salvero::TaxYear2010, in, period, r);
        else
            salvero::SalPackGrossUp(salvero::TaxYear2010, in, period, r);
        salary = r.TrialSalary;
        benchmark::DoNotOptimize(r);
    }
    state.counters["salary"] = salary;
}

void BM_GrossUpFast(benchmark::State& state, PackagePeriod period, double netReq) {
    GrossUp<false>(state, period, netReq);
}
void BM_GrossUpLiteral(benchmark::State& state, PackagePeriod period, double netReq) {
    GrossUp<true>(state, period, netReq);
}

constexpr auto Annual = PackagePeriod::Annual;
constexpr auto Monthly = PackagePeriod::Monthly;

BENCHMARK_CAPTURE(BM_GrossUpFast, annual_100000, Annual, 100000.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GrossUpFast, annual_300000, Annual, 300000.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GrossUpFast, annual_10000000, Annual, 10000000.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GrossUpFast, annual_99999999_99, Annual, 99999999.99)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GrossUpFast, monthly_100000, Monthly, 100000.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GrossUpFast, monthly_300000, Monthly, 300000.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GrossUpFast, monthly_10000000, Monthly, 10000000.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GrossUpFast, monthly_99999999_99, Monthly, 99999999.99)->Unit(benchmark::kMicrosecond);

// The literal loop takes one trial per rand: seconds for the two largest nets, so one iteration each.
BENCHMARK_CAPTURE(BM_GrossUpLiteral, annual_100000, Annual, 100000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrossUpLiteral, annual_300000, Annual, 300000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrossUpLiteral, annual_10000000, Annual, 10000000.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_GrossUpLiteral, annual_99999999_99, Annual, 99999999.99)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_GrossUpLiteral, monthly_100000, Monthly, 100000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrossUpLiteral, monthly_300000, Monthly, 300000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GrossUpLiteral, monthly_10000000, Monthly, 10000000.0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_GrossUpLiteral, monthly_99999999_99, Monthly, 99999999.99)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// What salvero-calc's salvero-monthly calculator does for one line once its inputs are read, with the
// inputs of the bench's lines (each its own required net): Calculate as the window runs it, then the two
// R/A lines, as new strings or appended to one buffer kept from line to line.
PackageInput BatchLine(int i) {
    PackageInput in = Ordinary(4000.0 + (i % 40000) * 1.37);
    in.MedAidCont = 450;
    in.MedAidContCC = 1600;
    in.PMems = 2;
    in.AddBens = 1;
    return in;
}

template <bool Appended> void PackageLine(benchmark::State& state) {
    std::string buffer;
    int i = 0;
    for (auto _ : state) {
        PackageInput in = BatchLine(i++);
        PackageResult r;
        const auto c = salvero::CalculatePackage(salvero::TaxYear2010, salvero::PackageWindow::Salvero, PackagePeriod::Monthly, in, r);
        benchmark::DoNotOptimize(c);
        if constexpr (Appended) {
            buffer.clear();
            salvero::AppendRALineA(buffer, TaxYear2010, r, PackagePeriod::Monthly);
            salvero::AppendRALineC(buffer, TaxYear2010, r, PackagePeriod::Monthly);
            benchmark::DoNotOptimize(buffer.data());
        } else {
            std::string a = salvero::RALineA(salvero::TaxYear2010, r, PackagePeriod::Monthly);
            std::string b = salvero::RALineC(salvero::TaxYear2010, r, PackagePeriod::Monthly);
            benchmark::DoNotOptimize(a.data());
            benchmark::DoNotOptimize(b.data());
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SalveroMonthlyLine(benchmark::State& state) {
    PackageLine<false>(state);
}
void BM_SalveroMonthlyLineAppended(benchmark::State& state) {
    PackageLine<true>(state);
}
BENCHMARK(BM_SalveroMonthlyLine)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SalveroMonthlyLineAppended)->Unit(benchmark::kNanosecond);

// Where the answers go: counted and dropped, as a file would take them, so that the measure is the tool's
// and not the growth of a gigabyte in-memory string.
// One million salvero-monthly lines through the JSON Lines runner, each with its own required net.
void BM_BatchSalveroMonthly(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = salvero::bench::SalveroMonthlyLines(count);
    salvero::bench::RunBatchText(state, "salvero-monthly", text, count);
}
BENCHMARK(BM_BatchSalveroMonthly)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
