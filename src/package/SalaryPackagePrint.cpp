#include "package/SalaryPackagePrint.h"

#include "taxrules/TaxYearFacts.h"

#include <charconv>
#include <cmath>

namespace salvero {
namespace {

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
    if (!std::isfinite(value))
        return QStringLiteral("0");
    char digits[400];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return QString::fromLatin1(digits, static_cast<qsizetype>(end - digits));
}

QString Field(const char* stem, std::size_t row) {
    return QLatin1String(stem) + QString::number(row);
}

// The year's tax-free medical aid cap a month, as the printout names it beside the count: "(R 625pm each)".
QString MedicalCapText(double capPerMonth) {
    return QStringLiteral("(R %1pm each)").arg(PlainNumber(capPerMonth));
}

} // namespace

const SalPackagePrintout& SalPackagePrintoutFor(PackageWindow window, PackagePeriod period) {
    const bool annual = period == PackagePeriod::Annual;
    if (window == PackageWindow::Salvero)
        return annual ? kSalveroAnnual : kSalveroMonthly;
    return annual ? kAmbrovelAnnual : kAmbrovelMonthly;
}

QString OnceOffText(double onceOff) {
    if (!(onceOff > 0.0))
        return {};
    return QStringLiteral("(plus a 'once-off' cost of R ") + PlainNumber(onceOff);
}

std::vector<StagingField> SalPackageRecord(const TaxYearFacts& year, const SalPackageSheet& sheet) {
    const SalPackagePrintout& printout = SalPackagePrintoutFor(sheet.Window, sheet.Period);
    const PackageInput& in = sheet.Input;
    const PackageResult& r = sheet.Result;
    const bool ambrovel = sheet.Window == PackageWindow::Ambrovel;
    const bool anyExpense = in.OtherExpTotal > 0.0;
    const bool onceOff = sheet.Calculated.OnceOff > 0.0;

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
        {QStringLiteral("PrinMembers"), MedicalCapText(year.MedicalCapPerMember)},
        {QStringLiteral("BenMembers"), MedicalCapText(year.MedicalCapPerAdditional)},
        {QStringLiteral("OEXPTXT"), anyExpense ? QStringLiteral("Other Expenses :") : QString()},
    };

    std::array<bool, 4> printed{};
    for (std::size_t i = 0; i < printed.size(); ++i)
        printed[i] = anyExpense && in.OtherExp[i] > 0.0;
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
    record.push_back({QStringLiteral("PlusCompCar2"),
                      onceOff ? QStringLiteral("for the company car and this does not include fuel, "
                                               "maintenance etc).")
                              : QString()});
    return record;
}

} // namespace salvero
