// frmCarComparison through its widgets: the worked comparison against salvero-calc, whole Rand on screen
// with the decimals kept, the calculation on every activation, and the printout.
#include "VehicleWindowFixture.h"

#include "vehicle/CarComparisonWindow.h"

namespace salvero::test {
namespace {

// Each test opens frmCarComparison through its menu item, over the shared vehicle fixture's fresh
// installation.
class ComparisonWindowTest : public VehicleWindowTest {
protected:
    ComparisonWindowTest() : VehicleWindowTest("frmCarComparison", "mnuCarComparison") {}

    // The window's figures, with their cents. qobject_cast gives null if the window found is of
    // another class.
    CarComparisonWindow* Comparison() const { return qobject_cast<CarComparisonWindow*>(window); }
    // The five company-car fields in screen order, so a single list comparison checks them all as
    // the text shown.
    QStringList LeftShown() const {
        QStringList shown;
        for (const char* name : {"numPresentTax", "numTaxable1", "numTaxable2", "numTax1", "numTax2"})
            shown << Shown(name);
        return shown;
    }
};

// One typed entry and its key on a salvero-calc line, so the screen and the batch calculation are
// given the same inputs.
struct Entry {
    const char* field; // typed into
    const char* key;   // the same entry on a salvero-calc line
    int value;
};

// A worked example. Its name becomes the test's suffix, and tax3 is the whole-Rand text expected
// in numTax3.
struct ComparisonExample {
    const char* name;
    int accurate; // the option chosen: 0 No, 1 Yes
    std::vector<Entry> entries;
    const char* tax3;
};

// Lets gtest name an example by its name in test output, instead of dumping the struct's bytes.
void PrintTo(const ComparisonExample& c, std::ostream* os) {
    *os << c.name;
}

class ComparisonExamples : public ComparisonWindowTest,
                           public ::testing::WithParamInterface<ComparisonExample> {};

// Every example types the same income and car value, so the left column is the same each time;
// only the travel entries, and so numTax3, differ. The window's figures must equal salvero-calc's
// exactly, not just nearly, so both must work the same sums in the same order.
TEST_P(ComparisonExamples, CalculateShowsWholeRandAsSalveroCalcWorksThemOut) {
    const ComparisonExample& c = GetParam();
    Type("numIncome", QStringLiteral("100000"));
    Type("numCarValue", QStringLiteral("200000"));
    Click(c.accurate == 1 ? "optYes" : "optNo");
    nlohmann::json inputs{{"PresentTaxableIncome", 100000},
                          {"ComparisonCarValue", 200000},
                          {"AccurateRecordsKept", c.accurate}};
    for (const Entry& entry : c.entries) {
        Type(entry.field, entry.value);
        inputs[entry.key] = entry.value;
    }
    Click("cmdCalculate");
    EXPECT_EQ(LeftShown(), (QStringList{"8244", "60000", "96000", "21004", "30004"}));
    EXPECT_EQ(Shown("numTax3"), QLatin1String(c.tax3));

    // A missing output reads as −1, which no figure here can equal, so a lost key fails the test
    // instead of passing.
    const auto calc = CalcOutputs("car-comparison", inputs);
    const CarComparisonValues& figures = Comparison()->Figures();
    EXPECT_EQ(figures.TaxCommitment1, calc.value("TaxCommitment1", -1.0));
    EXPECT_EQ(figures.TaxCommitment2, calc.value("TaxCommitment2", -1.0));
    EXPECT_EQ(figures.TaxCommitment3, calc.value("TaxCommitment3", -1.0));
    EXPECT_EQ(m_state.Travel.Result.DeductionClaim, calc.value("DeductionClaim", -1.0));
}

// CompanyCarOnly has no travel entries, so numTax3 equals the present tax of 8244. The other two
// are the 12280 and 14754 worked by hand in the calculation tests.
INSTANTIATE_TEST_SUITE_P(Examples, ComparisonExamples,
                         ::testing::Values(ComparisonExample{"CompanyCarOnly", 0, {}, "8244"},
                                           ComparisonExample{"DeemedAllowance",
                                                             0,
                                                             {{"numVehicleValue", "VehicleValue", 200000},
                                                              {"numAllowance", "AllowanceReceived", 60000},
                                                              {"numCloseKm", "CloseKmReading", 40000}},
                                                             "12280"},
                                           ComparisonExample{"ActualCostsWithALogBook",
                                                             1,
                                                             {{"numFuelOil", "FuelOilCost", 50000},
                                                              {"numCloseKm", "CloseKmReading", 40000},
                                                              {"numBusinessKm", "BusinessKmRecorded", 20000},
                                                              {"numAllowance", "AllowanceReceived", 60000}},
                                                             "14754"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The field rounds 12280.32 to 12280, and the printed record files that whole-Rand value. It files
// it together with the name typed into the print panel, and no message is raised.
TEST_F(ComparisonWindowTest, TheFieldsShowWholeRandWhileTheFiguresKeepTheirCents) {
    Type("numIncome", QStringLiteral("100000"));
    Type("numVehicleValue", QStringLiteral("200000"));
    Type("numAllowance", QStringLiteral("60000"));
    Type("numCloseKm", QStringLiteral("40000"));
    Click("cmdCalculate");
    EXPECT_NEAR(Comparison()->Figures().TaxCommitment3, 12280.32, 1e-6);
    EXPECT_EQ(Shown("numTax3"), QStringLiteral("12280"));
    PrintToPdf(QStringLiteral("Anna Botha"));
    EXPECT_TRUE(m_presenter.messages.empty());
    const ReportRecord record = Record("CarComparison");
    EXPECT_EQ(Value(record, "TaxComit3").toDouble(), 12280);
    EXPECT_EQ(Value(record, "PTComit").toDouble(), 8244);
    EXPECT_EQ(Value(record, "YesNo").toString(), QStringLiteral("No"));
    EXPECT_EQ(Value(record, "AllRec").toDouble(), 60000);
    EXPECT_EQ(Value(record, "TPName").toString(), QStringLiteral("Anna Botha"));
}

// Nothing is worked out without a taxable income: the window shows no figures (those of an earlier income
// least of all), and Print says what to enter instead of filing them.
TEST_F(ComparisonWindowTest, WithoutATaxableIncomeThereAreNoFiguresAndNothingToPrint) {
    Type("numIncome", QStringLiteral("100000"));
    Type("numCarValue", QStringLiteral("200000"));
    Click("cmdCalculate");
    ASSERT_EQ(LeftShown(), (QStringList{"8244", "60000", "96000", "21004", "30004"}));
    // A zero income after a calculation must clear the earlier figures, not leave them on screen.
    Type("numIncome", QStringLiteral("0"));
    Click("cmdCalculate");
    EXPECT_EQ(LeftShown(), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(Shown("numTax3"), QString());
    EXPECT_TRUE(m_presenter.messages.empty());

    // Print raises exactly one message telling what to enter, and the print panel stays hidden.
    Click("cmdPrint");
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].text,
              QStringLiteral("There are no figures to print: the entries give no result. Enter the present "
                             "taxable income."));
    EXPECT_TRUE(Panel()->isHidden());
}

// The include boxes belong to the travel allowance window; this window works with what they say when it
// becomes active again.
TEST_F(ComparisonWindowTest, ActivationCalculatesWithTheTravelAllowanceWindowsBoxes) {
    Type("numIncome", QStringLiteral("100000"));
    Type("numVehicleValue", QStringLiteral("200000"));
    Type("numAllowance", QStringLiteral("60000"));
    Type("numCloseKm", QStringLiteral("40000"));
    Click("cmdCalculate");
    ASSERT_EQ(Shown("numTax3"), QStringLiteral("12280"));

    // Ticking chkIncludeFuel in frmCarAll1 sets the shared IncludeFuelCosts to 0, and the
    // comparison reads that value when it is brought forward.
    OpenMenuItem(QStringLiteral("mnuCarAll1"));
    window = m_window->FindWindow(QStringLiteral("frmCarAll1"));
    QTest::mouseClick(window->findChild<QCheckBox*>(QStringLiteral("chkIncludeFuel")), Qt::LeftButton);
    ASSERT_EQ(m_state.Travel.IncludeFuelCosts, 0);
    Open();                                   // activates the comparison again
    const double claim = 14000 * 199.6 / 100; // 158.5 + 41.09 cents, fuel no longer counted
    EXPECT_NEAR(m_state.Travel.Result.DeductionClaim, claim, 1e-6);
    // 160000 − 27944 = 132056: 23760 + 25 % of 56 − 9756.
    EXPECT_EQ(Shown("numTax3"), QStringLiteral("14018"));
}

// Closing with OK keeps the entries in the shared state. Reopening shows them again, with the left
// figures worked out afresh from them.
TEST_F(ComparisonWindowTest, TheSharedValuesSurviveClosingAndTheWindowFiguresAreWorkedOutAgain) {
    Type("numIncome", QStringLiteral("100000"));
    Type("numCarValue", QStringLiteral("200000"));
    Click("optYes");
    Type("numLease", QStringLiteral("3000"));
    CloseWithOK();
    Open();
    EXPECT_EQ(Shown("numIncome"), QStringLiteral("100000"));
    EXPECT_TRUE(Option("optYes")->isChecked());
    EXPECT_EQ(Shown("numLease"), QStringLiteral("3000"));
    EXPECT_EQ(LeftShown(), (QStringList{"8244", "60000", "96000", "21004", "30004"}));

    // An entry of 10 for wear and tear is refused once the field is left. Settle lets the Single
    // Payment message arrive, the slot keeps 0, and the field shows 0 again.
    Type("numWearTear", QStringLiteral("10"));
    Settle();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Single Payment"));
    EXPECT_EQ(m_state.Travel.ComparisonSlot.WearAndTear, 0);
    EXPECT_EQ(Shown("numWearTear"), QStringLiteral("0"));
}

} // namespace
} // namespace salvero::test
