/*
 * Registers the Salvero and Ambrovel salary-package calculators (a required net salary and a total
 * package, each annual and monthly) for one tax year. Each registration builds the window's input
 * specs and output keys, then resolves them once into a PackageSlots of indices. The stored lambda
 * then runs Run: it reads the entries into a PackageInput by those indices, calls CalculatePackage
 * on a fresh PackageResult, and writes each figure back by index. The lambda holds the
 * TaxYearFacts by reference, so the year must outlive the registry. PackageEntries rebuilds the
 * same slots from a registered definition for callers that hold only the definition.
 */
#include "calculators/Calculator.h"
#include "calculators/Entries.h"
#include "package/RAExplanation.h"
#include "package/SalaryPackage.h"
#include "taxrules/Money.h"
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYearFacts.h"
#include "taxrules/TaxYearNames.h"

namespace salvero::calculators {
namespace {


// The entry fields of a salary package window, with their ranges. Each line is a freshly opened window:
// amounts and counts 0, directive "n", the settings the line leaves out as the settings store holds them.
std::vector<InputSpec> PackageInputs(const TaxYearFacts& year, PackageWindow window) {
    // The two windows differ only in the second input and the extra TrialSalary output; the flag
    // picks those.
    const bool salvero = window == PackageWindow::Salvero;
    // No decimals, so a SecondaryRebateAge of 65.0 reads "65" in every description below.
    const std::string rebateAge = FormatFixed(year.SecondaryRebateAge, 0);
    const bool credit = PackageHasMedicalCredit(year);
    // Three texts: under CreditEveryAge the deduction is not used at all; otherwise it counts from
    // the secondary rebate age, with a note about the credit when the year also has one.
    const std::string medDeductUse = year.Medical == MedicalRule::CreditEveryAge
                                         ? "medical deductions (not used: the medical credit replaces them)"
                                         : "medical deductions (used from age " + rebateAge +
                                               (credit ? ", where no medical credit applies)" : ")");
    // Only a year with the combined retirement rule names the percentage and the yearly cap; other
    // years add nothing to the RAEntered description.
    const std::string retirement =
        year.Retirement == RetirementRule::CombinedFromTotal
            ? " (with the pension, provident and R/A within " + FormatRAPercent(year.RetirementPct) +
                  "% of remuneration, at most R" + FormatFixed(year.RetirementCap, 0) + " a year)"
            : "";
    // Keys, not positions, find these later (SlotsOf), so reordering is safe for the calculation.
    // It still changes the order in which an unnamed line's values are met.
    std::vector<InputSpec> inputs{
        Whole("Age", limits::Age,
              "taxpayer's age in whole years (" + rebateAge + " or more: secondary rebate" +
                  (year.TertiaryRebate > 0.0 ? ", " + FormatFixed(year.TertiaryRebateAge, 0) + " or more: tertiary rebate"
                                             : std::string()) +
                  (year.Medical == MedicalRule::CreditEveryAge ? ")" : ", medical deductions)")),
        salvero ? Amount("NetReq", limits::PackageAmount, "net salary required for the period")
                : Amount("Package", limits::PackageAmount, "total package amount for the period"),
        Amount("CompCar", limits::PackageAmount, "company car value"),
        Amount("CompCarCC", limits::PackageAmount, "what the car costs the company for the period"),
        Amount("TravAll", limits::PackageAmount, "travel allowance"),
        Amount("MedAidCont", limits::PackageAmount, "employee's medical aid contributions"),
        Amount("MedAidContCC", limits::PackageAmount, "employer's medical aid contribution"),
        Whole("PMems", limits::PrincipalMembers,
              "principal member & first beneficiary " + MedicalMembersText(year, true)),
        Whole("AddBens", limits::AdditionalBeneficiaries,
              "number of additional beneficiaries " + MedicalMembersText(year, false)),
        Amount("OtherTaxFB", limits::PackageAmount, "other taxable fringe benefits"),
        AmountList("OtherExp", 4, limits::PackageAmount.Minimum, limits::PackageAmount.Maximum, "the other-expense amounts, rows 1 to 4"),
        Amount("RAEntered", limits::PackageAmount, "retirement annuity entered" + retirement),
        Choice("Directive", {"y", "n"}, "n", "\"y\" when a directive allows the R/A amount as entered"),
        Amount("MedDeduct", limits::PackageAmount, medDeductUse),
        Amount("PensionCont", limits::PackagePercent, "employee pension contribution, %"),
        Amount("EmployerPenCont", limits::PackagePercent, "employer's pension contribution, %"),
        Amount("EmployeeUIF", limits::PackagePercent, "employee UIF portion, %"),
        Amount("EmployerUIF", limits::PackagePercent, "employer UIF portion, %"),
        Amount("SkillLevy", limits::PackagePercent, "skills levy, %"),
        Amount("ProvCont", limits::PackagePercent, "employee provident contribution, %"),
        Amount("EmployerProvCont", limits::PackagePercent, "employer's provident contribution, %"),
    };
    // UIFLimit is an input in both branches so SlotsOf always finds it. In a year without the
    // Setup limit, giving it is refused with the text of UIFLimitRefusedText.
    if (UsesSetupUIFLimit(year)) {
        inputs.push_back(Whole("UIFLimit", limits::PackageUIFLimit,
                               "UIF monthly limit, whole Rand (a monthly amount in both periods)"));
    } else {
        InputSpec limit = Whole("UIFLimit", limits::PackageUIFLimit,
                                "not taken in " + ShortYearName(year) + ": the year's UIF ceilings by date apply");
        limit.refusedWhenGiven = UIFLimitRefusedText(year);
        inputs.push_back(std::move(limit));
    }
    // After the others, so that a line written in the order the inputs had before meets them in that order.
    inputs.push_back(Date("PayDate", year.StartDay, year.EndDay,
                          "pay date of a monthly window: a year after 2009/10 takes the UIF ceiling in force on "
                          "it (the annual windows add the twelve months' ceilings); unused in 2009/10",
                          year.EndDay));
    return inputs;
}

// Output keys in the order the definition lists them; SlotsOf looks each one up by name.
std::vector<std::string> PackageOutputs(PackageWindow window) {
    std::vector<std::string> keys{
        "PenDeduct",  "PenDeductCC", "ProvDeduct", "ProvDeductCC", "RADeduct",   "MedDeduct", "UIFCont",
        "UIFContCC",  "SkillLevAmt", "TaxDeduct",  "MedExcess",    "TaxFreeMed", "LimitA",    "LimitC",
        "NonRetBase", "NoResult",    "GrossSal",   "TotCostComp",  "OnceOff",    "RALineA",   "RALineC"};
    // Inserted first only for Salvero, which shifts every other key's position by one; lookups by
    // key are unaffected.
    if (window == PackageWindow::Salvero)
        keys.insert(keys.begin(), "TrialSalary");
    return keys;
}

// The inputs and outputs by index, resolved once when the calculator is registered.
struct PackageSlots {
    std::size_t Age, Amount, CompCar, CompCarCC, TravAll, MedAidCont, MedAidContCC, PMems, AddBens, OtherTaxFB,
        OtherExp, RAEntered, Directive, MedDeduct, PensionCont, EmployerPenCont, EmployeeUIF, EmployerUIF,
        SkillLevy, ProvCont, EmployerProvCont, UIFLimit, PayDate;
    std::size_t TrialSalary, PenDeduct, PenDeductCC, ProvDeduct, ProvDeductCC, RADeduct, MedDeductOut, UIFCont,
        UIFContCC, SkillLevAmt, TaxDeduct, MedExcess, TaxFreeMed, LimitA, LimitC, NonRetBase, NoResult, GrossSal,
        TotCostComp, OnceOff, RALineA, RALineC;
};

// Builds PackageSlots by key lookup, so input and output order can change without touching Run or
// ReadInput.
PackageSlots SlotsOf(PackageWindow window, const std::vector<InputSpec>& inputs,
                     const std::vector<std::string>& outputs) {
    const auto in = [&](std::string_view key) { return InputIndex(inputs, key); };
    const auto out = [&](std::string_view key) { return OutputIndex(outputs, key); };
    const bool salvero = window == PackageWindow::Salvero;
    return {
        in("Age"), in(salvero ? "NetReq" : "Package"), in("CompCar"), in("CompCarCC"), in("TravAll"),
        in("MedAidCont"), in("MedAidContCC"), in("PMems"), in("AddBens"), in("OtherTaxFB"), in("OtherExp"),
        in("RAEntered"), in("Directive"), in("MedDeduct"), in("PensionCont"), in("EmployerPenCont"),
        in("EmployeeUIF"), in("EmployerUIF"), in("SkillLevy"), in("ProvCont"), in("EmployerProvCont"),
        in("UIFLimit"), in("PayDate"),
        salvero ? out("TrialSalary") : outputs.size(), out("PenDeduct"), out("PenDeductCC"), out("ProvDeduct"),
        out("ProvDeductCC"), out("RADeduct"), out("MedDeduct"), out("UIFCont"), out("UIFContCC"),
        out("SkillLevAmt"), out("TaxDeduct"), out("MedExcess"), out("TaxFreeMed"), out("LimitA"), out("LimitC"),
        out("NonRetBase"), out("NoResult"), out("GrossSal"), out("TotCostComp"), out("OnceOff"), out("RALineA"),
        out("RALineC"),
    };
}

// Copies the entered values into a PackageInput by slot. Only the window's own amount field is
// set: NetReq for Salvero, Package for Ambrovel.
PackageInput ReadInput(const Inputs& in, PackageWindow window, const PackageSlots& k) {
    PackageInput p;
    // Double to int truncates toward zero (64.9 becomes 64) before narrowing to int16.
    p.Age = static_cast<std::int16_t>(static_cast<int>(in.NumAt(k.Age)));
    if (window == PackageWindow::Salvero)
        p.NetReq = in.NumAt(k.Amount);
    else
        p.Package = in.NumAt(k.Amount);
    p.CompCar = in.NumAt(k.CompCar);
    p.CompCarCC = in.NumAt(k.CompCarCC);
    p.TravAll = in.NumAt(k.TravAll);
    p.MedAidCont = in.NumAt(k.MedAidCont);
    p.MedAidContCC = in.NumAt(k.MedAidContCC);
    p.PMems = in.NumAt(k.PMems);
    p.AddBens = in.NumAt(k.AddBens);
    p.OtherTaxFB = in.NumAt(k.OtherTaxFB);
    const auto& expenses = in.ListAt(k.OtherExp);
    // Rows beyond the list's size keep whatever PackageInput starts them with.
    for (std::size_t i = 0; i < expenses.size(); ++i)
        p.SetOtherExp(i, expenses[i]);
    p.RAEntered = in.NumAt(k.RAEntered);
    p.Directive = in.TextAt(k.Directive);
    p.MedDeduct = in.NumAt(k.MedDeduct);
    p.PensionCont = in.NumAt(k.PensionCont);
    p.EmployerPenCont = in.NumAt(k.EmployerPenCont);
    p.EmployeeUIF = in.NumAt(k.EmployeeUIF);
    p.EmployerUIF = in.NumAt(k.EmployerUIF);
    p.SkillLevy = in.NumAt(k.SkillLevy);
    p.ProvCont = in.NumAt(k.ProvCont);
    p.EmployerProvCont = in.NumAt(k.EmployerProvCont);
    p.UIFLimit = in.NumAt(k.UIFLimit);
    // The date arrives as a number and is kept as an int day value.
    p.PayDate = static_cast<int>(in.NumAt(k.PayDate));
    return p;
}

// Order matters. The year refusal comes first so that no input is read for a refused year, and a
// stop ends the run before any output is written.
void Run(const TaxYearFacts& year, PackageWindow window, PackagePeriod period, const PackageSlots& k,
         const Inputs& in, Outcome& out) {
    if (const auto refusal = PackageYearRefusal(year)) {
        out.Error(*refusal);
        return;
    }
    PackageInput input = ReadInput(in, window, k);
    PackageResult result; // a fresh window: the "previous" figures are zeros
    const PackageCalculation c = CalculatePackage(year, window, period, input, result);
    // Only these two stops are errors; any other stop value falls through and the outputs are
    // written.
    if (c.Stop == PackageStop::FringeBenefitsTooHigh || c.Stop == PackageStop::NoSalaryReachesNet) {
        out.Error(std::string(PackageStopMessage(c.Stop)));
        return;
    }
    // A note only; the run goes on with the capped figure.
    if (c.PrincipalMembersCapped)
        out.Message(std::string(PrincipalMembersMessage));
    if (window == PackageWindow::Salvero)
        out.SetAt(k.TrialSalary, result.TrialSalary);
    out.SetAt(k.PenDeduct, result.PenDeduct);
    out.SetAt(k.PenDeductCC, result.PenDeductCC);
    out.SetAt(k.ProvDeduct, result.ProvDeduct);
    out.SetAt(k.ProvDeductCC, result.ProvDeductCC);
    // The two fields as the window shows them: without a result they keep what was entered.
    out.SetAt(k.RADeduct, c.RADeduct);
    // MedDeductOut is the output slot of key "MedDeduct", kept apart from the input slot of the
    // same name.
    out.SetAt(k.MedDeductOut, c.MedDeduct);
    out.SetAt(k.UIFCont, result.UIFCont);
    out.SetAt(k.UIFContCC, result.UIFContCC);
    out.SetAt(k.SkillLevAmt, result.SkillLevAmt);
    out.SetAt(k.TaxDeduct, result.TaxDeduct);
    out.SetAt(k.MedExcess, result.MedExcess);
    out.SetAt(k.TaxFreeMed, result.TaxFreeMed);
    out.SetAt(k.LimitA, result.LimitA);
    out.SetAt(k.LimitC, result.LimitC);
    out.SetAt(k.NonRetBase, result.NonRetBase);
    out.SetAt(k.NoResult, result.NoResult);
    // These three come from the calculation summary, not from the result record.
    out.SetAt(k.GrossSal, c.GrossSal);
    out.SetAt(k.TotCostComp, c.TotCostComp);
    out.SetAt(k.OnceOff, c.OnceOff);
    // Both lines are appended to the output's text, not assigned to it.
    AppendRALineA(out.TextAt(k.RALineA), year, result, period);
    AppendRALineC(out.TextAt(k.RALineC), year, result, period);
}

// Builds the specs, resolves slots and adds the definition under the window name. refusesYear is
// set on the added entry so the registry can refuse the year before any line is run.
void Register(Registry& registry, const TaxYearFacts& year, std::string name, std::string summary,
              std::string windowName, PackageWindow window, PackagePeriod period) {
    auto inputs = PackageInputs(year, window);
    auto outputs = PackageOutputs(window);
    const PackageSlots slots = SlotsOf(window, inputs, outputs);
    registry.Add({std::move(windowName), PrintoutKind::SalaryPackage}, {
        std::move(name),
        std::move(summary),
        std::move(inputs),
        std::move(outputs),
        [&year, window, period, slots](const Inputs& in, Outcome& out) {
            // year is captured by reference and slots by value; slots index into the inputs and
            // outputs moved into the same definition.
            Run(year, window, period, slots, in, out);
        },
    }).refusesYear = PackageYearRefusal;
}

} // namespace

// Resolves the slots afresh on each call from the definition's own inputs and outputs. The window
// is chosen by name: only names starting with "salvero" are Salvero.
PackageInput PackageEntries(const CalculatorDef& calculator, const Inputs& in) {
    // The registered names "salvero-annual" and "salvero-monthly" match; "ambrovel-…" falls to
    // Ambrovel.
    const PackageWindow window = calculator.name.starts_with("salvero") ? PackageWindow::Salvero
                                                                        : PackageWindow::Ambrovel;
    return ReadInput(in, window, SlotsOf(window, calculator.inputs, calculator.outputs));
}

// Four registrations: two windows times two periods, each with its own window name.
void RegisterPackageCalculators(Registry& registry, const TaxYearFacts& year) {
    Register(registry, year, "salvero-annual",
             "Salvero annual: the gross salary and cost to company that give a required net salary for the "
             "tax year",
             "frmSalveroAnn", PackageWindow::Salvero, PackagePeriod::Annual);
    Register(registry, year, "salvero-monthly",
             "Salvero monthly: the gross salary and cost to company that give a required net monthly salary",
             "frmSalveroMon", PackageWindow::Salvero, PackagePeriod::Monthly);
    Register(registry, year, "ambrovel-annual",
             "Ambrovel annual: the take-home pay and cost to company of a total package for the tax year",
             "frmAmbrovelAnn", PackageWindow::Ambrovel, PackagePeriod::Annual);
    Register(registry, year, "ambrovel-monthly",
             "Ambrovel monthly: the take-home pay and cost to company of a monthly total package",
             "frmAmbrovelMon", PackageWindow::Ambrovel, PackagePeriod::Monthly);
}

} // namespace salvero::calculators
