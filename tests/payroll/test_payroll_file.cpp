// Opening a payroll file: what the path is, the bounds of the reading, the encodings, and the columns a
// run cannot calculate with.
#include "PayrollFixture.h"

#include "payroll/ColumnCheck.h"
#include "payroll/PayrollFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace salvero::payroll {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each test gets its own PayrollFolder, whose dir holds every file the test writes, so paths
// reused across tests or loop turns never meet files from another test.
class PayrollFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = m_folder.dir / name;
        // Binary mode keeps "\r\n" and embedded NUL bytes exactly as given. The temporary stream
        // is flushed and closed at the end of this statement, so the file is complete before its
        // path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    test::PayrollFolder m_folder;
};

// Builds a UTF-16 file's bytes: the byte-order mark for the chosen order, then each code unit
// split into its high and low byte. The high byte comes first for big-endian and the low byte
// first otherwise, so u'i' little-endian gives 'i' then '\0'. A character outside the Basic
// Multilingual Plane is already two units in a u16string, so surrogate pairs need no case of their
// own.
std::string Utf16(const std::u16string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : text) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

// A table of paths that are no payroll file: each refused by what it is, at once, without a byte read
// (the pipe has no writer: opening it for reading would wait for ever).
TEST_F(PayrollFileTest, PathsThatAreNoFileAreRefusedByWhatTheyAre) {
    const fs::path folder = m_folder.dir / "staff.csv";
    // A folder whose name ends in .csv shows that the refusal goes by what the path is, not by its
    // extension.
    fs::create_directory(folder);
    const fs::path fifo = m_folder.dir / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path socketPath = m_folder.dir / "socket.csv";
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // snprintf bounds the copy to sun_path and always terminates it. A socket path longer than
    // sun_path would be cut short and the bind below would not make this path.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    // Binding creates the socket's entry at socketPath on disk; no listen is needed for the path
    // to exist as a socket.
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const struct {
        std::string path;
        FileRefusal refusal;
    } cases[] = {
        {m_folder.dir.string(), FileRefusal::Folder},
        {folder.string(), FileRefusal::Folder},
        {fifo.string(), FileRefusal::Pipe},
        {socketPath.string(), FileRefusal::Socket},
        {"/dev/zero", FileRefusal::Device},
        {"/dev/urandom", FileRefusal::Device},
        {(m_folder.dir / "absent.csv").string(), FileRefusal::CannotOpen},
    };
    for (const auto& c : cases) {
        const PayrollFile file = ReadPayrollFile(c.path);
        EXPECT_EQ(file.refusal, c.refusal) << c.path;
        // A refused path yields an empty header: nothing of it is parsed.
        EXPECT_TRUE(file.table.header.empty()) << c.path;
    }
    ::close(s);
    // The CannotOpen reason carries the operating system's message for a missing file.
    EXPECT_EQ(ReadPayrollFile((m_folder.dir / "absent.csv").string()).reason, "No such file or directory");
}

TEST_F(PayrollFileTest, ReadingIsBoundedAndCancellable) {
    FileReadControl small;
    small.maxBytes = 1000;
    small.maxRows = 3;
    // The 2000-byte body plus its header passes maxBytes 1000, so the whole file is refused rather
    // than cut short.
    EXPECT_EQ(ReadPayrollFile(Write("big.csv", "id;Rem\n" + std::string(2000, '1')), small).refusal,
              FileRefusal::TooLarge);
    // Four data rows against maxRows 3 give TooManyRows.
    EXPECT_EQ(ReadPayrollFile(Write("rows.csv", "id;Rem\n1;1\n2;2\n3;3\n4;4\n"), small).refusal,
              FileRefusal::TooManyRows);
    // An empty line and a line of only delimiters follow three rows; the file still counts 3 rows,
    // at the limit and not over it.
    EXPECT_EQ(ReadPayrollFile(Write("three.csv", "id;Rem\n1;1\n2;2\n3;3\n\n;;\n"), small).refusal,
              FileRefusal::None)
        << "blank rows do not count";
    // MaxPayrollColumns delimiters before "Rem" make MaxPayrollColumns + 1 columns. This call uses
    // the default FileReadControl, so the column limit holds without any control being passed.
    EXPECT_EQ(ReadPayrollFile(Write("wide.csv", std::string(MaxPayrollColumns, ';') + "Rem\n1\n")).refusal,
              FileRefusal::TooManyColumns);

    // The flag is already set when reading starts, so the result must be Cancelled however small
    // the file is.
    std::atomic<bool> cancel{true};
    FileReadControl cancelled;
    cancelled.cancel = &cancel;
    EXPECT_EQ(ReadPayrollFile(Write("staff.csv", "id;Rem\n1;1\n"), cancelled).refusal, FileRefusal::Cancelled);
}

