// The four salary package windows driven through their widgets, typed as a clerk types, inside a real main
// window over a temporary application folder with freshly installed databases and the two templates.
#include "package/PackageWindowFixture.h"
#include "kit/SettingsPanel.h"
#include "package/RAExplainedPanel.h"
#include "package/RAExplanation.h"
#include "package/SalaryPackagePrint.h"
#include "package/SalaryPackageWindow.h"
#include "platform/EntryFields.h"
#include "platform/PrintPanel.h"
#include "platform/ReportPreview.h"
#include "shell/ShellFixture.h"
#include "store/DatabaseSetup.h"
#include "store/SettingsStore.h"
#include "store/StagingStore.h"
#include "support/BatchRun.h"
#include "support/LeadingNumber.h"
#include "support/LockHolder.h"
#include "taxrules/TaxYear2010.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

#include <sstream>

namespace salvero::test {
namespace {

using nlohmann::json;

const std::vector<const char*> kResultFields{
    "numPenDeduct", "numCCPenDeduct", "numProvFund",  "numCCProvFund", "numRADeduct",   "numUIFCont",
    "numCCUIFCont", "numCCSkillLev",  "numTaxDeduct", "numGrossSal",   "numTotCostComp"};

// What a calculation works out (the R/A field, an entry too, aside).
const std::vector<const char*> kFigureFields{"numPenDeduct",  "numCCPenDeduct", "numProvFund",
                                             "numCCProvFund", "numUIFCont",     "numCCUIFCont",
                                             "numCCSkillLev", "numTaxDeduct",   "numGrossSal",
                                             "numTotCostComp"};

// ---- each of the four windows as it opens ----

class EachWindow : public PackageWindowTest, public ::testing::WithParamInterface<WindowKind> {};

// Runs once for each of the four windows. The settings are stored before Open, so the window reads
// them as it opens. The frame's caption, size hints, labels, focus and default choices come from
// the WindowKind passed as the parameter.
TEST_P(EachWindow, OpensFixedWithItsCaptionsTheFocusInTheAgeAndTheSettingsRead) {
    // The aggregate's positions are the ones the checks below read: the first is PensionCont
    // (7.5), the seventh EmployerProvCont (3) and the eighth UIFLimit (12478).
    StoreSettings({7.5, 10, 1, 1, 1, 2, 3, 12478});
    Open(GetParam());
    QMdiSubWindow* frame = m_window->SubWindowOf(QLatin1String(GetParam().name));
    ASSERT_NE(frame, nullptr);
    // The frame's title is the kind's caption followed by an em dash and the tax year 2009/2010.
    EXPECT_EQ(frame->windowTitle(), QLatin1String(GetParam().caption) + QStringLiteral(" \u2014 2009/2010"));
    // Equal minimum and maximum sizes make the window fixed, so it cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Only the frame named frmSalveroMon goes without a minimize button; the other three windows
    // have one.
    EXPECT_EQ(bool(frame->windowFlags() & Qt::WindowMinimizeButtonHint),
              QLatin1String(GetParam().name) != QLatin1String("frmSalveroMon"));
    EXPECT_EQ(Child<QLabel>(QStringLiteral("lblnumNetMonSalReq"))->text(),
              QLatin1String(GetParam().firstRow));
    EXPECT_EQ(Child<QLabel>(QStringLiteral("lblnumGrossSal"))->text(), QLatin1String(GetParam().resultRow));
    EXPECT_EQ(Child<QGroupBox>(QStringLiteral("fraCostToCompany"))->title(),
              QStringLiteral("Cost to company"));
    // The age entry must hold the focus as soon as the window opens, before anything is typed.
    EXPECT_EQ(Focused(), Field(QStringLiteral("numAge")));
    EXPECT_TRUE(Child<QRadioButton>(QStringLiteral("Option3(0)"))->isChecked());
    EXPECT_FALSE(Child<QWidget>(QStringLiteral("fraOnceOff"))->isVisible());
    // The eight settings as stored, and nothing calculated.
    EXPECT_EQ(window->Input().PensionCont, 7.5);
    EXPECT_EQ(window->Input().EmployerProvCont, 3);
    EXPECT_EQ(window->Input().UIFLimit, 12478);
    // Percentages show three decimals, the UIF limit a whole number and amounts two decimals; for
    // example, the stored 7.5 shows as "7.500".
    EXPECT_EQ(Shown(QStringLiteral("numPenContPerc")), QStringLiteral("7.500"));
    EXPECT_EQ(Shown(QStringLiteral("numUIFLimit")), QStringLiteral("12478"));
    EXPECT_EQ(Shown(QStringLiteral("numNetMonSalReq")), QStringLiteral("0.00"));
    // Opening with readable settings records no message in the fixture's presenter.
    EXPECT_TRUE(m_presenter.messages.empty());
}

// Nothing to calculate (no net or package): no message, and no figures at all rather than 0.00s that look
// like a calculation's; the window opened with 0.00s.
TEST_P(EachWindow, AFreshCalculateHasNoResultAndShowsNoFigures) {
    Open(GetParam());
    for (const char* name : kFigureFields)
        EXPECT_EQ(Shown(QLatin1String(name)), QStringLiteral("0.00")) << name << " on opening";
    // Neither age nor net has been typed, so this calculation has nothing to work from. Every
    // figure field then turns blank, not 0.00.
    Enter();
    for (const char* name : kFigureFields)
        EXPECT_EQ(Shown(QLatin1String(name)), QString()) << name;
    // numRADeduct is something the clerk types, not a figure the calculation works out. It keeps
    // its 0.00 and is not blanked.
    EXPECT_EQ(Shown(QStringLiteral("numRADeduct")), QStringLiteral("0.00")) << "an entry, kept";
    EXPECT_TRUE(m_presenter.messages.empty());
}

// The Tab chain runs down the main column, then through the four other-expense rows (description,
// amount, cost to company), then the five buttons.
TEST_P(EachWindow, TabGoesDownTheMainColumnEachCostEntryAfterItsRow) {
    Open(GetParam());
    const QStringList order{"numAge",           "numNetMonSalReq", "numCompCar",
                            "numCCCompCar",     "numTravAll",      "numMedAidCont",
                            "numCCMedAidCont",  "numPMems",        "numAddBens",
                            "numOTaxFB",        "Option3(0)",      "numRADeduct",
                            "numMedDeduct",     "txtOtherDet(0)",  "numOtherDet(0)",
                            "numOtherDetCC(0)", "txtOtherDet(1)",  "numOtherDet(1)",
                            "numOtherDetCC(1)", "txtOtherDet(2)",  "numOtherDet(2)",
                            "numOtherDetCC(2)", "txtOtherDet(3)",  "numOtherDet(3)",
                            "numOtherDetCC(3)", "cmdOK",           "cmdCalculate",
                            "cmdSettings",      "cmdRAExplained",  "cmdPrint"};
    // The walk must start from the age field, or every later step would be compared against the
    // wrong place.
    ASSERT_EQ(Focused(), Child<QWidget>(order.front()));
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        // ASSERT stops at the first wrong stop, so one misplaced control does not make all the
        // following stops fail as well.
        ASSERT_EQ(Focused(), Child<QWidget>(order[i])) << order[i].toStdString();
    }
}

// A screen reader reads the controls in their parent's order, which follows the screen: an other expense's
// description, which stands left of its amount, before the amount.
TEST_P(EachWindow, AnOtherExpensesDescriptionIsReadBeforeItsAmount) {
    Open(GetParam());
    for (int i = 0; i < 4; ++i) {
        QWidget* description = Child<QWidget>(QStringLiteral("txtOtherDet(%1)").arg(i));
        QWidget* amount = Child<QWidget>(QStringLiteral("numOtherDet(%1)").arg(i));
        // Order in the children list only means something between siblings, so both controls must
        // share one parent.
        ASSERT_EQ(description->parentWidget(), amount->parentWidget());
        const QObjectList order = amount->parentWidget()->children();
        // A smaller index in children() means the description was created, and is therefore read,
        // before its amount.
        EXPECT_LT(order.indexOf(description), order.indexOf(amount)) << i;
    }
}

// The name member of each WindowKind becomes the test-name suffix, so it must be a valid gtest
// identifier.
INSTANTIATE_TEST_SUITE_P(Windows, EachWindow,
                         ::testing::Values(SalveroAnn, SalveroMon, AmbrovelAnn, AmbrovelMon),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Calculate ----

TEST_F(PackageWindowTest, TheMonthlyExampleGivesTheGrossSalaryAndTheCostToCompany) {
    // These are the same values as kNewInstallation further down: no pension or provident
    // percentages, and a UIF limit of 12478.
    StoreSettings({0, 0, 1, 1, 1, 0, 0, 12478});
    Open(SalveroMon);
    // Typed as a clerk would: the age into the focused field, Tab to the net field, the net, then
    // Return to calculate.
    QTest::keyClicks(Focused(), QStringLiteral("40"));
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClicks(Focused(), QStringLiteral("20000"));
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(Shown(QStringLiteral("numGrossSal")), QStringLiteral("25320.80"));
    EXPECT_EQ(Shown(QStringLiteral("numTotCostComp")), QStringLiteral("25698.79"));
    // 124.78 equals one percent of the 12478 limit. 253.21 equals one percent of the 25320.80
    // gross, rounded to cents.
    EXPECT_EQ(Shown(QStringLiteral("numUIFCont")), QStringLiteral("124.78"));
    EXPECT_EQ(Shown(QStringLiteral("numCCSkillLev")), QStringLiteral("253.21"));
    // The trial salary is a whole number, 25321, while the gross shows 25320.80.
    EXPECT_EQ(window->Result().TrialSalary, 25321);
}

TEST_F(PackageWindowTest, MoreThanTwoPrincipalMembersAreSetToTwoWithAMessage) {
    Open(AmbrovelMon);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("10000"));
    Type(QStringLiteral("numCCMedAidCont"), QStringLiteral("2000"));
    Type(QStringLiteral("numPMems"), QStringLiteral("3"));
    Enter();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    // This is the only message the calculation records. The text is compared word for word.
    EXPECT_EQ(m_presenter.messages[0].text,
              QStringLiteral("Only a maximum of 2 are allowed i.e. Principal member & first beneficiary"));
    // An empty title means the message box takes the application's title.
    EXPECT_TRUE(m_presenter.messages[0].title.isEmpty()) << "the application's title";
    EXPECT_EQ(m_presenter.messages[0].buttons, MessageButtons::Ok);
    // The entry of 3 is rewritten in the field itself, so the next calculation starts from 2.
    EXPECT_EQ(Shown(QStringLiteral("numPMems")), QStringLiteral("2"));
    EXPECT_EQ(window->Result().TaxFreeMed, 1250) << "the cap of two members";
    // The 2000 of medical aid paid by the company splits into 1250 tax-free and 750 excess; 1250 +
    // 750 = 2000.
    EXPECT_EQ(window->Result().MedExcess, 750);
}

TEST_F(PackageWindowTest, TheOnceOffCostShowsForACarWithoutCostToCompanyOnly) {
    Open(SalveroAnn);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("100000"));
    Type(QStringLiteral("numCompCar"), QStringLiteral("250000"));
    Enter();
    // A company car with no cost-to-company amount shows the once-off frame and its note.
    EXPECT_TRUE(Child<QWidget>(QStringLiteral("fraOnceOff"))->isVisible());
    EXPECT_TRUE(Child<QLabel>(QStringLiteral("lblOnceOffNote"))->isVisible());
    EXPECT_EQ(Child<QLabel>(QStringLiteral("lblOnceOff"))->text(),
              QStringLiteral("(plus a \"once-off\" cost of R"));
    // The once-off amount shown is the car's value as typed, 250000.
    EXPECT_EQ(Shown(QStringLiteral("numOnceOff")), QStringLiteral("250000.00"));
    Type(QStringLiteral("numCCCompCar"), QStringLiteral("3000"));
    Enter();
    // Once a cost-to-company amount for the car is typed, the next calculation hides the once-off
    // line again.
    EXPECT_FALSE(Child<QWidget>(QStringLiteral("fraOnceOff"))->isVisible());
    EXPECT_FALSE(Child<QLabel>(QStringLiteral("lblOnceOffNote"))->isVisible());
    // Without a result it stays hidden.
    Type(QStringLiteral("numCCCompCar"), QStringLiteral("0"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("0"));
    // A net of 0 gives no result, so the once-off line stays hidden even though the car cost is
    // back at 0.
    Enter();
    EXPECT_FALSE(Child<QWidget>(QStringLiteral("fraOnceOff"))->isVisible());
}

// One age to type, and the medical deduction the field should then show.
struct MedicalAge {
    const char* age;
    const char* shown;
};

class MedicalDeductionsByAge : public PackageWindowTest, public ::testing::WithParamInterface<MedicalAge> {};

// The medical deduction entry is cleared to 0.00 for ages below 65 and kept from 65 on.
TEST_P(MedicalDeductionsByAge, AreClearedBelow65) {
    Open(SalveroMon);
    Type(QStringLiteral("numAge"), QLatin1String(GetParam().age));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("10000"));
    Type(QStringLiteral("numMedDeduct"), QStringLiteral("1000"));
    Enter();
    EXPECT_EQ(Shown(QStringLiteral("numMedDeduct")), QLatin1String(GetParam().shown));
    // The window's input model holds the same number as the field shows, so a cleared entry is not
    // calculated with.
    EXPECT_EQ(window->Input().MedDeduct, LeadingNumber(QLatin1String(GetParam().shown)));
}

