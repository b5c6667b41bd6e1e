/*
 * Shared helpers for the gross-up tests. SameAsLiteral runs SalPackGrossUp and
 * SalPackGrossUpLiteral on separate copies of one input, each starting from the same Previous
 * figures. It then compares the stop, each result figure bit for bit, the input's MedDeduct and
 * NoResult. Any difference becomes a failure message that opens with Describe's account of the
 * inputs. SetupOf feeds the search helpers directly, and Ordinary fills the fields a typical
 * record sets.
 */
#pragma once

// What the gross-up search's tests share: the fast search against the literal loop, figure by figure, and
// the inputs they start from.

#include "package/GrossUpSearch.h"
#include "package/GrossUpLiteral.h"
#include "package/SalaryPackage.h"
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYear2010.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>

namespace salvero::test {

// Prints the period, the limit and every input the gross-up reads, so a failing case can be
// rebuilt from its message alone.
inline std::string Describe(const PackageInput& in, PackagePeriod period, double limit) {
    std::ostringstream s;
    // Seventeen significant digits print each double exactly enough to restore it, so ties a unit
    // in the last place apart stay visible.
    s.precision(17);
    s << (period == PackagePeriod::Annual ? "annual" : "monthly") << " limit=" << limit << " Age=" << in.Age
      << " NetReq=" << in.NetReq << " CompCar=" << in.CompCar << " TravAll=" << in.TravAll
      << " MedAidCont=" << in.MedAidCont << " MedAidContCC=" << in.MedAidContCC << " PMems=" << in.PMems
      << " AddBens=" << in.AddBens << " OtherTaxFB=" << in.OtherTaxFB << " OtherExpTotal=" << in.OtherExpTotal
      << " RAEntered=" << in.RAEntered << " Directive=" << in.Directive << " MedDeduct=" << in.MedDeduct
      << " Pension=" << in.PensionCont << "/" << in.EmployerPenCont << " Prov=" << in.ProvCont << "/"
      << in.EmployerProvCont << " UIF=" << in.EmployeeUIF << "/" << in.EmployerUIF
      << " UIFLimit=" << in.UIFLimit << " SkillLevy=" << in.SkillLevy;
    return s.str();
}

// Comparing bit patterns rather than with == tells -0.0 from 0.0 and matches a NaN with an
// identical NaN.
inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Previous figures, so that a stop is seen to keep them.
inline PackageResult Previous() {
    PackageResult r;
    r.TrialSalary = 7;
    r.PenDeduct = 1.5;
    r.TaxDeduct = 2.25;
    r.MedExcess = 3;
    r.TaxFreeMed = 4;
    r.LimitC = 5;
    return r;
}

inline ::testing::AssertionResult SameAsLiteral(const PackageInput& input, PackagePeriod period, double limit,
                                                const TaxYearFacts& year = TaxYear2010) {
    // Each search gets its own copy because both take the input by non-const reference, and the
    // MedDeduct each leaves behind is compared below.
    PackageInput fastIn = input;
    PackageInput literalIn = input;
    PackageResult fast = Previous();
    PackageResult literal = Previous();
    const PackageStop fastStop = SalPackGrossUp(year, fastIn, period, fast, limit);
    const PackageStop literalStop = SalPackGrossUpLiteral(year, literalIn, period, literal, limit);
    std::ostringstream diff;
    // The stop is cast to int so the enum prints as a number.
    if (fastStop != literalStop)
        diff << " stop " << int(fastStop) << " vs " << int(literalStop);
    // Appends the field's name and both values only when their bits differ, so an empty diff means
    // every check passed.
    const auto field = [&](const char* name, double a, double b) {
        if (!SameBits(a, b))
            diff << " " << name << " " << a << " vs " << b;
    };
    // Set after the stop line, which prints integers, and before the figures, so each differing
    // double shows all seventeen digits.
    diff.precision(17);
    field("TrialSalary", fast.TrialSalary, literal.TrialSalary);
    field("PenDeduct", fast.PenDeduct, literal.PenDeduct);
    field("PenDeductCC", fast.PenDeductCC, literal.PenDeductCC);
    field("ProvDeduct", fast.ProvDeduct, literal.ProvDeduct);
    field("ProvDeductCC", fast.ProvDeductCC, literal.ProvDeductCC);
    field("RADeduct", fast.RADeduct, literal.RADeduct);
    field("MedDeduct", fast.MedDeduct, literal.MedDeduct);
    field("UIFCont", fast.UIFCont, literal.UIFCont);
    field("UIFContCC", fast.UIFContCC, literal.UIFContCC);
    field("SkillLevAmt", fast.SkillLevAmt, literal.SkillLevAmt);
    field("TaxDeduct", fast.TaxDeduct, literal.TaxDeduct);
    field("MedExcess", fast.MedExcess, literal.MedExcess);
    field("TaxFreeMed", fast.TaxFreeMed, literal.TaxFreeMed);
    field("LimitA", fast.LimitA, literal.LimitA);
    field("LimitC", fast.LimitC, literal.LimitC);
    field("NonRetBase", fast.NonRetBase, literal.NonRetBase);
    field("MedCredit", fast.MedCredit, literal.MedCredit);
    field("FundBenefit", fast.FundBenefit, literal.FundBenefit);
    field("RetireDeduct", fast.RetireDeduct, literal.RetireDeduct);
    field("RetireLimit", fast.RetireLimit, literal.RetireLimit);
    field("input MedDeduct", fastIn.MedDeduct, literalIn.MedDeduct);
    // NoResult is compared with != rather than by bits and reports only that it differs.
    if (fast.NoResult != literal.NoResult)
        diff << " NoResult differs";
    if (diff.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << year.Label << " " << Describe(input, period, limit) << " ->"
                                         << diff.str();
}

// The setup the gross-up builds for this record (the medical entry cleared where the year does not deduct it).
inline grossup::Setup SetupOf(const PackageInput& in, PackagePeriod period, const TaxYearFacts& year = TaxYear2010) {
    // The record's MedDeduct reaches the setup only where MedicalAmountDeducted holds for this
    // year and age; otherwise zero is passed.
    const double medDeduct = MedicalAmountDeducted(year, in.Age) ? in.MedDeduct : 0.0;
    return grossup::MakeSetup(year, in, period, medDeduct, PackageMedicalSplit(year, in, period));
}

// Sets only these five fields and leaves the rest as they are, so callers apply their own entries
// after calling it.
inline void Ordinary(PackageInput& in) {
    in.Age = 40;
    in.EmployeeUIF = 1;
    in.EmployerUIF = 1;
    in.UIFLimit = 12478;
    in.SkillLevy = 1;
}

} // namespace salvero::test
