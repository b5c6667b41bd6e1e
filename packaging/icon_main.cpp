// salvero-icon FOLDER
// Writes the program's icon for the desktop's icon theme, FOLDER/<N>x<N>/apps/salvero2010.png at the sizes
// menus and launchers ask for. The build runs it; it needs no display.
#include "platform/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: salvero-icon FOLDER\n";
        return 2;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QDir(args[1]).filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = QDir(dir).filePath(QStringLiteral("salvero2010.png"));
        if (!QDir().mkpath(dir) || !salvero::ProgramIconImage(size).save(file, "PNG")) {
            err << "salvero-icon: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
