/*
 * Tests for the numeric, date and text entry fields, the command button, and the test helper that
 * reads the leading number of a shown figure. FieldTest builds one window holding the field under
 * test and a second text field. TypeInto types into the field the way a user would, and Leave
 * moves the focus away so the field checks what was typed. QSignalSpy records valueChanged,
 * outOfRange and the focus signals. Across the tests the value follows the text while the text is
 * acceptable, and on leaving an unacceptable entry raises one notice and the field returns to its
 * earlier value.
 */
#include "platform/EntryFields.h"
#include "platform/MessagePresenter.h"
#include "support/LeadingNumber.h"
#include "support/RecordingPresenter.h"
#include "taxrules/DayDate.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace salvero {
namespace {

// Creates the QApplication only if none exists yet. argc and argv are static because Qt requires
// them to stay valid for as long as the application object lives.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "test_entryfields";
    static char* argv[] = {name, nullptr};
    // The static initializer runs once per process, so later calls do nothing. The application is
    // never deleted.
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
}

// A small window holding the field under test and a second field to move the focus to.
class FieldTest : public ::testing::Test {
protected:
    // Runs before each test. Every widget is parented to m_window, so destroying the unique_ptr
    // deletes the field under test and m_other together.
    void SetUp() override {
        EnsureApplication();
        m_window = std::make_unique<QWidget>();
        m_layout = new QVBoxLayout(m_window.get());
        // The second field exists only so that Leave has somewhere to send the focus.
        m_other = new TextField(m_window.get());
        m_other->setObjectName(QStringLiteral("txtOther"));
    }

    // Puts the new field above m_other, then shows and activates the window. Focus changes, which
    // these fields rely on to check their entries, need an active window; if activation never
    // arrives, the EXPECT reports it.
    template <typename Field> Field* Add() {
        auto* field = new Field(m_window.get());
        m_layout->insertWidget(0, field);
        m_layout->addWidget(m_other);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        return field;
    }