// UTF-16 in either byte order is read as its text (its mark becomes UTF-8's, so a save writes UTF-8 that
// the spreadsheet reads); what is not text in its encoding is refused with the line at fault.
TEST_F(PayrollFileTest, EncodingFromTheByteOrderMark) {
    // The name holds an accented letter and a character needing a surrogate pair, and the lines
    // end in "\r\n", so both conversion paths and the line ending are exercised.
    const std::u16string text = u"id;Name;Rem\r\nE1;Zoë Ndlovu 𝄞;18500\r\n";
    for (const bool bigEndian : {false, true}) {
        const PayrollFile file = ReadPayrollFile(Write("utf16.csv", Utf16(text, bigEndian)));
        ASSERT_EQ(file.refusal, FileRefusal::None) << bigEndian;
        EXPECT_EQ(file.encoding, bigEndian ? FileEncoding::Utf16BigEndian : FileEncoding::Utf16LittleEndian);
        EXPECT_EQ(file.table.header, (std::vector<std::string>{"id", "Name", "Rem"}));
        ASSERT_EQ(file.table.records.size(), 1u);
        EXPECT_EQ(file.table.records[0].fields,
                  (std::vector<std::string>{"E1", "Zo\xC3\xAB Ndlovu \xF0\x9D\x84\x9E", "18500"}));
        EXPECT_EQ(file.table.dialect.delimiter, ';');
        EXPECT_TRUE(file.table.dialect.byteOrderMark);
    }
    // line is the 1-based line reported at fault; 0 means the line is not checked (see the test on
    // c.line below).
    const struct {
        const char* label;
        std::string bytes;
        FileRefusal refusal;
        std::int64_t line;
    } refused[] = {
        {"Latin-1", "id;Name\n1;M\xFCller\n", FileRefusal::NotUtf8, 2},
        {"a NUL byte", "id;Rem\n1;1\n2;\0\n"s, FileRefusal::NotText, 3},
        {"UTF-16 without a mark", std::string("i\0d\0;\0R\0e\0m\0\n\0", 14), FileRefusal::NotText, 1},
        {"a lone surrogate", Utf16(u"id\n", false) + std::string("\x00\xD8", 2), FileRefusal::NotUtf16, 2},
        {"an odd last byte", Utf16(u"id\n1", false) + std::string(1, '\0'), FileRefusal::NotUtf16, 2},
        {"random bytes", [] {
             std::string bytes(4096, '\0');
             std::uint32_t x = 12345;
             for (char& b : bytes) {
                 // A fixed-seed linear congruential step, so the 4096 bytes are the same on every
                 // run.
                 x = x * 1103515245u + 12345u;
                 b = static_cast<char>(x >> 24);
             }
             // Forcing the first byte away from any mark keeps the bytes from being taken as
             // UTF-16.
             bytes[0] = 'x'; // no byte-order mark
             return bytes;
         }(), FileRefusal::NotText, 0},
    };
    for (const auto& c : refused) {
        const PayrollFile file = ReadPayrollFile(Write("refused.csv", c.bytes));
        EXPECT_EQ(file.refusal, c.refusal) << c.label;
        if (c.line) {
            EXPECT_EQ(file.line, c.line) << c.label;
        }
    }
}

TEST(PayrollRunColumns, BlankRowsAreNoEmployees) {
    // Rows of only delimiters, of whitespace and delimiters, and an empty line all drop; only E1
    // and E2 remain, with E2 at index 1.
    std::istringstream in("id;Name;Rem\r\nE1;A;100\r\n;;\r\n \t; ;\r\n\r\nE2;B;200\r\n;;\r\n");
    const CsvTable table = ReadCsvTable(in);
    ASSERT_EQ(table.records.size(), 2u);
    EXPECT_EQ(table.records[1].fields[0], "E2");
}

// Builds a run from CSV text with the named calculator (default "monthly-check") and an empty
// second argument.
PayrollRun RunOf(const std::string& text, const char* calculator = "monthly-check") {
    std::istringstream in(text);
    return PayrollRun(test::CalculatorNamed(calculator), {}, ReadCsvTable(in));
}

// A column the calculator does not know is told with the inputs it may have meant; the employee's
// details are not; a file without any of the calculator's amounts calculates nothing.
TEST(PayrollRunColumns, UnknownColumnsAndWhatTheyMayHaveMeant) {
    const PayrollRun run = RunOf("id;Name;Surname;Department;Age;Remuneration;Trv;bonus;Salary;Colour;;x\r\n"
                                 "1;A;B;C;40;20000;100;5;1;red;;\r\n");
    const std::vector<UnknownColumn> unknown = UnknownColumns(run);
    std::vector<std::pair<std::string, std::vector<std::string>>> told;
    for (const auto& column : unknown)
        told.emplace_back(column.name, column.meant);
    // Listed in header order. The employee details (Name, Surname, Department, Age) and id are
    // absent, and a name with nothing close gets an empty list.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Remuneration", {"Rem"}}, {"Trv", {"Trav"}}, {"bonus", {"Bon"}},
        {"Salary", {"Rem"}},       {"Colour", {}},     {"x", {}},
    };
    EXPECT_EQ(told, expected);
    EXPECT_FALSE(HasAmountColumn(run)) << "Age is no amount";
    EXPECT_TRUE(HasAmountColumn(RunOf("id;Rem\n1;2\n")));
    // Trailing unnamed columns with no values are not reported; the next line shows that one
    // holding a value is.
    EXPECT_TRUE(UnknownColumns(RunOf("id;Rem;;\n1;2;;\n")).size() == 0) << "empty unnamed columns are no word";
    EXPECT_EQ(UnknownColumns(RunOf("id;Rem;\n1;2;3\n")).size(), 1u) << "an unnamed column holding figures is";
    EXPECT_EQ(AmountInputs(test::CalculatorNamed("monthly-check")),
              (std::vector<std::string>{"Rem", "Com", "Bon", "Trav", "Med", "Pen", "RA"}));
}

} // namespace
} // namespace salvero::payroll
