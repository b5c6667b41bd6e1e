#include "ShellFixture.h"

#include "platform/FocusStyle.h"
#include "platform/PrintPanel.h"
#include "shell/ProgramCommandLine.h"

#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QTranslator>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// The user's desktop as it is: their widget style, their colours and their font size.
namespace salvero::test {
namespace {

// ---- the style: the user's, with the focus frame on top ----

// First of the file's tests: it makes and ends a QApplication of its own.
TEST(UsersStyleOption, CommandLineStyleReachesTheProgram) {
    // QApplication itself applies -style: the focus frame wraps that one, not one of the program's own.
    static int argc = 3;
    static char name[] = "salvero2010", option[] = "-style", value[] = "windows";
    static char* argv[] = {name, option, value, nullptr};
    if (QApplication::instance())
        GTEST_SKIP() << "needs its own QApplication";
    QApplication app(argc, argv);
    InstallFocusVisibleStyle();
    auto* style = dynamic_cast<FocusVisibleStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), QStringLiteral("windows"));
}


class UsersStyle : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { EnsureApplication(); }
    void TearDown() override { QApplication::setStyle(QStringLiteral("Fusion")); }
};

TEST_P(UsersStyle, SurvivesWithTheFocusFrameOnTop) {
    const QString chosen = QString::fromUtf8(GetParam());
    if (!QStyleFactory::keys().contains(chosen, Qt::CaseInsensitive))
        GTEST_SKIP() << "no style " << GetParam() << " here";
    // What -style NAME or QT_STYLE_OVERRIDE leave behind once QApplication exists.
    QApplication::setStyle(chosen);
    InstallFocusVisibleStyle();

    auto* style = dynamic_cast<FocusVisibleStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), chosen.toLower());

    // The frame is drawn in the selection colour, two pixels wide, whatever the style would draw.
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
    QStyleOptionFocusRect option;
    option.rect = image.rect();
    option.palette = palette;
    {
        QPainter painter(&image);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
    }
    const QRgb frame = QColor(0, 0, 200).darker(120).rgb();
    EXPECT_EQ(image.pixel(1, 10), frame);
    EXPECT_EQ(image.pixel(20, 1), frame);
    EXPECT_EQ(image.pixel(20, 10), QColor(Qt::white).rgb()); // inside stays as it was
}

INSTANTIATE_TEST_SUITE_P(Styles, UsersStyle, ::testing::Values("Windows", "Fusion"));

// ---- colours from the palette ----

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(40, 100, 200));
    dark.setColor(QPalette::Dark, QColor(20, 20, 20));
    return dark;
}

TEST(PrintPanelColours, TintFollowsADarkPalette) {
    EnsureApplication();
    QWidget window;
    window.setPalette(DarkPalette());
    window.resize(600, 400);
    PrintPanel panel(&window, PrintPanelOptions{});
    window.show();
    panel.ShowPanel();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QImage shot = panel.grab().toImage();
    const QColor inside = shot.pixelColor(6, shot.height() / 2);
    const QColor tint = PrintPanelTint(DarkPalette());
    EXPECT_EQ(inside, tint);
    // Dark like the theme, yet set apart from the window by the selection colour.
    EXPECT_LT(inside.lightness(), 100);
    EXPECT_NE(inside, DarkPalette().color(QPalette::Window));
    EXPECT_GT(inside.blue(), inside.red());
    // The panel's text is the theme's, not black on a fixed colour.
    EXPECT_EQ(panel.palette().color(QPalette::WindowText), QColor(230, 230, 230));
}

TEST_F(ShellTest, WorkspaceTakesThePalettesColour) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    QApplication::processEvents();
    EXPECT_EQ(m_window->MdiArea()->background().color(), QColor(20, 20, 20));
    QApplication::setPalette(before);
    QApplication::processEvents();
    EXPECT_EQ(m_window->MdiArea()->background().color(), before.color(QPalette::Dark));
}

// ---- the menu bar at a large font ----

TEST_F(ShellTest, WholeMenuBarShowsAtTwelvePoints) {
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSize(12);
    QApplication::setFont(large);
    m_window = MakeWindow();
    m_window->StartUp();
    ShowMainWindow();
    QApplication::processEvents();

    auto* overflow = m_window->menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    const bool hidden = overflow == nullptr || !overflow->isVisible();
    EXPECT_TRUE(hidden) << "menu bar " << m_window->menuBar()->width() << " px wide, needs "
                        << m_window->menuBar()->sizeHint().width();
    QAction* last = m_window->menuBar()->actions().constLast();
    EXPECT_TRUE(m_window->menuBar()->rect().contains(m_window->menuBar()->actionGeometry(last)));
    m_window.reset();
    QApplication::setFont(before);
}

// ---- the command line answers without starting the program: --help, --version and every mistake ----

struct InformationCase {
    const char* environment; // variables put before the command
    const char* arguments;
    int status;
    const char* firstLine; // of standard output, or of standard error for a mistake
};

