#include "payroll/PayrollWorkbook.h"

#include "cli/BatchRunner.h"
#include "cli/InputValues.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace salvero::payroll {
namespace {

// A cell's number where the input column holds one as the run reads it (a date stays text).
std::optional<double> InputNumber(const PayrollRun& run, const RunColumn& column, const std::string& cell) {
    if (column.role != ColumnRole::Input || cell.empty())
        return std::nullopt;
    const cli::InputSpec& spec = run.Calculator().inputs[column.input];
    if (spec.kind != cli::InputKind::Amount && spec.kind != cli::InputKind::Whole)
        return std::nullopt;
    double number = 0.0;
    if (cli::NumberFromText(spec, cell, run.Dialect().decimalComma, number))
        return std::nullopt;
    return number;
}

} // namespace

std::optional<std::string> SaveWorkbook(const PayrollRun& run, const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path temporary =
        target.parent_path() / ("." + target.filename().string() + ".part" + std::to_string(::getpid()));
    lxw_workbook* book = workbook_new(temporary.c_str());
    if (!book)
        return "the file could not be created";
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Payroll");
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
    const auto firstOutput = static_cast<lxw_col_t>(columns.size());
    lxw_col_t col = 0;
    for (const auto& column : columns)
        worksheet_write_string(sheet, 0, col++, column.name.c_str(), bold);
    for (std::size_t i = 0; i < calc.outputs.size(); ++i)
        worksheet_write_string(sheet, 0, col++, cli::CsvOutputName(calc, i).c_str(), bold);
    worksheet_write_string(sheet, 0, col++, "message", bold);
    worksheet_write_string(sheet, 0, col++, "error", bold);
    worksheet_freeze_panes(sheet, 1, 0);
    worksheet_set_column(sheet, 0, static_cast<lxw_col_t>(col - 1), 14, nullptr);

    lxw_row_t r = 1;
    for (std::size_t row = 0; row < run.RowCount(); ++row, ++r) {
        const RunRow& data = run.Rows()[row];
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string& cell = data.cells[c];
            if (cell.empty())
                continue;
            if (const auto number = InputNumber(run, columns[c], cell)) {
                const bool isWhole = calc.inputs[columns[c].input].kind == cli::InputKind::Whole;
                worksheet_write_number(sheet, r, static_cast<lxw_col_t>(c), *number, isWhole ? whole : money);
            } else {
                worksheet_write_string(sheet, r, static_cast<lxw_col_t>(c), cell.c_str(), nullptr);
            }
        }
        for (std::size_t i = 0; i < calc.outputs.size(); ++i) {
            const auto out = static_cast<lxw_col_t>(firstOutput + i);
            if (const auto figure = run.ShownFigure(row, i))
                worksheet_write_number(sheet, r, out, *figure, money);
            else if (const std::string text = run.ShownOutput(row, i); !text.empty())
                worksheet_write_string(sheet, r, out, text.c_str(), nullptr);
        }
        const auto messageColumn = static_cast<lxw_col_t>(firstOutput + calc.outputs.size());
        if (!data.result.error && data.result.message)
            worksheet_write_string(sheet, r, messageColumn, data.result.message->c_str(), nullptr);
        if (data.result.error)
            worksheet_write_string(sheet, r, messageColumn + 1, data.result.error->c_str(), nullptr);
    }

    worksheet_write_string(sheet, r, 0, "Total", bold);
    for (std::size_t i = 0; i < calc.outputs.size(); ++i)
        if (const auto total = run.Total(i))
            worksheet_write_number(sheet, r, static_cast<lxw_col_t>(firstOutput + i), *total, moneyBold);

    if (const auto summary = run.Summary()) {
        r += 2;
        const std::pair<const char*, double> lines[] = {
            {"PAYE/SITE", summary->taxDeducted},
            {"UIF contribution Employee", summary->uifEmployee},
            {"UIF contribution Employer", summary->uifEmployer},
            {"S.D.L.", summary->skillsLevy},
            {"Total to pay", summary->Sum()},
        };
        for (const auto& [caption, amount] : lines) {
            worksheet_write_string(sheet, r, 0, caption, bold);
            worksheet_write_number(sheet, r, 1, amount, money);
            ++r;
        }
    }

    const lxw_error closed = workbook_close(book);
    std::error_code ec;
    if (closed != LXW_NO_ERROR) {
        fs::remove(temporary, ec);
        return lxw_strerror(closed);
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return ec.message();
    }
    return std::nullopt;
}

} // namespace salvero::payroll
