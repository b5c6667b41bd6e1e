// The four tax-check windows driven through their widgets, typed with keys as a clerk does, inside a real
// main window over a temporary application folder with fresh databases and the printout templates.
#include "kit/SettingsPanel.h"
#include "platform/EntryFields.h"
#include "platform/PrintPanel.h"
#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "store/SettingsStore.h"
#include "store/StagingStore.h"
#include "support/LockHolder.h"
#include "taxcheck/TaxCheckPrint.h"
#include "taxcheck/TaxCheckWindow.h"
#include "platform/Translation.h"
#include "kit/CalculatorWindow.h"
#include "shell/SharedState.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <algorithm>

// Readable QString values in the failures of comparisons.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace salvero::test {
namespace {

// Runs pdftotext on the printed file and takes its text from standard output ("-" as the output
// name), with "-layout" keeping the columns of the printout on their lines. Returns an empty
// string if the tool does not finish within 30 s, cannot start or exits with a non-zero code, so
// every contains() check on the result then fails with the empty text shown.
QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The contribution settings of the worked examples (employee and employer UIF 1 %, skills levy 1 %, UIF
// limit R 10 000 a month), beside pension and provident settings the tax checks must leave alone.
Settings ExampleSettings() {
    // Default-constructed, then set field by field. The tests that read the store back compare
    // against a copy of this value with only the changed fields altered.
    Settings s;
    s.PensionCont = 7.5;
    s.EmployerPenCont = 10.0;
    s.EmployeeUIF = 1.0;
    s.EmployerUIF = 1.0;
    s.SkillLevy = 1.0;
    s.ProvCont = 5.25;
    s.EmployerProvCont = 6.0;
    s.UIFLimit = 10000.0;
    return s;
}

// Fixture for every test below. SetUp gives each test its own application folder with fresh
// databases, the four report templates and the example settings, then a shown main window.
// Tax-check windows are opened later, one test at a time, through Open.
class TaxCheckWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Copies the report templates the windows print with. The preview test checks that the
        // daily window's engine points at Daily.rpt in this folder.
        InstallDatabases({"Annual.rpt", "Monthly.rpt", "Weekly.rpt", "Daily.rpt"});
        // The settings are written before the main window exists, so every window opened later
        // reads these values. ASSERT_TRUE in SetUp stops the test at once if the write fails.
        // kAllSettingsFields is the same field set the later ReadSettings calls use.
        ASSERT_TRUE(WriteSettings(m_paths.SettingsDatabase(), ExampleSettings(), kAllSettingsFields));
        // The focus checks read QApplication::focusWidget(), which depends on the main window
        // being shown and active.
        ShowActiveMainWindow();
    }

    // Through the menu item, as the clerk opens it.
    void Open(const char* menuItem, const char* windowName) {
        // Triggering the QAction runs the same slot as the clerk's menu click. FindWindow then
        // finds the sub-window by its object name. qobject_cast gives nullptr if that window is
        // not a TaxCheckWindow, and the ASSERT then fails naming the window.
        m_window->findChild<QAction*>(QLatin1String(menuItem))->trigger();
        window = qobject_cast<TaxCheckWindow*>(m_window->FindWindow(QLatin1String(windowName)));
        ASSERT_NE(window, nullptr) << windowName;
    }

    // Searches only the current tax-check window's children by object name, so fields with the
    // same name in other windows are never found. A missing child is recorded with its name, and
    // nullptr is returned.
    template <typename T> T* Child(const char* name) const {
        T* child = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Works for entries and results alike. Entries are shown formatted after leaving the field,
    // e.g. "200000" typed shows as "200000.00".
    QString Shown(const char* name) const { return Child<QLineEdit>(name)->text(); }
    // The print panel, hidden until a Print that passes its checks shows it.
    PrintPanel* Panel() const { return Child<PrintPanel>("fraPrint"); }
    // The application's focus widget, which the tab-order and refusal checks compare against named
    // children.
    QWidget* Focused() const { return QApplication::focusWidget(); }

    // Types an entry over the field's text; Tab leaves the field, which checks the entry.
    void Type(const char* name, const QString& text, bool leave = true) {
        // Settle runs right after leaving the field, so a refusal raised from the field's
        // focus-out handling is recorded before the caller checks the messages.
        TypeOver(Child<EntryField>(name), text, leave);
        Settle();
    }
    // Enter in the field, as the clerk presses it there.
    void Enter(const char* name) {
        // The field gets focus the way Tab would give it before Return is pressed. In the
        // examples, Enter in an entry field calculates the window.
        QWidget* field = Child<QWidget>(name);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Return);
        Settle();
    }
    void Click(const char* name) {
        // A real left click on the button, so a disabled button does nothing, as it would for the
        // clerk.
        QTest::mouseClick(Child<QAbstractButton>(name), Qt::LeftButton);
        Settle();
    }
    // A refused entry is told once the event that left the field is done.
    static void Settle() { QApplication::processEvents(); }

    // Prints with "P&rint directly to printer" in the language given; the program's printer writes a PDF.
    void PrintToPdf(const QString& name, PrintLanguage language = PrintLanguage::English) {
        // The printer is set to PDF output at Pdf() before Print is clicked, so printing directly
        // writes a file the test can read back. Each print writes to the same path, so a later
        // print replaces the earlier file.
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(Pdf());
        Click("cmdPrint");
        // Print may be refused by the window's checks, and then the panel never shows. The helper
        // stops there, and the caller checks the message.
        if (!Panel()->isVisible())
            return;
        // Text1 is the name the printout carries, e.g. "Thandiwe Nkosi" becomes " For : Thandiwe
        // Nkosi" in the staged record.
        QTest::keyClicks(Panel()->findChild<QLineEdit*>(QStringLiteral("Text1")), name);
        // Alt+A or Alt+E is sent to the focused widget and reaches the language choice through its
        // mnemonic, as the clerk would press it.
        QTest::keyClick(Focused(), language == PrintLanguage::Afrikaans ? Qt::Key_A : Qt::Key_E,
                        Qt::AltModifier);
        // cmdPD prints directly. Settle lets the print finish before the caller reads the staged
        // record or the PDF.
        QTest::mouseClick(Panel()->findChild<QPushButton*>(QStringLiteral("cmdPD")), Qt::LeftButton);
        Settle();
    }
    // Lives in the fixture's temporary directory, so it goes when the test ends.
    QString Pdf() const { return m_dir.filePath(QStringLiteral("printed.pdf")); }

    QVariant RecordValue(const char* table, const char* field) const {
        const auto read = ReadStagingRecord(m_paths.ReportDatabase(), QLatin1String(table));
        EXPECT_TRUE(read.Ok());
        if (!read.Ok())
            return {};
        const ReportField* found = read.Value().Find(QString::fromLatin1(field));
        return found ? found->value : QVariant();
    }

    // Records a failure unless exactly one message was shown, and returns the last one. When none
    // was shown it returns a function-local static empty Message, so callers can still read text
    // and title without indexing an empty vector.
    const Message& OnlyMessage() const {
        static const Message none;
        EXPECT_EQ(m_presenter.messages.size(), 1u);
        return m_presenter.messages.empty() ? none : m_presenter.messages.back();
    }

    // Set by each Open call. Child and Shown always look in the window opened last.
    TaxCheckWindow* window = nullptr;
};

// An entry: the field's object name and what is typed into it (in this order).
using Entries = std::vector<std::pair<const char*, const char*>>;

// ---- every window as it opens ----

struct Opening {
    // Each field describes one window as it opens. The menu item opens the window, the window name
    // finds it, the caption is the frame title before the year suffix, and the labels are checked
    // by object name and full text.
    const char* menuItem;
    const char* windowName;
    const char* caption;
    std::vector<const char*> tabOrder;                         // the inputs, then the buttons
    std::vector<std::pair<const char*, const char*>> captions; // label object name, text
};

// gtest prints a parameter with this overload in failure messages, so a failure names the window
// instead of dumping raw bytes.
void PrintTo(const Opening& o, std::ostream* os) {
    *os << o.windowName;
}

