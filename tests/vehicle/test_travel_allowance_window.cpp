// frmCarAll1 through its widgets: the two layouts, the worked examples, the include boxes, the dates and
// their moving limits, the wear-and-tear/lease rule, Escape, the shared values and the printout.
#include "VehicleWindowFixture.h"

#include "kit/CalculatorWindow.h"
#include "platform/ReportEngine.h"

#include "taxrules/DayDate.h"
#include "taxrules/TaxRules.h"

#include <QStackedWidget>

namespace salvero::test {
namespace {

// Every test here runs against frmCarAll1, reached through mnuCarAll1. The helpers below read each
// result layout as a list in a fixed order.
class TravelWindowTest : public VehicleWindowTest {
protected:
    TravelWindowTest() : VehicleWindowTest("frmCarAll1", "mnuCarAll1") {}

    // The deemed-cost figures as the window shows them, top to bottom.
    QStringList DeemedShown() const {
        // Twelve fields, top to bottom. Comparing whole lists checks every deemed figure in one
        // expectation, and a failure shows which position differs.
        QStringList shown;
        for (const char* name :
             {"numBusinessDistance", "numPrivateDistance", "numTotalDistance", "numFracFixedCost",
              "numFracDistance", "numFracPeriodDays", "numFracYearDays", "numFixedCents", "numFuelCents",
              "numMaintenanceCents", "numTotalCents", "numDeductionClaim"})
            shown << Shown(name);
        return shown;
    }
    QStringList ActualShown() const {
        // The seven actual-cost figures, in the same top-to-bottom order the examples list them.
        QStringList shown;
        for (const char* name : {"numActBusiness", "numActPrivate", "numActTotal", "numTotalCosts",
                                 "numPrivateUse", "numTravelExpenses", "numActDeductionClaim"})
            shown << Shown(name);
        return shown;
    }
    // The two result layouts are pages of stkResults. The current page's objectName, fraDeemed or
    // fraActual, tells which one the window shows.
    QWidget* ResultLayout() const { return Child<QStackedWidget>("stkResults")->currentWidget(); }
};

// After a reset the records-kept option is No, both include boxes are ticked and the dates span
// the tax year (365 days). The deemed page shows zeros and every actual-cost entry is disabled.
TEST_F(TravelWindowTest, OpensAfterAResetOnTheDeemedCostLayoutAllZeros) {
    EXPECT_EQ(Focused(), Field("txtCar"));
    EXPECT_TRUE(Option("optNo")->isChecked());
    EXPECT_TRUE(Box("chkIncludeFuel")->isChecked());
    EXPECT_TRUE(Box("chkIncludeMaintenance")->isChecked());
    EXPECT_EQ(Shown("dtStartDate"), QStringLiteral("01/03/2009"));
    EXPECT_EQ(Shown("dtEndDate"), QStringLiteral("28/02/2010"));
    EXPECT_EQ(Shown("numPeriodDays"), QStringLiteral("365"));
    EXPECT_EQ(ResultLayout()->objectName(), QStringLiteral("fraDeemed"));
    EXPECT_EQ(DeemedShown(), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "0", "0", "0.00", "0.00",
                                          "0.00", "0.00", "0.00"}));
    for (const char* cost :
         {"numFuelOil", "numRepairs", "numInsurance", "numOtherExpenses", "numWearTear", "numLease"})
        EXPECT_FALSE(Field(cost)->isEnabled()) << cost;
    EXPECT_TRUE(Child<QLabel>("lblIfKept")->isVisible());
    EXPECT_EQ(Child<QLabel>("lblnumRepairs")->text(), QStringLiteral("Repairs/Miantenance"));
}

// The car's description shows whole, up to the 25 characters the box takes, beside its caption.
TEST_F(TravelWindowTest, TheCarBoxShowsItsWholeEntry) {
    // 25 characters is the box's limit, so this entry fills it completely.
    Type("txtCar", QStringLiteral("Mercedes-Benz E200 Kompre"));
    auto* box = Child<QLineEdit>("txtCar");
    EXPECT_EQ(box->text().size(), 25);
    const QMargins margins = box->textMargins();
    // The frame and the line edit's own margin take a few pixels on each side.
    EXPECT_GE(box->contentsRect().width() - margins.left() - margins.right() - 8,
              box->fontMetrics().horizontalAdvance(box->text()));
    auto* caption = Child<QLabel>("lbltxtCar");
    EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
    // The caption must end to the left of the box, and the whole box must lie inside the window.
    EXPECT_LT(caption->geometry().right(), box->geometry().left());
    EXPECT_TRUE(window->rect().contains(QRect(box->mapTo(window, QPoint(0, 0)), box->size())));
}

