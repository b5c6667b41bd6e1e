/*
 * Drives a real main window through start-up and checks the About box and the help notice. Whether
 * each opens follows the stored ShowAtStartup preference and the minute on the clock that the
 * fixture sets. The tests also cover where the boxes are placed, how a tick reaches the next run,
 * how the boxes look and which keys close them. Each test first shapes the preference file, m_time
 * and the shared values. It then calls StartUp or StartUpAfterFirstFrame and finds the boxes by
 * object name through FindWindow and SubWindowOf. Tests outside the fixture check the licence
 * notice against the source tree and the padding of the version text.
 */
#include "ShellFixture.h"

#include "shell/AboutBox.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace salvero::test {
namespace {

// ---- start-up ----

enum class Stored { Nothing, Show, DontShow, Damaged };

// One start-up case: what the preference file holds, the hour and minute the clock reports, and
// whether the About box (about) and the help notice (notice) should be open afterwards.
struct StartCase {
    Stored stored;
    int hour, minute;
    bool about;
    bool notice;
};

class StartUpTest : public ShellTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUpTest, AboutBoxAndHelpNoticeByPreferenceAndMinute) {
    const StartCase& c = GetParam();
    // Nothing leaves the folder with no preference file, as on a new installation; Damaged stores
    // a value that is neither true nor false.
    switch (c.stored) {
    case Stored::Nothing:
        break;
    case Stored::Show:
        WritePreferenceFile("[About]\nShowAtStartup=true\n");
        break;
    case Stored::DontShow:
        WritePreferenceFile("[About]\nShowAtStartup=false\n");
        break;
    case Stored::Damaged:
        WritePreferenceFile("[About]\nShowAtStartup=perhaps\n");
        break;
    }
    // The fixture's clock lambda returns m_time, so this sets the minute that start-up reads.
    m_time = QTime(c.hour, c.minute);
    m_state.House.HouseSalary = 5; // start-up resets the shared values

    m_window->StartUp();

    EXPECT_TRUE(m_window->isVisible());
    // Start-up zeroed the value set above and pointed both database paths into the temporary
    // application folder.
    EXPECT_EQ(m_state.House.HouseSalary, 0.0);
    EXPECT_EQ(m_state.ReportDatabasePath, QDir(m_paths.appDir).filePath(QStringLiteral("Crysprin.mdb")));
    EXPECT_EQ(m_state.SettingsDatabasePath, QDir(m_paths.appDir).filePath(QStringLiteral("Settings.mdb")));
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmAbout")) != nullptr, c.about);
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmF1")) != nullptr, c.notice);
    // When the notice opens, it ends up as the active sub-window even if the About box opened with
    // it.
    if (c.notice) {
        EXPECT_EQ(m_window->MdiArea()->activeSubWindow(), m_window->SubWindowOf(QStringLiteral("frmF1")));
    }
    // Start-up leaves no busy cursor behind and tells the user nothing through the presenter, even
    // for the damaged file.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(m_presenter.messages.empty());
}

