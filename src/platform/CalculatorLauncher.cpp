/*
 * Finds and starts a desktop calculator without waiting for it: DesktopCalculatorPrograms gives
 * the platform's candidate names, and StartDesktopCalculator tries them in order until one starts
 * detached.
 */
#include "platform/CalculatorLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace salvero {

QStringList DesktopCalculatorPrograms() {
#ifdef Q_OS_WIN
    return {QStringLiteral("CALC")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
            QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
#endif
}

bool StartDesktopCalculator(const QStringList& programs) {
    for (const QString& program : programs) {
        // A bare name is looked up on the search path, which yields an empty path when nothing is
        // found.
        const QString path =
            program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
        if (path.isEmpty() || !QFileInfo(path).isExecutable())
            continue;
        // A start that fails moves on to the next candidate.
        if (QProcess::startDetached(path, {}))
            return true;
    }
    return false;
}

} // namespace salvero
