/*
 * Checks the report template code from both ends. The printers turn numbers into money, count and
 * percent text. FillReportTemplate replaces {{Field:form}} placeholders and {{#Field}}…{{/Field}}
 * parts with values from a ReportRecord. It either returns html or leaves html empty and gives a
 * problem naming the file and the fault. ParseReportTemplate reads the header line that names the
 * table a template belongs to.
 */
#include "platform/ReportTemplate.h"

#include <gtest/gtest.h>

namespace salvero {
namespace {

// One row of the format table: a number, its expected money text and its expected count text.
struct Formatted {
    double value;
    const char* money;
    const char* count;
};

// Lets gtest name a failing case by its number instead of dumping the raw struct bytes.
void PrintTo(const Formatted& c, std::ostream* os) {
    *os << c.value;
}

class FigureFormats : public ::testing::TestWithParam<Formatted> {};

TEST_P(FigureFormats, MoneyHasTwoDecimalsAndGroupsCountsAreWhole) {
    EXPECT_EQ(PrintedMoney(GetParam().value), QLatin1String(GetParam().money));
    EXPECT_EQ(PrintedCount(GetParam().value), QLatin1String(GetParam().count));
}

INSTANTIATE_TEST_SUITE_P(Report, FigureFormats,
                         ::testing::Values(Formatted{0, "0.00", "0"},                  //
                                           Formatted{4, "4.00", "4"},                  //
                                           Formatted{12000, "12,000.00", "12,000"},    //
                                           Formatted{999.5, "999.50", "999.5"},        //
                                           Formatted{100000, "100,000.00", "100,000"}, //
                                           Formatted{1234567.891, "1,234,567.89", "1,234,567.891"},
                                           Formatted{-1000, "-1,000.00", "-1,000"}, //
                                           Formatted{-123456.5, "-123,456.50", "-123,456.5"},
                                           Formatted{-0.001, "0.00", "-0.001"}, //
                                           // An exact half goes away from zero, as Qt shows it in the
                                           // windows' fields, so paper and screen agree.
                                           Formatted{0.125, "0.13", "0.125"},
                                           Formatted{-0.125, "-0.13", "-0.125"},
                                           // 1.005 is stored a hair below the half.
                                           Formatted{1.005, "1.00", "1.005"}));

// A percentage prints the year's published rate, not the hair a product with 100 leaves beside it.
struct Percent {
    // The number handed to PrintedPercent, already multiplied by 100 where it comes from a rate.
    double value;
    const char* printed;
};

void PrintTo(const Percent& c, std::ostream* os) {
    *os << c.value;
}

class PercentFormat : public ::testing::TestWithParam<Percent> {};

TEST_P(PercentFormat, HasAtMostFourDecimalsAndNoTrailingZeros) {
    EXPECT_EQ(PrintedPercent(GetParam().value), QLatin1String(GetParam().printed));
}

// Rounding is to four places, so 12.34567 becomes 12.3457. -0.00001 rounds to zero and prints "0",
// with no minus sign.
INSTANTIATE_TEST_SUITE_P(Report, PercentFormat,
                         ::testing::Values(Percent{0.035 * 100.0, "3.5"}, Percent{0.0325 * 100.0, "3.25"},
                                           Percent{0.8 * 100.0, "80"}, Percent{0.15 * 100.0, "15"},
                                           Percent{0, "0"}, Percent{12.34567, "12.3457"},
                                           Percent{1000, "1000"}, Percent{-7.5, "-7.5"},
                                           Percent{-0.00001, "0"}));

// A record with two text fields (TPName, Furniture) and two numbers (Salary, Rooms). The tests add
// or change fields on it.
ReportRecord CompanyHouse(const QString& name) {
    return ReportRecord{{{QStringLiteral("TPName"), name},
                         {QStringLiteral("Salary"), 100000.0},
                         {QStringLiteral("Rooms"), 4.0},
                         {QStringLiteral("Furniture"), QStringLiteral("Furnished accomodation")}}};
}

// Every template here belongs to table "CompHouse", and the refusal messages quote that name.
ReportTemplate Body(const QString& body) {
    return {QStringLiteral("CompHouse"), body};
}

// Spaces inside the braces are allowed. A number with no form prints like a count, and ":text"
// prints text as it is.
TEST(ReportFill, PutsEachValueInItsForm) {
    const ReportFill fill = FillReportTemplate(
        Body(QStringLiteral(
            "<p>{{TPName}}|{{ Salary:money }}|{{Rooms:count}}|{{Rooms}}|{{Furniture:text}}</p>")),
        CompanyHouse(QStringLiteral("Thandi")), QStringLiteral("t.rpt"));
    ASSERT_TRUE(fill.html) << fill.problem.toStdString();
    EXPECT_EQ(*fill.html, QStringLiteral("<p>Thandi|100,000.00|4|4|Furnished accomodation</p>"));
}

// Rooms is a number, so only TPName, the text field, is named in the problem. One bad placeholder
// refuses the whole fill and gives no html at all.
TEST(ReportFill, APercentageOfTextIsRefused) {
    const ReportFill fill =
        FillReportTemplate(Body(QStringLiteral("{{Rooms:percent}} {{TPName:percent}}")),
                           CompanyHouse(QStringLiteral("Thandi")), QStringLiteral("t.rpt"));
    EXPECT_FALSE(fill.html);
    EXPECT_TRUE(fill.problem.contains(QStringLiteral("TPName"))) << fill.problem.toStdString();
}

// Only an exact zero is left blank. Salary prints in full, and -0.5 still prints as "-0.50".
TEST(ReportFill, AnAmountThatMayBeBlankPrintsNothingForZero) {
    ReportRecord record = CompanyHouse(QStringLiteral("x"));
    record.fields.push_back({QStringLiteral("Rent"), 0.0});
    record.fields.push_back({QStringLiteral("Amount"), -0.5});
    const ReportFill fill = FillReportTemplate(
        Body(QStringLiteral("[{{Salary:moneyorblank}}][{{Rent:moneyorblank}}][{{Amount:moneyorblank}}]")),
        record, QStringLiteral("t.rpt"));
    ASSERT_TRUE(fill.html) << fill.problem.toStdString();
    EXPECT_EQ(*fill.html, QStringLiteral("[100,000.00][][-0.50]"));
}

// A part is dropped for a zero number (Rent) and for an empty string (Power). The newline inside
// the kept TPName part is kept, and spaces are allowed in the opening marker.
TEST(ReportFill, APartPrintsOnlyWhenItsFieldHoldsSomething) {
    ReportRecord record = CompanyHouse(QStringLiteral("Thandi"));
    record.fields.push_back({QStringLiteral("Rent"), 0.0});
    record.fields.push_back({QStringLiteral("Power"), QString()});
    const ReportFill fill = FillReportTemplate(
        Body(QStringLiteral(
            "<p>{{#TPName}}Name: {{TPName}}\n{{/TPName}}|{{#Rent}}rent {{Rent:money}}{{/Rent}}|"
            "{{#Power}}power{{/Power}}|{{# Salary }}{{Salary:money}}{{/Salary}}</p>")),
        record, QStringLiteral("t.rpt"));
    ASSERT_TRUE(fill.html) << fill.problem.toStdString();
    EXPECT_EQ(*fill.html, QStringLiteral("<p>Name: Thandi\n|||100,000.00</p>"));
}

// The five HTML-special characters are all escaped, the single quote as "&#39;", while the
// template's own markup is left as written.
TEST(ReportFill, EscapesEveryValueSoItPrintsAsTyped) {
    const ReportFill fill = FillReportTemplate(Body(QStringLiteral("<b>{{TPName}}</b>")),
                                               CompanyHouse(QStringLiteral("<b>Smith</b> & 'Sons' \"Ltd\"")),
                                               QStringLiteral("t.rpt"));
    ASSERT_TRUE(fill.html);
    EXPECT_EQ(*fill.html,
              QStringLiteral("<b>&lt;b&gt;Smith&lt;/b&gt; &amp; &#39;Sons&#39; &quot;Ltd&quot;</b>"));
}

// A value is put in once and not read again, so braces inside it print as typed.
TEST(ReportFill, AValueLookingLikeAPlaceholderIsNotExpanded) {
    const ReportFill fill =
        FillReportTemplate(Body(QStringLiteral("{{TPName}} {{Rooms:count}}")),
                           CompanyHouse(QStringLiteral("{{Salary}}")), QStringLiteral("t.rpt"));
    ASSERT_TRUE(fill.html);
    EXPECT_EQ(*fill.html, QStringLiteral("{{Salary}} 4"));
}

// A template body that must be refused: the test name, the body, and words its problem must
// contain.
struct BadTemplate {
    const char* name;
    const char* body;
    const char* words;
};

void PrintTo(const BadTemplate& c, std::ostream* os) {
    *os << c.name;
}

class BadTemplateBody : public ::testing::TestWithParam<BadTemplate> {};

// The path given to the fill has to appear in the problem, so the user can tell which file is at
// fault.
TEST_P(BadTemplateBody, IsRefusedNamingTheFileAndTheFault) {
    const ReportFill fill =
        FillReportTemplate(Body(QLatin1String(GetParam().body)), CompanyHouse(QStringLiteral("x")),
                           QStringLiteral("/app/comphosE.rpt"));
    EXPECT_FALSE(fill.html);
    EXPECT_TRUE(fill.problem.contains(QStringLiteral("/app/comphosE.rpt"))) << fill.problem.toStdString();
    EXPECT_TRUE(fill.problem.contains(QLatin1String(GetParam().words))) << fill.problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Report, BadTemplateBody,
    ::testing::Values(
        BadTemplate{"FieldNotInTable", "{{Rate:money}}", "\"Rate\", which the table \"CompHouse\""},
        BadTemplate{"UnknownForm", "{{Salary:currency}}", "unknown form \"currency\""},
        BadTemplate{"TextAsAmount", "{{Furniture:money}}", "holds text"},
        BadTemplate{"BrokenPlaceholder", "{{Salary:money} and more",
                    "not closed on line 2: \"{{Salary:money} and more\""},
        BadTemplate{"UnclosedBeforeAGoodOne", "<p>\n{{Salary:money <b>{{TPName}}</b>",
                    "not closed on line 3: \"{{Salary:money <b>"},
        BadTemplate{"BrokenAfterAGoodOne", "{{Salary}}\n{{ 1x }}", "not understood on line 3: \"{{ 1x }}\""},
        BadTemplate{"PartNeverClosed", "{{#Salary}}{{Salary}}", "not understood"},
        BadTemplate{"PartForAFieldNotInTable", "{{#Rate}}x{{/Rate}}", "part for the field \"Rate\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The header is an HTML comment on the very first line. The body is everything after that line.
TEST(ReportTemplateHeader, NamesTheTableOnItsFirstLine) {
    const ReportTemplateRead read =
        ParseReportTemplate(QStringLiteral("<!-- salvero-report table: IRP5Mon -->\n<p>{{TypeAM}}</p>\n"),
                            QStringLiteral("Monthly.rpt"));
    ASSERT_TRUE(read.report);
    EXPECT_EQ(read.report->table, QStringLiteral("IRP5Mon"));
    EXPECT_EQ(read.report->body, QStringLiteral("<p>{{TypeAM}}</p>\n"));
}

// Four texts are refused: one with no header, an empty one, a header with more after the table
// name, and a header that is not on the first line.
TEST(ReportTemplateHeader, ATemplateWithoutItIsRefused) {
    for (const char* text : {"<p>{{TypeAM}}</p>", "", "<!-- salvero-report table: IRP5Mon; DROP -->\n<p/>",
                             "\n<!-- salvero-report table: IRP5Mon -->\n"}) {
        const ReportTemplateRead read =
            ParseReportTemplate(QLatin1String(text), QStringLiteral("Monthly.rpt"));
        EXPECT_FALSE(read.report) << text;
        EXPECT_TRUE(read.problem.contains(QStringLiteral("Monthly.rpt")));
    }
}

} // namespace
} // namespace salvero
