#include "shell/MainWindow.h"

#include <QMdiArea>

namespace salvero {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), m_mdiArea(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Salvero 2010"));
    m_mdiArea->setBackground(QColor(192, 192, 192));
    setCentralWidget(m_mdiArea);
    resize(630, 511);
}

} // namespace salvero