// The same opening checks are run once for each window listed in the instantiation below.
class TaxCheckOpening : public TaxCheckWindowTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(TaxCheckOpening, ShowsItsRowsWithTheFocusInTheAgeAndTabInScreenOrder) {
    const Opening& o = GetParam();
    Open(o.menuItem, o.windowName);
    // The MDI frame holds the title and window flags. The TaxCheckWindow inside it holds the
    // fields.
    QMdiSubWindow* frame = m_window->SubWindowOf(QLatin1String(o.windowName));
    ASSERT_NE(frame, nullptr);
    // The caption is followed by an em dash and the default tax year 2009/2010, because no year
    // has been chosen in a fresh application folder.
    EXPECT_EQ(frame->windowTitle(), QLatin1String(o.caption) + QStringLiteral(" \u2014 2009/2010"));
    // The window cannot be maximised, and an equal minimum and maximum size keep it at one fixed
    // size.
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // Readable settings, so opening tells nothing.
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_TRUE(Panel()->isHidden());
    for (const auto& [label, text] : o.captions) {
        auto* shown = Child<QLabel>(label);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), QString::fromUtf8(text)) << label;
        // A label narrower than its size hint would cut its text off. This catches captions that
        // do not fit.
        EXPECT_GE(shown->width(), shown->sizeHint().width()) << label << " clipped";
    }
    // The first name in tabOrder is the age field, where the focus must land on opening.
    ASSERT_EQ(Focused(), Child<QWidget>(o.tabOrder.front()));
    // Each Tab goes from whatever has focus at that point. ASSERT stops at the first mismatch,
    // because every later step would start from the wrong widget.
    for (std::size_t i = 1; i < o.tabOrder.size(); ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        ASSERT_EQ(Focused(), Child<QWidget>(o.tabOrder[i])) << o.tabOrder[i];
    }
    // Opening calculated once: every result reads 0.00.
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        // Read-only line edits are the results. numMTAAns is left out because it is written in
        // whole rand, e.g. "601", not with two decimals.
        if (field->isReadOnly() && field->objectName() != QLatin1String("numMTAAns")) {
            EXPECT_EQ(field->text(), QStringLiteral("0.00")) << field->objectName().toStdString();
        }
    }
}

// Field names such as sidbEdit3 repeat across windows, which works because Child looks only inside
// the window just opened. The annual window has no cmdSettings, and its screen order puts
// silgEdit8 between silgEdit4 and silgEdit5. The lambda names each test after its window.
INSTANTIATE_TEST_SUITE_P(
    TaxCheck, TaxCheckOpening,
    ::testing::Values(
        Opening{
            "mnuAnnual",
            "frmAnnual",
            "Annual",
            {"silgEdit1", "silgEdit2", "silgEdit3", "silgEdit4", "silgEdit8", "silgEdit5", "silgEdit6",
             "silgEdit7", "dtStartDate", "dtEndDate", "cmdOk", "cmdCalculate", "cmdPrint"},
            {{"lblsilgEdit8", "Travel allowance received"}, {"lblnumAns0", "SITE"}, {"lblnumAns2", "Total"}}},
        Opening{"mnuMonthly",
                "frmMonthly",
                "Monthly",
                {"silgEdit9", "silgEdit10", "silgEdit11", "silgEdit12", "silgEdit13", "silgEdit15",
                 "silgEdit16", "silgEdit17", "dtMStartDate", "dtMEndDate", "cmdOk", "cmdCalculate",
                 "cmdSettings", "cmdPrint"},
                {{"lblsilgEdit13", "Travel Allowance"},
                 {"lblRsilgEdit13", "R"},
                 {"lbldtMStartDate", "Start date"},
                 {"lblnumMAns", "Tax deduction"},
                 {"lblnumMAns1", "UIF contribution Employee"},
                 {"lblnumMAns3", "S.D.L."}}},
        Opening{"mnuWeekly",
                "frmWeekly",
                "Weekly",
                {"silgEdit14", "sidbEdit2", "sidbEdit3", "sidbEdit4", "sidbEdit6", "silgEdit18", "silgEdit19",
                 "silgEdit20", "silgEdit21", "silgEdit22", "cmdOk", "cmdCalculate", "cmdSettings",
                 "cmdPrint"},
                {{"lblsilgEdit21", "Normal work week"}, {"lblsilgEdit22", "This work week"}}},
        Opening{"mnuDaily",
                "frmDaily",
                "Daily",
                {"silgEdit23", "sidbEdit1", "sidbEdit3", "sidbEdit4", "sidbEdit6", "silgEdit24", "silgEdit25",
                 "silgEdit26", "cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"},
                {{"lblsidbEdit6", "Travel allowance received"}, {"lblsidbEdit2", "Tax deduction"}}}),
    [](const auto& info) { return std::string(info.param.windowName); });

// ---- the worked examples, typed and calculated with Enter ----

struct Example {
    // The name is used as the test name through kName. The entries are typed in the order listed.
    const char* name;
    Entries entries;
    std::vector<std::pair<const char*, const char*>> shown; // field, text after Enter
};

// Names the example in gtest failure output.
void PrintTo(const Example& e, std::ostream* os) {
    *os << e.name;
}

// Types the example's entries after an age of 40, presses Enter in the last field typed and reads the
// fields named.
class ExampleTest : public TaxCheckWindowTest, public ::testing::WithParamInterface<Example> {
protected:
    // The age 40 is typed first, so an example that lists the age field among its entries
    // overrides it (Seventy, MedicalKeptFromSixtyFive). Each entry is left with Tab, which checks
    // it before the next is typed.
    void TypeAndEnter(const char* menuItem, const char* windowName, const char* ageField) {
        Open(menuItem, windowName);
        Type(ageField, QStringLiteral("40"));
        for (const auto& [field, text] : GetParam().entries)
            Type(field, QString::fromUtf8(text));
        // Enter goes to the last field typed, so the calculation runs after every entry has been
        // checked. An example with no entries presses Enter in the age field.
        Enter(GetParam().entries.empty() ? ageField : GetParam().entries.back().first);
        // None of the worked examples may raise a message. A refusal would leave results that no
        // longer match the entries.
        EXPECT_TRUE(m_presenter.messages.empty());
        for (const auto& [field, text] : GetParam().shown)
            EXPECT_EQ(Shown(field), QString::fromUtf8(text)) << field;
    }
};

// One fixture per window, so each gets its own instantiation and test names such as
// AnnualExamples/…/PartYear.
class AnnualExamples : public ExampleTest {};
class MonthlyExamples : public ExampleTest {};
class WeeklyExamples : public ExampleTest {};
class DailyExamples : public ExampleTest {};

TEST_P(AnnualExamples, ShowTheirFiguresAfterEnter) {
    TypeAndEnter("mnuAnnual", "frmAnnual", "silgEdit1");
}
TEST_P(MonthlyExamples, ShowTheirFiguresAfterEnter) {
    TypeAndEnter("mnuMonthly", "frmMonthly", "silgEdit9");
}
TEST_P(WeeklyExamples, ShowTheirFiguresAfterEnter) {
    TypeAndEnter("mnuWeekly", "frmWeekly", "silgEdit14");
}
TEST_P(DailyExamples, ShowTheirFiguresAfterEnter) {
    TypeAndEnter("mnuDaily", "frmDaily", "silgEdit23");
}

// Shared name generator for the Example instantiations. The test name is the example's name field.
const auto kName = [](const auto& info) { return std::string(info.param.name); };

