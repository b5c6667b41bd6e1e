/*
 * Holds the program's shared printer, built on first request unless one kept elsewhere was given,
 * and opens the set-up dialog on whatever printer the caller passes.
 */
#include "platform/PrinterSetup.h"
#include "platform/Translation.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace salvero {

ProgramPrinter::ProgramPrinter() = default;

ProgramPrinter::ProgramPrinter(QPrinter& printer) : m_printer(&printer) {}

ProgramPrinter::~ProgramPrinter() = default;

// With no printer given, the first call builds one on A4 and owns it in m_own; every later call
// returns that same object.
QPrinter& ProgramPrinter::Get() {
    if (!m_printer) {
        m_own = std::make_unique<QPrinter>();
        m_own->setPageSize(QPageSize(QPageSize::A4));
        m_printer = m_own.get();
    }
    return *m_printer;
}

void ShowPrinterSetup(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(Tr("Printer Setup"));
    // Only the printer and its settings are chosen here, not pages to print.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // The result goes unread, because the dialog writes the choices into the printer only when it
    // is accepted.
    dialog.exec();
}

} // namespace salvero
