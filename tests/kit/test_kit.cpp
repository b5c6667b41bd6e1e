// The calculator window kit through a small window of its own: the rows, the keyboard, the range
// messages, the change tracking and the panels, as every calculator window gets them.
#include "kit/CalculatorWindow.h"
#include "kit/FormBuilder.h"
#include "kit/SettingsPanel.h"
#include "platform/AppPaths.h"
#include "platform/EntryFields.h"
#include "platform/HelpViewer.h"
#include "platform/Mnemonics.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "taxrules/TaxRules.h"
#include "taxrules/TaxYear2010.h"

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace salvero::test {
namespace {

// A small calculator window with one row of each kind the form builder makes: a whole number, an
// amount, a date, an option pair, a switch pair and a result. It also has a Calculate and a
// Settings button and a settings panel of two fields. OnCalculate counts its calls and writes
// members times amount into the result.
class SampleWindow final : public CalculatorWindow {
public:
    explicit SampleWindow(const WindowServices& services) : CalculatorWindow(services) {
        // The rows are added through the builder and laid out by Finish. The settings panel and
        // the button connections come after that.
        FormBuilder form(*this);
        members = form.Whole("Members", "numMembers", limits::PrincipalMembers);
        amount = form.Amount("Amount", "numAmount", limits::TaxCheckRandCents, Unit::Rand, "p.m.");
        start = form.Date("Start date", "dtStart", TaxYear2010.StartDay, TaxYear2010.EndDay);
        // The two radio buttons make a single Tab stop. The arrow keys move the choice between
        // them, and Index reads 0 or 1.
        choice = form.Options("Directive", {"optYes", "&Yes"}, {"optNo", "N&o"});
        // The two check boxes are separate Tab stops. Value reads 1 or 2 for the box that is
        // ticked, as the Enter test shows by clicking the second box and reading 2.
        pair = form.Switch("Paid by", {"chkEmployer", "E&mployer"}, {"chkEmployee", "Emplo&yee"});
        result = form.Result("Result", "numResult", Unit::Rand);
        // The buttons come back in the order given: buttons[0] is Calculate and buttons[1] is
        // Settings, and the connections below depend on that order.
        const auto buttons = form.Buttons({{"cmdCalculate", "&Calculate"}, {"cmdSettings", "&Settings"}});
        Finish(form);
        // Two fields take the settings panel's own Tab round, numEmpEUIF and numUIFLimit; the
        // panel's OK button makes the third stop.
        settings = new SettingsPanel(this, {{SettingsField::EmployeeUIF, "Employee UIF portion", "numEmpEUIF",
                                             Unit::None, "%", limits::Percent},
                                            {SettingsField::UIFLimit, "UIF monthly limit", "numUIFLimit",
                                             Unit::Rand, nullptr, limits::UIFMonthlyLimit}});
        connect(buttons[0], &QPushButton::clicked, this, &SampleWindow::Calculate);
        // ShowPanel is given both buttons. The panel test shows Calculate disabled while the panel
        // is up and the focus back on Settings after OK. The panel opens with the focus in its
        // first field.
        connect(buttons[1], &QPushButton::clicked, this, [this, buttons] {
            ShowPanel(settings, {buttons[0], buttons[1]});
            settings->Field(SettingsField::EmployeeUIF)->setFocus();
        });
        connect(settings, &SettingsPanel::okClicked, this, [this] { HidePanel(settings); });
    }

    // Counts the calls to OnCalculate.
    int calculations = 0;
    WholeNumberField* members;
    DecimalField* amount;
    DateField* start;
    OptionPair* choice;
    SwitchPair* pair;
    DecimalField* result;
    SettingsPanel* settings;

protected:
    // For example, 2 members and an amount of 10.5 give 21, which the two-decimal result field
    // shows as "21.00".
    bool OnCalculate() override {
        ++calculations;
        result->SetValue(static_cast<double>(members->Value()) * amount->Value());
        return true;
    }
};

// Puts SampleWindow in the place of the window registered under mnuDaily and opens it. Each test
// starts with the focus in that window.
class KitTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ShowMainWindow();
        QApplication::setActiveWindow(m_window.get());
        // The main window is shown and made active first, so that QApplication::focusWidget
        // reports the controls the tests press keys into.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        // The registry entry is copied so that its menu item and name stay the same. Only the
        // factory is replaced before the entry is registered again.
        CalculatorWindowInfo info = *m_window->Registry().FindByMenuItem(QStringLiteral("mnuDaily"));
        info.factory = [this](const WindowServices& services, SharedState&) {
            // The factory records the window it builds. The assertion below proves that opening
            // the menu item ran this factory.
            return sample = new SampleWindow(services);
        };
        m_window->Registry().Register(info);
        m_window->OpenCalculator(QStringLiteral("mnuDaily"));
        ASSERT_NE(sample, nullptr);
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }
    void Type(EntryField* field, const QString& text) { TypeOver(field, text, false); }

    SampleWindow* sample = nullptr;
};