// Age 40 unless typed; the whole tax year unless dates are typed (the end first: the start may not pass it).
INSTANTIATE_TEST_SUITE_P(
    TaxCheck, AnnualExamples,
    ::testing::Values(
        Example{"Remuneration",
                {{"silgEdit2", "200000"}},
                {{"numAns0", "1044.00"}, {"numAns1", "29960.00"}, {"numAns2", "31004.00"}}},
        Example{"BonusGoesToPaye",
                {{"silgEdit2", "200000"}, {"silgEdit4", "20000"}},
                {{"numAns0", "1044.00"}, {"numAns1", "35460.00"}, {"numAns2", "36504.00"}}},
        Example{"TravelAllowance",
                {{"silgEdit2", "150000"}, {"silgEdit8", "30000"}},
                {{"numAns0", "1044.00"}, {"numAns1", "21960.00"}, {"numAns2", "23004.00"}}},
        Example{"BelowTheRebate",
                {{"silgEdit2", "50000"}},
                {{"numAns0", "0.00"}, {"numAns1", "0.00"}, {"numAns2", "0.00"}}},
        Example{"SeventyWithMedical",
                {{"silgEdit1", "70"}, {"silgEdit2", "100000"}, {"silgEdit5", "5000"}},
                {{"numAns0", "0.00"}, {"numAns1", "1944.00"}, {"numAns2", "1944.00"}, {"silgEdit5", "5000.00"}}},
        // Below 65 the medical amount is ignored; the field keeps what was typed.
        Example{"FortyWithMedical",
                {{"silgEdit2", "200000"}, {"silgEdit5", "5000"}},
                {{"numAns2", "31004.00"}, {"silgEdit5", "5000.00"}}},
        Example{"PartYear",
                {{"silgEdit2", "200000"}, {"dtEndDate", "31/08/2009"}},
                {{"numAns0", "526.29"}, {"numAns1", "47294.90"}, {"numAns2", "47821.19"}}},
        Example{"PartYearBelowTheCeiling",
                {{"silgEdit2", "30000"}, {"dtEndDate", "31/08/2009"}},
                {{"numAns0", "481.91"}, {"numAns1", "0.00"}, {"numAns2", "481.91"}}},
        Example{"OneDay",
                {{"silgEdit2", "1000"}, {"dtEndDate", "01/03/2009"}},
                {{"numAns0", "2.86"}, {"numAns1", "226.60"}, {"numAns2", "229.46"}}}),
    kName);

// March at 20 000: employee and employer UIF are each 1 % of the R 10 000 limit, 100.00, and the
// levy is 1 % of the whole 20 000, 200.00. With 1 000 commission on 5 000, UIF is 1 % of 5 000 =
// 50.00 but the levy is 1 % of 6 000 = 60.00. Travel of 1 001 shows 601 in whole rand, while the
// printout stores 0.6 × 1001 = 600.6. The end date is typed before the start so the start never
// passes it.
INSTANTIATE_TEST_SUITE_P(
    TaxCheck, MonthlyExamples,
    ::testing::Values(
        Example{
            "March",
            {{"silgEdit10", "20000"}},
            {{"numMAns", "3542.00"}, {"numMAns1", "100.00"}, {"numMAns2", "100.00"}, {"numMAns3", "200.00"}}},
        Example{"FifteenDaysOfApril",
                {{"silgEdit10", "20000"}, {"dtMEndDate", "30/04/2009"}, {"dtMStartDate", "16/04/2009"}},
                {{"numMAns", "5254.33"}}},
        Example{"FebruaryHasTwentyEightDays",
                {{"silgEdit10", "10000"}, {"dtMEndDate", "14/02/2010"}, {"dtMStartDate", "01/02/2010"}},
                {{"numMAns", "1771.00"}}},
        Example{
            "BonusTakenWhole", {{"silgEdit10", "20000"}, {"silgEdit12", "5000"}}, {{"numMAns", "5042.00"}}},
        Example{"CommissionInTheLevyNotInUif",
                {{"silgEdit10", "5000"}, {"silgEdit11", "1000"}},
                {{"numMAns1", "50.00"}, {"numMAns2", "50.00"}, {"numMAns3", "60.00"}}},
        Example{"TaxableTravelInWholeRand", {{"silgEdit13", "1001"}}, {{"numMTAAns", "601"}}},
        Example{"MedicalShowsZeroBelowSixtyFive",
                {{"silgEdit10", "20000"}, {"silgEdit15", "800"}},
                {{"silgEdit15", "0.00"}, {"numMAns", "3542.00"}}},
        Example{"MedicalKeptFromSixtyFive",
                {{"silgEdit9", "65"}, {"silgEdit15", "800"}},
                {{"silgEdit15", "800.00"}}}),
    kName);

// Full week of 4 000: UIF 23.08 is 1 % of a weekly limit, which comes from the R 10 000 setting
// and lies below the 4 000 earned. The levy is 1 % of 4 000 = 40.00. In RandAndCents, 4000.5 shows
// as 4000.50 and its levy 1 % = 40.005 shows as 40.01.
INSTANTIATE_TEST_SUITE_P(
    TaxCheck, WeeklyExamples,
    ::testing::Values(
        Example{
            "FullWeek",
            {{"sidbEdit2", "4000"}},
            {{"sidbEdit1", "634.69"}, {"numMAns1", "23.08"}, {"numMAns2", "23.08"}, {"numMAns3", "40.00"}}},
        Example{"ShortWeek",
                {{"sidbEdit2", "4000"}, {"silgEdit21", "5"}, {"silgEdit22", "3"}},
                {{"sidbEdit1", "892.35"}}},
        Example{"NegativeShareReducesTheBonusTax",
                {{"sidbEdit2", "500"}, {"sidbEdit4", "10000"}, {"silgEdit21", "5"}, {"silgEdit22", "5"}},
                {{"sidbEdit1", "1702.38"}}},
        Example{
            "RandAndCents", {{"sidbEdit2", "4000.5"}}, {{"sidbEdit2", "4000.50"}, {"numMAns3", "40.01"}}}),
    kName);

// At 800, UIF stops at 6.00 while the levy is 1 % of 800 = 8.00. At 500, UIF and the levy are both
// 1 % of 500 = 5.00. Unlike the monthly window, a medical amount below 65 stays in its field
// (100.00) and leaves the tax at 127.22.
INSTANTIATE_TEST_SUITE_P(
    TaxCheck, DailyExamples,
    ::testing::Values(
        Example{"AboveTheDailyLimit",
                {{"sidbEdit1", "800"}},
                {{"sidbEdit2", "127.22"}, {"numMAns1", "6.00"}, {"numMAns2", "6.00"}, {"numMAns3", "8.00"}}},
        Example{"BelowTheDailyLimit",
                {{"sidbEdit1", "500"}},
                {{"sidbEdit2", "52.62"}, {"numMAns1", "5.00"}, {"numMAns2", "5.00"}, {"numMAns3", "5.00"}}},
        Example{"NegativeShareReducesTheBonusTax",
                {{"sidbEdit1", "100"}, {"sidbEdit4", "2000"}},
                {{"sidbEdit2", "340.62"}}},
        Example{"Seventy", {{"silgEdit23", "70"}, {"sidbEdit1", "800"}}, {{"sidbEdit2", "106.53"}}},
        Example{"MedicalKeptInTheFieldBelowSixtyFive",
                {{"sidbEdit1", "800"}, {"silgEdit24", "100"}},
                {{"sidbEdit2", "127.22"}, {"silgEdit24", "100.00"}}}),
    kName);

// ---- refusals ----

struct Refusal {
    // Each row is one refusal scenario, with its test name taken from name. The opening window,
    // the entries typed, and an optional button lead to exactly one error message with this text
    // and title, and the focus on the named widget.
    const char* name;
    const char* menuItem;
    const char* windowName;
    Entries entries;    // typed and left with Tab
    const char* button; // then pressed, or nullptr
    // Compared whole, including any second line after "\n".
    const char* text;
    // The message box title, e.g. "Incorrect Date" or "Incorrect Number of Days".
    const char* title;
    const char* focus; // where the focus is after the message
};

// Names the refusal in gtest failure output.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

// Runs the one refusal test below once for each row of its instantiation.
class TaxCheckRefusal : public TaxCheckWindowTest, public ::testing::WithParamInterface<Refusal> {};

// A date the field itself refuses leaves the entries and so the figures as they were; a check that stops
// the calculation leaves no figures, since they would be the earlier entries'.
TEST_P(TaxCheckRefusal, IsToldWithTheFocusOnTheFieldAtFaultAndNoFiguresOfOtherEntries) {
    const Refusal& r = GetParam();
    Open(r.menuItem, r.windowName);
    // Snapshot of every result field in findChildren order, taken before anything is typed, so it
    // can be compared element by element afterwards.
    std::vector<QString> before;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isReadOnly())
            before.push_back(field->text());
    for (const auto& [field, text] : r.entries)
        Type(field, QString::fromUtf8(text));
    // Rows without a button are refused by the field itself on Tab. Rows with a button are refused
    // by checks made when Calculate or Print runs.
    if (r.button)
        Click(r.button);
    // Exactly one message: the refusal is told once, and not again when the focus moves back to
    // the field.
    const Message& told = OnlyMessage();
    EXPECT_EQ(told.text, QString::fromUtf8(r.text));
    EXPECT_EQ(told.title, QString::fromUtf8(r.title));
    // Every refusal is shown with the error icon.
    EXPECT_EQ(told.icon, MessageIcon::Error);
    EXPECT_EQ(Focused(), Child<QWidget>(r.focus));
    // Even a refused Print leaves the print panel hidden.
    EXPECT_TRUE(Panel()->isHidden());
    std::vector<QString> after;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isReadOnly())
            after.push_back(field->text());
    // A field refusal leaves the results exactly as they were. A refused calculation leaves every
    // result as an empty QString, matching a vector of default strings the same size as the
    // snapshot.
    if (!r.button)
        EXPECT_EQ(after, before);
    else
        EXPECT_EQ(after, std::vector<QString>(before.size())) << "every figure emptied";
}

