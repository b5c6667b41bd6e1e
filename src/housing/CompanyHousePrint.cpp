/*
 * Builds the field list written for the company house printout from the house values and the
 * employee's name. The furnishing and power choices are turned into the texts the printout shows.
 */
#include "housing/CompanyHousePrint.h"

namespace salvero {

QString FurnitureText(double houseFurnishing) {
    // Only the value 2 counts as furnished; 0 (nothing chosen) and 1 both give the unfurnished
    // text, matching the rate choice.
    return houseFurnishing == 2.0 ? QStringLiteral("Furnished accomodation")
                                  : QStringLiteral("Unfurnished accomodation");
}

QString PowerText(double housePowerPaidBy) {
    return housePowerPaidBy == 2.0 ? QStringLiteral("Power supplied") : QStringLiteral("Power not supplied");
}

std::vector<StagingField> CompHouseRecord(const HouseValues& house, const QString& employeeName) {
    return {
        {QStringLiteral("TPName"), employeeName},
        {QStringLiteral("Salary"), house.HouseSalary},
        {QStringLiteral("Rooms"), house.HouseRooms},
        {QStringLiteral("Rent"), house.HouseRent},
        {QStringLiteral("Period"), house.HousePeriod},
        {QStringLiteral("Amount"), house.HouseTaxableAmount},
        {QStringLiteral("Furniture"), FurnitureText(house.HouseFurnishing)},
        {QStringLiteral("Power"), PowerText(house.HousePowerPaidBy)},
    };
}

} // namespace salvero
