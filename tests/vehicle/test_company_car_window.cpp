// frmCompCar through its widgets: the worked cars, the paid-by switches, Escape, the period check, the
// shared values across closing and Initialise All, and the printout.
#include "VehicleWindowFixture.h"

namespace salvero::test {
namespace {

// Every test here runs against frmCompCar, reached through the mnuCompCar menu item given to
// VehicleWindowTest.
class CompCarWindowTest : public VehicleWindowTest {
protected:
    CompCarWindowTest() : VehicleWindowTest("frmCompCar", "mnuCompCar") {}

    // Types the car as a clerk does: the value, a click on each employee box that applies, the period.
    void EnterCar(double value, bool fuelByEmployee, bool maintenanceByEmployee, double months) {
        // The employer boxes start ticked and each pair acts as a switch, so one click on an
        // employee box is enough to move that cost to the employee.
        Type("numCarValue", value);
        if (fuelByEmployee)
            Click("chkFuelEmployee");
        if (maintenanceByEmployee)
            Click("chkMaintenanceEmployee");
        // The period goes in last with false. The Escape tests then press Tab on numPeriod
        // themselves when they need to leave it.
        Type("numPeriod", months, false);
    }
};

// first and second are the exact texts the two taxable boxes must show, always with two decimals.
struct CarExample {
    const char* name;
    double value;
    bool fuelByEmployee;
    bool maintenanceByEmployee;
    double months;
    const char* first;
    const char* second;
};

// Lets gtest print a case by its name rather than as the raw bytes of the struct.
void PrintTo(const CarExample& c, std::ostream* os) {
    *os << c.name;
}

class CompCarExamples : public CompCarWindowTest, public ::testing::WithParamInterface<CarExample> {};

TEST_P(CompCarExamples, EnterShowsBothAmountsAsSalveroCalcGivesThem) {
    const CarExample& c = GetParam();
    EnterCar(c.value, c.fuelByEmployee, c.maintenanceByEmployee, c.months);
    // Return after the last entry calculates and moves focus to cmdOK, as the last expectation
    // checks.
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown("numTaxable1"), QLatin1String(c.first));
    EXPECT_EQ(Shown("numTaxable2"), QLatin1String(c.second));
    EXPECT_EQ(Focused(), Child<QWidget>("cmdOK"));

