/*
 * Times the payroll run's work with no window shown. A generated semicolon CSV of monthly payroll
 * rows is read into a table, each row is calculated with the monthly-check calculator, and every
 * output's total is summed. Separately, one printout per employee is laid out into a single PDF by
 * a print job. main creates an offscreen QApplication before handing control to Google Benchmark.
 */
#include "bench/BatchInputs.h"
#include "payroll/PayrollPrint.h"
#include "payroll/PayrollRun.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sstream>

// The payroll run window's work without its window: a 10 000-employee monthly payroll, as Excel saves it
// with South African regional settings, read, calculated and totalled (what happens off the GUI thread
// before the table shows); and 1 000 monthly printouts laid out into one PDF.
namespace {

using namespace salvero;

void BM_PayrollOpenAndCalculate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = bench::MonthlyCheckCsv(count);
    // Find is dereferenced unchecked, so a monthly-check registration must exist.
    const calculators::CalculatorDef& calc = *calculators::AllCalculators().Find("monthly-check");
    for (auto _ : state) {
        // A fresh stream each iteration, so reading the CSV is timed along with calculating it.
        std::istringstream in(text);
        const payroll::CsvTable table = payroll::ReadCsvTable(in);
        payroll::PayrollRun run(calc, calculators::SettingsInForce{}, table);
        run.CalculateAll();
        double totals = 0;
        for (std::size_t i = 0; i < calc.outputs.size(); ++i)
            totals += run.Total(i).value_or(0.0);
        benchmark::DoNotOptimize(totals);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PayrollOpenAndCalculate)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PayrollPrintAll(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::istringstream in(bench::MonthlyCheckCsv(count));
    payroll::PayrollRun run(*calculators::AllCalculators().Find("monthly-check"), calculators::SettingsInForce{},
                            payroll::ReadCsvTable(in));
    run.CalculateAll();
    QTemporaryDir dir;
    const QString templateFile = dir.filePath(QStringLiteral("Monthly.rpt"));
    // The callback below ignores the name it is given and returns this copy for every printout.
    QFile::copy(QStringLiteral(SALVERO_SOURCE_DIR "/resources/Monthly.rpt"), templateFile);
    for (auto _ : state) {
        payroll::PrintAllJob job(run, PrintLanguage::English, [&](const QString&) { return templateFile; },
                                 dir.filePath(QStringLiteral("all.pdf")),
                                 dir.filePath(QStringLiteral("no-staging.mdb")));
        // The loop runs until the job emits Finished, so the iteration's time covers the whole
        // layout and not just Start.
        QEventLoop loop;
        QObject::connect(&job, &payroll::PrintAllJob::Finished, &loop, &QEventLoop::quit);
        job.Start();
        loop.exec();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PayrollPrintAll)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // The platform must be set before QApplication is constructed so that Qt needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
