#pragma once

#include "package/SalaryPackage.h"

#include <functional>

// What the salary package calculations' tests start from: a freshly opened window's record.
namespace salvero::test {

inline constexpr auto Annual = PackagePeriod::Annual;
inline constexpr auto Monthly = PackagePeriod::Monthly;

// Every contribution setting 0, age 40, nothing else entered, then the case's own entries.
inline PackageInput Entered(const std::function<void(PackageInput&)>& fill) {
    PackageInput in;
    in.Age = 40;
    fill(in);
    return in;
}

} // namespace salvero::test
