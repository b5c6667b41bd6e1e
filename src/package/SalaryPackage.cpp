/*
 * Computes a salary package in two directions: the gross-up (SalPackGrossUp through GrossUpWith)
 * searches for a salary whose take-home pay exceeds a required net, and the forward pass
 * (SalPackForward) works contributions, retirement deduction, tax, UIF and skills levy out of a
 * total package. Both use the shared helpers defined first: the medical split, car benefit, the
 * R/A and combined retirement limits, and the UIF ceiling. Both read the year's figures from
 * TaxYearFacts and write into a PackageResult the caller owns. CalculatePackage is the sequence a
 * window runs: cap the principal members, pick the calculation by window, copy the allowed R/A
 * back into the input, then derive the window totals from input and result.
 */
#include "package/SalaryPackage.h"

#include "package/GrossUpSearch.h"
#include "taxrules/DayDate.h"
#include "taxrules/MissingFigures.h"
#include "taxrules/Money.h"
#include "taxrules/TaxRules.h"

namespace salvero {

void PackageInput::SetOtherExp(std::size_t i, double amount) {
    // at() throws std::out_of_range for an index above 3 before anything is stored, so a bad index
    // leaves both the amounts and the total unchanged.
    OtherExp.at(i) = amount;
    // The total is rebuilt from all four amounts rather than adjusted by the difference, so after
    // any call through this setter it equals their sum.
    OtherExpTotal = OtherExp[0] + OtherExp[1] + OtherExp[2] + OtherExp[3];
}

std::string_view PackageStopMessage(PackageStop stop) {
    switch (stop) {
    case PackageStop::FringeBenefitsTooHigh:
        return FringeBenefitsMessage;
    case PackageStop::NoSalaryReachesNet:
        return NoSalaryMessage;
    // The window shows no message for these two; they fall through to the empty view below.
    case PackageStop::None:
    case PackageStop::NothingToCalculate:
        break;
    }
    return {};
}

std::string MedicalCapPerMonthText(double capPerMonth) {
    return "(R" + FormatFixed(capPerMonth, 0) + "pm each)";
}

double MedicalCap(const TaxYearFacts& year, double pMems, double addBens, PackagePeriod period) {
    // Example with caps of 625 a member and 500 an additional beneficiary: pMems 2 and addBens 1
    // give 2 × 625 + 500 = 1750 a month, or 21000 for the annual period.
    const double monthly = pMems * year.MedicalCapPerMember + addBens * year.MedicalCapPerAdditional;
    return period == PackagePeriod::Annual ? monthly * 12.0 : monthly;
}

MedicalSplitResult MedicalSplit(const TaxYearFacts& year, double medAidContCC, double pMems, double addBens,
                                PackagePeriod period) {
    const double cap = MedicalCap(year, pMems, addBens, period);
    MedicalSplitResult r;
    // A contribution exactly at the cap takes this branch with an excess of 0, which matches what
    // the else branch would give.
    if (medAidContCC >= cap) {
        r.MedExcess = medAidContCC - cap;
        r.TaxFreeMed = cap;
    } else {
        r.MedExcess = 0.0;
        r.TaxFreeMed = medAidContCC;
    }
    return r;
}

RALimitResult RALimit(const TaxYearFacts& year, double penDeduct, double nonRetBase, double raEntered,
                      std::string_view directive, PackagePeriod period) {
    // Only the string "n" limits the deduction; any other value, "y" or empty included, makes
    // RALimitFor take the entered amount as it stands.
    return RALimitFor(year, penDeduct, nonRetBase, raEntered, directive == "n", period);
}

std::string MedicalMembersText(const TaxYearFacts& year, bool first) {
    // Credit years show the credit rates, other years the caps, both formatted with no decimals;
    // the choice follows PackageHasMedicalCredit.
    if (PackageHasMedicalCredit(year))
        return "(R" + FormatFixed(first ? year.MedicalCreditFirstTwo : year.MedicalCreditFurther, 0) +
               "pm credit each)";
    return MedicalCapPerMonthText(first ? year.MedicalCapPerMember : year.MedicalCapPerAdditional);
}

bool PackageHasMedicalCredit(const TaxYearFacts& year) {
    // Every MedicalRule other than DeductedFromSecondaryAge counts as a year with the credit.
    return year.Medical != MedicalRule::DeductedFromSecondaryAge;
}

std::optional<std::string> PackageYearRefusal(const TaxYearFacts& year) {
    // Each Need records a figure the year lacks; Refusal turns what was recorded into the optional
    // message.
    MissingFigures need;
    // The figures demanded follow the same branches the calculations take: credit rates or caps,
    // combined-limit figures or limits A, B and C, and the rates of the year's company car rule.
    if (PackageHasMedicalCredit(year)) {
        need.Need(year.MedicalCreditFirstTwo, "the medical scheme fees tax credit");
        need.Need(year.MedicalCreditFurther, "the medical credit of each further dependant");
    } else {
        need.Need(year.MedicalCapPerMember, "the medical aid cap of a principal member");
        need.Need(year.MedicalCapPerAdditional, "the medical aid cap of an additional beneficiary");
    }
    if (year.Retirement == RetirementRule::CombinedFromTotal) {
        need.Need(year.RetirementPct, "the retirement contributions' percentage of remuneration");
        need.Need(year.RetirementCap, "the retirement contributions' yearly cap");
    } else {
        need.Need(year.RALimitABase, "the R/A limit A");
        need.Need(year.RALimitB, "the R/A limit B");
        need.Need(year.RALimitCPct, "the R/A limit C's percentage");
    }
    if (year.CompanyCar == CompanyCarRule::DeterminedValueInclVat) {
        need.Need(year.CarRateNoPlan, "the company car's monthly rate");
        need.Need(year.CarPayeShare, "the company car's share for PAYE");
    } else {
        need.Need(year.FirstCarMonthlyRate, "the company car's monthly rate");
    }
    need.Need(year.TravelAllowanceTaxable, "the travel allowance's taxable share");
    return need.Refusal(year);
}

double CarBenefit(const TaxYearFacts& year, double compCar, PackagePeriod period) {
    // Example with a value of 200000, a rate of 0.035 and a PAYE share of 0.8: 200000 × 0.035 ×
    // 0.8 = 5600 a month, 67200 for the year.
    const double monthly = year.CompanyCar == CompanyCarRule::DeterminedValueInclVat
                               ? compCar * year.CarRateNoPlan * year.CarPayeShare
                               : compCar * year.FirstCarMonthlyRate;
    return period == PackagePeriod::Annual ? monthly * 12.0 : monthly;
}

double PackageUIFCeiling(const TaxYearFacts& year, const PackageInput& input, PackagePeriod period) {
    const bool monthly = period == PackagePeriod::Monthly;
    // The Setup limit is held per month in both periods, so the annual period multiplies it by 12.
    if (UsesSetupUIFLimit(year))
        return monthly ? input.UIFLimit : input.UIFLimit * 12.0;
    // A monthly window takes the ceiling in force on its pay date; a PayDate of 0 falls back to
    // the year's last day.
    if (monthly)
        return UIFMonthlyCeilingOn(year, input.PayDate == 0 ? year.EndDay : input.PayDate, input.UIFLimit);
    // The ceilings change on the first of a month: each month of the year at the ceiling of its first day.
    const CivilDate start = CivilFromDayNumber(year.StartDay);
    double total = 0.0;
    for (int i = 0; i < 12; ++i) {
        // The month index wraps past December into the next calendar year. For a year starting in
        // March: i = 0 gives month 3 of start.year, and i = 10 gives (2 + 10) % 12 + 1 = 1 of
        // start.year + 1.
        const int month = (start.month - 1 + i) % 12 + 1;
        const int calendarYear = start.year + (start.month - 1 + i) / 12;
        total += UIFMonthlyCeilingOn(year, DayNumberFromCivil({1, month, calendarYear}), input.UIFLimit);
    }
    return total;
}

CombinedRetirement CombinedRetirementLimit(const TaxYearFacts& year, double remuneration, double fundContributions,
                                           double raEntered, bool directiveNo, PackagePeriod period) {
    // RetirementCap is a yearly figure; a month takes a twelfth of it.
    const double cap = period == PackagePeriod::Annual ? year.RetirementCap : year.RetirementCap / 12.0;
    CombinedRetirement r;
    r.Contributions = fundContributions + raEntered;
    r.PercentOfBase = year.RetirementPct / 100.0 * remuneration;
    double limit = r.PercentOfBase < cap ? r.PercentOfBase : cap;
    // A negative remuneration would make the percentage negative, so the limit is floored at 0 and
    // no deduction can add to the income.
    if (limit < 0.0)
        limit = 0.0;
    r.Limit = limit;
    // The pension and provident contributions take the limit first; the R/A only gets the room
    // they leave.
    r.FundDeduct = fundContributions < limit ? fundContributions : limit;
    const double room = limit - r.FundDeduct;
    // Example: limit 1000, fund contributions 800, room 200, R/A entered 500. With directiveNo the
    // R/A deduction is 200; with a directive it is 500, even beyond the limit.
    r.RADeduct = directiveNo && raEntered > room ? room : raEntered;
    return r;
}

namespace {

// A calculation without result: the previous figures stay, the tax-free medical part does not.
PackageStop Stop(PackageResult& result, PackageStop why) {
    // Only these two fields change; every other figure of the previous calculation stays for the
    // totals CalculatePackage works out.
    result.TaxFreeMed = 0.0;
    result.NoResult = true;
    return why;
}

// Step 3 of the gross-up and of the forward calculation: the "Medical deductions" entry counts only where
// the year deducts the medical amount at the age (from the secondary rebate's age, where no credit
// applies); elsewhere the field is cleared.
double MedDeductForAge(const TaxYearFacts& year, PackageInput& input) {
    // The entry itself is cleared, not just the value returned, so the caller's input shows the
    // cleared field afterwards; CalculatePackage reports it from there.
    if (!MedicalAmountDeducted(year, input.Age))
        input.MedDeduct = 0.0;
    return input.MedDeduct;
}

double PeriodOfYear(double annual, PackagePeriod period) {
    // Year figures are annual; a monthly window takes a twelfth.
    return period == PackagePeriod::Monthly ? annual / 12.0 : annual;
}

} // namespace

bool MedicalInIncome(const TaxYearFacts& year, std::int16_t age) {
    // True below the secondary rebate's age, and at any age where the credit applies.
    return age < year.SecondaryRebateAge || MedicalCreditApplies(year, age);
}

MedicalSplitResult PackageMedicalSplit(const TaxYearFacts& year, const PackageInput& input, PackagePeriod period) {
    if (MedicalCreditApplies(year, input.Age))
        return {input.MedAidContCC, 0.0};
    if (!KnownFigure(year.MedicalCapPerMember) || !KnownFigure(year.MedicalCapPerAdditional))
        return {0.0, input.MedAidContCC};
    return MedicalSplit(year, input.MedAidContCC, input.PMems, input.AddBens, period);
}

double PackageAnnualMedicalCredit(const TaxYearFacts& year, const PackageInput& input) {
    // The law counts the people on the scheme in order: the first two at the first rate, the rest at the
    // further rate, whichever field names them.
    const double people = std::clamp(input.PMems + input.AddBens, 0.0, 1.0e6);
    return AnnualMedicalCredit(year, input.Age, static_cast<int>(people));
}

PackageStop grossup::GrossUpWith(const TaxYearFacts& year, PackageInput& input, PackagePeriod period,
                                 PackageResult& result, const SalarySearch& find) {
    // Cleared up front so every exit, stop or result, leaves TaxFreeMed consistent with this run.
    result.TaxFreeMed = 0.0;
    // This stop comes before MedDeductForAge, so a zero net leaves the "Medical deductions" entry
    // untouched.
    if (input.NetReq == 0.0)
        return Stop(result, PackageStop::NothingToCalculate);
    // Example: travel 3000 + other fringe benefits 1000 + other expenses 2000 − R/A 500 = 5500,
    // above a net of 5000, so the search is not run. This also stops before the age step.
    if (input.TravAll + input.OtherTaxFB + input.OtherExpTotal - input.RAEntered > input.NetReq)
        return Stop(result, PackageStop::FringeBenefitsTooHigh);
    const double medDeduct = MedDeductForAge(year, input);
    const MedicalSplitResult split = PackageMedicalSplit(year, input, period);
    // The setup carries the medical deduction as cleared for the age and the split, so every trial
    // salary in the search uses the same figures.
    const grossup::Setup setup = grossup::MakeSetup(year, input, period, medDeduct, split);
    const grossup::SearchOutcome found = find(setup, input.NetReq);
    // Any outcome other than Found, including reaching the salary limit, becomes the no-salary
    // stop with the previous figures kept.
    if (found.End != grossup::SearchEnd::Found)
        return Stop(result, PackageStop::NoSalaryReachesNet);

    // The result is only overwritten from here on, after a successful search.
    const grossup::Trial& t = found.Figures;
    result.TrialSalary = t.Salary;
    result.PenDeduct = t.PenDeduct;
    result.PenDeductCC = t.PenDeductCC;
    result.ProvDeduct = t.ProvDeduct;
    result.ProvDeductCC = t.ProvDeductCC;
    result.RADeduct = t.RA.RADeduct;
    result.MedDeduct = medDeduct;
    result.UIFCont = t.UIFCont;
    result.UIFContCC = t.UIFContCC;
    result.SkillLevAmt = t.SkillLevAmt;
    result.TaxDeduct = t.TaxDeduct;
    result.MedExcess = split.MedExcess;
    result.TaxFreeMed = split.TaxFreeMed;
    result.LimitA = t.RA.LimitA;
    result.LimitC = t.RA.LimitC;
    result.NonRetBase = t.NonRetBase;
    // The setup holds the credit for a whole year; the result shows it for the window's period.
    result.MedCredit = PeriodOfYear(setup.MedCredit, period);
    result.FundBenefit = t.FundBenefit;
    result.RetireDeduct = t.RetireDeduct;
    result.RetireLimit = t.RetireLimit;
    result.NoResult = false;
    return PackageStop::None;
}

PackageStop SalPackGrossUp(const TaxYearFacts& year, PackageInput& input, PackagePeriod period,
                           PackageResult& result, double salaryLimit) {
    // The lambda captures salaryLimit by value; GrossUpWith takes any SalarySearch, and this
    // wrapper supplies the first-salary search up to that limit.
    return grossup::GrossUpWith(year, input, period, result,
                                [salaryLimit](const grossup::Setup& setup, double netReq) {
                                    return grossup::FindFirstSalary(setup, netReq, salaryLimit);
                                });
}

PackageStop SalPackForward(const TaxYearFacts& year, PackageInput& input, PackagePeriod period,
                           PackageResult& result) {
    const bool monthly = period == PackagePeriod::Monthly;
    result.TaxFreeMed = 0.0;
    // Like the gross-up, a zero package stops before the medical entry can be cleared.
    if (input.Package == 0.0)
        return Stop(result, PackageStop::NothingToCalculate);
    const double credit = PackageAnnualMedicalCredit(year, input);
    // Adding the credit to the rebate lets both come off the scale tax in one subtraction, floored
    // at 0 below.
    const double rebate = RebateForAge(year, input.Age) + credit;
    const double medDeduct = MedDeductForAge(year, input);
    const MedicalSplitResult split = PackageMedicalSplit(year, input, period);
    const double carBenefit = CarBenefit(year, input.CompCar, period);

    // Contributions are percentages of the package less travel allowance, other fringe benefits
    // and the employer's medical contribution. Example: 30000 − 3000 − 1000 − 2000 = 24000, so a
    // 7.5% pension is 1800.
    const double pensionBase = input.Package - input.TravAll - input.OtherTaxFB - input.MedAidContCC;
    const double penDeduct = pensionBase * input.PensionCont / 100.0;
    const double penDeductCC = pensionBase * input.EmployerPenCont / 100.0;
    const double provDeduct = pensionBase * input.ProvCont / 100.0;
    const double provDeductCC = pensionBase * input.EmployerProvCont / 100.0;

    // Example: package 30000, car benefit 5600, travel 3000 with a taxable share of 0.8, employer
    // medical 2000: 30000 + 5600 − 3000 − 2000 + 2400 = 33000. Other fringe benefits stay in the
    // package.
    double uifBase = carBenefit + input.Package - input.TravAll - input.MedAidContCC +
                     year.TravelAllowanceTaxable * input.TravAll;
    if (MedicalInIncome(year, input.Age))
        uifBase = uifBase + split.MedExcess;

    // The retirement deduction and the income it comes off: the pension and the R/A within limits A, B and
    // C; or, from 2016/17, every contribution within the combined limit, the employer's taken into the income.
    RALimitResult ra;
    double nonRetBase = 0.0;
    // Only the combined-limit branch adds the employer's fund contributions to this; the other
    // branch taxes the UIF base as it is.
    double remuneration = uifBase;
    double fundBenefit = 0.0;
    double fundDeduct = penDeduct; // the pension and provident contributions deducted
    double retireLimit = 0.0;
    // Here the employer's contributions are taxed as a fringe benefit and counted among the
    // contributions. ra's LimitA and LimitC carry the combined figures so the result fields are
    // filled the same way in both branches.
    if (year.Retirement == RetirementRule::CombinedFromTotal) {
        fundBenefit = penDeductCC + provDeductCC;
        remuneration = uifBase + fundBenefit;
        const CombinedRetirement c = CombinedRetirementLimit(
            year, remuneration, penDeduct + provDeduct + fundBenefit, input.RAEntered, input.Directive == "n", period);
        ra.LimitA = c.Contributions;
        ra.LimitC = c.PercentOfBase;
        ra.RADeduct = c.RADeduct;
        nonRetBase = remuneration;
        fundDeduct = c.FundDeduct;
        retireLimit = c.Limit;
    } else {
        const bool anyFund = input.PensionCont > 0.0 || input.EmployerPenCont > 0.0 || input.ProvCont > 0.0 ||
                             input.EmployerProvCont > 0.0;
        // With any fund percentage above zero, the non-retirement funding income is the car,
        // travel, other fringe benefits and medical excess; with none, it is the whole package.
        nonRetBase = anyFund ? carBenefit + input.TravAll + input.OtherTaxFB + split.MedExcess : input.Package;
        // In this branch fundDeduct stays the employee's pension contribution; provident
        // contributions are not deducted from the income.
        ra = RALimit(year, penDeduct, nonRetBase, input.RAEntered, input.Directive, period);
    }
    const double retireDeduct = fundDeduct + ra.RADeduct;

    // The taxable figure can come out negative; it is floored only after it is made annual.
    const double taxable = remuneration - fundDeduct - ra.RADeduct - medDeduct;
    // ScaleTax always receives a yearly income; a monthly tax is taken back to a twelfth when
    // stored.
    double annualTaxable = monthly ? taxable * 12.0 : taxable;
    if (annualTaxable < 0.0)
        annualTaxable = 0.0;
    double tax = ScaleTax(year, annualTaxable) - rebate;
    if (tax < 0.0)
        tax = 0.0;
    const double ceiling = PackageUIFCeiling(year, input, period);
    // UIF is reckoned on the UIF base up to the period's ceiling.
    const double reckoned = uifBase > ceiling ? ceiling : uifBase;

    result.PenDeduct = penDeduct;
    result.PenDeductCC = penDeductCC;
    result.ProvDeduct = provDeduct;
    result.ProvDeductCC = provDeductCC;
    result.RADeduct = ra.RADeduct;
    result.MedDeduct = medDeduct;
    result.UIFCont = reckoned * input.EmployeeUIF / 100.0;
    result.UIFContCC = reckoned * input.EmployerUIF / 100.0;
    // The skills levy is charged on the remuneration less the retirement deduction, not on the UIF
    // base.
    result.SkillLevAmt = (remuneration - retireDeduct) * input.SkillLevy / 100.0;
    result.TaxDeduct = monthly ? tax / 12.0 : tax;
    result.MedExcess = split.MedExcess;
    result.TaxFreeMed = split.TaxFreeMed;
    result.LimitA = ra.LimitA;
    result.LimitC = ra.LimitC;
    result.NonRetBase = nonRetBase;
    result.MedCredit = PeriodOfYear(credit, period);
    result.FundBenefit = fundBenefit;
    result.RetireDeduct = retireDeduct;
    result.RetireLimit = retireLimit;
    result.NoResult = false;
    return PackageStop::None;
}

double SalveroGrossSalary(const PackageInput& in, const PackageResult& r, PackagePeriod period) {
    // Uses the medical deduction from the input, as cleared for the age, not the result's copy;
    // the result's contributions, UIF and tax come from the last successful calculation.
    double gross =
        in.NetReq + r.PenDeduct + in.MedDeduct + r.UIFCont + r.TaxDeduct + in.OtherExpTotal + r.ProvDeduct;
    if (period == PackagePeriod::Monthly)
        gross = gross + in.MedAidCont;
    return gross;
}

double SalveroTotalCostToCompany(double grossSalary, const PackageInput& in, const PackageResult& r) {
    // The cost to company adds the employer's side of every contribution and the car's cost to
    // company to the gross salary.
    return grossSalary + in.MedAidContCC + r.PenDeductCC + r.UIFContCC + r.SkillLevAmt + in.CompCarCC +
           r.ProvDeductCC;
}

double AmbrovelTakeHome(const PackageInput& in, const PackageResult& r) {
    // Take-home pay is the package less everything the employee pays or has deducted, the
    // employer's medical contribution included.
    return in.Package - in.MedAidCont - in.OtherTaxFB - r.PenDeduct - r.ProvDeduct - in.MedDeduct -
           r.UIFCont - r.TaxDeduct - in.MedAidContCC;
}

double AmbrovelTotalCostToCompany(const PackageInput& in, const PackageResult& r) {
    return in.Package + r.PenDeductCC + r.ProvDeductCC + r.UIFContCC + r.SkillLevAmt + in.CompCarCC;
}

double OnceOffCost(const PackageInput& in, const PackageResult& r) {
    // The once-off cost appears only for a car with a value, no cost to company entered, and a
    // calculation that produced figures.
    return in.CompCar > 0.0 && in.CompCarCC == 0.0 && !r.NoResult ? in.CompCar : 0.0;
}

PackageCalculation CalculatePackage(const TaxYearFacts& year, PackageWindow window, PackagePeriod period,
                                    PackageInput& input, PackageResult& result) {
    PackageCalculation c;
    // The capped count is written back into the input, so the calculation and the field both see
    // 2, and the flag lets the window show its message.
    if (input.PMems > 2.0) {
        input.PMems = 2.0;
        c.PrincipalMembersCapped = true;
    }
    c.Stop = window == PackageWindow::Salvero ? SalPackGrossUp(year, input, period, result)
                                              : SalPackForward(year, input, period, result);
    // Only a result replaces the entry with the allowed deduction; after a stop the field keeps
    // what was entered.
    if (!result.NoResult)
        input.RAEntered = result.RADeduct;
    // Totals are worked out even after a stop, from the kept previous figures and the entries as
    // they stand.
    if (window == PackageWindow::Salvero) {
        c.GrossSal = SalveroGrossSalary(input, result, period);
        c.OnceOff = OnceOffCost(input, result);
        c.TotCostComp = SalveroTotalCostToCompany(c.GrossSal, input, result);
    } else {
        c.GrossSal = AmbrovelTakeHome(input, result);
        c.OnceOff = OnceOffCost(input, result);
        c.TotCostComp = AmbrovelTotalCostToCompany(input, result);
    }
    // Read from the input after the calculation so they hold what the two entry fields show
    // afterwards.
    c.RADeduct = input.RAEntered;
    c.MedDeduct = input.MedDeduct;
    return c;
}

} // namespace salvero
