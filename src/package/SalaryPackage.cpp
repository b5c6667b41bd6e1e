#include "package/SalaryPackage.h"

#include "package/GrossUpSearch.h"
#include "taxrules/Money.h"
#include "taxrules/TaxRules.h"

namespace salvero {

void PackageInput::SetOtherExp(std::size_t i, double amount) {
    OtherExp.at(i) = amount;
    OtherExpTotal = OtherExp[0] + OtherExp[1] + OtherExp[2] + OtherExp[3];
}

std::string_view PackageStopMessage(PackageStop stop) {
    switch (stop) {
    case PackageStop::FringeBenefitsTooHigh:
        return FringeBenefitsMessage;
    case PackageStop::NoSalaryReachesNet:
        return NoSalaryMessage;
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
    const double monthly = pMems * year.MedicalCapPerMember + addBens * year.MedicalCapPerAdditional;
    return period == PackagePeriod::Annual ? monthly * 12.0 : monthly;
}

MedicalSplitResult MedicalSplit(const TaxYearFacts& year, double medAidContCC, double pMems, double addBens,
                                PackagePeriod period) {
    const double cap = MedicalCap(year, pMems, addBens, period);
    MedicalSplitResult r;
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
    return RALimitFor(year, penDeduct, nonRetBase, raEntered, directive == "n", period);
}

std::optional<std::string> PackageYearRefusal(const TaxYearFacts& year) {
    if (year.Medical == MedicalRule::DeductedFromSecondaryAge && year.Retirement == RetirementRule::LimitsABC &&
        year.CompanyCar == CompanyCarRule::CostMonthlyRates && year.UIFCeilings.empty())
        return std::nullopt;
    return std::string("Not worked out for ") + year.Label +
           ": the salary package does not apply this year's rules for the medical scheme, the retirement "
           "funds and the UIF ceiling yet.";
}

double CarBenefit(const TaxYearFacts& year, double compCar, PackagePeriod period) {
    const double rate = year.FirstCarMonthlyRate;
    return period == PackagePeriod::Annual ? compCar * rate * 12.0 : compCar * rate;
}

namespace {

// A calculation without result: the previous figures stay, the tax-free medical part does not.
PackageStop Stop(PackageResult& result, PackageStop why) {
    result.TaxFreeMed = 0.0;
    result.NoResult = true;
    return why;
}

// Step 3 of the gross-up and of the forward calculation: the rebate's age also decides whether the
// "Medical deductions" entry counts; below it the field is cleared.
double MedDeductForAge(const TaxYearFacts& year, PackageInput& input) {
    if (input.Age < year.SecondaryRebateAge)
        input.MedDeduct = 0.0;
    return input.MedDeduct;
}

} // namespace

PackageStop grossup::GrossUpWith(const TaxYearFacts& year, PackageInput& input, PackagePeriod period,
                                 PackageResult& result, const SalarySearch& find) {
    result.TaxFreeMed = 0.0;
    if (input.NetReq == 0.0)
        return Stop(result, PackageStop::NothingToCalculate);
    if (input.TravAll + input.OtherTaxFB + input.OtherExpTotal - input.RAEntered > input.NetReq)
        return Stop(result, PackageStop::FringeBenefitsTooHigh);
    const double medDeduct = MedDeductForAge(year, input);
    const MedicalSplitResult split =
        MedicalSplit(year, input.MedAidContCC, input.PMems, input.AddBens, period);
    const grossup::Setup setup = grossup::MakeSetup(year, input, period, medDeduct, split);
    const grossup::SearchOutcome found = find(setup, input.NetReq);
    if (found.End != grossup::SearchEnd::Found)
        return Stop(result, PackageStop::NoSalaryReachesNet);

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
    result.NoResult = false;
    return PackageStop::None;
}

PackageStop SalPackGrossUp(const TaxYearFacts& year, PackageInput& input, PackagePeriod period,
                           PackageResult& result, double salaryLimit) {
    return grossup::GrossUpWith(year, input, period, result,
                                [salaryLimit](const grossup::Setup& setup, double netReq) {
                                    return grossup::FindFirstSalary(setup, netReq, salaryLimit);
                                });
}

PackageStop SalPackForward(const TaxYearFacts& year, PackageInput& input, PackagePeriod period,
                           PackageResult& result) {
    const bool monthly = period == PackagePeriod::Monthly;
    result.TaxFreeMed = 0.0;
    if (input.Package == 0.0)
        return Stop(result, PackageStop::NothingToCalculate);
    const double rebate = RebateForAge(year, input.Age);
    const double medDeduct = MedDeductForAge(year, input);
    const MedicalSplitResult split =
        MedicalSplit(year, input.MedAidContCC, input.PMems, input.AddBens, period);
    const double carBenefit = CarBenefit(year, input.CompCar, period);

    const double pensionBase = input.Package - input.TravAll - input.OtherTaxFB - input.MedAidContCC;
    const double penDeduct = pensionBase * input.PensionCont / 100.0;
    const double penDeductCC = pensionBase * input.EmployerPenCont / 100.0;
    const double provDeduct = pensionBase * input.ProvCont / 100.0;
    const double provDeductCC = pensionBase * input.EmployerProvCont / 100.0;

    const bool anyFund = input.PensionCont > 0.0 || input.EmployerPenCont > 0.0 || input.ProvCont > 0.0 ||
                         input.EmployerProvCont > 0.0;
    const double nonRetBase =
        anyFund ? carBenefit + input.TravAll + input.OtherTaxFB + split.MedExcess : input.Package;
    const RALimitResult ra = RALimit(year, penDeduct, nonRetBase, input.RAEntered, input.Directive, period);

    double uifBase = carBenefit + input.Package - input.TravAll - input.MedAidContCC +
                     year.TravelAllowanceTaxable * input.TravAll;
    if (input.Age < year.SecondaryRebateAge)
        uifBase = uifBase + split.MedExcess;
    const double taxable = uifBase - penDeduct - ra.RADeduct - medDeduct;
    double annualTaxable = monthly ? taxable * 12.0 : taxable;
    if (annualTaxable < 0.0)
        annualTaxable = 0.0;
    double tax = ScaleTax(year, annualTaxable) - rebate;
    if (tax < 0.0)
        tax = 0.0;
    const double ceiling = monthly ? input.UIFLimit : input.UIFLimit * 12.0;
    const double reckoned = uifBase > ceiling ? ceiling : uifBase;

    result.PenDeduct = penDeduct;
    result.PenDeductCC = penDeductCC;
    result.ProvDeduct = provDeduct;
    result.ProvDeductCC = provDeductCC;
    result.RADeduct = ra.RADeduct;
    result.MedDeduct = medDeduct;
    result.UIFCont = reckoned * input.EmployeeUIF / 100.0;
    result.UIFContCC = reckoned * input.EmployerUIF / 100.0;
    result.SkillLevAmt = (uifBase - (penDeduct + ra.RADeduct)) * input.SkillLevy / 100.0;
    result.TaxDeduct = monthly ? tax / 12.0 : tax;
    result.MedExcess = split.MedExcess;
    result.TaxFreeMed = split.TaxFreeMed;
    result.LimitA = ra.LimitA;
    result.LimitC = ra.LimitC;
    result.NonRetBase = nonRetBase;
    result.NoResult = false;
    return PackageStop::None;
}

double SalveroGrossSalary(const PackageInput& in, const PackageResult& r, PackagePeriod period) {
    double gross =
        in.NetReq + r.PenDeduct + in.MedDeduct + r.UIFCont + r.TaxDeduct + in.OtherExpTotal + r.ProvDeduct;
    if (period == PackagePeriod::Monthly)
        gross = gross + in.MedAidCont;
    return gross;
}

double SalveroTotalCostToCompany(double grossSalary, const PackageInput& in, const PackageResult& r) {
    return grossSalary + in.MedAidContCC + r.PenDeductCC + r.UIFContCC + r.SkillLevAmt + in.CompCarCC +
           r.ProvDeductCC;
}

double AmbrovelTakeHome(const PackageInput& in, const PackageResult& r) {
    return in.Package - in.MedAidCont - in.OtherTaxFB - r.PenDeduct - r.ProvDeduct - in.MedDeduct -
           r.UIFCont - r.TaxDeduct - in.MedAidContCC;
}

double AmbrovelTotalCostToCompany(const PackageInput& in, const PackageResult& r) {
    return in.Package + r.PenDeductCC + r.ProvDeductCC + r.UIFContCC + r.SkillLevAmt + in.CompCarCC;
}

double OnceOffCost(const PackageInput& in, const PackageResult& r) {
    return in.CompCar > 0.0 && in.CompCarCC == 0.0 && !r.NoResult ? in.CompCar : 0.0;
}

PackageCalculation CalculatePackage(const TaxYearFacts& year, PackageWindow window, PackagePeriod period,
                                    PackageInput& input, PackageResult& result) {
    PackageCalculation c;
    if (input.PMems > 2.0) {
        input.PMems = 2.0;
        c.PrincipalMembersCapped = true;
    }
    c.Stop = window == PackageWindow::Salvero ? SalPackGrossUp(year, input, period, result)
                                              : SalPackForward(year, input, period, result);
    if (!result.NoResult)
        input.RAEntered = result.RADeduct;
    if (window == PackageWindow::Salvero) {
        c.GrossSal = SalveroGrossSalary(input, result, period);
        c.OnceOff = OnceOffCost(input, result);
        c.TotCostComp = SalveroTotalCostToCompany(c.GrossSal, input, result);
    } else {
        c.GrossSal = AmbrovelTakeHome(input, result);
        c.OnceOff = OnceOffCost(input, result);
        c.TotCostComp = AmbrovelTotalCostToCompany(input, result);
    }
    c.RADeduct = input.RAEntered;
    c.MedDeduct = input.MedDeduct;
    return c;
}

} // namespace salvero
