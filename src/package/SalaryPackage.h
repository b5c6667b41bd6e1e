#pragma once

#include "store/DatabaseSchema.h"
#include "taxrules/TaxYearFacts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The salary package calculations of the Salvero windows (gross-up from a required net salary) and the
// Ambrovel windows (forward from a total package), monthly and annual. Plain data in, plain data out;
// all arithmetic in double precision in the order the rules write it, nothing rounded.
namespace salvero {

enum class PackagePeriod { Annual, Monthly };

// The working record of a salary package window: every entry field and, as its Settings part, the eight
// contribution settings of table `Setup` (UIFLimit is Rand per month in both periods). Amounts are Rand for
// the window's period (tax year or month); percentages are numbers of percent.
struct PackageInput : Settings {
    std::int16_t Age = 0;
    double NetReq = 0.0;  // Salvero windows: net salary required
    double Package = 0.0; // Ambrovel windows: total package amount
    double CompCar = 0.0;
    double CompCarCC = 0.0;
    double TravAll = 0.0;
    double MedAidCont = 0.0;
    double MedAidContCC = 0.0;
    double PMems = 0.0;   // principal member and first beneficiary, 0 to 2
    double AddBens = 0.0; // additional beneficiaries
    double OtherTaxFB = 0.0;
    std::array<double, 4> OtherExp{}; // the four other-expense amounts
    double OtherExpTotal = 0.0;       // their sum, kept by SetOtherExp
    double RAEntered = 0.0;
    std::string Directive = "n"; // "y" when a directive was answered Yes
    double MedDeduct = 0.0;

