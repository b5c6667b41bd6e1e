#pragma once

#include "kit/WindowServices.h"
#include "platform/PrintPanel.h"
#include "platform/ReportRecord.h"
#include "store/StagingStore.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QAbstractButton;

namespace salvero {

class CalculatorWindow;
class ReportEngine;
class StagingRecordSource;

// One printout: the staging table and its record, the template file ("\\Monthly.rpt") and the preview
// window's title.
struct PrintJob {
    QString table;
    std::vector<StagingField> record;
    QString templateFile;
    QString previewTitle;
    // The lines of a later year's own rules (the people on the medical scheme and the credit, the UIF ceiling
    // by date), printed beside the record but not kept in its staging table, whose columns a stored report
    // database fixes. Empty in 2009/10.
    std::vector<ReportField> yearLines = {};
};

// A calculator window's printing: its "&Print" button, the print panel and the print job.
//
// Print runs the window's PrepareToPrint() and prints only figures a calculation produced: a calculation
// that stopped without a message of its own is told here ("There are no figures to print…"). The panel
// then shows over the window, the window's controls named as such disabled meanwhile. The panel's
// buttons set the print destination and run the window's PrintJobFor(): the staging record written in one
// transaction and the report run, under the hourglass (never over a message box), every failure told; the
// panel hidden and the focus back on "&Print" when it worked, the panel left open with its name when it
// did not.
class PrintStep final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintStep)

public:
    // The report engine takes `engineName` as its object name.
    PrintStep(CalculatorWindow& window, const WindowServices& services, const QString& engineName);
    ~PrintStep() override;

    // Makes the print panel and wires `printButton` to it.
    void EnablePanel(QAbstractButton* printButton, PrintPanelOptions options,
                     std::vector<QWidget*> disabledWhilePrinting);
    PrintPanel* Panel() const { return m_panel; }

    // Writes the job's record and runs its report as the print destination says; every failure told.
    bool Run(const PrintJob& job, const QString& employeeName);

    // Made at the first printout (nullptr before).
    ReportEngine* Engine() const { return m_engine.get(); }

private:
    void OnPrintClicked();
    void OnPrintRequested(ReportDestination destination);
    ReportEngine& MakeEngine();

    CalculatorWindow& m_window;
    WindowServices m_services;
    QString m_engineName;
    QAbstractButton* m_printButton = nullptr;
    std::vector<QWidget*> m_disabledWhilePrinting;
    PrintPanel* m_panel = nullptr;
    std::unique_ptr<StagingRecordSource> m_records;
    std::unique_ptr<ReportEngine> m_engine;
};

} // namespace salvero
