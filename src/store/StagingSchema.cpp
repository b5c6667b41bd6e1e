#include "store/StagingSchema.h"

namespace salvero {
namespace {

constexpr StagingType T = StagingType::Text;
constexpr StagingType N = StagingType::Number;

std::vector<StagingTable> MakeTables() {
    // clang-format off
    return {
        {QStringLiteral("SalPackage"), {
            {QStringLiteral("MonAnn"), T}, {QStringLiteral("TPName"), T}, {QStringLiteral("TPAge"), N},
            {QStringLiteral("MonAnnSal"), T}, {QStringLiteral("NetMonSal"), N},
            {QStringLiteral("CostToComp"), N}, {QStringLiteral("CompCar"), N},
            {QStringLiteral("CompCarCC"), N}, {QStringLiteral("TravAll"), N},
            {QStringLiteral("TravAllCC"), N}, {QStringLiteral("MedAidCont"), N},
            {QStringLiteral("MedAidContCC"), N}, {QStringLiteral("PMems"), N}, {QStringLiteral("AddBens"), N},
            {QStringLiteral("TaxFreeMedPrint"), N}, {QStringLiteral("OtherTaxFB"), N},
            {QStringLiteral("OtherTaxFBCC"), N}, {QStringLiteral("PenDeduct"), N},
            {QStringLiteral("PenDeductCC"), N}, {QStringLiteral("ProvDeduct"), N},
            {QStringLiteral("ProvDeductCC"), N}, {QStringLiteral("RADirective"), T},
            {QStringLiteral("RADeduct"), N}, {QStringLiteral("MedDeduct"), N}, {QStringLiteral("UIFCont"), N},
            {QStringLiteral("UIFContCC"), N}, {QStringLiteral("SkillLevy"), N},
            {QStringLiteral("TaxDeduct"), N}, {QStringLiteral("PrinMembers"), T},
            {QStringLiteral("BenMembers"), T}, {QStringLiteral("OEXPTXT"), T},
            {QStringLiteral("ODedTxt0"), T}, {QStringLiteral("ODedTxt1"), T}, {QStringLiteral("ODedTxt2"), T},
            {QStringLiteral("ODedTxt3"), T}, {QStringLiteral("ODedR0"), T}, {QStringLiteral("ODedR1"), T},
            {QStringLiteral("ODedR2"), T}, {QStringLiteral("ODedR3"), T}, {QStringLiteral("ODedNum0"), N},
            {QStringLiteral("ODedNum1"), N}, {QStringLiteral("ODedNum2"), N}, {QStringLiteral("ODedNum3"), N},
            {QStringLiteral("ODedNumCC0"), N}, {QStringLiteral("ODedNumCC1"), N},
            {QStringLiteral("ODedNumCC2"), N}, {QStringLiteral("ODedNumCC3"), N}, {QStringLiteral("GSal"), N},
            {QStringLiteral("TotCostComp"), N}, {QStringLiteral("PlusCompCar1"), T},
            {QStringLiteral("PlusCompCar2"), T},
        }},
        {QStringLiteral("IRP5Ann"), {
            {QStringLiteral("TypeAM"), T}, {QStringLiteral("Employee"), T}, {QStringLiteral("Age"), T},
            {QStringLiteral("AgeNum"), N}, {QStringLiteral("Sal"), T}, {QStringLiteral("SalNum"), N},
            {QStringLiteral("DirFees"), T}, {QStringLiteral("DirFeesNum"), N}, {QStringLiteral("Bonus"), T},
            {QStringLiteral("BonusNum"), N}, {QStringLiteral("TravAll"), T}, {QStringLiteral("RecBefNum"), N},
            {QStringLiteral("MedExp"), T}, {QStringLiteral("MedExpNum"), N}, {QStringLiteral("PenCont"), T},
            {QStringLiteral("PenContNum"), N}, {QStringLiteral("RACont"), T},
            {QStringLiteral("RAContNum"), N}, {QStringLiteral("SDate"), T}, {QStringLiteral("SDateNum"), T},
            {QStringLiteral("EDate"), T}, {QStringLiteral("EDateNum"), T}, {QStringLiteral("SITE"), T},
            {QStringLiteral("SITENum"), N}, {QStringLiteral("PAYE"), T}, {QStringLiteral("PAYENum"), N},
            {QStringLiteral("Total"), T}, {QStringLiteral("TotalNum"), N}, {QStringLiteral("EOE"), T},
        }},
        {QStringLiteral("IRP5Mon"), {
            {QStringLiteral("TypeAM"), T}, {QStringLiteral("Employee"), T}, {QStringLiteral("Age"), T},
            {QStringLiteral("AgeNum"), N}, {QStringLiteral("Sal"), T}, {QStringLiteral("SalNum"), N},
            {QStringLiteral("DirFees"), T}, {QStringLiteral("DirFeesNum"), N}, {QStringLiteral("TravAll"), T},
            {QStringLiteral("TravOne"), N}, {QStringLiteral("TravTwo"), N}, {QStringLiteral("Bonus"), T},
            {QStringLiteral("BonusNum"), N}, {QStringLiteral("MedExp"), T}, {QStringLiteral("MedExpNum"), N},
            {QStringLiteral("PenCont"), T}, {QStringLiteral("PenContNum"), N}, {QStringLiteral("RACont"), T},
            {QStringLiteral("RAContNum"), N}, {QStringLiteral("SDate"), T}, {QStringLiteral("SDateNum"), T},
            {QStringLiteral("EDate"), T}, {QStringLiteral("EDateNum"), T}, {QStringLiteral("Total"), T},
            {QStringLiteral("TotalNum"), N}, {QStringLiteral("UIFEMPE"), T},
            {QStringLiteral("UIFEMPENum"), N}, {QStringLiteral("UIFEMPR"), T},
            {QStringLiteral("UIFEMPRNum"), N}, {QStringLiteral("SDL"), T}, {QStringLiteral("SDLNum"), N},
            {QStringLiteral("EOE"), T},
        }},
        {QStringLiteral("IRP5Week"), {
            {QStringLiteral("TypeAM"), T}, {QStringLiteral("Employee"), T}, {QStringLiteral("Age"), T},
            {QStringLiteral("AgeNum"), N}, {QStringLiteral("Sal"), T}, {QStringLiteral("SalNum"), N},
            {QStringLiteral("DirFees"), T}, {QStringLiteral("DirFeesNum"), N}, {QStringLiteral("TravAll"), T},
            {QStringLiteral("RecBefNum"), N}, {QStringLiteral("Bonus"), T}, {QStringLiteral("BonusNum"), N},
            {QStringLiteral("MedExp"), T}, {QStringLiteral("MedExpNum"), N}, {QStringLiteral("PenCont"), T},
            {QStringLiteral("PenContNum"), N}, {QStringLiteral("RACont"), T},
            {QStringLiteral("RAContNum"), N}, {QStringLiteral("SDate"), T}, {QStringLiteral("SDateNum"), T},
            {QStringLiteral("EDate"), T}, {QStringLiteral("EDateNum"), T}, {QStringLiteral("Total"), T},
            {QStringLiteral("TotalNum"), N}, {QStringLiteral("UIFEMPE"), T},
            {QStringLiteral("UIFEMPENum"), N}, {QStringLiteral("UIFEMPR"), T},
            {QStringLiteral("UIFEMPRNum"), N}, {QStringLiteral("SDL"), T}, {QStringLiteral("SDLNum"), N},
            {QStringLiteral("EOE"), T},
        }},
        {QStringLiteral("IRP5Day"), {
            {QStringLiteral("TypeAM"), T}, {QStringLiteral("Employee"), T}, {QStringLiteral("Age"), T},
            {QStringLiteral("AgeNum"), N}, {QStringLiteral("Sal"), T}, {QStringLiteral("SalNum"), N},
            {QStringLiteral("DirFees"), T}, {QStringLiteral("DirFeesNum"), N}, {QStringLiteral("TravAll"), T},
            {QStringLiteral("RecBefNum"), N}, {QStringLiteral("Bonus"), T}, {QStringLiteral("BonusNum"), N},
            {QStringLiteral("MedExp"), T}, {QStringLiteral("MedExpNum"), N}, {QStringLiteral("PenCont"), T},
            {QStringLiteral("PenContNum"), N}, {QStringLiteral("RACont"), T},
            {QStringLiteral("RAContNum"), N}, {QStringLiteral("Total"), T}, {QStringLiteral("TotalNum"), N},
            {QStringLiteral("UIFEMPE"), T}, {QStringLiteral("UIFEMPENum"), N}, {QStringLiteral("UIFEMPR"), T},
            {QStringLiteral("UIFEMPRNum"), N}, {QStringLiteral("SDL"), T}, {QStringLiteral("SDLNum"), N},
            {QStringLiteral("EOE"), T},
        }},
        {QStringLiteral("compcar"), {
            {QStringLiteral("TPName"), T}, {QStringLiteral("FBCC1"), N}, {QStringLiteral("FBCC5"), N},
            {QStringLiteral("FBCC2"), T}, {QStringLiteral("FBCC3"), T}, {QStringLiteral("FBANS1"), N},
            {QStringLiteral("FBANS2"), N},
        }},
        {QStringLiteral("CarComparison"), {
            {QStringLiteral("TPName"), T}, {QStringLiteral("PTInc"), N}, {QStringLiteral("PTComit"), N},
            {QStringLiteral("CarVal"), N}, {QStringLiteral("TaxAmount"), N},
            {QStringLiteral("TaxAmount2"), N}, {QStringLiteral("TaxComit1"), N},
            {QStringLiteral("TaxComit2"), N}, {QStringLiteral("YesNo"), T}, {QStringLiteral("OrigVal"), N},
            {QStringLiteral("AllRec"), N}, {QStringLiteral("CloseKM"), N}, {QStringLiteral("OpenKM"), N},
            {QStringLiteral("BussKM"), N}, {QStringLiteral("FuelOil"), N}, {QStringLiteral("RepMain"), N},
            {QStringLiteral("InsLic"), N}, {QStringLiteral("OtherExp"), N}, {QStringLiteral("WearTear"), N},
            {QStringLiteral("LeasePay"), N}, {QStringLiteral("TaxComit3"), N},
        }},
        {QStringLiteral("traveldeduction"), {
            {QStringLiteral("TPName"), T}, {QStringLiteral("CARNO"), N}, {QStringLiteral("mta01"), T},
            {QStringLiteral("mta04"), N}, {QStringLiteral("mta05"), N}, {QStringLiteral("mta06"), N},
            {QStringLiteral("mta07"), N}, {QStringLiteral("tadeduction"), N}, {QStringLiteral("MTD"), N},
            {QStringLiteral("MBD"), N}, {QStringLiteral("mpd"), N}, {QStringLiteral("mta08"), N},
            {QStringLiteral("mta09"), N}, {QStringLiteral("mta10"), N}, {QStringLiteral("mta11"), N},
            {QStringLiteral("mta12"), N}, {QStringLiteral("mta13"), N}, {QStringLiteral("totcost"), N},
            {QStringLiteral("pu"), N}, {QStringLiteral("mta03"), N}, {QStringLiteral("mta14"), N},
            {QStringLiteral("cv"), N}, {QStringLiteral("fce"), N}, {QStringLiteral("fc"), N},
            {QStringLiteral("mc"), N}, {QStringLiteral("tatc"), N}, {QStringLiteral("FCDet"), T},
            {QStringLiteral("MCDet"), T}, {QStringLiteral("DateStart"), T}, {QStringLiteral("DateEnd"), T},
        }},
        {QStringLiteral("CompHouse"), {
            {QStringLiteral("TPName"), T}, {QStringLiteral("Salary"), N}, {QStringLiteral("Rooms"), N},
            {QStringLiteral("Rent"), N}, {QStringLiteral("Period"), N}, {QStringLiteral("Amount"), N},
            {QStringLiteral("Furniture"), T}, {QStringLiteral("Power"), T},
        }},
    };
    // clang-format on
}

} // namespace

const StagingColumn* StagingTable::Find(QStringView column) const {
    for (const StagingColumn& c : columns) {
        if (c.name == column)
            return &c;
    }
    return nullptr;
}

const std::vector<StagingTable>& StagingTables() {
    static const std::vector<StagingTable> tables = MakeTables();
    return tables;
}

const StagingTable* FindStagingTable(QStringView table) {
    for (const StagingTable& t : StagingTables()) {
        if (t.name == table)
            return &t;
    }
    return nullptr;
}

} // namespace salvero
