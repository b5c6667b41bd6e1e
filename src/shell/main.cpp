#include "shell/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Salvero 2010"));
    salvero::MainWindow window;
    window.show();
    return QApplication::exec();
}