    // Focus the field, replace its whole text by typing, as a user would.
    static void TypeInto(QLineEdit* field, const QString& text) {
        // The Tab reason triggers the same focus-in handling a user gets. processEvents delivers
        // that focus event before the selection is made.
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Emptying the text with Delete instead of setText sends the clearing through the field's
        // key handling, just like the typed keys that follow.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Moving the focus to m_other is what makes the field check its entry. processEvents lets
    // focus-out handling and any connected notice slots finish before the assertions run.
    void Leave() {
        m_other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> m_window;
    QVBoxLayout* m_layout = nullptr;
    TextField* m_other = nullptr;
};

// ---- the leading number of a text (the tests read shown figures with it) ----

struct LeadingCase {
    const char* text;
    double value;
};

// Checks only the test helper; no widget is involved.
class LeadingNumberTest : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(test::LeadingNumber(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// Empty text, a lone minus and letters all read 0. Reading stops at the first character that
// cannot continue a number, so "1.5.3" gives 1.5 and "12.5abc" gives 12.5. Spaces around the
// number are skipped, and ".5" counts.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         ::testing::Values(LeadingCase{"", 0.0}, LeadingCase{"-", 0.0},
                                           LeadingCase{"12", 12.0}, LeadingCase{"12.", 12.0},
                                           LeadingCase{"12.5abc", 12.5}, LeadingCase{"1.5.3", 1.5},
                                           LeadingCase{"  -7.25 ", -7.25}, LeadingCase{"abc", 0.0},
                                           LeadingCase{".5", 0.5}));

// ---- whole numbers ----

TEST_F(FieldTest, WholeNumberValueFollowsTypingBeforeAnyButton) {
    auto* field = Add<WholeNumberField>();
    QSignalSpy changes(field, &WholeNumberField::valueChanged);
    TypeInto(field, QStringLiteral("4500"));
    EXPECT_EQ(field->Value(), 4500);
    ASSERT_FALSE(changes.isEmpty());
    // The payload is read as std::int64_t, the signal's argument type.
    EXPECT_EQ(changes.last().at(0).value<std::int64_t>(), 4500);
}

// Every key stays in the text; the value follows only while the text reads as one the field takes, and
// leaving refuses the rest with one notice.
TEST_F(FieldTest, WholeNumberKeepsEveryKeyAndRefusesTooManyDigitsWithANotice) {
    auto* field = Add<WholeNumberField>();
    field->SetRange(0, 99);
    QSignalSpy notices(field, &WholeNumberField::outOfRange);
    TypeInto(field, QStringLiteral("123"));
    EXPECT_EQ(field->text(), QStringLiteral("123"));
    // The value stays at 12, the longest prefix of "123" that fits 0 to 99, while the text still
    // shows all three keys.
    EXPECT_EQ(field->Value(), 12);
    Leave();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().at(0).value<RangeError>(), RangeError::TooHigh);
    EXPECT_EQ(field->RefusedText(), QStringLiteral("123"));
    // After the refusal the value is 0, not the 12 it passed through while the text was being
    // typed.
    EXPECT_EQ(field->Value(), 0);
    EXPECT_EQ(field->text(), QStringLiteral("0"));
}

// One typed entry, whether it is refused, the error it is refused with, and the value expected
// once the field is left.
struct PeriodCase {
    const char* typed;
    bool refused;
    RangeError error;
    std::int64_t value; // after leaving the field, which held 6
};

class PeriodFieldTest : public FieldTest, public ::testing::WithParamInterface<PeriodCase> {};

// A period field allows 1 to 12: an entry outside is refused with one notice and the field keeps 6.
TEST_P(PeriodFieldTest, ChecksTheEntryOnLeaving) {
    const PeriodCase& c = GetParam();
    auto* field = Add<WholeNumberField>();
    field->SetRange(1, 12);
    field->SetValue(6);
    std::int64_t windowValue = 6; // what a window's handler holds
    // While "13" is typed, "1" is in range, so windowValue goes from 6 to 1. Expecting 6
    // afterwards means the field, when it refuses on leaving, emits valueChanged again with the
    // restored value.
    QObject::connect(field, &WholeNumberField::valueChanged, field, [&](std::int64_t v) { windowValue = v; });
    QSignalSpy notices(field, &WholeNumberField::outOfRange);
    TypeInto(field, QString::fromUtf8(c.typed));
    Leave();
    EXPECT_EQ(field->Value(), c.value);
    EXPECT_EQ(windowValue, c.value);
    EXPECT_EQ(field->text(), QString::number(c.value));
    // ASSERT rather than EXPECT, so that first() below is never reached on an empty spy.
    ASSERT_EQ(notices.size(), c.refused ? 1 : 0);
    if (c.refused) {
        EXPECT_EQ(notices.first().at(0).value<RangeError>(), c.error);
    }
}

// 12 and 1 are the limits themselves and are accepted; the error field is unused for them. An
// empty entry is refused as TooLow, not as NotAValue.
INSTANTIATE_TEST_SUITE_P(Entries, PeriodFieldTest,
                         ::testing::Values(PeriodCase{"12", false, RangeError::TooHigh, 12},
                                           PeriodCase{"1", false, RangeError::TooLow, 1},
                                           PeriodCase{"13", true, RangeError::TooHigh, 6},
                                           PeriodCase{"0", true, RangeError::TooLow, 6},
                                           PeriodCase{"", true, RangeError::TooLow, 6}));

// SetValue from the program skips the range check. Both 7 and 0 emit valueChanged, which gives two
// changes, and neither raises a notice.
TEST_F(FieldTest, ProgramMayWriteAValueOutsideTheLimits) {
    // A reset leaves a period of 0; the window shows it without a notice.
    auto* field = Add<WholeNumberField>();
    field->SetRange(1, 12);
    QSignalSpy notices(field, &WholeNumberField::outOfRange);
    QSignalSpy changes(field, &WholeNumberField::valueChanged);
    field->SetValue(7);
    field->SetValue(0);
    EXPECT_EQ(field->Value(), 0);
    EXPECT_EQ(field->text(), QStringLiteral("0"));
    EXPECT_EQ(notices.size(), 0);
    EXPECT_EQ(changes.size(), 2);
}

// ---- decimals ----

TEST_F(FieldTest, DecimalValueFollowsTypingAndShowsItsDecimalsOnLeaving) {
    auto* field = Add<DecimalField>();
    QSignalSpy changes(field, &DecimalField::valueChanged);
    // The value becomes 1234.5 while typing. The text gets its two decimals only when the field is
    // left.
    TypeInto(field, QStringLiteral("1234.5"));
    EXPECT_DOUBLE_EQ(field->Value(), 1234.5);
    EXPECT_EQ(changes.last().at(0).toDouble(), 1234.5);
    Leave();
    EXPECT_EQ(field->text(), QStringLiteral("1234.50"));
}

// With three decimals allowed, "7.12345" holds the value at 7.123 while typing. Leaving refuses it
// with TooManyDecimals and shows the old 1.5 as "1.500". "7,125" is then taken, with the comma as
// the decimal mark, without a new notice, and is shown with a point.
TEST_F(FieldTest, PercentageFieldTakesThreeDecimalsAndRefusesMore) {
    auto* field = Add<DecimalField>();
    field->SetDecimals(3);
    field->SetRange(0, 100);
    field->SetValue(1.5);
    QSignalSpy notices(field, &DecimalField::outOfRange);
    TypeInto(field, QStringLiteral("7.12345"));
    EXPECT_EQ(field->text(), QStringLiteral("7.12345"));
    EXPECT_DOUBLE_EQ(field->Value(), 7.123); // the last text the field could hold
    Leave();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().at(0).value<RangeError>(), RangeError::TooManyDecimals);
    EXPECT_EQ(field->text(), QStringLiteral("1.500"));
    EXPECT_DOUBLE_EQ(field->Value(), 1.5);
    TypeInto(field, QStringLiteral("7,125"));
    Leave();
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("7.125"));
}

