// The company house window driven through its widgets, inside a real main window over a temporary
// application folder with a freshly installed staging database and the printout template.
#include "housing/CompanyHousePrint.h"
#include "housing/CompanyHouseWindow.h"
#include "platform/EntryFields.h"
#include "platform/PrintPanel.h"
#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "store/StagingStore.h"
#include "taxrules/TaxYear.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace salvero::test {
namespace {

// Drives the company house window through its real widgets inside the shell's main window. Each
// test opens it from the menu bar, types into the whole-number fields, leaving them with Tab or
// Enter, and clicks the tick boxes and buttons. It then checks the shared house values in m_state,
// the text of the result field, the messages collected by m_presenter and the staging record read
// back after printing. Printing goes through the print panel with the program's printer writing a
// PDF into the temporary folder, so the record and, where pdftotext exists, the printout text can
// be checked.
class HouseWindowTest : public ShellTest {
protected:
    void SetUp() override {
        // The base setup runs first, so the temporary application folder exists before the
        // databases are installed into it.
        ShellTest::SetUp();
        // comphosE.rpt is the printout template that the printing tests need;
        // AReportErrorIsToldWithoutTheHourglass removes it again to make a report fail.
        InstallDatabases({"comphosE.rpt"});
        // The house window opens inside this main window, and the focus checks in the tests need
        // it shown and active first.
        ShowActiveMainWindow();
        Open();
    }

    // Through the menu bar item, as the user opens it.
    void Open() {
        // Triggers the menu action instead of building the window directly, so the window is made
        // the way the menu makes it; FindWindow then looks it up by its form name.
        m_window->findChild<QAction*>(QStringLiteral("mnuCompHouse"))->trigger();
        house = qobject_cast<CompanyHouseWindow*>(m_window->FindWindow(QStringLiteral("frmCompHouse")));
        ASSERT_NE(house, nullptr);
    }

    template <typename T> T* Child(const char* name) const {
        // A missing child is recorded as a non-fatal failure that names it, and null is returned;
        // callers that go on to use the widget, as HouseCaptions does, assert again.
        T* child = house->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    WholeNumberField* Field(const char* name) const { return Child<WholeNumberField>(name); }
    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(name); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }
    // Reads the two-decimal text shown in numTaxable rather than the figure kept in m_state, so
    // rounding and the zero shown for negatives can be checked.
    QString Shown() const { return Child<QLineEdit>("numTaxable")->text(); }
    // fraPrint is the print panel: cmdPrint shows it, and its Cancel button or Escape hides it.
    PrintPanel* Panel() const { return Child<PrintPanel>("fraPrint"); }

    // Types an entry over the field's text; Tab leaves the field, which checks the entry.
    void Type(const char* name, const QString& text, bool leave = true) {
        // With leave false the focus stays in the field, so its check on leaving has not run yet;
        // tests use this to see what is taken while typing and what the leaving key then does.
        TypeOver(Field(name), text, leave);
    }
    void Click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(name), Qt::LeftButton); }

    // Fills the window in its tab order, leaving each number field with Tab so each entry is
    // checked before the next; furnishing and power are the object names of the boxes to click,
    // e.g. "chkFurnished" and "chkEmployer".
    void EnterHouse(int salary, const char* furnishing, const char* power, int rooms, int rent, int period) {
        Type("numSalary", QString::number(salary));
        Click(furnishing);
        Click(power);
        Type("numRooms", QString::number(rooms));
        Type("numRent", QString::number(rent));
        Type("numPeriod", QString::number(period));
    }

    // Prints with the panel's "P&rint directly to printer"; the program's printer writes a PDF file.
    void PrintToPdf(const QString& name = {}) {
        // Setting the printer to PDF output aimed at the temporary folder makes a direct print
        // write a file the test can look for, with no real printer involved.
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(Pdf());
        Click("cmdPrint");
        // With an empty name nothing is typed, and the panel's Text1 keeps whatever it already
        // holds.
        if (!name.isEmpty())
            QTest::keyClicks(Panel()->findChild<QLineEdit*>(QStringLiteral("Text1")), name);
        // cmdPD is the panel's direct-print button; clicking it writes the staging record and runs
        // the report.
        QTest::mouseClick(Panel()->findChild<QPushButton*>(QStringLiteral("cmdPD")), Qt::LeftButton);
    }
    QString Pdf() const { return m_dir.filePath(QStringLiteral("printed.pdf")); }

    ReportRecord Record() const {
        // Reads the CompHouse record from the staging report database; a failed read is recorded
        // as a non-fatal failure and yields an empty record, so later field lookups fail their
        // comparisons instead of reading garbage.
        auto read = ReadStagingRecord(m_paths.ReportDatabase(), QStringLiteral("CompHouse"));
        EXPECT_TRUE(read.Ok());
        return read.Ok() ? read.Value() : ReportRecord{};
    }
    static QVariant Value(const ReportRecord& record, const char* field) {
        const ReportField* found = record.Find(QString::fromLatin1(field));
        return found ? found->value : QVariant();
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }
    // The window tells a refused period once the event that left the field is done.
    static void Settle() { QApplication::processEvents(); }

    // Set by Open and set again on each reopen; after cmdOK closes the window it is not cleared,
    // so tests that close the window call Open before using it again.
    CompanyHouseWindow* house = nullptr;
};