// The program's own start-up: the same windows, made once the main window's first frame is drawn, and what
// the program does next (its data folder's messages, a file named on the command line) after them.
TEST_F(ShellTest, StartUpAfterTheFirstFrameShowsTheSameWindowsThenGoesOn) {
    // 9:55 is a multiple of five and no preference is written here, so both boxes are expected
    // once the deferred part has run.
    m_time = QTime(9, 55);
    m_state.House.HouseSalary = 5;
    bool aboutOpenAfterwards = false;
    bool noticeOpenAfterwards = false;
    int afterwardsRuns = 0;

    // The lambda stands for what the program does after the boxes. Counting its runs shows it is
    // called exactly once, and only after the boxes exist.
    m_window->StartUpAfterFirstFrame([&] {
        ++afterwardsRuns;
        aboutOpenAfterwards = m_window->FindWindow(QStringLiteral("frmAbout")) != nullptr;
        noticeOpenAfterwards = m_window->FindWindow(QStringLiteral("frmF1")) != nullptr;
    });

    // The databases and the shared values are there before any key can reach the window.
    EXPECT_EQ(m_state.House.HouseSalary, 0.0);
    EXPECT_EQ(m_state.ReportDatabasePath, QDir(m_paths.appDir).filePath(QStringLiteral("Crysprin.mdb")));
    EXPECT_TRUE(m_window->isVisible());
    // Straight after the call the window is visible and the shared values are set, but no box is
    // open and the step has not run: both wait for the first frame.
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmAbout")), nullptr);
    EXPECT_EQ(afterwardsRuns, 0);

    // QTRY_COMPARE spins the event loop until the step has run or the timeout passes; the flags it
    // recorded prove the boxes were already open at that moment.
    QTRY_COMPARE(afterwardsRuns, 1);
    EXPECT_TRUE(aboutOpenAfterwards);
    EXPECT_TRUE(noticeOpenAfterwards);
    EXPECT_EQ(m_window->MdiArea()->activeSubWindow(), m_window->SubWindowOf(QStringLiteral("frmF1")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(m_presenter.messages.empty());
    // A further 50 ms of processed events shows the step is not queued a second time.
    QTest::qWait(50);
    EXPECT_EQ(afterwardsRuns, 1);
}

// Tracing the cases: Show at 10:21 opens only the box, since 21 is not a multiple of five.
// DontShow at 10:00 opens only the notice. With no file the box shows, so 10:20 opens both, and
// 23:55 with Show does too.
INSTANTIATE_TEST_SUITE_P(Cases, StartUpTest,
                         ::testing::Values(StartCase{Stored::Nothing, 10, 20, true,
                                                     true}, // a new installation
                                           StartCase{Stored::Show, 10, 21, true, false},
                                           StartCase{Stored::DontShow, 10, 0, false, true},
                                           StartCase{Stored::DontShow, 10, 59, false, false},
                                           StartCase{Stored::Show, 23, 55, true, true},
                                           // an unreadable preference ends start-up: no box, no notice
                                           StartCase{Stored::Damaged, 10, 20, false, false}));

// The boxes sit centred across the MDI viewport and a quarter of the free height down. For
// example, a 200×100 frame in an 800×600 viewport lands at ((800-200)/2, (600-100)/4) = (300,
// 125).
TEST_F(ShellTest, StartUpPlacesTheBoxesCentredAcrossAQuarterDown) {
    m_time = QTime(10, 20);
    m_window->StartUp();
    const QSize area = m_window->MdiArea()->viewport()->size();
    for (const char* name : {"frmAbout", "frmF1"}) {
        QMdiSubWindow* frame = m_window->SubWindowOf(QString::fromUtf8(name));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->pos(),
                  QPoint((area.width() - frame->width()) / 2, (area.height() - frame->height()) / 4))
            << name;
    }
}

// The screen's origin is added, so the check also holds on a screen that does not start at (0,0).
TEST_F(ShellTest, MainWindowIsCentredOnTheScreen) {
    m_window->StartUp();
    const QRect screen = m_window->screen()->geometry();
    EXPECT_EQ(m_window->pos(), QPoint(screen.x() + (screen.width() - m_window->width()) / 2,
                                      screen.y() + (screen.height() - m_window->height()) / 2));
}

// ---- the preference across runs ----

TEST_F(ShellTest, PreferenceSurvivesARestart) {
    // First run with no stored file: the box shows with its tick clear.
    m_window->StartUp();
    auto* box = m_window->FindWindow(QStringLiteral("frmAbout"));
    ASSERT_NE(box, nullptr);
    auto* dontShow = box->findChild<QCheckBox*>(QStringLiteral("chkDontShow"));
    EXPECT_FALSE(dontShow->isChecked());
    dontShow->click();
    EXPECT_FALSE(m_state.ShowAboutAtStartup);
    // Ticking stores nothing yet.
    EXPECT_EQ(ReadAboutPreference(m_paths.AboutPreferenceFile()), std::optional<bool>(true));
    // Closing the main window ends this run; the next run shows whether the tick reached the file.
    m_window->close();

    // A second run over the same application folder.
    m_state = SharedState{};
    m_window = MakeWindow();
    m_window->StartUp();
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmAbout")), nullptr);
    // The menu item still opens the box, and its tick shows the stored choice. Unticking it and
    // pressing OK must make the third run show the box again.
    m_window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    box = m_window->FindWindow(QStringLiteral("frmAbout"));
    ASSERT_NE(box, nullptr);
    dontShow = box->findChild<QCheckBox*>(QStringLiteral("chkDontShow"));
    EXPECT_TRUE(dontShow->isChecked());
    dontShow->click();
    box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmAbout")), nullptr);
    m_window->close();

    m_state = SharedState{};
    m_window = MakeWindow();
    m_window->StartUp();
    EXPECT_NE(m_window->FindWindow(QStringLiteral("frmAbout")), nullptr);
}

// Closing the box tries to store the preference and fails. Exactly one warning naming the file's
// native path must arrive, and the box must close anyway.
TEST_F(ShellTest, PreferenceThatCannotBeStoredIsReportedOnce) {
    // Something that is no file stands where the preference goes.
    ASSERT_TRUE(QDir(m_paths.appDir).mkdir(QStringLiteral("Salvero2010.ini")));
    ShowMainWindow();
    m_window->ShowAboutBox();
    m_window->SubWindowOf(QStringLiteral("frmAbout"))->close();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_TRUE(
        m_presenter.messages[0].text.contains(QDir::toNativeSeparators(m_paths.AboutPreferenceFile())))
        << m_presenter.messages[0].text.toStdString();
    EXPECT_EQ(m_presenter.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmAbout")), nullptr);
}

// ---- the About box ----

TEST_F(ShellTest, AboutItemMovesTheOpenBoxToTheTopLeft) {
    // 10:21 with no preference opens only the About box.
    m_time = QTime(10, 21);
    m_window->StartUp();
    QMdiSubWindow* frame = m_window->SubWindowOf(QStringLiteral("frmAbout"));
    ASSERT_NE(frame, nullptr);
    QWidget* box = frame->widget();
    // Choosing the menu item while the box is open keeps the same frame and widget rather than
    // making a second box. It moves the box 100 twips from the area's top-left, converted by the
    // window's twips scale, and activates it.
    m_window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_EQ(m_window->SubWindowOf(QStringLiteral("frmAbout")), frame);
    EXPECT_EQ(frame->widget(), box);
    EXPECT_EQ(frame->pos(), QPoint(m_window->TwipsToPixelsX(100), m_window->TwipsToPixelsY(100)));
    EXPECT_EQ(m_window->MdiArea()->activeSubWindow(), frame);
}

TEST_F(ShellTest, AboutBoxLooksAsDesigned) {
    ShowMainWindow();
    m_window->ShowAboutBox();
    QMdiSubWindow* frame = m_window->SubWindowOf(QStringLiteral("frmAbout"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("About Salvero 2010..."));
    // The frame offers a close button but no maximise button.
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    QWidget* box = frame->widget();
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
              QStringLiteral("Version: 1.02.000"));
    EXPECT_EQ(box->findChild<QCheckBox*>(QStringLiteral("chkDontShow"))->text(),
              QStringLiteral("Do not display this message again on start up"));
    EXPECT_EQ(box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(box->font().bold());
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("lblLicence"))->text(), LicenceNotice());
}

// A user who reads the desktop at 18 points reads the About box and the help notice at 18 points too.
TEST_F(ShellTest, AboutBoxAndHelpNoticeFollowTheDesktopFont) {
    // The desktop font is raised to 18 points only while the two boxes are built, then restored
    // before the checks. So the boxes must have fixed that font on themselves when they were made.
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSizeF(18);
    QApplication::setFont(large);
    AboutBox about(m_state, m_paths.AboutPreferenceFile(), m_presenter);
    HelpNotice notice;
    QApplication::setFont(desktop);
    for (QWidget* box : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&notice)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->font().family(), large.family());
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 18.0);
        // Each label is checked as well, since a label with a font of its own would not follow its
        // box.
        for (QLabel* label : box->findChildren<QLabel*>())
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 18.0) << label->objectName().toStdString();
    }
}

