#pragma once

#include "package/SalaryPackage.h"

#include <cstdint>
#include <functional>

// The gross-up's trial: the figures of one whole-rand salary, and the two searches for the first salary
// whose take-home pay is strictly above the net required.
namespace salvero::grossup {

// What stays the same from one trial salary to the next, worked out once from the window's record.
struct Setup {
    const TaxYearFacts* Year = nullptr;
    PackagePeriod Period = PackagePeriod::Annual;
    double CarBenefit = 0.0;
    double TravAll = 0.0;
    double TravTaxable = 0.0; // the taxable part of TravAll
    double OtherTaxFB = 0.0;
    double OtherExpTotal = 0.0;
    double MedExcess = 0.0;
    double MedAidCont = 0.0;
    bool MedInIncome = true; // the medical excess and the employee's contributions count as income
    double MedDeduct = 0.0;
    double MedCredit = 0.0; // the medical scheme fees tax credit, a whole year's
    double Rebate = 0.0;    // the rebate of the age and MedCredit: what comes off the annual tax
    bool Combined = false;  // the combined retirement limit of the year (from 2016/17)
    bool AnyFund = false;
    double NonRetFixed = 0.0; // CarBenefit + TravAll + OtherTaxFB + MedExcess + OtherExpTotal
    double RAEntered = 0.0;
    bool DirectiveNo = true;
    double PensionCont = 0.0;
    double EmployerPenCont = 0.0;
    double ProvCont = 0.0;
    double EmployerProvCont = 0.0;
    double EmployeeUIF = 0.0;
    double EmployerUIF = 0.0;
    double SkillLevy = 0.0;
    double UIFCeiling = 0.0;
};

// Steps 4 to 6 of the gross-up, once the required net has passed its checks: rebate, medical split and
// the fixed parts. MedDeduct is the one the calculation uses (0 below the secondary rebate's age).
Setup MakeSetup(const TaxYearFacts& year, const PackageInput& input, PackagePeriod period, double medDeduct,
                const MedicalSplitResult& split);

struct Trial {
    double Salary = 0.0;
    double PenDeduct = 0.0;
    double PenDeductCC = 0.0;
    double ProvDeduct = 0.0;
    double ProvDeductCC = 0.0;
    double NonRetBase = 0.0;
    RALimitResult RA;
    double FundBenefit = 0.0;  // combined limit: the employer's contributions taken into the income
    double FundDeduct = 0.0;   // the pension (and under the combined limit provident) contributions deducted
    double RetireDeduct = 0.0; // FundDeduct + the allowed R/A
    double RetireLimit = 0.0;  // combined limit: the period's limit
    double UIFBase = 0.0;
    double Remuneration = 0.0; // UIFBase and FundBenefit: the income the deductions come off
    double AnnualTaxable = 0.0;
    double TaxDeduct = 0.0;
    double UIFCont = 0.0;
    double UIFContCC = 0.0;
    double SkillLevAmt = 0.0;
    double Net = 0.0; // take-home pay
};

// One trial salary, every figure in the order the rules write it.
Trial Evaluate(const Setup& setup, double salary);

enum class SearchEnd {
    Found,  // Salary holds the first salary above the net required
    None,   // no salary from 1 to the limit gives more than the net required
    GaveUp, // the take-home pay stays within rounding distance of the net required over more salaries
            // than the search will try one by one (see FindFirstSalary)
};

struct SearchOutcome {
    SearchEnd End = SearchEnd::None;
    double Salary = 0.0;
    std::int64_t Trials = 0; // salaries tried, a salary tried again counting again
    Trial Figures;           // Found: Evaluate of Salary
};

// The definition: salaries 1, 2, 3, … up to salaryLimit, stopping at the first whose take-home pay is
// strictly above netReq.
SearchOutcome FindFirstSalaryLiteral(const Setup& setup, double netReq, double salaryLimit);

// The same answer, found in time that grows with the logarithm of the salary (see the .cpp for why it is
// the same). It tries at most MaxSearchTrials salaries.
SearchOutcome FindFirstSalary(const Setup& setup, double netReq, double salaryLimit);

inline constexpr std::int64_t MaxSearchTrials = std::int64_t{1} << 24;

// The gross-up (SalPackGrossUp) with the search for the first salary given: the program's search is
// FindFirstSalary; a test can hold it to FindFirstSalaryLiteral.
using SalarySearch = std::function<SearchOutcome(const Setup& setup, double netReq)>;
PackageStop GrossUpWith(const TaxYearFacts& year, PackageInput& input, PackagePeriod period, PackageResult& result,
                        const SalarySearch& find);

} // namespace salvero::grossup
