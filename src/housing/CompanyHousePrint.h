#pragma once

#include "housing/CompanyHouse.h"
#include "store/StagingStore.h"

#include <QString>

#include <vector>

class QWidget;

// The company house printout: the record of staging table CompHouse and the run of "\comphosE.rpt".
namespace salvero {

struct SharedState;
struct AppPaths;
class MessagePresenter;
class ReportEngine;

inline constexpr char CompHouseTable[] = "CompHouse";
inline constexpr char CompHouseTemplate[] = "\\comphosE.rpt";
inline constexpr char CompHousePreviewTitle[] =
    "Company House - To export printout click on the suitcase button or goto Kestrum Help";

// "Unfurnished accomodation" for furnishing 1; every other choice, none included, prints as furnished.
QString FurnitureText(double houseFurnishing);
// "Power not supplied" when the employee pays (1); every other choice prints as supplied.
QString PowerText(double housePowerPaidBy);

// The fields of the CompHouse record in the order they are written: TPName, Salary, Rooms, Rent, Period,
// Amount, Furniture, Power. The amount is the one the last calculation left, negative or not.
std::vector<StagingField> CompHouseRecord(const HouseValues& house, const QString& employeeName);

// Under the hourglass: writes the CompHouse record into the staging database at state.ReportDatabasePath,
// then runs the report on `engine` with the application folder's comphosE.rpt, to the preview window
// (with its title) or to the printer as state.PrintDestination says. A record that cannot be written is
// told through `presenter` and no report is run. True when the report was printed or its preview opened.
bool CompHousePrint(const SharedState& state, const AppPaths& paths, const QString& employeeName,
                    ReportEngine& engine, MessagePresenter& presenter, QWidget* parent);

} // namespace salvero
