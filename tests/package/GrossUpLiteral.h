#pragma once

#include "package/GrossUpSearch.h"
#include "package/SalaryPackage.h"

// The gross-up searching literally: salaries 1, 2, 3, … in turn up to salaryLimit. It gives the answers
// SalPackGrossUp gives, and stands as its definition for the tests and the benchmarks.
namespace salvero::test {

inline PackageStop SalPackGrossUpLiteral(const TaxYearFacts& year, PackageInput& input, PackagePeriod period,
                                         PackageResult& result, double salaryLimit = GrossUpSalaryLimit) {
    return grossup::GrossUpWith(year, input, period, result,
                                [salaryLimit](const grossup::Setup& setup, double netReq) {
                                    return grossup::FindFirstSalaryLiteral(setup, netReq, salaryLimit);
                                });
}

} // namespace salvero::test
