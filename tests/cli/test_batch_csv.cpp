#include "support/BatchRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// CSV files as spreadsheet programs save them: the dialects, the pass-through columns and a result file
// fed back in.
namespace salvero::cli {
namespace {

using test::Batch;

struct DialectCase {
    const char* name;
    std::vector<std::string> options; // besides --format csv --calculator tax-scale
    const char* input;
    const char* output;
    int status;
};

std::ostream& operator<<(std::ostream& os, const DialectCase& c) {
    return os << c.name;
}

class BatchCsvDialect : public ::testing::TestWithParam<DialectCase> {};

TEST_P(BatchCsvDialect, GivesTheExpectedRows) {
    std::vector<std::string> args{"--format", "csv", "--calculator", "tax-scale"};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const auto run = Batch(args, GetParam().input);
    EXPECT_EQ(run.out, GetParam().output);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, BatchCsvDialect,
    ::testing::Values(
        // Excel's "CSV UTF-8": the byte-order mark would otherwise be part of the first column's name.
        DialectCase{"ByteOrderMark",
                    {},
                    "\xEF\xBB\xBF"
                    "Age,TaxableIncome\r\n65,150000\r\n",
                    "\xEF\xBB\xBF"
                    "Age,TaxableIncome,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\r\n"
                    "65,150000,28260,15156,18504,,\r\n",
                    0},
        // South African regional settings: semicolons and a decimal comma, read and written back.
        DialectCase{"SemicolonDecimalComma",
                    {},
                    "TaxableIncome;Age\r\n132000,01;40\r\n100000.5;\r\n",
                    "TaxableIncome;Age;ScaleTax;RebateForAge;TaxAfterPrimaryRebate;message;error\r\n"
                    "132000,01;40;23760,002500000002;9756;14004,002500000002;;\r\n"
                    "100000.5;;18000,09;9756;8244,09;;\r\n",
                    0},
        DialectCase{"TabDecimalComma",
                    {},
                    "TaxableIncome\tAge\n100000,5\t65\n",
                    "TaxableIncome\tAge\tScaleTax\tRebateForAge\tTaxAfterPrimaryRebate\tmessage\terror\n"
                    "100000,5\t65\t18000,09\t15156\t8244,09\t\t\n",
                    0},
        // A decimal comma is no thousands separator, nor is a comma decimal in a comma-separated file.
        DialectCase{"GroupedNumberRefused",
                    {},
                    "TaxableIncome;Age\n1.234,5;40\n",
                    "TaxableIncome;Age;ScaleTax;RebateForAge;TaxAfterPrimaryRebate;message;error\n"
                    "1.234,5;40;;;;;\"line 2: TaxableIncome must be a number (a decimal comma or point), not "
                    "\"\"1.234,5\"\"\"\n",
                    1},
        DialectCase{"QuotedCommaInCommaFile",
                    {},
                    "TaxableIncome\n\"100000,5\"\n",
                    "TaxableIncome,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\n"
                    "\"100000,5\",,,,,\"line 2: TaxableIncome must be a number, not \"\"100000,5\"\"\"\n",
                    1},
        DialectCase{"IdPassesThrough",
                    {},
                    "id;TaxableIncome\nSmith, J.;100000\n\"Nel; P\";0\n",
                    "id;TaxableIncome;ScaleTax;RebateForAge;TaxAfterPrimaryRebate;message;error\n"
                    "Smith, J.;100000;18000;9756;8244;;\n"
                    "\"Nel; P\";0;0;9756;0;;\n",
                    0},
        DialectCase{
            "OtherColumnRefused",
            {},
            "Name,TaxableIncome\nJ. Smith,100000\n",
            "Name,TaxableIncome,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\n"
            "J. Smith,100000,,,,,\"line 2: unknown input key \"\"Name\"\" for tax-scale (salvero-calc "
            "--list names the inputs; --keep Name passes the column through)\"\n",
            1},
        DialectCase{"KeptColumns",
                    {"--keep", "Name,Branch"},
                    "Name,TaxableIncome,Branch\nJ. Smith,100000,\n",
                    "Name,TaxableIncome,Branch,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\n"
                    "J. Smith,100000,,18000,9756,8244,,\n",
                    0},
        // Spreadsheets often end rows with an empty column; a value in it is not ignored.
        DialectCase{"UnnamedEmptyColumn",
                    {},
                    "TaxableIncome;Age;\n100000;40;\n100000;40;x\n",
                    "TaxableIncome;Age;ScaleTax;RebateForAge;TaxAfterPrimaryRebate;message;error\n"
                    "100000;40;18000;9756;8244;;\n"
                    "100000;40;;;;;line 3: a value in column 3, which has no name in the header\n",
                    1},
        DialectCase{"ColumnNamedTwice",
                    {},
                    "Age,TaxableIncome,Age\n40,1,41\n",
                    "Age,TaxableIncome,Age,ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\n"
                    "40,1,41,,,,,\"line 2: column \"\"Age\"\" named twice in the header\"\n",
                    1},
        DialectCase{"EmptyInputAnswersTheHeader",
                    {},
                    "",
                    "ScaleTax,RebateForAge,TaxAfterPrimaryRebate,message,error\r\n",
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BatchCsv, ResultFileFedBackGivesTheSameFile) {
    // The monthly check has an input Med and an output Med: the output column is MedResult, so that a
    // spreadsheet (and the tool reading the file again) tells them apart.
    const std::vector<std::string> args{"--format", "csv", "--calculator", "monthly-check", "--display"};
    const auto first = Batch(args, "\xEF\xBB\xBF"
                                   "id;Age;Rem;Trav;Med\r\n"
                                   "emp-1;40;20000;1001;0\r\n"
                                   "emp-2;70;15000;0;1200\r\n"
                                   "emp-3;40;15000,5;0;0\r\n");
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.out, "\xEF\xBB\xBF"
                         "id;Age;Rem;Trav;Med;TaxDeduction;TaxableTravelAllowance;UIFEmployee;UIFEmployer;"
                         "SDL;MedResult;message;error\r\n"
                         "emp-1;40;20000;1001;0;3722,18;601;0,00;0,00;0,00;0;;\r\n"
                         "emp-2;70;15000;0;1200;1417,00;0;0,00;0,00;0,00;1200;;\r\n"
                         "emp-3;40;15000,5;0;0;;;;;;;;line 4: Rem must be a whole number, not 15000,5\r\n");
    const auto again = Batch(args, first.out);
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(again.status, 1);
}

TEST(BatchCsv, KeepMayNotHideAnInputNorAnOutput) {
    for (const char* keep : {"Rem", "TaxDeduction", "MedResult", "error"}) {
        const auto run =
            Batch({"--format", "csv", "--calculator", "monthly-check", "--keep", keep}, "Rem\n1\n");
        EXPECT_EQ(run.status, 2) << keep;
        EXPECT_NE(run.err.find(std::string("--keep ") + keep), std::string::npos) << run.err;
    }
    EXPECT_EQ(Batch({"--keep", "Name"}, "").status, 2); // CSV columns only
}

} // namespace
} // namespace salvero::cli