// ---- the deemed-cost examples, against salvero-calc ----

struct DeemedExample {
    // allowance is the amount received. fuelTicked tells whether chkIncludeFuel stays ticked.
    // start is the text typed into dtStartDate.
    const char* name;
    int allowance;
    bool fuelTicked;
    const char* start;
    QStringList shown; // the twelve deemed-cost fields
};

void PrintTo(const DeemedExample& c, std::ostream* os) {
    *os << c.name;
}

class TravelDeemedExamples : public TravelWindowTest, public ::testing::WithParamInterface<DeemedExample> {};

TEST_P(TravelDeemedExamples, EnterShowsTheFiguresSalveroCalcGives) {
    const DeemedExample& c = GetParam();
    Type("numVehicleValue", QStringLiteral("150000"));
    Type("numAllowance", c.allowance);
    Type("numCloseKm", QStringLiteral("30000"));
    // The box starts ticked, so one click unticks it.
    if (!c.fuelTicked)
        Click("chkIncludeFuel");
    // The start date is typed last and with false, so the Return that follows is pressed while
    // focus is still on dtStartDate.
    Type("dtStartDate", QLatin1String(c.start), false);
    Press(Qt::Key_Return);
    EXPECT_EQ(DeemedShown(), c.shown);
    EXPECT_EQ(Focused(), Child<QWidget>("cmdOK"));

    // The reference calculation gets the same five inputs. Its -1 default makes a missing output
    // fail rather than compare as zero.
    const auto calc = CalcOutputs("travel-allowance", {{"VehicleValue", 150000},
                                                       {"AllowanceReceived", c.allowance},
                                                       {"CloseKmReading", 30000},
                                                       {"PeriodStart", c.start},
                                                       {"IncludeFuelCosts", c.fuelTicked ? 1 : 0}});
    const TravelResult& r = m_state.Travel.Result;
    // PeriodDays lives in the slot and the other figures in Result, so they are read from two
    // places.
    EXPECT_EQ(m_state.Travel.AllowanceSlot.PeriodDays, calc.value("PeriodDays", -1.0));
    EXPECT_EQ(r.BusinessDistance, calc.value("BusinessDistance", -1.0));
    EXPECT_EQ(r.PrivateDistance, calc.value("PrivateDistance", -1.0));
    EXPECT_EQ(r.FixedCentsPerKm, calc.value("FixedCentsPerKm", -1.0));
    EXPECT_EQ(r.TotalCentsPerKm, calc.value("TotalCentsPerKm", -1.0));
    EXPECT_EQ(r.DeductionClaim, calc.value("DeductionClaim", -1.0));
}

