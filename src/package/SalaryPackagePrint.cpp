/*
 * Builds the data behind a salary package printout. SalPackagePrintoutFor picks one of four
 * constant descriptions by window and period. SalPackageRecord flattens a SalPackageSheet (its
 * input, result, calculated totals and the cost-to-company and expense texts kept beside them)
 * into named staging fields. SalPackageYearLines adds the report lines that depend on the tax
 * year's rules. Numbers placed into text go through PlainNumber, so they never print in exponent
 * form.
 */
#include "package/SalaryPackagePrint.h"

#include "taxrules/DayDate.h"
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYearFacts.h"

#include <charconv>
#include <cmath>

namespace salvero {
namespace {

// Each printout holds a template and three texts in order: the export title, the heading
// SalPackageRecord prints as MonAnn, and the label of the salary field.
constexpr SalPackagePrintout kSalveroAnnual{
    SalveroTemplate,
    "Salvero2010 Annual - To export printout click on the suitcase button or goto Kestrum Help",
    "Salvero Salary Package Calculation : Annual", "Net annual salary required"};
constexpr SalPackagePrintout kSalveroMonthly{
    SalveroTemplate,
    "Salvero2010 Monthly - To export printout click on the suitcase button or goto Kestrum Help",
    "Salvero Salary Package Calculation : Monthly", "Net monthly salary required"};
constexpr SalPackagePrintout kAmbrovelAnnual{
    AmbrovelTemplate,
    "Ambrovel2010 Annual - To export printout click on the suitcase button or goto Kestrum Help",
    "Ambrovel Salary Package Calculation : Annual", "Net annual salary required"};
constexpr SalPackagePrintout kAmbrovelMonthly{
    AmbrovelTemplate,
    "Ambrovel2010 Monthly - To export printout click on the suitcase button or goto Kestrum Help",
    "Ambrovel Salary Package Calculation : Monthly", "Net monthly salary required"};

// The shortest plain decimal that reads back as the same double, never in exponent form.
QString PlainNumber(double value) {
    // Infinity and NaN print as "0" instead of the text to_chars would give for them.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Fixed notation can need over 300 characters at either end of the double range (1e308 has 309
    // integer digits, the smallest subnormal some 324 decimal places), so the buffer is sized
    // above both.
    char digits[400];
    // Without a precision, to_chars gives the shortest form that reads back exactly, here in fixed
    // notation: 625.0 gives "625", 0.1 gives "0.1".
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return QString::fromLatin1(digits, static_cast<qsizetype>(end - digits));
}

QString Field(const char* stem, std::size_t row) {
    // Field("ODedTxt", 2) gives "ODedTxt2"; rows run from 0 to 3.
    return QLatin1String(stem) + QString::number(row);
}

// What the printout names beside a count of the people on the medical scheme: the year's tax-free cap a
// month ("(R 625pm each)") or the year's credit a month ("(R 364pm credit each)"). `first`: the principal
// member and first beneficiary; else each additional beneficiary.
QString MembersText(const TaxYearFacts& year, bool first) {
    // Unlike MedicalMembersText, it puts a space after the R and prints every digit PlainNumber
    // gives instead of a whole-rand figure, so 364.5 shows as "364.5".
    if (PackageHasMedicalCredit(year))
        return QStringLiteral("(R %1pm credit each)")
            .arg(PlainNumber(first ? year.MedicalCreditFirstTwo : year.MedicalCreditFurther));
    return QStringLiteral("(R %1pm each)")
        .arg(PlainNumber(first ? year.MedicalCapPerMember : year.MedicalCapPerAdditional));
}

} // namespace

const SalPackagePrintout& SalPackagePrintoutFor(PackageWindow window, PackagePeriod period) {
    const bool annual = period == PackagePeriod::Annual;
    // Every window other than Salvero takes the Ambrovel printouts.
    if (window == PackageWindow::Salvero)
        return annual ? kSalveroAnnual : kSalveroMonthly;
    return annual ? kAmbrovelAnnual : kAmbrovelMonthly;
}

QString OnceOffText(double onceOff) {
    // The negated comparison also sends NaN to the empty text, along with 0 and negative amounts.
    if (!(onceOff > 0.0))
        return {};
    // The parenthesis opened here closes in the PlusCompCar2 text, which appears under the same
    // condition of a positive once-off cost.
    return QStringLiteral("(plus a 'once-off' cost of R ") + PlainNumber(onceOff);
}

std::vector<StagingField> SalPackageRecord(const TaxYearFacts& year, const SalPackageSheet& sheet) {
    const SalPackagePrintout& printout = SalPackagePrintoutFor(sheet.Window, sheet.Period);
    const PackageInput& in = sheet.Input;
    const PackageResult& r = sheet.Result;
    const bool ambrovel = sheet.Window == PackageWindow::Ambrovel;
    // Expense rows depend on the total: if it is not positive, no row prints even when one amount
    // is (100 and −100 print nothing).
    const bool anyExpense = in.OtherExpTotal > 0.0;
    const bool onceOff = sheet.Calculated.OnceOff > 0.0;

    // NetMonSal carries the package in an Ambrovel window and the required net in a Salvero one;
    // CostToComp is 0 outside Ambrovel.
    std::vector<StagingField> record{
        {QStringLiteral("MonAnn"), QLatin1String(printout.Heading)},
        {QStringLiteral("TPName"), sheet.TaxpayerName},
        {QStringLiteral("TPAge"), static_cast<double>(in.Age)},
        {QStringLiteral("MonAnnSal"), QLatin1String(printout.SalaryText)},
        {QStringLiteral("NetMonSal"), ambrovel ? in.Package : in.NetReq},
        {QStringLiteral("CostToComp"), ambrovel ? sheet.PackageCC : 0.0},
        {QStringLiteral("CompCar"), in.CompCar},
        {QStringLiteral("CompCarCC"), in.CompCarCC},
        {QStringLiteral("TravAll"), in.TravAll},
        {QStringLiteral("TravAllCC"), sheet.TravAllCC},
        {QStringLiteral("MedAidCont"), in.MedAidCont},
        {QStringLiteral("MedAidContCC"), in.MedAidContCC},
        {QStringLiteral("PMems"), in.PMems},
        {QStringLiteral("AddBens"), in.AddBens},
        {QStringLiteral("TaxFreeMedPrint"), r.TaxFreeMed},
        {QStringLiteral("OtherTaxFB"), in.OtherTaxFB},
        {QStringLiteral("OtherTaxFBCC"), sheet.OtherTaxFBCC},
        {QStringLiteral("PenDeduct"), r.PenDeduct},
        {QStringLiteral("PenDeductCC"), r.PenDeductCC},
        {QStringLiteral("ProvDeduct"), r.ProvDeduct},
        {QStringLiteral("ProvDeductCC"), r.ProvDeductCC},
        {QStringLiteral("RADirective"), in.Directive == "n" ? QStringLiteral("No") : QStringLiteral("Yes")},
        {QStringLiteral("RADeduct"), in.RAEntered},
        {QStringLiteral("MedDeduct"), in.MedDeduct},
        {QStringLiteral("UIFCont"), r.UIFCont},
        {QStringLiteral("UIFContCC"), r.UIFContCC},
        {QStringLiteral("SkillLevy"), r.SkillLevAmt},
        {QStringLiteral("TaxDeduct"), r.TaxDeduct},
        {QStringLiteral("PrinMembers"), MembersText(year, true)},
        {QStringLiteral("BenMembers"), MembersText(year, false)},
        {QStringLiteral("OEXPTXT"), anyExpense ? QStringLiteral("Other Expenses :") : QString()},
    };

    // A row prints only if the total and its own amount are positive. Unprinted rows still get all
    // four fields, with empty text and zeros, so the record always holds sixteen expense fields.
    std::array<bool, 4> printed{};
    for (std::size_t i = 0; i < printed.size(); ++i)
        printed[i] = anyExpense && in.OtherExp[i] > 0.0;
    // The fields are grouped by stem: all four ODedTxt, then all ODedR, ODedNum and ODedNumCC.
    for (std::size_t i = 0; i < printed.size(); ++i)
        record.push_back({Field("ODedTxt", i), printed[i] ? sheet.OtherExpText[i] : QString()});
    for (std::size_t i = 0; i < printed.size(); ++i)
        record.push_back({Field("ODedR", i), printed[i] ? QStringLiteral("R") : QString()});
    for (std::size_t i = 0; i < printed.size(); ++i)
        record.push_back({Field("ODedNum", i), printed[i] ? in.OtherExp[i] : 0.0});
    for (std::size_t i = 0; i < printed.size(); ++i)
        record.push_back({Field("ODedNumCC", i), printed[i] ? sheet.OtherExpCC[i] : 0.0});

    record.push_back({QStringLiteral("GSal"), sheet.Calculated.GrossSal});
    record.push_back({QStringLiteral("TotCostComp"), sheet.Calculated.TotCostComp});
    record.push_back({QStringLiteral("PlusCompCar1"), OnceOffText(sheet.Calculated.OnceOff)});
    // Shown under the same positive once-off test as PlusCompCar1, so both halves of the sentence
    // appear or neither does.
    record.push_back({QStringLiteral("PlusCompCar2"),
                      onceOff ? QStringLiteral("for the company car and this does not include fuel, "
                                               "maintenance etc).")
                              : QString()});
    return record;
}

std::vector<ReportField> SalPackageYearLines(const TaxYearFacts& year, const SalPackageSheet& sheet) {
    std::vector<ReportField> lines;
    // Each line is a name and a variant value; the lambda appends in call order.
    const auto add = [&lines](const char* name, QVariant value) {
        lines.push_back({QString::fromLatin1(name), std::move(value)});
    };
    const PackageResult& r = sheet.Result;
    // The employer's medical contribution has a tax-free part only where the credit does not apply at the
    // age: where it does, the whole contribution is income, and the printout leaves out the words "tax free"
    // and a figure of 0 beside it.
    if (MedicalCreditApplies(year, sheet.Input.Age))
        add("TaxFreeMedText", QString());
    // The credit lines appear whenever the year has the credit, even for an age without it, where
    // MedCredit is 0.
    if (PackageHasMedicalCredit(year)) {
        add("MedCreditText", QStringLiteral("Medical scheme fees tax credit (taken off the tax)"));
        add("MedCredit", r.MedCredit);
    }
    // The fund benefit lines appear only in a year of the combined limit, the only case where the
    // result's FundBenefit can be non-zero.
    if (year.Retirement == RetirementRule::CombinedFromTotal) {
        add("FundBenefitText", QStringLiteral("Employer's pension and provident contributions (fringe benefit)"));
        add("FundBenefit", r.FundBenefit);
    }
    // UIF lines appear only where the ceilings go by date. The pay date shows only for a month,
    // with 0 falling back to the year's last day as PackageUIFCeiling does.
    if (!UsesSetupUIFLimit(year)) {
        const bool monthly = sheet.Period == PackagePeriod::Monthly;
        if (monthly) {
            add("PayDateText", QStringLiteral("Pay date"));
            add("PayDate", QString::fromStdString(
                               FormatDayDate(sheet.Input.PayDate == 0 ? year.EndDay : sheet.Input.PayDate)));
        }
        add("UIFCeilingText", monthly ? QStringLiteral("UIF monthly ceiling used")
                                      : QStringLiteral("UIF ceiling used for the year"));
        // The ceiling is worked out again from the sheet's input rather than read from the result,
        // which does not hold it.
        add("UIFCeiling", PackageUIFCeiling(year, sheet.Input, sheet.Period));
    }
    return lines;
}

} // namespace salvero