// Ages 64 and 65 sit on either side of the boundary; 40 is an ordinary case.
INSTANTIATE_TEST_SUITE_P(Ages, MedicalDeductionsByAge,
                         ::testing::Values(MedicalAge{"40", "0.00"}, MedicalAge{"64", "0.00"},
                                           MedicalAge{"65", "1000.00"}));

TEST_F(PackageWindowTest, TheRAEntryIsReplacedByTheMaximumAndTheNextCalculateStartsFromIt) {
    // Only the pension percentage is set, at 7.5; every other setting, including the UIF limit, is
    // 0.
    StoreSettings({7.5, 0, 0, 0, 0, 0, 0, 0});
    Open(AmbrovelMon);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("10000"));
    Type(QStringLiteral("numRADeduct"), QStringLiteral("500"));
    Enter();
    // Without a directive, the 500 typed is replaced by 145.83, which is 1750 / 12 rounded to
    // cents.
    EXPECT_EQ(Shown(QStringLiteral("numRADeduct")), QStringLiteral("145.83"));
    EXPECT_EQ(window->Input().RAEntered, 1750.0 / 12.0);
    EXPECT_EQ(window->Result().TaxDeduct, 825.75);
    // Calculating again without retyping gives the same tax, so the replaced amount is what the
    // next calculation starts from.
    Enter();
    EXPECT_EQ(window->Input().RAEntered, 1750.0 / 12.0);
    EXPECT_EQ(window->Result().TaxDeduct, 825.75);
    // With "Yes" (Alt+Y) the amount typed stands.
    Type(QStringLiteral("numRADeduct"), QStringLiteral("500"));
    // Alt+Y picks Option3(1), the "Yes" choice, and sets the input's Directive to "y".
    Alt('Y');
    EXPECT_TRUE(Child<QRadioButton>(QStringLiteral("Option3(1)"))->isChecked());
    EXPECT_EQ(window->Input().Directive, "y");
    Enter();
    // With "Yes" chosen, the 500 typed is kept as it stands and not replaced.
    EXPECT_EQ(Shown(QStringLiteral("numRADeduct")), QStringLiteral("500.00"));
}

