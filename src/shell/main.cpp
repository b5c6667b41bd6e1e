#include "platform/AppPaths.h"
#include "platform/FocusStyle.h"
#include "platform/MessagePresenter.h"
#include "platform/PrinterSetup.h"
#include "platform/ProgramIcon.h"
#include "platform/StoreMessages.h"
#include "platform/Translation.h"
#include "shell/MainWindow.h"
#include "shell/SharedState.h"
#include "shell/TimingProbe.h"
#include "store/DataFolder.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

#define SALVERO_VERSION_TEXT                                                                                 \
    QT_STRINGIFY(SALVERO_VERSION_MAJOR) "." QT_STRINGIFY(SALVERO_VERSION_MINOR) "." QT_STRINGIFY(SALVERO_VERSION_PATCH)

const char* const kVersion =
    "salvero2010 (Salvero 2010) " SALVERO_VERSION_TEXT "\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

const char* const kHelp =
    "Usage: salvero2010 [OPTION]...\n"
    "South African employees' tax and remuneration calculator, tax year 2009/2010.\n"
    "\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "  -style NAME    the widget style to draw with (the desktop's by default)\n"
    "  FILE.csv       open the spreadsheet file as a payroll run\n"
    "\n"
    "The other options of Qt programs apply as well (-platform, -display, -reverse and so on).\n"
    "The batch tool salvero-calc runs the same calculators on whole files.\n";

// --help and --version answer on standard output without starting the program (no window, no display
// needed). Returns the exit status, or -1 to start the program.
int AnswerInformationOption(int argc, char** argv) {
    const char* text = nullptr;
    for (int i = 1; i < argc && !text; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            text = kHelp;
        else if (std::strcmp(argv[i], "--version") == 0)
            text = kVersion;
    }
    if (!text)
        return -1;
    const bool written = std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written)
        return 0;
    std::fprintf(stderr, "salvero2010: cannot write the output: %s\n", std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (const int status = AnswerInformationOption(argc, argv); status >= 0)
        return status;
    QApplication app(argc, argv);
    salvero::InstallTimingProbeIfAsked(&app);
    salvero::InstallFocusVisibleStyle();
    QApplication::setApplicationName(QStringLiteral("Salvero 2010"));
    QApplication::setWindowIcon(salvero::ProgramIcon());
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(SALVERO_VERSION_MAJOR)
                                            .arg(SALVERO_VERSION_MINOR)
                                            .arg(SALVERO_VERSION_PATCH));

    // A read-only (installed) application folder keeps each user's databases in a folder of their own.
    // Its preferences go to the user's configuration folder ($XDG_CONFIG_HOME/Salvero 2010).
    salvero::AppPaths paths =
        salvero::ChooseAppPaths(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    salvero::AdoptOldPreferences(paths);
    salvero::SetInstalledFolders(paths); // an office's templates and settings in /etc/salvero2010 win
    const std::vector<salvero::Message> dataProblems =
        salvero::DataFolderMessages(salvero::PrepareDataFolder(paths));
    // The user's language from the settings file, else the system's; English when it cannot be loaded.
    salvero::InstallLanguage(salvero::ChooseLanguage(paths.AboutPreferenceFile(), QLocale::system()));
    salvero::BoxMessagePresenter presenter;
    salvero::SharedState state;
    // The one printer the program prints with, as chosen in Printer Setup; built when first needed (the
    // print plug-in and the printer list are not needed for the first frame).
    salvero::ProgramPrinter printer;

    salvero::MainWindow window(state, paths, presenter, printer);
    window.StartUpAfterFirstFrame([&window, &presenter, &dataProblems] {
        for (const salvero::Message& problem : dataProblems) // told over the open window, which stays usable
            presenter.Show(&window, problem);
        // A spreadsheet file named on the command line (a file manager's "Open with") opens as a payroll run.
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        for (const QString& argument : arguments) {
            if (!argument.startsWith(QLatin1Char('-'))) {
                window.OpenPayrollFile(argument);
                break;
            }
        }
    });
    return QApplication::exec();
}
