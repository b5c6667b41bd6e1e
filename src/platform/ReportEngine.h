#pragma once

#include "platform/ReportDestination.h"
#include "platform/ReportRecord.h"
#include "taxrules/TaxYearFacts.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QPrinter;
class QWidget;

namespace salvero {

class MessagePresenter;
class ReportPreview;



// The report engine a window prints through (`rptMainPrint`, `rptCompHousePrint`). Its settings are the
// report file (full path of a template), the preview window's title and the destination; Run() reads the
// template, reads the one record of the staging table the template names, fills in the record and either
// opens a preview window, which it does not wait for, or prints on the program's printer.
// Whatever goes wrong is told to the user through the presenter; nothing is printed half.
class ReportEngine final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportEngine)

public:
    // `printer` is the program's printer, the one Printer Setup configures. `year` is the tax year whose words
    // the templates print beside the record (AddTaxYearFields). `owner` is the window the preview windows and
    // messages belong to.
    ReportEngine(QPrinter& printer, ReportRecordSource& records, MessagePresenter& presenter,
                 const TaxYearFacts& year, QWidget* owner = nullptr);

    // The tax year the next runs print.
    void SetYear(const TaxYearFacts& year) { m_year = &year; }
    // Fields of the year's own rules the next runs print beside the record (a record field of the same
    // name wins), as the year's words are.
    void SetYearLines(std::vector<ReportField> lines) { m_yearLines = std::move(lines); }
    void SetReportFile(const QString& file) { m_reportFile = file; }
    const QString& ReportFile() const { return m_reportFile; }
    void SetPreviewTitle(const QString& title) { m_previewTitle = title; }
    const QString& PreviewTitle() const { return m_previewTitle; }
    void SetDestination(ReportDestination destination) { m_destination = destination; }
    // The file name the preview's export suggests (without ".pdf"); empty: the preview title's first part.
    void SetExportName(const QString& name) { m_exportName = name; }

    // Produces the report. True when it was printed or its preview window is open.
    bool Run();

    // The preview window the last run opened, while it is open.
    ReportPreview* LastPreview() const;

private:
    bool Fail(const QString& problem);

    QPrinter& m_printer;
    ReportRecordSource& m_records;
    MessagePresenter& m_presenter;
    const TaxYearFacts* m_year;
    std::vector<ReportField> m_yearLines;
    QWidget* m_owner;
    QString m_reportFile;
    QString m_previewTitle;
    QString m_exportName;
    ReportDestination m_destination = ReportDestination::PreviewWindow;
    QPointer<ReportPreview> m_lastPreview;
};

// True when `printer` can print: a printer chosen, or a PDF file named.
bool PrinterIsReady(const QPrinter& printer);

} // namespace salvero