// ---- the window as it opens ----

struct CaptionRow {
    // Object name of a label or button; caption is its exact text, with & mnemonic markers and
    // padding spaces counted, so a change in the padding fails the comparison.
    const char* name;
    const char* caption;
};

class HouseCaptions : public HouseWindowTest, public ::testing::WithParamInterface<CaptionRow> {};

TEST_P(HouseCaptions, ShownWholeAsGiven) {
    auto* widget = Child<QWidget>(GetParam().name);
    ASSERT_NE(widget, nullptr);
    // A widget that is not a QLabel is read as a button; every row below names a label (lbl), a
    // check box (chk) or a push button (cmd).
    const QString text = qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                       : qobject_cast<QAbstractButton*>(widget)->text();
    EXPECT_EQ(text, QString::fromUtf8(GetParam().caption));
    EXPECT_TRUE(widget->isVisible());
    // A width below the size hint would cut off the end of the caption.
    EXPECT_GE(widget->width(), widget->sizeHint().width()) << "clipped";
    // The widget must lie inside the window's own rectangle, since the fixed-size window cannot be
    // enlarged to reveal it.
    EXPECT_TRUE(house->rect().contains(widget->geometry()));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HouseCaptions,
    ::testing::Values(CaptionRow{"lblSalary", "Salary                           R"},
                      CaptionRow{"lblSalaryPA", "p.a."}, CaptionRow{"lblAccommodation", "Accommodation"},
                      CaptionRow{"chkUnfurnished", "&Unfurnished"}, CaptionRow{"chkFurnished", "&Furnished"},
                      CaptionRow{"lblPower", "Fuel/Power paid for by ..."}, CaptionRow{"chkSelf", "&Self"},
                      CaptionRow{"chkEmployer", "E&mployer"}, CaptionRow{"lblRooms", "Number of rooms"},
                      CaptionRow{"lblRent", "Rent paid (if any)           R"},
                      CaptionRow{"lblRentPA", "p.a."}, CaptionRow{"lblPeriod", "Period occupied            "},
                      CaptionRow{"lblMonths", "months."},
                      CaptionRow{"lblTaxable", "The taxable amount is    R"}, CaptionRow{"cmdOK", "&OK"},
                      CaptionRow{"cmdCalculate", "&Calculate"}, CaptionRow{"cmdPrint", "&Print"}));

TEST_F(HouseWindowTest, FixedChildWindowWithAMinimiseButtonAndTheFocusInTheSalary) {
    QMdiSubWindow* frame = m_window->SubWindowOf(QStringLiteral("frmCompHouse"));
    ASSERT_NE(frame, nullptr);
    // The title joins the form's caption and the tax year with an em dash (U+2014).
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Company House \u2014 2009/2010"));
    // Equal minimum and maximum sizes mean the window cannot be resized, which fits a minimise
    // button with no maximise button.
    EXPECT_EQ(house->minimumSize(), house->maximumSize());
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The sizes are given in twips and converted by the main window, so the check holds at any
    // screen resolution.
    EXPECT_GE(frame->width(), m_window->TwipsToPixelsX(5670));
    EXPECT_GE(frame->height(), m_window->TwipsToPixelsY(2970));
    // The print panel stays hidden until Print is clicked.
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_EQ(Focused(), Field("numSalary"));
    EXPECT_EQ(Field("numRooms")->Maximum(), 99);
    EXPECT_EQ(Field("numSalary")->Maximum(), 999999999);
    EXPECT_EQ(Field("numRent")->Maximum(), 999999999);
    // The period's minimum is 1, yet after a reset the field shows 0;
    // APeriodLeftUntouchedAfterAResetIsNoEntry covers leaving that 0.
    EXPECT_EQ(Field("numPeriod")->Minimum(), 1);
    EXPECT_EQ(Field("numPeriod")->Maximum(), 12);
}

TEST_F(HouseWindowTest, AfterAResetNothingIsTickedAndTheResultReadsZero) {
    for (const char* field : {"numSalary", "numRooms", "numRent", "numPeriod"})
        EXPECT_EQ(Field(field)->text(), QStringLiteral("0")) << field;
    for (const char* box : {"chkUnfurnished", "chkFurnished", "chkSelf", "chkEmployer"})
        EXPECT_FALSE(Box(box)->isChecked()) << box;
    // (0 − 20000) × 0.15 × 0 − 0 is a negative zero: it reads 0.00 like any amount below zero.
    EXPECT_EQ(Shown(), QStringLiteral("0.00"));
    // With no box ticked the rate is 0.15, the rate the printout states as unfurnished with power
    // not supplied.
    EXPECT_EQ(m_state.House.HouseRate, 0.15);
}