// Pasted text is read whole, as typed text is: nothing is cut at a length or dropped at a character.
TEST_F(FieldTest, PastedTextIsReadWhole) {
    auto* field = Add<DecimalField>();
    // The maximum is large enough that the first pasted figure, 1234567.89, fits.
    field->SetRange(0, 9999999.99);
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    field->selectAll();
    // A space-grouped figure with a decimal comma is kept as pasted, read as 1234567.89, and
    // rewritten without grouping when the field is left.
    QApplication::clipboard()->setText(QStringLiteral("1 234 567,89"));
    field->paste();
    EXPECT_EQ(field->text(), QStringLiteral("1 234 567,89"));
    EXPECT_DOUBLE_EQ(field->Value(), 1234567.89);
    Leave();
    EXPECT_EQ(field->text(), QStringLiteral("1234567.89"));
    // The spy is created only now, so the notice it counts comes from the second paste alone.
    QSignalSpy notices(field, &DecimalField::outOfRange);
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    field->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("123456789012"));
    field->paste();
    // All twelve digits stay in the text. The refusal comes only on leaving, and the value returns
    // to 1234567.89.
    EXPECT_EQ(field->text(), QStringLiteral("123456789012"));
    Leave();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().at(0).value<RangeError>(), RangeError::TooHigh);
    EXPECT_DOUBLE_EQ(field->Value(), 1234567.89);
}

TEST_F(FieldTest, DecimalKeepsTheExactValueAndRoundsOnlyTheDisplay) {
    auto* field = Add<DecimalField>();
    // Result display makes the field read-only and rounds only the text. EXPECT_EQ on 2/3 shows
    // that Value keeps the unrounded double.
    field->SetResultDisplay(true);
    field->SetValue(2.0 / 3.0);
    EXPECT_EQ(field->Value(), 2.0 / 3.0);
    EXPECT_EQ(field->text(), QStringLiteral("0.67"));
    field->SetValue(-12.5);
    EXPECT_EQ(field->text(), QStringLiteral("-12.50"));
    EXPECT_TRUE(field->isReadOnly());
}

TEST_F(FieldTest, DecimalAboveItsMaximumIsRefusedOnce) {
    auto* field = Add<DecimalField>();
    field->SetRange(0, 100);
    field->SetValue(50);
    QSignalSpy notices(field, &DecimalField::outOfRange);
    // 150 exceeds the maximum of 100, so leaving gives one TooHigh notice and puts back 50, shown
    // as "50.00".
    TypeInto(field, QStringLiteral("150"));
    Leave();
    EXPECT_DOUBLE_EQ(field->Value(), 50.0);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().at(0).value<RangeError>(), RangeError::TooHigh);
    EXPECT_EQ(field->text(), QStringLiteral("50.00"));
}

