#pragma once

#include <QString>

#include <vector>

namespace salvero {

struct AppPaths;

// Makes the user's data folder ready at start-up, when the data lives apart from a read-only application
// folder (AppPaths::SeparateDataFolder); otherwise only gives the databases of the application folder any
// table, field or record a newer release added. In the data folder:
//  - Settings.mdb and Crysprin.mdb that are absent are copied from the application folder, or made from the
//    schemas there (Settings.sql, Crysprin.sql) when no copy can be had; each file appears whole under its
//    name or not at all, so a second copy of the program starting at the same moment finds a whole file;
//  - those already there are given any table, field or record a newer release added; no stored value is
//    changed;
//  - the About preference (Salvero2010.ini) is copied from the application folder when it is there.
// A user's existing file is never replaced. Returns a warning for each file or folder that could not be
// made, naming it and saying what to do (the platform shows them: DataFolderMessages); the program opens
// regardless.
std::vector<QString> PrepareDataFolder(const AppPaths& paths);

} // namespace salvero