TEST_F(PackageWindowTest, AStoppedCalculationShowsNoFiguresAndKeepsTheEntriesAsTyped) {
    Open(SalveroAnn);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("100000"));
    Enter();
    // The first calculation must succeed, so the blanks checked below can only come from the stop
    // that follows.
    ASSERT_EQ(Shown(QStringLiteral("numTaxDeduct")), QStringLiteral("10053.72"));
    Type(QStringLiteral("numTravAll"), QStringLiteral("200000"));
    Type(QStringLiteral("numRADeduct"), QStringLiteral("700"));
    Type(QStringLiteral("numMedDeduct"), QStringLiteral("300"));
    Enter();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    // A travel allowance of 200000 against a net of 100000 stops the calculation with this
    // message.
    EXPECT_EQ(m_presenter.messages[0].text, QStringLiteral("Fringe benefits more than salary required!"));
    for (const char* name : kFigureFields)
        EXPECT_EQ(Shown(QLatin1String(name)), QString()) << name << ": worked from the earlier entries";
    // The entries keep what was typed, formatted to two decimals, even though no figures were
    // worked out.
    EXPECT_EQ(Shown(QStringLiteral("numRADeduct")), QStringLiteral("700.00"));
    EXPECT_EQ(Shown(QStringLiteral("numMedDeduct")), QStringLiteral("300.00"));
    // HasResults() turning false is what the explanation panel and printing rely on in the checks
    // below.
    EXPECT_FALSE(window->HasResults());
    // The explanation's lines belong to no entries now: they show 0, as before a first calculation.
    Click(QStringLiteral("cmdRAExplained"));
    auto* explained = Child<RAExplainedPanel>(QStringLiteral("fraRAExplained"));
    // With no result, the explanation panel shows the same zero lines as a window that has never
    // calculated.
    EXPECT_EQ(explained->LineA(), QStringLiteral("ie: R 3 500 - R0.00 = R0.00"));
    EXPECT_EQ(explained->LineC(), QStringLiteral("ie: R 0.00 X 15% = R0.00"));
    Click(QStringLiteral("cmdRAOK"));

    // The next calculation that succeeds shows every figure again.
    Type(QStringLiteral("numTravAll"), QStringLiteral("0"));
    // Clearing the travel allowance lets the next calculation succeed, and every figure field
    // fills again.
    Enter();
    EXPECT_TRUE(window->HasResults());
    for (const char* name : kFigureFields)
        EXPECT_FALSE(Shown(QLatin1String(name)).isEmpty()) << name;
}

// A package of 0 after a calculation: no take-home worked from the earlier figures (the trial's -1 087.00).
TEST_F(PackageWindowTest, AnAmbrovelPackageOfZeroShowsNoTakeHome) {
    Open(AmbrovelMon);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("10000"));
    Type(QStringLiteral("numMedAidCont"), QStringLiteral("100"));
    Enter();
    // The first calculation must show a gross, so the blanks after a package of 0 prove that the
    // earlier figures are cleared.
    ASSERT_EQ(Shown(QStringLiteral("numGrossSal")), QStringLiteral("8913.00"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("0"));
    Enter();
    // A package of 0 is no error: the calculation records no message and simply shows no figures.
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_EQ(Shown(QStringLiteral("numGrossSal")), QString());
    EXPECT_EQ(Shown(QStringLiteral("numTotCostComp")), QString());
    EXPECT_EQ(Shown(QStringLiteral("numTaxDeduct")), QString());
}

// ---- the settings panel ----

