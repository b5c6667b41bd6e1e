/*
 * Installs the Afrikaans translation or none, and puts texts into that language: plain texts, menu
 * items, money figures, and sentences filled from English patterns, which are taken apart and
 * filled again in the translation's words. The translator and language are two globals that
 * InstallLanguage sets and the other functions read; the choice is kept in an ini file and
 * otherwise follows the system locale.
 */
#include "platform/Translation.h"

#include "platform/Preferences.h"
#include "taxrules/Money.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace salvero {
namespace {

// Every lookup uses this one context, so the translation file must hold its texts under it.
constexpr const char* Context = "Window";
const QString LanguageKey = QStringLiteral("Interface/Language");

const QString AfrikaansFile = QStringLiteral(":/i18n/salvero2010_af.qm");

// Null while English is installed or after a failed load; Tr(QString), TrRefusal and TrFilled then
// return their text unchanged.
QTranslator* g_translator = nullptr;
Language g_language = Language::English;

} // namespace

QString Tr(const char* text) {
    return QCoreApplication::translate(Context, text);
}

QString Tr(const QString& text) {
    if (text.isEmpty() || !g_translator)
        return text;
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(Context, source.constData());
}

QString TrIn(Language language, const char* text) {
    if (language == Language::English)
        return QString::fromUtf8(text);
    // Another language than the one installed is read from a translator of its own.
    if (g_translator && g_language == language)
        return Tr(text);
    // Read once, when first asked for while the interface speaks English.
    static const auto afrikaans = [] {
        auto translator = std::make_unique<QTranslator>();
        // A file that cannot be loaded leaves the translator null, and every later call answers in
        // English.
        if (!translator->load(AfrikaansFile))
            translator.reset();
        return translator;
    }();
    const QString translated = afrikaans ? afrikaans->translate(Context, text) : QString();
    // An empty translation means the file lacks the text, so the English stands.
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QString TrMenuItem(const char* text) {
    // A translation made for the "menu item" disambiguation wins; when the text comes back
    // unchanged the plain translation is used, so a menu item needs an entry of its own only where
    // it differs.
    const QString item = QCoreApplication::translate(Context, text, "menu item");
    return item == QString::fromUtf8(text) ? Tr(text) : item;
}

QString MoneyText(double value, int decimals, bool grouped) {
    QString text = QString::fromStdString(grouped ? FormatGrouped(value, decimals) : FormatFixed(value, decimals));
    if (g_language != Language::Afrikaans)
        return text;
    // "1,234.50" to "1 234,50": commas group, the point is the decimal mark.
    for (QChar& c : text) {
        if (c == QLatin1Char(','))
            c = QChar(0x00A0);
        else if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    }
    return text;
}

namespace {

// A list of figures ("a, b and c") translated name by name, or nullopt when it does not split into names the
// translation knows. A name may itself hold " and " or ", ", so each way of splitting is tried, the
// shortest first name first.
std::optional<QStringList> TranslatedNames(const QString& list) {
    const QString whole = Tr(list);
    if (whole != list)
        return QStringList{whole};
    for (const QString& separator : {QStringLiteral(", "), QStringLiteral(" and ")}) {
        for (qsizetype at = list.indexOf(separator); at > 0; at = list.indexOf(separator, at + 1)) {
            const QString first = list.left(at);
            const QString name = Tr(first);
            if (name == first)
                continue;
            // For "A, B and C" with A, B and C known: "A" is tried first and the rest "B and C" is
            // split at " and " into B and "C", giving [A, B, C] translated. A name that translates
            // to itself counts as unknown.
            if (auto rest = TranslatedNames(list.mid(at + separator.size()))) {
                rest->prepend(name);
                return rest;
            }
        }
    }
    return std::nullopt;
}

QString JoinedNames(const QStringList& names) {
    if (names.size() == 1)
        return names.front();
    // ["x", "y", "z"] gives "x, y" + the translated " and " + "z".
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + Tr(" and ") + names.back();
}

} // namespace

QString TrRefusal(const QString& refusal) {
    if (!g_translator)
        return refusal;
    static const QRegularExpression sentence(QStringLiteral("^Not worked out for (.+?): (.+)\\.$"));
    static const QRegularExpression missing(QStringLiteral("^the published sources do not give (.+)$"));
    static const QRegularExpression doubtful(QStringLiteral("^(.+) rests? on one doubtful source$"));
    const QRegularExpressionMatch m = sentence.match(refusal);
    // A refusal not in the sentence form is translated whole.
    if (!m.hasMatch())
        return Tr(refusal);
    QStringList parts;
    for (const QString& part : m.captured(2).split(QStringLiteral("; "))) {
        const QRegularExpressionMatch given = missing.match(part);
        const QRegularExpressionMatch doubted = doubtful.match(part);
        const QRegularExpressionMatch& which = given.hasMatch() ? given : doubted;
        const std::optional<QStringList> names =
            which.hasMatch() ? TranslatedNames(which.captured(1)) : std::nullopt;
        // One part not of either shape, or with a name the translation lacks, sends the whole
        // refusal back to Tr.
        if (!names)
            return Tr(refusal);
        parts << (given.hasMatch() ? Tr("the published sources do not give %1")
                                   : Tr("%1 rests on one doubtful source"))
                     .arg(JoinedNames(*names));
    }
    // The subject, captured(1), goes in as it stands.
    return Tr("Not worked out for %1: %2.").arg(m.captured(1), parts.join(QStringLiteral("; ")));
}

QString TrFilled(const char* sentence, const QString& filled) {
    if (!g_translator)
        return filled;
    // A mark is "%" and a single digit.
    static const QRegularExpression mark(QStringLiteral("%(\\d)"));
    const QString english = QString::fromUtf8(sentence);
    QString pattern;
    std::vector<int> marks;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : mark.globalMatch(english)) {
        // For "%1 owes %2" the pattern is "(.+?) owes (.+?)", anchored, and marks holds [1, 2];
        // "Jan owes 5" then captures "Jan" and "5", and a translation reading "%2 ... %1" gets "5
        // ... Jan".
        pattern += QRegularExpression::escape(english.mid(at, m.capturedStart() - at)) + QStringLiteral("(.+?)");
        marks.push_back(m.captured(1).toInt());
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(english.mid(at));
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(filled);
    // Without marks, or when the filled text is not in the sentence's shape, it is translated
    // whole.
    if (marks.empty() || !match.hasMatch())
        return Tr(filled);
    // Each mark of the translation takes the part its number held in the English sentence. Replaced in one
    // pass, so that a part which itself reads like a mark is left as it is.
    const QString translated = Tr(sentence);
    QString result;
    at = 0;
    for (const QRegularExpressionMatch& m : mark.globalMatch(translated)) {
        result += translated.mid(at, m.capturedStart() - at);
        const auto which = std::find(marks.begin(), marks.end(), m.captured(1).toInt());
        // A mark of the translation that the English lacks is kept as written.
        result += which == marks.end() ? m.captured() : match.captured(int(which - marks.begin()) + 1);
        at = m.capturedEnd();
    }
    return result + translated.mid(at);
}

std::optional<Language> ReadLanguageChoice(const QString& iniFile) {
    if (!QFileInfo(iniFile).isFile())
        return std::nullopt;
    const QSettings settings(iniFile, QSettings::IniFormat);
    // Case and surrounding spaces are ignored; any value other than "af" or "en" counts as no
    // choice.
    const QString value = settings.value(LanguageKey).toString().trimmed().toLower();
    if (value == QLatin1String("af"))
        return Language::Afrikaans;
    if (value == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

bool WriteLanguageChoice(const QString& iniFile, Language language, QString* error) {
    return WritePreference(iniFile, LanguageKey,
                           language == Language::Afrikaans ? QStringLiteral("af") : QStringLiteral("en"), error);
}

Language ChooseLanguage(const QString& iniFile, const QLocale& system) {
    if (const std::optional<Language> chosen = ReadLanguageChoice(iniFile))
        return *chosen;
    return system.language() == QLocale::Afrikaans ? Language::Afrikaans : Language::English;
}

bool InstallLanguage(Language language) {
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
        g_translator = nullptr;
    }
    // English is set before loading, so a failed load leaves the program wholly in English with no
    // translator installed.
    g_language = Language::English;
    if (language == Language::English)
        return true;
    auto* translator = new QTranslator;
    if (!translator->load(AfrikaansFile)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    g_translator = translator;
    g_language = language;
    return true;
}

Language InstalledLanguage() {
    return g_language;
}

} // namespace salvero
