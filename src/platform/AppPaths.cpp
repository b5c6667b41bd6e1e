#include "platform/AppPaths.h"

#include <QDir>

namespace salvero {

QString AppPaths::File(const QString& name) const {
    QString file = name;
    while (file.startsWith(QLatin1Char('\\')) || file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    return QDir(appDir).filePath(file);
}

} // namespace salvero
