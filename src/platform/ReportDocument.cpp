#include "platform/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>

namespace salvero {
namespace {

constexpr qreal kMinimumMarginMm = 15.0; // from the paper's edge, when the device's own margins are narrower

QRectF PageRect(QPagedPaintDevice& device) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        return printer->pageRect(QPrinter::DevicePixel);
    return device.pageLayout().paintRectPixels(device.logicalDpiX());
}

} // namespace

bool PaintReport(const QString& html, QPagedPaintDevice& device) {
    QTextDocument document;
    // Lay out at the device's own resolution, so that point sizes come out at their true size on paper.
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    document.setHtml(html);

    const QRectF page = PageRect(device);
    const QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    const qreal narrowest = std::min({margins.left(), margins.top(), margins.right(), margins.bottom()});
    const qreal extraMm = std::max(0.0, kMinimumMarginMm - narrowest);
    // The layout takes margins in pixels of a 96 dpi screen and scales them to the device itself.
    document.setDocumentMargin(extraMm / 25.4 * 96.0);
    document.setPageSize(page.size());

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device.newPage();
        const QRectF slice(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -slice.top());
        painter.setClipRect(slice);
        context.clip = slice;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

} // namespace salvero
