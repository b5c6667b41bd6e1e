#include "platform/ReportDocument.h"

#include "platform/ReportTemplate.h"
#include "platform/Translation.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextFormat>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace salvero {

ReportTextDocument::ReportTextDocument(const QString& folder) {
    if (!folder.isEmpty()) {
        m_folder = QFileInfo(folder).canonicalFilePath();
        setBaseUrl(QUrl::fromLocalFile(m_folder + QLatin1Char('/')));
    }
}

QVariant ReportTextDocument::loadResource(int type, const QUrl& name) {
    m_type = type;
    const QString asked = Shown(name);
    if (m_folder.isEmpty()) {
        return Refuse(Tr("\"%1\", but a report shows no image or other file of its own here.")
                          .arg(asked));
    }
    QUrl url = name;
    if (url.isRelative())
        url = baseUrl().resolved(url);
    if (!url.isLocalFile())
        return Refuse(Tr("\"%1\", which is not a file in the template's folder.").arg(asked));
    const QFileInfo info(url.toLocalFile());
    const QString real = info.canonicalFilePath(); // links followed: where the file truly is
    if (real.isEmpty())
        return Refuse(Tr("\"%1\", which was not found in the template's folder.").arg(asked));
    if (!real.startsWith(m_folder + QLatin1Char('/')))
        return Refuse(Tr("\"%1\", which is not a file in the template's folder.").arg(asked));

    const QByteArray path = QFile::encodeName(real);
    struct stat seen {};
    if (::stat(path.constData(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return Refuse(Tr("\"%1\", which is not an ordinary file.").arg(asked));
    if (seen.st_size > ReportLimits::kResourceBytes) {
        return Refuse(Tr("\"%1\", which is larger than a report's file can be (%2 MB).")
                          .arg(asked, QString::number(ReportLimits::kResourceBytes / (1024 * 1024))));
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat opened {};
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        return Refuse(Tr("\"%1\", which could not be read.").arg(asked));
    }
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Refuse(Tr("\"%1\", which could not be read.").arg(asked));
    }
    const QByteArray bytes = in.read(ReportLimits::kResourceBytes);
    if (type != ImageResource)
        return bytes;
    // Decoded here: an image that Qt cannot decode from these bytes would otherwise be read again by
    // its own name, past this check.
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return Refuse(Tr("\"%1\", which is not an image.").arg(asked));
    return image;
}

QString ReportTextDocument::Shown(const QUrl& name) const {
    const QUrl url = name.isRelative() ? baseUrl().resolved(name) : name;
    if (!url.isLocalFile())
        return name.toString();
    const QString path = QDir::cleanPath(url.toLocalFile());
    if (!m_folder.isEmpty() && path.startsWith(m_folder + QLatin1Char('/')))
        return QDir::toNativeSeparators(path.mid(m_folder.size() + 1));
    return QDir::toNativeSeparators(path);
}

// Nothing at all is shown in place of a refused file. An image is answered with an empty one of its own,
// since an answer with no image makes the text layout read the file by its name.
QVariant ReportTextDocument::Refuse(const QString& what) {
    if (m_problem.isEmpty())
        m_problem = what;
    if (m_type == ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    return QByteArray();
}

QString ReportResourceProblem(ReportTextDocument& document, const QString& file) {
    // An image given its size, and a background, are read only when painted: read each now, to tell of a
    // refused one before anything is printed.
    for (const QTextFormat& format : document.allFormats()) {
        if (format.isImageFormat())
            document.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
        if (format.hasProperty(QTextFormat::BackgroundImageUrl)) {
            document.resource(QTextDocument::ImageResource,
                              QUrl(format.stringProperty(QTextFormat::BackgroundImageUrl)));
        }
    }
    if (document.Problem().isEmpty())
        return {};
    return Tr("The report template %1 shows %2").arg(QDir::toNativeSeparators(file), document.Problem());
}

namespace {

constexpr qreal kMinimumMarginMm = 15.0; // from the paper's edge, when the device's own margins are narrower

QRectF PageRect(QPagedPaintDevice& device) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        return printer->pageRect(QPrinter::DevicePixel);
    return device.pageLayout().paintRectPixels(device.logicalDpiX());
}

// Lays `html` out in `document` on `device`'s pages.
void LayOut(QTextDocument& document, const QString& html, QPagedPaintDevice& device) {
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
}

} // namespace

QString CheckReportLayout(const QString& html, QPagedPaintDevice& device, const QString& file) {
    ReportTextDocument document(QFileInfo(file).absolutePath());
    LayOut(document, html, device);
    const int pages = document.pageCount(); // lays the whole document out, loading what it shows
    if (QString problem = ReportResourceProblem(document, file); !problem.isEmpty())
        return problem;
    const QString shown = QDir::toNativeSeparators(file);
    if (pages > ReportLimits::kPages) {
        return Tr("The report template %1 makes a report of %2 pages, more than a report can "
                              "have (%3). Check the template for a part repeated by mistake.")
            .arg(shown, QString::number(pages), QString::number(ReportLimits::kPages));
    }
    return {};
}

bool PaintReport(const QString& html, QPagedPaintDevice& device, const QString& resourceFolder) {
    ReportTextDocument document(resourceFolder);
    LayOut(document, html, device);
    const QRectF page = PageRect(device);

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
