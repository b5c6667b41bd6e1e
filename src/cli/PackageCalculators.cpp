/*
 * Registers four package calculators (two windows, each annual and monthly) in a Registry, each
 * with its input specs, its output keys and a callback. When a line runs, the callback reads the
 * named inputs into a PackageInput and runs CalculatePackage against a fresh PackageResult. It
 * then writes either an error or the outputs, taking some from the result and some from the
 * returned calculation. The window decides whether the second input is the required net salary or
 * the total package, and whether TrialSalary is an output, so PackageInputs, PackageOutputs and
 * Run must agree on those keys.
 */
#include "cli/Calculator.h"
#include "package/RAExplanation.h"
#include "package/SalaryPackage.h"
#include "taxrules/Money.h"
#include "taxrules/TaxYear.h"

namespace salvero::cli {
namespace {


// The entry fields of a salary package window, with their ranges. Each line is a freshly opened window:
// amounts and counts 0, directive "n", the settings the line leaves out as the settings store holds them.
std::vector<InputSpec> PackageInputs(PackageWindow window) {
    // Only the Salvero window asks for the net salary required; the other asks for the package
    // amount, and ReadInput makes the same choice.
    const bool salvero = window == PackageWindow::Salvero;
    // The rebate age is formatted with no decimals and appears in both the Age and MedDeduct
    // descriptions, so the two texts always name the same age.
    const std::string rebateAge = FormatFixed(ThisTaxYear.SecondaryRebateAge, 0);
    // Builds the suffix for the medical member fields from a per-month cap, e.g. a cap of 500
    // gives " (R500pm each)".
    const auto perMonth = [](double cap) { return " (R" + FormatFixed(cap, 0) + "pm each)"; };
    return {
        Whole("Age", limits::Age,
              "taxpayer's age in whole years (" + rebateAge +
                  " or more: secondary rebate, medical deductions)"),
        salvero ? Amount("NetReq", limits::PackageAmount, "net salary required for the period")
                : Amount("Package", limits::PackageAmount, "total package amount for the period"),
        Amount("CompCar", limits::PackageAmount, "company car value"),
        Amount("CompCarCC", limits::PackageAmount, "what the car costs the company for the period"),
        Amount("TravAll", limits::PackageAmount, "travel allowance"),
        Amount("MedAidCont", limits::PackageAmount, "employee's medical aid contributions"),
        Amount("MedAidContCC", limits::PackageAmount, "employer's medical aid contribution"),
        Whole("PMems", limits::PrincipalMembers,
              "principal member & first beneficiary" + perMonth(ThisTaxYear.MedicalCapPerMember)),
        Whole("AddBens", limits::AdditionalBeneficiaries,
              "number of additional beneficiaries" + perMonth(ThisTaxYear.MedicalCapPerAdditional)),
        Amount("OtherTaxFB", limits::PackageAmount, "other taxable fringe benefits"),
        AmountList("OtherExp", 4, limits::PackageAmount.Minimum, limits::PackageAmount.Maximum, "the other-expense amounts, rows 1 to 4"),
        Amount("RAEntered", limits::PackageAmount, "retirement annuity entered"),
        Choice("Directive", {"y", "n"}, "n", "\"y\" when a directive allows the R/A amount as entered"),
        Amount("MedDeduct", limits::PackageAmount, "medical deductions (used from age " + rebateAge + ")"),
        Amount("PensionCont", limits::PackagePercent, "employee pension contribution, %"),
        Amount("EmployerPenCont", limits::PackagePercent, "employer's pension contribution, %"),
        Amount("EmployeeUIF", limits::PackagePercent, "employee UIF portion, %"),
        Amount("EmployerUIF", limits::PackagePercent, "employer UIF portion, %"),
        Amount("SkillLevy", limits::PackagePercent, "skills levy, %"),
        Amount("ProvCont", limits::PackagePercent, "employee provident contribution, %"),
        Amount("EmployerProvCont", limits::PackagePercent, "employer's provident contribution, %"),
        Whole("UIFLimit", limits::PackageUIFLimit, "UIF monthly limit, whole Rand (a monthly amount in both periods)"),
    };
}

// These keys must be exactly the ones Run sets for the same window, since the registry entry lists
// them alongside the callback.
std::vector<std::string> PackageOutputs(PackageWindow window) {
    std::vector<std::string> keys{
        "PenDeduct",  "PenDeductCC", "ProvDeduct", "ProvDeductCC", "RADeduct",   "MedDeduct", "UIFCont",
        "UIFContCC",  "SkillLevAmt", "TaxDeduct",  "MedExcess",    "TaxFreeMed", "LimitA",    "LimitC",
        "NonRetBase", "NoResult",    "GrossSal",   "TotCostComp",  "OnceOff",    "RALineA",   "RALineC"};
    // TrialSalary is put first for Salvero, in the same order as Run's first Set.
    if (window == PackageWindow::Salvero)
        keys.insert(keys.begin(), "TrialSalary");
    return keys;
}

// Copies each declared input by key into the package input; for each window only one of NetReq and
// Package is read, and the other keeps its default.
PackageInput ReadInput(const Inputs& in, PackageWindow window) {
    PackageInput p;
    // The whole-number age is narrowed to 16 bits, so it relies on the Age range keeping it small.
    p.Age = static_cast<std::int16_t>(in.Int("Age"));
    if (window == PackageWindow::Salvero)
        p.NetReq = in.Num("NetReq");
    else
        p.Package = in.Num("Package");
    p.CompCar = in.Num("CompCar");
    p.CompCarCC = in.Num("CompCarCC");
    p.TravAll = in.Num("TravAll");
    p.MedAidCont = in.Num("MedAidCont");
    p.MedAidContCC = in.Num("MedAidContCC");
    // PMems and AddBens are declared as whole inputs but are read through Num, as numbers.
    p.PMems = in.Num("PMems");
    p.AddBens = in.Num("AddBens");
    p.OtherTaxFB = in.Num("OtherTaxFB");
    // Each value in the other-expense list is stored by its position, so the first value goes to
    // row index 0.
    const auto& expenses = in.List("OtherExp");
    for (std::size_t i = 0; i < expenses.size(); ++i)
        p.SetOtherExp(i, expenses[i]);
    p.RAEntered = in.Num("RAEntered");
    // The directive is passed on as its text, which the spec limits to "y" or "n".
    p.Directive = in.Text("Directive");
    p.MedDeduct = in.Num("MedDeduct");
    p.PensionCont = in.Num("PensionCont");
    p.EmployerPenCont = in.Num("EmployerPenCont");
    p.EmployeeUIF = in.Num("EmployeeUIF");
    p.EmployerUIF = in.Num("EmployerUIF");
    p.SkillLevy = in.Num("SkillLevy");
    p.ProvCont = in.Num("ProvCont");
    p.EmployerProvCont = in.Num("EmployerProvCont");
    p.UIFLimit = in.Num("UIFLimit");
    return p;
}

void Run(PackageWindow window, PackagePeriod period, const Inputs& in, Outcome& out) {
    PackageInput input = ReadInput(in, window);
    PackageResult result; // a fresh window: the "previous" figures are zeros
    const PackageCalculation c = CalculatePackage(window, period, input, result);
    // Only these two stops end with an error and no outputs; any other stop still goes on to write
    // every output.
    if (c.Stop == PackageStop::FringeBenefitsTooHigh || c.Stop == PackageStop::NoSalaryReachesNet) {
        out.Error(std::string(PackageStopMessage(c.Stop)));
        return;
    }
    // A cap on principal members adds a message, but the outputs are still written after it.
    if (c.PrincipalMembersCapped)
        out.Message(std::string(PrincipalMembersMessage));
    if (window == PackageWindow::Salvero)
        out.Set("TrialSalary", result.TrialSalary);
    out.Set("PenDeduct", result.PenDeduct);
    out.Set("PenDeductCC", result.PenDeductCC);
    out.Set("ProvDeduct", result.ProvDeduct);
    out.Set("ProvDeductCC", result.ProvDeductCC);
    // The two fields as the window shows them: without a result they keep what was entered.
    out.Set("RADeduct", c.RADeduct);
    out.Set("MedDeduct", c.MedDeduct);
    out.Set("UIFCont", result.UIFCont);
    out.Set("UIFContCC", result.UIFContCC);
    out.Set("SkillLevAmt", result.SkillLevAmt);
    out.Set("TaxDeduct", result.TaxDeduct);
    out.Set("MedExcess", result.MedExcess);
    out.Set("TaxFreeMed", result.TaxFreeMed);
    out.Set("LimitA", result.LimitA);
    out.Set("LimitC", result.LimitC);
    out.Set("NonRetBase", result.NonRetBase);
    out.Set("NoResult", result.NoResult);
    // Gross salary, cost to company and the once-off figure come from the returned calculation
    // rather than from the result.
    out.Set("GrossSal", c.GrossSal);
    out.Set("TotCostComp", c.TotCostComp);
    out.Set("OnceOff", c.OnceOff);
    // Both retirement annuity lines are derived from the result together with the period, so
    // monthly and annual runs can differ for the same figures.
    out.Set("RALineA", RALineA(result, period));
    out.Set("RALineC", RALineC(result, period));
}

// The window and period are captured by value in the callback, so each registered entry keeps its
// own pair after Register returns.
void Register(Registry& registry, std::string name, std::string summary, PackageWindow window,
              PackagePeriod period) {
    registry.Add({
        std::move(name),
        std::move(summary),
        PackageInputs(window),
        PackageOutputs(window),
        [window, period](const Inputs& in, Outcome& out) { Run(window, period, in, out); },
    });
}

} // namespace

// Each call adds four entries; every name pairs one window with one period.
void RegisterPackageCalculators(Registry& registry) {
    Register(registry, "salvero-annual",
             "Salvero annual: the gross salary and cost to company that give a required net salary for the "
             "tax year",
             PackageWindow::Salvero, PackagePeriod::Annual);
    Register(registry, "salvero-monthly",
             "Salvero monthly: the gross salary and cost to company that give a required net monthly salary",
             PackageWindow::Salvero, PackagePeriod::Monthly);
    Register(registry, "ambrovel-annual",
             "Ambrovel annual: the take-home pay and cost to company of a total package for the tax year",
             PackageWindow::Ambrovel, PackagePeriod::Annual);
    Register(registry, "ambrovel-monthly",
             "Ambrovel monthly: the take-home pay and cost to company of a monthly total package",
             PackageWindow::Ambrovel, PackagePeriod::Monthly);
}

} // namespace salvero::cli
