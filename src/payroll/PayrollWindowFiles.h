#pragma once

#include "payroll/ColumnCheck.h"
#include "payroll/PayrollFile.h"
#include "payroll/PayrollWindow.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

// What the payroll window's two files share: the texts that tell a clerk about a file (its own and the
// opening work's), and the state of a file being opened.
namespace salvero::payroll {

// "Monthly tax check (monthly-check)": the calculator's caption in the interface language and its key.
QString CalculatorCaption(const calculators::CalculatorDef& calc);
// A path as the desktop writes it.
QString Native(const QString& path);
// Why a file was not opened, in the clerk's words; empty when it was read (or the reading was cancelled).
QString RefusalText(const PayrollFile& file, const QString& path);
// The columns a run keeps as text although they look meant for the calculator, one a line.
QString UnknownColumnsText(const std::vector<UnknownColumn>& columns, const QString& path, const QString& calculator);

// What the opening work and the window share: the bytes read so far and the flag that stops the reading.
struct PayrollWindow::Opening {
    std::atomic<bool> cancel{false};
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    QString path;
};

} // namespace salvero::payroll
