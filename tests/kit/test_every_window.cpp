// What every calculator window owes a clerk who works by keyboard, checked over every window the main
// window registers: the window opens with the focus in an input, no caption is cut off, and every
// button and option answers its own Alt mnemonic (no two share a letter).
#include "kit/CalculatorWindow.h"
#include "kit/FormBuilder.h"
#include "platform/EntryFields.h"
#include "platform/Mnemonics.h"
#include "platform/PrintPanel.h"
#include "platform/Translation.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

#include <map>

namespace salvero::test {
namespace {

QString SourceText(const QString& relative) {
    QFile file(QDir(qEnvironmentVariable("SALVERO_SOURCE_DIR")).filePath(relative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class EveryWindowTest : public ShellTest {
protected:
    void SetUp() override {
        // The same checks hold in every language the program speaks.
        if (qEnvironmentVariable("SALVERO_TEST_LANGUAGE") == QLatin1String("af")) {
            EnsureApplication();
            ASSERT_TRUE(InstallLanguage(Language::Afrikaans));
        }
        ShellTest::SetUp();
        ASSERT_TRUE(
            SetUpDatabase(m_paths.SettingsDatabase(), SourceText(QStringLiteral("resources/Settings.sql"))));
        ASSERT_TRUE(
            SetUpDatabase(m_paths.ReportDatabase(), SourceText(QStringLiteral("resources/Crysprin.sql"))));
        m_state.ReportDatabasePath = m_paths.ReportDatabase();
        m_state.SettingsDatabasePath = m_paths.SettingsDatabase();
        ShowMainWindow();
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void TearDown() override {
        ShellTest::TearDown();
        InstallLanguage(Language::English);
    }

    // The controls a user sees now: visible, outside any panel that is hidden.
    template <typename T> static std::vector<T*> Shown(QWidget* window) {
        std::vector<T*> shown;
        for (T* widget : window->findChildren<T*>())
            if (widget->isVisible())
                shown.push_back(widget);
        return shown;
    }
};

// The payroll run window is a table of many employees, not a calculator's form: no first input, no print
// panel (its own tests cover its keyboard use).
bool IsCalculatorForm(const CalculatorWindowInfo& info) {
    return info.windowName != QStringLiteral("frmPayrollRun");
}

TEST_F(EveryWindowTest, OpensWithTheFocusInAnInputNothingCutAndEveryMnemonicLive) {
    int checked = 0;
    for (const CalculatorWindowInfo& info : m_window->Registry().Windows()) {
        if (!info.factory || !IsCalculatorForm(info))
            continue;
        SCOPED_TRACE(info.windowName.toStdString());
        ++checked;
        QWidget* window = m_window->OpenCalculator(info.menuItem);
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(m_presenter.messages.empty()) << "a message on opening";

        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(window->isAncestorOf(focus));
        const auto* field = qobject_cast<EntryField*>(focus);
        const auto* box = qobject_cast<QAbstractButton*>(focus);
        EXPECT_TRUE((field && !field->isReadOnly()) || (box && box->isCheckable()))
            << "first focus on " << focus->objectName().toStdString();

        for (QLabel* label : Shown<QLabel>(window)) {
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->objectName().toStdString();
            EXPECT_TRUE(window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size())))
                << label->objectName().toStdString();
        }

        const auto* scope = window->findChild<MnemonicScope*>();
        ASSERT_NE(scope, nullptr);
        for (QAbstractButton* button : Shown<QAbstractButton>(window)) {
            EXPECT_GE(button->width(), button->minimumSizeHint().width())
                << button->objectName().toStdString();
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            if (mnemonic.isEmpty() || !button->isEnabled())
                continue;
            const QKeyEvent alt(QEvent::KeyPress, mnemonic[0].key(), Qt::AltModifier);
            EXPECT_EQ(scope->Target(alt), button) << button->text().toStdString();
        }
        window->close();
        QApplication::processEvents();
    }
    EXPECT_GT(checked, 0);
}

// What a screen reader hears for a control: the name Qt's accessibility interface gives it.
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Every entry, result, box, option and list of every window (its panels included, shown or not) is
// spoken by a name of its own: none unnamed, none a bare "text" or the panel's title, none shared by two
// controls of one window, and no mnemonic "&" read out.
TEST_F(EveryWindowTest, EveryInputResultAndChoiceHasANameOfItsOwn) {
    int checked = 0;
    for (const CalculatorWindowInfo& info : m_window->Registry().Windows()) {
        if (!info.factory)
            continue;
        SCOPED_TRACE(info.windowName.toStdString());
        QWidget* window = m_window->OpenCalculator(info.menuItem);
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();

        std::map<QString, QString> owner; // spoken name -> object name
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const auto* box = qobject_cast<QAbstractButton*>(widget);
            const bool choice = box && box->isCheckable();
            const bool entry = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget);
            // An inert cover that never takes the focus is no field.
            if (!(choice || entry) || (widget->focusPolicy() == Qt::NoFocus && !widget->isEnabled()))
                continue;
            ++checked;
            const QString name = SpokenName(widget);
            const std::string object = widget->objectName().toStdString();
            EXPECT_FALSE(name.trimmed().isEmpty()) << object;
            EXPECT_FALSE(name.contains(QLatin1Char('&')) && !name.contains(QLatin1String(" & ")))
                << object << ": " << name.toStdString();
            EXPECT_NE(name, QStringLiteral("Setup")) << object;
            const auto [at, fresh] = owner.emplace(name, widget->objectName());
            EXPECT_TRUE(fresh) << object << " and " << at->second.toStdString() << " are both \""
                               << name.toStdString() << "\"";
        }
        window->close();
        QApplication::processEvents();
    }
    EXPECT_GT(checked, 0);
}

// The row builder's names, as a screen reader says them.
TEST(SpokenNameTest, CaptionUnitAndQuestion) {
    struct Case {
        const char* caption;
        const char* qualifier;
        Unit unit;
        const char* suffix;
        const char* spoken;
    };
    const Case cases[] = {
        {"Net monthly salary required", "", Unit::Rand, "", "Net monthly salary required, Rand"},
        {"Salary                           R", "", Unit::None, "", "Salary, Rand"},
        {"Total cost to company R", "", Unit::None, "", "Total cost to company, Rand"},
        {"Car :", "", Unit::None, "", "Car"},
        {"Employee UIF portion", "", Unit::None, "%", "Employee UIF portion, percent"},
        {"Fuel paid by", "&Employer", Unit::None, "", "Fuel paid by, Employer"},
        {"Principal member & first beneficiary", "", Unit::None, "(R625pm each)",
         "Principal member & first beneficiary, (R625pm each)"},
        {"Company car value", "cost to company", Unit::Rand, "", "Company car value, cost to company, Rand"},
        {"", "description", Unit::None, "", ""}, // nothing says which field: left to the window
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenName(QString::fromUtf8(c.caption), QString::fromUtf8(c.qualifier), c.unit,
                             QString::fromUtf8(c.suffix))
                      .toStdString(),
                  c.spoken);
}

// What a window needs typed before it has figures to print.
const std::map<QString, std::pair<const char*, const char*>> kEntriesToPrint{
    {QStringLiteral("frmSalveroAnn"), {"numNetMonSalReq", "100000"}},
    {QStringLiteral("frmSalveroMon"), {"numNetMonSalReq", "10000"}},
    {QStringLiteral("frmAmbrovelAnn"), {"numNetMonSalReq", "100000"}},
    {QStringLiteral("frmAmbrovelMon"), {"numNetMonSalReq", "10000"}},
    {QStringLiteral("frmCarComparison"), {"numIncome", "100000"}},
};

// The print panel of every window opens with the focus in the name box, so that a clerk types the name
// at once (a space never presses a button), and the name box answers its caption's Alt letter, which no
// other control of the panel uses.
TEST_F(EveryWindowTest, ThePrintPanelStartsInTheNameBoxWhichHasItsOwnAltLetter) {
    int checked = 0;
    for (const CalculatorWindowInfo& info : m_window->Registry().Windows()) {
        if (!info.factory || !IsCalculatorForm(info))
            continue;
        SCOPED_TRACE(info.windowName.toStdString());
        auto* window = qobject_cast<CalculatorWindow*>(m_window->OpenCalculator(info.menuItem));
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();
        const auto needs = kEntriesToPrint.find(window->objectName());
        if (needs != kEntriesToPrint.end()) {
            auto* field = window->findChild<QLineEdit*>(QLatin1String(needs->second.first));
            ASSERT_NE(field, nullptr);
            field->setFocus(Qt::TabFocusReason);
            field->selectAll();
            QTest::keyClicks(field, QLatin1String(needs->second.second));
            QTest::keyClick(field, Qt::Key_Tab);
        }
        auto* print = window->findChild<QAbstractButton*>(QStringLiteral("cmdPrint"));
        ASSERT_NE(print, nullptr);
        QTest::mouseClick(print, Qt::LeftButton);
        PrintPanel* panel = window->PrintPanelWidget();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        ++checked;
        auto* name = panel->findChild<QLineEdit*>(QStringLiteral("Text1"));
        EXPECT_EQ(QApplication::focusWidget(), name);

        // A name with blanks goes into the box, and nothing is printed.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jan van Wyk"));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->EmployeeName(), QStringLiteral("Jan van Wyk"));

        auto* caption = panel->findChild<QLabel*>(QStringLiteral("lblEmployeeName"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->buddy(), name);
        const QKeySequence letter = QKeySequence::mnemonic(caption->text());
        ASSERT_FALSE(letter.isEmpty()) << caption->text().toStdString();
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>())
            EXPECT_NE(QKeySequence::mnemonic(button->text()), letter) << button->text().toStdString();
        auto* cancel = panel->findChild<QAbstractButton*>(QStringLiteral("cmdCancel"));
        cancel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cancel, static_cast<Qt::Key>(letter[0].key()), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), name);
        EXPECT_TRUE(panel->isVisible());

        QTest::keyClick(name, Qt::Key_Escape);
        EXPECT_FALSE(panel->isVisible());
        window->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(checked, 12);
    EXPECT_TRUE(m_presenter.messages.empty());
}

} // namespace
} // namespace salvero::test
