/*
 * Tests PrintPanel, a panel built hidden inside a window and shown over it to ask for an
 * employee's name before a printout. The tests check its controls' object names, captions and
 * buddy, and the optional caption, language buttons and limit label chosen at construction. They
 * also check that it shows on top with focus in the name box and cuts the name at fifty
 * characters. Print buttons must emit PrintRequested with their ReportDestination. Cancel and
 * Escape must emit Cancelled, hide the panel and keep the name and language for the next showing.
 */
#include "platform/PrintPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace salvero {
namespace {

class PrintPanelTest : public ::testing::Test {
protected:
    // A line edit fills the whole 600x400 window. childAt at the panel's centre then finds the
    // line edit unless the panel lies above it. The window is shown so that visibility and focus
    // can be checked.
    void SetUp() override {
        window.resize(600, 400);
        // The window's own controls, which the panel must cover when shown.
        auto* field = new QLineEdit(&window);
        field->setGeometry(0, 0, 600, 400);
        window.show();
    }
    // Looks a control up by object name; a missing one records a failure that names it.
    template <typename T> T* Child(PrintPanel& panel, const char* name) {
        T* child = panel.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QWidget window;
};

TEST_F(PrintPanelTest, CarriesItsControlsWithTheirCaptions) {
    PrintPanel panel(&window);
    EXPECT_EQ(panel.objectName(), QStringLiteral("fraPrint"));
    // The panel stays hidden until ShowPanel is called.
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(Child<QLabel>(panel, "lblEmployeeName")->text(), QStringLiteral("Employee &name :"));
    EXPECT_EQ(Child<QLabel>(panel, "lblEmployeeName")->buddy(), Child<QLineEdit>(panel, "Text1"));
    EXPECT_EQ(Child<QLabel>(panel, "lblMaxChars")->text(), QStringLiteral("(max.50 chrs.)"));
    EXPECT_EQ(Child<QLineEdit>(panel, "Text1")->maxLength(), 50);
    EXPECT_EQ(Child<QPushButton>(panel, "cmdPD")->text(), QStringLiteral("P&rint directly to printer"));
    EXPECT_EQ(Child<QPushButton>(panel, "cmdVR")->text(), QStringLiteral("&View/Export report"));
    EXPECT_EQ(Child<QPushButton>(panel, "cmdCancel")->text(), QStringLiteral("&Cancel"));
    // Without options the panel creates no language buttons, and Language reports English.
    EXPECT_EQ(panel.findChildren<QRadioButton*>().size(), 0);
    EXPECT_EQ(panel.Language(), PrintLanguage::English);
}

TEST_F(PrintPanelTest, OffersTheLanguagesAndAnotherLabelWhereTheWindowAsks) {
    // The second value asks for the language buttons, as the two radio buttons checked below show.
    PrintPanel panel(&window, {QStringLiteral("Taxpayer's &name :(max50Chrs."), true});
    EXPECT_EQ(Child<QLabel>(panel, "lblEmployeeName")->text(),
              QStringLiteral("Taxpayer's &name :(max50Chrs."));
    auto* english = Child<QRadioButton>(panel, "Option1");
    auto* afrikaans = Child<QRadioButton>(panel, "Option2");
    EXPECT_EQ(english->text(), QStringLiteral("&English print"));
    EXPECT_EQ(afrikaans->text(), QStringLiteral("&Afrikaans print"));
    EXPECT_TRUE(english->isChecked());
    // Shown first so the mouse click reaches a visible button.
    panel.ShowPanel();
    QTest::mouseClick(afrikaans, Qt::LeftButton);
    EXPECT_FALSE(english->isChecked());
    EXPECT_EQ(panel.Language(), PrintLanguage::Afrikaans);
    // A caption that states the 50-character limit itself: the panel says it once.
    EXPECT_FALSE(Child<QLabel>(panel, "lblMaxChars")->isHidden());
    PrintPanel once(&window, {QStringLiteral("Taxpayer's &name :(max50Chrs."), false, true});
    EXPECT_TRUE(Child<QLabel>(once, "lblMaxChars")->isHidden());
}

TEST_F(PrintPanelTest, ShowsInFrontOfTheWindowWithTheFocusInTheNameBox) {
    PrintPanel panel(&window);
    panel.ShowPanel();
    EXPECT_TRUE(panel.isVisible());
    // The panel or one of its children must be the topmost widget at its centre, and the panel
    // must lie wholly inside the window.
    const QPoint middle = panel.geometry().center();
    QWidget* top = window.childAt(middle);
    EXPECT_TRUE(top == &panel || panel.isAncestorOf(top));
    EXPECT_TRUE(window.rect().contains(panel.geometry()));
    // The window is made active because focusWidget reports nothing for an inactive window.
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(panel, "Text1"));
}

TEST_F(PrintPanelTest, TheNameIsCutAtFiftyCharacters) {
    PrintPanel panel(&window);
    panel.ShowPanel();
    // Sixty characters are typed; maxLength 50 drops the last ten.
    QTest::keyClicks(Child<QLineEdit>(panel, "Text1"), QString(60, QLatin1Char('x')));
    EXPECT_EQ(panel.EmployeeName(), QString(50, QLatin1Char('x')));
}

// Pairs a button's object name with the destination its click must send.
struct PrintButton {
    const char* button;
    ReportDestination destination;
};

class PrintPanelButton : public PrintPanelTest, public ::testing::WithParamInterface<PrintButton> {};

TEST_P(PrintPanelButton, AsksForThePrintoutWithItsDestination) {
    PrintPanel panel(&window);
    QSignalSpy printed(&panel, &PrintPanel::PrintRequested);
    QSignalSpy cancelled(&panel, &PrintPanel::Cancelled);
    panel.ShowPanel();
    QTest::mouseClick(Child<QPushButton>(panel, GetParam().button), Qt::LeftButton);
    ASSERT_EQ(printed.size(), 1);
    // The first argument of the one emission must equal the destination.
    EXPECT_EQ(printed[0][0].value<ReportDestination>(), GetParam().destination);
    EXPECT_EQ(cancelled.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Panel, PrintPanelButton,
                         ::testing::Values(PrintButton{"cmdPD", ReportDestination::Printer},
                                           PrintButton{"cmdVR", ReportDestination::PreviewWindow}),
                         [](const auto& info) { return std::string(info.param.button); });

// Cancel by button and by Escape: the panel hides, nothing is printed, and the name and language stay
// for the next printout.
class PrintPanelCancel : public PrintPanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PrintPanelCancel, HidesPrintsNothingAndKeepsTheNameAndLanguage) {
    PrintPanel panel(&window, {QStringLiteral("Employee &name :"), true});
    QSignalSpy printed(&panel, &PrintPanel::PrintRequested);
    QSignalSpy cancelled(&panel, &PrintPanel::Cancelled);
    panel.ShowPanel();
    // Markup and ampersand characters check that the name comes back exactly as typed.
    QTest::keyClicks(Child<QLineEdit>(panel, "Text1"), QStringLiteral("Thandi <b> & Co"));
    Child<QRadioButton>(panel, "Option2")->setChecked(true);
    if (GetParam())
        QTest::keyClick(Child<QLineEdit>(panel, "Text1"), Qt::Key_Escape);
    else
        QTest::mouseClick(Child<QPushButton>(panel, "cmdCancel"), Qt::LeftButton);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_EQ(printed.size(), 0);

    // Shown again; the name and language kept from before must still be there.
    panel.ShowPanel();
    EXPECT_EQ(panel.EmployeeName(), QStringLiteral("Thandi <b> & Co"));
    EXPECT_EQ(panel.Language(), PrintLanguage::Afrikaans);
    // The kept name opens selected, so that typing the next employee's name replaces it.
    QTest::keyClicks(Child<QLineEdit>(panel, "Text1"), QStringLiteral("Sipho"));
    EXPECT_EQ(panel.EmployeeName(), QStringLiteral("Sipho"));
}

INSTANTIATE_TEST_SUITE_P(Panel, PrintPanelCancel, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Escape" : "CancelButton"; });

} // namespace
} // namespace salvero
