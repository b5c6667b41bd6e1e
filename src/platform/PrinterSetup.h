#pragma once

class QPrinter;
class QWidget;

namespace salvero {

// The printer set-up dialog for the program's printer: what the user chooses there is what direct
// printing uses. Cancelling changes nothing; nothing is reported.
void ShowPrinterSetup(QPrinter& printer, QWidget* parent);

} // namespace salvero
