/*
 * Writes a payroll run as an xlsx workbook with libxlsxwriter and hands it to SafeSave, which puts
 * the file in place only on Commit. SaveWorkbook lays out a header, one sheet row per run row, a
 * totals row and, when the run has one, the employer's summary; InputNumber decides which input
 * cells become numbers. Where memfd_create works, the library writes to an in-memory file.
 * Otherwise it writes straight to the save's temporary file. FileBytes reads the finished bytes
 * back and WholeArchive checks them before they are written and committed. After Begin, every
 * failure either abandons the save or answers the save's own failure.
 */
#include "payroll/PayrollWorkbook.h"

#include "calculators/FigureText.h"
#include "calculators/InputValues.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace salvero::payroll {
namespace {

// A cell's number where the input column holds one as the run reads it (a date stays text).
std::optional<double> InputNumber(const PayrollRun& run, const RunColumn& column, const std::string& cell) {
    // Only filled input columns can hold a number; result columns and empty cells give nothing.
    if (column.role != ColumnRole::Input || cell.empty())
        return std::nullopt;
    const calculators::InputSpec& spec = run.Calculator().inputs[column.input];
    // Amount and Whole inputs are the only kinds made into numbers; any other kind, such as a
    // date, is written as text.
    if (spec.kind != calculators::InputKind::Amount && spec.kind != calculators::InputKind::Whole)
        return std::nullopt;
    double number = 0.0;
    // The run's dialect decides whether a comma is the decimal mark. A true answer from
    // NumberFromText leaves the cell as text, so a number comes only from a reading it accepts.
    if (calculators::NumberFromText(spec, cell, run.Dialect().decimalComma, number))
        return std::nullopt;
    return number;
}

// Whether the bytes end as a whole zip archive does: its end record last (the workbook has no archive
// comment), the central directory right before it. The library does not tell of every write that failed: an
// archive cut short fails here.
bool WholeArchive(std::string_view archive) {
    // With no archive comment the end record is exactly 22 bytes, so it must be the last 22 bytes
    // of the archive.
    constexpr std::size_t EndRecordBytes = 22;
    if (archive.size() < EndRecordBytes)
        return false;
    const auto* end = reinterpret_cast<const unsigned char*>(archive.data() + archive.size() - EndRecordBytes);
    // Reads the little-endian 32-bit field at offset `at` in the end record.
    const auto number = [&](int at) {
        return std::uint32_t{end[at]} | std::uint32_t{end[at + 1]} << 8 | std::uint32_t{end[at + 2]} << 16 |
               std::uint32_t{end[at + 3]} << 24;
    };
    const std::uint32_t signature = 0x06054b50;
    // Example: a 1,000-byte archive whose directory starts at 900 and spans 78 bytes passes, since
    // 900 + 78 + 22 = 1,000; the same archive cut to 990 bytes fails.
    const std::size_t directoryBytes = number(12), directoryAt = number(16);
    return number(0) == signature && directoryAt + directoryBytes + EndRecordBytes == archive.size();
}

// A file that cannot be opened gives an empty string, which WholeArchive then rejects.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A full disk or a failing one, as the system told the library.
bool DiskError(int error) {
    // These errno values are answered as a system failure carrying that errno; any other leaves
    // the library's own message to speak.
    return error == ENOSPC || error == EDQUOT || error == EFBIG || error == EIO || error == EROFS ||
           error == EACCES || error == EPERM;
}

} // namespace

