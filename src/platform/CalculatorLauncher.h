#pragma once

#include <QStringList>

// Starting the desktop's calculator program, without waiting for it.
namespace salvero {

// The calculator programs looked for on the search path, in order of preference.
QStringList DesktopCalculatorPrograms();

// Starts the first of the programs found on the search path (a name with a folder is taken as is);
// false when none could be started.
bool StartDesktopCalculator(const QStringList& programs);

} // namespace salvero
