// The salary package printout: the SalPackage record written into a freshly installed staging database and
// read back, and the two templates filled from it, printed to PDF and read back with pdftotext.
#include "package/SalaryPackagePrint.h"
#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "store/StagingStore.h"
#include "store/StoreFixture.h"
#include "support/RecordingPresenter.h"
#include "taxrules/Money.h"
#include "taxrules/TaxYear2010.h"
#include "taxrules/TaxYear2011.h"
#include "taxrules/TaxYear2013.h"
#include "taxrules/TaxYear2018.h"
#include "taxrules/TaxYear2026.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <functional>
#include <iostream>
#include <optional>

namespace salvero {
namespace {

using test::SourceFile;

// A window's sheet as it stands after the Calculate that printing runs first: age 40, every setting 0,
// then the case's own entries; the cost-to-company copies follow their fields as the window copies them.
SalPackageSheet Calculated(PackageWindow window, PackagePeriod period,
                           const std::function<void(SalPackageSheet&)>& fill) {
    // Age 40 is set before the case's fill, so a case can still change it.
    SalPackageSheet sheet;
    sheet.Window = window;
    sheet.Period = period;
    sheet.Input.Age = 40;
    fill(sheet);
    // The copies are taken after the fill, so they hold the case's entries rather than defaults. A
    // case cannot give the package, travel or other-benefit columns a figure of its own, because
    // these three are overwritten every time.
    sheet.PackageCC = sheet.Input.Package;
    sheet.TravAllCC = sheet.Input.TravAll;
    sheet.OtherTaxFBCC = sheet.Input.OtherTaxFB;
    // A row whose cost-to-company figure the case set keeps it, and the other rows copy the row's
    // amount. For example, row 0 at 1200 with no figure of its own prints 1200 in both columns,
    // while row 2 set to 400 keeps 400 beside its 350.5.
    for (std::size_t i = 0; i < 4; ++i)
        if (sheet.OtherExpCC[i] == 0.0)
            sheet.OtherExpCC[i] = sheet.Input.OtherExp[i];
    // Always 2009/10. The result lands in sheet.Result, and the rules tests show Calculate may
    // rewrite the R/A and medical entries in sheet.Input, so the record is built from the entries
    // as Calculate left them.
    sheet.Calculated = CalculatePackage(TaxYear2010, window, period, sheet.Input, sheet.Result);
    return sheet;
}

// The record tests and the printout fixture below all write to the staging path given by
// StagingPath() and read back from it. The static helpers look record fields up by name.
class SalPackageRecordTest : public test::StoreFolder {
protected:
    // Writes the sheet's record and reads the whole record back.
    ReportRecord WrittenAndRead(const SalPackageSheet& sheet) {
        // The record is built for 2009/10, so the member wordings are that year's; a failed write
        // reports its error detail.
        const StoreStatus written =
            WriteStagingRecord(StagingPath(), QLatin1String(SalPackageTable), SalPackageRecord(TaxYear2010, sheet));
        EXPECT_TRUE(written) << written.Error().detail.toStdString();
        StoreResult<ReportRecord> read = ReadStagingRecord(StagingPath(), QLatin1String(SalPackageTable));
        EXPECT_TRUE(read);
        // After a failed read the test gets an empty record, so every later lookup fails through
        // At's check instead of touching a missing value.
        return read ? read.Value() : ReportRecord{};
    }

