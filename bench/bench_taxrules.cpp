/*
 * Times ScaleTax on incomes stepping 1237.31 up past 900000, then restarting at -1000 for negative
 * incomes.
 */
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYear2010.h"

#include <benchmark/benchmark.h>

static void BM_ScaleTax(benchmark::State& state) {
    double income = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(salvero::ScaleTax(salvero::TaxYear2010, income));
        income += 1237.31;
        if (income > 900000.0)
            income = -1000.0;
    }
}
BENCHMARK(BM_ScaleTax);
