#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <QString>

class QPrintPreviewWidget;

namespace salvero {

class MessagePresenter;

// The report engine's preview window: the report's pages, zoom, print and export to PDF (the suitcase
// button). It is not modal and deletes itself when closed.
class ReportPreview final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportPreview)

public:
    // `printer` is the program's printer: its page layout is previewed, and "Print" prints on it.
    ReportPreview(QString html, const QString& title, QPrinter& printer, MessagePresenter& presenter,
                  QWidget* parent = nullptr);
    // The preview widget uses the window's own page printer to the end: it goes first, while the printer
    // is still whole (child widgets would otherwise outlive the members they point into).
    ~ReportPreview() override;

    // Saves the report as a PDF file; tells the user and returns false when it cannot. The file is either
    // written whole or left as it was. A file written is remembered: the next export, in this run or a later
    // one, starts in its folder.
    bool ExportPdf(const QString& file);

    // The name the export suggests, without folder and ".pdf": by default the report's title (the preview
    // title's part before " - "); the printing window adds the employee's name ("Company House - Thandi").
    void SetExportName(const QString& name) { m_exportName = name; }
    // The title the report's documents carry (an exported PDF's Title, a print job's name): the export
    // name, never the preview window's instructions.
    QString DocumentTitle() const;
    // Where the export dialog opens: the folder of the last export (else the Documents folder) and the
    // suggested name, cleaned of characters a file name cannot hold.
    QString SuggestedExportPath() const;

    QPrintPreviewWidget* View() const { return m_view; }

    // The folder the report's images come from (its template's folder); none until set.
    void SetResourceFolder(const QString& folder) { m_resourceFolder = folder; }

    // The suitcase of the export button.
    static QIcon SuitcaseIcon();

private:
    void ChooseAndExport();
    void PrintOnPrinter();

    QString m_html;
    QString m_exportName;
    QString m_resourceFolder;
    QPrinter& m_printer;
    MessagePresenter& m_presenter;
    QPrinter m_pages; // lays out the preview with the program printer's page layout
    QPrintPreviewWidget* m_view;
};

} // namespace salvero