TEST_F(PackageWindowTest, SettingsAreStoredByOKWhichCalculatesWithThem) {
    Open(SalveroAnn);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("100000"));
    // Alt+S opens the setup panel in the same way the Settings button does.
    Alt('S');
    auto* setup = Child<SettingsPanel>(QStringLiteral("fraSetup"));
    ASSERT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->title(), QStringLiteral("Setup"));
    // All five buttons stay disabled while the setup panel is open, so no calculation or print can
    // run halfway through a change.
    for (const char* name : {"cmdOK", "cmdCalculate", "cmdSettings", "cmdRAExplained", "cmdPrint"})
        EXPECT_FALSE(Button(QLatin1String(name))->isEnabled()) << name;
    EXPECT_EQ(Focused(), Field(QStringLiteral("numPenContPerc")));
    QTest::keyClicks(Focused(), QStringLiteral("7.5"));
    // Return in the percentage field triggers the panel's O&K, which stores the settings and then
    // calculates.
    QTest::keyClick(Focused(), Qt::Key_Return); // O&K
    EXPECT_FALSE(setup->isVisible());
    for (const char* name : {"cmdOK", "cmdCalculate", "cmdSettings", "cmdRAExplained", "cmdPrint"})
        EXPECT_TRUE(Button(QLatin1String(name))->isEnabled()) << name;
    // The settings are read straight from the database, to show that O&K actually wrote them.
    const auto stored = ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields);
    ASSERT_TRUE(stored.Ok());
    EXPECT_EQ(stored.Value().PensionCont, 7.5);
    // Calculated with the new percentage: the search ends at 118977, pension 8923.275.
    EXPECT_EQ(window->Result().TrialSalary, 118977);
    // 8923.275 equals 7.5 percent of the trial salary of 118977.
    EXPECT_EQ(window->Result().PenDeduct, 8923.275);
}

TEST_F(PackageWindowTest, AnEmptiedPercentageLeftIsZero) {
    StoreSettings({7.5, 0, 0, 0, 0, 0, 0, 0});
    Open(SalveroMon);
    Click(QStringLiteral("cmdSettings"));
    EntryField* pension = Field(QStringLiteral("numPenContPerc"));
    // The field is given focus as a Tab would give it, then emptied by selecting everything and
    // pressing Backspace.
    pension->setFocus(Qt::TabFocusReason);
    pension->selectAll();
    QTest::keyClick(pension, Qt::Key_Backspace);
    // Leaving the emptied field with Tab turns it into 0.000.
    QTest::keyClick(pension, Qt::Key_Tab);
    EXPECT_EQ(Shown(QStringLiteral("numPenContPerc")), QStringLiteral("0.000"));
    EXPECT_EQ(window->Input().PensionCont, 7.5) << "the window's settings change only when stored";
    // Only O&K copies the panel's values into the window's input and into the store.
    Click(QStringLiteral("cmdSetupOK"));
    EXPECT_EQ(window->Input().PensionCont, 0);
    EXPECT_EQ(ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields).Value().PensionCont, 0);
}

// A setting that could not be stored is never calculated with: the panel stays with it and the message;
// Escape closes it and the window goes on with the stored settings.
TEST_F(PackageWindowTest, ASettingsStoreThatCannotBeWrittenIsToldAndTheWindowGoesOn) {
    Open(SalveroAnn);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("100000"));
    Click(QStringLiteral("cmdSettings"));
    Type(QStringLiteral("numPenContPerc"), QStringLiteral("7.5"));
    // Deleting the database file makes the save that follows fail.
    ASSERT_TRUE(QFile::remove(m_paths.SettingsDatabase()));
    Click(QStringLiteral("cmdSetupOK"));
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    // The message names Settings.mdb, so the clerk can tell which store could not be written.
    EXPECT_TRUE(m_presenter.messages[0].text.contains(QStringLiteral("Settings.mdb")))
        << m_presenter.messages[0].text.toStdString();
    auto* setup = Child<SettingsPanel>(QStringLiteral("fraSetup"));
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(Shown(QStringLiteral("numPenContPerc")), QStringLiteral("7.500")) << "the entry is kept";
    // PensionCont stays at the value read when the window opened, which is 0 here.
    EXPECT_EQ(window->Input().PensionCont, 0) << "the stored setting stays in use";
    // Escape closes the panel without saving and leaves the window with the settings it read at
    // opening.
    QTest::keyClick(Field(QStringLiteral("numPenContPerc")), Qt::Key_Escape);
    EXPECT_FALSE(setup->isVisible());
    Click(QStringLiteral("cmdCalculate"));
    EXPECT_EQ(window->Result().PenDeduct, 0) << "calculated with the stored settings";
    // A failed save does not create a new settings file.
    EXPECT_FALSE(QFileInfo::exists(m_paths.SettingsDatabase())) << "the store is never created";
}

TEST_F(PackageWindowTest, ASettingsStoreThatCannotBeReadIsToldAndTheWindowOpensWithZeros) {
    // With the file gone before Open, reading the settings fails as the window opens.
    ASSERT_TRUE(QFile::remove(m_paths.SettingsDatabase()));
    Open(AmbrovelAnn);
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_TRUE(m_presenter.messages[0].text.contains(QStringLiteral("Settings.mdb")));
    // The setting fields open at 0.000, and calculating still works with those zeros.
    EXPECT_EQ(Shown(QStringLiteral("numEmpEUIF")), QStringLiteral("0.000"));
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("120000"));
    Enter();
    // A package of 120000 with all settings at zero gives a gross of 108156.00.
    EXPECT_EQ(Shown(QStringLiteral("numGrossSal")), QStringLiteral("108156.00"));
}

// ---- settings that could not be read when the window opened ----

using UnreadableAtOpening = UnreadableSettingsTest<PackageWindowTest>;

