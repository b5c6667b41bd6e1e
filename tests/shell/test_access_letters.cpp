// Alt letters as a clerk meets them, in English and in Afrikaans: inside a window (and inside each panel
// over it) no letter does two things; the payroll run shares none with the menu bar, whose menus its Alt
// letters then open; a letter nothing answers types nothing; the Setup panels answer their own letters and
// close with Escape.
#include "kit/SettingsPanel.h"
#include "platform/EntryFields.h"
#include "platform/Translation.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "taxrules/TaxYear.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

#include <map>
#include <set>

namespace salvero::test {
namespace {

// The letter Alt reaches a caption by ("Sa&ve as…" -> 'V'), or 0.
QChar Letter(const QString& caption) {
    // QKeySequence::mnemonic gives Alt plus the letter after the caption's &. A caption without
    // one gives an empty sequence, and so a null QChar.
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty())
        return {};
    // key() drops the Alt modifier, and upper-casing makes 'v' and 'V' the same letter.
    return QChar(mnemonic[0].key()).toUpper();
}

// Every control of `area` Alt answers: its visible buttons and the captions with a buddy, by letter.
std::map<QChar, QStringList> LettersOf(QWidget* area, QWidget* window) {
    // Controls hidden relative to `window` are skipped, so a panel's controls count only while it
    // shows. A label counts only if it has a buddy, since nothing else receives its letter. Each
    // owner is listed by object name and caption, so a clash names both controls.
    std::map<QChar, QStringList> letters;
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            caption = label->text();
        if (const QChar letter = Letter(caption); !letter.isNull())
            letters[letter] << widget->objectName() + QStringLiteral(" \"") + caption + QLatin1Char('"');
    }
    return letters;
}

void ExpectEachLetterOnce(const std::map<QChar, QStringList>& letters, const QString& where) {
    // The map's keys are distinct, so each clashing letter is reported once, with all its owners
    // and the place given in `where`.
    for (const auto& [letter, owners] : letters)
        EXPECT_EQ(owners.size(), 1) << where.toStdString() << ": Alt+" << QString(letter).toStdString()
                                    << " does " << owners.join(QStringLiteral(", ")).toStdString();
}

std::set<QChar> MenuBarLetters(QMenuBar* bar) {
    std::set<QChar> letters;
    // Only the bar's top-level items: these are the letters that open its menus.
    for (QAction* action : bar->actions())
        if (const QChar letter = Letter(action->text()); !letter.isNull())
            letters.insert(letter);
    return letters;
}

class AccessLettersTest : public ShellTest, public ::testing::WithParamInterface<Language> {
protected:
    // The language is installed before ShellTest::SetUp builds the window, so every caption is
    // made in that language. The databases are installed without report templates, and the window
    // is shown so the visibility checks mean something.
    void SetUp() override {
        EnsureApplication();
        ASSERT_TRUE(InstallLanguage(GetParam()));
        ShellTest::SetUp();
        InstallDatabases({});
        ShowMainWindow();
    }
    void TearDown() override {
        ShellTest::TearDown();
        // English is restored after the window is gone, so later tests start in English whatever
        // the parameter was.
        InstallLanguage(Language::English);
    }

    QWidget* Open(const char* menuItem) {
        QWidget* window = m_window->OpenCalculator(QString::fromLatin1(menuItem));
        QApplication::processEvents();
        return window;
    }

    // The panel of `window` that `button` shows, or nullptr when it shows none.
    static QWidget* PanelAfter(QWidget* window, const char* button) {
        auto* opener = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
        if (!opener || !opener->isVisible())
            return nullptr;
        const QList<QWidget*> before = window->findChildren<QWidget*>();
        std::set<QWidget*> shownBefore;
        for (QWidget* w : before)
            if (w->isVisible())
                shownBefore.insert(w);
        opener->click();
        QApplication::processEvents();
        for (const char* name : {"fraSetup", "fraPrint", "fraRAExplained"})
            if (auto* panel = window->findChild<QWidget*>(QString::fromLatin1(name));
                panel && panel->isVisible() && !shownBefore.count(panel))
                return panel;
        return nullptr;
    }

