#include "housing/CompanyHousePrint.h"

#include "platform/AppPaths.h"
#include "platform/BusyCursor.h"
#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "shell/SharedState.h"
#include "store/StoreError.h"

#include <optional>

namespace salvero {

QString FurnitureText(double houseFurnishing) {
    return houseFurnishing == 1.0 ? QStringLiteral("Unfurnished accomodation")
                                  : QStringLiteral("Furnished accomodation");
}

QString PowerText(double housePowerPaidBy) {
    return housePowerPaidBy == 1.0 ? QStringLiteral("Power not supplied") : QStringLiteral("Power supplied");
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

bool CompHousePrint(const SharedState& state, const AppPaths& paths, const QString& employeeName,
                    ReportEngine& engine, MessagePresenter& presenter, QWidget* parent) {
    std::optional<StoreError> failed;
    {
        const BusyCursor busy;
        const StoreStatus written =
            WriteStagingRecord(state.ReportDatabasePath, QLatin1String(CompHouseTable),
                               CompHouseRecord(state.House, employeeName));
        if (written) {
            engine.SetReportFile(paths.File(QLatin1String(CompHouseTemplate)));
            if (state.PrintDestination == 0) {
                engine.SetPreviewTitle(QLatin1String(CompHousePreviewTitle));
                engine.SetDestination(ReportDestination::PreviewWindow);
            } else {
                engine.SetDestination(ReportDestination::Printer);
            }
            return engine.Run();
        }
        failed = written.Error();
    }
    // Told with the arrow back; the report is not run on a record that was not stored.
    ShowStoreError(presenter, parent, *failed, StagingWriteFailedText());
    return false;
}

} // namespace salvero
