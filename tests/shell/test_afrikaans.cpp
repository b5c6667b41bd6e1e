// The program in Afrikaans: the translation is whole, every window and menu shows it, messages speak it,
// and the user's choice of language outlives the main window.
#include "calculators/Calculator.h"
#include "housing/CompanyHousePrint.h"
#include "kit/CalculatorWindow.h"
#include "payroll/PayrollRun.h"
#include "payroll/PayrollTableModel.h"
#include "platform/EntryFields.h"
#include "platform/ReportPreview.h"
#include "platform/ReportTemplate.h"
#include "platform/Translation.h"
#include "shell/AboutBox.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "store/StoreError.h"
#include "taxcheck/CheckRefusal.h"
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYear.h"
#include "taxrules/TaxYear2010.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
#include <QXmlStreamReader>

#include <algorithm>
#include <set>

namespace salvero::test {
namespace {

QString SourceText(const QString& relative) {
    QFile file(QDir(qEnvironmentVariable("SALVERO_SOURCE_DIR")).filePath(relative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Entry {
    QString context; // "Window" for the program's own texts; Qt's dialogs have theirs ("QFileDialog")
    QString source;
    QString comment; // "menu item": the words as a menu item, which may carry an access letter of its own
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Entry> ReadTranslationFile() {
    std::vector<Entry> entries;
    QXmlStreamReader xml(SourceText(QStringLiteral("translations/salvero2010_af.ts")));
    Entry current;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            current = {};
            current.context = context;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            entries.push_back(current);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// The mnemonic letters of a caption: "&&" is a literal "&", "& " no mnemonic at all.
int Mnemonics(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
            ++i;
        else if (text[i + 1] != QLatin1Char(' '))
            ++count;
    }
    return count;
}

TEST(TranslationFileTest, EveryTextHasAFinishedAfrikaansTranslation) {
    const std::vector<Entry> entries = ReadTranslationFile();
    ASSERT_GT(entries.size(), 100u);
    std::set<QString> sources;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.source.toStdString());
        EXPECT_TRUE(e.type.isEmpty()) << e.type.toStdString();
        EXPECT_FALSE(e.translation.trimmed().isEmpty());
        EXPECT_TRUE(sources.insert(e.context + QLatin1Char('|') + e.source + QLatin1Char('|') + e.comment).second)
            << "twice in the file";
        // A caption with an Alt letter keeps one; a text without one does not gain one, but for a menu
        // item whose English words carry none.
        if (e.comment == QLatin1String("menu item"))
            EXPECT_EQ(Mnemonics(e.translation), 1) << e.translation.toStdString();
        else
            EXPECT_EQ(Mnemonics(e.translation), Mnemonics(e.source)) << e.translation.toStdString();
        // Placeholders for figures and names stay, each of them.
        for (const QString& mark : {QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3")})
            EXPECT_EQ(e.source.contains(mark), e.translation.contains(mark)) << mark.toStdString();
    }
}

// Every text the code puts into the interface's language by name (Tr("...") in the sources), or into a
// printout's or a file's language (TrIn(language, "...")), has its entry in the file, so that none is left
// English by an oversight.
TEST(TranslationFileTest, EveryTextTheCodeTranslatesIsInTheFile) {
    std::set<QString> sources;
    for (const Entry& e : ReadTranslationFile())
        sources.insert(e.source);
    static const QRegularExpression call(
        QStringLiteral(R"re(\bTr(?:\(|In\([^,()"]*,)\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    int found = 0;
    QDirIterator files(QDir(qEnvironmentVariable("SALVERO_SOURCE_DIR")).filePath(QStringLiteral("src")),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : call.globalMatch(code)) {
            QString text;
            for (const QRegularExpressionMatch& part : literal.globalMatch(m.captured(1)))
                text += part.captured(1);
            text.replace(QLatin1String("\\n"), QLatin1String("\n"))
                .replace(QLatin1String("\\\""), QLatin1String("\""))
                .replace(QLatin1String("\\\\"), QLatin1String("\\"));
            ++found;
            EXPECT_TRUE(sources.count(text)) << "no translation in " << file.fileName().toStdString() << ": \""
                                             << text.toStdString() << "\"";
        }
    }
    EXPECT_GT(found, 50);
}

// Texts that read the same in both languages. Kept short: units and symbols ("R", "%"), the names of the
// product and of the two calculators named after their makers, and words Afrikaans shares with English.
const std::set<QString>& SameInBothLanguages() {
    static const std::set<QString> texts{
        QStringLiteral("R"),          QStringLiteral("%"),           QStringLiteral("Salvero 2010"),
        QStringLiteral("&Salvero"),   QStringLiteral("Ambr&ovel"),   QStringLiteral("&OK"),
        QStringLiteral("OK"),         QStringLiteral("&Afrikaans"),
        QStringLiteral("X"), // the sign between the two figures of a product
    };
    return texts;
}

class AfrikaansTest : public ShellTest {
protected:
    void SetUp() override {
        EnsureApplication();
        ASSERT_TRUE(InstallLanguage(Language::Afrikaans)) << "the built-in translation did not load";
        ShellTest::SetUp();
        InstallDatabases({});
        for (const Entry& e : ReadTranslationFile())
            m_afrikaans.insert(e.translation);
    }
    void TearDown() override {
        ShellTest::TearDown();
        InstallLanguage(Language::English);
    }

    // A text a person reads that is neither Afrikaans from the translation nor the same in both languages.
    void ExpectAfrikaans(const QString& text, const QString& where) {
        if (IsAfrikaans(text, 0))
            return;
        m_english.insert(text);
        ADD_FAILURE() << "still English in " << where.toStdString() << ": \"" << text.toStdString() << "\"";
    }

    bool IsAfrikaans(const QString& text, int depth) const {
        static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
        if (!text.contains(letters) || m_afrikaans.count(text) || SameInBothLanguages().count(text))
            return true;
        if (depth > 3)
            return false;
        // A list of translated names, as a sentence names the figures a year lacks: "a, b en c".
        const QStringList items = text.split(QRegularExpression(QStringLiteral(", | en ")));
        if (items.size() > 1 && std::all_of(items.begin(), items.end(), [&](const QString& item) {
                return IsAfrikaans(item, depth + 1);
            }))
            return true;
        // A translated text with figures filled in ("Weergawe: 1.02.000") or worked out after it
        // ("dws: R 3 500 - R0,00 = R0,00", grouped by no-break spaces as the interface shows money), or a
        // window title with its tax year ("Maandeliks — 2009/2010"). A part filled into a sentence is
        // Afrikaans in its own right: "%1 in %2" does not make "Included in PAYE" Afrikaans.
        static const QRegularExpression figuresOnly(QStringLiteral("^[\\sR0-9.,%=X+\\-/\u2014\u00A0]*$"));
        for (const QString& afrikaans : m_afrikaans) {
            if (afrikaans.contains(QLatin1Char('%'))) {
                QStringList parts = afrikaans.split(QRegularExpression(QStringLiteral("%\\d")));
                for (QString& part : parts)
                    part = QRegularExpression::escape(part);
                const QString pattern = parts.join(QStringLiteral("(.+)"));
                const QRegularExpressionMatch match =
                    QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")).match(text);
                if (!match.hasMatch())
                    continue;
                bool filledInAfrikaans = true;
                for (int i = 1; i <= match.lastCapturedIndex(); ++i)
                    filledInAfrikaans = filledInAfrikaans && IsAfrikaans(match.captured(i), depth + 1);
                if (filledInAfrikaans)
                    return true;
            } else if (text.startsWith(afrikaans) && figuresOnly.match(text.mid(afrikaans.size())).hasMatch()) {
                return true;
            }
        }
        return false;
    }

    void ExpectWindowInAfrikaans(QWidget* window) {
        const QString where = window->objectName();
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                ExpectAfrikaans(label->text(), where);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                ExpectAfrikaans(button->text(), where);
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                ExpectAfrikaans(group->title(), where);
            ExpectAfrikaans(widget->toolTip(), where);
        }
    }

    void ExpectMenuInAfrikaans(QMenu* menu) {
        ExpectAfrikaans(menu->title(), QStringLiteral("menu"));
        for (QAction* action : menu->actions()) {
            if (action->menu())
                ExpectMenuInAfrikaans(action->menu());
            else if (!action->isSeparator())
                ExpectAfrikaans(action->text(), menu->objectName());
        }
    }

    // Opens every calculator window in turn and reads what it shows.
    void ExpectEveryCalculatorWindowInAfrikaans() {
        const int windows = ForEachWindow([this](const CalculatorWindowInfo& info, QWidget& window) {
            ExpectAfrikaans(m_window->SubWindowOf(info.windowName)->windowTitle(), info.windowName);
            ExpectWindowInAfrikaans(&window);
        });
        EXPECT_GT(windows, 0);
    }

    void ExpectNothingLeftInEnglish() {
        if (m_english.empty())
            return;
        QStringList all;
        for (const QString& text : m_english)
            all << text;
        ADD_FAILURE() << "untranslated:\n" << all.join(QStringLiteral("\n||\n")).toStdString();
    }

    std::set<QString> m_afrikaans;
    std::set<QString> m_english; // what was found untranslated, listed once at the end
};

// The same in a later tax year: the rows and notes of its rules (the medical credit, the determined value
// of a company car, the share of a travel allowance for PAYE, the combined retirement limit) speak
// Afrikaans too.
class AfrikaansYearTest : public AfrikaansTest, public ::testing::WithParamInterface<const TaxYearFacts*> {
protected:
    void SetUp() override {
        m_state.Year = GetParam();
        AfrikaansTest::SetUp();
    }
};

TEST_F(AfrikaansTest, EveryWindowAndMenuShowsNoEnglishText) {
    ShowMainWindow();
    ExpectAfrikaans(m_window->windowTitle(), QStringLiteral("main window"));
    for (QAction* action : m_window->menuBar()->actions()) {
        if (action->menu())
            ExpectMenuInAfrikaans(action->menu());
        else
            ExpectAfrikaans(action->text(), QStringLiteral("menu bar"));
    }
    ExpectEveryCalculatorWindowInAfrikaans();
    m_time = QTime(10, 20); // on the five minutes: the help notice opens with the About box
    m_window->StartUp();
    ExpectWindowInAfrikaans(m_window->FindWindow(QStringLiteral("frmAbout")));
    ExpectAfrikaans(m_window->SubWindowOf(QStringLiteral("frmAbout"))->windowTitle(), QStringLiteral("frmAbout"));
    ExpectWindowInAfrikaans(m_window->FindWindow(QStringLiteral("frmF1")));
    ExpectNothingLeftInEnglish();
}

TEST_P(AfrikaansYearTest, EveryWindowShowsNoEnglishText) {
    ShowMainWindow();
    ExpectEveryCalculatorWindowInAfrikaans();
    ExpectNothingLeftInEnglish();
}

// 2010/11: SITE and the first and second car; 2012/13: the medical credit below 65 and the determined value;
// 2016/17: the combined retirement limit; 2025/26: the year a clerk uses today.
INSTANTIATE_TEST_SUITE_P(LaterYears, AfrikaansYearTest,
                         ::testing::Values(&TaxYear2011, &TaxYear2013, &TaxYear2017, &TaxYear2026),
                         [](const auto& info) {
                             std::string name = info.param->Label;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

// Why a year is not worked out, as the calculations word it in English, reaches the clerk in Afrikaans: the
// sentence, each figure it names (one holding " and " of its own) and the list's "and".
TEST_F(AfrikaansTest, AYearRefusedNamesItsFiguresInAfrikaans) {
    const struct {
        const char* english;
        const char* afrikaans;
    } cases[] = {
        {"Not worked out for 2010/2011: the published sources do not give the abatement taken off the "
         "salary.",
         "Nie uitgewerk vir 2010/2011 nie: die gepubliseerde bronne gee nie die korting wat van die salaris "
         "afgetrek word nie."},
        {"Not worked out for 2010/2011: the published sources do not give the second car's monthly rate, the "
         "reduction for fuel paid by the employee and the reduction for maintenance paid by the employee.",
         "Nie uitgewerk vir 2010/2011 nie: die gepubliseerde bronne gee nie die tweede motor se maandelikse "
         "koers, die vermindering vir brandstof deur die werknemer betaal en die vermindering vir onderhoud "
         "deur die werknemer betaal nie."},
        {"Not worked out for 2024/2025: the published sources do not give the split of the kilometres into "
         "private and business without a log book (enter the business km from a log book); the cost table's "
         "fuel cost for this value rests on one doubtful source.",
         "Nie uitgewerk vir 2024/2025 nie: die gepubliseerde bronne gee nie die verdeling van die kilometers "
         "in "
         "privaat en besigheid sonder 'n logboek (voer die besigheids-km uit 'n logboek in) nie; die "
         "kostetabel se brandstofkoste vir hierdie waarde berus op een twyfelagtige bron."},
        // A figure the translation does not know leaves the sentence whole rather than half translated.
        {"Not worked out for 2010/2011: the published sources do not give a figure nobody named.",
         "Not worked out for 2010/2011: the published sources do not give a figure nobody named."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrRefusal(QString::fromUtf8(c.english)), QString::fromUtf8(c.afrikaans)) << c.english;
}

// The payroll run's message column says why a year is not worked out in Afrikaans too.
TEST_F(AfrikaansTest, APayrollRowRefusedForItsYearSaysSoInAfrikaans) {
    const calculators::CalculatorDef* house = calculators::CalculatorsFor(TaxYear2013).Find("company-house");
    ASSERT_NE(house, nullptr);
    QUndoStack undo;
    payroll::PayrollTableModel model(undo);
    model.SetRun(std::make_unique<payroll::PayrollRun>(*house, calculators::SettingsInForce{}));
    model.AddRow(0);
    const QString shown = model.data(model.index(0, model.MessageColumn()), Qt::DisplayRole).toString();
    EXPECT_EQ(shown, QStringLiteral(
                         "Nie uitgewerk vir 2012/2013 nie: die gepubliseerde bronne gee nie die korting wat "
                         "van die salaris afgetrek word nie."));
}

TEST_F(AfrikaansTest, AWindowAndAMessageSpeakAfrikaans) {
    ShowMainWindow();
    QWidget* window = m_window->OpenCalculator(QStringLiteral("mnuMonthly"));
    ASSERT_NE(window, nullptr);
    auto* calculate = window->findChild<QAbstractButton*>(QStringLiteral("cmdCalculate"));
    ASSERT_NE(calculate, nullptr);
    EXPECT_EQ(calculate->text(), QStringLiteral("&Bereken"));
    EXPECT_EQ(m_window->SubWindowOf(QStringLiteral("frmMonthly"))->windowTitle(),
              Tr("Monthly") + QStringLiteral(" \u2014 2009/2010"));
    EXPECT_NE(Tr("Monthly"), QStringLiteral("Monthly tax check"));

    m_window->findChild<QAction*>(QStringLiteral("mnuMSCalculator"))->trigger();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].text,
              QStringLiteral("Die Microsoft-sakrekenaar is nie geïnstalleer nie of nie in die Windows-gids nie"));
}

// Qt's own file dialog (Open, Save as, Export PDF) and its buttons speak Afrikaans with the program.
TEST_F(AfrikaansTest, QtsFileDialogSpeaksAfrikaans) {
    QFileDialog dialog(nullptr, Tr("Save payroll run"), m_dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    auto* types = dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(lookIn && types && buttons);
    EXPECT_EQ(lookIn->text(), QStringLiteral("Kyk in:"));
    EXPECT_EQ(types->text(), QStringLiteral("Lêers van tipe:"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Kanselleer"));
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("&Stoor"));
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), QStringLiteral("Lêer&naam:"));
}

// Qt's own print dialog (File > Printer Setup, a preview's Print), with its options and its printer's
// properties, speaks Afrikaans with the program; so do a text field's menu and a window's system menu.
TEST_F(AfrikaansTest, QtsPrintDialogSpeaksAfrikaans) {
    const struct {
        const char* context;
        const char* english;
        const char* afrikaans;
    } words[] = {
        {"QPrintDialog", "Print", "Druk"},
        {"QPrintDialog", "&Options >>", "&Opsies >>"},
        {"QPrintWidget", "P&roperties", "&Eienskappe"},
        {"QPrintSettingsOutput", "Copies:", "Afskrifte:"},
        {"QPageSetupWidget", "Portrait", "Portret"},
        {"QPrintPropertiesDialog", "Printer Properties", "Drukkereienskappe"},
        {"QCupsJobWidget", "Print Immediately", "Druk dadelik"},
        {"QLineEdit", "&Paste", "&Plak"},
        {"QMdiSubWindow", "&Close", "S&luit"},
    };
    for (const auto& w : words)
        EXPECT_EQ(QCoreApplication::translate(w.context, w.english), QString::fromUtf8(w.afrikaans)) << w.english;

    QPrinter printer;
    QPrintDialog dialog(&printer);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Druk"));
    ExpectWindowInAfrikaans(&dialog); // the Options part too, while folded away
    auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_NE(properties, nullptr);
    bool seen = false;
    QTimer::singleShot(0, &dialog, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!shown || shown == &dialog)
            return;
        seen = true;
        ExpectAfrikaans(shown->windowTitle(), QStringLiteral("printer properties"));
        ExpectWindowInAfrikaans(shown);
        for (QTabWidget* tabs : shown->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                ExpectAfrikaans(tabs->tabText(i), QStringLiteral("printer properties"));
        shown->reject();
    });
    dialog.show();
    properties->click();
    EXPECT_TRUE(seen) << "the printer's properties did not open";
    if (!m_english.empty()) {
        QStringList all;
        for (const QString& text : m_english)
            all << text;
        ADD_FAILURE() << "untranslated:\n" << all.join(QStringLiteral("\n")).toStdString();
    }
}

TEST_F(AfrikaansTest, TheLanguageChosenIsRememberedForTheNextStart) {
    ShowMainWindow();
    auto* afrikaans = m_window->findChild<QAction*>(QStringLiteral("mnuLanguageAfrikaans"));
    auto* english = m_window->findChild<QAction*>(QStringLiteral("mnuLanguageEnglish"));
    ASSERT_TRUE(afrikaans && english);
    english->trigger();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(ReadLanguageChoice(m_paths.AboutPreferenceFile()), Language::English);
    // An Afrikaans system does not overrule the user's choice.
    EXPECT_EQ(ChooseLanguage(m_paths.AboutPreferenceFile(), QLocale(QStringLiteral("af_ZA"))), Language::English);

    m_window = MakeWindow();
    EXPECT_TRUE(m_window->findChild<QAction*>(QStringLiteral("mnuLanguageEnglish"))->isChecked());
    m_window->findChild<QAction*>(QStringLiteral("mnuLanguageAfrikaans"))->trigger();
    EXPECT_EQ(m_presenter.messages.size(), 1u) << "the language in use says nothing about the next start";
    m_window = MakeWindow();
    EXPECT_TRUE(m_window->findChild<QAction*>(QStringLiteral("mnuLanguageAfrikaans"))->isChecked());
    EXPECT_EQ(ChooseLanguage(m_paths.AboutPreferenceFile(), QLocale(QStringLiteral("en_ZA"))), Language::Afrikaans);
    // The About preference kept in the same file is left as it was.
    EXPECT_EQ(ReadAboutPreference(m_paths.AboutPreferenceFile()), true);
}

TEST_F(AfrikaansTest, TheLanguageCannotBeSavedInAReadOnlyFolder) {
    m_paths.appDir = m_dir.filePath(QStringLiteral("missing"));
    m_window = MakeWindow();
    m_window->findChild<QAction*>(QStringLiteral("mnuLanguageEnglish"))->trigger();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(ReadLanguageChoice(m_paths.AboutPreferenceFile()), std::nullopt);
}

TEST_F(AfrikaansTest, TheHelpNoticeIsReadOutInAfrikaans) {
    ShowMainWindow();
    m_time = QTime(10, 20); // on the five minutes: the help notice opens with the About box
    m_window->StartUp();
    QWidget* notice = m_window->FindWindow(QStringLiteral("frmF1"));
    ASSERT_NE(notice, nullptr);
    auto* text = notice->findChild<QLabel*>(QStringLiteral("lblNotice"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->accessibleName().startsWith(QStringLiteral("Salvero se hulp is een van sy kragtigste")))
        << text->accessibleName().toStdString();
    // Read out as words: the underline's markup is not spoken.
    EXPECT_TRUE(text->accessibleName().contains(QStringLiteral("op die woord Hulp en dan Inhoud")));
    EXPECT_FALSE(text->accessibleName().contains(QLatin1Char('<')));
}

TEST_F(AfrikaansTest, TheReportPreviewIsTitledInAfrikaans) {
    ReportPreview preview(QStringLiteral("<p>1</p>"), QLatin1String(CompHousePreviewTitle), m_printer, m_presenter,
                          nullptr);
    EXPECT_TRUE(preview.windowTitle().startsWith(QStringLiteral("Maatskappywoning - Klik op die tasknoppie")))
        << preview.windowTitle().toStdString();
}

// Refusals that name a file, and the sentences the calculations make with dates filled in.
TEST_F(AfrikaansTest, FilledInMessagesSpeakAfrikaans) {
    const QString missing = m_dir.filePath(QStringLiteral("none.htm"));
    const ReportTemplateRead read = LoadReportTemplate(missing);
    EXPECT_EQ(read.problem, QStringLiteral("Die verslagsjabloon %1 is nie gevind nie. Dit behoort tot die installasie: "
                                           "installeer die program weer om dit te herstel.")
                                .arg(QDir::toNativeSeparators(missing)));

    const QString folderText =
        DescribeStoreError({QStringLiteral("/data/Settings.mdb"), StoreProblem::FolderReadOnly, {}, {}});
    EXPECT_TRUE(folderText.startsWith(QStringLiteral("Die gids /data is leesalleen, dus kon niks in die lêer "
                                                     "/data/Settings.mdb gestoor word nie")))
        << folderText.toStdString();

    const QString rangeStart = QStringLiteral("Die datum wat ingevoer is, is nie korrek nie; voer asseblief 'n datum tussen ");
    EXPECT_EQ(DateRangeText(StartDateOutOfRangeText(TaxYear2010)), rangeStart + QStringLiteral("01/03/2009 en 28/02/2010 in"));
    EXPECT_EQ(DateRangeText(EndDateOutOfRangeText(TaxYear2010, TaxYear2010.StartDay + 30)),
              rangeStart + QStringLiteral("31/03/2009 en 28/02/2010 in"));
    // A date field's own refusal: its title and its range, both in Afrikaans.
    DateField date;
    date.SetEarliest(TaxYear2010.StartDay + 30);
    date.SetLatest(TaxYear2010.EndDay);
    const Message refusal = RangeMessageFor(date);
    EXPECT_EQ(refusal.title, QStringLiteral("Verkeerde datum"));
    EXPECT_EQ(refusal.text, rangeStart + QStringLiteral("31/03/2009 en 28/02/2010 in"));
    // A refusal worded otherwise is looked up whole, as every fixed text is.
    EXPECT_EQ(DateRangeText("Incorrect Date"), Tr("Incorrect Date"));
    EXPECT_EQ(DateRangeText("The date entered is wrong"), QStringLiteral("The date entered is wrong"));
}

TEST(FilledSentenceTest, PartsKeepTheirPlacesAndAreNotReadAgain) {
    EnsureApplication();
    ASSERT_TRUE(InstallLanguage(Language::Afrikaans));
    const char* sentence = "The report template %1 prints the field \"%2\", which the table \"%3\" does not have.";
    // The parts go where the translation puts their numbers; a part that reads like a mark stays as typed.
    EXPECT_EQ(TrFilled(sentence, QStringLiteral("The report template a.htm prints the field \"%3\", which the "
                                                "table \"T\" does not have.")),
              QStringLiteral("Die verslagsjabloon a.htm druk die veld \"%3\", wat die tabel \"T\" nie het nie."));
    EXPECT_EQ(TrFilled(sentence, QStringLiteral("Something else")), QStringLiteral("Something else"));
    InstallLanguage(Language::English);
    // In English the sentence is shown as made.
    const QString english = QStringLiteral("The report template a.htm prints the field \"X\", which the table "
                                           "\"T\" does not have.");
    EXPECT_EQ(TrFilled(sentence, english), english);
}

// Without a choice of the user's, the system's language decides.
TEST(LanguageChoiceTest, FollowsTheSystemLocaleWithoutAChoice) {
    const struct {
        const char* locale;
        Language expected;
    } cases[] = {{"af_ZA", Language::Afrikaans}, {"af", Language::Afrikaans}, {"en_ZA", Language::English},
                 {"en_US", Language::English},   {"zu_ZA", Language::English}, {"C", Language::English}};
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLanguage(QStringLiteral("/nonexistent/Salvero2010.ini"), QLocale(QLatin1String(c.locale))),
                  c.expected)
            << c.locale;
}

} // namespace
} // namespace salvero::test