    // Every window and each panel over it: no letter does two things.
    void ExpectNoLetterTwiceInAnyWindow() {
        const int windows = ForEachWindow([](const CalculatorWindowInfo& info, QWidget& shown) {
            QWidget* window = &shown;
            ExpectEachLetterOnce(LettersOf(window, window), info.windowName);
            // Each panel over the window: only its own controls answer while it shows.
            for (const char* opener : {"cmdSettings", "cmdPrint", "cmdRAExplained"}) {
                QWidget* panel = PanelAfter(window, opener);
                if (!panel)
                    continue;
                ExpectEachLetterOnce(LettersOf(panel, window),
                                     info.windowName + QLatin1Char('/') + panel->objectName());
                // Escape goes to whatever holds the focus, as the clerk's key would. It must hide
                // the panel before the next opener is tried.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QApplication::processEvents();
                EXPECT_FALSE(panel->isVisible())
                    << panel->objectName().toStdString() << " stays after Escape";
            }
        });
        // At least 13 windows must have been checked, so the test fails if fewer windows were
        // reached.
        EXPECT_GE(windows, 13);
    }
};

// A later year's windows have rows of their own (the company car's determined value, a travel allowance's
// share for PAYE, the medical credit): their letters too do one thing each.
class LaterYearAccessLettersTest : public AccessLettersTest {
protected:
    void SetUp() override {
        // The year is set before the base SetUp. ShellTest::SetUp then writes it to the preference
        // file before making the window, so the window works in TaxYear2026.
        m_state.Year = &TaxYear2026;
        AccessLettersTest::SetUp();
    }
};

TEST_P(LaterYearAccessLettersTest, NoLetterDoesTwoThingsInAnyWindowOrPanel) {
    ExpectNoLetterTwiceInAnyWindow();
}

TEST_P(AccessLettersTest, NoLetterDoesTwoThingsInAnyWindowOrPanel) {
    ExpectNoLetterTwiceInAnyWindow();
    // Every menu's items.
    for (QMenu* menu : m_window->menuBar()->findChildren<QMenu*>()) {
        std::map<QChar, QStringList> letters;
        for (QAction* action : menu->actions())
            if (const QChar letter = Letter(action->text()); !letter.isNull())
                letters[letter] << action->text();
        ExpectEachLetterOnce(letters, menu->objectName());
    }
}

