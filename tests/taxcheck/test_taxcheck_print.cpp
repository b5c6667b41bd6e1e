// The four tax checks' printouts: the records their windows write, stored in a freshly installed staging
// database, and each template filled from its table, printed to PDF and read back with pdftotext.
#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "platform/ReportTemplate.h"
#include "store/StagingSchema.h"
#include "taxcheck/TaxCheckPrint.h"
#include "taxrules/DayDate.h"
#include "taxrules/Money.h"

#include "StoreFixture.h"
#include "support/RecordingPresenter.h"
#include "taxrules/TaxYear2010.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>

namespace salvero {
namespace {

// Dereferences the parse result without checking it, so only well-formed dd/mm/yyyy literals may
// be passed. The int it yields is what the S and E fields of the examples hold.
int Day(const char* text) {
    return *ParseDayDate(text);
}

// One set of contribution settings feeds the monthly, weekly and daily examples and the
// calculation in the later weekly test. This keeps the stored records and the figures expected on
// the page in step.
const ContributionSettings kSettings{1.0, 1.0, 1.0, 10000.0};

// Worked examples of the tax checks, calculated by the checks themselves, so that the records carry real
// results.
AnnualCheckValues AnnualExample() {
    AnnualCheckValues v = AnnualCheckValues::ForYear(TaxYear2010);
    v.Age = 40;
    v.Rem = 200000.0;
    v.Med = 5000.0; // below 65: held as 0 after the calculation
    v.S = Day("01/03/2009");
    v.E = Day("31/08/2009");
    // The calculation must not refuse. EXPECT_FALSE reports a refusal but still lets the values
    // come back, so later checks show what was left in them.
    EXPECT_FALSE(CalculateAnnualCheck(TaxYear2010, v));
    return v;
}

MonthlyCheckValues MonthlyExample() {
    MonthlyCheckValues v = MonthlyCheckValues::ForYear(TaxYear2010);
    v.Age = 40;
    v.Rem = 20000.0;
    v.Com = 1000.0;
    v.Trav = 1001.0;
    v.Pen = 1500.0;
    v.S = Day("16/04/2009");
    v.E = Day("30/04/2009");
    // As with the annual example, a refusal here is reported without stopping the test.
    EXPECT_FALSE(CalculateMonthlyCheck(TaxYear2010, v, kSettings));
    return v;
}

WeeklyCheckValues WeeklyExample() {
    WeeklyCheckValues v;
    v.Age = 40;
    v.Rem = 4000.0;
    v.Wn = 5;
    v.Wt = 3;
    EXPECT_FALSE(CalculateWeeklyCheck(TaxYear2010, v, kSettings));
    return v;
}

DailyCheckValues DailyExample() {
    DailyCheckValues v;
    v.Age = 70;
    v.Rem = 800.0;
    v.Bon = 200.0;
    // Age 70 in this example is also why the printed age line may read 70 as well as 40.
    v.Med = 120.0; // from 65 the medical amount counts and prints
    CalculateDailyCheck(TaxYear2010, v, kSettings);
    return v;
}

using RecordOf = std::function<std::vector<StagingField>(const QString& name, PrintLanguage language)>;

// One kind of printout: its table and template, its record of the example above, and the captions it must
// carry, character for character (field, English, Afrikaans).
struct Printout {
    const char* name;
    const char* table;
    const char* templateFile;
    // Called afresh every time, so each record comes from a new calculation of its example for the
    // given employee name and language.
    RecordOf record;
    std::vector<std::tuple<const char*, const char*, const char*>> captions;
    // Language-free texts the printed page must show: figures, dates, day counts.
    std::vector<const char*> onPage;
    // Printed lines that pair a caption with its figure (regular expressions, either language).
    std::vector<const char*> lines = {};
};

// Makes gtest print a Printout parameter by its name alone, rather than dumping the function
// object and vectors.
void PrintTo(const Printout& p, std::ostream* os) {
    *os << p.name;
}

// Captions every tax-check record has.
const std::vector<std::tuple<const char*, const char*, const char*>> kCommonCaptions = {
    {"Age", "Age : ", "Ouderdom : "},
    {"Sal", "Remuneration/salary", "Besoldiging"},
    {"DirFees", "Commissions", "Kommissie"},
    {"Bonus", "Bonus", "Bonus"},
    {"MedExp", "Medical expenses", "Mediese onkoste"},
    {"PenCont", "Allowable pension contributions", "Toelaatbare pension bydrae"},
    {"RACont", "Allowable R/A contributions", "Toelaatbare U/T bydrae"},
    {"EOE", "(E.& O.E.)", "(B.& F.W.)"},
};
// Captions of the monthly, weekly and daily records.
const std::vector<std::tuple<const char*, const char*, const char*>> kContributionCaptions = {
    {"UIFEMPE", "U.I.F. contribution employee", "U.I.F. bydrae werknemer"},
    {"UIFEMPR", "U.I.F. contribution employer", "U.I.F. bydrae werkgewer"},
    {"SDL", "S.D.L.", "S.D.L."},
};

// Appends any number of caption lists in argument order with a fold expression. The lists are
// taken by value and copied into one vector.
template <typename... Lists>
std::vector<std::tuple<const char*, const char*, const char*>> Join(Lists... lists) {
    std::vector<std::tuple<const char*, const char*, const char*>> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

const std::vector<Printout>& Printouts() {
    static const std::vector<Printout> all = {
        {"Annual",
         "IRP5Ann",
         "Annual.rpt",
         [](const QString& n, PrintLanguage l) { return AnnualCheckRecord(AnnualExample(), n, l); },
         Join(kCommonCaptions,
              std::vector<std::tuple<const char*, const char*, const char*>>{
                  {"TypeAM", "Annual Check", "Jaarlikse Inkomste"},
                  {"TravAll", "Travel allowance received", "Reistoelae ontvang"},
                  {"SDate", "Start date", "Begin datum"},
                  {"EDate", "End date", "Eind datum"},
                  {"SITE", "SITE", "SIBW"},
                  {"PAYE", "PAYE", "LBS"},
                  {"Total", "Total", "Total"}}),
         {"01/03/2009", "31/08/2009", "R 200,000.00", "R 526.29", "R 47,294.90", "R 47,821.19"}},
        {"Monthly",
         "IRP5Mon",
         "Monthly.rpt",
         [](const QString& n, PrintLanguage l) { return MonthlyCheckRecord(MonthlyExample(), n, l); },
         Join(kCommonCaptions, kContributionCaptions,
              std::vector<std::tuple<const char*, const char*, const char*>>{
                  {"TypeAM", "Monthly Check", "Maandelikse Inkomste"},
                  {"TravAll", "Travel allowance ", "Reistoelae "},
                  {"SDate", "Start date", "Begin datum"},
                  {"EDate", "End date", "Eind datum"},
                  {"Total", "Total", "Total"}}),
         {"16/04/2009", "30/04/2009", "R 20,000.00", "R 1,000.00", "R 1,001.00", "R 600.60", "R 1,500.00",
          "R 100.00", "R 201.01"}},
        {"Weekly",
         "IRP5Week",
         "Weekly.rpt",
         [](const QString& n, PrintLanguage l) { return WeeklyCheckRecord(WeeklyExample(), n, l); },
         Join(kCommonCaptions, kContributionCaptions,
              std::vector<std::tuple<const char*, const char*, const char*>>{
                  {"TypeAM", "Weekly Check", "Weeklikse Inkomste"},
                  {"TravAll", "Travel allowance ", "Reistoelae ontvang"},
                  {"SDate", "Normal work week", "Normale werk week"},
                  {"EDate", "This work week", "Hierdie werk week"},
                  {"Total", "Total", "Total"}}),
         {"R 4,000.00", "R 892.35", "R 23.08", "R 40.00"},
         {"(Normal work week|Normale werk week) +5\\n", "(This work week|Hierdie werk week) +3\\n"}},
        {"Daily",
         "IRP5Day",
         "Daily.rpt",
         [](const QString& n, PrintLanguage l) { return DailyCheckRecord(DailyExample(), n, l); },
         Join(kCommonCaptions, kContributionCaptions,
              std::vector<std::tuple<const char*, const char*, const char*>>{
                  {"TypeAM", "Daily Check", "Daaglikse Inkomste"},
                  {"TravAll", "Travel allowance ", "Reistoelae "},
                  {"Total", "Tax deduction", "Total"}}),
         {"R 800.00", "R 200.00", "R 120.00", "R 6.00", "R 10.00"}},
    };
    return all;
}

// Indexes a record by field name, and emplace keeps the first value if a name repeats. Callers
// look fields up with at(), so a missing field throws and fails the test instead of reading a
// default.
std::map<QString, StagingValue> ByName(const std::vector<StagingField>& fields) {
    std::map<QString, StagingValue> named;
    for (const StagingField& f : fields)
        named.emplace(f.name, f.value);
    return named;
}

// A non-text value becomes a marker string, so comparing it with an expected caption fails with a
// readable message.
QString Text(const StagingValue& value) {
    const QString* text = std::get_if<QString>(&value);
    return text ? *text : QStringLiteral("<a number>");
}

// A non-number becomes -1.0e300, far from every expected figure, so text where a number belongs
// fails the comparison.
double Number(const StagingValue& value) {
    const double* number = std::get_if<double>(&value);
    return number ? *number : -1.0e300;
}

class TaxCheckRecord : public ::testing::TestWithParam<Printout> {};

// For both languages, the record must have the staging table's columns: same count, same names,
// same order. A field must hold a QString exactly when its column type is Text.
TEST_P(TaxCheckRecord, WritesEveryFieldOfItsTableInTheTablesOrder) {
    const StagingTable* table = FindStagingTable(QString::fromLatin1(GetParam().table));
    ASSERT_NE(table, nullptr);
    for (PrintLanguage language : {PrintLanguage::English, PrintLanguage::Afrikaans}) {
        const std::vector<StagingField> record = GetParam().record(QStringLiteral("A"), language);
        // Stops this test before the loop indexes past the shorter of the two lists.
        ASSERT_EQ(record.size(), table->columns.size());
        for (std::size_t i = 0; i < record.size(); ++i) {
            EXPECT_EQ(record[i].name, table->columns[i].name) << i;
            EXPECT_EQ(std::holds_alternative<QString>(record[i].value),
                      table->columns[i].type == StagingType::Text)
                << record[i].name.toStdString();
        }
    }
}

// Every listed caption must be present and equal its text exactly, leading and trailing spaces
// included, such as "Age : " or "Travel allowance ". Presence is asserted in the English record
// only; a field missing from the Afrikaans one throws from at().
TEST_P(TaxCheckRecord, CarriesTheCaptionsOfTheChosenLanguageCharacterForCharacter) {
    const auto english = ByName(GetParam().record(QStringLiteral("A"), PrintLanguage::English));
    const auto afrikaans = ByName(GetParam().record(QStringLiteral("A"), PrintLanguage::Afrikaans));
    for (const auto& [field, inEnglish, inAfrikaans] : GetParam().captions) {
        ASSERT_TRUE(english.count(QLatin1String(field))) << field;
        EXPECT_EQ(Text(english.at(QLatin1String(field))), QLatin1String(inEnglish)) << field;
        EXPECT_EQ(Text(afrikaans.at(QLatin1String(field))), QLatin1String(inAfrikaans)) << field;
    }
}

// Apart from the caption fields and Employee, whose prefix depends on the language, every value
// must be identical in both languages, so no figure or date may vary with the language. Fields are
// compared by position after each pair of names is asserted equal.
TEST_P(TaxCheckRecord, EnglishAndAfrikaansDifferOnlyInTheCaptions) {
    std::set<QString> captionFields = {QStringLiteral("Employee")};
    for (const auto& caption : GetParam().captions)
        captionFields.insert(QLatin1String(std::get<0>(caption)));
    const auto english = GetParam().record(QStringLiteral("Lindiwe Dube"), PrintLanguage::English);
    const auto afrikaans = GetParam().record(QStringLiteral("Lindiwe Dube"), PrintLanguage::Afrikaans);
    ASSERT_EQ(english.size(), afrikaans.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        ASSERT_EQ(english[i].name, afrikaans[i].name);
        if (!captionFields.count(english[i].name)) {
            EXPECT_EQ(english[i].value, afrikaans[i].value) << english[i].name.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TaxCheck, TaxCheckRecord, ::testing::ValuesIn(Printouts()),
                         [](const auto& info) { return std::string(info.param.name); });

// One expected Employee field: the name given, the language, and the whole text the record must
// hold.
struct EmployeeLine {
    const char* name;
    PrintLanguage language;
    const char* expected;
};

class TaxCheckEmployee : public ::testing::TestWithParam<EmployeeLine> {};

// On all four records, Employee must be the language's prefix followed by the name unchanged. The
// English prefix " For : " starts with a space and the Afrikaans "Vir : " does not, and an empty
// name leaves the bare prefix. Names go in and out through UTF-8, so accented letters must
// survive.
TEST_P(TaxCheckEmployee, FollowsThePrefixOfItsLanguageOnEveryRecord) {
    const EmployeeLine& c = GetParam();
    for (const Printout& p : Printouts()) {
        const auto record = ByName(p.record(QString::fromUtf8(c.name), c.language));
        EXPECT_EQ(Text(record.at(QStringLiteral("Employee"))), QString::fromUtf8(c.expected)) << p.name;
    }
}

// No name generator is passed, so these cases get gtest's numbered names.
INSTANTIATE_TEST_SUITE_P(
    TaxCheck, TaxCheckEmployee,
    ::testing::Values(EmployeeLine{"", PrintLanguage::English, " For : "},
                      EmployeeLine{"", PrintLanguage::Afrikaans, "Vir : "},
                      EmployeeLine{"Sipho Mokoena", PrintLanguage::English, " For : Sipho Mokoena"},
                      EmployeeLine{"Anél du Toit", PrintLanguage::Afrikaans, "Vir : Anél du Toit"}));

TEST(TaxCheckRecordValues, AnnualHoldsTheDatesAsTextAndTheMedicalAmountAsCalculated) {
    const auto record = ByName(AnnualCheckRecord(AnnualExample(), {}, PrintLanguage::English));
    EXPECT_EQ(Text(record.at(QStringLiteral("SDateNum"))), QStringLiteral("01/03/2009"));
    EXPECT_EQ(Text(record.at(QStringLiteral("EDateNum"))), QStringLiteral("31/08/2009"));
    EXPECT_EQ(Number(record.at(QStringLiteral("AgeNum"))), 40.0);
    EXPECT_EQ(Number(record.at(QStringLiteral("MedExpNum"))), 0.0); // age 40: cleared by the calculation
    EXPECT_NEAR(Number(record.at(QStringLiteral("SITENum"))), 526.29, 0.005);
    EXPECT_NEAR(Number(record.at(QStringLiteral("PAYENum"))), 47294.90, 0.005);
    EXPECT_NEAR(Number(record.at(QStringLiteral("TotalNum"))), 47821.19, 0.005);
}

// TravTwo is compared exactly with the product 0.6 × 1001. Storing the whole-rand figure, or
// computing the 60% in another order, would fail here.
TEST(TaxCheckRecordValues, MonthlyCarriesTheWholeAndTheUnroundedTaxableTravelAllowance) {
    const auto record = ByName(MonthlyCheckRecord(MonthlyExample(), {}, PrintLanguage::English));
    EXPECT_EQ(Number(record.at(QStringLiteral("TravOne"))), 1001.0);
    EXPECT_EQ(Number(record.at(QStringLiteral("TravTwo"))), 0.6 * 1001.0); // 600.6, not the 601 on screen
    EXPECT_EQ(Text(record.at(QStringLiteral("SDateNum"))), QStringLiteral("16/04/2009"));
    EXPECT_EQ(Text(record.at(QStringLiteral("EDateNum"))), QStringLiteral("30/04/2009"));
}

// In the weekly record, the date fields carry the day counts Wn and Wt as text, 5 and 3. TotalNum
// is the tax deduction 892.35, the same figure the batch weekly case gives for Wn 5 and Wt 3.
TEST(TaxCheckRecordValues, WeeklyDayRowsHoldTheDayCounts) {
    const auto record = ByName(WeeklyCheckRecord(WeeklyExample(), {}, PrintLanguage::Afrikaans));
    EXPECT_EQ(Text(record.at(QStringLiteral("SDateNum"))), QStringLiteral("5"));
    EXPECT_EQ(Text(record.at(QStringLiteral("EDateNum"))), QStringLiteral("3"));
    EXPECT_NEAR(Number(record.at(QStringLiteral("TotalNum"))), 892.35, 0.005);
}

// The tax deduction is stored at full precision, but UIF and SDL as shown to two decimals. With Wn
// and Wt at 7, the calculated employee UIF is not exactly 23.08. 10000 × 12 / 52 = 2307.69..., 1%
// of which is 23.0769..., and that shows as 23.08.
TEST(TaxCheckRecordValues, TheTaxDeductionIsUnroundedAndTheContributionsAsShown) {
    WeeklyCheckValues v = WeeklyExample();
    v.Wt = v.Wn = 7; // the weekly limit 2 307.69... cuts the UIF base of remuneration 4 000
    ASSERT_FALSE(CalculateWeeklyCheck(TaxYear2010, v, kSettings));
    // If the calculation already gave exactly 23.08, the checks below could not tell a
    // stored-as-shown figure from a stored-as-calculated one, so the case is rejected.
    ASSERT_NE(v.UIFEmployee, 23.08);
    const auto record = ByName(WeeklyCheckRecord(v, {}, PrintLanguage::English));
    EXPECT_EQ(Number(record.at(QStringLiteral("TotalNum"))), v.TaxDeduction);
    EXPECT_EQ(Number(record.at(QStringLiteral("UIFEMPENum"))), 23.08);
    EXPECT_EQ(Number(record.at(QStringLiteral("UIFEMPRNum"))), 23.08);
    EXPECT_EQ(Number(record.at(QStringLiteral("SDLNum"))), 40.0);
}

// One rounding case: an amount and the value AsShownInField must return for it.
struct Shown {
    double amount;
    double inField;
};

class AmountAsShown : public ::testing::TestWithParam<Shown> {};

// Exact equality, so the result must be the double the two-decimal text parses to, not merely
// close to it.
TEST_P(AmountAsShown, IsTheTwoDecimalFieldTextReadBack) {
    EXPECT_EQ(AsShownInField(GetParam().amount), GetParam().inField);
}

INSTANTIATE_TEST_SUITE_P(TaxCheck, AmountAsShown,
                         ::testing::Values(Shown{23.076923076923077, 23.08}, Shown{6.0, 6.0},
                                           Shown{0.004, 0.0}, Shown{-0.004, 0.0}, Shown{1.005, 1.0},
                                           Shown{1234567.895, 1234567.9}, Shown{99999.999, 100000.0}));

// The text of a PDF as poppler reads it; empty when it cannot be read.
QString PdfText(const QString& pdf) {
    QProcess process;
    // -layout keeps words in their page positions so captions and figures stay on shared lines,
    // and "-" sends the text to standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A failure to start, a run past 30 seconds or a nonzero exit all give empty text, which the
    // caller asserts against.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A temporary application folder with fresh databases and the four templates; the program's printer writes
// a PDF there.
class TaxCheckPrintout : public test::StoreFolder,
                         public ::testing::WithParamInterface<std::tuple<Printout, PrintLanguage>> {
protected:
    // Skipping before StoreFolder::SetUp creates nothing when pdftotext is missing. The templates
    // are copied into the folder only after the base setup, which provides Path, and a failed copy
    // stops the test.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
        StoreFolder::SetUp();
        if (qEnvironmentVariableIsSet("SALVERO_KEEP_REPORTS")) { // to look at the printouts
            // Leaves the folder in place after the run so the PDFs can be opened, and prints where
            // it is.
            m_dir.setAutoRemove(false);
            std::cout << "printouts in " << m_dir.path().toStdString() << "\n";
        }
        for (const Printout& p : Printouts()) {
            const QString file = QLatin1String(p.templateFile);
            ASSERT_TRUE(QFile::copy(test::SourceFile(QStringLiteral("resources/") + file), Path(file)))
                << p.name;
        }
        // Page size and PDF output are set once here; the file name is set per test just before
        // the engine runs.
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        m_printer.setOutputFormat(QPrinter::PdfFormat);
    }

    const Printout& Kind() const { return std::get<0>(GetParam()); }
    PrintLanguage Language() const { return std::get<1>(GetParam()); }
    // The kind and language form the file name, for example Annual-en.pdf, so kept printouts of
    // the two languages do not overwrite each other.
    QString Pdf() const {
        return Path(QStringLiteral("%1-%2.pdf")
                        .arg(QLatin1String(Kind().name), Language() == PrintLanguage::English
                                                             ? QStringLiteral("en")
                                                             : QStringLiteral("af")));
    }

    // A high-resolution printer shared with the ReportEngine built in the test.
    QPrinter m_printer{QPrinter::HighResolution};
    // Collects any messages the engine presents; a correct printout must leave it empty.
    test::RecordingPresenter m_presenter;
};

// Stores the record in the staging table, loads the template and checks it reads the same table,
// then prints to PDF and reads the text back. The employee name contains <, > and &, which must
// print literally, as stored.
TEST_P(TaxCheckPrintout, FillsOnePageWithTheCaptionsTheNameAndTheFigures) {
    const Printout& p = Kind();
    const auto record = p.record(QStringLiteral("Thandiwe <Nkosi> & Co"), Language());
    ASSERT_TRUE(WriteStagingRecord(StagingPath(), QLatin1String(p.table), record));

    const QString templateFile = Path(QLatin1String(p.templateFile));
    const ReportTemplateRead read = LoadReportTemplate(templateFile);
    ASSERT_TRUE(read.report) << read.problem.toStdString();
    EXPECT_EQ(read.report->table, QLatin1String(p.table));

    StagingRecordSource records(StagingPath());
    ReportEngine engine(m_printer, records, m_presenter, salvero::TaxYear2010);
    engine.SetReportFile(templateFile);
    engine.SetDestination(ReportDestination::Printer);
    m_printer.setOutputFileName(Pdf());
    ASSERT_TRUE(engine.Run());
    EXPECT_TRUE(m_presenter.messages.empty());

    const QString text = PdfText(Pdf());
    ASSERT_FALSE(text.isEmpty());
    // pdftotext ends each page with a form feed, so exactly one '\f' means the printout fits on
    // one page.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page\n" << text.toStdString();
    // Every caption of the record, the line with the employee and the figures, on the page as stored.
    const bool english = Language() == PrintLanguage::English;
    EXPECT_TRUE(text.contains(english ? QStringLiteral("For : Thandiwe <Nkosi> & Co")
                                      : QStringLiteral("Vir : Thandiwe <Nkosi> & Co")))
        << text.toStdString();
    for (const auto& [field, inEnglish, inAfrikaans] : p.captions) {
        // Trimmed because captions such as "Travel allowance " carry spaces that the laid-out text
        // need not reproduce next to the word.
        const QString caption = QString::fromUtf8(english ? inEnglish : inAfrikaans).trimmed();
        EXPECT_TRUE(text.contains(caption)) << field << ": " << caption.toStdString() << "\n"
                                            << text.toStdString();
    }
    for (const char* shown : p.onPage)
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown << "\n" << text.toStdString();
    for (const char* line : p.lines)
        EXPECT_TRUE(text.contains(QRegularExpression(QLatin1String(line)))) << line << "\n"
                                                                            << text.toStdString();
    // The age caption, any run of spaces, then the example's age, 40 or 70, at the end of its
    // line.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(Age|Ouderdom) : *(40|70)\\n"))))
        << text.toStdString();
}

// Every printout in both languages, giving eight tests with names like AnnualEnglish or
// DailyAfrikaans.
INSTANTIATE_TEST_SUITE_P(TaxCheck, TaxCheckPrintout,
                         ::testing::Combine(::testing::ValuesIn(Printouts()),
                                            ::testing::Values(PrintLanguage::English,
                                                              PrintLanguage::Afrikaans)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == PrintLanguage::English ? "English"
                                                                                       : "Afrikaans");
                         });

// ---- the monthly travel line ----

// A word pdftotext placed on the page, in points from the top left.
struct PlacedWord {
    // Left, top and right edges from pdftotext's bounding box; the bottom edge is not kept.
    QString text;
    double xMin, yMin, xMax;
};

struct PlacedPage {
    double width = 0;
    std::vector<PlacedWord> words;
};

// pdftotext -bbox writes an HTML page listing each word with its box. Regular expressions take the
// first page element's width and every word's coordinates and text. A failed run returns an empty
// page, which the caller asserts against.
PlacedPage PlacedWords(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    PlacedPage page;
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return page;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression pageBox(QStringLiteral("<page width=\"([0-9.]+)\""));
    // Only the first page element is matched, so the width is that of the first page.
    page.width = pageBox.match(html).captured(1).toDouble();
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        page.words.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                              m.captured(3).toDouble()});
    }
    return page;
}

// The travel allowance's line stays one line inside the page's text column, its taxable part clear of the
// amount before it, up to the largest allowance the window takes.
class MonthlyTravelLine : public test::StoreFolder, public ::testing::WithParamInterface<double> {};

// Reprints the monthly example with the parameter as the travel allowance after recalculating it,
// so the taxable part matches. Only the monthly template is copied.
TEST_P(MonthlyTravelLine, StaysOnOneLineInsideItsColumn) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printout back";
    ASSERT_TRUE(QFile::copy(test::SourceFile(QStringLiteral("resources/Monthly.rpt")),
                            Path(QStringLiteral("Monthly.rpt"))));
    MonthlyCheckValues v = MonthlyExample();
    v.Trav = GetParam();
    ASSERT_FALSE(CalculateMonthlyCheck(TaxYear2010, v, kSettings));
    ASSERT_TRUE(WriteStagingRecord(StagingPath(), QLatin1String(MonthlyCheckTable),
                                   MonthlyCheckRecord(v, QStringLiteral("Anna"), PrintLanguage::English)));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path(QStringLiteral("Monthly.pdf")));
    test::RecordingPresenter presenter;
    StagingRecordSource records(StagingPath());
    ReportEngine engine(printer, records, presenter, salvero::TaxYear2010);
    engine.SetReportFile(Path(QStringLiteral("Monthly.rpt")));
    engine.SetDestination(ReportDestination::Printer);
    ASSERT_TRUE(engine.Run());

    const PlacedPage page = PlacedWords(Path(QStringLiteral("Monthly.pdf")));
    ASSERT_FALSE(page.words.empty());
    // The left margin is taken as the smallest left edge of any word, starting from the page
    // width.
    double left = page.width;
    for (const PlacedWord& w : page.words)
        left = std::min(left, w.xMin);
    // The first word that is exactly "%" is taken as the anchor of the travel line.
    const auto percent = std::find_if(page.words.begin(), page.words.end(),
                                      [](const PlacedWord& w) { return w.text == QStringLiteral("%"); });
    ASSERT_NE(percent, page.words.end());
    std::vector<PlacedWord> line;
    // Words whose top lies within 2 points of the anchor's top count as the same printed line.
    for (const PlacedWord& w : page.words)
        if (std::abs(w.yMin - percent->yMin) < 2.0)
            line.push_back(w);
    // Sorted left to right, so the texts read in page order.
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.xMin < b.xMin; });
    QStringList texts;
    for (const PlacedWord& w : line)
        texts << w.text;
    // The expected amounts use the same two-decimal grouping the record's figures are printed
    // with.
    const QString amount = QString::fromStdString(FormatGrouped(v.Trav, 2));
    const QString taxable = QString::fromStdString(FormatGrouped(v.TaxableTravelAllowance, 2));
    // The exact word sequence shows the line neither wrapped nor split. Index 3 is the amount and
    // index 4 the "60" that follows it.
    ASSERT_EQ(texts, (QStringList{"Travel", "allowance", "R", amount, "60", "%", ":", "R", taxable}))
        << "one line";
    // The "60" must start more than 10 points after the amount ends.
    EXPECT_GT(line[4].xMin, line[3].xMax + 10) << "clear of the amount before it";
    // The right limit mirrors the left margin (page width minus left), with half a point allowed.
    EXPECT_LE(line.back().xMax, page.width - left + 0.5) << "inside the right margin";
}

// An ordinary allowance and 99999999, whose long grouped text is the hardest to keep on one line.
INSTANTIATE_TEST_SUITE_P(Allowances, MonthlyTravelLine, ::testing::Values(4000.0, 99999999.0));

} // namespace
} // namespace salvero

int main(int argc, char** argv) {
    // The application object is built before any printing, and it also removes Qt's own options
    // from argv before gtest reads the rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
