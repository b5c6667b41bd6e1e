/*
 * Reads the program's command line before the application object exists and decides what the
 * program does: show help, show the version, report a usage mistake, or start normally with at
 * most one FILE.csv. A first pass drops Qt's own options with their values and writes any unique
 * beginning of --help or --version out in full. QCommandLineParser then reads the rewritten list.
 * Every text comes back translated when the environment asks for Afrikaans.
 */
#include "shell/ProgramCommandLine.h"

#include "locale/MessageLanguage.h"
#include "shell/SharedState.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QTranslator>

#include <array>
#include <memory>

namespace salvero {
namespace {

// QT_STRINGIFY turns each number into a string literal and adjacent literals join, so major 1,
// minor 4 and patch 2 give "1.4.2".
#define SALVERO_VERSION_TEXT                                                                                 \
    QT_STRINGIFY(SALVERO_VERSION_MAJOR) "." QT_STRINGIFY(SALVERO_VERSION_MINOR) "." QT_STRINGIFY(SALVERO_VERSION_PATCH)

// The options as --help lists them; packaging/HelpToMan.cmake makes the manual page's SYNOPSIS and
// OPTIONS from this text, so the two say the same.
const char* const kHelp = QT_TRANSLATE_NOOP("Window",
    "Usage: salvero2010 [OPTION]... [FILE.csv]\n"
    "South African employees' tax and remuneration calculator, tax year %1.\n"
    "\n"
    "  -h, --help               show this help and exit\n"
    "  -V, --version            show the version and exit\n"
    "  -style NAME              the widget style to draw with (the desktop's by default)\n"
    "      --                   end the options: what follows is the FILE.csv operand\n"
    "\n"
    "FILE.csv, a spreadsheet file, opens as a payroll run. A long option may be shortened to any unique\n"
    "beginning (--vers). The other options of Qt programs apply as well (-platform, -display, -reverse\n"
    "and so on). The batch tool salvero-calc runs the same calculators on whole files.\n"
    "Exit status: 0 the program ended normally, 2 a usage error.\n");

// %1 is filled with SALVERO_VERSION_TEXT when --version is read.
const char* const kVersion = QT_TRANSLATE_NOOP("Window",
    "salvero2010 (Salvero 2010) %1\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n");

// In each message below, %1 is the option or operand as the user wrote it; in kAmbiguous, %2 lists
// every full option it could mean.
const char* const kUnknownOption = QT_TRANSLATE_NOOP("Window", "salvero2010: unknown option %1");
const char* const kAmbiguous = QT_TRANSLATE_NOOP("Window", "salvero2010: option %1 is ambiguous: %2");
const char* const kTakesNoValue = QT_TRANSLATE_NOOP("Window", "salvero2010: %1 takes no value");
const char* const kNeedsValue = QT_TRANSLATE_NOOP("Window", "salvero2010: %1 needs a value");
const char* const kStrayOperand =
    QT_TRANSLATE_NOOP("Window", "salvero2010: unexpected operand %1: only one FILE.csv is opened");
const char* const kTryHelp = QT_TRANSLATE_NOOP("Window", "Try 'salvero2010 --help' for more information.");

// Qt's own options, which QApplication takes from the command line: those followed by a value, and those
// without one. Written with one dash or two.
constexpr std::array kQtWithValue = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                     "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "display", "name",
                                     "session", "style", "stylesheet", "qmljsdebugger", "visual", "ncols", "cmap",
                                     "fn", "font", "bg", "background", "fg", "foreground", "btn", "button",
                                     "inputstyle", "im"};
constexpr std::array kQtSwitches = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// The long options of the program itself.
constexpr std::array kLongOptions = {"help", "version"};

// The translation of the window's texts, loaded here on its own: the command line is read before the
// application exists.
class Texts {
public:
    // The translator is kept only if the resource loads; otherwise every text stays in English.
    Texts() {
        if (MessageLanguageFromEnvironment() == MessageLanguage::Afrikaans) {
            m_translator = std::make_unique<QTranslator>();
            if (!m_translator->load(QStringLiteral(":/i18n/salvero2010_af.qm")))
                m_translator.reset();
        }
    }
    // An empty translation means the catalogue has no entry, so the English text itself is
    // returned.
    QString operator()(const char* english) const {
        const QString translated = m_translator ? m_translator->translate("Window", english) : QString();
        return translated.isEmpty() ? QString::fromUtf8(english) : translated;
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};

// Expects the bare name, without dashes and without any "=value". Sets *takesValue only on a match
// and leaves it untouched on false.
bool IsQtOption(const QString& name, bool* takesValue) {
    const QByteArray latin = name.toLatin1();
    for (const char* option : kQtWithValue)
        if (latin == option)
            return *takesValue = true;
    for (const char* option : kQtSwitches)
        if (latin == option) {
            *takesValue = false;
            return true;
        }
    return false;
}

} // namespace

// The English texts before translation, in the order they are declared above.
QStringList ProgramCommandLineTexts() {
    return {QString::fromUtf8(kHelp),        QString::fromUtf8(kVersion),      QString::fromUtf8(kUnknownOption),
            QString::fromUtf8(kAmbiguous),   QString::fromUtf8(kTakesNoValue), QString::fromUtf8(kNeedsValue),
            QString::fromUtf8(kStrayOperand), QString::fromUtf8(kTryHelp)};
}

ProgramCommandLine ReadProgramCommandLine(const QStringList& arguments) {
    const Texts tr;
    ProgramCommandLine result;
    // Sets the result to Mistake with the message, a newline, the --help hint and a final newline,
    // then returns a copy of the result.
    const auto mistake = [&](const QString& message) {
        result.action = ProgramCommandLine::Action::Mistake;
        result.text = message + QLatin1Char('\n') + tr(kTryHelp) + QLatin1Char('\n');
        return result;
    };

    // Qt's options are left to Qt; a shortened long option of the program's own is written out in full.
    QStringList own{arguments.value(0)};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // "--" and everything after it are copied unchanged, so the parser treats what follows as
        // operands even when it starts with a dash.
        if (arg == QLatin1String("--")) {
            own += arguments.mid(i);
            break;
        }
        // A lone "-" and any argument without a leading dash are operands.
        if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            own += arg;
            continue;
        }
        // One or two leading dashes are stripped, and the name ends at the first '=';
        // "--platform=xcb" gives word "platform=xcb" and name "platform".
        const QString word = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString name = word.section(QLatin1Char('='), 0, 0);
        bool takesValue = false;
        if (IsQtOption(name, &takesValue)) {
            // A Qt option that takes a value and has no "=" uses up the next argument as that
            // value, or is a mistake when none is left. Either way the option never reaches the
            // parser.
            if (takesValue && !word.contains(QLatin1Char('=')) && ++i >= arguments.size())
                return mistake(tr(kNeedsValue).arg(arg));
            continue;
        }
        // Only double-dash arguments are matched by beginning. An exact name wins at once;
        // otherwise every option the name begins is collected, so "--vers" gives {"version"}. An
        // empty name, as in "--=x", matches nothing.
        if (arg.startsWith(QLatin1String("--"))) {
            QStringList beginning;
            for (const char* option : kLongOptions) {
                const QString full = QString::fromLatin1(option);
                if (full == name) {
                    beginning = {full};
                    break;
                }
                if (!name.isEmpty() && full.startsWith(name))
                    beginning += full;
            }
            if (beginning.size() > 1)
                return mistake(tr(kAmbiguous).arg(QStringLiteral("--") + name,
                                                  QStringLiteral("--") + beginning.join(QStringLiteral(", --"))));
            if (beginning.size() == 1) {
                // The program's own long options take no value, so "--vers=1" is refused rather
                // than passed on.
                if (word.contains(QLatin1Char('=')))
                    return mistake(tr(kTakesNoValue).arg(QStringLiteral("--") + beginning[0]));
                own += QStringLiteral("--") + beginning[0];
                continue;
            }
        }
        // Anything not rewritten goes to the parser as written, which reports it if unknown.
        own += arg;
    }

    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("V"), QStringLiteral("version")});
    parser.addOptions({help, version});
    parser.addPositionalArgument(QStringLiteral("FILE.csv"), QString(), QStringLiteral("[FILE.csv]"));
    // Only the first unknown name is reported. A one-letter name gets one dash and a longer one
    // gets two, so "--foo" is shown as "--foo" and "-x" as "-x".
    if (!parser.parse(own)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString first = unknown.isEmpty() ? QString() : unknown.first();
        return mistake(tr(kUnknownOption).arg((first.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + first));
    }
    // Help is checked before version, so when both are given, help is shown.
    if (parser.isSet(help)) {
        result.action = ProgramCommandLine::Action::Help;
        // The help's %1 is the label of the tax year a new installation starts with.
        result.text = tr(kHelp).arg(QString::fromUtf8(NewInstallationTaxYear.Label));
        return result;
    }
    if (parser.isSet(version)) {
        result.action = ProgramCommandLine::Action::Version;
        result.text = tr(kVersion).arg(QStringLiteral(SALVERO_VERSION_TEXT));
        return result;
    }
    const QStringList files = parser.positionalArguments();
    // Only one file is opened, so the second operand is named in the message.
    if (files.size() > 1)
        return mistake(tr(kStrayOperand).arg(files[1]));
    // value(0) gives an empty string when no file was named.
    result.file = files.value(0);
    return result;
}

} // namespace salvero
