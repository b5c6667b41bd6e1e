#include "PayrollFixture.h"
#include "shell/ShellFixture.h"
#include "payroll/PayrollPrint.h"
#include "payroll/PayrollRun.h"
#include "taxrules/TaxYear2022.h"
#include "taxrules/TaxYear2025.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <variant>

namespace salvero::payroll {
namespace {

using test::PayrollFolder;

// The value of a year line Print all hands the report beside the record, or an empty QVariant.
QVariant YearLine(const Printout& printout, const char* name) {
    for (const ReportField& line : printout.yearLines)
        if (line.name == QLatin1String(name))
            return line.value;
    return {};
}

QVariant StagedField(const Printout& printout, const char* name) {
    for (const auto& field : printout.fields)
        if (field.name == QLatin1String(name))
            return std::holds_alternative<double>(field.value) ? QVariant(std::get<double>(field.value))
                                                               : QVariant(std::get<QString>(field.value));
    return {};
}

// The printout of the one employee of a run of `calculator` in `year`, calculated as the window calculates.
std::optional<Printout> OnlyRowPrintout(const TaxYearFacts& year, const char* calculator, const std::string& csv) {
    PayrollFolder folder;
    std::istringstream in(csv);
    PayrollRun run(*calculators::CalculatorsFor(year).Find(calculator), folder.settings, ReadCsvTable(in));
    run.CalculateAll();
    EXPECT_EQ(run.RowsWithError(), 0u);
    return RowPrintout(run, 0, PrintLanguage::English);
}

// A row's printout carries what the window prints for the year: a package paid in May 2021 takes May's
// ceiling (R14 872, not June's R17 712) in its figures and says so; a tax check in 2024/25 names the people
// on the scheme and their credit.
TEST(PayrollPrintAll, LaterYearsPrintTheRowsOwnYearLines) {
    test::EnsureApplication(); // the printout's words come through the translator
    const auto printed = OnlyRowPrintout(TaxYear2022, "salvero-monthly",
                                         "calculator,Name,Age,NetReq,PayDate\nsalvero-monthly,Ann,40,20000,31/05/2021\n");
    ASSERT_TRUE(printed);
    EXPECT_EQ(YearLine(*printed, "UIFCeiling").toDouble(), 14872.0);
    EXPECT_EQ(YearLine(*printed, "PayDate").toString(), QStringLiteral("31/05/2021"));
    EXPECT_DOUBLE_EQ(StagedField(*printed, "UIFCont").toDouble(), 148.72);

    const auto monthly = OnlyRowPrintout(TaxYear2025, "monthly-check",
                                         "calculator,Name,Rem,Pen,MedMembers\nmonthly-check,Bob,30000,3000,1\n");
    ASSERT_TRUE(monthly);
    EXPECT_EQ(YearLine(*monthly, "MedMembers").toString(), QStringLiteral("1"));
    EXPECT_EQ(YearLine(*monthly, "MedCredit").toDouble(), 4368.0);
    EXPECT_EQ(YearLine(*monthly, "UIFCeiling").toDouble(), 17712.0);
}

} // namespace
} // namespace salvero::payroll
