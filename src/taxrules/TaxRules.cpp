#include "taxrules/TaxRules.h"

#include <array>

namespace salvero {
namespace {

struct Bracket {
    double lower;   // exclusive lower bound (unused for the first bracket)
    double upper;   // inclusive upper bound
    double base;    // tax at the lower bound
    double ratePct; // marginal rate as a whole percentage
};

constexpr double NoUpperBound = 1.0e308;

constexpr std::array<Bracket, 6> Scale2010{{
    {0.0, 132000.0, 0.0, 18.0},
    {132000.0, 210000.0, 23760.0, 25.0},
    {210000.0, 290000.0, 43260.0, 30.0},
    {290000.0, 410000.0, 67260.0, 35.0},
    {410000.0, 525000.0, 109260.0, 38.0},
    {525000.0, NoUpperBound, 152960.0, 40.0},
}};

} // namespace

double ScaleTax(double x) {
    const Bracket& first = Scale2010.front();
    if (!(x > first.upper))
        return x * first.ratePct / 100.0;
    for (std::size_t i = 1; i < Scale2010.size(); ++i) {
        const Bracket& b = Scale2010[i];
        if (!(x > b.upper) || i + 1 == Scale2010.size())
            return b.base + (x - b.lower) * b.ratePct / 100.0;
    }
    return 0.0; // not reached: the last bracket has no upper bound
}

double RebateForAge(std::int16_t age) {
    return age >= SecondaryRebateAge ? PrimaryRebate + SecondaryRebate : PrimaryRebate;
}

double TaxAfterPrimaryRebate(double taxableIncome) {
    const double t = ScaleTax(taxableIncome) - PrimaryRebate;
    return t < 0.0 ? 0.0 : t;
}

} // namespace salvero
