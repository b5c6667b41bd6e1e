#include "platform/AppPaths.h"
#include "platform/FocusStyle.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgramIcon.h"
#include "platform/Translation.h"
#include "shell/MainWindow.h"
#include "shell/SharedState.h"
#include "store/DataFolder.h"

#include <QApplication>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new salvero::FocusVisibleStyle); // the application owns it
    QApplication::setApplicationName(QStringLiteral("Salvero 2010"));
    QApplication::setWindowIcon(salvero::ProgramIcon());
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(SALVERO_VERSION_MAJOR)
                                            .arg(SALVERO_VERSION_MINOR)
                                            .arg(SALVERO_VERSION_PATCH));

    // A read-only (installed) application folder keeps each user's databases in a folder of their own.
    const salvero::AppPaths paths =
        salvero::ChooseAppPaths(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const std::vector<salvero::Message> dataProblems = salvero::PrepareDataFolder(paths);
    // The user's language from the settings file, else the system's; English when it cannot be loaded.
    salvero::InstallLanguage(salvero::ChooseLanguage(paths.AboutPreferenceFile(), QLocale::system()));
    salvero::BoxMessagePresenter presenter;
    salvero::SharedState state;
    QPrinter printer; // the one printer the program prints with, as chosen in Printer Setup
    printer.setPageSize(QPageSize(QPageSize::A4)); // South African paper, until Printer Setup says otherwise

    salvero::MainWindow window(state, paths, presenter, printer);
    window.StartUp();
    for (const salvero::Message& problem : dataProblems) // told over the open window, which stays usable
        presenter.Show(&window, problem);
    return QApplication::exec();
}
