// What a clerk types into the number fields of real windows, key by key: the figure the window then
// holds, or the message that tells why the entry was refused (and the field back at its earlier value).
#include "kit/CalculatorWindow.h"
#include "kit/SettingsPanel.h"
#include "platform/EntryFields.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "store/SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QPushButton>

#include <tuple>

// Lets gtest print a QString in failure output as quoted text instead of a dump of its bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace salvero::test {
namespace {

class TypedNumberTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Known settings are written before the main window shows, so the Setup panel tests start
        // from a pension of 15, giving "15.000".
        InstallDatabases({});
        Settings stored;
        stored.PensionCont = 15.0;
        stored.EmployeeUIF = 1.0;
        stored.EmployerUIF = 1.0;
        stored.SkillLevy = 1.0;
        stored.UIFLimit = 12478.0;
        ASSERT_TRUE(WriteSettings(m_paths.SettingsDatabase(), stored, kAllSettingsFields));
        ShowActiveMainWindow();
    }

    // The menu action is found and triggered by its object name, and the window opened from it is
    // kept in window for Child.
    void Open(const char* menuItem, const char* windowName) {
        m_window->findChild<QAction*>(QLatin1String(menuItem))->trigger();
        window = m_window->FindWindow(QLatin1String(windowName));
        ASSERT_NE(window, nullptr) << windowName;
        QApplication::processEvents();
    }

    // EXPECT rather than ASSERT, so a missing child is recorded and nullptr is returned; callers
    // that need it check it themselves.
    template <typename T> T* Child(const char* name) const {
        T* child = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Types over the field's text with keys, then Tab, as a clerk moves on.
    void TypeAndLeave(EntryField* field, const QString& text) {
        // The field is checked only when it is left, so Tab is what makes it accept the text or
        // refuse it.
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents(); // the message waits for the event that left the field
    }

    // The window most recently opened by Open; Child searches only inside it.
    QWidget* window = nullptr;
};

// One case per line of the table below; name becomes the test's name suffix, so each must be
// unique and usable as an identifier.
struct Typed {
    const char* name;
    const char* menuItem;
    const char* windowName;
    const char* field;
    const char* text;
    const char* shown;   // the field's text after leaving it
    // Refused cases expect shown to equal the field's text on opening, e.g. "7" for the count of
    // days, since a refusal puts the earlier text back.
    const char* message; // "": accepted without a word; else the message's text, in full
};

void PrintTo(const Typed& t, std::ostream* os) {
    *os << t.name << " \"" << t.text << "\"";
}

