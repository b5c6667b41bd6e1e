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
        // A decimal comma is no thousands separator. A comma-separated file of a spreadsheet in a locale of
        // decimal commas quotes its amounts: a comma then followed by other than three digits is decimal.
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
                    "\"100000,5\",18000.09,9756,8244.09,,\n",
                    0},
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
                                   "emp-3;40;15000,555;0;0\r\n");
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.out, "\xEF\xBB\xBF"
                         "id;Age;Rem;Trav;Med;TaxDeduction;TaxableTravelAllowance;UIFEmployee;UIFEmployer;"
                         "SDL;MedResult;message;error\r\n"
                         "emp-1;40;20000;1001;0;3722,18;601;0,00;0,00;0,00;0;;\r\n"
                         "emp-2;70;15000;0;1200;1417,00;0;0,00;0,00;0,00;1200;;\r\n"
                         "emp-3;40;15000,555;0;0;;;;;;;;line 4: Rem takes at most 2 decimals in the range 0 to "
                         "99999999.99, not 15000,555\r\n");
    const auto again = Batch(args, first.out);
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(again.status, 1);
}

// A cell is read as the window's field reads what a clerk types: the same texts give the same figure as
// the plain number, or an error that names the key (and the range, where the number is the fault).
struct CellCase {
    const char* name;
    const char* calculator;
    const char* key;
    char delimiter;
    const char* cell;  // written quoted
    const char* plain; // the same number written plainly, or nullptr when refused
    const char* error; // the row's error when refused
};

std::ostream& operator<<(std::ostream& os, const CellCase& c) {
    return os << c.name;
}

// The output row of a one-column input, less the input cell it repeats.
std::string FiguresOf(const std::string& out, char delimiter) {
    const auto row = out.find('\n') + 1;
    const std::size_t afterCell = out[row] == '"' ? out.find('"', row + 1) + 1 : out.find(delimiter, row);
    return out.substr(afterCell);
}

class BatchCsvCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(BatchCsvCell, ReadsAsTheWindowsFieldDoes) {
    const CellCase& c = GetParam();
    const std::vector<std::string> args{"--format", "csv", "--calculator", c.calculator};
    const std::string header = std::string(c.key) + c.delimiter + "id\n";
    const auto run = Batch(args, header + '"' + c.cell + '"' + c.delimiter + "x\n");
    if (c.plain) {
        const auto plain = Batch(args, header + c.plain + c.delimiter + "x\n");
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(plain.status, 0) << plain.out;
        EXPECT_EQ(FiguresOf(run.out, c.delimiter), FiguresOf(plain.out, c.delimiter));
    } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find(std::string("line 2: ") + c.error), std::string::npos) << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BatchCsvCell,
    ::testing::Values(
        // Whole Rand (the car comparison's present taxable income).
        CellCase{"WholeRandZeroCents", "car-comparison", "PresentTaxableIncome", ';', "100000.00", "100000", nullptr},
        CellCase{"WholeRandSpaces", "car-comparison", "PresentTaxableIncome", ';', "100 000", "100000", nullptr},
        CellCase{"WholeRandSpacesCommaFile", "car-comparison", "PresentTaxableIncome", ',', "100 000", "100000",
                 nullptr},
        CellCase{"WholeRandCommaGroups", "car-comparison", "PresentTaxableIncome", ';', "100,000", "100000",
                 nullptr},
        CellCase{"WholeRandCents", "car-comparison", "PresentTaxableIncome", ';', "45000.50", nullptr,
                 "PresentTaxableIncome must be a whole number, not 45000.50"},
        CellCase{"WholeRandLetters", "car-comparison", "PresentTaxableIncome", ';', "12abc", nullptr,
                 "PresentTaxableIncome must be a whole number, not \"\"12abc\"\""},
        // Rand and cents in every tax check, earnings and deductions alike, in either dialect.
        CellCase{"MonthlyRemCents", "monthly-check", "Rem", ';', "59 900,55", "59900.55", nullptr},
        CellCase{"MonthlyRemCentsCommaFile", "monthly-check", "Rem", ',', "59900,55", "59900.55", nullptr},
        CellCase{"MonthlyRemZeroCents", "monthly-check", "Rem", ';', "100000.00", "100000", nullptr},
        CellCase{"MonthlyMedicalCents", "monthly-check", "Med", ';', "1250,75", "1250.75", nullptr},
        CellCase{"AnnualPensionCents", "annual-check", "Pen", ',', "1,234.50", "1234.5", nullptr},
        CellCase{"WeeklyRACents", "weekly-check", "RA", ';', "99,99", "99.99", nullptr},
        CellCase{"DailyMedicalCents", "daily-check", "Med", ',', "10,01", "10.01", nullptr},
        CellCase{"MonthlyTooLong", "monthly-check", "Rem", ';', "123456789012", nullptr,
                 "Rem is 123456789012, outside the range 0 to 99999999.99"},
        // Rand and cents (the weekly check's remuneration).
        CellCase{"CentsDecimalComma", "weekly-check", "Rem", ';', "1234,56", "1234.56", nullptr},
        CellCase{"CentsPoint", "weekly-check", "Rem", ',', "45000.50", "45000.5", nullptr},
        CellCase{"CentsCommaFileDecimalComma", "weekly-check", "Rem", ',', "1234,56", "1234.56", nullptr},
        CellCase{"CentsCommaFileThousands", "weekly-check", "Rem", ',', "1,234", "1234", nullptr},
        CellCase{"CentsTooMany", "weekly-check", "Rem", ';', "12.345", nullptr,
                 "Rem takes at most 2 decimals in the range 0 to 9999999.99, not 12.345"},
        CellCase{"CentsMinus", "weekly-check", "Rem", ';', "-250", nullptr,
                 "Rem is -250, outside the range 0 to 9999999.99"},
        CellCase{"CentsPlus", "weekly-check", "Rem", ';', "+250", nullptr,
                 "Rem must be written without a sign in the range 0 to 9999999.99, not +250"},
        CellCase{"CentsExponent", "weekly-check", "Rem", ';', "1e5", nullptr,
                 "Rem must be written out in digits, without an exponent in the range 0 to 9999999.99, not "
                 "1e5"},
        CellCase{"CentsLetters", "weekly-check", "Rem", ';', "12abc", nullptr,
                 "Rem must be a number (a decimal comma or point), not \"\"12abc\"\""},
        // Dates in every form a clerk types one.
        CellCase{"DateEightDigits", "monthly-check", "S", ';', "01032009", "01/03/2009", nullptr},
        CellCase{"DateOneDigits", "monthly-check", "S", ',', "1/3/2009", "01/03/2009", nullptr},
        CellCase{"DateDashes", "monthly-check", "S", ';', "01-03-2009", "01/03/2009", nullptr},
        CellCase{"DatePoints", "monthly-check", "S", ',', "1.3.2009", "01/03/2009", nullptr},
        CellCase{"DateTwoDigitYear", "monthly-check", "S", ';', "1/3/09", nullptr,
                 "S must be a date written dd/mm/yyyy, not \"\"1/3/09\"\""},
        CellCase{"DateMixedSeparators", "monthly-check", "S", ';', "01/03-2009", nullptr,
                 "S must be a date written dd/mm/yyyy, not \"\"01/03-2009\"\""},
        // Percentages of the package windows (three decimals), an age, a count of days.
        CellCase{"PercentDecimalComma", "salvero-monthly", "PensionCont", ';', "15,5", "15.5", nullptr},
        CellCase{"PercentThreeDecimalsComma", "salvero-monthly", "PensionCont", ';', "1,234", "1.234",
                 nullptr},
        CellCase{"PercentTooHigh", "salvero-monthly", "PensionCont", ';', "150", nullptr,
                 "PensionCont is 150, outside the range 0 to 100"},
        CellCase{"PercentFourDecimals", "salvero-monthly", "PensionCont", ';', "12.3456", nullptr,
                 "PensionCont takes at most 3 decimals in the range 0 to 100, not 12.3456"},
        CellCase{"AgeTooHigh", "monthly-check", "Age", ';', "1000", nullptr,
                 "Age is 1000, outside the range 0 to 999"},
        CellCase{"DaysTooMany", "weekly-check", "Wn", ';', "8", nullptr,
                 "Wn is 8, outside the range 0 to 7"}),
    [](const auto& info) { return std::string(info.param.name); });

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