    // The same inputs go to the reference calculation, with each box mapped to its paid-by code: 2
    // when the employee box is ticked, 1 otherwise. The -1 default makes a missing output fail the
    // comparison instead of passing as zero.
    const auto calc = CalcOutputs("company-car", {{"CompCarValue", c.value},
                                                  {"FuelPaidBy", c.fuelByEmployee ? 2 : 1},
                                                  {"MaintenancePaidBy", c.maintenanceByEmployee ? 2 : 1},
                                                  {"PeriodOfUse", c.months}});
    // Exact equality: the window must store the very doubles the calculation produces, not just
    // show the same rounded text.
    EXPECT_EQ(m_state.CompCar.CompCarTaxable1, calc.value("CompCarTaxable1", -1.0));
    EXPECT_EQ(m_state.CompCar.CompCarTaxable2, calc.value("CompCarTaxable2", -1.0));
}

// Last row traced: 150000 × 2.5% = 3750 a month, less 150000 × 0.18% = 270 for employee
// maintenance, gives 3480 × 7 = 24360. On the 4% side, (6000 − 270) × 7 = 40110.
INSTANTIATE_TEST_SUITE_P(
    Cars, CompCarExamples,
    ::testing::Values(CarExample{"PaidByEmployer", 200000, false, false, 12, "60000.00", "96000.00"},
                      CarExample{"FuelByEmployee", 200000, true, false, 12, "54720.00", "90720.00"},
                      CarExample{"BothByEmployee", 200000, true, true, 12, "50400.00", "86400.00"},
                      CarExample{"MaintenanceByEmployee", 150000, false, true, 7, "24360.00", "40110.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Right after the reset, both entries read 0 and both employer boxes are ticked, which is paid-by
// code 1 in each pair. The labels are compared with their padding spaces, which line up the
// currency sign.
TEST_F(CompCarWindowTest, OpensAfterAResetWithBothCostsOnTheEmployerAndZeros) {
    EXPECT_EQ(Focused(), Field("numCarValue"));
    EXPECT_EQ(Shown("numCarValue"), QStringLiteral("0"));
    EXPECT_EQ(Shown("numPeriod"), QStringLiteral("0"));
    EXPECT_TRUE(Box("chkFuelEmployer")->isChecked());
    EXPECT_FALSE(Box("chkFuelEmployee")->isChecked());
    EXPECT_TRUE(Box("chkMaintenanceEmployer")->isChecked());
    EXPECT_FALSE(Box("chkMaintenanceEmployee")->isChecked());
    EXPECT_EQ(Shown("numTaxable1"), QStringLiteral("0.00"));
    EXPECT_EQ(Shown("numTaxable2"), QStringLiteral("0.00"));
    EXPECT_EQ(Child<QLabel>("lblnumCarValue")->text(), QStringLiteral("Car value                      R"));
    EXPECT_EQ(Child<QLabel>("lblnumTaxable2")->text(), QStringLiteral("and for the second car   R"));
}

TEST_F(CompCarWindowTest, TabGoesDownTheEntriesThenTheButtons) {
    const std::vector<const char*> order{"numCarValue",
                                         "chkFuelEmployer",
                                         "chkFuelEmployee",
                                         "chkMaintenanceEmployer",
                                         "chkMaintenanceEmployee",
                                         "numPeriod",
                                         "cmdOK",
                                         "cmdCalculate",
                                         "cmdPrint"};
    // Starts at index 1 because focus is already on numCarValue when the window opens, as the test
    // above checks. Each Tab must then land on the next name in the list.
    for (std::size_t i = 1; i < order.size(); ++i) {
        Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), Child<QWidget>(order[i])) << order[i];
    }
}

// A box click changes the paid-by code in the shared values at once, but the shown amounts stay as
// they were until Calculate. Here 60000.00 stays on screen after the click and only becomes
// 54720.00 after the second Calculate.
TEST_F(CompCarWindowTest, APairIsATwoWaySwitchAndAClickDoesNotCalculate) {
    EnterCar(200000, false, false, 12);
    Click("cmdCalculate");
    Click("chkFuelEmployer"); // unticking the employer ticks the employee
    EXPECT_TRUE(Box("chkFuelEmployee")->isChecked());
    EXPECT_EQ(m_state.CompCar.FuelPaidBy, 2);
    EXPECT_EQ(Shown("numTaxable1"), QStringLiteral("60000.00"));
    Click("cmdCalculate");
    EXPECT_EQ(Shown("numTaxable1"), QStringLiteral("54720.00"));
    Click("chkMaintenanceEmployee");
    // Two clicks on the same employee box hand the cost back to the employer, so the code returns
    // to 1.
    Click("chkMaintenanceEmployee"); // and back
    EXPECT_TRUE(Box("chkMaintenanceEmployer")->isChecked());
    EXPECT_EQ(m_state.CompCar.MaintenancePaidBy, 1);
}

// 13 is refused when numPeriod is left. An error box is shown, focus goes back to the field, and
// both the stored period of 12 and the earlier 60000.00 result are kept.
TEST_F(CompCarWindowTest, APeriodOutsideOneToTwelveIsToldAndTheResultsStay) {
    EnterCar(200000, false, false, 12);
    Press(Qt::Key_Return);
    Type("numPeriod", QStringLiteral("13"));
    Settle();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].text,
              QStringLiteral("The period of use may only be between 1 and 12 months"));
    EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Incorrect period of use!"));
    EXPECT_EQ(m_presenter.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(Focused(), Field("numPeriod"));
    EXPECT_EQ(m_state.CompCar.PeriodOfUse, 12);
    EXPECT_EQ(Shown("numTaxable1"), QStringLiteral("60000.00"));
}

// ---- Escape ----

struct EscapeCase {
    // field is the widget typed into. value points at the CompCarValues member that field writes.
    // kept is what the field held when focus entered it.
    const char* field;
    const char* typed;
    double CompCarValues::*value;
    double kept;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.field;
}

class CompCarEscape : public CompCarWindowTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(CompCarEscape, PutsBackTheValueTheFieldHeldOnEntry) {
    const EscapeCase& c = GetParam();
    EnterCar(150000, false, false, 7);
    // Tab takes focus off numPeriod, so Type enters the field afresh. The value it holds at that
    // moment, 150000 or 7, is what Escape must put back.
    QTest::keyClick(Field("numPeriod"), Qt::Key_Tab);
    Type(c.field, QLatin1String(c.typed), false);
    ASSERT_NE(m_state.CompCar.*c.value, c.kept); // the typing went into the shared values
    Press(Qt::Key_Escape);
    // kept is printed through QString::number, so the box must read exactly "150000" or "7".
    EXPECT_EQ(Shown(c.field), QString::number(c.kept));
    EXPECT_EQ(m_state.CompCar.*c.value, c.kept);
    EXPECT_EQ(Focused(), Field(c.field));
    // No message appears once events settle, so the refused 13 never reaches the period check.
    Settle();
    EXPECT_TRUE(m_presenter.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CompCarEscape,
    ::testing::Values(EscapeCase{"numCarValue", "99", &CompCarValues::CompCarValue, 150000},
                      EscapeCase{"numPeriod", "3", &CompCarValues::PeriodOfUse, 7},
                      // "13" would be refused on leaving: Escape takes it back first
                      EscapeCase{"numPeriod", "13", &CompCarValues::PeriodOfUse, 7}),
    [](const auto& info) { return std::string(info.param.field) + "_" + info.param.typed; });

// Escape restores an entry only while typing in a field was the last action. After cmdCalculate or
// a box click, the entry and its stored value of 100 are left as they are.
TEST_F(CompCarWindowTest, EscapeAfterAButtonOrABoxDoesNothing) {
    Type("numCarValue", QStringLiteral("200000"), false);
    Click("cmdCalculate");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Shown("numCarValue"), QStringLiteral("200000"));
    Type("numCarValue", QStringLiteral("100"), false);
    Click("chkFuelEmployee");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Shown("numCarValue"), QStringLiteral("100"));
    EXPECT_EQ(m_state.CompCar.CompCarValue, 100);
}