// The office's settings survive a window that had to go on with stand-ins: O&K stores only the setting the
// clerk typed, and only once the others can be read; the window then works with the stored ones.
TEST_P(UnreadableAtOpening, OnlyTheSettingTypedIsStoredAndTheOthersAreRead) {
    // These are the values the store holds before it is made unreadable. The test checks that they
    // come through the window unchanged apart from the one typed.
    const Settings office{7.5, 10, 1, 1, 1, 2.5, 3, 12478};
    StoreSettings(office);
    // Break() and Mend() are fixture calls; each parameter's name says what makes the store
    // unreadable.
    Break();
    Open(SalveroMon);
    ASSERT_TRUE(Told(SettingsReadFailedText()));
    // The window could not read its settings, so the UIF limit shows 0.
    EXPECT_EQ(Shown(QStringLiteral("numUIFLimit")), QStringLiteral("0"));
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("10000"));

    Alt('S');
    Type(QStringLiteral("numSkillPercent"), QStringLiteral("2"));
    // In the cases named Still..., O&K is pressed once while the store still cannot be read.
    if (!GetParam().mendedFirst) {
        // The file's bytes are kept so the test can show that a refused save writes nothing at
        // all.
        const QByteArray before = SettingsBytes();
        m_presenter.messages.clear();
        Click(QStringLiteral("cmdSetupOK"));
        // Only the first line of the expected text is compared, because the message goes on with
        // more text after it.
        ASSERT_TRUE(Told(SettingsStillUnreadText().section(QLatin1Char('\n'), 0, 0)));
        EXPECT_TRUE(m_presenter.messages.back().text.contains(QStringLiteral("Settings.mdb")));
        EXPECT_EQ(SettingsBytes(), before) << "nothing is written";
        // Both the typed skill levy and the unread UIF limit stay at 0 in the input, because
        // neither was stored.
        EXPECT_EQ(window->Input().SkillLevy, 0) << "a setting that is not stored is not used";
        EXPECT_EQ(window->Input().UIFLimit, 0);
        EXPECT_EQ(Shown(QStringLiteral("numSkillPercent")), QStringLiteral("2.000")) << "the panel keeps it";
    }
    // Once the store can be read again, the next O&K stores the typed setting and reports that the
    // settings were read.
    Mend();
    m_presenter.messages.clear();
    Click(QStringLiteral("cmdSetupOK"));
    EXPECT_TRUE(Told(SettingsReadAtLastText()));

    Settings expected = office;
    expected.SkillLevy = 2;
    const auto stored = ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields);
    ASSERT_TRUE(stored) << DescribeStoreError(stored.Error()).toStdString();
    // Only SkillLevy differs from the office's values; the other seven keep what was stored before
    // the store was broken.
    EXPECT_EQ(stored.Value(), expected) << "the other seven settings are as the office stored them";
    EXPECT_EQ(Shown(QStringLiteral("numUIFLimit")), QStringLiteral("12478"));
    EXPECT_EQ(Shown(QStringLiteral("numSkillPercent")), QStringLiteral("2.000"));
    EXPECT_EQ(window->Input().PensionCont, 7.5);
    EXPECT_EQ(window->Input().UIFLimit, 12478);

    // From now on the window holds good values: a later save stores what it shows, as any window does.
    Alt('S');
    Type(QStringLiteral("numEmpEUIF"), QStringLiteral("0.5"));
    m_presenter.messages.clear();
    Click(QStringLiteral("cmdSetupOK"));
    // After the settings are read, a later save records no message naming Settings.mdb.
    EXPECT_FALSE(Told(QStringLiteral("Settings.mdb")));
    expected.EmployeeUIF = 0.5;
    // From now on a save stores what the window shows, here an EmployeeUIF of 0.5.
    EXPECT_EQ(ReadSettings(m_paths.SettingsDatabase(), kAllSettingsFields).Value(), expected);
}

