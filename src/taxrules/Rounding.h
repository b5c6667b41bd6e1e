#pragma once

#include <cmath>

// The only roundings the calculations use. Each is called where a rule says so and nowhere else.
namespace salvero {

// "Int" of the rules: the greatest whole number not above x.
inline double IntFloor(double x) { return std::floor(x); }

// Nearest whole number, an exact half going to the even neighbour (default floating-point rounding mode).
inline double RoundHalfEven(double x) { return std::nearbyint(x); }

// Half-to-even at one decimal, done as the rules write it: scale, round, scale back.
inline double RoundHalfEven1(double x) { return std::nearbyint(x * 10.0) / 10.0; }

// Cuts the value down to whole cents: Int(x × 100) / 100.
inline double FloorCents(double x) { return std::floor(x * 100.0) / 100.0; }

} // namespace salvero
