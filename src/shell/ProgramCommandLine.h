#pragma once

#include <QString>
#include <QStringList>

// The program's command line, read before any window or display is needed: --help, --version, the one
// spreadsheet file to open, and Qt's own options (-style, -platform and so on), which Qt itself takes.
// GNU's conventions: a long option shortened to any unique beginning (--vers), "--" ending the options,
// an unknown option or a second file an error.
namespace salvero {

struct ProgramCommandLine {
    enum class Action { Run, Help, Version, Mistake };
    Action action = Action::Run;
    QString file; // the spreadsheet to open as a payroll run, if one is named
    QString text; // --help's or --version's text, or the mistake's message (with the usage after it)
};

// `arguments` as main received them, the program's name first; the texts in the language of the
// environment's locale (MessageLanguage.h), like the windows.
ProgramCommandLine ReadProgramCommandLine(const QStringList& arguments);

// The English texts the command line writes, which the window's translation must hold.
QStringList ProgramCommandLineTexts();

} // namespace salvero
