/*
 * Times the travel engine's deemed and actual cost calculations for one allowance slot as the
 * closing kilometre reading climbs. It also times a thousand generated travel-allowance lines
 * through the JSON Lines runner into an in-memory stream. The direct benchmarks reuse one slot and
 * one result and change only CloseKmReading between calls.
 */
#include "cli/BatchRunner.h"
#include "vehicle/TravelEngine.h"
#include "taxrules/TaxYear2010.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

using namespace salvero;

void BM_CalcTravelDeemed(benchmark::State& state) {
    TravelSlot slot;
    slot.VehicleValue = 150000;
    slot.PeriodDays = 182;
    TravelResult result;
    double km = 0;
    for (auto _ : state) {
        slot.CloseKmReading = km;
        CalcTravelDeemed(TaxYear2010, slot, TravelSlotKind::Allowance, {}, result);
        benchmark::DoNotOptimize(result.DeductionClaim);
        // The reading climbs by 137 km; it reaches 60006 after 438 steps and then goes back to 0.
        km = km > 60000 ? 0 : km + 137;
    }
}
BENCHMARK(BM_CalcTravelDeemed);

void BM_CalcTravelActual(benchmark::State& state) {
    TravelSlot slot;
    slot.VehicleValue = 200000;
    slot.OtherExpenses = 70000;
    slot.PeriodDays = 365;
    TravelResult result;
    double km = 0;
    for (auto _ : state) {
        slot.CloseKmReading = km;
        CalcTravelActual(TaxYear2010, slot, TravelSlotKind::Allowance, {}, result);
        benchmark::DoNotOptimize(result.DeductionClaim);
        // The same wrap as above, so both calculations see the same readings.
        km = km > 60000 ? 0 : km + 137;
    }
}
BENCHMARK(BM_CalcTravelActual);

// A payroll's worth of travel-allowance lines through the batch tool, parsing and formatting included.
void BM_BatchTravelAllowance(benchmark::State& state) {
    std::string input;
    for (int i = 0; i < 1000; ++i)
        input += R"({"calculator":"travel-allowance","inputs":{"VehicleValue":)" +
                 std::to_string(40000 + i * 400) + R"(,"CloseKmReading":)" + std::to_string(10000 + i * 50) +
                 R"(,"PeriodStart":"01/09/2009"}})" + "\n";
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out;
        // The runner's status is not checked, and size() only keeps the output in use.
        salvero::cli::RunJsonLines(salvero::calculators::AllCalculators(), {}, in, out);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BatchTravelAllowance);

} // namespace