// Parameterized fixture: each Typed case runs once, against the window and field it names.
class TypedIntoAWindow : public TypedNumberTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedIntoAWindow, GivesTheFigureOrTellsWhy) {
    const Typed& t = GetParam();
    Open(t.menuItem, t.windowName);
    auto* field = Child<EntryField>(t.field);
    ASSERT_NE(field, nullptr);
    // Captured before typing, so a refusal can be checked as restoring exactly the text shown on
    // opening.
    const QString before = field->text();
    TypeAndLeave(field, QString::fromUtf8(t.text));
    EXPECT_EQ(field->text(), QString::fromUtf8(t.shown));
    if (*t.message == '\0') {
        // The streamed text is evaluated only when the expectation fails, that is only when a
        // message exists, so front() is never read from an empty list.
        EXPECT_TRUE(m_presenter.messages.empty()) << m_presenter.messages.front().text.toStdString();
        return;
    }
    EXPECT_EQ(field->text(), before);
    // A refusal must raise exactly one error message titled "Incorrect Entry" and leave focus on
    // the field so it can be corrected.
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].text, QString::fromUtf8(t.message));
    EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Incorrect Entry"));
    EXPECT_EQ(m_presenter.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// Each message holds the field's full range sentence; for a specific fault, a reason line and "\n"
// come first, joined by adjacent string literals, as in the WholeRandCents case.
#define WHOLE_RAND_RANGE                                                                                     \
    "The amount entered is not correct please enter an amount in whole Rand between 0 and 99,999,999"
#define CENTS_RANGE                                                                                          \
    "The amount entered is not correct please enter an amount in Rand and cents between 0.00 and "           \
    "9,999,999.99"
#define PERIOD_CENTS_RANGE                                                                                   \
    "The amount entered is not correct please enter an amount in Rand and cents between 0.00 and "           \
    "99,999,999.99"

// Accepted cases show grouping by spaces or commas and the decimal comma read as a point: "59
// 900,55" shows as "59900.55", and "100 000" in a cents field shows as "100000.00"; the lambda
// names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Fields, TypedIntoAWindow,
    ::testing::Values(
        // Whole Rand: the car comparison's present taxable income.
        Typed{"WholeRandZeroCents", "mnuCarComparison", "frmCarComparison", "numIncome", "100000.00", "100000", ""},
        Typed{"WholeRandSpaces", "mnuCarComparison", "frmCarComparison", "numIncome", "100 000", "100000", ""},
        Typed{"WholeRandCommaGroups", "mnuCarComparison", "frmCarComparison", "numIncome", "1,234", "1234", ""},
        Typed{"WholeRandCents", "mnuCarComparison", "frmCarComparison", "numIncome", "45000.50", "0",
              "\u201C45000.50\u201D has cents, but this field takes whole Rand.\n" WHOLE_RAND_RANGE},
        Typed{"WholeRandTooLong", "mnuCarComparison", "frmCarComparison", "numIncome", "123456789012", "0",
              WHOLE_RAND_RANGE},
        // Rand and cents in every kind of tax check, earnings and deductions alike.
        Typed{"AnnualRemCents", "mnuAnnual", "frmAnnual", "silgEdit2", "59 900,55", "59900.55", ""},
        Typed{"AnnualPensionCents", "mnuAnnual", "frmAnnual", "silgEdit6", "1234.5", "1234.50", ""},
        Typed{"MonthlyRemCents", "mnuMonthly", "frmMonthly", "silgEdit10", "45000.50", "45000.50", ""},
        Typed{"MonthlyRemZeroCents", "mnuMonthly", "frmMonthly", "silgEdit10", "100000.00", "100000.00", ""},
        Typed{"MonthlyMedicalCents", "mnuMonthly", "frmMonthly", "silgEdit15", "1 250,75", "1250.75", ""},
        Typed{"MonthlyRACents", "mnuMonthly", "frmMonthly", "silgEdit17", "500,10", "500.10", ""},
        Typed{"MonthlyTooManyDecimals", "mnuMonthly", "frmMonthly", "silgEdit10", "45000.505", "0.00",
              "\u201C45000.505\u201D has more decimals than this field holds (2).\n" PERIOD_CENTS_RANGE},
        Typed{"MonthlyTooLong", "mnuMonthly", "frmMonthly", "silgEdit10", "123456789012", "0.00",
              PERIOD_CENTS_RANGE},
        Typed{"WeeklyMedicalCents", "mnuWeekly", "frmWeekly", "silgEdit18", "99.99", "99.99", ""},
        Typed{"WeeklyPensionCents", "mnuWeekly", "frmWeekly", "silgEdit19", "12,5", "12.50", ""},
        Typed{"DailyRACents", "mnuDaily", "frmDaily", "silgEdit26", "0,01", "0.01", ""},
        // Rand and cents: the weekly check's remuneration.
        Typed{"CentsDecimalComma", "mnuWeekly", "frmWeekly", "sidbEdit2", "1234,56", "1234.56", ""},
        Typed{"CentsPoint", "mnuWeekly", "frmWeekly", "sidbEdit2", "45000.50", "45000.50", ""},
        Typed{"CentsGrouped", "mnuWeekly", "frmWeekly", "sidbEdit2", "100 000", "100000.00", ""},
        Typed{"CentsTooMany", "mnuWeekly", "frmWeekly", "sidbEdit2", "12.345", "0.00",
              "\u201C12.345\u201D has more decimals than this field holds (2).\n" CENTS_RANGE},
        Typed{"CentsMinus", "mnuWeekly", "frmWeekly", "sidbEdit2", "-250", "0.00",
              "\u201C-250\u201D: this field takes no plus or minus sign.\n" CENTS_RANGE},
        Typed{"CentsExponent", "mnuWeekly", "frmWeekly", "sidbEdit2", "1e5", "0.00",
              "\u201C1e5\u201D: please write the number out in digits, without an exponent.\n" CENTS_RANGE},
        Typed{"CentsLetters", "mnuWeekly", "frmWeekly", "sidbEdit2", "12abc", "0.00",
              "\u201C12abc\u201D has letters in it; this field takes digits only.\n" CENTS_RANGE},
        Typed{"CentsTooLong", "mnuWeekly", "frmWeekly", "sidbEdit2", "123456789012", "0.00", CENTS_RANGE},
        // Age and a count of days.
        Typed{"Age", "mnuMonthly", "frmMonthly", "silgEdit9", "65", "65", ""},
        Typed{"AgeTooHigh", "mnuMonthly", "frmMonthly", "silgEdit9", "1000", "0",
              "The number entered is not correct please enter a whole number between 0 and 999"},
        Typed{"AgeNotWhole", "mnuMonthly", "frmMonthly", "silgEdit9", "40.5", "0",
              "\u201C40.5\u201D is not a whole number.\nThe number entered is not correct please enter a "
              "whole number between 0 and 999"},
        Typed{"DaysTooMany", "mnuWeekly", "frmWeekly", "silgEdit21", "8", "7",
              "The number entered is not correct please enter a whole number between 0 and 7"},
        // A window's own message for its period's range; a malformed period is told in the field's words.
        Typed{"PeriodMalformed", "mnuCompHouse", "frmCompHouse", "numPeriod", "1.2.3", "0",
              "\u201C1.2.3\u201D is not a number. Group thousands in threes (100 000) and write at most one "
              "decimal point or comma.\nThe number entered is not correct please enter a whole number "
              "between 1 and 12"}),
    [](const auto& info) { return std::string(info.param.name); });