TEST_F(HouseWindowTest, TabGoesTopToBottom) {
    const std::vector<const char*> order{"numSalary",   "chkUnfurnished", "chkFurnished", "chkSelf",
                                         "chkEmployer", "numRooms",       "numRent",      "numPeriod",
                                         "cmdOK",       "cmdCalculate",   "cmdPrint"};
    // Focus is given as if tabbed in; the loop starts at index 1 because order[0] already has it.
    Field("numSalary")->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        // ASSERT stops at the first wrong step, so later names are not reported for a single
        // misplaced widget.
        ASSERT_EQ(Focused(), Child<QWidget>(order[i])) << order[i];
    }
}

// ---- calculating ----

struct HouseExample {
    int salary;
    const char* furnishing; // the box clicked
    const char* power;
    int rooms, rent, period;
    // Expected HouseRate after Calculate; amount is the exact double expected in
    // HouseTaxableAmount, and shown is the text of numTaxable.
    double rate;
    double amount;
    const char* shown;
};

// gtest calls this overload to name a parameter in test output, in place of a dump of the struct's
// bytes.
void PrintTo(const HouseExample& c, std::ostream* os) {
    *os << c.salary << ' ' << c.furnishing << ' ' << c.power << ' ' << c.rooms << " rooms, rent " << c.rent
        << ", " << c.period << " months";
}

class HouseExamples : public HouseWindowTest, public ::testing::WithParamInterface<HouseExample> {};

TEST_P(HouseExamples, CalculateShowsTheAmount) {
    const HouseExample& c = GetParam();
    // Worked example for the last Rates row: (100000 − 20000) × 0.15 × (6 ÷ 12) − 5000 = 6000 −
    // 5000 = 1000.
    EnterHouse(c.salary, c.furnishing, c.power, c.rooms, c.rent, c.period);
    Click("cmdCalculate");
    // The Rates rows pin the rate choice: unfurnished with self and 4 rooms gives 0.15; furnished
    // with self and 4 rooms, or unfurnished with the employer paying, gives 0.17; furnished with 3
    // rooms drops back to 0.15; furnished with the employer paying and 2 rooms gives 0.18.
    EXPECT_EQ(m_state.House.HouseRate, c.rate);
    EXPECT_EQ(m_state.House.HouseTaxableAmount, c.amount); // exactly: worked in the written order
    // The shown text rounds the kept figure to cents: 0.16499999999999998 reads 0.16 while 0.525
    // reads 0.53, so the order of the operations decides the last digit.
    EXPECT_EQ(Shown(), QString::fromUtf8(c.shown));
}

// 80000 × 0.17 is a hair above 13600 in binary; nothing rounds it.
INSTANTIATE_TEST_SUITE_P(
    Rates, HouseExamples,
    ::testing::Values(
        HouseExample{100000, "chkUnfurnished", "chkSelf", 4, 0, 12, 0.15, 12000, "12000.00"},
        HouseExample{100000, "chkFurnished", "chkSelf", 4, 0, 12, 0.17, 13600.000000000002, "13600.00"},
        HouseExample{100000, "chkFurnished", "chkSelf", 3, 0, 12, 0.15, 12000, "12000.00"},
        HouseExample{100000, "chkUnfurnished", "chkEmployer", 4, 0, 12, 0.17, 13600.000000000002, "13600.00"},
        HouseExample{100000, "chkFurnished", "chkEmployer", 2, 0, 12, 0.18, 14400, "14400.00"},
        HouseExample{100000, "chkUnfurnished", "chkSelf", 4, 5000, 6, 0.15, 1000, "1000.00"}));

// (salary − 20000) × rate × (period ÷ 12) − rent in this order lands on the other side of half a cent
// from (salary − 20000) × rate × period ÷ 12.
INSTANTIATE_TEST_SUITE_P(WrittenOrder, HouseExamples,
                         ::testing::Values(HouseExample{20001, "chkFurnished", "chkEmployer", 1, 0, 11, 0.18,
                                                        0.16499999999999998, "0.16"},
                                           HouseExample{20005, "chkFurnished", "chkEmployer", 1, 0, 7, 0.18,
                                                        0.525, "0.53"}));

// Salary and rent are entered with unfurnished, self and 3 rooms over 12 months (rate 0.15);
// amount is the negative figure kept, e.g. (10000 − 20000) × 0.15 = −1500, or 12000 − 15000 =
// −3000.
struct NegativeCase {
    int salary, rent;
    double amount;
};

class NegativeAmount : public HouseWindowTest, public ::testing::WithParamInterface<NegativeCase> {};

TEST_P(NegativeAmount, ShowsZeroWhileTheRecordKeepsTheNegative) {
    const NegativeCase& c = GetParam();
    EnterHouse(c.salary, "chkUnfurnished", "chkSelf", 3, c.rent, 12);
    Click("cmdCalculate");
    // Only the display clamps to zero; the kept figure and the printed record stay negative.
    EXPECT_EQ(Shown(), QStringLiteral("0.00"));
    EXPECT_EQ(m_state.House.HouseTaxableAmount, c.amount);
    PrintToPdf();
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_EQ(Value(Record(), "Amount").toDouble(), c.amount);
}