// ---- the shared values ----

TEST_F(CompCarWindowTest, TheFiguresSurviveClosingAndInitialiseAllClearsThem) {
    // Fuel is paid by the employee and maintenance by the employer, so reopening must show
    // 54720.00 again after the figures pass through the shared values.
    EnterCar(200000, true, false, 12);
    CloseWithOK();
    Open();
    EXPECT_EQ(Shown("numCarValue"), QStringLiteral("200000"));
    EXPECT_TRUE(Box("chkFuelEmployee")->isChecked());
    EXPECT_TRUE(Box("chkMaintenanceEmployer")->isChecked());
    EXPECT_EQ(Shown("numPeriod"), QStringLiteral("12"));
    EXPECT_EQ(Shown("numTaxable1"), QStringLiteral("54720.00")); // worked out again on opening

    // InitialiseAll closes the open window once the event loop has run and resets the shared
    // values, so the next Open shows the reset state.
    m_window->InitialiseAll();
    QApplication::processEvents();
    ASSERT_EQ(m_window->FindWindow(QStringLiteral("frmCompCar")), nullptr);
    Open();
    EXPECT_EQ(Shown("numCarValue"), QStringLiteral("0"));
    EXPECT_TRUE(Box("chkFuelEmployer")->isChecked());
    EXPECT_EQ(Shown("numPeriod"), QStringLiteral("0"));
    EXPECT_EQ(Shown("numTaxable1"), QStringLiteral("0.00"));
}

// Focus is left on numPeriod and another window is opened through the menu. Coming back through
// the menu must still put focus on numCarValue.
TEST_F(CompCarWindowTest, ActivationPutsTheFocusOnTheCarValue) {
    Type("numPeriod", QStringLiteral("5"), false);
    OpenMenuItem(QStringLiteral("mnuCompHouse"));
    OpenMenuItem(QStringLiteral("mnuCompCar"));
    EXPECT_EQ(Focused(), Field("numCarValue"));
}

// ---- printing ----

TEST_F(CompCarWindowTest, PrintWritesTheRecordAndCalculatesFirstWhenAnEntryChanged) {
    // The period changes from 12 to 6 after Return, so Print has to recalculate first: (5000 −
    // 440) × 6 = 27360 and (8000 − 440) × 6 = 45360.
    EnterCar(200000, true, false, 12);
    Press(Qt::Key_Return);
    Type("numPeriod", QStringLiteral("6")); // changed since the last Calculate
    PrintToPdf(QStringLiteral("Thabo Nkosi"));
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_EQ(Shown("numTaxable1"), QStringLiteral("27360.00"));

    // In the compcar record, FBCC1 holds the value and FBCC5 the period. FBCC2 and FBCC3 name the
    // fuel and maintenance payer in words, and FBANS1 and FBANS2 carry the two amounts exactly as
    // stored.
    const ReportRecord record = Record("compcar");
    EXPECT_EQ(Value(record, "TPName").toString(), QStringLiteral("Thabo Nkosi"));
    EXPECT_EQ(Value(record, "FBCC1").toDouble(), 200000);
    EXPECT_EQ(Value(record, "FBCC5").toDouble(), 6);
    EXPECT_EQ(Value(record, "FBCC2").toString(), QStringLiteral("Employee"));
    EXPECT_EQ(Value(record, "FBCC3").toString(), QStringLiteral("Employer"));
    EXPECT_EQ(Value(record, "FBANS1").toDouble(), m_state.CompCar.CompCarTaxable1);
    EXPECT_EQ(Value(record, "FBANS2").toDouble(), m_state.CompCar.CompCarTaxable2);
    EXPECT_NEAR(Value(record, "FBANS2").toDouble(), 45360, 1e-7);
}

} // namespace
} // namespace salvero::test