// The bounds of the default 2009/2010 tax year, as the date refusals word them.
constexpr const char* kWholeYear =
    "The date entered is not correct please enter a date between 01/03/2009 and 28/02/2010";

// When the end comes before the start, the message's lower bound is the start typed (15/06/2009),
// not the year's first day. An impossible date gets a two-line message, with the date format help
// above the range. The weekly day-count refusal leaves the focus on cmdCalculate, while the
// zero-days refusal moves it to the field. A refused Print makes the same checks as Calculate.
INSTANTIATE_TEST_SUITE_P(
    TaxCheck, TaxCheckRefusal,
    ::testing::Values(
        Refusal{"AnnualStartBeforeTheYear",
                "mnuAnnual",
                "frmAnnual",
                {{"dtStartDate", "28/02/2009"}},
                nullptr,
                kWholeYear,
                "Incorrect Date",
                "dtStartDate"},
        Refusal{"AnnualStartAfterTheEnd",
                "mnuAnnual",
                "frmAnnual",
                {{"dtEndDate", "31/08/2009"}, {"dtStartDate", "01/09/2009"}},
                nullptr,
                kWholeYear,
                "Incorrect Date",
                "dtStartDate"},
        Refusal{"AnnualEndBeforeTheStart",
                "mnuAnnual",
                "frmAnnual",
                {{"dtStartDate", "15/06/2009"}, {"dtEndDate", "14/06/2009"}},
                nullptr,
                "The date entered is not correct please enter a date between 15/06/2009 and 28/02/2010",
                "Incorrect Date",
                "dtEndDate"},
        Refusal{"AnnualEndAfterTheYear",
                "mnuAnnual",
                "frmAnnual",
                {{"dtEndDate", "01/03/2010"}},
                nullptr,
                kWholeYear,
                "Incorrect Date",
                "dtEndDate"},
        Refusal{"AnnualNoSuchDate",
                "mnuAnnual",
                "frmAnnual",
                {{"dtStartDate", "31/02/2009"}},
                nullptr,
                "\u201C31/02/2009\u201D is not a date. Type the day, the month and the year, as 01/05/2009, 1/5/2009, "
                "01-05-2009, 01.05.2009 or 01052009.\n"
                "The date entered is not correct please enter a date between 01/03/2009 and 28/02/2010",
                "Incorrect Date",
                "dtStartDate"},
        Refusal{"MonthlyStartAfterTheYear",
                "mnuMonthly",
                "frmMonthly",
                {{"dtMStartDate", "01/03/2010"}},
                nullptr,
                kWholeYear,
                "Incorrect Date",
                "dtMStartDate"},
        Refusal{"MonthlyEndNamesTheStart",
                "mnuMonthly",
                "frmMonthly",
                {{"dtMStartDate", "10/03/2009"}, {"dtMEndDate", "01/03/2010"}},
                nullptr,
                "The date entered is not correct please enter a date between 10/03/2009 and 28/02/2010",
                "Incorrect Date",
                "dtMEndDate"},
        Refusal{"MonthlyStartAfterEnd",
                "mnuMonthly",
                "frmMonthly",
                {{"silgEdit10", "20000"}, {"dtMStartDate", "15/03/2009"}, {"dtMEndDate", "10/03/2009"}},
                "cmdCalculate",
                "The Start date entered must be before the End date",
                "Incorrect Date",
                "dtMStartDate"},
        Refusal{"MonthlyTwoMonths",
                "mnuMonthly",
                "frmMonthly",
                {{"silgEdit10", "20000"}, {"dtMStartDate", "31/03/2009"}, {"dtMEndDate", "01/04/2009"}},
                "cmdCalculate",
                "The Start and End dates entered must be for the same Month",
                "Incorrect Date",
                "dtMEndDate"},
        Refusal{"MonthlyPrintMakesTheSameChecks",
                "mnuMonthly",
                "frmMonthly",
                {{"dtMStartDate", "31/03/2009"}, {"dtMEndDate", "01/04/2009"}},
                "cmdPrint",
                "The Start and End dates entered must be for the same Month",
                "Incorrect Date",
                "dtMEndDate"},
        Refusal{"WeeklyMoreDaysThanANormalWeek",
                "mnuWeekly",
                "frmWeekly",
                {{"sidbEdit2", "4000"}, {"silgEdit21", "5"}, {"silgEdit22", "6"}},
                "cmdCalculate",
                "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.",
                "Incorrect Number of Days",
                "cmdCalculate"},
        Refusal{"WeeklyNoDayWorked",
                "mnuWeekly",
                "frmWeekly",
                {{"sidbEdit2", "4000"}, {"silgEdit22", "0"}},
                "cmdCalculate",
                "The number of 'This work-week' days must be at least 1.",
                "Incorrect Number of Days",
                "silgEdit22"},
        Refusal{"WeeklyPrintAfterAnEditChecksFirst",
                "mnuWeekly",
                "frmWeekly",
                {{"silgEdit22", "0"}},
                "cmdPrint",
                "The number of 'This work-week' days must be at least 1.",
                "Incorrect Number of Days",
                "silgEdit22"}),
    kName);

// ---- the Rand-and-cents fields of the weekly and daily windows ----

TEST_F(TaxCheckWindowTest, ARandAndCentsFieldLeftEmptyHoldsZeroWithoutSelection) {
    // Typing 812.3 and leaving shows 812.30, with no text left selected after the reformat.
    Open("mnuDaily", "frmDaily");
    Type("sidbEdit1", QStringLiteral("812.3"));
    EXPECT_EQ(Shown("sidbEdit1"), QStringLiteral("812.30"));
    EXPECT_FALSE(Child<QLineEdit>("sidbEdit1")->hasSelectedText());
    auto* field = Child<QLineEdit>("sidbEdit1");
    field->setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the whole QLineEdit text, so Backspace empties the field before Tab leaves
    // it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Tab);
    Settle();
    // An emptied Rand-and-cents field is taken as 0.00 without a refusal message.
    EXPECT_EQ(Shown("sidbEdit1"), QStringLiteral("0.00"));
    EXPECT_TRUE(m_presenter.messages.empty());
    // Enter in the age field recalculates, and with no daily earnings the tax is 0.00.
    Enter("silgEdit23");
    EXPECT_EQ(Shown("sidbEdit2"), QStringLiteral("0.00"));
}

// ---- the Setup panel ----

