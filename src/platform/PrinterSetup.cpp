#include "platform/PrinterSetup.h"
#include "platform/Translation.h"

#include <QPrintDialog>
#include <QPrinter>

namespace salvero {

void ShowPrinterSetup(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(Tr("Printer Setup"));
    // Only the printer and its settings are chosen here, not pages to print.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.exec();
}

} // namespace salvero