// The captions are found under object names built from the field's own name: lbl, lblR and
// lblSuffix, each followed by numAmount.
TEST_F(KitTest, RowsStandInColumnsWithTheirRAndSuffix) {
    EXPECT_EQ(sample->findChild<QLabel*>(QStringLiteral("lblnumAmount"))->text(), QStringLiteral("Amount"));
    EXPECT_EQ(sample->findChild<QLabel*>(QStringLiteral("lblRnumAmount"))->text(), QStringLiteral("R"));
    EXPECT_EQ(sample->findChild<QLabel*>(QStringLiteral("lblSuffixnumAmount"))->text(),
              QStringLiteral("p.m."));
    // The fields of all rows start in one column.
    EXPECT_EQ(sample->members->x(), sample->amount->x());
    EXPECT_EQ(sample->amount->x(), sample->start->x());
    // Two decimals here are why the Enter test expects "21.00".
    EXPECT_EQ(sample->amount->Decimals(), 2);
    EXPECT_TRUE(sample->result->isReadOnly());
}

TEST_F(KitTest, TabFollowsTheRowsAnOptionPairIsOneStop) {
    EXPECT_EQ(Focused(), sample->members);
    std::vector<QString> order;
    // Seven Tab presses record each stop. optNo never appears because the option pair is one stop,
    // while the switch pair gives two stops.
    for (int i = 0; i < 7; ++i) {
        order.push_back(Focused()->objectName());
        QTest::keyClick(Focused(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<QString>{"numMembers", "numAmount", "dtStart", "optYes", "chkEmployer",
                                           "chkEmployee", "cmdCalculate"}));
    // The arrows move the choice; the pair stays one stop, now on the chosen button.
    sample->choice->First()->setFocus(Qt::TabFocusReason);
    // Right moves the choice from Yes to No. Tabbing on from the date then lands on No, the chosen
    // button, not on Yes.
    QTest::keyClick(Focused(), Qt::Key_Right);
    EXPECT_EQ(sample->choice->Index(), 1);
    sample->start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), sample->choice->Second());
}

// Enter in an input runs the calculation with the values just typed: 2 × 10.5 gives "21.00".
// Typing into a row afterwards marks the window as changed again.
TEST_F(KitTest, EnterInAnInputCalculatesWithWhatWasTyped) {
    Type(sample->members, QStringLiteral("2"));
    Type(sample->amount, QStringLiteral("10.5"));
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(sample->result->text(), QStringLiteral("21.00"));
    EXPECT_FALSE(sample->ChangedSinceCalculate());
    Type(sample->amount, QStringLiteral("11"));
    EXPECT_TRUE(sample->ChangedSinceCalculate());
    QTest::mouseClick(sample->pair->Second(), Qt::LeftButton);
    EXPECT_EQ(sample->pair->Value(), 2);
}

// Without a message of its own, a refused entry is told with one that names the field's range, once,
// and the field gets the focus back with what it held.
struct Refused {
    // The object name of the field, what is typed into it, the message text and title expected,
    // and the text the field holds afterwards.
    const char* field;
    const char* typed;
    const char* text;
    const char* title;
    const char* kept;
};