TEST_F(TaxCheckWindowTest, SetupPanelShowsTheStoredSettingsAndStoresOnlyItsFour) {
    // A baseline calculation with the stored 1 % and R 10 000 limit, so the recalculation after
    // O&K can be seen to change it.
    Open("mnuWeekly", "frmWeekly");
    Type("sidbEdit2", QStringLiteral("4000"));
    Enter("sidbEdit2");
    ASSERT_EQ(Shown("numMAns1"), QStringLiteral("23.08"));

    // While the Setup panel is open, the window's four buttons are disabled, and the focus starts
    // on the employee UIF percentage.
    Click("cmdSettings");
    SettingsPanel* setup = window->SetupPanel();
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->title(), QStringLiteral("Setup"));
    for (const char* button : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"})
        EXPECT_FALSE(Child<QWidget>(button)->isEnabled()) << button;
    EXPECT_EQ(Focused(), Child<QWidget>("numEmpEUIF"));
    EXPECT_EQ(Shown("numEmpEUIF"), QStringLiteral("1.00"));
    EXPECT_EQ(Shown("numUIFLimit"), QStringLiteral("10000.00"));

    // Typing here leaves 2.5 in the store, so the keys replace the shown 1.00.
    QTest::keyClicks(Focused(), QStringLiteral("2.5"));
    // Two Tabs go from the employee UIF field past one setting to the UIF limit, which is typed as
    // 20000.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClicks(Focused(), QStringLiteral("20000"));
    // Alt+K is O&K's mnemonic. It stores the settings and closes the panel.
    QTest::keyClick(Focused(), Qt::Key_K, Qt::AltModifier); // O&K
    Settle();
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_FALSE(setup->isVisible());
    for (const char* button : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"})
        EXPECT_TRUE(Child<QWidget>(button)->isEnabled()) << button;
    // Calculated again with the new settings: 2.5 % of the whole 4 000, now below the weekly limit.
    EXPECT_EQ(Shown("numMAns1"), QStringLiteral("100.00"));
    EXPECT_EQ(Shown("numMAns2"), QStringLiteral("40.00"));

    // Only the two settings typed differ from what SetUp wrote.
    const auto stored = ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields);
    ASSERT_TRUE(stored.Ok());
    Settings expected = ExampleSettings();
    expected.EmployeeUIF = 2.5;
    expected.UIFLimit = 20000;
    EXPECT_EQ(stored.Value(), expected);

    // Another window opened afterwards reads what was stored.
    Open("mnuDaily", "frmDaily");
    Click("cmdSettings");
    EXPECT_EQ(Shown("numEmpEUIF"), QStringLiteral("2.50"));
    EXPECT_EQ(Shown("numUIFLimit"), QStringLiteral("20000.00"));
}

TEST_F(TaxCheckWindowTest, SettingsThatCannotBeReadAreToldAndTheWindowWorksWithZeros) {
    // With the settings file gone, opening a window must tell the clerk, and the message names
    // Settings.mdb.
    ASSERT_TRUE(QFile::remove(m_paths.SettingsDatabase()));
    Open("mnuMonthly", "frmMonthly");
    EXPECT_TRUE(OnlyMessage().text.contains(QStringLiteral("Settings.mdb")))
        << OnlyMessage().text.toStdString();
    Type("silgEdit10", QStringLiteral("20000"));
    Enter("silgEdit10");
    // The tax does not use the settings and still reads 3542.00. UIF, which uses them, falls to
    // 0.00.
    EXPECT_EQ(Shown("numMAns"), QStringLiteral("3542.00"));
    EXPECT_EQ(Shown("numMAns1"), QStringLiteral("0.00"));
}

// A setting that could not be stored is never calculated with: the panel stays open with what was typed
// and the message, and the window goes on with the stored settings.
TEST_F(TaxCheckWindowTest, SettingsThatCannotBeStoredAreToldAndNotUsed) {
    Open("mnuMonthly", "frmMonthly");
    Type("silgEdit10", QStringLiteral("5000"));
    Enter("silgEdit10");
    // A baseline of 1 % of 5 000 = 50.00 with the stored settings.
    ASSERT_EQ(Shown("numMAns1"), QStringLiteral("50.00"));
    // The store takes no change, as a full disk or a file another program guards.
    ASSERT_TRUE(ChangeOutside(m_paths.SettingsDatabase(),
                              QStringLiteral("CREATE TRIGGER Guard BEFORE UPDATE ON Setup "
                                             "BEGIN SELECT RAISE(ABORT, 'the settings are guarded'); END")));
    // A byte copy of the store, so the test can show that the refused write changed nothing in the
    // file.
    const QByteArray before = SettingsTrouble::Bytes(m_paths.SettingsDatabase());
    Click("cmdSettings");
    QTest::keyClicks(Focused(), QStringLiteral("5.5"));
    QTest::keyClick(Focused(), Qt::Key_Return); // Enter in a setting confirms the panel
    Settle();
    // The message starts with the write-failure text and names the file.
    EXPECT_TRUE(OnlyMessage().text.startsWith(SettingsWriteFailedText())) << OnlyMessage().text.toStdString();
    EXPECT_TRUE(OnlyMessage().text.contains(QStringLiteral("Settings.mdb")));
    EXPECT_EQ(SettingsTrouble::Bytes(m_paths.SettingsDatabase()), before);
    // The panel stays open with 5.50 shown, and the window's buttons stay disabled until the panel
    // is left.
    EXPECT_TRUE(window->SetupPanel()->isVisible());
    EXPECT_EQ(Shown("numEmpEUIF"), QStringLiteral("5.50")) << "the entry is kept";
    for (const char* button : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"})
        EXPECT_FALSE(Child<QWidget>(button)->isEnabled()) << button;

    // Escape closes the panel without storing. The next Enter calculates with the stored 1 %,
    // giving 50.00 again.
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_FALSE(window->SetupPanel()->isVisible());
    Enter("silgEdit10");
    EXPECT_EQ(Shown("numMAns1"), QStringLiteral("50.00")) << "calculated with the stored 1 %";
    Click("cmdSettings");
    // On reopening, the panel shows the stored 1.00, not the 5.5 typed before.
    EXPECT_EQ(Shown("numEmpEUIF"), QStringLiteral("1.00"));
}

// Another copy of the program (or the office) changes the settings while the window is open: the panel
// shows what is stored when it opens, and O&K stores only the setting the clerk changed, keeping a change
// made meanwhile to any other.
TEST_F(TaxCheckWindowTest, SetupPanelShowsTheStoreAndKeepsAnotherCopysChanges) {
    Open("mnuMonthly", "frmMonthly");
    // Changed before the panel opens, so the panel must read the store when it opens, not at
    // window opening.
    ASSERT_TRUE(ChangeOutside(m_paths.SettingsDatabase(), QStringLiteral("UPDATE Setup SET UIFLimit = 14872")));
    Click("cmdSettings");
    EXPECT_EQ(Shown("numUIFLimit"), QStringLiteral("14872.00"));
    // The one setting the clerk changes in the panel.
    Type("numEmpEUIF", QStringLiteral("2"));
    // While the panel is open, the other copy changes the skills levy.
    ASSERT_TRUE(ChangeOutside(m_paths.SettingsDatabase(), QStringLiteral("UPDATE Setup SET SkillLevy = 0.5")));
    // O&K writes only the typed employee UIF. The skills levy changed meanwhile outside the
    // program is kept.
    Click("cmdSetupOK");
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_FALSE(window->SetupPanel()->isVisible());

    // Expected store: both outside changes plus the one typed, and everything else as written in
    // SetUp.
    Settings expected = ExampleSettings();
    expected.UIFLimit = 14872;
    expected.SkillLevy = 0.5;
    expected.EmployeeUIF = 2;
    const auto stored = ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields);
    ASSERT_TRUE(stored.Ok());
    EXPECT_EQ(stored.Value(), expected) << "only the employee's UIF portion was written";
    // The window calculates with the stored record: 2 % and 1 % of the R 14 872 limit, 0.5 % levy.
    Type("silgEdit10", QStringLiteral("20000"));
    Enter("silgEdit10");
    // Employee UIF is 2 % of 14 872 = 297.44, employer UIF 1 % = 148.72, and the levy 0.5 % of 20
    // 000 = 100.00.
    EXPECT_EQ(Shown("numMAns1"), QStringLiteral("297.44"));
    EXPECT_EQ(Shown("numMAns2"), QStringLiteral("148.72"));
    EXPECT_EQ(Shown("numMAns3"), QStringLiteral("100.00"));
}

using UnreadableAtOpening = UnreadableSettingsTest<TaxCheckWindowTest>;

