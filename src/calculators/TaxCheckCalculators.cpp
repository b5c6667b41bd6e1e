/*
 * Registers the annual, monthly, weekly and daily tax-check calculators for one tax year. Each Add
 * function builds the check's input specs (amounts, then its dates or work-week days, the
 * contribution settings, then the later-year inputs) and output keys. It resolves them once into a
 * CheckSlots, where keys the check lacks become NoSlot. It then registers a lambda that reads the
 * entries into the check's values struct, calls the matching Calculate function and writes the
 * outputs by slot. The lambdas hold the TaxYearFacts by reference, so it must outlive the
 * registry. The public *CheckEntries functions re-resolve the slots from a definition for callers
 * that did not keep them.
 */
#include "calculators/Calculator.h"
#include "calculators/Entries.h"
#include "taxcheck/AnnualCheck.h"
#include "taxcheck/DailyCheck.h"
#include "taxcheck/MonthlyCheck.h"
#include "taxcheck/WeeklyCheck.h"
#include "taxrules/DayDate.h"
#include "taxrules/Money.h"
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYearFacts.h"
#include "taxrules/TaxYearNames.h"

#include <cstdint>

// The four tax-check windows without their windows. Every line is a freshly opened window: dates and
// work-week days as the window starts with them, amounts 0, and the contribution settings the line leaves
// out as the window reads them from the settings store.
namespace salvero::calculators {
namespace {

// The figures of the year the descriptions quote.
std::string RebateAge(const TaxYearFacts& year) {
    // Whole years, no decimals: a SecondaryRebateAge of 65.0 gives "65".
    return FormatFixed(year.SecondaryRebateAge, 0);
}
// Picks the Med description by the year's medical rule.
std::string MedicalAid(const TaxYearFacts& year) {
    switch (year.Medical) {
    case MedicalRule::DeductedFromSecondaryAge:
        // Falls through to the shared text after the switch, which is also what any value outside
        // the three cases gets.
        break;
    case MedicalRule::CreditBelowSecondaryAge:
        return "medical aid contributions (count from age " + RebateAge(year) +
               "; below it the credit of MedMembers), Rand";
    case MedicalRule::CreditEveryAge:
        return "medical aid contributions (not deducted: the credit of MedMembers), Rand";
    }
    return "medical aid contributions (count from age " + RebateAge(year) + "), Rand";
}
// Shared by the monthly description. Under CreditEveryAge, Med reads 0 because the credit takes
// its place; otherwise it reads 0 below the rebate age.
std::string MedAsHeld(const TaxYearFacts& year) {
    if (year.Medical == MedicalRule::CreditEveryAge)
        return "Med as the window holds it (0: the credit of MedMembers in its place).";
    return "Med as the window holds it (0 below age " + RebateAge(year) + ").";
}

// Shared first input of every check, with the rebate age of the year in its description.
InputSpec AgeInput(const TaxYearFacts& year) {
    return Whole("Age", limits::Age,
                 "age in whole years (" + RebateAge(year) + " or more: secondary rebate, medical aid)");
}

// Amount fields of the annual and monthly windows, in Rand and cents.
std::vector<InputSpec> PeriodAmounts(const TaxYearFacts& year) {
    // The annual and monthly checks use the TaxCheckAmount range for every amount.
    return {
        AgeInput(year),
        Amount("Rem", limits::TaxCheckAmount, "remuneration/salary of the period, Rand"),
        Amount("Com", limits::TaxCheckAmount, "commissions of the period, Rand"),
        Amount("Bon", limits::TaxCheckAmount, "bonus of the period, Rand"),
        Amount("Trav", limits::TaxCheckAmount, "travel allowance received in the period, Rand"),
        Amount("Med", limits::TaxCheckAmount, MedicalAid(year)),
        Amount("Pen", limits::TaxCheckAmount, "allowable pension contributions, Rand"),
        Amount("RA", limits::TaxCheckAmount, "allowable R/A contributions, Rand"),
    };
}

// Amount fields of the weekly and daily windows, in Rand and cents.
std::vector<InputSpec> RandCentsAmounts(const TaxYearFacts& year, const char* period) {
    // period is a phrase such as "the week", giving descriptions like "commissions of the week,
    // Rand".
    const std::string of = std::string(" of ") + period;
    // Rem to Trav take the Rand-and-cents range and Med its own medical range. Pen and RA keep the
    // wider TaxCheckAmount range.
    return {
        AgeInput(year),
        Amount("Rem", limits::TaxCheckRandCents, "remuneration/salary" + of + ", Rand"),
        Amount("Com", limits::TaxCheckRandCents, "commissions" + of + ", Rand"),
        Amount("Bon", limits::TaxCheckRandCents, "bonus" + of + ", Rand"),
        Amount("Trav", limits::TaxCheckRandCents, "travel allowance received" + of + ", Rand"),
        Amount("Med", limits::TaxCheckMedical, MedicalAid(year)),
        Amount("Pen", limits::TaxCheckAmount, "allowable pension contributions, Rand"),
        Amount("RA", limits::TaxCheckAmount, "allowable R/A contributions, Rand"),
    };
}

// The people on the medical scheme: every check takes them, and the years with the medical scheme fees tax
// credit use them.
InputSpec MedMembersInput() {
    // Added to every check, including years before the credit, so that one line layout fits all
    // years.
    return Whole("MedMembers", limits::MedSchemeMembers,
                 "people on the medical scheme (employee and dependants): the medical scheme fees tax credit "
                 "from 2012/13 below age 65 and from 2014/15 at every age, in place of Med; unused before");
}

// The pay date of the weekly and daily checks, whose UIF ceiling a later year applies.
InputSpec PayDateInput(const TaxYearFacts& year) {
    // Defaults to the year's last day, so a line without PayDate takes the ceiling in force at
    // year end.
    return Date("PayDate", year.StartDay, year.EndDay,
                "pay date: a year after 2009/10 takes the UIF ceiling in force on it; unused in 2009/10",
                year.EndDay);
}

// The inputs the years after 2009/10 brought, after the others so that a line written in the order the
// inputs had before meets them in that order: the people on the medical scheme, and on the weekly and
// daily checks (`payYear` given) the pay date.
void AddLaterYearInputs(std::vector<InputSpec>& inputs, const TaxYearFacts* payYear) {
    // Called after all other inputs so that older lines keep their positions. Passing nullptr
    // (annual, monthly) adds no PayDate.
    inputs.push_back(MedMembersInput());
    if (payYear)
        inputs.push_back(PayDateInput(*payYear));
}

// The settings inputs of the monthly, weekly and daily checks; their values feed SettingsOf in
// this order.
void AddSettings(std::vector<InputSpec>& inputs, const TaxYearFacts& year) {
    inputs.push_back(Amount("EmployeeUIF", limits::Percent, "setting \"Employee UIF portion\", percent"));
    inputs.push_back(Amount("EmployerUIF", limits::Percent, "setting \"Employer UIF portion\", percent"));
    inputs.push_back(Amount("SkillLevy", limits::Percent, "setting \"Skills levy\", percent"));
    // Years using the Setup limit take UIFLimit as an ordinary input and stop here.
    if (UsesSetupUIFLimit(year)) {
        inputs.push_back(
            Amount("UIFLimit", limits::UIFMonthlyLimit, "setting \"UIF monthly limit\", Rand per month"));
        return;
    }
    // Other years still list UIFLimit, so every check keeps the same keys, but a given value is
    // refused with the ceilings text.
    InputSpec limit =
        Amount("UIFLimit", limits::UIFMonthlyLimit,
               "not taken in " + ShortYearName(year) + ": the UIF ceiling in force on the date applies");
    limit.refusedWhenGiven = UIFLimitRefusedText(year);
    inputs.push_back(std::move(limit));
}

} // namespace

// Lists each ceiling as "R<monthly, no decimals> from <date>", separated by commas. Two ceilings
// of 1000 and 2000 read "R1000 from …, R2000 from …".
std::string UIFLimitRefusedText(const TaxYearFacts& year) {
    std::string ceilings;
    for (const UIFCeiling& c : year.UIFCeilings) {
        if (!ceilings.empty())
            ceilings += ", ";
        ceilings += "R" + FormatFixed(c.Monthly, 0) + " from " + FormatDayDate(c.FromDay);
    }
    return "UIFLimit is the Setup UIF limit of 2009/10 only: the tax year " + ShortYearName(year) +
           " takes the UIF ceiling in force on the date (" + ceilings + "); leave UIFLimit out";
}

namespace {

// The inputs and outputs of a tax check by index, resolved once when it is registered; NoSlot for those it
// does not have.
struct CheckSlots {
    // The largest size_t, an index no output list reaches.
    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);
    // Input slots in the order CheckSlotsOf's brace list fills them by position; moving a field
    // here without moving its lookup mixes up the slots.
    std::size_t Age, Rem, Com, Bon, Trav, Med, Pen, RA, MedMembers, S, E, Wn, Wt, PayDate, EmployeeUIF,
        EmployerUIF, SkillLevy, UIFLimit;
    // MedOut is the slot of output key "Med"; the name keeps it apart from the Med input slot.
    std::size_t TaxDeduction, TaxableTravelAllowance, UIFEmployee, UIFEmployer, SDL, MedOut, SITE, PAYE, Total;
};

// Resolves every key any check might have, so one struct serves all four checks.
CheckSlots CheckSlotsOf(const std::vector<InputSpec>& inputs, const std::vector<std::string>& outputs) {
    // Scans for the key first, so a missing key yields NoSlot instead of being passed to
    // InputIndex.
    const auto in = [&](std::string_view key) {
        for (const auto& spec : inputs)
            if (spec.key == key)
                return InputIndex(inputs, key);
        return CheckSlots::NoSlot;
    };
    // Same pattern for outputs: the annual check, for example, gets NoSlot for TaxDeduction and
    // the UIF outputs.
    const auto out = [&](std::string_view key) {
        for (const auto& k : outputs)
            if (k == key)
                return OutputIndex(outputs, key);
        return CheckSlots::NoSlot;
    };
    // Field order must match CheckSlots exactly: 18 inputs, then 9 outputs.
    return {
        in("Age"), in("Rem"), in("Com"), in("Bon"), in("Trav"), in("Med"), in("Pen"), in("RA"), in("MedMembers"),
        in("S"), in("E"), in("Wn"), in("Wt"), in("PayDate"), in("EmployeeUIF"), in("EmployerUIF"),
        in("SkillLevy"), in("UIFLimit"),
        out("TaxDeduction"), out("TaxableTravelAllowance"), out("UIFEmployee"), out("UIFEmployer"), out("SDL"),
        out("Med"), out("SITE"), out("PAYE"), out("Total"),
    };
}

// Positional: employee UIF, employer UIF, skills levy, UIF limit. Only the checks that called
// AddSettings call this.
ContributionSettings SettingsOf(const Inputs& in, const CheckSlots& k) {
    return {in.NumAt(k.EmployeeUIF), in.NumAt(k.EmployerUIF), in.NumAt(k.SkillLevy), in.NumAt(k.UIFLimit)};
}

// Works for any values struct with these members; all four check structs go through it.
template <typename Values> void ReadAmounts(const Inputs& in, const CheckSlots& k, Values& v) {
    // Double to int truncates toward zero before narrowing to int16.
    v.Age = static_cast<std::int16_t>(static_cast<int>(in.NumAt(k.Age)));
    v.Rem = in.NumAt(k.Rem);
    v.Com = in.NumAt(k.Com);
    v.Bon = in.NumAt(k.Bon);
    v.Trav = in.NumAt(k.Trav);
    v.Med = in.NumAt(k.Med);
    v.Pen = in.NumAt(k.Pen);
    v.RA = in.NumAt(k.RA);
    // The same narrowing as Age, to int16.
    v.MedMembers = static_cast<std::int16_t>(static_cast<int>(in.NumAt(k.MedMembers)));
}

// Each check's entries beside the amounts: the period's dates, the week's days, the pay date.
void ReadEntries(const Inputs& in, const CheckSlots& k, AnnualCheckValues& v) {
    ReadAmounts(in, k, v);
    v.S = static_cast<int>(in.NumAt(k.S));
    v.E = static_cast<int>(in.NumAt(k.E));
}
// Monthly reads the same fields as annual; it has no PayDate input to read.
void ReadEntries(const Inputs& in, const CheckSlots& k, MonthlyCheckValues& v) {
    ReadAmounts(in, k, v);
    v.S = static_cast<int>(in.NumAt(k.S));
    v.E = static_cast<int>(in.NumAt(k.E));
}
// Weekly: amounts, normal and worked week days, and the pay date.
void ReadEntries(const Inputs& in, const CheckSlots& k, WeeklyCheckValues& v) {
    ReadAmounts(in, k, v);
    v.Wn = static_cast<int>(in.NumAt(k.Wn));
    v.Wt = static_cast<int>(in.NumAt(k.Wt));
    v.PayDate = static_cast<int>(in.NumAt(k.PayDate));
}
// Daily has no dates or week days, only the pay date.
void ReadEntries(const Inputs& in, const CheckSlots& k, DailyCheckValues& v) {
    ReadAmounts(in, k, v);
    v.PayDate = static_cast<int>(in.NumAt(k.PayDate));
}

// A check's entries for a caller that has not resolved the slots (a printout, not the batch tool's lines).
template <typename Values> Values EntriesOf(const CalculatorDef& calculator, const Inputs& in) {
    Values v;
    ReadEntries(in, CheckSlotsOf(calculator.inputs, calculator.outputs), v);
    return v;
}

// The outputs the monthly, weekly and daily checks share; annual has none of them but Med, so it
// writes its outputs itself.
template <typename Values> void SetContributionOutputs(const Values& v, const CheckSlots& k, Outcome& out) {
    out.SetAt(k.TaxDeduction, v.TaxDeduction);
    out.SetAt(k.UIFEmployee, v.UIFEmployee);
    out.SetAt(k.UIFEmployer, v.UIFEmployer);
    out.SetAt(k.SDL, v.SDL);
    out.SetAt(k.MedOut, v.Med);
}

// The annual check has no contribution settings or pay date. Its outputs are SITE, PAYE, their
// total and Med.
void AddAnnual(Registry& registry, const TaxYearFacts& year) {
    auto inputs = PeriodAmounts(year);
    // Only its S and E are used, as the defaults of the date inputs.
    const AnnualCheckValues opening = AnnualCheckValues::ForYear(year);
    inputs.push_back(Date("S", year.StartDay, year.EndDay, "first day of the period", opening.S));
    inputs.push_back(Date("E", year.StartDay, year.EndDay, "last day of the period, not before S", opening.E));
    AddLaterYearInputs(inputs, nullptr);
    // The output order is the order the definition lists them; slots find them by key.
    std::vector<std::string> outputs{"SITE", "PAYE", "Total", "Med"};
    const CheckSlots k = CheckSlotsOf(inputs, outputs);
    // Registered under the window name frmAnnual, with a printout of the tax-check kind.
    registry.Add({"frmAnnual", PrintoutKind::TaxCheck}, {
        "annual-check",
        "Annual tax check: SITE, PAYE and their total on the amounts of a whole or part tax year. "
        "An end date before the start date gives \"" +
            FillDateRangeSentence("<S>", FormatDayDate(year.EndDay)) +
            "\". Med comes back as the window holds it (0 below age " + RebateAge(year) + ").",
        std::move(inputs),
        std::move(outputs),
        [k, &year](const Inputs& in, Outcome& out) {
            // A fresh values struct per line; ReadEntries fills every field the check takes.
            AnnualCheckValues v;
            ReadEntries(in, k, v);
            // On a refusal only the error is reported and no output is set.
            if (auto refusal = CalculateAnnualCheck(year, v)) {
                out.Error(refusal->Text);
                return;
            }
            out.SetAt(k.SITE, v.SITE);
            out.SetAt(k.PAYE, v.PAYE);
            out.SetAt(k.Total, v.Total);
            out.SetAt(k.MedOut, v.Med);
            // The year's note comes after the figures and does not stop them.
            if (auto note = AnnualSiteNote(year))
                out.Message(std::move(*note));
        },
        {{"Med", Shown::WholeOrCents}},
    });
}

// The monthly check adds the contribution settings before the later-year inputs, whose order older
// lines rely on.
void AddMonthly(Registry& registry, const TaxYearFacts& year) {
    auto inputs = PeriodAmounts(year);
    const MonthlyCheckValues opening = MonthlyCheckValues::ForYear(year);
    inputs.push_back(Date("S", year.StartDay, year.EndDay, "first day of the period", opening.S));
    inputs.push_back(
        Date("E", year.StartDay, year.EndDay, "last day of the period, in the month of S", opening.E));
    AddSettings(inputs, year);
    AddLaterYearInputs(inputs, nullptr);
    // TaxableTravelAllowance comes second, right after TaxDeduction; only the monthly check has
    // it.
    std::vector<std::string> outputs{"TaxDeduction", "TaxableTravelAllowance", "UIFEmployee", "UIFEmployer", "SDL",
                                     "Med"};
    const CheckSlots k = CheckSlotsOf(inputs, outputs);
    registry.Add({"frmMonthly", PrintoutKind::TaxCheck}, {
        "monthly-check",
        "Monthly tax check: tax deduction, UIF and S.D.L. for a month or days within one month. Errors: "
        "\"The Start and End dates entered must be for the same Month\", "
        "\"The Start date entered must be before the End date\". TaxableTravelAllowance is " +
            FormatFixed(year.TravelAllowanceTaxable, 1) +
            " x Trav unrounded (the window shows it in whole Rand); " + MedAsHeld(year),
        std::move(inputs),
        std::move(outputs),
        [k, &year](const Inputs& in, Outcome& out) {
            MonthlyCheckValues v;
            ReadEntries(in, k, v);
            // The settings are read from the same line as the amounts.
            if (auto refusal = CalculateMonthlyCheck(year, v, SettingsOf(in, k))) {
                out.Error(refusal->Text);
                return;
            }
            out.SetAt(k.TaxableTravelAllowance, v.TaxableTravelAllowance);
            SetContributionOutputs(v, k, out);
        },
        // The taxable travel allowance beside the Trav field shows whole Rand; Med as it was entered.
        {{"TaxableTravelAllowance", Shown::Whole}, {"Med", Shown::WholeOrCents}},
    });
}

// Both day counts default to DefaultWorkWeekDays, so a line without them is a full week.
void AddWeekly(Registry& registry, const TaxYearFacts& year) {
    auto inputs = RandCentsAmounts(year, "the week");
    inputs.push_back(Whole("Wn", limits::WorkWeekDays, "days of a normal work week", DefaultWorkWeekDays));
    inputs.push_back(Whole("Wt", limits::WorkWeekDays,
                           "days worked this week, at least 1 and not more than Wn", DefaultWorkWeekDays));
    AddSettings(inputs, year);
    // Passing the year adds PayDate after MedMembers.
    AddLaterYearInputs(inputs, &year);
    std::vector<std::string> outputs{"TaxDeduction", "UIFEmployee", "UIFEmployer", "SDL", "Med"};
    const CheckSlots k = CheckSlotsOf(inputs, outputs);
    registry.Add({"frmWeekly", PrintoutKind::TaxCheck}, {
        "weekly-check",
        "Weekly tax check: tax deduction, UIF and S.D.L. for a week or the days worked in a short week. "
        "Errors: \"The number of 'Normal work-week' days must be = to or larger than 'This work-week'.\", "
        "\"The number of 'This work-week' days must be at least 1.\" Med as the window holds it.",
        std::move(inputs),
        std::move(outputs),
        [k, &year](const Inputs& in, Outcome& out) {
            WeeklyCheckValues v;
            ReadEntries(in, k, v);
            if (auto refusal = CalculateWeeklyCheck(year, v, SettingsOf(in, k))) {
                out.Error(refusal->Text);
                return;
            }
            SetContributionOutputs(v, k, out);
        },
        {{"Med", Shown::WholeOrCents}},
    });
}

// The daily check takes no period dates or week days; AddLaterYearInputs adds its pay date.
void AddDaily(Registry& registry, const TaxYearFacts& year) {
    auto inputs = RandCentsAmounts(year, "the day");
    AddSettings(inputs, year);
    AddLaterYearInputs(inputs, &year);
    std::vector<std::string> outputs{"TaxDeduction", "UIFEmployee", "UIFEmployer", "SDL", "Med"};
    const CheckSlots k = CheckSlotsOf(inputs, outputs);
    registry.Add({"frmDaily", PrintoutKind::TaxCheck}, {
        "daily-check",
        "Daily tax check: tax deduction, UIF and S.D.L. on one day's pay (" +
            FormatFixed(year.TaxWorkingDaysInYear, 0) + " working days a year, UIF limit x 12 / " +
            FormatFixed(year.UIFWorkingDaysInYear, 0) + "). Med as the window holds it.",
        std::move(inputs),
        std::move(outputs),
        [k, &year](const Inputs& in, Outcome& out) {
            DailyCheckValues v;
            ReadEntries(in, k, v);
            // The result is not examined for a refusal, so the outputs are always written.
            CalculateDailyCheck(year, v, SettingsOf(in, k));
            SetContributionOutputs(v, k, out);
        },
        {{"Med", Shown::WholeOrCents}}, // as it was entered
    });
}

} // namespace

// For printouts: each wrapper picks the values type, and EntriesOf resolves the slots from the
// definition.
AnnualCheckValues AnnualCheckEntries(const CalculatorDef& calculator, const Inputs& in) {
    return EntriesOf<AnnualCheckValues>(calculator, in);
}
MonthlyCheckValues MonthlyCheckEntries(const CalculatorDef& calculator, const Inputs& in) {
    return EntriesOf<MonthlyCheckValues>(calculator, in);
}
WeeklyCheckValues WeeklyCheckEntries(const CalculatorDef& calculator, const Inputs& in) {
    return EntriesOf<WeeklyCheckValues>(calculator, in);
}
DailyCheckValues DailyCheckEntries(const CalculatorDef& calculator, const Inputs& in) {
    return EntriesOf<DailyCheckValues>(calculator, in);
}

// Registered in this fixed order: annual, monthly, weekly, daily.
void RegisterTaxCheckCalculators(Registry& registry, const TaxYearFacts& year) {
    AddAnnual(registry, year);
    AddMonthly(registry, year);
    AddWeekly(registry, year);
    AddDaily(registry, year);
}

} // namespace salvero::calculators
