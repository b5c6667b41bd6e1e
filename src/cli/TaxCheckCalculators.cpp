/*
 * Registers four tax-check calculators with the command-line registry: annual, monthly, weekly and
 * daily. Each gets a name, a description built partly from ThisTaxYear figures, its input specs,
 * its output names, a lambda and a map of outputs shown as whole Rand. The lambda fills the
 * check's values struct from the line's inputs and hands it to the matching Calculate function. It
 * then either reports the refusal text as an error or copies the computed fields into the outcome.
 * Shared helpers build the amount inputs and the four contribution settings, so the windows stay
 * consistent.
 */
#include "cli/Calculator.h"
#include "taxcheck/AnnualCheck.h"
#include "taxcheck/DailyCheck.h"
#include "taxcheck/MonthlyCheck.h"
#include "taxcheck/WeeklyCheck.h"
#include "taxrules/DayDate.h"
#include "taxrules/Money.h"
#include "taxrules/TaxYear.h"

#include <cstdint>

// The four tax-check windows without their windows. Every line is a freshly opened window: dates and
// work-week days as the window starts with them, amounts 0, and the contribution settings the line leaves
// out as the window reads them from the settings store.
namespace salvero::cli {
namespace {

// The figures of the year the descriptions quote.
std::string RebateAge() {
    // Formats the year's secondary rebate age with no decimals, so every description quotes the
    // figure the year supplies.
    return FormatFixed(ThisTaxYear.SecondaryRebateAge, 0);
}
std::string MedicalAid() {
    return "medical aid contributions (count from age " + RebateAge() + "), whole Rand";
}
std::string MedAsHeld() {
    return "Med as the window holds it (0 below age " + RebateAge() + ").";
}

// Age comes first in both amount lists, and its description embeds the rebate age, so a change to
// ThisTaxYear also updates the help text.
InputSpec AgeInput() {
    return Whole("Age", limits::Age,
                 "age in whole years (" + RebateAge() + " or more: secondary rebate, medical aid)");
}

// Amount fields of the annual and monthly windows: whole Rand.
std::vector<InputSpec> WholeRandAmounts() {
    // Every amount here, Med included, shares the TaxCheckWholeRand limit; only the weekly and
    // daily list gives Med its own limit.
    return {
        AgeInput(),
        Whole("Rem", limits::TaxCheckWholeRand, "remuneration/salary of the period, whole Rand"),
        Whole("Com", limits::TaxCheckWholeRand, "commissions of the period, whole Rand"),
        Whole("Bon", limits::TaxCheckWholeRand, "bonus of the period, whole Rand"),
        Whole("Trav", limits::TaxCheckWholeRand, "travel allowance received in the period, whole Rand"),
        Whole("Med", limits::TaxCheckWholeRand, MedicalAid()),
        Whole("Pen", limits::TaxCheckWholeRand, "allowable pension contributions, whole Rand"),
        Whole("RA", limits::TaxCheckWholeRand, "allowable R/A contributions, whole Rand"),
    };
}

// Amount fields of the weekly and daily windows: Rand and cents for earnings, whole Rand for deductions.
std::vector<InputSpec> RandCentsAmounts(const char* period) {
    // Builds a suffix such as " of the week", so the earnings descriptions name the window's
    // period.
    const std::string of = std::string(" of ") + period;
    return {
        AgeInput(),
        Amount("Rem", limits::TaxCheckRandCents, "remuneration/salary" + of + ", Rand"),
        Amount("Com", limits::TaxCheckRandCents, "commissions" + of + ", Rand"),
        Amount("Bon", limits::TaxCheckRandCents, "bonus" + of + ", Rand"),
        Amount("Trav", limits::TaxCheckRandCents, "travel allowance received" + of + ", Rand"),
        Whole("Med", limits::TaxCheckMedicalWhole, MedicalAid()),
        Whole("Pen", limits::TaxCheckWholeRand, "allowable pension contributions, whole Rand"),
        Whole("RA", limits::TaxCheckWholeRand, "allowable R/A contributions, whole Rand"),
    };
}

// Appends the four contribution settings after the window's own inputs; the annual window never
// calls this, so it has no settings inputs.
void AddSettings(std::vector<InputSpec>& inputs) {
    inputs.push_back(Amount("EmployeeUIF", limits::Percent, "setting \"Employee UIF portion\", percent"));
    inputs.push_back(Amount("EmployerUIF", limits::Percent, "setting \"Employer UIF portion\", percent"));
    inputs.push_back(Amount("SkillLevy", limits::Percent, "setting \"Skills levy\", percent"));
    inputs.push_back(
        Amount("UIFLimit", limits::UIFMonthlyLimit, "setting \"UIF monthly limit\", Rand per month"));
}

// The values go into ContributionSettings by position, in the order employee UIF, employer UIF,
// skills levy, UIF limit.
ContributionSettings SettingsOf(const Inputs& in) {
    return {in.Num("EmployeeUIF"), in.Num("EmployerUIF"), in.Num("SkillLevy"), in.Num("UIFLimit")};
}

// Works for any of the four values structs, since each one has these eight members; Age is
// narrowed to std::int16_t with a plain cast.
template <typename Values> void ReadAmounts(const Inputs& in, Values& v) {
    v.Age = static_cast<std::int16_t>(in.Int("Age"));
    v.Rem = in.Num("Rem");
    v.Com = in.Num("Com");
    v.Bon = in.Num("Bon");
    v.Trav = in.Num("Trav");
    v.Med = in.Num("Med");
    v.Pen = in.Num("Pen");
    v.RA = in.Num("RA");
}

// Shared by the weekly and daily windows, whose outputs are the same; Med is read back after the
// calculation, so it carries whatever the calculation left in it.
template <typename Values> void SetContributionOutputs(const Values& v, Outcome& out) {
    out.Set("TaxDeduction", v.TaxDeduction);
    out.Set("UIFEmployee", v.UIFEmployee);
    out.Set("UIFEmployer", v.UIFEmployer);
    out.Set("SDL", v.SDL);
    out.Set("Med", v.Med);
}

void AddAnnual(Registry& registry) {
    auto inputs = WholeRandAmounts();
    // With S and E left out, the period is the whole tax year: the start falls back to
    // TaxYearStart and the end to TaxYearEnd.
    inputs.push_back(Date("S", TaxYearStart, TaxYearEnd, "first day of the period", TaxYearStart));
    inputs.push_back(Date("E", TaxYearStart, TaxYearEnd, "last day of the period, not before S", TaxYearEnd));
    registry.Add({
        "annual-check",
        "Annual tax check: SITE, PAYE and their total on the amounts of a whole or part tax year. "
        "An end date before the start date gives \"" +
            FillDateRangeSentence("<S>", FormatDayDate(TaxYearEnd)) +
            "\". Med comes back as the window holds it (0 below age " + RebateAge() + ").",
        std::move(inputs),
        {"SITE", "PAYE", "Total", "Med"},
        [](const Inputs& in, Outcome& out) {
            // Each line starts from a fresh values struct, and only the read amounts and the two
            // dates are set on it before the calculation.
            AnnualCheckValues v;
            ReadAmounts(in, v);
            v.S = in.Int("S");
            v.E = in.Int("E");
            // A refusal stops here before any output is set, so the line reports only the error
            // text.
            if (auto refusal = CalculateAnnualCheck(v)) {
                out.Error(refusal->Text);
                return;
            }
            out.Set("SITE", v.SITE);
            out.Set("PAYE", v.PAYE);
            out.Set("Total", v.Total);
            out.Set("Med", v.Med);
        },
        {{"Med", Shown::Whole}},
    });
}

void AddMonthly(Registry& registry) {
    auto inputs = WholeRandAmounts();
    // The date specs only bound S and E to the tax year; any other rule on the dates has to come
    // back as the calculation's refusal.
    inputs.push_back(Date("S", TaxYearStart, TaxYearEnd, "first day of the period", MonthlyDefaultStart));
    inputs.push_back(
        Date("E", TaxYearStart, TaxYearEnd, "last day of the period, in the month of S", MonthlyDefaultEnd));
    AddSettings(inputs);
    registry.Add({
        "monthly-check",
        "Monthly tax check: tax deduction, UIF and S.D.L. for a month or days within one month. Errors: "
        "\"The Start and End dates entered must be for the same Month\", "
        "\"The Start date entered must be before the End date\". TaxableTravelAllowance is " +
            FormatFixed(ThisTaxYear.TravelAllowanceTaxable, 1) +
            " x Trav unrounded (the window shows it in whole Rand); " + MedAsHeld(),
        std::move(inputs),
        {"TaxDeduction", "TaxableTravelAllowance", "UIFEmployee", "UIFEmployer", "SDL", "Med"},
        [](const Inputs& in, Outcome& out) {
            MonthlyCheckValues v;
            ReadAmounts(in, v);
            v.S = in.Int("S");
            v.E = in.Int("E");
            // The settings are read from the same Inputs as the amounts and passed alongside the
            // values struct.
            if (auto refusal = CalculateMonthlyCheck(v, SettingsOf(in))) {
                out.Error(refusal->Text);
                return;
            }
            // In the order of the outputs, which is the quickest.
            out.Set("TaxDeduction", v.TaxDeduction);
            out.Set("TaxableTravelAllowance", v.TaxableTravelAllowance);
            out.Set("UIFEmployee", v.UIFEmployee);
            out.Set("UIFEmployer", v.UIFEmployer);
            out.Set("SDL", v.SDL);
            out.Set("Med", v.Med);
        },
        // The taxable travel allowance beside the Trav field shows whole Rand, the Med field takes whole
        // Rand.
        {{"TaxableTravelAllowance", Shown::Whole}, {"Med", Shown::Whole}},
    });
}

void AddWeekly(Registry& registry) {
    auto inputs = RandCentsAmounts("the week");
    // Wn and Wt both default to DefaultWorkWeekDays, so a line that omits them describes a full
    // normal week.
    inputs.push_back(Whole("Wn", limits::WorkWeekDays, "days of a normal work week", DefaultWorkWeekDays));
    inputs.push_back(Whole("Wt", limits::WorkWeekDays,
                           "days worked this week, at least 1 and not more than Wn", DefaultWorkWeekDays));
    AddSettings(inputs);
    registry.Add({
        "weekly-check",
        "Weekly tax check: tax deduction, UIF and S.D.L. for a week or the days worked in a short week. "
        "Errors: \"The number of 'Normal work-week' days must be = to or larger than 'This work-week'.\", "
        "\"The number of 'This work-week' days must be at least 1.\" Med as the window holds it.",
        std::move(inputs),
        {"TaxDeduction", "UIFEmployee", "UIFEmployer", "SDL", "Med"},
        [](const Inputs& in, Outcome& out) {
            WeeklyCheckValues v;
            ReadAmounts(in, v);
            v.Wn = in.Int("Wn");
            v.Wt = in.Int("Wt");
            if (auto refusal = CalculateWeeklyCheck(v, SettingsOf(in))) {
                out.Error(refusal->Text);
                return;
            }
            SetContributionOutputs(v, out);
        },
        {{"Med", Shown::Whole}},
    });
}

void AddDaily(Registry& registry) {
    auto inputs = RandCentsAmounts("the day");
    AddSettings(inputs);
    registry.Add({
        "daily-check",
        "Daily tax check: tax deduction, UIF and S.D.L. on one day's pay (" +
            FormatFixed(ThisTaxYear.TaxWorkingDaysInYear, 0) + " working days a year, UIF limit x 12 / " +
            FormatFixed(ThisTaxYear.UIFWorkingDaysInYear, 0) + "). Med as the window holds it.",
        std::move(inputs),
        {"TaxDeduction", "UIFEmployee", "UIFEmployer", "SDL", "Med"},
        [](const Inputs& in, Outcome& out) {
            DailyCheckValues v;
            ReadAmounts(in, v);
            // Unlike the other three windows, no refusal is handled here: the calculation's result
            // is not inspected and the outputs are always set.
            CalculateDailyCheck(v, SettingsOf(in));
            SetContributionOutputs(v, out);
        },
        {{"Med", Shown::Whole}}, // the medical aid field takes whole Rand
    });
}

} // namespace

// Adds the four windows in the order annual, monthly, weekly, daily.
void RegisterTaxCheckCalculators(Registry& registry) {
    AddAnnual(registry);
    AddMonthly(registry);
    AddWeekly(registry);
    AddDaily(registry);
}

} // namespace salvero::cli