// The office's settings survive a tax check that had to go on with stand-ins: O&K stores only the setting
// the clerk typed, once the others can be read, and the window then calculates with the stored ones.
TEST_P(UnreadableAtOpening, OnlyTheSettingTypedIsStoredAndTheOthersAreRead) {
    // Break makes the settings unreadable before the window opens, so the window starts with
    // zeros, e.g. a UIF limit of 0.00.
    Break();
    Open("mnuMonthly", "frmMonthly");
    ASSERT_TRUE(Told(SettingsReadFailedText()));
    Type("silgEdit10", QStringLiteral("20000"));
    Click("cmdSettings");
    EXPECT_EQ(Shown("numUIFLimit"), QStringLiteral("0.00"));
    // The skills levy is the only setting the clerk types.
    Type("numSkillPercent", QStringLiteral("2"));
    // When the store is still unreadable at the first O&K, that O&K is refused: the store's bytes
    // stay as they were, the panel keeps the 2.00 typed, and the setting in use stays 0.
    if (!GetParam().mendedFirst) {
        const QByteArray before = SettingsBytes();
        m_presenter.messages.clear();
        Click("cmdSetupOK");
        // Only the first line of the still-unreadable text is compared, via section on the
        // newline.
        ASSERT_TRUE(Told(SettingsStillUnreadText().section(QLatin1Char('\n'), 0, 0)));
        EXPECT_EQ(SettingsBytes(), before) << "nothing is written";
        EXPECT_TRUE(window->SetupPanel()->isVisible()) << "the panel stays with the setting typed";
        EXPECT_EQ(Shown("numSkillPercent"), QStringLiteral("2.00"));
        EXPECT_EQ(window->SetupPanel()->InUse().SkillLevy, 0) << "the stand-ins stay in use";
    }
    // Once the store is mended, O&K reads the stored record, writes only the skills levy and tells
    // the clerk the settings were read.
    Mend();
    m_presenter.messages.clear();
    Click("cmdSetupOK");
    EXPECT_TRUE(Told(SettingsReadAtLastText()));

    Settings expected = ExampleSettings();
    expected.SkillLevy = 2;
    const auto stored = ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields);
    // On failure the store error is described in the output.
    ASSERT_TRUE(stored) << DescribeStoreError(stored.Error()).toStdString();
    EXPECT_EQ(stored.Value(), expected) << "the other seven settings are as the office stored them";
    // Calculated with the stored settings: employee UIF 1 % of the R 10 000 limit.
    EXPECT_EQ(Shown("numMAns1"), QStringLiteral("100.00"));
    EXPECT_EQ(Shown("numUIFLimit"), QStringLiteral("10000.00"));
}

