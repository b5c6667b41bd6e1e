#include "platform/AppPaths.h"
#include "platform/MessagePresenter.h"
#include "shell/MainWindow.h"
#include "shell/SharedState.h"

#include <QApplication>
#include <QPrinter>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Salvero 2010"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(SALVERO_VERSION_MAJOR)
                                            .arg(SALVERO_VERSION_MINOR)
                                            .arg(SALVERO_VERSION_PATCH));

    const salvero::AppPaths paths{QCoreApplication::applicationDirPath()};
    salvero::BoxMessagePresenter presenter;
    salvero::SharedState state;
    QPrinter printer; // the one printer the program prints with, as chosen in Printer Setup

    salvero::MainWindow window(state, paths, presenter, printer);
    window.StartUp();
    return QApplication::exec();
}
