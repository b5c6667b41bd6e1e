#pragma once

#include <QString>

class QPagedPaintDevice;

namespace salvero {

// Lays a filled report out on the pages of `device` (a printer, a PDF writer or the preview) and paints it:
// the document's page is the device's page rectangle, the text black whatever the desktop's colours.
// Images and style sheets the report names come only from ordinary files in `resourceFolder` (the
// template's folder); with no folder, none at all. False when painting on the device cannot start.
bool PaintReport(const QString& html, QPagedPaintDevice& device, const QString& resourceFolder = {});

// Lays the report out on `device` without painting: a problem in words, naming the template `file`, when
// it uses a file it may not (outside its folder, missing, a device or a pipe, too large) or makes more
// pages than a report can have; empty when it can be printed.
QString CheckReportLayout(const QString& html, QPagedPaintDevice& device, const QString& file);

} // namespace salvero