// Two ways the store can be unreadable at opening. The lambda names each test after its name
// field.
INSTANTIATE_TEST_SUITE_P(Settings, UnreadableAtOpening,
                         ::testing::Values(UnreadableSettings{"LockedAtOpening", true, true},
                                           UnreadableSettings{"TableStillMissingAtTheFirstOK", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- printing ----

// A printout never pairs new entries with the previous figures: Print calculates again first.
TEST_F(TaxCheckWindowTest, AnnualPrintAfterAnEditCarriesTheRecalculatedFigures) {
    // The Enter after 200 000 calculates, while the bonus and medical amount are typed afterwards
    // without Enter. The figures printed can only include them if Print calculates again.
    Open("mnuAnnual", "frmAnnual");
    Type("silgEdit1", QStringLiteral("40"));
    Type("silgEdit2", QStringLiteral("200000"));
    Enter("silgEdit2");
    Type("silgEdit4", QStringLiteral("20000"));
    Type("silgEdit5", QStringLiteral("5000"));
    PrintToPdf(QStringLiteral("Thandiwe Nkosi"));
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_TRUE(Panel()->isHidden());
    // 35460.00 is the BonusGoesToPaye example's PAYE, so the recalculated figure is both shown and
    // staged.
    EXPECT_EQ(Shown("numAns1"), QStringLiteral("35460.00"));
    EXPECT_EQ(RecordValue("IRP5Ann", "BonusNum").toDouble(), 20000);
    EXPECT_EQ(RecordValue("IRP5Ann", "PAYENum").toDouble(), 35460);
    EXPECT_EQ(RecordValue("IRP5Ann", "MedExpNum").toDouble(), 0); // below 65: not deducted, printed as 0
    // The staged name carries the " For : " prefix with its leading space.
    EXPECT_EQ(RecordValue("IRP5Ann", "Employee").toString(), QStringLiteral(" For : Thandiwe Nkosi"));
    // GTEST_SKIP comes after the staged-record checks, so those still run where pdftotext is not
    // installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    const QString text = PdfText(Pdf());
    // Money on the printout is written with "R " and thousands separators, e.g. R 200,000.00.
    for (const char* expected : {"Annual Check", "For : Thandiwe Nkosi", "R 200,000.00", "R 20,000.00",
                                 "R 1,044.00", "R 35,460.00", "R 36,504.00", "01/03/2009", "28/02/2010"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}

// A check that stops the calculation stops Print too: its message says why, the figures go, and nothing is
// filed or printed until a calculation succeeds.
TEST_F(TaxCheckWindowTest, PrintAfterAStoppedCalculationFilesNothing) {
    // A first print that passes its checks stages a weekly total above 0. The PDF is then removed,
    // so its absence later shows nothing was printed.
    Open("mnuWeekly", "frmWeekly");
    Type("sidbEdit2", QStringLiteral("4000"));
    PrintToPdf(QStringLiteral("Lerato"));
    ASSERT_TRUE(m_presenter.messages.empty());
    const double filed = RecordValue("IRP5Week", "TotalNum").toDouble();
    ASSERT_GT(filed, 0);
    ASSERT_TRUE(QFile::remove(Pdf()));

    // Six days worked against a normal week of five stops the calculation at Print.
    Type("sidbEdit2", QStringLiteral("5000"));
    Type("silgEdit21", QStringLiteral("5"));
    Type("silgEdit22", QStringLiteral("6"));
    PrintToPdf(QStringLiteral("Lerato"));
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Incorrect Number of Days"));
    EXPECT_TRUE(Panel()->isHidden());
    // The four weekly results are emptied, not left with the earlier print's figures.
    for (const char* result : {"sidbEdit1", "numMAns1", "numMAns2", "numMAns3"})
        EXPECT_EQ(Shown(result), QString()) << result;
    // The staged total still equals the first print's, so the refused Print staged nothing.
    EXPECT_EQ(RecordValue("IRP5Week", "TotalNum").toDouble(), filed) << "nothing staged";
    EXPECT_FALSE(QFile::exists(Pdf()));

    // While the entries still fail, every Print tells the refusal again: two messages in all.
    Click("cmdPrint");
    EXPECT_EQ(m_presenter.messages.size(), 2u) << "told again while the entries stop it";
    EXPECT_TRUE(Panel()->isHidden());
}

TEST_F(TaxCheckWindowTest, AnnualPrintWithoutAnEditKeepsTheFiguresOfTheLastCalculation) {
    Open("mnuAnnual", "frmAnnual");
    Type("silgEdit1", QStringLiteral("40"));
    Type("silgEdit2", QStringLiteral("200000"));
    Enter("silgEdit2");
    PrintToPdf(QStringLiteral("A"));
    PrintToPdf(QStringLiteral("A")); // twice, the same record
    // The total staged is the last calculation's 31004, the same as the Remuneration example. The
    // start date is staged as the string "01/03/2009".
    EXPECT_EQ(RecordValue("IRP5Ann", "TotalNum").toDouble(), 31004);
    EXPECT_EQ(RecordValue("IRP5Ann", "SDateNum").toString(), QStringLiteral("01/03/2009"));
}

TEST_F(TaxCheckWindowTest, MonthlyPrintsInAfrikaansWithTheContributionsAsShown) {
    Open("mnuMonthly", "frmMonthly");
    Type("silgEdit9", QStringLiteral("40"));
    Type("silgEdit10", QStringLiteral("20000"));
    Type("silgEdit13", QStringLiteral("1001"));
    Type("dtMEndDate", QStringLiteral("30/04/2009"));
    // The end is typed first, as in the examples, so the start 16/04/2009 never passes it.
    Type("dtMStartDate", QStringLiteral("16/04/2009"));
    // No Calculate: Print calculates, after its date checks.
    PrintToPdf(QStringLiteral("Pieter van der Merwe"), PrintLanguage::Afrikaans);
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_EQ(Shown("numMTAAns"), QStringLiteral("601"));
    // The print language sets the staged texts, whatever language the interface uses.
    EXPECT_EQ(RecordValue("IRP5Mon", "TypeAM").toString(), QStringLiteral("Maandelikse Inkomste"));
    // EXPECT_EQ on doubles requires the staged value to equal 0.6 * 1001 exactly as computed here.
    EXPECT_EQ(RecordValue("IRP5Mon", "TravTwo").toDouble(), 0.6 * 1001);
    EXPECT_EQ(RecordValue("IRP5Mon", "UIFEMPENum").toDouble(), 100.0);
    // The staged levy equals the figure shown, read back from its text.
    EXPECT_EQ(RecordValue("IRP5Mon", "SDLNum").toDouble(), QString(Shown("numMAns3")).toDouble());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    const QString text = PdfText(Pdf());
    for (const char* expected :
         {"Maandelikse Inkomste", "Vir : Pieter van der Merwe", "Begin datum", "16/04/2009", "Reistoelae",
          "R 1,001.00", "R 600.60", "U.I.F. bydrae werknemer", "(B.& F.W.)"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(TaxCheckWindowTest, WeeklyAndDailyPrintTheirOwnRecords) {
    Open("mnuWeekly", "frmWeekly");
    Type("sidbEdit2", QStringLiteral("4000"));
    Type("silgEdit21", QStringLiteral("5"));
    Type("silgEdit22", QStringLiteral("3"));
    PrintToPdf(QStringLiteral("W"));
    // The weekly record stores the normal week's days in SDateNum and this week's days in
    // EDateNum, as the strings "5" and "3".
    EXPECT_EQ(RecordValue("IRP5Week", "SDateNum").toString(), QStringLiteral("5"));
    EXPECT_EQ(RecordValue("IRP5Week", "EDateNum").toString(), QStringLiteral("3"));
    // 892.35 is the ShortWeek example's tax. EXPECT_NEAR allows for the staged double.
    EXPECT_NEAR(RecordValue("IRP5Week", "TotalNum").toDouble(), 892.35, 0.005);

    Open("mnuDaily", "frmDaily");
    Type("sidbEdit1", QStringLiteral("800"));
    PrintToPdf(QStringLiteral("D"));
    // The daily record's Total field holds the caption, while TotalNum holds the amount, the
    // AboveTheDailyLimit example's 127.22.
    EXPECT_EQ(RecordValue("IRP5Day", "Total").toString(), QStringLiteral("Tax deduction"));
    EXPECT_NEAR(RecordValue("IRP5Day", "TotalNum").toDouble(), 127.22, 0.005);
    // Employer UIF at 800 a day is 6.00, the same as the daily example shows.
    EXPECT_EQ(RecordValue("IRP5Day", "UIFEMPRNum").toDouble(), 6.0);
    EXPECT_TRUE(m_presenter.messages.empty());
}

TEST_F(TaxCheckWindowTest, ViewExportOpensThePreviewWithTheWindowsTitle) {
    Open("mnuDaily", "frmDaily");
    Click("cmdPrint");
    // cmdVR views the printout instead of printing it, and sets the shared print destination to
    // the preview window.
    QTest::mouseClick(Panel()->findChild<QPushButton*>(QStringLiteral("cmdVR")), Qt::LeftButton);
    Settle();
    EXPECT_EQ(m_state.PrintDestination, ReportDestination::PreviewWindow);
    ASSERT_NE(window->Engine(), nullptr);
    // The window's report engine is named rptMainPrint, uses the window's own template from the
    // application folder, and titles its preview after the window.
    EXPECT_EQ(window->Engine()->objectName(), QStringLiteral("rptMainPrint"));
    EXPECT_EQ(window->Engine()->ReportFile(), m_paths.File(QStringLiteral("Daily.rpt")));
    ASSERT_NE(window->Engine()->LastPreview(), nullptr);
    EXPECT_EQ(window->Engine()->LastPreview()->windowTitle(),
              QStringLiteral("Daily - To export printout click on the suitcase button or goto Help"));
}

// ---- one window of each kind at a time, closed by Initialise All ----

TEST_F(TaxCheckWindowTest, ReopeningBringsTheOpenWindowForwardAndInitialiseAllClosesThem) {
    Open("mnuAnnual", "frmAnnual");
    // An entry that shows up again after reopening proves the same window was brought forward, not
    // a new one.
    Type("silgEdit2", QStringLiteral("123"));
    TaxCheckWindow* first = window;
    for (const auto& [menu, name] :
         {std::pair{"mnuMonthly", "frmMonthly"}, std::pair{"mnuWeekly", "frmWeekly"},
          std::pair{"mnuDaily", "frmDaily"}, std::pair{"mnuAnnual", "frmAnnual"}})
        Open(menu, name);
    // Each menu item opens at most one window of its kind. Opening frmAnnual again returns the
    // same object.
    EXPECT_EQ(window, first);
    EXPECT_EQ(Shown("silgEdit2"), QStringLiteral("123.00"));
    // mnuNew is Initialise All. It closes all four windows without any message.
    m_window->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    Settle();
    for (const char* name : {"frmAnnual", "frmMonthly", "frmWeekly", "frmDaily"})
        EXPECT_EQ(m_window->FindWindow(QLatin1String(name)), nullptr) << name;
    EXPECT_TRUE(m_presenter.messages.empty());
}

// ---- a later tax year ----

// File > Tax Year, as the clerk chooses it.
void ChooseYear(MainWindow& main, const char* lastYear) {
    // The year items are named mnuTaxYear plus the year the tax year ends, e.g. mnuTaxYear2012 for
    // 2011/2012.
    auto* item = main.findChild<QAction*>(QStringLiteral("mnuTaxYear") + QLatin1String(lastYear));
    ASSERT_NE(item, nullptr) << lastYear;
    item->trigger();
    // Processes events so the open windows pick up the new year before the caller checks them.
    QApplication::processEvents();
}

// A year without SITE says so naming that year: on screen in the batch tool's own words or their
// translation, on the printout in the print language whatever the interface speaks, each writing the 0 as
// it writes money.
TEST_F(TaxCheckWindowTest, TheNoSiteNoteNamesTheYearChosen) {
    // One row for each year chosen: the interface language installed, the menu item's year, the
    // label that year must get, and the note expected on screen.
    struct NoteCase {
        Language interface;
        const char* year; // the menu item's
        const char* label;
        const char* onScreen;
    };
    const NoteCase cases[] = {
        {Language::English, "2012", "2011/2012",
         "There is no SITE in the tax year 2011/2012: SITE is 0.00 and the whole tax is PAYE."},
        {Language::Afrikaans, "2026", "2025/2026",
         "Daar is geen SIBW in die belastingjaar 2025/2026 nie: SIBW is 0,00 en die hele belasting is LBS."},
        {Language::English, "2025", "2024/2025",
         "There is no SITE in the tax year 2024/2025: SITE is 0.00 and the whole tax is PAYE."},
    };
    // The destructor installs English again when the test leaves this scope, including after a
    // failed ASSERT, so the next test starts in English.
    const struct EnglishAgain {
        ~EnglishAgain() { InstallLanguage(Language::English); }
    } englishAgain;
    Open("mnuAnnual", "frmAnnual");
    for (const NoteCase& c : cases) {
        // Tags each failure with the year label of the case being checked.
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(InstallLanguage(c.interface));
        ChooseYear(*m_window, c.year);
        ASSERT_EQ(m_state.Year->Label, std::string_view(c.label));
        // The on-screen note follows the interface language, including its money format: 0,00 in
        // Afrikaans.
        EXPECT_EQ(Child<QLabel>("lblNoSite")->text(), QString::fromUtf8(c.onScreen));
        if (c.interface == Language::English) {
            // In English the on-screen note must equal the note AnnualSiteNote gives for the same
            // year.
            EXPECT_EQ(AnnualSiteNote(*m_state.Year), std::optional<std::string>(c.onScreen))
                << "as salvero-calc says it";
        }
        // Both printout notes write the 0 as 0.00, whatever language the interface is in. %1 is
        // replaced by the case's year label.
        const std::pair<PrintLanguage, QString> printed[] = {
            {PrintLanguage::English, QStringLiteral("There is no SITE in the tax year %1: SITE is 0.00 and the whole "
                                                    "tax is PAYE.")},
            {PrintLanguage::Afrikaans, QStringLiteral("Daar is geen SIBW in die belastingjaar %1 nie: SIBW is 0.00 en "
                                                      "die hele belasting is LBS.")},
        };
        for (const auto& [language, text] : printed) {
            // The note is found by its field name, SiteNote, among the lines the year gives the
            // printout.
            const auto lines = TaxCheckYearLines(*m_state.Year, {}, language, 0, 0.0, true);
            const auto note = std::find_if(lines.begin(), lines.end(),
                                           [](const ReportField& f) { return f.name == QLatin1String("SiteNote"); });
            ASSERT_NE(note, lines.end());
            EXPECT_EQ(note->value.toString(), text.arg(QLatin1String(c.label)));
        }
    }
}

// 2024/25 typed with keys: the people on the medical scheme show for a year with the credit, the UIF
// ceiling used for a year with ceilings by date, and the printout carries the year, the credit and the
// year's share of the travel allowance.
TEST_F(TaxCheckWindowTest, MonthlyInALaterYearPrintsItsYearCreditAndCeiling) {
    // The year is chosen before the window opens, so the window starts in 2024/2025 with its start
    // date on 01/03/2024.
    ChooseYear(*m_window, "2025");
    Open("mnuMonthly", "frmMonthly");
    EXPECT_TRUE(m_window->SubWindowOf(QStringLiteral("frmMonthly"))->windowTitle().endsWith(QStringLiteral("2024/2025")));
    // No refusal line exists in this window, because it calculates every year.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblYearRefusal")), nullptr) << "every year is calculated";
    ASSERT_TRUE(Child<QWidget>("numMedMembers")->isVisible());
    EXPECT_EQ(Child<QLabel>("lblnumMedMembers")->text(), QStringLiteral("Members on medical scheme"));
    EXPECT_EQ(Shown("dtMStartDate"), QStringLiteral("01/03/2024"));
    Type("silgEdit9", QStringLiteral("40"));
    Type("silgEdit10", QStringLiteral("30000"));
    Type("silgEdit13", QStringLiteral("1000"));
    Type("silgEdit16", QStringLiteral("3000"));
    Type("numMedMembers", QStringLiteral("1"));
    Enter("numMedMembers");
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_FALSE(Shown("numMAns").isEmpty());
    // The ceiling used for this year is shown beside the figures after Enter.
    EXPECT_EQ(Shown("numUIFCeiling"), QStringLiteral("17712.00"));
    PrintToPdf(QStringLiteral("Nomsa Dlamini"));
    EXPECT_TRUE(m_presenter.messages.empty());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    const QString text = PdfText(Pdf());
    // The printout carries the year, the members row, the year's medical credit, the travel share
    // and the ceiling used.
    for (const char* expected : {"2024/2025", "For : Nomsa Dlamini", "01/03/2024", "Members on medical scheme",
                                 "Medical scheme fees tax credit (year)", "R 4,368.00", "80 % : R",
                                 "U.I.F. monthly ceiling used", "R 17,712.00"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}

// The year's own rows and lines, and none of them in 2009/10, whose printouts stay as they were.
TEST_F(TaxCheckWindowTest, TheYearsOwnRowsShowOnlyInTheYearsThatUseThem) {
    // In 2009/2010 the three rows specific to later years are hidden, and the printout names none
    // of them.
    Open("mnuWeekly", "frmWeekly");
    for (const char* name : {"numMedMembers", "dtPayDate", "numUIFCeiling"})
        EXPECT_FALSE(Child<QWidget>(name)->isVisible()) << name;
    PrintToPdf(QStringLiteral("W"));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString text = PdfText(Pdf());
        EXPECT_TRUE(text.contains(QStringLiteral("2009/2010")));
        for (const char* absent : {"medical scheme", "Pay date", "ceiling"})
            EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    }

    // 2012/13: the ceiling by the pay date, on both sides of 1 October 2012; the credit below 65.
    ChooseYear(*m_window, "2013");
    // Choosing 2012/2013 with the window open shows the rows at once. The pay date starts on the
    // year's last day, and the ceiling stays empty until a calculation runs.
    for (const char* name : {"numMedMembers", "dtPayDate", "numUIFCeiling"})
        EXPECT_TRUE(Child<QWidget>(name)->isVisible()) << name;
    EXPECT_EQ(Shown("dtPayDate"), QStringLiteral("28/02/2013"));
    EXPECT_EQ(Shown("numUIFCeiling"), QString()) << "no figures of the year before";
    Type("sidbEdit2", QStringLiteral("4000"));
    Enter("sidbEdit2");
    // A pay date of 28/02/2013 uses 14872.00, while 30/09/2012, before 1 October 2012, uses
    // 12478.00.
    EXPECT_EQ(Shown("numUIFCeiling"), QStringLiteral("14872.00"));
    Type("dtPayDate", QStringLiteral("30/09/2012"));
    Enter("dtPayDate");
    EXPECT_EQ(Shown("numUIFCeiling"), QStringLiteral("12478.00"));
    EXPECT_TRUE(m_presenter.messages.empty());
    // The first day of the next tax year is outside 2012/2013, so the field refuses it on Tab.
    Type("dtPayDate", QStringLiteral("01/03/2013")); // the next year's first day
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Incorrect Date"));
}

// Changing the year empties every open window's figures, moves its dates into the new year and names the
// year in its title; the choice is remembered for the next start.
TEST_F(TaxCheckWindowTest, ChangingTheYearClearsTheFiguresAndIsRemembered) {
    Open("mnuAnnual", "frmAnnual");
    Type("silgEdit2", QStringLiteral("200000"));
    Enter("silgEdit2");
    ASSERT_EQ(Shown("numAns2"), QStringLiteral("31004.00"));
    // The no-SITE note is hidden in 2009/2010.
    EXPECT_FALSE(Child<QWidget>("lblNoSite")->isVisible());
    ChooseYear(*m_window, "2012");
    // The figures of the old year are emptied, while the entries stay.
    for (const char* result : {"numAns0", "numAns1", "numAns2"})
        EXPECT_EQ(Shown(result), QString()) << result;
    EXPECT_EQ(Shown("silgEdit2"), QStringLiteral("200000.00")) << "the entries stay";
    EXPECT_EQ(Shown("dtStartDate"), QStringLiteral("01/03/2011"));
    // 2012 is a leap year, so the tax year ends on 29/02/2012.
    EXPECT_EQ(Shown("dtEndDate"), QStringLiteral("29/02/2012"));
    EXPECT_TRUE(Child<QWidget>("lblNoSite")->isVisible());
    EXPECT_EQ(m_window->SubWindowOf(QStringLiteral("frmAnnual"))->windowTitle(),
              QStringLiteral("Annual \u2014 2011/2012"));
    Enter("silgEdit2");
    // Without SITE, PAYE is the whole tax, so numAns1 equals numAns2.
    EXPECT_EQ(Shown("numAns0"), QStringLiteral("0.00")) << "no SITE from 2011/12";
    EXPECT_EQ(Shown("numAns1"), Shown("numAns2"));

    // The choice is written to the preference file.
    EXPECT_EQ(ProgramTaxYear(m_paths.AboutPreferenceFile()).Label, std::string_view("2011/2012"));
    // A new main window on a fresh SharedState reads the preference file, takes 2011/2012 as its
    // year and checks the matching menu item.
    SharedState next;
    const MainWindow again(next, m_paths, m_presenter, m_printer);
    EXPECT_EQ(next.Year->Label, std::string_view("2011/2012"));
    auto* checked = again.findChild<QAction*>(QStringLiteral("mnuTaxYear2012"));
    ASSERT_NE(checked, nullptr);
    EXPECT_TRUE(checked->isChecked());
}

// A window that cannot calculate the chosen year yet says so in one line and shows no figure.
TEST_F(TaxCheckWindowTest, AWindowThatCannotCalculateTheYearSaysSoAndCalculatesNothing) {
    ChooseYear(*m_window, "2013"); // no abatement is published for 2012/13
    // mnuCompHouse opens a CalculatorWindow, not a TaxCheckWindow, so it is looked up directly
    // instead of through Open.
    m_window->findChild<QAction*>(QStringLiteral("mnuCompHouse"))->trigger();
    auto* house = qobject_cast<CalculatorWindow*>(m_window->FindWindow(QStringLiteral("frmCompHouse")));
    ASSERT_NE(house, nullptr);
    auto* line = house->findChild<QLabel*>(QStringLiteral("lblYearRefusal"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().contains(QStringLiteral("2012/2013"))) << line->text().toStdString();
    // Calculate returns false and leaves no results, with the refusal line on the window and no
    // message box.
    EXPECT_FALSE(house->Calculate());
    EXPECT_FALSE(house->HasResults());
    EXPECT_TRUE(m_presenter.messages.empty());
    // Back in 2009/2010 the refusal line hides, and Calculate succeeds.
    ChooseYear(*m_window, "2010");
    EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(house->Calculate());
}

} // namespace
} // namespace salvero::test
