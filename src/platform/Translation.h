#pragma once

#include <QString>

#include <optional>

class QLocale;

// The languages the program speaks to its user. English is the program's own text; Afrikaans comes from
// the translation built into the program (translations/salvero2010_af.ts). Every text a person reads is
// looked up in one context, "Window", so that a caption reads the same wherever it stands. Qt Core only:
// the store words its errors with it; a window's texts are put into the language by TranslateTexts.h.
namespace salvero {

enum class Language { English, Afrikaans };

// The text in the language installed (the text itself in English, or where no translation exists).
QString Tr(const char* text);
QString Tr(const QString& text);
// The text in `language`, whichever language is installed: a printout or a file the clerk writes in the
// other language takes its words from the same translation as the windows.
QString TrIn(Language language, const char* text);
// A menu item's caption: the translation marked "menu item" where the item carries an access letter that
// the same words elsewhere (a window's title) do not, else as Tr().
QString TrMenuItem(const char* text);
// A sentence filled in with figures or names where no translation is at hand (the Qt-free calculations
// make their messages in English), put into the language installed: when `filled` follows the English
// `sentence`, whose %1, %2... stand for the parts filled in, the translated sentence comes back with the
// same parts; any other text is looked up whole as by Tr().
QString TrFilled(const char* sentence, const QString& filled);
// Why a calculation works nothing out for a tax year, as the Qt-free calculations word it ("Not worked out
// for 2010/2011: the published sources do not give the second car's monthly rate and the reduction for fuel
// paid by the employee."), in the language installed: the sentence and each figure it names translated, the
// figures joined as the language joins a list. A text of another form is translated as by Tr().
QString TrRefusal(const QString& refusal);

// An amount as the window layer shows it, in the interface language's way: grouped in threes and with the
// language's decimal mark ("1,039,392.43" in English, "1 039 392,43" in Afrikaans, grouped by no-break
// spaces); `grouped` false for a figure the clerk edits ("1039392.43", "1039392,43"). Each form reads back
// as the same number in every entry field. The printouts and the files keep their own forms.
QString MoneyText(double value, int decimals = 2, bool grouped = true);

// The language asked for in the settings file ("Interface/Language" = "en" or "af"), if one is.
std::optional<Language> ReadLanguageChoice(const QString& iniFile);
// Remembers the language for the next start; false with the reason when the file cannot be written.
bool WriteLanguageChoice(const QString& iniFile, Language language, QString* error = nullptr);
// The user's choice, else the system's: Afrikaans for an Afrikaans locale (af_ZA), English otherwise.
Language ChooseLanguage(const QString& iniFile, const QLocale& system);

// Installs the language for the whole application (English removes any translation). False when the
// built-in translation cannot be loaded; the program then speaks English.
bool InstallLanguage(Language language);
Language InstalledLanguage();

} // namespace salvero