// In the two Still... cases O&K is pressed before Mend(); in the other two the store is mended
// first.
INSTANTIATE_TEST_SUITE_P(Settings, UnreadableAtOpening,
                         ::testing::Values(UnreadableSettings{"LockedAtOpening", true, true},
                                           UnreadableSettings{"TableMissingAtOpening", false, true},
                                           UnreadableSettings{"StillLockedAtTheFirstOK", true, false},
                                           UnreadableSettings{"TableStillMissingAtTheFirstOK", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the R/A explanation ----

struct RALines {
    const char* name;
    WindowKind kind;
    Settings settings;
    // A null amount means the panel is opened on a window that has never calculated.
    const char* amount; // typed into the first amount row; nullptr: no calculation
    // The text expected on the panel's first line.
    const char* lineA;
    // The text expected on the panel's third line.
    const char* lineC;
};

// gtest prints a parameter with this function, so a failure names the case instead of dumping the
// struct's bytes.
void PrintTo(const RALines& c, std::ostream* os) {
    *os << c.name;
}

class RAExplained : public PackageWindowTest, public ::testing::WithParamInterface<RALines> {};

TEST_P(RAExplained, ShowsTheAnnualLimitsOfTheLastCalculation) {
    const RALines& c = GetParam();
    StoreSettings(c.settings);
    Open(c.kind);
    // Only cases with an amount type an age and a net or package and then calculate.
    if (c.amount) {
        Type(QStringLiteral("numAge"), QStringLiteral("40"));
        Type(QStringLiteral("numNetMonSalReq"), QLatin1String(c.amount));
        Enter();
    }
    // Alt+R opens the explanation panel in the same way the button does.
    Alt('R');
    auto* panel = Child<RAExplainedPanel>(QStringLiteral("fraRAExplained"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->LineA(), QLatin1String(c.lineA));
    EXPECT_EQ(panel->LineC(), QLatin1String(c.lineC));
    // Unlike the setup and print panels, this panel leaves the Calculate button enabled.
    EXPECT_TRUE(Button(QStringLiteral("cmdCalculate"))->isEnabled()) << "the panel disables nothing";
    // Return on the focused control closes the panel.
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_FALSE(panel->isVisible());
}

// Worked through: in MonthlyPension750, 12 × 750 = 9000 and 3500 − 9000 = −5500. In
// MonthlyPackageTimesTwelve, 12 × 10000 = 120000 and 15% of that is 18000. In AnnualNet100000, 15%
// of 110054 is 16508.10.
INSTANTIATE_TEST_SUITE_P(
    Cases, RAExplained,
    ::testing::Values(
        RALines{"Fresh", SalveroMon, {}, nullptr, "ie: R 3 500 - R0.00 = R0.00", "ie: R 0.00 X 15% = R0.00"},
        RALines{"MonthlyPension750",
                AmbrovelMon,
                {7.5, 0, 0, 0, 0, 0, 0, 0},
                "10000",
                "ie: R 3 500 - R9 000.00 = - R5 500.00",
                "ie: R 0.00 X 15% = R0.00"},
        RALines{"AnnualNet100000",
                SalveroAnn,
                {},
                "100000",
                "ie: R 3 500 - R0.00 = R3 500.00",
                "ie: R 110 054.00 X 15% = R16 508.10"},
        RALines{"MonthlyPackageTimesTwelve",
                AmbrovelMon,
                {},
                "10000",
                "ie: R 3 500 - R0.00 = R3 500.00",
                "ie: R 120 000.00 X 15% = R18 000.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackageWindowTest, TheOpenPanelIsRefreshedOnlyByItsButton) {
    Open(AmbrovelAnn);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("100000"));
    Enter();
    Click(QStringLiteral("cmdRAExplained"));
    auto* panel = Child<RAExplainedPanel>(QStringLiteral("fraRAExplained"));
    // The third line is kept to show that a calculation alone leaves the open panel's text
    // unchanged.
    const QString before = panel->LineC();
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("200000"));
    Click(QStringLiteral("cmdCalculate"));
    EXPECT_EQ(panel->LineC(), before);
    // Pressing the button again redraws the lines from the last calculation; the annual package of
    // 200000 gives 15% = 30000.
    Click(QStringLiteral("cmdRAExplained"));
    EXPECT_EQ(panel->LineC(), QStringLiteral("ie: R 200 000.00 X 15% = R30 000.00"));
    // Settings and Print come to the front alone.
    Click(QStringLiteral("cmdSettings"));
    // Opening the setup panel hides the explanation panel, so only one panel is in front at a
    // time.
    EXPECT_FALSE(panel->isVisible());
}

// ---- printing ----

TEST_F(PackageWindowTest, PrintCalculatesShowsTheTaxpayersNameAndDisablesAllButPrint) {
    Open(SalveroMon);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("10000"), false);
    Click(QStringLiteral("cmdPrint"));
    auto* panel = Child<PrintPanel>(QStringLiteral("fraPrint"));
    ASSERT_TRUE(panel->isVisible());
    // Print calculates first, so the gross is shown even though Return was never pressed.
    EXPECT_EQ(Shown(QStringLiteral("numGrossSal")), QStringLiteral("11222.75")) << "calculated first";
    bool labelFound = false;
    // Any label under the print panel may carry the name caption; the loop only notes whether one
    // matches.
    for (QLabel* label : panel->findChildren<QLabel*>())
        labelFound = labelFound || label->text() == QStringLiteral("Taxpayer's &name :(max50Chrs.");
    EXPECT_TRUE(labelFound);
    // While the print panel is open, every button except Print is disabled.
    for (const char* name : {"cmdOK", "cmdCalculate", "cmdSettings", "cmdRAExplained"})
        EXPECT_FALSE(Button(QLatin1String(name))->isEnabled()) << name;
    EXPECT_TRUE(Button(QStringLiteral("cmdPrint"))->isEnabled());
    // Cancel closes the panel and enables all four buttons again.
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    for (const char* name : {"cmdOK", "cmdCalculate", "cmdSettings", "cmdRAExplained"})
        EXPECT_TRUE(Button(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(PackageWindowTest, TheRecordCarriesTheTypedRowsTheDirectiveAndTheNameKeptBetweenPrints) {
    Open(AmbrovelMon);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("20000"));
    Type(QStringLiteral("txtOtherDet(0)"), QStringLiteral("Cellphone"));
    Type(QStringLiteral("numOtherDet(0)"), QStringLiteral("450"));
    Type(QStringLiteral("txtOtherDet(1)"), QStringLiteral("No amount"));
    Type(QStringLiteral("numOtherDet(2)"), QStringLiteral("120.5"));
    Type(QStringLiteral("numOtherDetCC(2)"), QStringLiteral("150"));
    Type(QStringLiteral("numCompCar"), QStringLiteral("180000"));
    // The focus is put in the R/A field before Alt+Y picks "Yes".
    Field(QStringLiteral("numRADeduct"))->setFocus(Qt::TabFocusReason);
    Alt('Y');
    PrintDirectly(QStringLiteral("Thandi Mokoena"));
    // If printing recorded a message, the first one is shown as the reason for the failure.
    ASSERT_TRUE(m_presenter.messages.empty()) << m_presenter.messages[0].text.toStdString();
    ReportRecord r = Record();
    EXPECT_EQ(Value(r, "MonAnn").toString(), QStringLiteral("Ambrovel Salary Package Calculation : Monthly"));
    EXPECT_EQ(Value(r, "TPName").toString(), QStringLiteral("Thandi Mokoena"));
    EXPECT_EQ(Value(r, "NetMonSal").toDouble(), 20000);
    // In this Ambrovel window the record's CostToComp holds the same 20000 as the package typed.
    EXPECT_EQ(Value(r, "CostToComp").toDouble(), 20000) << "the copy of the package";
    EXPECT_EQ(Value(r, "RADirective").toString(), QStringLiteral("Yes"));
    EXPECT_EQ(Value(r, "OEXPTXT").toString(), QStringLiteral("Other Expenses :"));
    EXPECT_EQ(Value(r, "ODedTxt0").toString(), QStringLiteral("Cellphone"));
    EXPECT_EQ(Value(r, "ODedNumCC0").toDouble(), 450);
    // Row 1 has a description but no amounts; its description and R fields are filed empty.
    EXPECT_EQ(Value(r, "ODedTxt1").toString(), QString());
    EXPECT_EQ(Value(r, "ODedR1").toString(), QString());
    EXPECT_EQ(Value(r, "ODedNum2").toDouble(), 120.5);
    EXPECT_EQ(Value(r, "ODedNumCC2").toDouble(), 150);
    // The record's once-off text carries the car's value of 180000.
    EXPECT_EQ(Value(r, "PlusCompCar1").toString(), QStringLiteral("(plus a 'once-off' cost of R 180000"));
    // The record's gross and total cost match the decimals the window shows, with no separate
    // rounding.
    EXPECT_EQ(Value(r, "GSal").toDouble(), Decimal(QStringLiteral("numGrossSal"))->Value());
    EXPECT_EQ(Value(r, "TotCostComp").toDouble(), Decimal(QStringLiteral("numTotCostComp"))->Value());
    EXPECT_FALSE(Child<PrintPanel>(QStringLiteral("fraPrint"))->isVisible());
    // After printing, the panel closes and the focus returns to the Print button.
    EXPECT_EQ(Focused(), Button(QStringLiteral("cmdPrint")));

    // The name stays in the panel for the next printout.
    PrintDirectly();
    EXPECT_EQ(Value(Record(), "TPName").toString(), QStringLiteral("Thandi Mokoena"));
}

// Print after a calculation that stopped files nothing: the record stays as the last printout left it,
// nothing is printed, and the clerk is told why (the stop's own message, or what to enter).
struct StoppedPrint {
    const char* name;
    WindowKind kind;
    std::vector<std::pair<const char*, const char*>> typed; // after a printout of net/package 100000
    const char* message;
};

void PrintTo(const StoppedPrint& c, std::ostream* os) {
    *os << c.name;
}

class PrintAfterAStop : public PackageWindowTest, public ::testing::WithParamInterface<StoppedPrint> {};

TEST_P(PrintAfterAStop, IsRefusedWithItsReasonAndNothingIsFiled) {
    const StoppedPrint& c = GetParam();
    Open(c.kind);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("100000"));
    // A successful first print files a record whose tax, checked below, must stay as it is.
    PrintDirectly(QStringLiteral("Sipho Dlamini"));
    ASSERT_TRUE(m_presenter.messages.empty());
    const ReportRecord filed = Record();
    const double filedTax = Value(filed, "TaxDeduct").toDouble();
    ASSERT_GT(filedTax, 0);
    // The PDF from the first print is removed, so a new file would show that a second print
    // happened.
    ASSERT_TRUE(QFile::remove(m_dir.filePath(QStringLiteral("printed.pdf"))));

    for (const auto& [field, text] : c.typed)
        Type(QLatin1String(field), QLatin1String(text));
    Click(QStringLiteral("cmdPrint"));
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    // The text is the stop's own message, or a prompt for what to enter, depending on the case.
    EXPECT_EQ(m_presenter.messages[0].text, QString::fromUtf8(c.message));
    auto* panel = Child<PrintPanel>(QStringLiteral("fraPrint"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Shown(QStringLiteral("numTaxDeduct")), QString());
    // The record still holds the first print's tax and net, so nothing was staged for the refused
    // print.
    EXPECT_EQ(Value(Record(), "TaxDeduct").toDouble(), filedTax) << "nothing staged";
    EXPECT_EQ(Value(Record(), "NetMonSal").toDouble(), 100000);
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("printed.pdf"))));
    // A refused print leaves every button enabled, because the print panel never opened.
    for (const char* name : {"cmdOK", "cmdCalculate", "cmdSettings", "cmdRAExplained", "cmdPrint"})
        EXPECT_TRUE(Button(QLatin1String(name))->isEnabled()) << name;

    // Pressed again, it says so again; entries that give a result print again.
    Click(QStringLiteral("cmdPrint"));
    // A second press records a second message and still leaves the panel closed.
    EXPECT_EQ(m_presenter.messages.size(), 2u);
    EXPECT_FALSE(panel->isVisible());
}

// Salvero windows ask for the net salary and Ambrovel windows for the package. The fringe-benefit
// stop gives its own message.
INSTANTIATE_TEST_SUITE_P(
    Stops, PrintAfterAStop,
    ::testing::Values(
        StoppedPrint{"SalveroNetOfZero",
                     SalveroMon,
                     {{"numNetMonSalReq", "0"}},
                     "There are no figures to print: the entries give no result. Enter the net monthly "
                     "salary required (more than 0)."},
        StoppedPrint{"AmbrovelPackageOfZero",
                     AmbrovelAnn,
                     {{"numNetMonSalReq", "0"}},
                     "There are no figures to print: the entries give no result. Enter the total package "
                     "amount (more than 0)."},
        StoppedPrint{"FringeBenefitsAboveTheNet",
                     SalveroAnn,
                     {{"numTravAll", "200000"}},
                     "Fringe benefits more than salary required!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackageWindowTest, AFreshWindowPrintsNothingUntilItHasFigures) {
    Open(SalveroMon);
    Click(QStringLiteral("cmdPrint"));
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    // A window that has never calculated refuses to print and shows the no-figures message.
    EXPECT_TRUE(m_presenter.messages[0].text.startsWith(QStringLiteral("There are no figures to print")));
    EXPECT_FALSE(Child<PrintPanel>(QStringLiteral("fraPrint"))->isVisible());
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("10000"));
    Click(QStringLiteral("cmdPrint"));
    // Once a net is typed, Print opens the panel without recording a message, even with the age
    // left empty.
    EXPECT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_TRUE(Child<PrintPanel>(QStringLiteral("fraPrint"))->isVisible());
}

// The once-off line takes room of its own: every caption of the window stays whole when it shows.
TEST_P(EachWindow, NoCaptionIsCutWhenTheOnceOffLineShows) {
    Open(GetParam());
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("100000"));
    Type(QStringLiteral("numCompCar"), QStringLiteral("250000"));
    Enter();
    ASSERT_TRUE(Child<QLabel>(QStringLiteral("lblOnceOffNote"))->isVisible());
    int captions = 0;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Hidden labels, labels with no text and labels inside the print panel are left out of the
        // count.
        if (!label->isVisible() || label->text().isEmpty() || window->PrintPanelWidget()->isAncestorOf(label))
            continue;
        ++captions;
        // The width the caption's text needs in the label's font must fit inside the label's
        // contents.
        const int text = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_GE(label->contentsRect().width(), text) << label->text().toStdString();
        // Each label's rectangle, mapped into window coordinates, must lie fully inside the
        // window.
        EXPECT_TRUE(window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size())))
            << label->text().toStdString();
    }
    // At least 15 captions must have been checked, so that a loop which found few labels cannot
    // pass on its own.
    EXPECT_GE(captions, 15);
}

