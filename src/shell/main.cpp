#include "locale/MessageLanguage.h"
#include "platform/AppPaths.h"
#include "platform/FocusStyle.h"
#include "platform/MessagePresenter.h"
#include "platform/PrinterSetup.h"
#include "platform/ProgramIcon.h"
#include "kit/StoreMessages.h"
#include "platform/Translation.h"
#include "shell/MainWindow.h"
#include "shell/ProgramCommandLine.h"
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

// --help, --version and a mistake answer without starting the program (no window, no display needed):
// the text on standard output, or the mistake on standard error and status 2. Returns the exit status, or
// -1 to start the program.
int AnswerWithoutWindow(const salvero::ProgramCommandLine& commandLine) {
    using Action = salvero::ProgramCommandLine::Action;
    if (commandLine.action == Action::Run)
        return -1;
    const QByteArray text = commandLine.text.toLocal8Bit();
    if (commandLine.action == Action::Mistake) {
        std::fputs(text.constData(), stderr);
        return 2;
    }
    const bool written = std::fputs(text.constData(), stdout) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written)
        return 0;
    std::fprintf(stderr, "salvero2010: cannot write the output: %s\n", std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    const salvero::ProgramCommandLine commandLine = salvero::ReadProgramCommandLine(arguments);
    if (const int status = AnswerWithoutWindow(commandLine); status >= 0)
        return status;
    // Qt takes its own options from the arguments before "--" only: a file after it stays the file.
    int qtArgc = argc;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            qtArgc = i;
            break;
        }
    }
    QApplication app(qtArgc, argv);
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
    // The system's is the environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), as for the command line's texts.
    const bool afrikaans = salvero::MessageLanguageFromEnvironment() == salvero::MessageLanguage::Afrikaans;
    salvero::InstallLanguage(salvero::ChooseLanguage(paths.AboutPreferenceFile(),
                                                     QLocale(afrikaans ? QLocale::Afrikaans : QLocale::English)));
    salvero::BoxMessagePresenter presenter;
    salvero::SharedState state;
    // The one printer the program prints with, as chosen in Printer Setup; built when first needed (the
    // print plug-in and the printer list are not needed for the first frame).
    salvero::ProgramPrinter printer;

    salvero::MainWindow window(state, paths, presenter, printer);
    window.StartUpAfterFirstFrame([&window, &presenter, &dataProblems, &commandLine] {
        for (const salvero::Message& problem : dataProblems) // told over the open window, which stays usable
            presenter.Show(&window, problem);
        // A spreadsheet file named on the command line (a file manager's "Open with") opens as a payroll run.
        if (!commandLine.file.isEmpty())
            window.OpenPayrollFile(commandLine.file);
    });
    return QApplication::exec();
}