// A date typed in any of the forms a clerk uses is 1 May 2009; anything else is refused with a message that
// names the forms, every key typed kept until then.
struct TypedDate {
    const char* name;
    const char* text;
    const char* shown;   // the field's text after leaving it
    // When refused is true, shown is not read: the field must return to its earlier text instead.
    bool refused;
};

void PrintTo(const TypedDate& t, std::ostream* os) {
    *os << t.name << " \"" << t.text << "\"";
}

class TypedIntoADateField : public TypedNumberTest, public ::testing::WithParamInterface<TypedDate> {};

TEST_P(TypedIntoADateField, IsReadWholeOrRefusedWithAMessage) {
    const TypedDate& t = GetParam();
    // Every case runs against two date fields in two windows, so both must read and refuse alike.
    for (const auto& [menuItem, windowName, fieldName] :
         {std::tuple{"mnuMonthly", "frmMonthly", "dtMStartDate"}, std::tuple{"mnuAnnual", "frmAnnual", "dtEndDate"}}) {
        SCOPED_TRACE(windowName);
        // Messages are cleared for each window, so the count of one applies to that window alone.
        m_presenter.messages.clear();
        Open(menuItem, windowName);
        auto* field = Child<DateField>(fieldName);
        ASSERT_NE(field, nullptr);
        const QString before = field->text();
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(t.text));
        // Checked before Tab: the field must keep every key typed, even for a text it later
        // refuses.
        EXPECT_EQ(field->text(), QString::fromUtf8(t.text)) << "a key was dropped";
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents();
        if (!t.refused) {
            EXPECT_EQ(field->text(), QString::fromUtf8(t.shown));
            EXPECT_TRUE(m_presenter.messages.empty());
        } else {
            EXPECT_EQ(field->text(), before);
            ASSERT_EQ(m_presenter.messages.size(), 1u);
            // Only the opening of the message is checked, because the rest, which names the
            // accepted forms, is not fixed here.
            EXPECT_TRUE(m_presenter.messages[0].text.startsWith(QStringLiteral("\u201C%1\u201D is not a date.")
                                                                     .arg(QString::fromUtf8(t.text))))
                << m_presenter.messages[0].text.toStdString();
            EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Incorrect Date"));
            EXPECT_EQ(QApplication::focusWidget(), field);
        }
        // Closed so the next pass opens the next window afresh.
        window->close();
        QApplication::processEvents();
    }
}

