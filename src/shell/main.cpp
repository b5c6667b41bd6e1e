#include "platform/AppPaths.h"
#include "platform/FocusStyle.h"
#include "platform/MessagePresenter.h"
#include "shell/MainWindow.h"
#include "shell/SharedState.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>

namespace {

// The program's window icon: a green rounded square with a white "S", drawn at the sizes desktops use.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 122, 77));
        painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), size / 6.0, size / 6.0);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(size * 3 / 4);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("S"));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new salvero::FocusVisibleStyle); // the application owns it
    QApplication::setApplicationName(QStringLiteral("Salvero 2010"));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(SALVERO_VERSION_MAJOR)
                                            .arg(SALVERO_VERSION_MINOR)
                                            .arg(SALVERO_VERSION_PATCH));

    const salvero::AppPaths paths{QCoreApplication::applicationDirPath()};
    salvero::BoxMessagePresenter presenter;
    salvero::SharedState state;
    QPrinter printer; // the one printer the program prints with, as chosen in Printer Setup
    printer.setPageSize(QPageSize(QPageSize::A4)); // South African paper, until Printer Setup says otherwise

    salvero::MainWindow window(state, paths, presenter, printer);
    window.StartUp();
    return QApplication::exec();
}
