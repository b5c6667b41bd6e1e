#pragma once

#include <memory>

class QPrinter;
class QWidget;

namespace salvero {

// The program's one printer, built the first time something needs it. Building a printer loads the print
// plug-in and asks the print system for its printers, which the first frame does not need; the printer
// set-up, a direct print and a preview's Print all take it from here, so they share its settings.
class ProgramPrinter {
public:
    // Builds a printer of its own on first use, on A4 (South African paper) until Printer Setup says otherwise.
    ProgramPrinter();
    // Hands out a printer kept elsewhere, which must outlive this holder.
    explicit ProgramPrinter(QPrinter& printer);
    ~ProgramPrinter();
    ProgramPrinter(const ProgramPrinter&) = delete;
    ProgramPrinter& operator=(const ProgramPrinter&) = delete;

    // The printer, built now if it was not yet; always the same object.
    QPrinter& Get();
    // Whether the printer exists yet (a printer kept elsewhere always does).
    bool IsBuilt() const { return m_printer != nullptr; }

private:
    std::unique_ptr<QPrinter> m_own;
    QPrinter* m_printer = nullptr;
};

// The printer set-up dialog for the program's printer: what the user chooses there is what direct
// printing uses. Cancelling changes nothing; nothing is reported.
void ShowPrinterSetup(QPrinter& printer, QWidget* parent);

} // namespace salvero
