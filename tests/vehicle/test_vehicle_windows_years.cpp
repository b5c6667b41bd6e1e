// The vehicle and house windows in a later tax year, typed into as a clerk does: the company car by its
// determined value, and a year that lacks a figure saying which.
#include "VehicleWindowFixture.h"

#include "store/PrintoutRecord.h"

#include "taxrules/TaxYear.h"

#include <QLabel>

namespace salvero::test {
namespace {

// A vehicle window of the program calculating `year`.
class LaterYearWindowTest : public VehicleWindowTest {
protected:
    LaterYearWindowTest(const char* windowName, const char* menuItem, const TaxYearFacts& year)
        : VehicleWindowTest(windowName, menuItem) {
        m_state.Year = &year;
    }
};

class CompCarLaterYear : public LaterYearWindowTest {
protected:
    // Binds the company car window to TaxYear2018, whose printout further down is labelled
    // 2017/2018 and dated 28 February 2018.
    CompCarLaterYear() : LaterYearWindowTest("frmCompCar", "mnuCompCar", TaxYear2018) {}
};

TEST_F(CompCarLaterYear, DeterminedValueWithAMaintenancePlanAsThePublishedExample) {
    // R300 000 excluding VAT is R342 000 including it; maintenance plan; 10 months.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("chkFuelEmployee")), nullptr);
    Type("numCarValue", 342000);
    Click("chkMaintenancePlan");
    Type("numPeriod", 10, false);
    // Pressing Return is what makes the window calculate; none of the figures below appear before
    // it.
    Press(Qt::Key_Return);
    EXPECT_EQ(Shown("numDeterminedValue"), QStringLiteral("342000.00"));
    EXPECT_EQ(Shown("numCarRate"), QStringLiteral("3.25"));
    // 342000 at 3.25 % is 11115 a month, and 10 months gives 111150.
    EXPECT_EQ(Shown("numTaxable1"), QStringLiteral("111150.00"));
    // The share for PAYE here is 80 % of the taxable figure: 111150 × 0.8 = 88920.
    EXPECT_EQ(Shown("numPayeAmount"), QStringLiteral("88920.00"));
    EXPECT_TRUE(m_presenter.messages.empty());
}

TEST_F(CompCarLaterYear, YearsHeldAndMostlyBusinessUse) {
    Type("numCarValue", 200000);
    Type("numYearsHeld", 2);
    Click("chkMostlyBusiness");
    Type("numPeriod", 12, false);
    Press(Qt::Key_Return);
    // With 2 years held the value falls to 200000 × 0.85 × 0.85 = 144500.
    EXPECT_EQ(Shown("numDeterminedValue"), QStringLiteral("144500.00"));
    // Without a maintenance plan the rate is 3.5 % rather than 3.25 %.
    EXPECT_EQ(Shown("numCarRate"), QStringLiteral("3.50"));
    // 144500 × 3.5 % is 5057.50 a month, and 12 months gives 60690.
    EXPECT_EQ(Shown("numTaxable1"), QStringLiteral("60690.00"));
    EXPECT_EQ(Shown("numPayeAmount"), QStringLiteral("12138.00")); // 20 %
}

// Print writes the year's record and prints the determined value, the rate and the share for PAYE.
TEST_F(CompCarLaterYear, PrintShowsTheDeterminedValueTheRateAndTheShareForPaye) {
    Type("numCarValue", 200000);
    Type("numYearsHeld", 2);
    Click("chkMostlyBusiness");
    Type("numPeriod", 12, false);
    Press(Qt::Key_Return);
    PrintToPdf(QStringLiteral("Thabo Nkosi"));
    // The first message's text is streamed so that a failure shows what the window complained
    // about.
    EXPECT_TRUE(m_presenter.messages.empty())
        << (m_presenter.messages.empty() ? "" : m_presenter.messages[0].text.toStdString());
    // A successful print leaves the panel hidden.
    EXPECT_TRUE(Panel()->isHidden());

    const ReportRecord record = Record("compcar");
    EXPECT_EQ(Value(record, "TPName").toString(), QStringLiteral("Thabo Nkosi"));
    EXPECT_EQ(Value(record, "FBYear").toString(), QStringLiteral("2017/2018"));
    // The maintenance plan box was never ticked in this test, so the record stores "No".
    EXPECT_EQ(Value(record, "FBPlan").toString(), QStringLiteral("No"));
    EXPECT_EQ(Value(record, "FBHeld").toDouble(), 2);
    // These fields are compared with the window's own state rather than literals, so the record
    // must hold exactly what the window calculated.
    EXPECT_EQ(Value(record, "FBDetVal").toDouble(), m_state.CompCar.DeterminedValue);
    EXPECT_EQ(Value(record, "FBANS1").toDouble(), m_state.CompCar.CompCarTaxable1);
    EXPECT_EQ(Value(record, "FBPaye").toDouble(), m_state.CompCar.CompCarPayeAmount);

    const QString text = PdfText(m_dir.filePath(QStringLiteral("printed.pdf")));
    // The printed amounts carry a currency sign and thousands separators, unlike the plain figures
    // the window shows.
    for (const char* line :
         {"28 February 2018", "R 144,500.00", "3.5 %", "R 60,690.00", "(20 %)", "R 12,138.00"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();
    // Only one car was entered, so nothing about a second car may be printed.
    EXPECT_FALSE(text.contains(QStringLiteral("second car")));
}

class CompCarTwentyTen : public LaterYearWindowTest {
protected:
    // TaxYear2011 is the year whose refusal names 2010/2011.
    CompCarTwentyTen() : LaterYearWindowTest("frmCompCar", "mnuCompCar", TaxYear2011) {}
};

// A year that lacks a figure every company car needs is refused whole: one line above the rows says which,
// and Calculate works out nothing.
TEST_F(CompCarTwentyTen, TheWindowSaysWhichFiguresAreMissingAndShowsNone) {
    // Messages are cleared first, so the refusal has to come from the label and not from a
    // message.
    m_presenter.messages.clear();
    const auto* line = window->findChild<QLabel*>(QStringLiteral("lblYearRefusal"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().startsWith(
        QStringLiteral("Not worked out for 2010/2011: the published sources do not give the second car's")))
        << line->text().toStdString();
    Type("numCarValue", 200000);
    Type("numPeriod", 12, false);
    Press(Qt::Key_Return);
    // An empty field shows that Calculate produced no taxable value for a refused year.
    EXPECT_EQ(Shown("numTaxable1"), QString());
}

class HouseTwentyFifteen : public LaterYearWindowTest {
protected:
    HouseTwentyFifteen() : LaterYearWindowTest("frmCompHouse", "mnuCompHouse", TaxYear2016) {}
};

TEST_F(HouseTwentyFifteen, RefusedNamingTheAbatement) {
    const auto* line = window->findChild<QLabel*>(QStringLiteral("lblYearRefusal"));
    ASSERT_NE(line, nullptr);
    // The house window's refusal is compared in full, so any change in wording fails the test.
    EXPECT_EQ(line->text(), QStringLiteral("Not worked out for 2015/2016: the published sources do not give the "
                                           "abatement taken off the salary."));
    Click("cmdCalculate");
    EXPECT_EQ(Shown("numTaxable"), QString());
}

class TravelLaterYear : public LaterYearWindowTest {
protected:
    TravelLaterYear() : LaterYearWindowTest("frmCarAll1", "mnuCarAll1", TaxYear2026) {}
};

// The first Calculate gives no business kilometres, so it must raise a message that mentions the
// missing log book. The second supplies 12000 of the 30000 km and must calculate quietly.
TEST_F(TravelLaterYear, LogBookGivesTheYearsCostTableWithoutItTheWindowSaysWhy) {
    m_presenter.messages.clear();
    Type("numVehicleValue", 150000);
    Type("numCloseKm", 30000);
    Click("cmdCalculate");
    ASSERT_FALSE(m_presenter.messages.empty());
    EXPECT_NE(m_presenter.messages.back().text.indexOf(QStringLiteral("without a log book")), -1);

    m_presenter.messages.clear();
    Type("numBusinessKm", 12000);
    Click("cmdCalculate");
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_EQ(m_state.Travel.Result.ScaleFixedCost, 60688);
    // A tolerance of 1e-7 allows for floating-point rounding in the claim.
    EXPECT_NEAR(m_state.Travel.Result.DeductionClaim, 51036, 1e-7);
}

TEST_F(TravelLaterYear, TheShareOfTheAllowanceForPaye) {
    Type("numAllowance", 60000);
    Click("cmdCalculate");
    // Without the mostly-business box, 80 % of the 60000 allowance goes to PAYE.
    EXPECT_EQ(Shown("numPayeIncluded"), QStringLiteral("48000.00")); // 80 %
    // Ticking the box recalculates with no Click on cmdCalculate, dropping the share to 20 %.
    Click("chkMostlyBusiness"); // calculates at once
    EXPECT_EQ(Shown("numPayeIncluded"), QStringLiteral("12000.00")); // 20 %
    EXPECT_TRUE(m_presenter.messages.empty());
}

class ComparisonLaterYear : public LaterYearWindowTest {
protected:
    ComparisonLaterYear() : LaterYearWindowTest("frmCarComparison", "mnuCarComparison", TaxYear2019) {}
};

TEST_F(ComparisonLaterYear, TheDeterminedValueRatesAndTheYearsTax) {
    // This window takes its inputs as strings.
    Type("numIncome", QStringLiteral("300000"));
    Type("numCarValue", QStringLiteral("200000"));
    Type("numBusinessKm", QStringLiteral("9000"));
    Click("cmdCalculate");
    EXPECT_TRUE(m_presenter.messages.empty());
    EXPECT_EQ(Shown("numPresentTax"), QStringLiteral("48265"));
    // No years held, so the determined value is the full 200000: 200000 × 3.5 % × 12 = 84000.
    EXPECT_EQ(Shown("numTaxable1"), QStringLiteral("84000")); // 3.5 % a month
    // 200000 × 3.25 % × 12 = 78000.
    EXPECT_EQ(Shown("numTaxable2"), QStringLiteral("78000")); // 3.25 % with a maintenance plan
    EXPECT_EQ(Shown("numTax1"), QStringLiteral("74012"));
    // The note beside the two figures names the year's two rates.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblNote1"))->text(),
              QStringLiteral("A full year at 3.5 %"));
    // The notes must name this year's rates, 3.5 % and 3.25 %.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblNote3"))->text(),
              QStringLiteral("(3.25 % with a plan)."));
}

} // namespace
} // namespace salvero::test
