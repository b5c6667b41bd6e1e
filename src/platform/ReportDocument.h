#pragma once

#include <QString>

class QPagedPaintDevice;

namespace salvero {

// Lays a filled report out on the pages of `device` (a printer, a PDF writer or the preview) and paints it:
// the document's page is the device's page rectangle, the text black whatever the desktop's colours.
// False when painting on the device cannot start.
bool PaintReport(const QString& html, QPagedPaintDevice& device);

} // namespace salvero