    // Stores other-expense amount i and recomputes OtherExpTotal as the sum of the four.
    void SetOtherExp(std::size_t i, double amount);
};

// The figures of the last calculation. A calculation without result leaves them as they were, apart from
// TaxFreeMed (0) and NoResult (true).
struct PackageResult {
    double TrialSalary = 0.0; // gross-up only: the whole-rand salary the search settled on
    double PenDeduct = 0.0;
    double PenDeductCC = 0.0;
    double ProvDeduct = 0.0;
    double ProvDeductCC = 0.0;
    double RADeduct = 0.0;
    double MedDeduct = 0.0;
    double UIFCont = 0.0;
    double UIFContCC = 0.0;
    double SkillLevAmt = 0.0;
    double TaxDeduct = 0.0;
    double MedExcess = 0.0;
    double TaxFreeMed = 0.0;
    double LimitA = 0.0;
    double LimitC = 0.0;
    double NonRetBase = 0.0;
    bool NoResult = false;
};

// Why a calculation produced no new figures.
enum class PackageStop {
    None,                  // figures produced
    NothingToCalculate,    // required net or package of 0: no message
    FringeBenefitsTooHigh, // gross-up: the fringe benefits exceed the net required
    NoSalaryReachesNet,    // gross-up: no salary within the search's reach gives the net required
};

inline constexpr std::string_view FringeBenefitsMessage = "Fringe benefits more than salary required!";
inline constexpr std::string_view NoSalaryMessage =
    "No salary gives a take-home pay above the net salary required: the contributions, UIF and tax take "
    "up every further rand of salary. Check the pension, provident and UIF percentages.";
inline constexpr std::string_view PrincipalMembersMessage =
    "Only a maximum of 2 are allowed i.e. Principal member & first beneficiary";

// The message a window shows for a stop; empty where it shows none.
std::string_view PackageStopMessage(PackageStop stop);

// The highest trial salary the gross-up tries. Far above any salary that field values can call for
// (at most some 4 × 10^14 even when the contributions leave the employee a few millionths of each rand),
// and below 2^53, so every trial salary is an exact whole number.
inline constexpr double GrossUpSalaryLimit = 1.0e15;

// --- The shared steps -----------------------------------------------------------------------------

struct MedicalSplitResult {
    double MedExcess = 0.0;  // taxable part of the employer's contribution
    double TaxFreeMed = 0.0; // the smaller of contribution and cap
};

// A month's medical aid cap as the package windows and the batch tool name it beside its count:
// "(R625pm each)".
std::string MedicalCapPerMonthText(double capPerMonth);

// The employer's medical aid contribution split at the year's cap: so much a month for each principal
// member or first beneficiary and so much for each additional beneficiary (twelve months in the annual
// period).
double MedicalCap(const TaxYearFacts& year, double pMems, double addBens, PackagePeriod period);
MedicalSplitResult MedicalSplit(const TaxYearFacts& year, double medAidContCC, double pMems, double addBens,
                                PackagePeriod period);

struct RALimitResult {
    double LimitA = 0.0;
    double LimitC = 0.0;
    double RADeduct = 0.0;
};

// The allowed retirement-annuity deduction: the entered amount with a directive ("y"), otherwise the
// entered amount limited to the greatest of A (the year's base less the pension), B (a fixed amount) and
// C (a percentage of the non-retirement funding income), all for the period.
RALimitResult RALimit(const TaxYearFacts& year, double penDeduct, double nonRetBase, double raEntered,
                      std::string_view directive, PackagePeriod period);

// RALimit with the directive already read (directiveNo: Directive is "n").
inline RALimitResult RALimitFor(const TaxYearFacts& year, double penDeduct, double nonRetBase, double raEntered,
                                bool directiveNo, PackagePeriod period) {
    RALimitResult r;
    double limitB = 0.0;
    if (period == PackagePeriod::Annual) {
        r.LimitA = year.RALimitABase - penDeduct;
        limitB = year.RALimitB;
    } else {
        r.LimitA = (year.RALimitABase - 12.0 * penDeduct) / 12.0;
        limitB = year.RALimitB / 12.0;
    }
    r.LimitC = year.RALimitCPct / 100.0 * nonRetBase;
    double most = r.LimitA > limitB ? r.LimitA : limitB;
    most = most > r.LimitC ? most : r.LimitC;
    if (!directiveNo)
        r.RADeduct = raEntered;
    else
        r.RADeduct = raEntered > most ? most : raEntered;
    return r;
}

// The company car's taxable benefit for the period: the year's first-car rate of its value a month.
double CarBenefit(const TaxYearFacts& year, double compCar, PackagePeriod period);

// --- The calculations ------------------------------------------------------------------------------

// The calculations below hold the rules of a year whose medical aid is deducted (not credited), whose
// retirement annuity is limited by A, B and C, whose company car is valued at the rates of its cost and
// whose UIF ceiling is the settings' limit. Nothing for such a year; for any other the message that says
// the year's rules are not worked out here.
std::optional<std::string> PackageYearRefusal(const TaxYearFacts& year);

// Gross-up: the first whole-rand salary from 1 up whose take-home pay is strictly above NetReq, and its
// figures. Below the secondary rebate's age it clears input.MedDeduct (once the checks have passed). On a stop the result keeps
// its previous figures apart from TaxFreeMed = 0 and NoResult = true.
PackageStop SalPackGrossUp(const TaxYearFacts& year, PackageInput& input, PackagePeriod period,
                           PackageResult& result, double salaryLimit = GrossUpSalaryLimit);

// Forward: the package's contributions, R/A deduction, tax, UIF and skills levy in one pass. Below the
// secondary rebate's age it clears input.MedDeduct.
PackageStop SalPackForward(const TaxYearFacts& year, PackageInput& input, PackagePeriod period,
                           PackageResult& result);

// --- The window totals (from the figures as held, unrounded) ---------------------------------------

// Salvero: NetReq plus the deductions and other expenses (the monthly window also adds MedAidCont).
double SalveroGrossSalary(const PackageInput& input, const PackageResult& result, PackagePeriod period);
double SalveroTotalCostToCompany(double grossSalary, const PackageInput& input, const PackageResult& result);
// Ambrovel: the package less what is deducted from it.
double AmbrovelTakeHome(const PackageInput& input, const PackageResult& result);
double AmbrovelTotalCostToCompany(const PackageInput& input, const PackageResult& result);
// The company car's once-off cost shown beside the total: the car value when it has no cost to company.
double OnceOffCost(const PackageInput& input, const PackageResult& result);

// --- Calculate, as a package window runs it --------------------------------------------------------

enum class PackageWindow { Salvero, Ambrovel };

struct PackageCalculation {
    PackageStop Stop = PackageStop::None;
    bool PrincipalMembersCapped = false; // more than 2 principal members were entered and set to 2
    double GrossSal = 0.0;               // gross salary (Salvero) or take-home pay (Ambrovel)
    double TotCostComp = 0.0;
    double OnceOff = 0.0; // 0 when the once-off part stays hidden
    // What the two fields that are both entry and result show afterwards: "R/A ded." holds the allowed
    // deduction, or, when there was no result, the amount it held; "Medical deductions" holds the entry,
    // cleared below the secondary rebate's age unless the calculation stopped before the age step.
    double RADeduct = 0.0;
    double MedDeduct = 0.0;
};

// The Calculate button: caps the principal members at 2, runs the window's calculation, replaces
// RAEntered by the allowed deduction when there is a result, and works out the totals. Without a result
// the totals come from the previous figures (zeros in a fresh window) and the entries as they stand.
PackageCalculation CalculatePackage(const TaxYearFacts& year, PackageWindow window, PackagePeriod period,
                                    PackageInput& input, PackageResult& result);

} // namespace salvero