// ---- the window and salvero-calc agree ----

struct SameFigures {
    const char* name;
    WindowKind kind;
    Settings settings;
    // Each pair is a field name and the text typed into it.
    std::vector<std::pair<const char*, const char*>> typed; // field, text
    // Any other value leaves the default choice, Option3(0), as it is.
    const char* directive;                                  // "y" to choose Yes
    // The same case written with the input names the salvero-calc batch takes.
    json inputs;                                            // the same case for salvero-calc
};

void PrintTo(const SameFigures& c, std::ostream* os) {
    *os << c.name;
}

// Writes the eight settings under the key names the batch reads, to be merged into a case's
// inputs.
json SettingsJson(const Settings& s) {
    return {{"PensionCont", s.PensionCont},
            {"EmployerPenCont", s.EmployerPenCont},
            {"EmployeeUIF", s.EmployeeUIF},
            {"EmployerUIF", s.EmployerUIF},
            {"SkillLevy", s.SkillLevy},
            {"ProvCont", s.ProvCont},
            {"EmployerProvCont", s.EmployerProvCont},
            {"UIFLimit", s.UIFLimit}};
}

class WindowAndBatch : public PackageWindowTest, public ::testing::WithParamInterface<SameFigures> {};

TEST_P(WindowAndBatch, ShowTheSameFigures) {
    const SameFigures& c = GetParam();
    StoreSettings(c.settings);
    Open(c.kind);
    for (const auto& [field, text] : c.typed)
        Type(QLatin1String(field), QLatin1String(text));
    // Clicking Option3(1) chooses "Yes", just as the clerk would with the mouse.
    if (std::string(c.directive) == "y")
        QTest::mouseClick(Child<QRadioButton>(QStringLiteral("Option3(1)")), Qt::LeftButton);
    Enter();

    json inputs = c.inputs;
    // update() merges the settings into the inputs; a key present in both takes the settings'
    // value.
    inputs.update(SettingsJson(c.settings));
    const json line = {{"calculator", c.kind.calculator}, {"inputs", inputs}};
    // One JSON line is sent to the batch; only the first line of its output is parsed as the
    // answer.
    const auto run = Batch({}, line.dump() + "\n");
    const json answer = json::parse(run.out.substr(0, run.out.find('\n')));
    // When the batch reports an error, the window must have recorded the same text as its last
    // message, and no figures are compared.
    if (answer.contains("error")) {
        ASSERT_FALSE(m_presenter.messages.empty());
        EXPECT_EQ(answer["error"].get<std::string>(), m_presenter.messages.back().text.toStdString());
        return;
    }
    ASSERT_TRUE(answer.contains("outputs")) << answer;
    const json& o = answer["outputs"];
    const PackageResult& r = window->Result();
    // Figures are compared as the window shows them, read back from its decimal fields.
    const auto shown = [this](const char* name) { return Decimal(QLatin1String(name))->Value(); };
    EXPECT_EQ(o["PenDeduct"].get<double>(), shown("numPenDeduct"));
    EXPECT_EQ(o["PenDeductCC"].get<double>(), shown("numCCPenDeduct"));
    EXPECT_EQ(o["ProvDeduct"].get<double>(), shown("numProvFund"));
    EXPECT_EQ(o["ProvDeductCC"].get<double>(), shown("numCCProvFund"));
    EXPECT_EQ(o["RADeduct"].get<double>(), shown("numRADeduct"));
    EXPECT_EQ(o["MedDeduct"].get<double>(), shown("numMedDeduct"));
    EXPECT_EQ(o["UIFCont"].get<double>(), shown("numUIFCont"));
    EXPECT_EQ(o["UIFContCC"].get<double>(), shown("numCCUIFCont"));
    EXPECT_EQ(o["SkillLevAmt"].get<double>(), shown("numCCSkillLev"));
    EXPECT_EQ(o["TaxDeduct"].get<double>(), shown("numTaxDeduct"));
    EXPECT_EQ(o["GrossSal"].get<double>(), shown("numGrossSal"));
    EXPECT_EQ(o["TotCostComp"].get<double>(), shown("numTotCostComp"));
    EXPECT_EQ(o["OnceOff"].get<double>(), shown("numOnceOff"));
    EXPECT_EQ(o["TaxFreeMed"].get<double>(), r.TaxFreeMed);
    EXPECT_EQ(o["NoResult"].get<bool>(), r.NoResult);
    // The third line of the R/A explanation is built from the window's result and period for the
    // 2010 tax year.
    EXPECT_EQ(o["RALineC"].get<std::string>(), RALineC(TaxYear2010, r, window->Period()));
    // The trial salary is compared only when the batch's answer includes it.
    if (o.contains("TrialSalary")) {
        EXPECT_EQ(o["TrialSalary"].get<double>(), r.TrialSalary);
    }
}