TEST_P(AccessLettersTest, ThePayrollRunSharesNoLetterWithTheMenuBarWhoseMenusItsLettersOpen) {
    QWidget* run = Open("mnuPayrollRun");
    ASSERT_NE(run, nullptr);
    const std::set<QChar> menuBar = MenuBarLetters(m_window->menuBar());
    // The bar must have at least 7 letters, and the run at least 10 letters of its own, so the
    // no-overlap check covers enough ground.
    ASSERT_GE(menuBar.size(), 7u);
    const auto letters = LettersOf(run, run);
    EXPECT_GE(letters.size(), 10u);
    for (const auto& [letter, owners] : letters)
        EXPECT_FALSE(menuBar.count(letter)) << "Alt+" << QString(letter).toStdString() << " of "
                                            << owners.join(QStringLiteral(", ")).toStdString()
                                            << " hides a menu of the menu bar";

    // From the table, each menu's letter opens that menu; nothing is added to the run.
    auto* table = run->findChild<QTableView*>(QStringLiteral("tblRun"));
    ASSERT_NE(table, nullptr);
    const int rows = table->model()->rowCount();
    // Alt plus each menu's letter, typed into the table, must open that menu. Hiding the menu and
    // clearing the active action returns the bar to rest, so each letter starts from the table
    // again.
    for (QAction* action : m_window->menuBar()->actions()) {
        if (!action->menu())
            continue;
        SCOPED_TRACE(action->text().toStdString());
        table->setFocus();
        QApplication::processEvents();
        // Qt's key codes for A–Z equal their upper-case character codes, so the letter converts
        // directly into a Qt::Key.
        QTest::keyClick(table, static_cast<Qt::Key>(Letter(action->text()).unicode()), Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(action->menu()->isVisible());
        action->menu()->hide();
        m_window->menuBar()->setActiveAction(nullptr);
        QApplication::processEvents();
    }
    // An unchanged row count shows that none of the Alt keys added a row to the run.
    EXPECT_EQ(table->model()->rowCount(), rows);
}

TEST_P(AccessLettersTest, ALetterNothingAnswersTypesNothing) {
    // Every letter from A to Z that neither the menu bar nor a control of this window answers is
    // pressed with Alt in the field. Each must leave the field at "0" with the focus still in it.
    QWidget* window = Open("mnuMonthly");
    ASSERT_NE(window, nullptr);
    auto* age = window->findChild<EntryField*>(QStringLiteral("silgEdit9"));
    ASSERT_NE(age, nullptr);
    const std::set<QChar> menuBar = MenuBarLetters(m_window->menuBar());
    const auto letters = LettersOf(window, window);
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QChar letter = QLatin1Char(c);
        if (menuBar.count(letter) || letters.count(letter))
            continue;
        age->setFocus();
        // Key_A to Key_Z are consecutive, so adding the letter's offset to Key_A gives its key.
        QTest::keyClick(age, static_cast<Qt::Key>(Qt::Key_A + (c - 'A')), Qt::AltModifier);
        EXPECT_EQ(age->text(), QStringLiteral("0")) << "Alt+" << c << " typed into the field";
        EXPECT_EQ(QApplication::focusWidget(), age) << "Alt+" << c;
    }
}

TEST_P(AccessLettersTest, TheSetupPanelAnswersItsLettersAndEscapeClosesItUnchanged) {
    // For both windows, the Settings button's own letter opens fraSetup. The letter of the
    // numUIFLimit caption then moves the focus to its buddy field from anywhere. After typing 5000
    // into the field, Escape hides the panel and brings back the stored value.
    for (const char* menuItem : {"mnuMonthly", "mnuSalveroMon"}) {
        SCOPED_TRACE(menuItem);
        QWidget* window = Open(menuItem);
        ASSERT_NE(window, nullptr);
        auto* settings = window->findChild<QAbstractButton*>(QStringLiteral("cmdSettings"));
        ASSERT_NE(settings, nullptr);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Letter(settings->text()).unicode()),
                        Qt::AltModifier);
        QApplication::processEvents();
        auto* panel = window->findChild<SettingsPanel*>(QStringLiteral("fraSetup"));
        ASSERT_TRUE(panel && panel->isVisible());
        auto* limit = panel->findChild<DecimalField*>(QStringLiteral("numUIFLimit"));
        auto* limitCaption = panel->findChild<QLabel*>(QStringLiteral("lblnumUIFLimit"));
        ASSERT_TRUE(limit && limitCaption);
        // The value before any typing, compared after Escape to show the entry was thrown away.
        const double stored = limit->Value();
        // The caption's letter goes to its field, whatever field has the focus.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Letter(limitCaption->text()).unicode()),
                        Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), limit);
        QTest::keyClicks(limit, QStringLiteral("5000"));
        EXPECT_EQ(limit->Value(), 5000.0);
        QTest::keyClick(limit, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(limit->Value(), stored);
        window->close();
        QApplication::processEvents();
    }
}

// The name generator labels the two instances English and Afrikaans instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessLettersTest,
                         ::testing::Values(Language::English, Language::Afrikaans),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::English ? "English" : "Afrikaans";
                         });
INSTANTIATE_TEST_SUITE_P(BothLanguages, LaterYearAccessLettersTest,
                         ::testing::Values(Language::English, Language::Afrikaans),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::English ? "English" : "Afrikaans";
                         });

} // namespace
} // namespace salvero::test