class KitRefusal : public KitTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(KitRefusal, IsToldNamingTheRange) {
    const Refused& c = GetParam();
    auto* field = sample->findChild<EntryField*>(QString::fromUtf8(c.field));
    // Tab leaves the field, which commits the entry. processEvents lets the refusal message arrive
    // before it is counted.
    Type(field, QString::fromUtf8(c.typed));
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(m_presenter.messages[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(m_presenter.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(Focused(), field);
    EXPECT_EQ(field->text(), QString::fromUtf8(c.kept));
}

// Members allows 0 to 2, so typing 3 is refused and "0" is restored. 01/03/2010 is the day after
// the 2009/10 year's last day. 31/02/2009 cannot be read as a date at all, so its message lists
// the accepted forms before the range.
INSTANTIATE_TEST_SUITE_P(
    Fields, KitRefusal,
    ::testing::Values(
        Refused{"numMembers", "3",
                "The number entered is not correct please enter a whole number between 0 and 2",
                "Incorrect Entry", "0"},
        Refused{"dtStart", "01/03/2010",
                "The date entered is not correct please enter a date between 01/03/2009 and 28/02/2010",
                "Incorrect Date", "01/03/2009"},
        // No date at all: the forms a date may be typed in, then the range.
        Refused{"dtStart", "31/02/2009",
                "\u201C31/02/2009\u201D is not a date. Type the day, the month and the year, as 01/05/2009, "
                "1/5/2009, 01-05-2009, 01.05.2009 or 01052009.\n"
                "The date entered is not correct please enter a date between 01/03/2009 and 28/02/2010",
                "Incorrect Date", "01/03/2009"}));

TEST_F(KitTest, AFieldLeftUntouchedIsNoEntry) {
    // The focus passes in and out of the field with nothing typed. The field's value of 0 is in
    // range, and no message appears.
    sample->members->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(m_presenter.messages.empty());
}

TEST_F(KitTest, APanelDisablesItsButtonsAndOnlyItsMnemonicsAreLive) {
    auto* calculate = sample->findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
    auto* settingsButton = sample->findChild<QPushButton*>(QStringLiteral("cmdSettings"));
    // Alt+S presses &Settings while the focus is in the first row.
    QTest::keyClick(Focused(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(sample->settings->isVisible());
    EXPECT_EQ(sample->settings->title(), QStringLiteral("Setup"));
    EXPECT_FALSE(calculate->isEnabled());
    // The window's &Calculate is not live while the panel shows.
    const QKeyEvent altC(QEvent::KeyPress, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(sample->findChild<MnemonicScope*>()->Target(altC), nullptr);
    // Tab goes round the panel's own controls.
    std::vector<QString> round;
    // Four Tab presses record the stops before each press, and the round wraps from OK back to
    // numEmpEUIF. The loop ends with the focus on numUIFLimit, so two Backtab presses go to
    // numEmpEUIF and then wrap round to cmdSetupOK.
    for (int i = 0; i < 4; ++i) {
        round.push_back(Focused()->objectName());
        QTest::keyClick(Focused(), Qt::Key_Tab);
    }
    EXPECT_EQ(round, (std::vector<QString>{"numEmpEUIF", "numUIFLimit", "cmdSetupOK", "numEmpEUIF"}));
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused()->objectName(), QStringLiteral("cmdSetupOK"));
    QTest::keyClick(Focused(), Qt::Key_K, Qt::AltModifier); // O&K
    EXPECT_FALSE(sample->settings->isVisible());
    EXPECT_TRUE(calculate->isEnabled());
    // Hiding the panel enables the window's buttons again and returns the focus to the button that
    // opened it.
    EXPECT_EQ(Focused(), settingsButton);
}

TEST_F(KitTest, TheSettingsPanelReadsAndWritesOnlyItsOwnSettings) {
    // The settings database is created from its schema before any settings are written into it.
    ASSERT_TRUE(SetUpDatabase(m_paths.SettingsDatabase(), SettingsSchemaScript()));
    Settings stored;
    // PensionCont has no field on this panel. It is stored so that the test can show that Save
    // leaves it unchanged.
    stored.PensionCont = 7.5;
    stored.EmployeeUIF = 1.0;
    stored.UIFLimit = 12478.0;
    ASSERT_TRUE(WriteSettings(m_paths.SettingsDatabase(), stored, kAllSettingsFields));

    ASSERT_TRUE(sample->settings->Load(m_paths.SettingsDatabase(), m_presenter));
    // The stored 12478 is shown with two decimals once the panel loads.
    EXPECT_EQ(sample->settings->Field(SettingsField::UIFLimit)->text(), QStringLiteral("12478.00"));
    sample->settings->Field(SettingsField::EmployeeUIF)->SetValue(0.75);
    ASSERT_TRUE(sample->settings->Save(m_paths.SettingsDatabase(), m_presenter));
    const auto read = ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value().EmployeeUIF, 0.75);
    EXPECT_EQ(read.Value().PensionCont, 7.5); // not the panel's: kept as stored

    // A store that cannot be read is told, and the panel goes on with what it shows.
    ASSERT_TRUE(QFile::remove(m_paths.SettingsDatabase()));
    EXPECT_FALSE(sample->settings->Load(m_paths.SettingsDatabase(), m_presenter));
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_TRUE(m_presenter.messages[0].text.contains(QStringLiteral("Settings.mdb")));
    EXPECT_EQ(sample->settings->Field(SettingsField::EmployeeUIF)->Value(), 0.75);
}

} // namespace
} // namespace salvero::test
