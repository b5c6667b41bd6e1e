#include "shell/MainWindow.h"

#include "platform/AppPaths.h"
#include "platform/BusyCursor.h"
#include "platform/HelpViewer.h"
#include "platform/Preferences.h"
#include "shell/AboutBox.h"
#include "shell/ChildWindow.h"
#include "shell/SharedState.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>

#include <algorithm>

// The main window's start-up: its place on the screen, the shared state it records, and the About box and
// help notice shown once its first frame is drawn.
namespace salvero {

namespace {

constexpr int AboutWidthTwips = 4965;
constexpr int AboutHeightTwips = 4695;
constexpr int NoticeWidthTwips = 4875;
constexpr int NoticeHeightTwips = 1905;
constexpr int AboutMenuOffsetTwips = 100;

const QString AboutName = QStringLiteral("frmAbout");
const QString NoticeName = QStringLiteral("frmF1");

// Runs a step once a window's first frame is on the screen: the frame is drawn while its window system's
// expose is handled, so the step is queued from there and runs when the event loop comes back. A window
// that is never exposed (started minimised, or on another workspace) gets the step after a short wait.
class FirstFrameWaiter final : public QObject {
public:
    FirstFrameWaiter(QWidget* window, std::function<void()> step)
        : QObject(window), m_window(window), m_step(std::move(step)) {}

    void Start() {
        QWindow* handle = m_window->windowHandle();
        if (!handle || handle->isExposed()) {
            Queue();
            return;
        }
        handle->installEventFilter(this);
        QTimer::singleShot(NeverExposedWaitMs, this, [this] { Queue(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            Queue();
        return false;
    }

private:
    static constexpr int NeverExposedWaitMs = 1000;

    void Queue() {
        if (m_queued)
            return;
        m_queued = true;
        if (QWindow* handle = m_window->windowHandle())
            handle->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                const std::function<void()> step = std::move(m_step);
                deleteLater();
                step();
            },
            Qt::QueuedConnection);
    }

    QWidget* m_window;
    std::function<void()> m_step;
    bool m_queued = false;
};

} // namespace

void MainWindow::PlaceAtStartup(QMdiSubWindow* frame) {
    const QSize area = m_mdiArea->viewport()->size();
    frame->move(std::max(0, (area.width() - frame->width()) / 2),
                std::max(0, (area.height() - frame->height()) / 4));
}

void MainWindow::ShowAboutBox() {
    ChildWindow* child = OpenChild(AboutName);
    if (!child) {
        auto* box = new AboutBox(m_state, m_paths.AboutPreferenceFile(), m_presenter);
        child =
            AddChild(box, AboutBox::Caption(), FrameButtons::CloseOnly, QSize(AboutWidthTwips, AboutHeightTwips));
    }
    child->move(TwipsToPixelsX(AboutMenuOffsetTwips), TwipsToPixelsY(AboutMenuOffsetTwips));
    child->show();
    child->raise();
    m_mdiArea->setActiveSubWindow(child);
}

void MainWindow::ShowHelpNotice() {
    ChildWindow* child = OpenChild(NoticeName);
    if (!child) {
        auto* notice = new HelpNotice;
        child = AddChild(notice, HelpNotice::Caption(), FrameButtons::None,
                         QSize(NoticeWidthTwips, NoticeHeightTwips));
    }
    PlaceAtStartup(child);
    child->show();
    child->raise();
    m_mdiArea->setActiveSubWindow(child);
}

void MainWindow::StartUp() {
    ShowAtStartupPlace();
    // Painted, frame and menus, before the rest.
    QCoreApplication::processEvents();
    RecordStartupState();
    ShowStartupWindows();
}

void MainWindow::StartUpAfterFirstFrame(std::function<void()> afterwards) {
    // The state a calculator window needs is there before any key can reach the window.
    RecordStartupState();
    ShowAtStartupPlace();
    auto* waiter = new FirstFrameWaiter(this, [this, afterwards = std::move(afterwards)] {
        ShowStartupWindows();
        if (afterwards)
            afterwards();
    });
    waiter->Start();
}

void MainWindow::ShowAtStartupPlace() {
    // Where the user left it at the last exit, while that is on a screen now; else the window's own size,
    // centred on its screen.
    const QByteArray kept =
        QSettings(m_paths.AboutPreferenceFile(), QSettings::IniFormat).value(GeometryPreferenceKey()).toByteArray();
    if (!kept.isEmpty() && restoreGeometry(kept)) {
        const QScreen* on = QGuiApplication::screenAt(frameGeometry().center());
        if (on && on->availableGeometry().intersects(frameGeometry())) {
            show();
            return;
        }
    }
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect desk = s ? s->geometry() : QRect(0, 0, 1024, 768);
    resize(OpeningSize());
    move(desk.x() + (desk.width() - width()) / 2, desk.y() + (desk.height() - height()) / 2);
    show();
}

void MainWindow::RecordStartupState() {
    m_help->Register(m_paths.HelpFile());
    ResetSharedState(m_state);
    m_state.ReportDatabasePath = m_paths.ReportDatabase();
    m_state.SettingsDatabasePath = m_paths.SettingsDatabase();
}

void MainWindow::ShowStartupWindows() {
    const std::optional<bool> showAbout = ReadAboutPreference(m_paths.AboutPreferenceFile());
    if (!showAbout)
        return; // an unreadable preference ends start-up here; the window is idle and usable
    m_state.ShowAboutAtStartup = *showAbout;
    if (m_state.ShowAboutAtStartup) {
        const BusyCursor busy;
        ShowAboutBox();
        PlaceAtStartup(SubWindowOf(AboutName));
    }

    const int minute = m_options.clock().minute();
    if (minute / 5 * 5 == minute)
        ShowHelpNotice();
}

} // namespace salvero
