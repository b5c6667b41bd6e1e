#include "support/BatchRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A CSV file that names its calculator in a "calculator" column, as a payroll run saves it.
namespace salvero::cli {
namespace {

using test::Batch;

struct ColumnCase {
    const char* name;
    std::vector<std::string> options; // besides --format csv
    const char* input;
    const char* output;
    int status;
};

std::ostream& operator<<(std::ostream& os, const ColumnCase& c) {
    return os << c.name;
}

class BatchCalculatorColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(BatchCalculatorColumn, GivesTheExpectedRows) {
    std::vector<std::string> args{"--format", "csv"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const auto run = Batch(args, GetParam().input);
    EXPECT_EQ(run.out, GetParam().output);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BatchCalculatorColumn,
    ::testing::Values(
        ColumnCase{"NamesTheCalculatorWithoutTheOption",
                   {},
                   "calculator,Age,TaxableIncome\r\ntax-scale,65,150000\r\n",
                   "calculator,Age,TaxableIncome,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\r\n"
                   "tax-scale,65,150000,28260,15156,18504,,\r\n",
                   0},
        // Rows before the first known name wait for it and keep their place; every row must name the
        // file's one calculator.
        ColumnCase{"EveryRowMustNameTheFilesCalculator",
                   {},
                   "id,calculator,TaxableIncome\r\n1,tax-scal,150000\r\n2,tax-scale,150000\r\n"
                   "3,annual-check,1\r\n4,,1\r\n",
                   "id,calculator,TaxableIncome,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\r\n"
                   "1,tax-scal,150000,,,,,\"line 2: unknown calculator \"\"tax-scal\"\" (salvero-calc --list "
                   "names them)\"\r\n"
                   "2,tax-scale,150000,28260,9756,18504,,\r\n"
                   "3,annual-check,1,,,,,\"line 4: the row names calculator \"\"annual-check\"\" but the "
                   "file's calculator is \"\"tax-scale\"\" (one calculator a file)\"\r\n"
                   "4,,1,,,,,\"line 5: no calculator: give one in the \"\"calculator\"\" column or "
                   "--calculator\"\r\n",
                   1},
        // With --calculator an empty cell is that calculator, and another name is the row's error.
        ColumnCase{"TheOptionNamesTheRowsThatNameNone",
                   {"--calculator", "tax-scale"},
                   "calculator;TaxableIncome\nmonthly-check;1\n;100000,5\n",
                   "calculator;TaxableIncome;ScaleTax;RebateForAge;TaxAfterPrimaryRebate;message;error\n"
                   "monthly-check;1;;;;;\"line 2: the row names calculator \"\"monthly-check\"\" but "
                   "--calculator names \"\"tax-scale\"\"\"\n"
                   ";100000,5;18000,09;9756;8244,09;;\n",
                   1},
        // A column of the file's calculator that --keep would pass through unread.
        ColumnCase{"KeepMayNotHideAnInputOfTheNamedCalculator",
                   {"--keep", "Age"},
                   "calculator,Age\ntax-scale,40\n",
                   "calculator,Age,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\n"
                   "tax-scale,40,,,,,line 2: --keep Age: Age is an input of tax-scale\n",
                   1},
        ColumnCase{"NoNamedCalculatorAtAll",
                   {},
                   "calculator,TaxableIncome\nnope,1\n",
                   "calculator,TaxableIncome,message,error\n"
                   "nope,1,,\"line 2: unknown calculator \"\"nope\"\" (salvero-calc --list names them)\"\n",
                   1}));

TEST(BatchCalculatorColumn, NeitherColumnNorOptionIsAUsageError) {
    const auto run = Batch({"--format", "csv"}, "Age,TaxableIncome\n40,1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--format csv needs --calculator NAME or a \"calculator\" column"), std::string::npos)
        << run.err;
}

// A result file, calculator column and all, read back gives the same file.
TEST(BatchCalculatorColumn, ResultFileFedBackGivesTheSameFile) {
    const auto first = Batch({"--format", "csv"}, "calculator;TaxableIncome;Age\r\ntax-scale;132000,01;40\r\n");
    ASSERT_EQ(first.status, 0) << first.out;
    const auto second = Batch({"--format", "csv"}, first.out);
    EXPECT_EQ(second.status, 0) << second.out;
    EXPECT_EQ(second.out, first.out);
}

} // namespace
} // namespace salvero::cli
