#pragma once

#include "housing/CompanyHouse.h"
#include "platform/Preferences.h"
#include "platform/ReportDestination.h"
#include "taxrules/TaxYear.h"
#include "vehicle/CompanyCar.h"
#include "vehicle/Travel.h"

#include <QString>

#include <cstdint>

namespace salvero {

// The tax year the program calculates: the one chosen under File > Tax Year and remembered in the
// preferences file `preferenceFile`, else (a new installation) the year a new installation starts with.
inline const TaxYearFacts& ProgramTaxYear(const QString& preferenceFile) {
    const TaxYearFacts* chosen = ReadTaxYearChoice(preferenceFile);
    return chosen ? *chosen : NewInstallationTaxYear;
}

// The values that outlive every window: owned by the application for the whole run and handed to the
// windows by reference. Windows read and write them field by field.
struct SharedState {
    // Set once at start-up, kept by the reset.
    QString ReportDatabasePath;        // the application folder's Crysprin.mdb
    QString SettingsDatabasePath;      // the application folder's Settings.mdb
    ReportDestination PrintDestination = ReportDestination::PreviewWindow; // set by the print panel
    bool ShowAboutAtStartup = true;
    // The tax year every window calculates: read from the preferences when the main window is made, changed
    // under File > Tax Year.
    const TaxYearFacts* Year = &NewInstallationTaxYear;

    // Put back to their initial values by ResetSharedState.
    HouseValues House;
    CompCarValues CompCar;
    TravelValues Travel;
};

// Puts the company house, company car and travel-allowance values back to their initial values (every
// figure 0, both cars' costs paid by the employer, both include flags ticked, no car description). The
// paths, the print destination and the About preference keep their values. Shows the hourglass.
void ResetSharedState(SharedState& state);

} // namespace salvero
