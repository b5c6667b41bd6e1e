#pragma once

#include "housing/CompanyHouse.h"
#include "store/StagingStore.h"

#include <QString>

#include <vector>

// The company house printout (CompHousePrint): the record of staging table CompHouse, run through
// "\comphosE.rpt".
namespace salvero {

inline constexpr char CompHouseTable[] = "CompHouse";
inline constexpr char CompHouseTemplate[] = "\\comphosE.rpt";
inline constexpr char CompHousePreviewTitle[] =
    "Company House - To export printout click on the suitcase button or goto Kestrum Help";

// The texts of the rate the calculation applied: "Furnished accomodation" only for furnishing 2; with
// neither box ticked (0) the unfurnished rate applies, and the printout says so.
QString FurnitureText(double houseFurnishing);
// "Power supplied" only when the employer pays (2); otherwise the rate of power not supplied applies.
QString PowerText(double housePowerPaidBy);

// The fields of the CompHouse record in the order they are written: TPName, Salary, Rooms, Rent, Period,
// Amount, Furniture, Power. The amount is the one the last calculation left, negative or not.
std::vector<StagingField> CompHouseRecord(const HouseValues& house, const QString& employeeName);

} // namespace salvero
