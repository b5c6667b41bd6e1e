/*
 * Runs one report from start to end: it loads the template, reads the record of the table the
 * template names, adds the tax year's fields, fills the template and checks its layout. It then
 * either opens a preview window or paints straight onto the shared printer. Each failing step goes
 * through Fail(), which shows one error message and makes Run() return false, so no later step
 * runs after a failure.
 */
#include "platform/ReportEngine.h"

#include "platform/BusyCursor.h"
#include "platform/MessagePresenter.h"
#include "platform/ReportDocument.h"
#include "platform/ReportPreview.h"
#include "platform/ReportTemplate.h"
#include "platform/Translation.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace salvero {

// A PDF printer needs only an output file name; a native printer must be valid and have a name.
bool PrinterIsReady(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !printer.printerName().isEmpty();
}

ReportEngine::ReportEngine(QPrinter& printer, ReportRecordSource& records, MessagePresenter& presenter,
                           const TaxYearFacts& year, QWidget* owner)
    : m_printer(printer), m_records(records), m_presenter(presenter), m_year(&year), m_owner(owner) {}

// Returns false so that each failing step in Run() can end with return Fail(...).
bool ReportEngine::Fail(const QString& problem) {
    m_presenter.Show(m_owner,
                     Message{Tr("The report could not be made.\n\n") + problem,
                             Tr("Report problem"), MessageIcon::Error, MessageButtons::Ok});
    return false;
}

// The QPointer becomes null once the preview window is gone, and each preview deletes itself when
// it closes.
ReportPreview* ReportEngine::LastPreview() const {
    return m_lastPreview.data();
}

bool ReportEngine::Run() {
    const ReportTemplateRead loaded = LoadReportTemplate(m_reportFile);
    if (!loaded.report)
        return Fail(loaded.problem);
    const ReportRecordRead read = m_records.ReadRecord(loaded.report->table);
    if (read.noSuchTable) {
        return Fail(
            Tr("The report template %1 prints the table \"%2\", which the report database "
                           "does not have. Correct the table named on the template's first line, or "
                           "reinstall the program to restore the template.")
                .arg(QDir::toNativeSeparators(m_reportFile), loaded.report->table));
    }
    if (!read.record)
        return Fail(read.problem);
    ReportRecord record = *read.record;
    // A record field with the same name as a year line stays and that line is dropped; the lines
    // that are kept are appended after the record's own fields.
    for (const ReportField& line : m_yearLines)
        if (!record.Find(line.name))
            record.fields.push_back(line);
    AddTaxYearFields(record, *m_year);
    const ReportFill filled = FillReportTemplate(*loaded.report, record, m_reportFile);
    if (!filled.html)
        return Fail(filled.problem);
    // Laid out once before anything is shown or printed, so that a report that cannot be made whole is
    // told instead of printed in part.
    const QString layoutProblem = CheckReportLayout(*filled.html, m_printer, m_reportFile);
    if (!layoutProblem.isEmpty())
        return Fail(layoutProblem);
    const QString folder = QFileInfo(m_reportFile).absolutePath();

    if (m_destination == ReportDestination::PreviewWindow) {
        // The preview keeps the filled HTML and the resource folder, so it can repaint, export and
        // print without this engine.
        auto* preview = new ReportPreview(*filled.html, m_previewTitle, m_printer, m_presenter, m_owner);
        preview->SetExportName(m_exportName);
        preview->SetResourceFolder(folder);
        m_lastPreview = preview;
        preview->show();
        preview->raise();
        preview->activateWindow();
        return true;
    }

    // Only a direct print checks the printer here; a preview needs none until its own Print or
    // Export.
    if (!PrinterIsReady(m_printer)) {
        return Fail(Tr("No printer is set up. Choose one with File > Printer Setup, or use "
                                   "\"View/Export report\" and export the report as a PDF file."));
    }
    BusyCursor busy;
    // The job's name in the printer's queue (and a PDF printer's Title): the report and the employee.
    m_printer.setDocName(m_exportName.isEmpty() ? m_previewTitle.section(QStringLiteral(" - "), 0, 0).trimmed()
                                                : m_exportName);
    if (!PaintReport(*filled.html, m_printer, folder)) {
        return Fail(Tr("The printer %1 could not be started. Check that it is switched on and "
                                   "ready, then try again.")
                        .arg(m_printer.printerName()));
    }
    return true;
}

} // namespace salvero
