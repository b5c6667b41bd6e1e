/*
 * Builds the field lists that fill the vehicle printouts' staging records, as name-value pairs
 * taken from the values a window already holds. CompCarRecord branches on the year's company car
 * rule and TravelDeductionRecord on whether accurate records were kept, each returning only that
 * branch's fields; CarComparisonRecord returns one fixed list. Small text helpers turn coded flags
 * into the words the templates print, and CarAllowanceTemplate applies the same records test as
 * TravelDeductionRecord, so the chosen template matches the fields written.
 */
#include "vehicle/VehiclePrint.h"

#include "taxrules/DayDate.h"
#include "taxrules/Rounding.h"
#include "taxrules/TaxYearFacts.h"

namespace salvero {
namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A name never typed is an empty text: the table's text fields hold no null.
QString Name(const QString& employeeName) {
    return employeeName.isNull() ? QStringLiteral("") : employeeName;
}

} // namespace

QString PaidByText(double paidBy) {
    // Compares exactly against 1.0, so a stored 0.0, 2.0 or 0.999 all print as Employee.
    return paidBy == 1.0 ? QStringLiteral("Employer") : QStringLiteral("Employee");
}

QString MaintenancePlanText(double maintenancePlan) {
    return maintenancePlan == 1.0 ? QStringLiteral("Yes") : QStringLiteral("No");
}

std::vector<StagingField> CompCarRecord(const TaxYearFacts& year, const CompCarValues& car,
                                        const QString& employeeName) {
    // Any rule other than the determined value, the first and second car rates included, falls
    // through to the shorter list below.
    if (year.CompanyCar == CompanyCarRule::DeterminedValueInclVat) {
        // The year's reduction is held as a fraction and printed as a percent, e.g. 0.15 gives 15;
        // a figure KnownFigure rejects prints as 0.
        const double heldPct =
            KnownFigure(year.CarHeldYearReduction) ? year.CarHeldYearReduction * 100.0 : 0.0;
        // The order here is the order the record's fields are listed in; FBCC5 comes after the
        // rate, not second as in the other rule's list.
        return {
            {QStringLiteral("TPName"), Name(employeeName)},
            {QStringLiteral("FBYear"), QString::fromUtf8(year.Label)},
            {QStringLiteral("FBCC1"), car.CompCarValue},
            {QStringLiteral("FBPlan"), MaintenancePlanText(car.MaintenancePlan)},
            {QStringLiteral("FBHeld"), car.YearsHeld},
            {QStringLiteral("FBHeldPct"), heldPct},
            {QStringLiteral("FBDetVal"), car.DeterminedValue},
            {QStringLiteral("FBRate"), car.CarRatePct},
            {QStringLiteral("FBCC5"), car.PeriodOfUse},
            {QStringLiteral("FBANS1"), car.CompCarTaxable1},
            {QStringLiteral("FBPayePct"), car.PayeSharePct},
            {QStringLiteral("FBPaye"), car.CompCarPayeAmount},
        };
    }
    // Only FBCC2 and FBCC3 carry text: the paid-by flags become Employer or Employee, and the
    // other figures go in unchanged.
    return {
        {QStringLiteral("TPName"), Name(employeeName)},
        {QStringLiteral("FBCC1"), car.CompCarValue},
        {QStringLiteral("FBCC5"), car.PeriodOfUse},
        {QStringLiteral("FBCC2"), PaidByText(car.FuelPaidBy)},
        {QStringLiteral("FBCC3"), PaidByText(car.MaintenancePaidBy)},
        {QStringLiteral("FBANS1"), car.CompCarTaxable1},
        {QStringLiteral("FBANS2"), car.CompCarTaxable2},
    };
}

const char* CarAllowanceTemplate(const TravelSlot& allowanceSlot) {
    // Only exactly 1 selects the actual-cost template; 0 and any other stored value, such as 2 or
    // -1, fall to the deemed one.
    return allowanceSlot.AccurateRecordsKept == 1 ? CarAllowanceActualTemplate : CarAllowanceDeemedTemplate;
}

QString FuelCostsText(std::int16_t includeFuelCosts) {
    // Any non-zero flag counts as included, unlike the records flag, which must be exactly 1.
    return includeFuelCosts != 0 ? QStringLiteral("Fuel costs") : QStringLiteral("Fuel costs not included");
}

QString MaintenanceCostsText(std::int16_t includeMaintenanceCosts) {
    return includeMaintenanceCosts != 0 ? QStringLiteral("Maintenance costs")
                                        : QStringLiteral("Maintenance costs not included");
}

