#pragma once

#include "cli/BatchRunner.h"

#include <sstream>
#include <string>
#include <vector>

namespace salvero::test {

struct BatchRun {
    int status;
    std::string out;
    std::string err;
};

// salvero-calc in-process: the given options, the given text on standard input.
inline BatchRun Batch(std::vector<std::string> args, const std::string& input) {
    std::vector<char*> argv{const_cast<char*>("salvero-calc")};
    for (auto& a : args)
        argv.push_back(a.data());
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::BatchMain(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

} // namespace salvero::test
