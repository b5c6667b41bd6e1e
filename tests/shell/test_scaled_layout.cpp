// Every window at twice the scale (QT_SCALE_FACTOR=2, as CTest runs this program) on a 1920 x 1200
// screen, in English and in Afrikaans: it fits the main window's workspace on that screen whole, its
// buttons showing without scrolling (a window may scroll its rows, never its buttons), and each panel fits
// over its window.
#include "platform/Translation.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"

#include <QPushButton>
#include <QAbstractScrollArea>
#include <QDir>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QScrollArea>

namespace salvero::test {
namespace {

// The screen in the window system's own pixels, and what the desktop takes of it around the main
// window's workspace (its title bar, a panel) beside the main window's own menu bar.
constexpr QSize Screen{1920, 1200};
constexpr int DesktopChrome = 80;

class ScaledLayoutTest : public ShellTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        EnsureApplication();
        ASSERT_TRUE(InstallLanguage(GetParam()));
        ShellTest::SetUp();
        InstallDatabases({});
        ShowMainWindow();
    }
    void TearDown() override {
        ShellTest::TearDown();
        InstallLanguage(Language::English);
    }

    // The workspace a maximised main window has on the screen, in Qt's pixels at this scale.
    QSize Workspace() const {
        const double scale = m_window->devicePixelRatioF();
        const QSize screen(qFloor(Screen.width() / scale), qFloor(Screen.height() / scale));
        return screen - QSize(0, DesktopChrome / scale + m_window->menuBar()->sizeHint().height());
    }
};

TEST_P(ScaledLayoutTest, EveryWindowFitsTheScreenWithItsButtonsInView) {
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    ASSERT_TRUE(scale && std::string(scale) == "2") << "run at twice the scale";
    const QSize room = Workspace();
    const int windows = ForEachWindow([&](const CalculatorWindowInfo& info, QWidget& shown) {
        QWidget* window = &shown;
        QMdiSubWindow* frame = m_window->SubWindowOf(info.windowName);
        const QSize size = frame->isMaximized() ? frame->minimumSizeHint() : frame->size();
        EXPECT_LE(size.width(), room.width()) << "wider than the screen at twice the scale";
        EXPECT_LE(size.height(), room.height()) << "taller than the screen at twice the scale";
        // The command buttons never scroll away with the rows.
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(window))
                continue;
            for (QWidget* up = button->parentWidget(); up && up != window; up = up->parentWidget())
                EXPECT_EQ(qobject_cast<QScrollArea*>(up), nullptr)
                    << button->objectName().toStdString() << " scrolls with the rows";
        }
        // Each panel over the window fits in it.
        for (const char* name : {"fraSetup", "fraPrint", "fraRAExplained"})
            if (auto* panel = window->findChild<QWidget*>(QLatin1String(name))) {
                const QSize needed = panel->sizeHint().expandedTo(panel->minimumSizeHint());
                EXPECT_LE(needed.width(), window->width()) << name;
                EXPECT_LE(needed.height(), window->height()) << name;
            }
        // SALVERO_SHOTS_DIR names a folder for a picture of each window, to look at it.
        if (const QString shots = qEnvironmentVariable("SALVERO_SHOTS_DIR"); !shots.isEmpty())
            m_window->grab().save(QDir(shots).filePath(QStringLiteral("%1-%2.png")
                                                           .arg(info.windowName, GetParam() == Language::English
                                                                                     ? QStringLiteral("en")
                                                                                     : QStringLiteral("af"))));
    });
    EXPECT_GE(windows, 13);
}

// A window whose rows scroll keeps the Tab order its form gave them: an other expense's description, which
// stands left of its amount, is reached before the amount, as in a window that does not scroll.
TEST_P(ScaledLayoutTest, AWindowWhoseRowsScrollKeepsItsTabOrder) {
    QWidget* window = m_window->OpenCalculator(QStringLiteral("mnuSalveroMon"));
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    ASSERT_NE(window->findChild<QScrollArea*>(QStringLiteral("scrRows")), nullptr) << "the rows scroll";
    window->findChild<QWidget*>(QStringLiteral("numMedDeduct"))->setFocus(Qt::TabFocusReason);
    for (const char* next : {"txtOtherDet(0)", "numOtherDet(0)", "numOtherDetCC(0)", "txtOtherDet(1)"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(next));
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ScaledLayoutTest, ::testing::Values(Language::English, Language::Afrikaans),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::English ? "English" : "Afrikaans";
                         });

} // namespace
} // namespace salvero::test