// A newly installed store: no pension or provident percentages, and a UIF limit of 12478.
const Settings kNewInstallation{0, 0, 1, 1, 1, 0, 0, 12478};
// Every setting is non-zero, so every deduction path is exercised.
const Settings kFunds{7.5, 10, 1, 1, 1, 2.5, 3, 12478};

// The last three cases give no result or stop, so they check that the window and the batch agree
// on how they fail as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowAndBatch,
    ::testing::Values(
        SameFigures{"SalveroMonthlyNet20000",
                    SalveroMon,
                    kNewInstallation,
                    {{"numAge", "40"}, {"numNetMonSalReq", "20000"}},
                    "n",
                    {{"Age", 40}, {"NetReq", 20000}}},
        SameFigures{"SalveroAnnualWithEverything",
                    SalveroAnn,
                    kFunds,
                    {{"numAge", "52"},
                     {"numNetMonSalReq", "185000"},
                     {"numCompCar", "220000"},
                     {"numTravAll", "36000"},
                     {"numMedAidCont", "4800"},
                     {"numCCMedAidCont", "18000"},
                     {"numPMems", "2"},
                     {"numAddBens", "1"},
                     {"numOTaxFB", "1200"},
                     {"numRADeduct", "9000"},
                     {"numOtherDet(1)", "2400.5"}},
                    "n",
                    {{"Age", 52},
                     {"NetReq", 185000},
                     {"CompCar", 220000},
                     {"TravAll", 36000},
                     {"MedAidCont", 4800},
                     {"MedAidContCC", 18000},
                     {"PMems", 2},
                     {"AddBens", 1},
                     {"OtherTaxFB", 1200},
                     {"RAEntered", 9000},
                     {"OtherExp", {0, 2400.5}}}},
        SameFigures{"AmbrovelMonthlyAt65WithADirective",
                    AmbrovelMon,
                    kFunds,
                    {{"numAge", "65"},
                     {"numNetMonSalReq", "31500.75"},
                     {"numTravAll", "3000"},
                     {"numCCMedAidCont", "2500"},
                     {"numPMems", "1"},
                     {"numRADeduct", "1500"},
                     {"numMedDeduct", "800"}},
                    "y",
                    {{"Age", 65},
                     {"Package", 31500.75},
                     {"TravAll", 3000},
                     {"MedAidContCC", 2500},
                     {"PMems", 1},
                     {"RAEntered", 1500},
                     {"Directive", "y"},
                     {"MedDeduct", 800}}},
        SameFigures{"AmbrovelAnnualPackage500000",
                    AmbrovelAnn,
                    kNewInstallation,
                    {{"numAge", "40"}, {"numNetMonSalReq", "500000"}, {"numCompCar", "300000"}},
                    "n",
                    {{"Age", 40}, {"Package", 500000}, {"CompCar", 300000}}},
        // Without a result: a fresh window's zeros, the R/A and medical entries as typed.
        SameFigures{
            "SalveroNetOfZero",
            SalveroMon,
            kNewInstallation,
            {{"numAge", "40"}, {"numRADeduct", "500"}, {"numMedDeduct", "1000"}, {"numMedAidCont", "300"}},
            "n",
            {{"Age", 40}, {"RAEntered", 500}, {"MedDeduct", 1000}, {"MedAidCont", 300}}},
        SameFigures{"AmbrovelPackageOfZero",
                    AmbrovelAnn,
                    kNewInstallation,
                    {{"numAge", "30"}, {"numRADeduct", "250"}, {"numMedDeduct", "90"}},
                    "n",
                    {{"Age", 30}, {"RAEntered", 250}, {"MedDeduct", 90}}},
        SameFigures{"SalveroFringeBenefitsAboveTheNet",
                    SalveroAnn,
                    kNewInstallation,
                    {{"numAge", "40"}, {"numNetMonSalReq", "50000"}, {"numTravAll", "60000"}},
                    "n",
                    {{"Age", 40}, {"NetReq", 50000}, {"TravAll", 60000}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace salvero::test
