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
    // The pay date (a day number, see DayDate.h) of a monthly window in a year whose UIF ceilings go by
    // date: the month takes the ceiling in force on it. 0: the year's last day. Unused in 2009/10.
    int PayDate = 0;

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
    // The retirement limits the R/A explanation shows. In a year of limits A, B and C: limit A, limit C
    // and the non-retirement funding income C is a share of. In a year of the combined limit: A the
    // contributions counted (pension and provident, the employer's included, and the R/A entered), C the
    // year's percentage of the remuneration, and NonRetBase that remuneration.
    double LimitA = 0.0;
    double LimitC = 0.0;
    double NonRetBase = 0.0;
    // The medical scheme fees tax credit taken off the period's tax (0 where the year or the age has none).
    double MedCredit = 0.0;
    // The employer's pension and provident contributions taken into the income as a fringe benefit (a year
    // of the combined limit; else 0).
    double FundBenefit = 0.0;
    // The retirement contributions deducted from the income: the employee's pension and the allowed R/A in a
    // year of limits A, B and C; the allowed part of every contribution under the combined limit.
    double RetireDeduct = 0.0;
    // The combined limit for the period: the smaller of the percentage of the remuneration and the cap (0 in
    // a year of limits A, B and C).
    double RetireLimit = 0.0;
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

// What the package windows name beside the two medical counts: the year's cap a month ("(R625pm each)")
// or, in a year with the medical scheme fees tax credit, the credit a month ("(R364pm credit each)").
// `first`: the principal member and first beneficiary; else each additional beneficiary.
std::string MedicalMembersText(const TaxYearFacts& year, bool first);

// Whether the year has the medical scheme fees tax credit (at some age): the package then counts the
// employer's whole contribution as income and takes the credit of the people on the scheme off the tax.
bool PackageHasMedicalCredit(const TaxYearFacts& year);

// The employer's medical aid contribution split at the year's cap: so much a month for each principal
// member or first beneficiary and so much for each additional beneficiary (twelve months in the annual
// period).
double MedicalCap(const TaxYearFacts& year, double pMems, double addBens, PackagePeriod period);
MedicalSplitResult MedicalSplit(const TaxYearFacts& year, double medAidContCC, double pMems, double addBens,
                                PackagePeriod period);

// Whether the employer's medical contribution beyond its tax-free part and the employee's own
// contributions count as income: below the secondary rebate's age, and at every age the credit applies.
bool MedicalInIncome(const TaxYearFacts& year, std::int16_t age);

// The employer's medical contribution split as the year has it: where the credit applies at the age the
// whole contribution is income (no tax-free part); else the cap split (MedicalSplit), or where the year
// gives no cap (from the secondary rebate's age in 2012/13 and 2013/14, the medical amount deducted in
// full) all of it tax-free.
MedicalSplitResult PackageMedicalSplit(const TaxYearFacts& year, const PackageInput& input, PackagePeriod period);

// The medical scheme fees tax credit of a whole year for the people on the scheme (PMems + AddBens); 0
// where the year or the age has none.
double PackageAnnualMedicalCredit(const TaxYearFacts& year, const PackageInput& input);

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

// The company car's taxable benefit for the period: the year's first-car rate of its value a month; from
// 2011/12 the rate of the determined value (including VAT, no maintenance plan) and of that the share taken
// into PAYE.
double CarBenefit(const TaxYearFacts& year, double compCar, PackagePeriod period);

// The UIF ceiling of the period: the Setup limit (a month, × 12 for the year) where the year takes it; else
// the year's ceilings by date: the sum of the twelve months' ceilings for the year, the ceiling in force on
// PayDate for a month.
double PackageUIFCeiling(const TaxYearFacts& year, const PackageInput& input, PackagePeriod period);

// The combined retirement limit of a year from 2016/17, for a period: pension, provident (the employer's
// contributions included) and R/A together, up to RetirementPct of the remuneration and at most
// RetirementCap a year (÷ 12 for a month).
struct CombinedRetirement {
    double Contributions = 0.0; // every contribution counted, the R/A entered included
    double PercentOfBase = 0.0; // RetirementPct of the remuneration
    double Limit = 0.0;         // the smaller of PercentOfBase and the cap; never below 0
    double FundDeduct = 0.0;    // the pension and provident contributions deducted
    double RADeduct = 0.0;      // the R/A deducted: what the limit leaves, or as entered with a directive
};
CombinedRetirement CombinedRetirementLimit(const TaxYearFacts& year, double remuneration, double fundContributions,
                                           double raEntered, bool directiveNo, PackagePeriod period);

// --- The calculations ------------------------------------------------------------------------------

// Nothing where the year gives every figure the package calculations read; else the message that names
// the figures it lacks.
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
