/*
 * A self-deleting window that previews one filled report: a print preview widget repaints the HTML
 * onto a private high-resolution printer whenever it needs pages. Its toolbar exports the same
 * HTML to a PDF file, prints it on the program's shared printer, zooms, or closes the window. The
 * HTML and the resource folder are kept in the window, so each repaint, export and print lays the
 * report out again from them. The export remembers its last folder in the user's settings and
 * suggests a file name built from the document title.
 */
#include "platform/ReportPreview.h"

#include "platform/MessagePresenter.h"
#include "platform/ReportDocument.h"
#include "platform/SaveFile.h"
#include "platform/Translation.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

namespace salvero {

ReportPreview::ReportPreview(QString html, const QString& title, QPrinter& printer,
                             MessagePresenter& presenter, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_html(std::move(html)), m_printer(printer), m_presenter(presenter),
      m_pages(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("frmReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Tr(title));
    // The preview's own printer takes the shared printer's page layout, so the preview pages and
    // the exported PDF match the paper set up there.
    m_pages.setPageLayout(printer.pageLayout());

    m_view = new QPrintPreviewWidget(&m_pages, this);
    m_view->setObjectName(QStringLiteral("pvwReport"));
    // Called each time the widget needs pages; it reads m_resourceFolder at that moment, not at
    // construction.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* pages) { PaintReport(m_html, *pages, m_resourceFolder); });
    setCentralWidget(m_view);

    auto* bar = addToolBar(Tr("Report"));
    bar->setObjectName(QStringLiteral("tbrReport"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* exportAction = bar->addAction(SuitcaseIcon(), Tr("&Export..."));
    exportAction->setObjectName(QStringLiteral("actExport"));
    exportAction->setToolTip(Tr("Export the report to a PDF file (Ctrl+E)"));
    exportAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence::Save});
    connect(exportAction, &QAction::triggered, this, &ReportPreview::ChooseAndExport);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(exportAction)))
        button->setObjectName(QStringLiteral("cmdExport"));

    auto* printAction = bar->addAction(Tr("&Print..."));
    printAction->setObjectName(QStringLiteral("actPrint"));
    printAction->setShortcut(QKeySequence::Print);
    connect(printAction, &QAction::triggered, this, &ReportPreview::PrintOnPrinter);
    bar->addSeparator();

    // Connected with m_view as the context, so a view action does nothing once the view has been
    // deleted.
    const auto addViewAction = [&](const char* name, const QString& text, QKeySequence key, auto slot) {
        QAction* action = bar->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, m_view, slot);
        return action;
    };
    addViewAction("actZoomIn", Tr("Zoom &in"), QKeySequence::ZoomIn,
                  [this] { m_view->zoomIn(); });
    addViewAction("actZoomOut", Tr("Zoom &out"), QKeySequence::ZoomOut,
                  [this] { m_view->zoomOut(); });
    addViewAction("actFitWidth", Tr("Fit &width"), QKeySequence(Qt::CTRL | Qt::Key_1),
                  [this] { m_view->fitToWidth(); });
    addViewAction("actFitPage", Tr("Whole &page"), QKeySequence(Qt::CTRL | Qt::Key_2),
                  [this] { m_view->fitInView(); });
    bar->addSeparator();
    auto* closeAction = bar->addAction(Tr("&Close"));
    closeAction->setObjectName(QStringLiteral("actClose"));
    // Escape closes the window, as does the platform's Close key; with WA_DeleteOnClose, closing
    // also deletes it.
    closeAction->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    resize(820, 960);
    m_view->fitToWidth();
}

// Draws the export button's suitcase on a transparent 64 px pixmap; the handle is drawn first, so
// the case, which starts at y 17, covers the handle's lower 5 px down to y 22.
QIcon ReportPreview::SuitcaseIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor leather(0x8b, 0x5a, 0x2b);
    const QColor edge(0x4a, 0x2c, 0x10);
    // handle
    painter.setPen(QPen(edge, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(22, 6, 20, 16), 5, 5);
    // case
    painter.setPen(QPen(edge, 3));
    painter.setBrush(leather);
    painter.drawRoundedRect(QRectF(5, 17, 54, 40), 7, 7);
    // straps and clasp
    painter.setPen(QPen(edge, 3));
    painter.drawLine(QPointF(18, 18), QPointF(18, 56));
    painter.drawLine(QPointF(46, 18), QPointF(46, 56));
    painter.setBrush(QColor(0xe0, 0xb0, 0x30));
    painter.drawRect(QRectF(27, 30, 10, 8));
    painter.end();
    return QIcon(pixmap);
}

