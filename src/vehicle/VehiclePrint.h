#pragma once

#include "store/StagingStore.h"
#include "vehicle/CarComparison.h"
#include "vehicle/CompanyCar.h"
#include "vehicle/Travel.h"

#include <QString>

#include <cstdint>
#include <vector>

// The three vehicle printouts: for each, the staging table it overwrites, the template the report engine
// runs and the preview window's title, and the record built from the values the window holds. The record
// builders are pure: they read the values they are given and touch no database.
namespace salvero {

// ---- the company car: table compcar, "\compcar.rpt" ----

inline constexpr char CompCarTable[] = "compcar";
inline constexpr char CompCarTemplate[] = "\\compcar.rpt";
inline constexpr char CompCarPreviewTitle[] =
    "Company Motor Vehicle - To export printout click on the suitcase button or goto Help";

// "Employer" when the cost is paid by the employer (1); every other value prints as the employee.
QString PaidByText(double paidBy);

// "Yes" when the car came with a maintenance plan (1), "No" otherwise.
QString MaintenancePlanText(double maintenancePlan);

// The compcar record of `year`'s rule, with the figures as last computed:
// - first and second car rates: TPName, FBCC1 (car value), FBCC5 (months), FBCC2 (fuel paid by), FBCC3
//   (maintenance paid by), FBANS1 and FBANS2 (the two taxable amounts), in that order;
// - the determined value: TPName, FBYear (the year's label), FBCC1 (the value including VAT), FBPlan (a
//   maintenance plan, "Yes" or "No"), FBHeld (the full years the employer held the car), FBHeldPct (the
//   reduction for each, percent; 0 where the year gives none and no year was held), FBDetVal (the value
//   after the reductions), FBRate (the monthly rate, percent), FBCC5 (months), FBANS1 (the taxable amount),
//   FBPayePct (the share for PAYE, percent) and FBPaye (its amount).
// Only the fields of the rule are returned: the other rule's fields keep what the table holds.
std::vector<StagingField> CompCarRecord(const TaxYearFacts& year, const CompCarValues& car,
                                        const QString& employeeName);

// ---- the travel allowance: table traveldeduction, "\caeprk.rpt" or "\caepnrk.rpt" ----

inline constexpr char TravelDeductionTable[] = "traveldeduction";
inline constexpr char CarAllowanceActualTemplate[] = "\\caeprk.rpt";
inline constexpr char CarAllowanceDeemedTemplate[] = "\\caepnrk.rpt";
inline constexpr char CarAllowancePreviewTitle[] =
    "Car Allowance - To export printout click on the suitcase button or goto Kestrum Help";

// The actual-cost template when the allowance slot says accurate records were kept (1), the deemed-cost
// template otherwise.
const char* CarAllowanceTemplate(const TravelSlot& allowanceSlot);

// "Fuel costs" / "Fuel costs not included" and "Maintenance costs" / "Maintenance costs not included" as
// the include flags say.
QString FuelCostsText(std::int16_t includeFuelCosts);
QString MaintenanceCostsText(std::int16_t includeMaintenanceCosts);

// The fields of the traveldeduction record for the allowance slot and the shared result as they stand:
// first TPName, CARNO (always 1), the car description, the allowance, the three kilometre entries, the
// claim and the three distances; then, with accurate records kept, the six actual costs, their total and
// the private use; otherwise the vehicle value, the period's days, the scale's fixed cost, the four
// cents-per-km rates, the two include texts and the period dates as dd/mm/yyyy. Only the fields of the
// case are returned: the other case's fields keep what the table holds.
std::vector<StagingField> TravelDeductionRecord(const TravelValues& travel, int periodStart, int periodEnd,
                                                const QString& employeeName);

// ---- the car comparison: table CarComparison, "\CarComp.rpt" ----

inline constexpr char CarComparisonTable[] = "CarComparison";
inline constexpr char CarComparisonTemplate[] = "\\CarComp.rpt";
inline constexpr char CarComparisonPreviewTitle[] =
    "Car Comparison - To export printout click on the suitcase button or goto Kestrum Help";

// "Yes" when the comparison slot says accurate records were kept (1), "No" otherwise.
QString AccurateRecordsText(std::int16_t accurateRecordsKept);

// Every field of the CarComparison record: the present income and the car value as entered, the six tax
// and taxable-amount figures cut down to whole Rand (floor), and the comparison slot's entries unchanged.
std::vector<StagingField> CarComparisonRecord(const TravelValues& travel, const CarComparisonValues& window,
                                              const QString& employeeName);

} // namespace salvero
