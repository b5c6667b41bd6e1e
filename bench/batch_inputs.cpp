#include "bench/BatchInputs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// Writes the benchmark inputs into a folder, for timing the whole salvero-calc process on them:
//   batch_inputs FOLDER [LINES]
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: batch_inputs FOLDER [LINES]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const int lines = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir + "/" + name, std::ios::binary | std::ios::trunc) << text;
    };
    write("tax-scale.jsonl", salvero::bench::TaxScaleLines(lines));
    write("monthly-check.jsonl", salvero::bench::MonthlyCheckLines(lines));
    write("salvero-monthly.jsonl", salvero::bench::SalveroMonthlyLines(lines));
    write("monthly-check.csv", salvero::bench::MonthlyCheckCsv(lines));
    return 0;
}
