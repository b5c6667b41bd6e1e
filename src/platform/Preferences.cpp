#include "platform/Preferences.h"

#include "platform/Translation.h"

#include <QFileInfo>
#include <QSettings>

namespace salvero {

bool WritePreference(const QString& iniFile, const QString& key, const QVariant& value, QString* error) {
    // QSettings writes nothing and says little on a read-only file or folder: ask first, to name it.
    const QFileInfo info(iniFile);
    if (info.exists() ? !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable()) {
        if (error)
            *error = info.exists() ? Tr("the file is read-only") : Tr("the folder is read-only or missing");
        return false;
    }
    QSettings settings(iniFile, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        if (error)
            *error = settings.status() == QSettings::AccessError ? Tr("the file cannot be written")
                                                                   : Tr("the file is damaged");
        return false;
    }
    return true;
}

} // namespace salvero