std::optional<WorkbookProblem> SaveWorkbook(const PayrollRun& run, const std::string& path,
                                           const WorkbookWords& words) {
    // Begin must succeed before anything is written; its failure is answered as is, with no
    // library words.
    SafeSave save(path);
    if (!save.Begin())
        return WorkbookProblem{save.Failure(), {}};
    // The library writes the workbook by a file name, and does not check each of its writes: it writes into
    // a file in memory, whose bytes then go to the file through the safe save's checked writes. (Without
    // one, it writes the safe save's temporary itself.)
    const int memory = ::memfd_create("salvero-workbook", MFD_CLOEXEC);
    // Closes the in-memory file on every return, the early ones included; a failed memfd_create
    // (-1) is left alone.
    const struct Closer {
        int fd;
        ~Closer() {
            if (fd >= 0)
                ::close(fd);
        }
    } closer{memory};
    // The /proc/self/fd name lets the library open the in-memory file by path; without it the
    // library writes the save's temporary file itself, which Commit then uses as it is.
    const std::string scratch = memory >= 0 ? "/proc/self/fd/" + std::to_string(memory) : save.TemporaryPath();
    lxw_workbook* book = workbook_new(scratch.c_str());
    if (!book)
        return WorkbookProblem{SaveFailure{SaveFailure::Reason::System, errno != 0 ? errno : ENOMEM}, {}};
    lxw_worksheet* sheet = workbook_add_worksheet(book, words.sheet.c_str());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* money = workbook_add_format(book);
    format_set_num_format(money, "#,##0.00");
    lxw_format* moneyBold = workbook_add_format(book);
    format_set_num_format(moneyBold, "#,##0.00");
    format_set_bold(moneyBold);
    lxw_format* whole = workbook_add_format(book);
    format_set_num_format(whole, "0");

    const auto& columns = run.Columns();
    const auto& calc = run.Calculator();
    // Output columns follow the run's own columns. Example: 3 run columns and 2 outputs put the
    // outputs in columns 3 and 4, the message in 5 and the error in 6.
    const auto firstOutput = static_cast<lxw_col_t>(columns.size());
    lxw_col_t col = 0;
    for (const auto& column : columns)
        worksheet_write_string(sheet, 0, col++, column.name.c_str(), bold);
    for (std::size_t i = 0; i < calc.outputs.size(); ++i)
        worksheet_write_string(sheet, 0, col++, calculators::CsvOutputName(calc, i).c_str(), bold);
    worksheet_write_string(sheet, 0, col++, "message", bold);
    worksheet_write_string(sheet, 0, col++, "error", bold);
    // Compared with another year: each compared figure in that year and its difference, then that year's
    // error, as the CSV file has them.
    const std::vector<std::size_t> compared = run.ComparedOutputs();
    // With the example above and two compared outputs, the pairs (figure, difference) take columns
    // 7–8 and 9–10, and the compare error takes 11.
    const auto firstCompare = col;
    if (run.Compare()) {
        for (const std::size_t i : compared) {
            worksheet_write_string(sheet, 0, col++, run.CompareColumnName(i).c_str(), bold);
            worksheet_write_string(sheet, 0, col++, run.DifferenceColumnName(i).c_str(), bold);
        }
        worksheet_write_string(sheet, 0, col++, run.CompareErrorColumnName().c_str(), bold);
    }
    // Keeps row 0, the header, in view while scrolling.
    worksheet_freeze_panes(sheet, 1, 0);
    // col is at least 2 here, because message and error are always written, so col - 1 cannot
    // wrap; every used column gets width 14.
    worksheet_set_column(sheet, 0, static_cast<lxw_col_t>(col - 1), 14, nullptr);

    lxw_row_t r = 1;
    // r runs one ahead of row because the header takes sheet row 0.
    for (std::size_t row = 0; row < run.RowCount(); ++row, ++r) {
        const RunRow& data = run.Rows()[row];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string& cell = data.cells[c];
            // Empty cells stay blank instead of being written as empty strings.
            if (cell.empty())
                continue;
            if (const auto number = InputNumber(run, columns[c], cell)) {
                const bool isWhole = calc.inputs[columns[c].input].kind == calculators::InputKind::Whole;
                // Whole inputs get the integer format "0"; amounts get the two-decimal money
                // format.
                worksheet_write_number(sheet, r, static_cast<lxw_col_t>(c), *number, isWhole ? whole : money);
            } else {
                worksheet_write_string(sheet, r, static_cast<lxw_col_t>(c), cell.c_str(), nullptr);
            }
        }
        for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
            const auto out = static_cast<lxw_col_t>(firstOutput + i);
            // A figure is written as a number; otherwise the shown text is written as a string,
            // and nothing is written when that text is empty.
            if (const auto figure = run.ShownFigure(row, i))
                worksheet_write_number(sheet, r, out, *figure, money);
            else if (const std::string text = run.ShownOutput(row, i); !text.empty())
                worksheet_write_string(sheet, r, out, text.c_str(), nullptr);
        }
        const auto messageColumn = static_cast<lxw_col_t>(firstOutput + calc.outputs.size());
        // A row with an error shows only the error; its message, if any, is dropped.
        if (!data.result.error && data.result.message)
            worksheet_write_string(sheet, r, messageColumn, data.result.message->c_str(), nullptr);
        if (data.result.error)
            worksheet_write_string(sheet, r, messageColumn + 1, data.result.error->c_str(), nullptr);
        if (run.Compare()) {
            auto at = firstCompare;
            for (const std::size_t i : compared) {
                if (const auto other = run.CompareFigure(row, i))
                    worksheet_write_number(sheet, r, at, *other, money);
                if (const auto difference = run.Difference(row, i))
                    worksheet_write_number(sheet, r, at + 1, *difference, money);
                // Each compared output owns two columns, so the position moves by 2 even when
                // either cell stayed empty.
                at += 2;
            }
            // The other year's error appears only when the row has no error of its own.
            if (data.compare.error && !data.result.error)
                worksheet_write_string(sheet, r, at, data.compare.error->c_str(), nullptr);
        }
    }

    // After the loop r is the row just below the last run row, so the totals follow the data
    // directly; outputs with no total stay blank.
    worksheet_write_string(sheet, r, 0, words.total.c_str(), bold);
    for (std::size_t i = 0; i < calc.outputs.size(); ++i)
        if (const auto total = run.Total(i))
            worksheet_write_number(sheet, r, static_cast<lxw_col_t>(firstOutput + i), *total, moneyBold);
    if (run.Compare()) {
        auto at = firstCompare;
        for (const std::size_t i : compared) {
            if (const auto total = run.CompareTotal(i))
                worksheet_write_number(sheet, r, at, *total, moneyBold);
            if (const auto total = run.DifferenceTotal(i))
                worksheet_write_number(sheet, r, at + 1, *total, moneyBold);
            at += 2;
        }
    }

    if (const auto summary = run.Summary()) {
        // Leaves one blank row between the totals and the summary.
        r += 2;
        // Compared with another year, that year's summary in the column beside, under the years' names.
        const std::optional<EmployerSummary> other = run.CompareSummary();
        if (other) {
            // A heading row naming this year over column 1 and the compared year over column 2.
            worksheet_write_string(sheet, r, 1, run.Calculator().year->Label, bold);
            worksheet_write_string(sheet, r, 2, run.Compare()->year->Label, bold);
            ++r;
        }
        // Each line's compared value is 0.0 when there is no other summary, but it is written only
        // when there is one.
        const struct {
            const std::string& caption;
            double amount;
            double compared;
        } lines[] = {
            {words.taxDeducted, summary->taxDeducted, other ? other->taxDeducted : 0.0},
            {words.uifEmployee, summary->uifEmployee, other ? other->uifEmployee : 0.0},
            {words.uifEmployer, summary->uifEmployer, other ? other->uifEmployer : 0.0},
            {words.skillsLevy, summary->skillsLevy, other ? other->skillsLevy : 0.0},
            {words.totalToPay, summary->Sum(), other ? other->Sum() : 0.0},
        };
        for (const auto& line : lines) {
            worksheet_write_string(sheet, r, 0, line.caption.c_str(), bold);
            worksheet_write_number(sheet, r, 1, line.amount, money);
            if (other)
                worksheet_write_number(sheet, r, 2, line.compared, money);
            ++r;
        }
    }

    // Cleared so that after workbook_close errno holds only what the close itself set.
    errno = 0;
    const lxw_error closed = workbook_close(book);
    const int error = errno;
    if (closed != LXW_NO_ERROR) {
        // Abandoning the temporary file means no partial workbook takes the target's place.
        save.Abandon();
        if (DiskError(error))
            return WorkbookProblem{SaveFailure{SaveFailure::Reason::System, error}, {}};
        // The library's words, which end in a full stop of their own.
        std::string said = lxw_strerror(closed);
        // Strips every trailing '.' and ' '; text ending in ". " loses both characters.
        while (!said.empty() && (said.back() == '.' || said.back() == ' '))
            said.pop_back();
        return WorkbookProblem{std::nullopt, said};
    }
    const std::string archive = FileBytes(scratch);
    // A close that reported success can still have lost writes. An incomplete archive is answered
    // with the close's errno when that is a disk error, else EIO.
    if (!WholeArchive(archive)) {
        save.Abandon();
        return WorkbookProblem{SaveFailure{SaveFailure::Reason::System, DiskError(error) ? error : EIO}, {}};
    }
    // Only the in-memory route needs copying; otherwise the library already wrote the temporary
    // file.
    if (memory >= 0 && !save.Write(archive))
        return WorkbookProblem{save.Failure(), {}};
    // Until Commit, an earlier file at path stays as it was.
    if (!save.Commit())
        return WorkbookProblem{save.Failure(), {}};
    return std::nullopt;
}

} // namespace salvero::payroll
