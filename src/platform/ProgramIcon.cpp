/*
 * Paints the program's icon into a square image of any size, and gathers several painted sizes
 * into one icon.
 */
#include "platform/ProgramIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace salvero {

QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 122, 77));
    // Inset by half a pixel so the antialiased edge falls on pixel centres; the corner radius is a
    // sixth of the side, 8 px at 48.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), size / 6.0, size / 6.0);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The letter is three quarters of the side, with integer division: 12 px at 16 and 48 px at
    // 64.
    font.setPixelSize(size * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("S"));
    painter.end();
    return image;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

} // namespace salvero