class InformationOption : public ::testing::TestWithParam<InformationCase> {};

TEST_P(InformationOption, AnswersWithoutAWindow) {
    const QString dir = qEnvironmentVariable("SALVERO_APP_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "needs SALVERO_APP_DIR";
    // A platform that does not exist: had the program made its QApplication, it would have ended in error.
    const std::string command = std::string("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 ") +
                                GetParam().environment + " QT_QPA_PLATFORM=no-such-platform '" +
                                dir.toStdString() + "/salvero2010' " + GetParam().arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, got);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == GetParam().status) << out;
    EXPECT_EQ(out.substr(0, out.find('\n')), GetParam().firstLine) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Options, InformationOption,
    ::testing::Values(
        InformationCase{"", "--version", 0, "salvero2010 (Salvero 2010) " SALVERO_TEST_VERSION},
        InformationCase{"", "--vers", 0, "salvero2010 (Salvero 2010) " SALVERO_TEST_VERSION},
        InformationCase{"", "-V", 0, "salvero2010 (Salvero 2010) " SALVERO_TEST_VERSION},
        InformationCase{"", "--help", 0, "Usage: salvero2010 [OPTION]... [FILE.csv]"},
        InformationCase{"", "-h", 0, "Usage: salvero2010 [OPTION]... [FILE.csv]"},
        InformationCase{"", "--he", 0, "Usage: salvero2010 [OPTION]... [FILE.csv]"},
        InformationCase{"", "-style fusion --help", 0, "Usage: salvero2010 [OPTION]... [FILE.csv]"},
        InformationCase{"", "--style=fusion -reverse --help", 0, "Usage: salvero2010 [OPTION]... [FILE.csv]"},
        InformationCase{"", "--bogus", 2, "salvero2010: unknown option --bogus"},
        InformationCase{"", "--versio=1", 2, "salvero2010: --version takes no value"},
        InformationCase{"", "--versoin", 2, "salvero2010: unknown option --versoin"},
        InformationCase{"", "-x", 2, "salvero2010: unknown option -x"},
        InformationCase{"", "-style", 2, "salvero2010: -style needs a value"},
        InformationCase{"", "one.csv two.csv", 2, "salvero2010: unexpected operand two.csv: only one FILE.csv is opened"},
        InformationCase{"", "-- one.csv --help", 2, "salvero2010: unexpected operand --help: only one FILE.csv is opened"},
        InformationCase{"LANG=af_ZA.UTF-8", "--help", 0, "Gebruik: salvero2010 [OPSIE]... [LÊER.csv]"},
        InformationCase{"LANG=af_ZA.UTF-8", "--version", 0, "salvero2010 (Salvero 2010) " SALVERO_TEST_VERSION},
        InformationCase{"LANG=af_ZA.UTF-8", "--bogus", 2, "salvero2010: onbekende opsie --bogus"},
        InformationCase{"LANGUAGE=af LANG=en_ZA.UTF-8", "-- a.csv b.csv", 2,
                        "salvero2010: onverwagte operand b.csv: net een LÊER.csv word oopgemaak"},
        InformationCase{"LC_ALL=en_ZA.UTF-8 LANG=af_ZA.UTF-8", "--bogus", 2, "salvero2010: unknown option --bogus"}));

// The spreadsheet named on the command line, and Qt's own options left to Qt.
TEST(ProgramCommandLineTest, TakesTheFileAndLeavesQtsOptions) {
    const auto read = [](QStringList arguments) {
        arguments.prepend(QStringLiteral("salvero2010"));
        return ReadProgramCommandLine(arguments);
    };
    using Action = ProgramCommandLine::Action;
    EXPECT_EQ(read({}).action, Action::Run);
    EXPECT_EQ(read({QStringLiteral("staff.csv")}).file, QStringLiteral("staff.csv"));
    const ProgramCommandLine dashed = read({QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--"),
                                            QStringLiteral("-staff.csv")});
    EXPECT_EQ(dashed.action, Action::Run);
    EXPECT_EQ(dashed.file, QStringLiteral("-staff.csv"));
    EXPECT_EQ(read({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("staff.csv")}).file,
              QStringLiteral("staff.csv"));
    EXPECT_EQ(read({QStringLiteral("--bogus"), QStringLiteral("staff.csv")}).action, Action::Mistake);
}

// Every text the command line writes has its Afrikaans in the program's translation.
TEST(ProgramCommandLineTest, EveryTextHasItsAfrikaans) {
    QTranslator afrikaans;
    ASSERT_TRUE(afrikaans.load(QStringLiteral(":/i18n/salvero2010_af.qm")));
    for (const QString& text : ProgramCommandLineTexts()) {
        const QByteArray source = text.toUtf8();
        const QString translated = afrikaans.translate("Window", source.constData());
        EXPECT_FALSE(translated.isEmpty()) << source.constData();
        EXPECT_NE(translated, text);
    }
}

} // namespace
} // namespace salvero::test
