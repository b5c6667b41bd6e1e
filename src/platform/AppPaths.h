#pragma once

#include <QString>

namespace salvero {

// The application folder and the files the installation keeps in it. Computed once in main() from the
// program's own folder; tests point it at a temporary folder.
//
// Two folders: the application folder holds the programs, the report templates, the help file and the
// database schemas; the data folder holds what the program writes (the two databases and the About
// preference). They are the same folder unless the application folder is read-only, as an installed
// program's is: then each user keeps the data in a folder of their own (see ChooseAppPaths).
//
// An installed program has two more folders it reads (InstalledFolders): the office's defaults (report
// templates, a new user's Settings.mdb), which an office may change and which win; and the shared data
// (help, schemas), which the program falls back on.
struct AppPaths {
    QString appDir;
    QString dataDir;   // empty: the application folder
    QString officeDir; // empty: none
    QString sharedDir; // empty: none
    QString configDir; // the user's preferences; empty: the data folder

    // The installed file `name` ("\\comphosE.rpt", "Settings.sql"): the office's copy, else the one in the
    // application folder, else the shared one; the application folder's name when none is there.
    QString File(const QString& name) const;
    QString DataFile(const QString& name) const; // in the data folder
    QString DataDir() const { return dataDir.isEmpty() ? appDir : dataDir; }
    // True when the data lives in a folder of the user's own, apart from the application folder.
    bool SeparateDataFolder() const;

    QString SettingsDatabase() const { return DataFile(QStringLiteral("Settings.mdb")); }
    QString ReportDatabase() const { return DataFile(QStringLiteral("Crysprin.mdb")); }
    QString HelpFile() const { return File(QStringLiteral("Salvero2010.hlp")); }
    // The preferences (the About box at start-up, the language, the main window's place, recent files).
    QString AboutPreferenceFile() const;
};

// True when this user may make and change files in `dir`. A folder whose owner may not write it counts as
// read-only even for an administrator, who could otherwise write through the mark (so a read-only install
// stays untouched when root runs the program).
bool FolderIsWritable(const QString& dir);

// The folders of one run: everything in `appDir` while it is writable (a portable or development folder);
// otherwise, and always for a program installed in PREFIX/bin (root's too), the data in `userDataDir` (the
// user's own data folder), the preferences in `userConfigDir` (the user's configuration folder; empty: with
// the data) and the rest in `appDir`.
AppPaths ChooseAppPaths(const QString& appDir, const QString& userDataDir, const QString& userConfigDir = {});

// Preferences kept in the data folder by an earlier release move to the configuration folder: read once from
// the old file, which is copied to the new place when there is none there yet (the old file stays as it is).
void AdoptOldPreferences(const AppPaths& paths);

// The office and shared folders of an installation whose application folder is `appDir`
// (PREFIX/bin, or PREFIX/lib/salvero2010 as earlier releases installed it): PREFIX/share/salvero2010 and the system configuration folder's salvero2010,
// which is /etc/salvero2010 for the prefix /usr and PREFIX/etc/salvero2010 otherwise.
void SetInstalledFolders(AppPaths& paths);

} // namespace salvero
