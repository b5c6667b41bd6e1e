#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace salvero {
namespace {

QString InFolder(const QString& dir, const QString& name) {
    QString file = name;
    while (file.startsWith(QLatin1Char('\\')) || file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    return QDir(dir).filePath(file);
}

} // namespace

QString AppPaths::File(const QString& name) const {
    return InFolder(appDir, name);
}

QString AppPaths::DataFile(const QString& name) const {
    return InFolder(DataDir(), name);
}

bool AppPaths::SeparateDataFolder() const {
    return !dataDir.isEmpty() && QDir(dataDir) != QDir(appDir);
}

bool FolderIsWritable(const QString& dir) {
    const QFileInfo info(dir);
    return info.isDir() && info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

AppPaths ChooseAppPaths(const QString& appDir, const QString& userDataDir) {
    AppPaths paths{appDir, {}};
    if (!FolderIsWritable(appDir))
        paths.dataDir = userDataDir;
    return paths;
}

} // namespace salvero
