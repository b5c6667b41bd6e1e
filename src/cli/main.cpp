/*
 * Runs the batch calculator on the standard input, output and error streams.
 */
#include "cli/BatchRunner.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return salvero::cli::BatchMain(argc, argv, std::cin, std::cout, std::cerr);
}