std::vector<StagingField> TravelDeductionRecord(const TravelValues& travel, int periodStart, int periodEnd,
                                                const QString& employeeName) {
    // References into travel, read only; the record reflects the allowance slot and result as they
    // stand at the call.
    const TravelSlot& slot = travel.AllowanceSlot;
    const TravelResult& result = travel.Result;
    // CARNO is written as the number 1, and the common fields lead, so every record starts with
    // the same eleven.
    std::vector<StagingField> fields{
        {QStringLiteral("TPName"), Name(employeeName)},
        {QStringLiteral("CARNO"), 1.0},
        {QStringLiteral("mta01"), Text(travel.CarDescription)},
        {QStringLiteral("mta04"), slot.AllowanceReceived},
        {QStringLiteral("mta05"), slot.CloseKmReading},
        {QStringLiteral("mta06"), slot.OpenKmReading},
        {QStringLiteral("mta07"), slot.BusinessKmRecorded},
        {QStringLiteral("tadeduction"), result.DeductionClaim},
        {QStringLiteral("MTD"), result.TotalDistance},
        {QStringLiteral("MBD"), result.BusinessDistance},
        {QStringLiteral("mpd"), result.PrivateDistance},
    };
    // The test must match CarAllowanceTemplate's: with accurate records the actual-cost fields are
    // appended, otherwise the deemed-cost ones, so the template run finds its own fields filled.
    if (slot.AccurateRecordsKept == 1) {
        fields.insert(fields.end(), {
                                        {QStringLiteral("mta08"), slot.FuelOilCost},
                                        {QStringLiteral("mta09"), slot.RepairsMaintenanceCost},
                                        {QStringLiteral("mta10"), slot.InsuranceLicenceCost},
                                        {QStringLiteral("mta11"), slot.OtherExpenses},
                                        {QStringLiteral("mta12"), slot.WearAndTear},
                                        {QStringLiteral("mta13"), slot.LeasePayments},
                                        {QStringLiteral("totcost"), result.TotalCosts},
                                        {QStringLiteral("pu"), result.PrivateUse},
                                    });
    } else {
        // The period bounds arrive as the ints FormatDayDate takes and are turned into text; the
        // include flags print as words through the helpers above.
        fields.insert(fields.end(),
                      {
                          {QStringLiteral("mta03"), slot.VehicleValue},
                          {QStringLiteral("mta14"), slot.PeriodDays},
                          {QStringLiteral("cv"), result.ScaleFixedCost},
                          {QStringLiteral("fce"), result.FixedCentsPerKm},
                          {QStringLiteral("fc"), result.FuelCentsPerKm},
                          {QStringLiteral("mc"), result.MaintenanceCentsPerKm},
                          {QStringLiteral("tatc"), result.TotalCentsPerKm},
                          {QStringLiteral("FCDet"), FuelCostsText(travel.IncludeFuelCosts)},
                          {QStringLiteral("MCDet"), MaintenanceCostsText(travel.IncludeMaintenanceCosts)},
                          {QStringLiteral("DateStart"), Text(FormatDayDate(periodStart))},
                          {QStringLiteral("DateEnd"), Text(FormatDayDate(periodEnd))},
                      });
    }
    return fields;
}

QString AccurateRecordsText(std::int16_t accurateRecordsKept) {
    // Exactly 1 gives Yes; every other value, 0 included, prints No.
    return accurateRecordsKept == 1 ? QStringLiteral("Yes") : QStringLiteral("No");
}

std::vector<StagingField> CarComparisonRecord(const TravelValues& travel, const CarComparisonValues& window,
                                              const QString& employeeName) {
    // The comparison slot, not the allowance slot the deduction record uses, supplies the entries
    // below.
    const TravelSlot& slot = travel.ComparisonSlot;
    // The six tax and taxable-amount figures print in whole Rand, as the window shows them.
    return {
        {QStringLiteral("TPName"), Name(employeeName)},
        {QStringLiteral("PTInc"), travel.PresentTaxableIncome},
        {QStringLiteral("PTComit"), IntFloor(window.PresentTaxCommitment)},
        {QStringLiteral("CarVal"), travel.ComparisonCarValue},
        {QStringLiteral("TaxAmount"), IntFloor(window.CarTaxableAmount1)},
        {QStringLiteral("TaxAmount2"), IntFloor(window.CarTaxableAmount2)},
        {QStringLiteral("TaxComit1"), IntFloor(window.TaxCommitment1)},
        {QStringLiteral("TaxComit2"), IntFloor(window.TaxCommitment2)},
        {QStringLiteral("YesNo"), AccurateRecordsText(slot.AccurateRecordsKept)},
        {QStringLiteral("OrigVal"), slot.VehicleValue},
        {QStringLiteral("AllRec"), slot.AllowanceReceived},
        {QStringLiteral("CloseKM"), slot.CloseKmReading},
        {QStringLiteral("OpenKM"), slot.OpenKmReading},
        {QStringLiteral("BussKM"), slot.BusinessKmRecorded},
        {QStringLiteral("FuelOil"), slot.FuelOilCost},
        {QStringLiteral("RepMain"), slot.RepairsMaintenanceCost},
        {QStringLiteral("InsLic"), slot.InsuranceLicenceCost},
        {QStringLiteral("OtherExp"), slot.OtherExpenses},
        {QStringLiteral("WearTear"), slot.WearAndTear},
        {QStringLiteral("LeasePay"), slot.LeasePayments},
        {QStringLiteral("TaxComit3"), IntFloor(window.TaxCommitment3)},
    };
}

} // namespace salvero
