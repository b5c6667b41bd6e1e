#pragma once

#include "platform/PrinterSetup.h"
#include "platform/ReportDestination.h"
#include "taxrules/TaxYearFacts.h"

#include <QString>

// What a calculator window receives from the program that opens it. A window never reaches for the main
// window or the whole shared state: it gets these services and, from the one wiring file that registers
// it, the slice of the shared state that is its own (the company house values, the company car values…).
namespace salvero {

struct AppPaths;
class HelpViewer;
class MessagePresenter;

// The parts of the shared state every printing or settings window uses: where the two databases are
// (set once at start-up) and the print destination the print panel's buttons set.
struct StoreLocations {
    const QString& ReportDatabasePath;
    const QString& SettingsDatabasePath;
    ReportDestination& PrintDestination;
};

// All of it lives as long as the main window.
struct WindowServices {
    const AppPaths& paths;
    MessagePresenter& presenter;
    ProgramPrinter& printer; // the program's one printer, as chosen under File > Printer Setup: printer.Get()
    HelpViewer& help;  // help.ShowTopic("frmCompHouse") and the like
    StoreLocations store;
    const TaxYearFacts& year; // the tax year the windows calculate, chosen by the program
};

// A window that wants to know when it becomes the active child window (its opening included).
class ActivationStep {
public:
    virtual ~ActivationStep() = default;
    virtual void OnActivated() = 0;

protected:
    ActivationStep() = default;
    ActivationStep(const ActivationStep&) = default;
    ActivationStep& operator=(const ActivationStep&) = default;
};

} // namespace salvero