// Every accepted form shows as "01/05/2009"; a two-digit year, mixed separators, seven digits, 31
// June and a month written as a word are all refused.
INSTANTIATE_TEST_SUITE_P(
    Dates, TypedIntoADateField,
    ::testing::Values(TypedDate{"EightDigits", "01052009", "01/05/2009", false},
                      TypedDate{"OneDigitDayAndMonth", "1/5/2009", "01/05/2009", false},
                      TypedDate{"Dashes", "01-05-2009", "01/05/2009", false},
                      TypedDate{"Points", "01.05.2009", "01/05/2009", false},
                      TypedDate{"Slashes", "01/05/2009", "01/05/2009", false},
                      TypedDate{"TwoDigitYear", "1/5/09", "", true},
                      TypedDate{"MixedSeparators", "01/05-2009", "", true},
                      TypedDate{"SevenDigits", "0152009", "", true},
                      TypedDate{"NoSuchDay", "31062009", "", true},
                      TypedDate{"Letters", "1 May 2009", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The Setup panel refuses a percentage it cannot hold, with a word, and shows only what is stored and used:
// a refusal on the way to O&K keeps the panel open and stores nothing.
TEST_F(TypedNumberTest, SetupRefusesAPercentageOutsideItsRangeAndShowsWhatIsStored) {
    Open("mnuSalveroMon", "frmSalveroMon");
    // The Setup panel appears only after the settings button is clicked.
    QTest::mouseClick(Child<QPushButton>("cmdSettings"), Qt::LeftButton);
    auto* panel = Child<SettingsPanel>("fraSetup");
    ASSERT_TRUE(panel->isVisible());
    auto* pension = Child<DecimalField>("numPenContPerc");
    EXPECT_EQ(pension->text(), QStringLiteral("15.000"));

    pension->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    pension->selectAll();
    // "150" is typed without leaving the field, so it is the O&K click that meets the range check;
    // a well-formed number gets only the range sentence, with no reason line.
    QTest::keyClicks(pension, QStringLiteral("150"));
    QTest::mouseClick(Child<QPushButton>("cmdSetupOK"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].text,
              QStringLiteral("The percentage entered is not correct please enter a percentage with up to 3 "
                             "decimals between 0.000 and 100.000"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), pension);
    EXPECT_EQ(pension->text(), QStringLiteral("15.000"));
    // The store still holds the 15 written in SetUp, so the refusal wrote nothing.
    EXPECT_EQ(ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields).Value().PensionCont, 15.0);

    // The second refusal, now caused by leaving the field, leads with its reason: the field holds
    // 3 decimals.
    TypeAndLeave(pension, QStringLiteral("12.3456"));
    ASSERT_EQ(m_presenter.messages.size(), 2u);
    EXPECT_TRUE(m_presenter.messages[1].text.startsWith(
        QStringLiteral("\u201C12.3456\u201D has more decimals than this field holds (3).")));
    EXPECT_EQ(pension->text(), QStringLiteral("15.000"));

    // A refusal by Enter keeps the focus in the field and does not stop a later O&K.
    pension->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    pension->selectAll();
    // Focus is set again before typing because focus moved when the previous refusal was shown.
    QTest::keyClicks(pension, QStringLiteral("-1"));
    QTest::keyClick(pension, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(m_presenter.messages.size(), 3u);
    EXPECT_TRUE(panel->isVisible());

    // The decimal comma of South African settings: 15,5 % is fifteen and a half.
    pension->selectAll();
    QTest::keyClicks(pension, QStringLiteral("15,5"));
    QTest::mouseClick(Child<QPushButton>("cmdSetupOK"), Qt::LeftButton);
    QApplication::processEvents();
    // Still three messages: "15,5" is accepted as 15.5, the panel closes, and the value is both
    // stored and shown with its three decimals as "15.500".
    EXPECT_EQ(m_presenter.messages.size(), 3u);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields).Value().PensionCont, 15.5);
    EXPECT_EQ(pension->Value(), 15.5);
    EXPECT_EQ(pension->text(), QStringLiteral("15.500"));
}

// One store, two panels: a rate and a limit stored from one window's Setup show in the other's exactly as
// they are stored and used, not rounded to the other panel's decimals.
TEST_F(TypedNumberTest, BothSetupPanelsShowTheStoredSettingsAsTheyAre) {
    Settings stored = ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields).Value();
    // Values with more precision than a whole number are written straight to the store, then read
    // back through each window's panel.
    stored.EmployeeUIF = 0.755;
    stored.UIFLimit = 12478.5;
    ASSERT_TRUE(WriteSettings(m_paths.SettingsDatabase(), stored, kAllSettingsFields));
    const struct {
        const char* menuItem;
        const char* windowName;
    } windows[] = {{"mnuMonthly", "frmMonthly"}, {"mnuSalveroMon", "frmSalveroMon"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.windowName);
        Open(w.menuItem, w.windowName);
        QTest::mouseClick(Child<QPushButton>("cmdSettings"), Qt::LeftButton);
        auto* panel = Child<SettingsPanel>("fraSetup");
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->Field(SettingsField::EmployeeUIF)->text(), QStringLiteral("0.755"));
        EXPECT_EQ(panel->Field(SettingsField::EmployeeUIF)->Value(), 0.755);
        // The two panels format the same stored limit differently, "12478.50" in the monthly
        // window and "12478.5" in the other, while Value() gives 12478.5 in both.
        EXPECT_EQ(panel->Field(SettingsField::UIFLimit)->text(),
                  QLatin1String(w.windowName == std::string("frmMonthly") ? "12478.50" : "12478.5"));
        EXPECT_EQ(panel->Field(SettingsField::UIFLimit)->Value(), 12478.5);
        // O&K without a change keeps them as they are.
        QTest::mouseClick(Child<QPushButton>("cmdSetupOK"), Qt::LeftButton);
        QApplication::processEvents();
        const Settings kept = ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields).Value();
        EXPECT_EQ(kept.EmployeeUIF, 0.755);
        EXPECT_EQ(kept.UIFLimit, 12478.5);
        window->close();
        QApplication::processEvents();
    }
    // Neither window nor its panel may raise any message.
    EXPECT_TRUE(m_presenter.messages.empty());
}

} // namespace
} // namespace salvero::test
