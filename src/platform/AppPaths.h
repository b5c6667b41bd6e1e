#pragma once

#include <QString>

namespace salvero {

// The application folder and the files the installation keeps in it. Computed once in main() from the
// program's own folder; tests point it at a temporary folder.
struct AppPaths {
    QString appDir;

    QString File(const QString& name) const; // a name such as "\\Crysprin.mdb" or "comphosE.rpt"
    QString SettingsDatabase() const { return File(QStringLiteral("Settings.mdb")); }
    QString ReportDatabase() const { return File(QStringLiteral("Crysprin.mdb")); }
    QString HelpFile() const { return File(QStringLiteral("Salvero2010.hlp")); }
    QString AboutPreferenceFile() const { return File(QStringLiteral("Salvero2010.ini")); }
};

} // namespace salvero