    // A field missing from the record fails the test with the field's name and yields an empty
    // QVariant, which reads as an empty string or 0.
    static QVariant At(const ReportRecord& record, const char* field) {
        const ReportField* found = record.Find(QString::fromLatin1(field));
        EXPECT_NE(found, nullptr) << field;
        return found ? found->value : QVariant();
    }
    static QString Text(const ReportRecord& record, const char* field) {
        return At(record, field).toString();
    }
    static double Number(const ReportRecord& record, const char* field) {
        return At(record, field).toDouble();
    }
};

TEST_F(SalPackageRecordTest, EveryFieldIsWrittenAndReadsBackAsTheWindowHoldsIt) {
    const SalPackageSheet sheet = Calculated(PackageWindow::Salvero, PackagePeriod::Monthly, [](auto& s) {
        s.Input.NetReq = 10000;
        s.Input.MedAidContCC = 1000;
        s.Input.PMems = 1;
        s.Input.AddBens = 2;
        s.Input.TravAll = 1500;
        s.Input.CompCar = 200000;
        s.Input.CompCarCC = 4000;
        s.TaxpayerName = QStringLiteral("Thandi O'Neill & Co");
    });
    // The builder's field list is counted directly, before anything is written.
    const std::vector<StagingField> fields = SalPackageRecord(TaxYear2010, sheet);
    EXPECT_EQ(fields.size(), 51u) << "every field of the table";
    const ReportRecord r = WrittenAndRead(sheet);
    EXPECT_EQ(Text(r, "MonAnn"), QStringLiteral("Salvero Salary Package Calculation : Monthly"));
    EXPECT_EQ(Text(r, "TPName"), QStringLiteral("Thandi O'Neill & Co"));
    EXPECT_EQ(Number(r, "TPAge"), 40);
    EXPECT_EQ(Text(r, "MonAnnSal"), QStringLiteral("Net monthly salary required"));
    EXPECT_EQ(Number(r, "NetMonSal"), 10000);
    // CostToComp copies Input.Package, which a Salvero case never fills.
    EXPECT_EQ(Number(r, "CostToComp"), 0) << "a Salvero window has no package to copy";
    EXPECT_EQ(Number(r, "CompCarCC"), 4000);
    EXPECT_EQ(Number(r, "TravAllCC"), 1500);
    EXPECT_EQ(Number(r, "AddBens"), 2);
    EXPECT_EQ(Number(r, "TaxFreeMedPrint"), 1000) << "the contribution is under the cap of 625 + 2 × 380";
    // The figures are checked against the sheet's own calculation; the rules tests pin their
    // values.
    EXPECT_EQ(Number(r, "TaxDeduct"), sheet.Result.TaxDeduct);
    EXPECT_EQ(Number(r, "GSal"), sheet.Calculated.GrossSal);
    EXPECT_EQ(Number(r, "TotCostComp"), sheet.Calculated.TotCostComp);
    EXPECT_EQ(Text(r, "PrinMembers"), QStringLiteral("(R 625pm each)"));
    EXPECT_EQ(Text(r, "BenMembers"), QStringLiteral("(R 380pm each)"));
    // No directive was entered, so the record prints "No".
    EXPECT_EQ(Text(r, "RADirective"), QStringLiteral("No"));
}

TEST_F(SalPackageRecordTest, NothingUnderOtherExpensesLeavesTheHeadingAndAllSixteenRowFieldsEmpty) {
    // A description typed on a row whose amount is 0 does not print either.
    const ReportRecord r =
        WrittenAndRead(Calculated(PackageWindow::Ambrovel, PackagePeriod::Annual, [](auto& s) {
            // An Ambrovel annual package with nothing under other expenses.
            s.Input.Package = 300000;
            s.OtherExpText[1] = QStringLiteral("Parking");
        }));
    // The heading is blank when no row has an amount.
    EXPECT_EQ(Text(r, "OEXPTXT"), QString());
    // Four rows, each with text, "R", amount and cost-to-company fields, make the sixteen fields.
    // The names are the prefix followed by the row digit, for example "ODedNumCC3".
    for (int i = 0; i < 4; ++i) {
        const QByteArray row = QByteArray::number(i);
        EXPECT_EQ(Text(r, ("ODedTxt" + row).constData()), QString()) << i;
        EXPECT_EQ(Text(r, ("ODedR" + row).constData()), QString()) << i;
        EXPECT_EQ(Number(r, ("ODedNum" + row).constData()), 0) << i;
        EXPECT_EQ(Number(r, ("ODedNumCC" + row).constData()), 0) << i;
    }
}

TEST_F(SalPackageRecordTest, AmountsInRowsZeroAndTwoOnlyPrintThoseRowsAndLeaveTheOthersBlank) {
    // Over a record that had all four rows filled: the blank rows are written empty, not left over.
    WrittenAndRead(Calculated(PackageWindow::Salvero, PackagePeriod::Annual, [](auto& s) {
        s.Input.NetReq = 100000;
        for (std::size_t i = 0; i < 4; ++i) {
            s.Input.SetOtherExp(i, 10);
            s.OtherExpText[i] = QStringLiteral("old");
        }
    }));
    // The second write covers the same table.
    const ReportRecord r =
        WrittenAndRead(Calculated(PackageWindow::Salvero, PackagePeriod::Annual, [](auto& s) {
            s.Input.NetReq = 100000;
            s.Input.SetOtherExp(0, 1200);
            s.Input.SetOtherExp(2, 350.5);
            s.OtherExpText = {QStringLiteral("Cellphone"), QStringLiteral("Typed, no amount"),
                              QStringLiteral("Tools"), QString()};
            s.OtherExpCC[1] = 99; // a cost-to-company figure on a row without amount stays off the page
            s.OtherExpCC[2] = 400;
        }));
    EXPECT_EQ(Text(r, "OEXPTXT"), QStringLiteral("Other Expenses :"));
    EXPECT_EQ(Text(r, "ODedTxt0"), QStringLiteral("Cellphone"));
    EXPECT_EQ(Text(r, "ODedR0"), QStringLiteral("R"));
    EXPECT_EQ(Number(r, "ODedNum0"), 1200);
    // Row 0's cost-to-company figure was 0, so Calculated copied the 1200 amount into it.
    EXPECT_EQ(Number(r, "ODedNumCC0"), 1200);
    EXPECT_EQ(Text(r, "ODedTxt2"), QStringLiteral("Tools"));
    EXPECT_EQ(Text(r, "ODedR2"), QStringLiteral("R"));
    EXPECT_EQ(Number(r, "ODedNum2"), 350.5);
    EXPECT_EQ(Number(r, "ODedNumCC2"), 400) << "the edited cost-to-company copy";
    // Row 1 has text and a cost-to-company figure but no amount, and row 3 has nothing; both must
    // come back fully blank.
    for (const char* row : {"1", "3"}) {
        const QByteArray i(row);
        EXPECT_EQ(Text(r, ("ODedTxt" + i).constData()), QString()) << row;
        EXPECT_EQ(Text(r, ("ODedR" + i).constData()), QString()) << row;
        EXPECT_EQ(Number(r, ("ODedNum" + i).constData()), 0) << row;
        EXPECT_EQ(Number(r, ("ODedNumCC" + i).constData()), 0) << row;
    }
}

// The name becomes the test's suffix. The first text is the expected PlusCompCar1, which is empty
// where no once-off line should print.
struct OnceOffCase {
    const char* name;
    double compCar, compCarCC;
    const char* first;
};

class OnceOffTexts : public SalPackageRecordTest, public ::testing::WithParamInterface<OnceOffCase> {};

// A net of 100000 gives the calculation a result, and a once-off cost needs one.
TEST_P(OnceOffTexts, FollowTheCarValueWithoutCostToCompany) {
    const OnceOffCase& c = GetParam();
    const ReportRecord r =
        WrittenAndRead(Calculated(PackageWindow::Salvero, PackagePeriod::Annual, [&](auto& s) {
            s.Input.NetReq = 100000;
            s.Input.CompCar = c.compCar;
            s.Input.CompCarCC = c.compCarCC;
        }));
    EXPECT_EQ(Text(r, "PlusCompCar1"), QLatin1String(c.first));
    // The second half of the sentence prints only together with the first, so an empty expected
    // first part means both parts are empty.
    EXPECT_EQ(Text(r, "PlusCompCar2"),
              *c.first
                  ? QStringLiteral("for the company car and this does not include fuel, maintenance etc).")
                  : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnceOffTexts,
    ::testing::Values(
        OnceOffCase{"WholeRandsWithoutDecimals", 250000, 0, "(plus a 'once-off' cost of R 250000"},
        OnceOffCase{"CentsAsTheyAre", 12345.5, 0, "(plus a 'once-off' cost of R 12345.5"},
        // No grouping and no exponent form, even at the field's largest value.
        OnceOffCase{"LargestValuePlain", 99999999.99, 0, "(plus a 'once-off' cost of R 99999999.99"},
        OnceOffCase{"CarCostToCompanyHidesIt", 250000, 3000, ""}, OnceOffCase{"NoCar", 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// An Ambrovel monthly package of 20000 with a "y" directive and 5000 entered for R/A.
TEST_F(SalPackageRecordTest, DirectiveYesPrintsYes) {
    const ReportRecord r =
        WrittenAndRead(Calculated(PackageWindow::Ambrovel, PackagePeriod::Monthly, [](auto& s) {
            s.Input.Package = 20000;
            s.Input.Directive = "y";
            s.Input.RAEntered = 5000;
        }));
    EXPECT_EQ(Text(r, "RADirective"), QStringLiteral("Yes"));
    EXPECT_EQ(Number(r, "RADeduct"), 5000) << "a directive allows the amount as entered";
    EXPECT_EQ(Text(r, "MonAnn"), QStringLiteral("Ambrovel Salary Package Calculation : Monthly"));
    EXPECT_EQ(Text(r, "MonAnnSal"), QStringLiteral("Net monthly salary required"));
    // On an Ambrovel window the package itself is the cost-to-company figure.
    EXPECT_EQ(Number(r, "CostToComp"), 20000);
}

// The annual cap for one member is 12 × 625 = 7500, so the first calculation leaves all 6000 of
// the contribution tax-free.
TEST_F(SalPackageRecordTest, APrintWithoutResultCarriesWhatTheWindowShows) {
    // A first calculation, then the fringe-benefit check stops the next one: the previous figures stay,
    // the tax-free medical part goes to 0, the R/A and medical entries stay as typed, no once-off cost.
    SalPackageSheet sheet = Calculated(PackageWindow::Salvero, PackagePeriod::Annual, [](auto& s) {
        s.Input.NetReq = 100000;
        s.Input.MedAidContCC = 6000;
        s.Input.PMems = 1;
    });
    const PackageResult before = sheet.Result;
    ASSERT_EQ(before.TaxFreeMed, 6000);
    // 200000 of travel is above the 100000 required, so the next Calculate stops on the
    // fringe-benefit check.
    sheet.Input.TravAll = 200000;
    // Set by hand because the copies in Calculated are not taken again for this second run.
    sheet.TravAllCC = 200000;
    sheet.Input.CompCar = 250000;
    sheet.Input.RAEntered = 777;
    sheet.Input.MedDeduct = 500;
    // The same sheet.Result is passed in, so the figures of the first run are the ones kept.
    sheet.Calculated = CalculatePackage(TaxYear2010, sheet.Window, sheet.Period, sheet.Input, sheet.Result);
    ASSERT_EQ(sheet.Calculated.Stop, PackageStop::FringeBenefitsTooHigh);

    const ReportRecord r = WrittenAndRead(sheet);
    EXPECT_EQ(Number(r, "TaxFreeMedPrint"), 0);
    EXPECT_EQ(Number(r, "TaxDeduct"), before.TaxDeduct);
    EXPECT_GT(Number(r, "TaxDeduct"), 0);
    EXPECT_EQ(Number(r, "RADeduct"), 777);
    EXPECT_EQ(Number(r, "MedDeduct"), 500);
    EXPECT_EQ(Number(r, "TravAll"), 200000);
    // The stop comes before the age step, so at 40 the 500 medical entry survives into the gross.
    EXPECT_EQ(Number(r, "GSal"), 100000 + before.TaxDeduct + 500);
    // The total adds the employer's 6000 medical contribution to that gross.
    EXPECT_EQ(Number(r, "TotCostComp"), 100000 + before.TaxDeduct + 500 + 6000);
    EXPECT_EQ(Text(r, "PlusCompCar1"), QString());
    EXPECT_EQ(Text(r, "PlusCompCar2"), QString());
}

TEST_F(SalPackageRecordTest, ASalveroPrintAfterAnAmbrovelOneLeavesNoPackageBehind) {
    // An Ambrovel record with a package is written first, and then a Salvero record over it.
    WrittenAndRead(Calculated(PackageWindow::Ambrovel, PackagePeriod::Monthly,
                              [](auto& s) { s.Input.Package = 20000; }));
    const ReportRecord r = WrittenAndRead(
        Calculated(PackageWindow::Salvero, PackagePeriod::Annual, [](auto& s) { s.Input.NetReq = 100000; }));
    EXPECT_EQ(Text(r, "MonAnn"), QStringLiteral("Salvero Salary Package Calculation : Annual"));
    EXPECT_EQ(Text(r, "MonAnnSal"), QStringLiteral("Net annual salary required"));
    EXPECT_EQ(Number(r, "CostToComp"), 0);
}

// --- The year's own words and lines ---------------------------------------------------------------

struct MembersWords {
    const char* name;
    // The year whose facts the record builder is given.
    const TaxYearFacts* year;
    const char* principal; // PrinMembers
    const char* further;   // BenMembers
};

// A parameterised test with one case per tax year.
class MembersWordsByYear : public ::testing::TestWithParam<MembersWords> {};

// Beside the two counts: the year's tax-free cap a month, or in a year with the credit the credit a month.
TEST_P(MembersWordsByYear, NameTheYearsCapOrCreditAMonth) {
    // A default sheet is enough, because these two wordings depend only on the year.
    const std::vector<StagingField> fields = SalPackageRecord(*GetParam().year, SalPackageSheet{});
    // Returns the named field's text. std::get throws if the field holds a value of another type.
    const auto text = [&fields](const char* name) {
        for (const StagingField& f : fields)
            if (f.name == QLatin1String(name))
                return std::get<QString>(f.value);
        // A missing field fails the test and compares as an empty string.
        ADD_FAILURE() << name;
        return QString();
    };
    EXPECT_EQ(text("PrinMembers"), QLatin1String(GetParam().principal));
    EXPECT_EQ(text("BenMembers"), QLatin1String(GetParam().further));
}

// The first two years print a tax-free cap a month, and the later two print a credit a month.
INSTANTIATE_TEST_SUITE_P(
    Years, MembersWordsByYear,
    ::testing::Values(MembersWords{"Y2009_10", &TaxYear2010, "(R 625pm each)", "(R 380pm each)"},
                      MembersWords{"Y2010_11", &TaxYear2011, "(R 670pm each)", "(R 410pm each)"},
                      MembersWords{"Y2012_13", &TaxYear2013, "(R 230pm credit each)", "(R 154pm credit each)"},
                      MembersWords{"Y2025_26", &TaxYear2026, "(R 364pm credit each)", "(R 246pm credit each)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The value of the year line `name`, or nothing where there is no such line.
std::optional<QVariant> Line(const std::vector<ReportField>& lines, const char* name) {
    // A linear search that returns the first line with the name.
    for (const ReportField& line : lines)
        if (line.name == QLatin1String(name))
            return line.value;
    return std::nullopt;
}

// Unlike Calculated, this takes the year, fills only the input, and takes no cost-to-company
// copies; it is enough for the year lines.
SalPackageSheet CalculatedIn(const TaxYearFacts& year, PackageWindow window, PackagePeriod period,
                             const std::function<void(PackageInput&)>& fill) {
    SalPackageSheet sheet;
    sheet.Window = window;
    sheet.Period = period;
    sheet.Input.Age = 40;
    fill(sheet.Input);
    sheet.Calculated = CalculatePackage(year, window, period, sheet.Input, sheet.Result);
    return sheet;
}

TEST(SalPackageYearLinesTest, NoneIn2009) {
    const SalPackageSheet sheet = CalculatedIn(TaxYear2010, PackageWindow::Ambrovel, PackagePeriod::Monthly,
                                               [](PackageInput& in) { in.Package = 20000; });
    // The 2009/10 facts add no year lines.
    EXPECT_TRUE(SalPackageYearLines(TaxYear2010, sheet).empty());
}

// 2012/13, a year: the credit of two people (2 × R230 × 12), no fringe benefit yet, and the UIF ceilings of
// the twelve months: R12 478 from March to September 2012, R14 872 from October.
TEST(SalPackageYearLinesTest, AnAnnualWindowIn2012PrintsTheCreditAndTheYearsCeiling) {
    const SalPackageSheet sheet = CalculatedIn(TaxYear2013, PackageWindow::Ambrovel, PackagePeriod::Annual,
                                               [](PackageInput& in) {
                                                   in.Package = 300000;
                                                   in.PMems = 2;
                                               });
    const auto lines = SalPackageYearLines(TaxYear2013, sheet);
    EXPECT_EQ(Line(lines, "MedCreditText")->toString(),
              QStringLiteral("Medical scheme fees tax credit (taken off the tax)"));
    EXPECT_EQ(Line(lines, "MedCredit")->toDouble(), 5520);
    EXPECT_FALSE(Line(lines, "FundBenefitText"));
    EXPECT_FALSE(Line(lines, "PayDate")) << "the year's twelve months, no day";
    EXPECT_EQ(Line(lines, "UIFCeilingText")->toString(), QStringLiteral("UIF ceiling used for the year"));
    // This is 7 × 12478 + 5 × 14872 = 87346 + 74360 = 161706.
    EXPECT_EQ(Line(lines, "UIFCeiling")->toDouble(), 7 * 12478 + 5 * 14872);
}

// 2017/18, a month: the employer's 10 % of R40 000 is income, one person's credit, and the month's ceiling
// on the pay date, the year's last day where none was chosen.
TEST(SalPackageYearLinesTest, AMonthlyWindowIn2017PrintsTheFringeBenefitAndThePayDate) {
    const SalPackageSheet sheet = CalculatedIn(TaxYear2018, PackageWindow::Ambrovel, PackagePeriod::Monthly,
                                               [](PackageInput& in) {
                                                   in.Package = 40000;
                                                   in.EmployerPenCont = 10;
                                                   in.PMems = 1;
                                               });
    const auto lines = SalPackageYearLines(TaxYear2018, sheet);
    EXPECT_EQ(Line(lines, "MedCredit")->toDouble(), 303);
    EXPECT_EQ(Line(lines, "FundBenefitText")->toString(),
              QStringLiteral("Employer's pension and provident contributions (fringe benefit)"));
    // 10 % of the 40000 package is 4000.
    EXPECT_EQ(Line(lines, "FundBenefit")->toDouble(), 4000);
    EXPECT_EQ(Line(lines, "PayDateText")->toString(), QStringLiteral("Pay date"));
    EXPECT_EQ(Line(lines, "PayDate")->toString(), QStringLiteral("28/02/2018"));
    EXPECT_EQ(Line(lines, "UIFCeilingText")->toString(), QStringLiteral("UIF monthly ceiling used"));
    EXPECT_EQ(Line(lines, "UIFCeiling")->toDouble(), 14872);
}

// --- The templates, printed ----------------------------------------------------------------------

// The text of a PDF as poppler reads it, one line per printed line; empty when it cannot be read.
QString PdfText(const QString& pdf) {
    // With "-layout" pdftotext keeps the columns, and with "-" as the output name it writes to
    // standard output.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A run longer than 30 seconds or a non-zero exit gives the empty text the tests assert
    // against.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    // The fonts' ligatures ("fi", "ff") come back as one character each: compatibility forms split them.
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// The installed staging table and both templates in a temporary application folder; the printer writes
// a PDF there.
class SalPackagePrintout : public SalPackageRecordTest {
protected:
    // The skip comes before the base SetUp, so nothing is created when pdftotext is not found.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
        SalPackageRecordTest::SetUp();
        // The folder is kept after the test and its path is printed.
        if (qEnvironmentVariableIsSet("SALVERO_KEEP_REPORTS")) { // to look at the printouts
            m_dir.setAutoRemove(false);
            std::cout << "printouts in " << m_dir.path().toStdString() << "\n";
        }
        // Both templates are copied into the folder where Printed looks them up; a failed copy
        // ends the test.
        for (const char* name : {"Salvero.rpt", "Ambrovel.rpt"})
            ASSERT_TRUE(QFile::copy(SourceFile(QLatin1String("resources/") + QLatin1String(name)),
                                    Path(QLatin1String(name))));
        m_printer.setPageSize(QPageSize(QPageSize::A4));
    }

    // Writes the sheet's record and prints it through its window's template; the PDF's text.
    QString Printed(const SalPackageSheet& sheet, const QString& pdf) {
        // The record is written first, because the engine reads it through the staging source on
        // the same path.
        WrittenAndRead(sheet);
        const QString templ = SalPackagePrintoutFor(sheet.Window, sheet.Period).Template;
        // The template name is joined to the folder without its first character.
        engine.SetReportFile(Path(templ.mid(1)));
        // Format and file are set for every print, so each test's PDF goes to its own name.
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(Path(pdf));
        engine.SetDestination(ReportDestination::Printer);
        EXPECT_TRUE(engine.Run());
        // The presenter must have recorded no message during the run.
        EXPECT_TRUE(presenter.messages.empty());
        return PdfText(Path(pdf));
    }

    // The pattern may match anywhere in the text. On failure the message shows the pattern and the
    // whole printout, and patterns ending in \n pin an amount as the last one on its printed line.
    static void ExpectLine(const QString& text, const QString& pattern) {
        EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << pattern.toStdString() << "\n"
                                                                << text.toStdString();
    }

    // Members are constructed in declaration order, and the engine takes the printer, the record
    // source and the presenter, so those three must stay declared above it.
    QPrinter m_printer{QPrinter::HighResolution};
    test::RecordingPresenter presenter;
    StagingRecordSource records{StagingPath()};
    // The year matches the one the record is built for.
    ReportEngine engine{m_printer, records, presenter, salvero::TaxYear2010};
};

TEST_F(SalPackagePrintout, SalveroPrintsThePackageDeductionsCostsAndTotalsSideBySide) {
    const SalPackageSheet sheet = Calculated(PackageWindow::Salvero, PackagePeriod::Monthly, [](auto& s) {
        s.Input.NetReq = 10000;
        s.Input.MedAidContCC = 1000;
        s.Input.PMems = 1;
        s.Input.CompCar = 250000;
        s.Input.EmployeeUIF = 1;
        s.Input.EmployerUIF = 1;
        s.Input.UIFLimit = 12478;
        s.Input.SetOtherExp(0, 1200);
        s.Input.SetOtherExp(2, 350.5);
        // A description with "<" and "&" checks that such characters print as typed.
        s.OtherExpText = {QStringLiteral("Cellphone"), {}, QStringLiteral("Tools <& spares>"), {}};
        s.TaxpayerName = QStringLiteral("Thandi Mokoena");
    });
    const QString text = Printed(sheet, QStringLiteral("salvero.pdf"));
    ASSERT_FALSE(text.isEmpty());
    ExpectLine(text, QStringLiteral("Salvero Salary Package Calculation : Monthly"));
    ExpectLine(text, QStringLiteral("Taxpayer : Thandi Mokoena\\s+Age : 40"));
    ExpectLine(text, QStringLiteral("Net monthly salary required\\s+R 10,000.00\\n"));
    // The car has no cost-to-company amount, so its second column shows R 0.00.
    ExpectLine(text, QStringLiteral("Company car value\\s+R 250,000.00\\s+R 0.00\\n"));
    // Only the employer pays medical aid here, so 0.00 is in the first column and 1,000.00 in the
    // second.
    ExpectLine(text, QStringLiteral("Medical aid contributions\\s+R 0.00\\s+R 1,000.00\\n"));
    // One member with no additional beneficiary caps the tax-free part at 625, below the 1000
    // paid.
    ExpectLine(text, QStringLiteral("first beneficiary : 1 \\(R 625pm each\\)\\s+tax free R 625.00"));
    // Employee and employer UIF are both 1 %, so the same amount appears in both columns.
    ExpectLine(text, QStringLiteral("UIF contribution\\s+R %1\\s+R %1\\n")
                         .arg(QString::fromStdString(FormatMoneyGrouped(sheet.Result.UIFCont))));
    ExpectLine(text, QStringLiteral("Tax deduction \\(PAYE\\)\\s+R %1\\n")
                         .arg(QString::fromStdString(FormatMoneyGrouped(sheet.Result.TaxDeduct))));
    ExpectLine(text, QStringLiteral("Other Expenses :"));
    ExpectLine(text, QStringLiteral("Cellphone\\s+R 1,200.00\\s+R 1,200.00\\n"));
    ExpectLine(text, QStringLiteral("Tools <& spares>\\s+R 350.50\\s+R 350.50\\n"));
    ExpectLine(text, QStringLiteral("Gross salary\\s+R %1\\n")
                         .arg(QString::fromStdString(FormatMoneyGrouped(sheet.Calculated.GrossSal))));
    ExpectLine(text, QStringLiteral("Total cost to company\\s+R %1\\n")
                         .arg(QString::fromStdString(FormatMoneyGrouped(sheet.Calculated.TotCostComp))));
    // PlusCompCar1 and PlusCompCar2 print as one sentence on the page.
    ExpectLine(text,
               QStringLiteral("\\(plus a 'once-off' cost of R 250000 for the company car and this does not "
                              "include fuel, maintenance etc\\)\\."));
}

// An Ambrovel annual package of 500000 with pension funds and a car that has a cost-to-company
// figure.
TEST_F(SalPackagePrintout, AmbrovelPrintsTheTakeHomeAndLeavesOutWhatDoesNotApply) {
    const SalPackageSheet sheet = Calculated(PackageWindow::Ambrovel, PackagePeriod::Annual, [](auto& s) {
        s.Input.Package = 500000;
        s.Input.PensionCont = 7.5;
        s.Input.EmployerPenCont = 10;
        s.Input.CompCar = 250000;
        s.Input.CompCarCC = 60000;
        s.TaxpayerName = QStringLiteral("Pieter van der Merwe");
    });
    const QString text = Printed(sheet, QStringLiteral("ambrovel.pdf"));
    ASSERT_FALSE(text.isEmpty());
    ExpectLine(text, QStringLiteral("Ambrovel Salary Package Calculation : Annual"));
    ExpectLine(text, QStringLiteral("Total package amount\\s+R 500,000.00\\s+R 500,000.00\\n"));
    // Nothing is taken off the pensionable salary here, so 7.5 % and 10 % of 500000 give 37500 and
    // 50000.
    ExpectLine(text, QStringLiteral("Pension fund\\s+R 37,500.00\\s+R 50,000.00\\n"));
    ExpectLine(text, QStringLiteral("Net salary \\(take-home\\)\\s+R %1\\n")
                         .arg(QString::fromStdString(FormatMoneyGrouped(sheet.Calculated.GrossSal))));
    ExpectLine(text, QStringLiteral("Total cost to company\\s+R %1\\n")
                         .arg(QString::fromStdString(FormatMoneyGrouped(sheet.Calculated.TotCostComp))));
    // The car's 60000 cost-to-company hides the once-off line, and no row has another expense.
    EXPECT_FALSE(text.contains(QStringLiteral("once-off"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Other Expenses"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("required"))) << "the package is no salary required";
    // None of a later year's lines in 2009/10.
    for (const char* absent : {"credit", "ceiling", "Pay date", "Employer's pension"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
}

} // namespace
} // namespace salvero
