#include "kit/PrintStep.h"

#include "kit/CalculatorWindow.h"
#include "kit/StoreMessages.h"
#include "platform/AppPaths.h"
#include "platform/BusyCursor.h"
#include "platform/ReportEngine.h"
#include "platform/Translation.h"
#include "store/StoreError.h"

#include <QAbstractButton>

#include <optional>

namespace salvero {

PrintStep::PrintStep(CalculatorWindow& window, const WindowServices& services, const QString& engineName)
    : QObject(&window), m_window(window), m_services(services), m_engineName(engineName) {}

PrintStep::~PrintStep() = default;

void PrintStep::EnablePanel(QAbstractButton* printButton, PrintPanelOptions options,
                            std::vector<QWidget*> disabledWhilePrinting) {
    m_printButton = printButton;
    m_disabledWhilePrinting = std::move(disabledWhilePrinting);
    m_panel = new PrintPanel(&m_window, std::move(options));
    m_window.m_panels.push_back(m_panel);
    connect(printButton, &QAbstractButton::clicked, this, &PrintStep::OnPrintClicked);
    connect(m_panel, &PrintPanel::PrintRequested, this, &PrintStep::OnPrintRequested);
    connect(m_panel, &PrintPanel::Cancelled, this, [this] { m_window.HidePanel(m_panel); });
}

void PrintStep::OnPrintClicked() {
    if (!m_window.PrepareToPrint() || !m_window.HasResults()) {
        // A stop with a message of its own has said why; one without gets the reason here.
        if (m_window.m_noResult) {
            m_window.Presenter().Show(&m_window, {Tr("There are no figures to print: the entries give no "
                                                     "result. %1")
                                                      .arg(*m_window.m_noResult),
                                                  {},
                                                  MessageIcon::Information,
                                                  MessageButtons::Ok});
        }
        return;
    }
    const QRect area = m_window.PrintPanelArea();
    m_panel->setMinimumWidth(area.width());
    m_panel->setMinimumHeight(area.height());
    m_panel->PlaceAt(area.topLeft());
    m_window.ShowPanel(m_panel, m_disabledWhilePrinting);
    m_window.m_openedFrom[m_panel] = m_printButton;
    m_panel->ShowPanel();
}

void PrintStep::OnPrintRequested(ReportDestination destination) {
    m_services.store.PrintDestination = destination;
    const QString name = m_panel->EmployeeName();
    if (Run(m_window.PrintJobFor(m_panel->Language(), name), name))
        m_window.HidePanel(m_panel);
    // Otherwise the panel stays, with its name, for another try or Cancel.
}

ReportEngine& PrintStep::MakeEngine() {
    if (!m_engine) {
        // The preview windows belong to the program's main window, so that they stay open when the
        // calculator window closes.
        m_records = std::make_unique<StagingRecordSource>(m_services.store.ReportDatabasePath);
        m_engine = std::make_unique<ReportEngine>(m_services.printer.Get(), *m_records, m_services.presenter,
                                                  m_window.Year(), m_window.window());
        m_engine->setObjectName(m_engineName);
    }
    return *m_engine;
}

bool PrintStep::Run(const PrintJob& job, const QString& employeeName) {
    const StoreLocations& store = m_services.store;
    std::optional<StoreError> failed;
    bool printed = false;
    {
        const BusyCursor busy;
        ReportEngine& engine = MakeEngine();
        engine.SetYear(m_window.Year()); // the year may have changed since the last printout
        if (m_records->Path() != store.ReportDatabasePath)
            *m_records = StagingRecordSource(store.ReportDatabasePath);
        // The engine prints the record as this write left it, not what the file holds by the time it reads:
        // another copy of the program may print the same kind of printout at the same moment.
        const StoreStatus written = m_records->Write(job.table, job.record);
        if (written) {
            engine.SetReportFile(m_services.paths.File(job.templateFile));
            engine.SetYearLines(job.yearLines);
            QString exportName = job.previewTitle.section(QStringLiteral(" - "), 0, 0).trimmed();
            if (!employeeName.trimmed().isEmpty())
                exportName += QStringLiteral(" - ") + employeeName.trimmed();
            engine.SetExportName(exportName);
            if (store.PrintDestination == ReportDestination::PreviewWindow) {
                engine.SetPreviewTitle(job.previewTitle);
                engine.SetDestination(ReportDestination::PreviewWindow);
            } else {
                engine.SetDestination(ReportDestination::Printer);
            }
            printed = engine.Run();
            m_records->Forget();
        } else {
            failed = written.Error();
        }
    }
    // Told with the arrow back; no report runs on a record that was not stored.
    if (failed)
        ShowStoreError(m_services.presenter, &m_window, *failed, StagingWriteFailedText());
    return printed;
}

} // namespace salvero
