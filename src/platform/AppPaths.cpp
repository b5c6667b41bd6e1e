/*
 * Works out where the program reads its installed files and where it writes data and preferences.
 * ChooseAppPaths decides whether data leaves the application folder, and SetInstalledFolders adds
 * the office and shared folders. File searches these folders in order. AdoptOldPreferences copies
 * an older preference file into the configuration folder once.
 */
#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace salvero {
namespace {

QString InFolder(const QString& dir, const QString& name) {
    QString file = name;
    // Leading slashes and backslashes are removed because QDir::filePath returns an absolute name
    // unchanged; a name such as \comphosE.rpt thus lands inside dir.
    while (file.startsWith(QLatin1Char('\\')) || file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    return QDir(dir).filePath(file);
}

} // namespace

QString AppPaths::File(const QString& name) const {
    // The search order is office, application, shared, and empty folders are skipped. When no copy
    // exists, the application folder's path is answered although the file is missing.
    for (const QString* dir : {&officeDir, &appDir, &sharedDir}) {
        if (dir->isEmpty())
            continue;
        const QString file = InFolder(*dir, name);
        if (QFileInfo(file).isFile())
            return file;
    }
    return InFolder(appDir, name);
}

QString AppPaths::DataFile(const QString& name) const {
    return InFolder(DataDir(), name);
}

QString AppPaths::AboutPreferenceFile() const {
    return InFolder(configDir.isEmpty() ? DataDir() : configDir, QStringLiteral("Salvero2010.ini"));
}

bool AppPaths::SeparateDataFolder() const {
    return !dataDir.isEmpty() && QDir(dataDir) != QDir(appDir);
}

bool FolderIsWritable(const QString& dir) {
    const QFileInfo info(dir);
    return info.isDir() && info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

namespace {

// PREFIX/bin: the programs installed among the system's others.
bool InBinFolder(const QString& appDir) {
    return QFileInfo(QDir::cleanPath(appDir)).fileName() == QLatin1String("bin");
}

} // namespace

AppPaths ChooseAppPaths(const QString& appDir, const QString& userDataDir, const QString& userConfigDir) {
    AppPaths paths{appDir, {}, {}, {}, {}};
    // Example: /usr/bin ends in bin, so data and preferences go to the user's folders even when
    // root could write there.
    if (InBinFolder(appDir) || !FolderIsWritable(appDir)) {
        paths.dataDir = userDataDir;
        paths.configDir = userConfigDir;
    }
    return paths;
}

void AdoptOldPreferences(const AppPaths& paths) {
    if (paths.configDir.isEmpty())
        return;
    const QString now = paths.AboutPreferenceFile();
    const QString before = paths.DataFile(QStringLiteral("Salvero2010.ini"));
    // Nothing is copied when the new file already exists, the old one is not a file, or the
    // configuration folder cannot be made; a failed copy is not reported.
    if (QFileInfo::exists(now) || !QFileInfo(before).isFile() || !QDir().mkpath(paths.configDir))
        return;
    QFile::copy(before, now);
}

void SetInstalledFolders(AppPaths& paths) {
    const QString prefix =
        QDir::cleanPath(paths.appDir + (InBinFolder(paths.appDir) ? QStringLiteral("/..") : QStringLiteral("/../..")));
    const QString configuration = QFileInfo(prefix).fileName() == QLatin1String("usr")
                                      ? QDir::cleanPath(prefix + QStringLiteral("/../etc"))
                                      : prefix + QStringLiteral("/etc");
    paths.officeDir = configuration + QStringLiteral("/salvero2010");
    paths.sharedDir = prefix + QStringLiteral("/share/salvero2010");
}

} // namespace salvero
