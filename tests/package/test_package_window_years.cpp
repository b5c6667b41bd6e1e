// The salary package windows in the tax years after 2009/10, typed as a clerk types: the year chosen under
// File, Tax Year; the rows of the year's rules (the medical credit, the employer's fund contributions as
// income, the UIF ceiling and the pay date that picks it); the R/A explanation in the year's words; the
// printout read back.
#include "package/PackageWindowFixture.h"
#include "package/RAExplainedPanel.h"
#include "kit/SettingsPanel.h"
#include "platform/Translation.h"
#include "store/PrintoutRecord.h"
#include "taxrules/TaxYear2025.h"

#include <QLabel>
#include <QStandardPaths>

namespace salvero::test {
namespace {

// File > Tax Year, as the clerk chooses it: the item of the year that ends in `lastYear`.
void ChooseYear(MainWindow& main, const char* lastYear) {
    auto* item = main.findChild<QAction*>(QStringLiteral("mnuTaxYear") + QLatin1String(lastYear));
    ASSERT_NE(item, nullptr) << lastYear;
    item->trigger();
    QApplication::processEvents();
}

class LaterYearWindowTest : public PackageWindowTest {
protected:
    bool RowShown(const char* name) const { return Child<QWidget>(QLatin1String(name))->isVisible(); }
    QString Caption(const char* name) const { return Child<QLabel>(QLatin1String(name))->text(); }
    QWidget* UIFLimitSetting() const { return Child<QWidget>(QStringLiteral("numUIFLimit")); }
    // The printed PDF as text, its ligatures split; empty where pdftotext is missing.
    QString PrintedText() const {
        return PdfText(m_dir.filePath(QStringLiteral("printed.pdf"))).normalized(QString::NormalizationForm_KC);
    }
};

// 2024/25, one person on the scheme: the credit (12 × R364) comes off the tax in place of a tax-free part,
// and the printout names the year, the credit a month and the credit taken off.
TEST_F(LaterYearWindowTest, AmbrovelAnnual2024TakesTheMedicalCreditOffTheTaxAndPrintsIt) {
    ChooseYear(*m_window, "2025");
    Open(AmbrovelAnn);
    EXPECT_TRUE(m_window->SubWindowOf(QStringLiteral("frmAmbrovelAnn"))->windowTitle().endsWith(QStringLiteral("2024/2025")));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblYearRefusal")), nullptr) << "the year is calculated";
    EXPECT_EQ(Caption("lblSuffixnumPMems"), QStringLiteral("(R364pm credit each)"));
    EXPECT_EQ(Caption("lblSuffixnumAddBens"), QStringLiteral("(R246pm credit each)"));
    EXPECT_TRUE(Field(QStringLiteral("numPMems"))->accessibleName().contains(QStringLiteral("R364pm credit each")));
    EXPECT_FALSE(Field(QStringLiteral("numMedDeduct"))->isEnabled()) << "the credit applies at every age";
    EXPECT_TRUE(Field(QStringLiteral("numMedDeduct"))->toolTip().contains(QStringLiteral("2024/2025")));
    EXPECT_FALSE(UIFLimitSetting()->isEnabled());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("dtPayDate"))) << "an annual window has no pay date";

    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("360000"));
    Type(QStringLiteral("numMedAidCont"), QStringLiteral("6000"));
    Type(QStringLiteral("numPMems"), QStringLiteral("1"));
    Enter();
    ASSERT_TRUE(m_presenter.messages.empty()) << m_presenter.messages[0].text.toStdString();
    // 42 678 + 26 % of 122 900 less the primary rebate 17 235 and the credit 4 368.
    EXPECT_EQ(Shown(QStringLiteral("numTaxDeduct")), QStringLiteral("53029.00"));
    ASSERT_TRUE(RowShown("numMedCredit"));
    EXPECT_EQ(Caption("lblnumMedCredit"), QStringLiteral("Medical scheme fees tax credit"));
    EXPECT_EQ(Shown(QStringLiteral("numMedCredit")), QStringLiteral("4368.00"));
    // The twelve months' ceilings together, R17 712 each.
    EXPECT_EQ(Shown(QStringLiteral("numUIFCeiling")), QStringLiteral("212544.00"));
    EXPECT_EQ(Caption("lblnumUIFCeiling"), QStringLiteral("UIF ceiling used for the year"));
    EXPECT_EQ(Shown(QStringLiteral("numGrossSal")), QStringLiteral("300971.00")) << "360 000 - 6 000 - 53 029";

    PrintDirectly(QStringLiteral("Lerato Khumalo"));
    ASSERT_TRUE(m_presenter.messages.empty()) << m_presenter.messages[0].text.toStdString();
    const ReportRecord r = Record();
    EXPECT_EQ(Value(r, "PrinMembers").toString(), QStringLiteral("(R 364pm credit each)"));
    EXPECT_EQ(Value(r, "BenMembers").toString(), QStringLiteral("(R 246pm credit each)"));
    EXPECT_EQ(Value(r, "TaxDeduct").toDouble(), 53029);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    const QString text = PrintedText();
    for (const char* expected : {"Tax year 1 March 2024 to 28 February 2025", "Lerato Khumalo",
                                 "(R 364pm credit each)", "(R 246pm credit each)",
                                 "Medical scheme fees tax credit (taken off the tax)", "R 4,368.00", "R 53,029.00",
                                 "UIF ceiling used for the year", "R 212,544.00"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // The whole contribution is income where the credit applies: no tax-free part stands beside it.
    EXPECT_FALSE(text.contains(QLatin1String("tax free"))) << text.toStdString();
}

// 2021/22: the ceiling rose from R14 872 to R17 712 on 1 June 2021. The monthly window's pay date picks the
// month's ceiling; the Setup's UIF limit is not used and says so.
TEST_F(LaterYearWindowTest, SalveroMonthly2021TakesTheUIFCeilingInForceOnThePayDate) {
    StoreSettings({0, 0, 1, 1, 1, 0, 0, 12478});
    ChooseYear(*m_window, "2022");
    Open(SalveroMon);
    ASSERT_TRUE(RowShown("dtPayDate"));
    EXPECT_EQ(Shown(QStringLiteral("dtPayDate")), QStringLiteral("28/02/2022")) << "the year's last day";
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("20000"));
    Type(QStringLiteral("dtPayDate"), QStringLiteral("31/05/2021"));
    Enter();
    ASSERT_TRUE(m_presenter.messages.empty()) << m_presenter.messages[0].text.toStdString();
    EXPECT_EQ(Caption("lblnumUIFCeiling"), QStringLiteral("UIF monthly ceiling used"));
    EXPECT_EQ(Shown(QStringLiteral("numUIFCeiling")), QStringLiteral("14872.00"));
    EXPECT_EQ(Shown(QStringLiteral("numUIFCont")), QStringLiteral("148.72"));
    EXPECT_EQ(Shown(QStringLiteral("numCCUIFCont")), QStringLiteral("148.72"));
    EXPECT_EQ(window->Input().UIFLimit, 12478) << "the setting is kept, only not used";

    Type(QStringLiteral("dtPayDate"), QStringLiteral("01/06/2021"));
    Enter();
    EXPECT_EQ(Shown(QStringLiteral("numUIFCeiling")), QStringLiteral("17712.00"));
    EXPECT_EQ(Shown(QStringLiteral("numUIFCont")), QStringLiteral("177.12"));

    // A day outside the tax year is refused with the date's own message.
    Type(QStringLiteral("dtPayDate"), QStringLiteral("28/02/2021"));
    QApplication::processEvents();
    ASSERT_EQ(m_presenter.messages.size(), 1u);
    EXPECT_EQ(m_presenter.messages[0].title, QStringLiteral("Incorrect Date"));
    m_presenter.messages.clear();
    QApplication::processEvents();
    Type(QStringLiteral("dtPayDate"), QStringLiteral("30/06/2021"));

    Alt('S');
    auto* setup = Child<SettingsPanel>(QStringLiteral("fraSetup"));
    ASSERT_TRUE(setup->isVisible());
    EXPECT_FALSE(UIFLimitSetting()->isEnabled());
    EXPECT_EQ(UIFLimitSetting()->toolTip(),
              QStringLiteral("Not used in the tax year 2021/2022: the UIF ceiling in force on the date is used"));
    QTest::keyClick(Focused(), Qt::Key_Escape);
    ASSERT_FALSE(setup->isVisible());

    PrintDirectly(QStringLiteral("Pieter Botha"));
    ASSERT_TRUE(m_presenter.messages.empty()) << m_presenter.messages[0].text.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    const QString text = PrintedText();
    for (const char* expected : {"Tax year 1 March 2021 to 28 February 2022", "Pay date : 30/06/2021",
                                 "UIF monthly ceiling used", "R 17,712.00", "R 177.12", "(R 332pm credit each)"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}

// From 2016/17 the employer's pension and provident contributions are income, and the R/A panel explains the
// combined limit: A the contributions, B the cap, C 27.5 % of the remuneration (the package with the
// employer's contributions). A monthly window shows twelve months.
struct CombinedLines {
    const char* name;
    WindowKind kind;
    const char* package;
    const char* fundBenefit; // numFundBenefit after Calculate
    const char* lineA;
    const char* lineC;
};

void PrintTo(const CombinedLines& c, std::ostream* os) {
    *os << c.name;
}

class CombinedLimitExplained : public LaterYearWindowTest, public ::testing::WithParamInterface<CombinedLines> {};

TEST_P(CombinedLimitExplained, In2017TheR_APanelExplainsTheSmallestOfContributionsCapAndPercentage) {
    const CombinedLines& c = GetParam();
    StoreSettings({7.5, 10, 0, 0, 0, 0, 0, 0});
    ChooseYear(*m_window, "2018");
    Open(c.kind);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QLatin1String(c.package));
    Enter();
    ASSERT_TRUE(RowShown("numFundBenefit"));
    EXPECT_EQ(Shown(QStringLiteral("numFundBenefit")), QLatin1String(c.fundBenefit));
    Alt('R');
    auto* panel = Child<RAExplainedPanel>(QStringLiteral("fraRAExplained"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(Caption("lblRAGreatest"),
              QStringLiteral("The maximum retirement deduction allowed is the smallest of A, B or C."));
    EXPECT_EQ(Caption("lblRAA"), QStringLiteral("A: Pension, provident and R/A contributions, the employer's included "));
    EXPECT_EQ(Caption("lblRAB"), QStringLiteral("B: R 350 000"));
    EXPECT_EQ(Caption("lblRAC"), QStringLiteral("C: 27.5% of remuneration. "));
    EXPECT_EQ(panel->LineA(), QLatin1String(c.lineA));
    EXPECT_EQ(panel->LineC(), QLatin1String(c.lineC));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CombinedLimitExplained,
    ::testing::Values(
        // Pension 7.5 % and 10 % of R400 000: 30 000 + 40 000 counted, 27.5 % of 440 000.
        CombinedLines{"AmbrovelAnnual", AmbrovelAnn, "400000", "40000.00", "ie: R 70 000.00",
                      "ie: R 440 000.00 X 27.5% = R121 000.00"},
        CombinedLines{"AmbrovelMonthly", AmbrovelMon, "40000", "4000.00", "ie: R 84 000.00",
                      "ie: R 528 000.00 X 27.5% = R145 200.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// File > Tax Year moves an open window into the new year: its figures emptied, the year's rows, captions
// and settings shown or hidden, the pay date and the R/A panel moved; and back again.
TEST_F(LaterYearWindowTest, ChangingTheYearRebuildsTheYearsRowsAndBackAgain) {
    StoreSettings({0, 0, 1, 1, 1, 0, 0, 12478});
    Open(SalveroMon);
    for (const char* name : {"numMedCredit", "numFundBenefit", "numUIFCeiling", "dtPayDate"})
        EXPECT_FALSE(RowShown(name)) << name << " in 2009/10";
    EXPECT_EQ(Caption("lblSuffixnumPMems"), QStringLiteral("(R625pm each)"));
    EXPECT_TRUE(UIFLimitSetting()->isEnabled());
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("20000"));
    Enter();
    ASSERT_EQ(Shown(QStringLiteral("numGrossSal")), QStringLiteral("25320.80"));

    ChooseYear(*m_window, "2025");
    EXPECT_EQ(Shown(QStringLiteral("numGrossSal")), QString()) << "no figures of the year before";
    EXPECT_EQ(Shown(QStringLiteral("numNetMonSalReq")), QStringLiteral("20000.00")) << "the entries stay";
    for (const char* name : {"numMedCredit", "numFundBenefit", "numUIFCeiling", "dtPayDate"})
        EXPECT_TRUE(RowShown(name)) << name << " in 2024/25";
    EXPECT_EQ(Shown(QStringLiteral("dtPayDate")), QStringLiteral("28/02/2025"));
    EXPECT_EQ(Caption("lblSuffixnumPMems"), QStringLiteral("(R364pm credit each)"));
    EXPECT_EQ(Caption("lblSuffixnumAddBens"), QStringLiteral("(R246pm credit each)"));
    EXPECT_FALSE(Field(QStringLiteral("numMedDeduct"))->isEnabled());
    EXPECT_FALSE(UIFLimitSetting()->isEnabled());
    Alt('R');
    EXPECT_EQ(Caption("lblRAB"), QStringLiteral("B: R 350 000"));
    EXPECT_EQ(Child<RAExplainedPanel>(QStringLiteral("fraRAExplained"))->LineA(), QStringLiteral("ie: R 0.00"));
    QTest::keyClick(Focused(), Qt::Key_Return);
    Enter();
    EXPECT_FALSE(Shown(QStringLiteral("numGrossSal")).isEmpty());
    EXPECT_EQ(Shown(QStringLiteral("numUIFCeiling")), QStringLiteral("17712.00"));

    // 2012/13: the credit below 65 only, so "Medical deductions" counts from 65 again; the pay date moves.
    ChooseYear(*m_window, "2013");
    EXPECT_TRUE(Field(QStringLiteral("numMedDeduct"))->isEnabled());
    EXPECT_TRUE(Field(QStringLiteral("numMedDeduct"))->toolTip().isEmpty());
    EXPECT_FALSE(RowShown("numFundBenefit")) << "limits A, B and C until 2015/16";
    EXPECT_EQ(Shown(QStringLiteral("dtPayDate")), QStringLiteral("28/02/2013"));
    EXPECT_EQ(Caption("lblSuffixnumPMems"), QStringLiteral("(R230pm credit each)"));

    ChooseYear(*m_window, "2010");
    for (const char* name : {"numMedCredit", "numFundBenefit", "numUIFCeiling", "dtPayDate"})
        EXPECT_FALSE(RowShown(name)) << name << " back in 2009/10";
    EXPECT_EQ(Caption("lblSuffixnumPMems"), QStringLiteral("(R625pm each)"));
    EXPECT_EQ(Caption("lblSuffixnumAddBens"), QStringLiteral("(R380pm each)"));
    EXPECT_TRUE(UIFLimitSetting()->isEnabled());
    EXPECT_TRUE(UIFLimitSetting()->toolTip().isEmpty());
    EXPECT_EQ(Caption("lblRAB"), QStringLiteral("B: R 1 750"));
    Enter();
    EXPECT_EQ(Shown(QStringLiteral("numGrossSal")), QStringLiteral("25320.80")) << "2009/10's figures again";
    EXPECT_TRUE(m_presenter.messages.empty());
}

// A year that lacks a figure the packages read is refused in the window's own line, naming the figure.
TEST_F(LaterYearWindowTest, AYearWithoutAFigureThePackagesNeedIsRefusedByName) {
    Open(AmbrovelAnn);
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("100000"));
    TaxYearFacts lacking = TaxYear2025;
    lacking.RetirementCap = UnknownFigure;
    window->ChangeYear(lacking);
    auto* line = window->findChild<QLabel*>(QStringLiteral("lblYearRefusal"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().contains(QStringLiteral("the retirement contributions' yearly cap")))
        << line->text().toStdString();
    EXPECT_FALSE(window->Calculate());
    EXPECT_EQ(Shown(QStringLiteral("numTaxDeduct")), QString());
    window->ChangeYear(TaxYear2025);
    EXPECT_FALSE(line->isVisible());
    EXPECT_TRUE(window->Calculate());
}

// ---- in Afrikaans ----

class AfrikaansLaterYearTest : public LaterYearWindowTest {
protected:
    void SetUp() override {
        EnsureApplication();
        ASSERT_TRUE(InstallLanguage(Language::Afrikaans)) << "the built-in translation did not load";
        LaterYearWindowTest::SetUp();
    }
    void TearDown() override {
        LaterYearWindowTest::TearDown();
        InstallLanguage(Language::English);
    }
};

// The panel's figures follow the interface's money format (grouped by no-break spaces, a decimal comma),
// in 2009/10's words and in the combined limit's; the counts name the credit in Afrikaans words.
TEST_F(AfrikaansLaterYearTest, ThePanelAndTheCaptionsSpeakAfrikaansWithItsNumbers) {
    StoreSettings({7.5, 10, 0, 0, 0, 0, 0, 0});
    Open(AmbrovelMon);
    Type(QStringLiteral("numAge"), QStringLiteral("40"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("10000"));
    Enter();
    Click(QStringLiteral("cmdRAExplained"));
    auto* panel = Child<RAExplainedPanel>(QStringLiteral("fraRAExplained"));
    // "_" stands for the no-break space that groups the digits.
    const auto grouped = [](const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0)); };
    EXPECT_EQ(panel->LineA(), grouped("dws: R 3_500 - R9_000,00 = - R5_500,00"));
    EXPECT_EQ(Caption("lblRAB"), grouped("B: R 1_750"));
    EXPECT_EQ(Caption("lblSuffixnumPMems"), QStringLiteral("(R625 pm elk)"));
    QTest::keyClick(Focused(), Qt::Key_Return);
    ASSERT_FALSE(panel->isVisible());

    ChooseYear(*m_window, "2018");
    EXPECT_EQ(Caption("lblRAGreatest"),
              QStringLiteral("Die hoogste toelaatbare aftreeaftrekking is die kleinste van A, B of C."));
    EXPECT_EQ(Caption("lblRAB"), grouped("B: R 350_000"));
    EXPECT_EQ(Caption("lblRAC"), QStringLiteral("C: 27,5% van besoldiging. "));
    EXPECT_EQ(Caption("lblSuffixnumPMems"), QStringLiteral("(R303 pm krediet elk)"));
    EXPECT_EQ(Caption("lblnumMedCredit"), QStringLiteral("Mediese skemabydrae-belastingkrediet"));
    Type(QStringLiteral("numNetMonSalReq"), QStringLiteral("40000"));
    Enter();
    Click(QStringLiteral("cmdRAExplained"));
    EXPECT_EQ(panel->LineA(), grouped("dws: R 84_000,00"));
    EXPECT_EQ(panel->LineC(), grouped("dws: R 528_000,00 X 27,5% = R145_200,00"));
}

} // namespace
} // namespace salvero::test