// ---- dates ----

struct DateCase {
    // Typed text, the number of notices expected (0 or 1), the error to expect when there is one,
    // and the text shown after leaving.
    const char* typed;
    int notices;
    RangeError error;
    const char* shown; // after leaving
};

class DateFieldTest : public FieldTest, public ::testing::WithParamInterface<DateCase> {};

// The field allows 01/03/2009 to 28/02/2010 and holds 31/03/2009. A window handles the notice as the
// calculators do: a message box, then the focus back to the field.
TEST_P(DateFieldTest, ReportsAnEntryOutsideItsRangeOnce) {
    const DateCase& c = GetParam();
    auto* field = Add<DateField>();
    field->SetEarliest(39873);
    field->SetLatest(40237);
    field->SetValue(39903);
    test::RecordingPresenter presenter;
    // The handler shows a message and then takes the focus back, as the calculators do. The second
    // Leave moves the focus away again, and the count of exactly one notice shows that a restored
    // value is not refused a second time.
    QObject::connect(field, &DateField::outOfRange, field, [&] {
        presenter.Show(field, {QStringLiteral("The date entered is not correct"),
                               QStringLiteral("Incorrect Date"), MessageIcon::Error});
        field->setFocus(Qt::OtherFocusReason);
    });
    QSignalSpy notices(field, &DateField::outOfRange);
    TypeInto(field, QString::fromUtf8(c.typed));
    Leave();
    Leave();
    ASSERT_EQ(notices.size(), c.notices);
    EXPECT_EQ(presenter.messages.size(), static_cast<size_t>(c.notices));
    if (c.notices == 1) {
        EXPECT_EQ(notices.first().at(0).value<RangeError>(), c.error);
    }
    EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
    // Formatting Value must give the same text as the field shows, so the text and the value
    // agree.
    EXPECT_EQ(QString::fromStdString(FormatDayDate(field->Value())), QString::fromUtf8(c.shown));
}

// Both limits are accepted. Single-digit days and months are padded. A day the month lacks and a
// two-digit year are NotAValue. Eight digits in a row, dashes and dots are accepted; mixed
// separators and month words are refused.
INSTANTIATE_TEST_SUITE_P(Entries, DateFieldTest,
                         ::testing::Values(DateCase{"15/04/2009", 0, RangeError::TooLow, "15/04/2009"},
                                           DateCase{"1/3/2009", 0, RangeError::TooLow, "01/03/2009"},
                                           DateCase{"28/02/2010", 0, RangeError::TooLow, "28/02/2010"},
                                           DateCase{"28/02/2009", 1, RangeError::TooLow, "31/03/2009"},
                                           DateCase{"01/03/2010", 1, RangeError::TooHigh, "31/03/2009"},
                                           // No date at all is refused with a word too.
                                           DateCase{"31/02/2009", 1, RangeError::NotAValue, "31/03/2009"},
                                           DateCase{"15/04/20", 1, RangeError::NotAValue, "31/03/2009"},
                                           // The forms a clerk types, every key kept.
                                           DateCase{"01052009", 0, RangeError::TooLow, "01/05/2009"},
                                           DateCase{"1-5-2009", 0, RangeError::TooLow, "01/05/2009"},
                                           DateCase{"01.05.2009", 0, RangeError::TooLow, "01/05/2009"},
                                           DateCase{"01/05-2009", 1, RangeError::NotAValue, "31/03/2009"},
                                           DateCase{"1 May 2009", 1, RangeError::NotAValue, "31/03/2009"}));

TEST_F(FieldTest, DateValueFollowsTypingOnceTheDateIsWhole) {
    auto* field = Add<DateField>();
    field->SetValue(39873);
    QSignalSpy changes(field, &DateField::valueChanged);
    // No valueChanged fires while the year has only three digits; the final 9 completes the date
    // and emits exactly once.
    TypeInto(field, QStringLiteral("31/08/200"));
    EXPECT_EQ(changes.size(), 0);
    QTest::keyClicks(field, QStringLiteral("9"));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().at(0).toInt(), 40056); // 31/08/2009
    EXPECT_EQ(field->Value(), 40056);
}