// Reads a file under SALVERO_SOURCE_DIR. A missing or unreadable file gives an empty string, which
// the callers' assertions then catch.
QString SourceFile(const char* relative) {
    QFile file(QDir(qEnvironmentVariable("SALVERO_SOURCE_DIR")).filePath(QString::fromUtf8(relative)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The About box tells what the licence says: the GNU GPL, version 3 or any later version, no warranty, and a
// place where the licence's text is that holds the project's own licence.
TEST(LicenceNoticeTest, TellsWhatTheLicenceSays) {
    // The assertions pin the premise: the project's LICENSE is GPL version 3 and its packaging
    // declares GPL-3.0-or-later, so the phrases required below match the real licence.
    const QString licence = SourceFile("LICENSE");
    ASSERT_TRUE(licence.contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE\n                       Version 3")));
    const QString copyright = SourceFile("debian/copyright");
    ASSERT_FALSE(copyright.isEmpty());
    EXPECT_TRUE(copyright.contains(QStringLiteral("License: GPL-3.0-or-later")));

    const QString notice = LicenceNotice();
    for (const char* words : {"GNU General Public License", "version 3 of the License",
                              "or (at your option) any later version", "NO WARRANTY",
                              "/usr/share/common-licenses/GPL-3", "https://www.gnu.org/licenses/gpl-3.0.html"})
        EXPECT_TRUE(notice.contains(QString::fromUtf8(words))) << words;
    // Nothing that the licence contradicts: it lets anyone copy and redistribute the program.
    for (const char* words : {"prosecute", "nauthorised", "penalt", "protected by copyright"})
        EXPECT_FALSE(notice.contains(QString::fromUtf8(words), Qt::CaseInsensitive)) << words;
    // Debian's copy of the licence, where the notice sends the user, is the licence of this program.
    QFile common(QStringLiteral("/usr/share/common-licenses/GPL-3"));
    // The comparison runs only where the system copy exists, so systems without it skip this
    // check.
    if (common.open(QIODevice::ReadOnly)) {
        EXPECT_EQ(QString::fromUtf8(common.readAll()), licence);
    }
}

// Arguments for VersionText and the exact text expected back.
struct VersionCase {
    int major, minor, revision;
    const char* text;
};

class VersionTest : public ::testing::TestWithParam<VersionCase> {};

// Major is printed as is, minor padded to two digits and revision to three: (10, 0, 123) gives
// "10.00.123" and (1, 2, 0) gives "1.02.000".
TEST_P(VersionTest, MinorInTwoDigitsRevisionInThree) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(VersionText(c.major, c.minor, c.revision), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(Versions, VersionTest,
                         ::testing::Values(VersionCase{1, 2, 0, "Version: 1.02.000"},
                                           VersionCase{2, 10, 15, "Version: 2.10.015"},
                                           VersionCase{10, 0, 123, "Version: 10.00.123"}));

// ---- the help notice ----

TEST_F(ShellTest, HelpNoticeClosesOnlyByItsButton) {
    // With DontShow stored, 10:05 opens only the notice.
    m_time = QTime(10, 5);
    WritePreferenceFile("[About]\nShowAtStartup=false\n");
    m_window->StartUp();
    QMdiSubWindow* frame = m_window->SubWindowOf(QStringLiteral("frmF1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("F1 for Help"));
    // Its frame has no close button: OK is meant to be the only way out.
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(
        HelpNotice::NoticeText(),
        QStringLiteral("Salvero's Help is one of its most powerful features. You can press the F1 key at the "
                       "top of your keyboard anytime for on-screen HELP or click on the word &Help and "
                       "Contents for a full menu of all the Salvero HELP options. "));
    // NoticeText keeps the & of "&Help", while the shown label carries the same words with that
    // letter underlined.
    EXPECT_TRUE(frame->widget()
                    ->findChild<QLabel*>(QStringLiteral("lblNotice"))
                    ->text()
                    .contains(QStringLiteral("click on the word <u>H</u>elp and Contents")));

    frame->close(); // Ctrl+F4 or the frame's menu
    // The close request is refused: the notice stays open, and InitialiseAll does not remove it
    // either.
    EXPECT_NE(m_window->FindWindow(QStringLiteral("frmF1")), nullptr);
    m_window->InitialiseAll();
    EXPECT_NE(m_window->FindWindow(QStringLiteral("frmF1")), nullptr);
    // Only the OK button closes the notice.
    frame->widget()->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmF1")), nullptr);
}

} // namespace
} // namespace salvero::test

namespace salvero::test {
namespace {

// The About box and the help notice answer the keys of a dialog: Enter and Escape press OK, and Alt+O is
// their OK before it is the main window's Ambrovel menu.
struct BoxKey {
    // Object name of the box under test, and the key and modifiers pressed while the focus is
    // inside it.
    const char* window;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class BoxKeys : public ShellTest, public ::testing::WithParamInterface<BoxKey> {};

TEST_P(BoxKeys, CloseTheBox) {
    const BoxKey& c = GetParam();
    // The main window is shown and made active before start-up, so the key events reach a focused
    // widget inside the chosen box.
    m_time = QTime(10, 5); // a multiple of five minutes: the notice shows too
    ShowMainWindow();
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    m_window->StartUp();
    QMdiSubWindow* frame = m_window->SubWindowOf(QString::fromUtf8(c.window));
    ASSERT_NE(frame, nullptr);
    // Activating and focusing the chosen box sends the key to it and not to whichever box start-up
    // left active.
    m_window->MdiArea()->setActiveSubWindow(frame);
    frame->widget()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(frame->widget()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    QApplication::processEvents();
    // The key closed that box, opened no frmAmbrovelAnn window and left no menu-bar menu open:
    // Alt+O acted only as the box's OK.
    EXPECT_EQ(m_window->FindWindow(QString::fromUtf8(c.window)), nullptr);
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmAmbrovelAnn")), nullptr);
    EXPECT_FALSE(m_window->menuBar()->activeAction()) << "a menu opened";
}

// Return and keypad Enter are both covered as Enter.
INSTANTIATE_TEST_SUITE_P(Keys, BoxKeys,
                         ::testing::Values(BoxKey{"frmAbout", Qt::Key_Return, Qt::NoModifier},
                                           BoxKey{"frmAbout", Qt::Key_Escape, Qt::NoModifier},
                                           BoxKey{"frmAbout", Qt::Key_O, Qt::AltModifier},
                                           BoxKey{"frmF1", Qt::Key_Enter, Qt::KeypadModifier},
                                           BoxKey{"frmF1", Qt::Key_Escape, Qt::NoModifier},
                                           BoxKey{"frmF1", Qt::Key_O, Qt::AltModifier}));

} // namespace
} // namespace salvero::test