INSTANTIATE_TEST_SUITE_P(LowSalaryOrHighRent, NegativeAmount,
                         ::testing::Values(NegativeCase{10000, 0, -1500},
                                           NegativeCase{100000, 15000, -3000}));

TEST_F(HouseWindowTest, EntriesGoStraightIntoTheSharedValuesWithoutARecalculation) {
    EnterHouse(100000, "chkUnfurnished", "chkSelf", 4, 0, 12);
    Click("cmdCalculate");
    ASSERT_EQ(Shown(), QStringLiteral("12000.00"));

    Type("numSalary", QStringLiteral("2500"), false); // still typing
    // The salary is in m_state while the focus is still in the field, so entries are taken as
    // typed, not only on leaving.
    EXPECT_EQ(m_state.House.HouseSalary, 2500);
    Type("numRooms", QStringLiteral("7"));
    Type("numRent", QStringLiteral("300"));
    Type("numPeriod", QStringLiteral("5"));
    Click("chkFurnished");
    Click("chkEmployer");
    EXPECT_EQ(m_state.House.HouseRooms, 7);
    EXPECT_EQ(m_state.House.HouseRent, 300);
    EXPECT_EQ(m_state.House.HousePeriod, 5);
    // Furnished and Employer are the second box of their pairs, value 2.
    EXPECT_EQ(m_state.House.HouseFurnishing, 2);
    EXPECT_EQ(m_state.House.HousePowerPaidBy, 2);
    // Amount, rate and shown text keep the earlier 12000 result, since entries alone never rework
    // the calculation.
    EXPECT_EQ(m_state.House.HouseTaxableAmount, 12000);
    EXPECT_EQ(m_state.House.HouseRate, 0.15);
    EXPECT_EQ(Shown(), QStringLiteral("12000.00"));
}

TEST_F(HouseWindowTest, EnterInAnEntryCalculatesAndMovesToTheNextLine) {
    Type("numSalary", QStringLiteral("100000"), false);
    QTest::keyClick(Focused(), Qt::Key_Return);
    // Return both takes the salary and moves on to the first box of the next line.
    EXPECT_EQ(Focused(), Box("chkUnfurnished"));
    EXPECT_EQ(m_state.House.HouseSalary, 100000);
    // Return on the furnishing box skips chkFurnished and goes to chkSelf, the first box of the
    // next line, unlike Tab.
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(Focused(), Box("chkSelf"));
    Type("numPeriod", QStringLiteral("12"), false);
    // Keypad Enter in the last entry calculates: with nothing ticked and 0 rooms the rate is 0.15,
    // so (100000 − 20000) × 0.15 × 12 ÷ 12 = 12000.
    QTest::keyClick(Focused(), Qt::Key_Enter);
    EXPECT_EQ(Shown(), QStringLiteral("12000.00"));
    // From the last entry the focus goes back to the top line.
    EXPECT_EQ(Focused(), Field("numSalary"));
}

// ---- the two pairs of boxes ----

struct PairCase {
    const char* first;  // value 1
    const char* second; // value 2
    // Pointer to the HouseValues member that the pair writes, so one test body serves both pairs;
    // Expect reads it through m_state.House.
    double HouseValues::*value;
};

class SwitchPairs : public HouseWindowTest, public ::testing::WithParamInterface<PairCase> {
protected:
    // Checks that exactly one box of the pair is ticked and that the shared value is 1 when the
    // first is ticked and 2 when the second is.
    void Expect(bool firstTicked, double value) {
        EXPECT_EQ(Box(GetParam().first)->isChecked(), firstTicked);
        EXPECT_EQ(Box(GetParam().second)->isChecked(), !firstTicked);
        EXPECT_EQ(m_state.House.*GetParam().value, value);
    }
};

