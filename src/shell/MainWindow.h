#pragma once

#include <QMainWindow>

class QMdiArea;

namespace salvero {

// The frame every calculator window opens in.
class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(QWidget* parent = nullptr);

private:
    QMdiArea* m_mdiArea;
};

} // namespace salvero