// The view holds a pointer to m_pages; deleting it here, before the members are destroyed, keeps
// it from outliving that printer, since child widgets are deleted only later by the base class.
ReportPreview::~ReportPreview() {
    delete m_view;
    m_view = nullptr;
}

// The SaveFile is committed only when opening and painting both succeed; any failure cancels the
// write instead, and the error message then carries the file's own problem text.
bool ReportPreview::ExportPdf(const QString& file) {
    SaveFile out(file);
    bool written = out.open(QIODevice::WriteOnly);
    if (written) {
        QPdfWriter writer(&out);
        writer.setPageLayout(m_pages.pageLayout());
        writer.setCreator(QStringLiteral("Salvero 2010"));
        writer.setTitle(DocumentTitle());
        written = PaintReport(m_html, writer, m_resourceFolder);
    }
    if (written)
        written = out.commit();
    else
        out.cancelWriting();
    // The folder is remembered only after a successful export, under the same key that
    // SuggestedExportPath reads.
    if (written) {
        QSettings remembered(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Salvero"),
                             QStringLiteral("Salvero2010"));
        remembered.setValue(QStringLiteral("Export/Folder"), QFileInfo(file).absolutePath());
        m_presenter.Show(
            this, Message{Tr("The report was saved as %1").arg(QDir::toNativeSeparators(file)),
                          Tr("Export"), MessageIcon::Information, MessageButtons::Ok});
    } else {
        m_presenter.Show(this,
                         Message{Tr("The report could not be exported to %1 (%2). Choose "
                                                "another folder or file name and try again.")
                                     .arg(QDir::toNativeSeparators(file), out.Problem()),
                                 Tr("Export failed"), MessageIcon::Error, MessageButtons::Ok});
    }
    return written;
}

// Starts in the last export folder, or in the user's Documents folder when none is stored or the
// stored one is no longer a directory.
QString ReportPreview::SuggestedExportPath() const {
    const QSettings remembered(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Salvero"),
                               QStringLiteral("Salvero2010"));
    QString folder = remembered.value(QStringLiteral("Export/Folder")).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // "Company House - To export printout ..." suggests "Company House.pdf".
    QString name = DocumentTitle();
    // Strips backslash, slash, colon, * ? " < > | and control characters, then collapses spaces;
    // for example, "A/B: x" becomes "AB x", and a title left empty gives "report.pdf".
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    name.remove(unfit);
    name = name.simplified();
    return QDir(folder).filePath((name.isEmpty() ? QStringLiteral("report") : name) + QStringLiteral(".pdf"));
}

void ReportPreview::ChooseAndExport() {
    const QString suggested = SuggestedExportPath();
    QFileDialog dialog(this, Tr("Export report"), QFileInfo(suggested).absolutePath(),
                       Tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QFileInfo(suggested).fileName());
    // Cancelling, or accepting with no file selected, exports nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ExportPdf(dialog.selectedFiles().constFirst());
}

// Returns the export name when one is set, otherwise the window title up to its first " - ",
// trimmed; the window title here is the translated one.
QString ReportPreview::DocumentTitle() const {
    return m_exportName.isEmpty() ? windowTitle().section(QStringLiteral(" - "), 0, 0).trimmed()
                                  : m_exportName;
}

void ReportPreview::PrintOnPrinter() {
    m_printer.setDocName(DocumentTitle());
    // The dialog works on the shared printer, so what is chosen here also holds for later direct
    // prints.
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Cancelling the dialog prints nothing; after it is accepted, a failure to start painting is
    // reported, while success is not.
    if (!PaintReport(m_html, m_printer, m_resourceFolder)) {
        m_presenter.Show(this,
                         Message{Tr("The printer could not be started. Check that it is "
                                                "switched on and ready, then try again."),
                                 Tr("Printing failed"), MessageIcon::Error, MessageButtons::Ok});
    }
}

} // namespace salvero