// The 31884 claim is cut to a 30000 allowance but stays 31884 under a 60000 one, and a zero
// allowance leaves it as is. In PartYear, 6942.46 + 23057.54 = 30000 km, and 6942.46 × 1.804 ≈
// 12524.20.
INSTANTIATE_TEST_SUITE_P(
    Examples, TravelDeemedExamples,
    ::testing::Values(DeemedExample{"FullYearWithoutAllowance",
                                    0,
                                    true,
                                    "01/03/2009",
                                    {"12000.00", "18000.00", "30000.00", "50749.00", "30000.00", "365", "365",
                                     "169.10", "68.60", "28.00", "265.70", "31884.00"}},
                      DeemedExample{"ClaimCappedAtTheAllowance",
                                    30000,
                                    true,
                                    "01/03/2009",
                                    {"12000.00", "18000.00", "30000.00", "50749.00", "30000.00", "365", "365",
                                     "169.10", "68.60", "28.00", "265.70", "30000.00"}},
                      DeemedExample{"WithAnAllowanceOf60000",
                                    60000,
                                    true,
                                    "01/03/2009",
                                    {"12000.00", "18000.00", "30000.00", "50749.00", "30000.00", "365", "365",
                                     "169.10", "68.60", "28.00", "265.70", "31884.00"}},
                      DeemedExample{"FuelUnticked",
                                    0,
                                    false,
                                    "01/03/2009",
                                    {"12000.00", "18000.00", "30000.00", "50749.00", "30000.00", "365", "365",
                                     "169.10", "0.00", "28.00", "197.10", "23652.00"}},
                      // 181 days: 18000 and 32000 km pro rata, the fixed cost by 181/365
                      DeemedExample{"PartYear",
                                    0,
                                    true,
                                    "01/09/2009",
                                    {"6942.46", "23057.54", "30000.00", "50749.00", "30000.00", "181", "365",
                                     "83.80", "68.60", "28.00", "180.40", "12524.20"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the company-car boxes, an include box recalculates at once. Turning maintenance off drops
// its 28.00 cents, so 265.70 becomes 237.70.
TEST_F(TravelWindowTest, TickingAnIncludeBoxCalculatesAtOnce) {
    Type("numVehicleValue", QStringLiteral("150000"));
    Type("numCloseKm", QStringLiteral("30000"));
    Press(Qt::Key_Return);
    Click("chkIncludeMaintenance");
    EXPECT_EQ(m_state.Travel.IncludeMaintenanceCosts, 0);
    EXPECT_EQ(Shown("numMaintenanceCents"), QStringLiteral("0.00"));
    EXPECT_EQ(Shown("numTotalCents"), QStringLiteral("237.70"));
}

// ---- actual costs ----

TEST_F(TravelWindowTest, YesSwitchesBothSidesAndTheFiguresFollowAtTheNextCalculation) {
    Type("numVehicleValue", QStringLiteral("150000"));
    Type("numCloseKm", QStringLiteral("30000"));
    Press(Qt::Key_Return);
    // Yes sets AccurateRecordsKept to 1 and swaps both sides of the window. The results page
    // becomes fraActual, the cost entries open up, the dates are disabled and the period is
    // hidden, and the actual figures stay at 0.00 until Calculate.
    Click("optYes");
    EXPECT_EQ(m_state.Travel.AllowanceSlot.AccurateRecordsKept, 1);
    EXPECT_EQ(ResultLayout()->objectName(), QStringLiteral("fraActual"));
    EXPECT_EQ(ActualShown(), QStringList(7, QStringLiteral("0.00"))); // not yet worked out
    EXPECT_FALSE(Child<QLabel>("lblIfKept")->isVisible());
    EXPECT_FALSE(Field("dtStartDate")->isEnabled());
    EXPECT_FALSE(Field("numPeriodDays")->isVisible());
    EXPECT_TRUE(Field("numFuelOil")->isEnabled());
    EXPECT_TRUE(Field("numVehicleValue")->isEnabled());

    Type("numFuelOil", QStringLiteral("60000"));
    Type("numCloseKm", QStringLiteral("50000"));
    Type("numBusinessKm", QStringLiteral("20000"));
    Type("numAllowance", QStringLiteral("20000"));
    Click("cmdCalculate");
    // 60000 of costs × 30000 private km / 50000 total km = 36000 of private use. That leaves
    // 24000, and the claim comes out at the 20000 allowance.
    EXPECT_EQ(ActualShown(), (QStringList{"20000.00", "30000.00", "50000.00", "60000.00", "36000.00",
                                          "20000.00", "20000.00"}));
    const auto calc = CalcOutputs("travel-allowance", {{"AccurateRecordsKept", 1},
                                                       {"VehicleValue", 150000},
                                                       {"AllowanceReceived", 20000},
                                                       {"CloseKmReading", 50000},
                                                       {"BusinessKmRecorded", 20000},
                                                       {"FuelOilCost", 60000}});
    EXPECT_EQ(m_state.Travel.Result.PrivateUse, calc.value("PrivateUse", -1.0));
    EXPECT_EQ(m_state.Travel.Result.DeductionClaim, calc.value("DeductionClaim", -1.0));
}

// first and second are the boxes typed in that order. kept and refused point at the TravelSlot
// members that must end up holding 5000 and 0.
struct SinglePaymentCase {
    const char* first;
    const char* second;
    double TravelSlot::*kept;
    double TravelSlot::*refused;
};

void PrintTo(const SinglePaymentCase& c, std::ostream* os) {
    *os << c.first << "_then_" << c.second;
}

class TravelSinglePayment : public TravelWindowTest,
                            public ::testing::WithParamInterface<SinglePaymentCase> {};

// With records kept, wear-and-tear and lease are exclusive. A second amount while the first holds
// 5000 brings the Single Payment error, sets the second box back to 0 and leaves focus on it.
TEST_P(TravelSinglePayment, TheSecondAmountIsToldAndGoesBackToZero) {
    const SinglePaymentCase& c = GetParam();
    Click("optYes");
    Type(c.first, QStringLiteral("5000"));
    Type(c.second, QStringLiteral("3000"), false);
    Settle();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].text,
              QStringLiteral("Only one amount for either Wear & Tear or Lease payments will be accepted"));
    EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Single Payment"));
    EXPECT_EQ(m_presenter.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(Shown(c.second), QStringLiteral("0"));
    EXPECT_EQ(Focused(), Field(c.second));
    EXPECT_EQ(m_state.Travel.AllowanceSlot.*c.kept, 5000);
    EXPECT_EQ(m_state.Travel.AllowanceSlot.*c.refused, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TravelSinglePayment,
    ::testing::Values(
        SinglePaymentCase{"numWearTear", "numLease", &TravelSlot::WearAndTear, &TravelSlot::LeasePayments},
        SinglePaymentCase{"numLease", "numWearTear", &TravelSlot::LeasePayments, &TravelSlot::WearAndTear}),
    [](const auto& info) { return std::string(info.param.first) + "First"; });

// ---- the period ----

TEST_F(TravelWindowTest, AnEndDateBeforeTheStartIsRefusedNamingTheStartDate) {
    Type("dtStartDate", QStringLiteral("01/09/2009"));
    Type("dtEndDate", QStringLiteral("31/08/2009"));
    Settle();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Incorrect Date"));
    EXPECT_EQ(m_presenter.messages[0].text,
              QStringLiteral("The date entered is not correct please enter a date between 01/09/2009 and "
                             "28/02/2010"));
    EXPECT_EQ(Focused(), Field("dtEndDate"));
    EXPECT_EQ(Shown("dtEndDate"), QStringLiteral("28/02/2010"));
}

// A start after the end is refused with the whole year's limits. The refused start reverts to the
// year's first day, so Calculate then measures the period from there.
TEST_F(TravelWindowTest, AStartDateAfterTheEndIsRefused) {
    Type("dtEndDate", QStringLiteral("30/11/2009"));
    Type("dtStartDate", QStringLiteral("01/12/2009"));
    Settle();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].text,
              QStringLiteral("The date entered is not correct please enter a date between 01/03/2009 and "
                             "28/02/2010"));
    EXPECT_EQ(Focused(), Field("dtStartDate"));
    Click("cmdCalculate");
    EXPECT_EQ(Shown("numPeriodDays"), QStringLiteral("275")); // 01/03/2009 to 30/11/2009
}

// ---- Escape ----

TEST_F(TravelWindowTest, EscapeRestoresTheEntryAndForgetsItAfterAButton) {
    Type("numCloseKm", QStringLiteral("30000"));
    Type("numCloseKm", QStringLiteral("45"), false);
    // Escape puts back what the field held on entry, 30000 rather than the 45 being typed, in both
    // the box and the shared value.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Shown("numCloseKm"), QStringLiteral("30000"));
    EXPECT_EQ(m_state.Travel.AllowanceSlot.CloseKmReading, 30000);

    Type("txtCar", QStringLiteral("Polo"));
    Type("txtCar", QStringLiteral("Golf"), false);
    Click("chkIncludeFuel"); // the include boxes keep the memory
    // The box click came after typing Golf, yet Escape still restores Polo and returns focus to
    // txtCar.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Shown("txtCar"), QStringLiteral("Polo"));
    EXPECT_EQ(m_state.Travel.CarDescription, "Polo");
    EXPECT_EQ(Focused(), Field("txtCar"));

    Type("numCloseKm", QStringLiteral("12"), false);
    // A button clears that memory, so after Calculate the Escape leaves 12 in place.
    Click("cmdCalculate");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Shown("numCloseKm"), QStringLiteral("12"));
}

// ---- the shared values ----

TEST_F(TravelWindowTest, EntriesSurviveClosingTheDatesStartAgainAndInitialiseAllClears) {
    Type("txtCar", QStringLiteral("Polo"));
    Type("numVehicleValue", QStringLiteral("150000"));
    Type("numCloseKm", QStringLiteral("30000"));
    Type("dtStartDate", QStringLiteral("01/09/2009"));
    Click("chkIncludeFuel");
    // Closing with OK calculates the period from the typed start into the shared values. On
    // reopening the dates go back to the whole year and the kept entries are worked out again,
    // with fuel off giving 23652.00.
    CloseWithOK();
    EXPECT_EQ(m_state.Travel.AllowanceSlot.PeriodDays, 181); // calculated on closing

    Open();
    EXPECT_EQ(Shown("txtCar"), QStringLiteral("Polo"));
    EXPECT_EQ(Shown("numVehicleValue"), QStringLiteral("150000"));
    EXPECT_FALSE(Box("chkIncludeFuel")->isChecked());
    EXPECT_EQ(Shown("dtStartDate"), QStringLiteral("01/03/2009"));
    EXPECT_EQ(Shown("numPeriodDays"), QStringLiteral("365"));
    EXPECT_EQ(Shown("numDeductionClaim"), QStringLiteral("23652.00"));

    // InitialiseAll clears the description and the value, ticks fuel again and zeroes the claim
    // for the next Open.
    m_window->InitialiseAll();
    QApplication::processEvents();
    Open();
    EXPECT_EQ(Shown("txtCar"), QString());
    EXPECT_EQ(Shown("numVehicleValue"), QStringLiteral("0"));
    EXPECT_TRUE(Box("chkIncludeFuel")->isChecked());
    EXPECT_EQ(Shown("numDeductionClaim"), QStringLiteral("0.00"));
}

// ---- printing ----

TEST_F(TravelWindowTest, PrintCalculatesOpensThePanelInTheNameBoxAndWritesTheDeemedRecord) {
    Type("txtCar", QStringLiteral("VW Polo"));
    Type("numVehicleValue", QStringLiteral("150000"));
    Type("numAllowance", QStringLiteral("60000"));
    Type("numCloseKm", QStringLiteral("30000"), false);
    // Print calculates first, so 31884.00 shows because the 60000 allowance is above the claim. It
    // then opens the name panel with focus in its Text1 box, and Cancel closes the panel without
    // printing.
    Click("cmdPrint");
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Focused(), Panel()->findChild<QLineEdit*>(QStringLiteral("Text1")));
    EXPECT_EQ(Shown("numDeductionClaim"), QStringLiteral("31884.00"));
    Click("cmdCancel");

    // PrintToPdf fills in the name and prints. No message appears, and the panel is hidden
    // afterwards.
    PrintToPdf(QStringLiteral("Sipho Mokoena"));
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_TRUE(Panel()->isHidden());
    const ReportRecord record = Record("traveldeduction");
    EXPECT_EQ(Value(record, "TPName").toString(), QStringLiteral("Sipho Mokoena"));
    EXPECT_EQ(Value(record, "mta01").toString(), QStringLiteral("VW Polo"));
    EXPECT_EQ(Value(record, "tadeduction").toDouble(), 31884);
    EXPECT_EQ(Value(record, "DateStart").toString(), QStringLiteral("01/03/2009"));
    EXPECT_EQ(Value(record, "DateEnd").toString(), QStringLiteral("28/02/2010"));
    EXPECT_EQ(Value(record, "FCDet").toString(), QStringLiteral("Fuel costs"));
    // The window is cast to CalculatorWindow to reach the report engine that holds the template
    // and preview title of the last print.
    auto* calculator = qobject_cast<CalculatorWindow*>(window);
    ASSERT_NE(calculator->Engine(), nullptr);
    EXPECT_TRUE(calculator->Engine()->ReportFile().endsWith(QStringLiteral("caepnrk.rpt")));
    EXPECT_EQ(calculator->Engine()->PreviewTitle(), QString()); // printed, not previewed

    // With actual costs the other template, and the deemed fields stay as the table held them.
    Click("optYes");
    Type("numFuelOil", QStringLiteral("1000"));
    PrintToPdf();
    // Actual costs switch the template to caeprk.rpt. mta08 carries the 1000 of fuel and oil, and
    // tatc matches what the deemed print wrote.
    EXPECT_TRUE(calculator->Engine()->ReportFile().endsWith(QStringLiteral("caeprk.rpt")));
    const ReportRecord actual = Record("traveldeduction");
    EXPECT_EQ(Value(actual, "mta08").toDouble(), 1000);
    EXPECT_EQ(Value(actual, "tatc").toDouble(), Value(record, "tatc").toDouble());
    EXPECT_EQ(Value(actual, "DateStart").toString(), QStringLiteral("01/03/2009"));
}

} // namespace
} // namespace salvero::test