TEST_P(SwitchPairs, ActAsATwoWaySwitch) {
    const PairCase& c = GetParam();
    Click(c.first);
    Expect(true, 1);
    Click(c.second);
    Expect(false, 2);
    Click(c.second); // unticking one ticks the other
    Expect(true, 1);
    // Clicking the ticked first box unticks it and so ticks the second, value 2.
    Click(c.first);
    Expect(false, 2);
    Box(c.first)->setFocus(Qt::TabFocusReason);
    // Space on the focused box toggles it as a mouse click does, taking the pair back to value 1.
    QTest::keyClick(Box(c.first), Qt::Key_Space);
    Expect(true, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SwitchPairs,
    ::testing::Values(PairCase{"chkUnfurnished", "chkFurnished", &HouseValues::HouseFurnishing},
                      PairCase{"chkSelf", "chkEmployer", &HouseValues::HousePowerPaidBy}));

// ---- the period ----

struct PeriodEntry {
    const char* typed;
    // The key that leaves the field: Tab or Return, since both run the period check.
    Qt::Key leaveWith;
};

class PeriodOutOfRange : public HouseWindowTest, public ::testing::WithParamInterface<PeriodEntry> {};

TEST_P(PeriodOutOfRange, MessageOnceAndTheFocusBack) {
    // A valid 6 is entered and left first, so there is a kept period to go back to.
    Type("numPeriod", QStringLiteral("6"));
    Type("numPeriod", QString::fromUtf8(GetParam().typed), false);
    QTest::keyClick(Field("numPeriod"), GetParam().leaveWith);
    Settle();
    // A single message per refused leaving, whichever key left the field.
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    const Message& shown = m_presenter.messages[0];
    EXPECT_EQ(shown.text, QStringLiteral("The period of use may only be between 1 and 12 months"));
    EXPECT_EQ(shown.title, QStringLiteral("Incorrect period of use!"));
    EXPECT_EQ(shown.icon, MessageIcon::Error);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_EQ(Focused(), Field("numPeriod"));
    EXPECT_EQ(Field("numPeriod")->text(), QStringLiteral("6"));
    // Back to 6 even though typing "13" passes through "1", which is taken as typed; the refusal
    // restores the kept period in the text and in m_state.
    EXPECT_EQ(m_state.House.HousePeriod, 6);
}

INSTANTIATE_TEST_SUITE_P(Entries, PeriodOutOfRange,
                         ::testing::Values(PeriodEntry{"13", Qt::Key_Tab}, PeriodEntry{"0", Qt::Key_Tab},
                                           PeriodEntry{"99", Qt::Key_Return},
                                           PeriodEntry{"00", Qt::Key_Return}));

// EnterHouse leaves 12 as the kept period; "13" is typed over it but not left before Calculate is
// clicked.
TEST_F(HouseWindowTest, ClickingCalculateOverARefusedPeriodCalculatesWithTheKeptPeriod) {
    EnterHouse(100000, "chkUnfurnished", "chkSelf", 4, 0, 12);
    Type("numPeriod", QStringLiteral("13"), false);
    Click("cmdCalculate");
    // The button is not left held down, although the refusal message comes in the middle of its
    // click.
    EXPECT_FALSE(Button("cmdCalculate")->isDown());
    Settle();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Incorrect period of use!"));
    EXPECT_EQ(Field("numPeriod")->text(), QStringLiteral("12"));
    EXPECT_EQ(Focused(), Field("numPeriod"));
    EXPECT_EQ(m_state.House.HousePeriod, 12);
    // The result is worked with the kept 12 months: 80000 × 0.15 = 12000.
    EXPECT_EQ(Shown(), QStringLiteral("12000.00"));
}

TEST_F(HouseWindowTest, ClosingOverARefusedPeriodClosesWithoutAMessage) {
    Type("numPeriod", QStringLiteral("6"));
    Type("numPeriod", QStringLiteral("13"), false);
    Click("cmdOK");
    Settle();
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmCompHouse")), nullptr);
    // The "1" taken while "13" was typed does not stay: closing restores the kept 6 without any
    // message.
    EXPECT_EQ(m_state.House.HousePeriod, 6);
}

TEST_F(HouseWindowTest, APeriodLeftUntouchedAfterAResetIsNoEntry) {
    Field("numPeriod")->setFocus(Qt::TabFocusReason);
    // Tab out of the 0 a reset leaves, with nothing typed, counts as no entry, so it is not
    // checked.
    QTest::keyClick(Field("numPeriod"), Qt::Key_Tab);
    Settle();
    EXPECT_TRUE(m_presenter.messages.empty());
    // The focus moves on to OK, the next stop in the tab order.
    EXPECT_EQ(Focused(), Button("cmdOK"));
    // Enter is an entry: it asks for a period.
    Field("numPeriod")->setFocus(Qt::TabFocusReason);
    // Return on the same untouched 0 is refused, because 0 lies outside 1 to 12.
    QTest::keyClick(Field("numPeriod"), Qt::Key_Return);
    Settle();
    EXPECT_EQ(m_presenter.messages.size(), 1u);
}

// ---- mnemonics and the activation step ----

TEST_F(HouseWindowTest, MnemonicsOfTheWindowComeBeforeTheMenuBar) {
    Type("numSalary", QStringLiteral("100000"), false);
    QTest::keyClick(Focused(), Qt::Key_U, Qt::AltModifier);
    // Alt+U reaches the Unfurnished box while the salary field is still being typed in.
    EXPECT_TRUE(Box("chkUnfurnished")->isChecked());
    QTest::keyClick(Focused(), Qt::Key_M, Qt::AltModifier); // also Co&mpany House on the menu bar
    EXPECT_TRUE(Box("chkEmployer")->isChecked());
    EXPECT_EQ(m_state.House.HousePowerPaidBy, 2);
    Type("numPeriod", QStringLiteral("12"), false);
    QTest::keyClick(Focused(), Qt::Key_C, Qt::AltModifier); // also &Car Calculations
    // Unfurnished, employer and 0 rooms give 0.15 here: (100000 − 20000) × 0.15 = 12000.
    EXPECT_EQ(Shown(), QStringLiteral("12000.00"));
    EXPECT_TRUE(m_presenter.messages.empty()); // no calculator program was started

    QTest::keyClick(Focused(), Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(Panel()->isVisible());
    // Alt+P opens the print panel and puts the focus in its name field.
    EXPECT_EQ(Focused(), Panel()->findChild<QLineEdit*>(QStringLiteral("Text1")));
    QTest::keyClick(Focused(), Qt::Key_C, Qt::AltModifier); // the panel's &Cancel, not &Calculate
    EXPECT_TRUE(Panel()->isHidden());
    // Cancelling returns the focus to the Print button that opened the panel.
    EXPECT_EQ(Focused(), Button("cmdPrint"));
    QTest::keyClick(Focused(), Qt::Key_O, Qt::AltModifier);
    // Events are processed so that the close started by Alt+O finishes before the window is looked
    // up.
    QApplication::processEvents();
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmCompHouse")), nullptr);
}

TEST_F(HouseWindowTest, BecomingActiveAgainPutsTheFocusInTheSalary) {
    Type("numRent", QStringLiteral("5"), false);
    // The about box takes activation away from the house window; triggering the menu item again
    // brings it back.
    m_window->ShowAboutBox();
    m_window->findChild<QAction*>(QStringLiteral("mnuCompHouse"))->trigger();
    // The focus goes to the salary, not back to numRent where it was left.
    EXPECT_EQ(Focused(), Field("numSalary"));
}

// ---- keeping the values ----

TEST_F(HouseWindowTest, OkAndReopeningShowTheSameEntriesTicksAndResult) {
    EnterHouse(100000, "chkFurnished", "chkSelf", 4, 0, 12);
    Click("cmdCalculate");
    Click("cmdOK");
    // Lets the close finish before the lookup below.
    QApplication::processEvents();
    ASSERT_EQ(m_window->FindWindow(QStringLiteral("frmCompHouse")), nullptr);

    Open();
    EXPECT_EQ(Field("numSalary")->text(), QStringLiteral("100000"));
    EXPECT_EQ(Field("numRooms")->text(), QStringLiteral("4"));
    EXPECT_EQ(Field("numRent")->text(), QStringLiteral("0"));
    EXPECT_EQ(Field("numPeriod")->text(), QStringLiteral("12"));
    EXPECT_TRUE(Box("chkFurnished")->isChecked());
    EXPECT_FALSE(Box("chkUnfurnished")->isChecked());
    EXPECT_TRUE(Box("chkSelf")->isChecked());
    EXPECT_FALSE(Box("chkEmployer")->isChecked());
    // The result comes back as well as the entries: furnished, self and 4 rooms give 0.17, 80000 ×
    // 0.17 = 13600.
    EXPECT_EQ(Shown(), QStringLiteral("13600.00"));
}

// Initialise All resets the values and then closes the window; the refused entry in the field the focus
// leaves on the way out must not write the period it goes back to into the fresh values.
TEST_F(HouseWindowTest, InitialiseAllOverAHalfTypedRefusedEntryWritesNothingBack) {
    Type("numPeriod", QStringLiteral("6"));
    Type("numPeriod", QStringLiteral("13"), false); // "1" was taken, "13" is refused on leaving
    // The half-typed "1" is already in m_state before the window is left.
    ASSERT_EQ(m_state.House.HousePeriod, 1);
    // mnuNew is the Initialise All menu item.
    m_window->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    Settle();
    // 0 is the reset value, not the 6 that the refusal would restore.
    EXPECT_EQ(m_state.House.HousePeriod, 0);
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_EQ(m_window->FindWindow(QStringLiteral("frmCompHouse")), nullptr);
}

TEST_F(HouseWindowTest, InitialiseAllClearsThemForTheNextOpening) {
    EnterHouse(100000, "chkFurnished", "chkEmployer", 4, 500, 12);
    Click("cmdCalculate");
    // Called directly on the main window rather than through mnuNew, then events are processed so
    // that the close it starts finishes.
    m_window->InitialiseAll();
    QApplication::processEvents();
    ASSERT_EQ(m_window->FindWindow(QStringLiteral("frmCompHouse")), nullptr);

    Open();
    for (const char* field : {"numSalary", "numRooms", "numRent", "numPeriod"})
        EXPECT_EQ(Field(field)->text(), QStringLiteral("0")) << field;
    for (const char* box : {"chkUnfurnished", "chkFurnished", "chkSelf", "chkEmployer"})
        EXPECT_FALSE(Box(box)->isChecked()) << box;
    EXPECT_EQ(Shown(), QStringLiteral("0.00"));
}

// ---- printing ----

TEST_F(HouseWindowTest, RecordFieldsAsTheWindowHoldsThem) {
    EnterHouse(100000, "chkUnfurnished", "chkSelf", 4, 5000, 6);
    Click("cmdCalculate");
    PrintToPdf(QStringLiteral("Thandiwe Nkosi"));
    EXPECT_TRUE(m_presenter.messages.empty());
    // The direct-print button sets the destination to the printer.
    EXPECT_EQ(m_state.PrintDestination, ReportDestination::Printer);
    EXPECT_TRUE(Panel()->isHidden());
    // No override cursor, such as the hourglass, is left behind after printing.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const ReportRecord record = Record();
    QStringList fields;
    for (const ReportField& field : record.fields)
        fields << field.name + QLatin1Char('=') +
                      (field.value.typeId() == QMetaType::Double
                           ? QString::number(field.value.toDouble(), 'g', 17)
                           : field.value.toString());
    // Field names, values and their order are all checked; the record keeps the entries as whole
    // numbers and the two ticks as fixed texts.
    EXPECT_EQ(fields,
              (QStringList{"TPName=Thandiwe Nkosi", "Salary=100000", "Rooms=4", "Rent=5000", "Period=6",
                           "Amount=1000", "Furniture=Unfurnished accomodation", "Power=Power not supplied"}));
}

// With neither box of a pair ticked the calculation applies the unfurnished, power-not-supplied rate:
// the printout states the choice the figure was worked with.
TEST_F(HouseWindowTest, AfterAResetThePrintoutStatesTheRateTheCalculationApplied) {
    Type("numSalary", QStringLiteral("100000"));
    // 9 rooms with no tick still gives 0.15: the record below then states unfurnished and power
    // not supplied, 80000 × 0.15 = 12000.
    Type("numRooms", QStringLiteral("9"));
    Type("numPeriod", QStringLiteral("12"));
    Click("cmdCalculate");
    EXPECT_EQ(m_state.House.HouseRate, 0.15);
    PrintToPdf();
    const ReportRecord record = Record();
    EXPECT_EQ(Value(record, "Furniture").toString(), QStringLiteral("Unfurnished accomodation"));
    EXPECT_EQ(Value(record, "Power").toString(), QStringLiteral("Power not supplied"));
    EXPECT_EQ(Value(record, "Amount").toDouble(), 12000);
}

// A printout never pairs new entries with the previous result: Print calculates again first.
TEST_F(HouseWindowTest, PrintingAfterAnEditCarriesTheRecalculatedFigures) {
    EnterHouse(100000, "chkUnfurnished", "chkSelf", 4, 0, 12);
    Click("cmdCalculate");
    Type("numSalary", QStringLiteral("250000"));
    // Unfurnished with the employer paying and 4 rooms gives 0.17.
    Click("chkEmployer");
    PrintToPdf();
    const ReportRecord record = Record();
    EXPECT_EQ(Value(record, "Salary").toDouble(), 250000);
    EXPECT_EQ(Value(record, "Power").toString(), QStringLiteral("Power supplied"));
    EXPECT_EQ(Value(record, "Amount").toDouble(), 39100); // (250000 - 20000) x 0.17
    EXPECT_EQ(Shown(), QStringLiteral("39100.00"));
}

TEST_F(HouseWindowTest, PrintingWithoutAnEditKeepsTheFiguresShown) {
    EnterHouse(100000, "chkUnfurnished", "chkSelf", 4, 0, 12);
    Click("cmdCalculate");
    m_state.House.HouseTaxableAmount = 777; // what only a new calculation would replace
    PrintToPdf();
    // No edit since Calculate, so Print writes the amount as it stands, even one set behind the
    // window's back.
    EXPECT_EQ(Value(Record(), "Amount").toDouble(), 777);
}

// A report that fails while the hourglass is up is told with the arrow: the user must see the program
// waits for them.
TEST_F(HouseWindowTest, AReportErrorIsToldWithoutTheHourglass) {
    // Removing the template makes the report fail after the record has been written.
    ASSERT_TRUE(QFile::remove(m_paths.File(QStringLiteral("comphosE.rpt"))));
    EnterHouse(100000, "chkUnfurnished", "chkSelf", 4, 0, 12);
    PrintToPdf(QStringLiteral("A"));
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_TRUE(m_presenter.messages[0].text.contains(QStringLiteral("comphosE.rpt")));
    // The presenter also keeps the cursor that was up while each message was told.
    ASSERT_EQ(m_presenter.pointers.size(), 1u);
    EXPECT_NE(m_presenter.pointers[0], Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The panel stays open for another try.
    EXPECT_TRUE(Panel()->isVisible());
}

TEST_F(HouseWindowTest, ThePrintPanelOpensWithTheKeptNameSelected) {
    EnterHouse(100000, "chkUnfurnished", "chkSelf", 4, 0, 12);
    PrintToPdf(QStringLiteral("Thandi"));
    Click("cmdPrint");
    // The kept "Thandi" is selected when the panel opens, so typing replaces it, and the record
    // holds "Sipho", not "ThandiSipho".
    QTest::keyClicks(Focused(), QStringLiteral("Sipho"));
    QTest::mouseClick(Panel()->findChild<QPushButton*>(QStringLiteral("cmdPD")), Qt::LeftButton);
    EXPECT_EQ(Value(Record(), "TPName").toString(), QStringLiteral("Sipho"));
}

TEST_F(HouseWindowTest, CancelAndEscapeWriteNothing) {
    // Read before any printing, so every field can be compared after Cancel and Escape.
    const ReportRecord before = Record();
    // Set beforehand so the test can show that Cancel and Escape leave the destination alone.
    m_state.PrintDestination = ReportDestination::Printer;
    EnterHouse(100000, "chkUnfurnished", "chkSelf", 4, 0, 12);
    Click("cmdCalculate");
    Click("cmdPrint");
    QTest::keyClicks(Focused(), QStringLiteral("Somebody"));
    QTest::mouseClick(Panel()->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    EXPECT_TRUE(Panel()->isHidden());
    Click("cmdPrint");
    // Escape closes the panel just as Cancel does.
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_EQ(Focused(), Button("cmdPrint"));

    const ReportRecord after = Record();
    ASSERT_EQ(after.fields.size(), before.fields.size());
    // Compares values field by field, naming any field that changed.
    for (std::size_t i = 0; i < after.fields.size(); ++i)
        EXPECT_EQ(after.fields[i].value, before.fields[i].value) << after.fields[i].name.toStdString();
    EXPECT_EQ(m_state.PrintDestination, ReportDestination::Printer);
    // Nothing is written to the PDF file.
    EXPECT_FALSE(QFileInfo::exists(Pdf()));
}

TEST_F(HouseWindowTest, ViewExportOpensThePreviewWithItsTitle) {
    EnterHouse(100000, "chkFurnished", "chkSelf", 4, 0, 12);
    Click("cmdCalculate");
    m_state.PrintDestination = ReportDestination::Printer;
    Click("cmdPrint");
    // cmdVR opens the report in a preview window instead of printing it.
    QTest::mouseClick(Panel()->findChild<QPushButton*>(QStringLiteral("cmdVR")), Qt::LeftButton);
    EXPECT_EQ(m_state.PrintDestination, ReportDestination::PreviewWindow);
    ASSERT_NE(house->CompHousePrintEngine(), nullptr);
    EXPECT_EQ(house->CompHousePrintEngine()->objectName(), QStringLiteral("rptCompHousePrint"));
    EXPECT_EQ(house->CompHousePrintEngine()->ReportFile(), m_paths.File(QStringLiteral("comphosE.rpt")));
    // The QPointer becomes null if the preview is deleted, so the check after closing can tell
    // whether it survived.
    QPointer<ReportPreview> preview = house->CompHousePrintEngine()->LastPreview();
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview->windowTitle(),
              QStringLiteral(
                  "Company House - To export printout click on the suitcase button or goto Kestrum Help"));
    EXPECT_TRUE(Panel()->isHidden());
    // The preview stays open when the window closes.
    Click("cmdOK");
    QApplication::processEvents();
    EXPECT_FALSE(preview.isNull());
}

TEST_F(HouseWindowTest, ARecordThatCannotBeWrittenIsToldAndNothingIsPrinted) {
    // Without the report database the staging record cannot be written.
    ASSERT_TRUE(QFile::remove(m_paths.ReportDatabase()));
    EnterHouse(100000, "chkUnfurnished", "chkSelf", 4, 0, 12);
    PrintToPdf(QStringLiteral("A"));
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Database problem"));
    EXPECT_TRUE(m_presenter.messages[0].text.startsWith(StagingWriteFailedText()));
    EXPECT_FALSE(QFileInfo::exists(Pdf()));
    // The failed write does not create a new database file.
    EXPECT_FALSE(QFileInfo::exists(m_paths.ReportDatabase())); // not made up on the way
    EXPECT_TRUE(Panel()->isVisible());                         // for another try, or Cancel
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HouseWindowTest, PrintoutCarriesTheNameAndTheFigures) {
    // The printout is read back as text with pdftotext; without that tool the test is skipped, not
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    EnterHouse(100000, "chkUnfurnished", "chkSelf", 4, 5000, 6);
    Click("cmdCalculate");
    PrintToPdf(QStringLiteral("Pieter van der Merwe"));
    ASSERT_TRUE(m_presenter.messages.empty());
    QProcess pdftotext;
    // -layout keeps the line layout of the page, and "-" sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf(), QStringLiteral("-")});
    // Waits up to 30 seconds for pdftotext to finish.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The printout formats money as R with thousands separators, shows the period in months, and
    // states the 20,000 abatement taken off the salary.
    for (const char* expected : {"Pieter van der Merwe", "R 100,000.00", "Unfurnished accomodation",
                                 "Power not supplied", "R 5,000.00", "6 months", "R 1,000.00",
                                 "salary less R 20,000)"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}

// The window of the program calculating 2023/24: the year's abatement on screen and on the printout.
class HouseLaterYearTest : public HouseWindowTest {
protected:
    // gtest constructs the fixture before SetUp runs, so the year is set before the window is
    // opened for it.
    HouseLaterYearTest() { m_state.Year = &TaxYear2024; }
};

TEST_F(HouseLaterYearTest, TheYearsAbatementOnScreenAndOnThePrintout) {
    EnterHouse(300000, "chkUnfurnished", "chkSelf", 4, 0, 12);
    Click("cmdCalculate");
    EXPECT_EQ(Shown(), QStringLiteral("34722.50")); // (300 000 − 95 750) × 17 %
    // The skip comes after the on-screen check, so that part still runs when pdftotext is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    PrintToPdf(QStringLiteral("Thandi"));
    ASSERT_TRUE(m_presenter.messages.empty());
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf(), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The printout shows the year and the later year's 95,750 abatement.
    for (const char* expected : {"2023", "R 34,722.50", "salary less R 95,750)"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}

} // namespace
} // namespace salvero::test