TEST_F(FieldTest, DateLimitsMayChangeWhileTheWindowRuns) {
    auto* field = Add<DateField>();
    field->SetEarliest(39873);
    field->SetLatest(40237);
    field->SetValue(39903);
    // 39900 lies between the first earliest, 39873, and the held value, 39903, so the held value
    // stays inside the limits while the earlier typed date is refused as TooLow.
    field->SetEarliest(39900); // the start date moved on
    QSignalSpy notices(field, &DateField::outOfRange);
    TypeInto(field, QStringLiteral("10/03/2009"));
    Leave();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first().at(0).value<RangeError>(), RangeError::TooLow);
    EXPECT_EQ(field->Value(), 39903);
}

// ---- focus, Enter, text and button ----

TEST_F(FieldTest, FocusNotificationsAndSelectAll) {
    auto* field = Add<DecimalField>();
    field->SetValue(12.5);
    QSignalSpy got(field, &EntryField::gotFocus);
    QSignalSpy lost(field, &EntryField::lostFocus);
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(got.size(), 1);
    // Focus by Tab selects the whole formatted text, "12.50" rather than "12.5".
    EXPECT_EQ(field->selectedText(), QStringLiteral("12.50"));
    Leave();
    EXPECT_EQ(lost.size(), 1);
}

TEST_F(FieldTest, LostFocusHandlerReadsTheCommittedText) {
    auto* field = Add<DecimalField>();
    QString seen;
    QObject::connect(field, &EntryField::lostFocus, field, [&] { seen = field->Text(); });
    TypeInto(field, QStringLiteral("99.9"));
    Leave();
    // The handler already sees "99.90", so the field commits and reformats before it emits
    // lostFocus.
    EXPECT_EQ(seen, QStringLiteral("99.90"));
}

TEST_F(FieldTest, EnterCommitsAndReachesTheWindowUnlessTheEntryIsRefused) {
    auto* field = Add<WholeNumberField>();
    field->SetRange(1, 12);
    field->SetValue(3);
    QSignalSpy enter(field, &EntryField::enterPressed);
    QSignalSpy notices(field, &WholeNumberField::outOfRange);
    TypeInto(field, QStringLiteral("8"));
    // A valid 8 is committed by Return and emits enterPressed once.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(enter.size(), 1);
    EXPECT_EQ(field->Value(), 8);
    TypeInto(field, QStringLiteral("20"));
    // 20 lies outside 1 to 12, so Return raises the notice, emits no enterPressed and leaves the
    // value at 8.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(enter.size(), 1);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(field->Value(), 8);
}

TEST_F(FieldTest, TextFieldKeepsItsLengthLimit) {
    auto* field = Add<TextField>();
    field->SetMaxLength(5);
    QSignalSpy changes(field, &TextField::valueChanged);
    // Unlike the numeric fields, a text field drops keys past its limit: only the first five
    // letters reach the text, and the last valueChanged carries those five.
    TypeInto(field, QStringLiteral("Thandiwe"));
    EXPECT_EQ(field->Value(), QStringLiteral("Thand"));
    EXPECT_EQ(changes.last().at(0).toString(), QStringLiteral("Thand"));
}

TEST_F(FieldTest, ButtonNotifiesFocusAndClick) {
    auto* button = new CommandButton(QStringLiteral("&Calculate"), m_window.get());
    m_layout->addWidget(button);
    // The button is laid out first; Add is still needed because it shows and activates the window,
    // without which setFocus has no effect.
    Add<TextField>();
    QSignalSpy got(button, &CommandButton::gotFocus);
    QSignalSpy clicked(button, &QPushButton::clicked);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(got.size(), 1);
    // Return on the focused button and a mouse click each emit clicked, which gives two; focusing
    // it once gives one gotFocus.
    EXPECT_EQ(clicked.size(), 2);
}

} // namespace
} // namespace salvero
