#include "shell/TimingProbe.h"

#include "platform/ReportPreview.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace salvero {

namespace {

double MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// Watches every event of the application (only when asked for: an application-wide filter costs a call per
// event). A window's moment is stamped once its first paint has been flushed to the screen: the stamp is
// queued behind the paint and written when the event loop comes back.
class TimingProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            NoteKey(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::Hide:
            m_seen.remove(watched); // shown again later: stamped again
            break;
        case QEvent::Paint:
            if (auto* widget = qobject_cast<QWidget*>(watched))
                NotePaint(widget);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A key press travels through several receivers (shortcut check, focus widget, its parents): its time is
    // that of its first appearance.
    void NoteKey(const QKeyEvent* key) {
        if (key->timestamp() == m_keyStamp && key->key() == m_keyCode)
            return;
        m_keyStamp = key->timestamp();
        m_keyCode = key->key();
        m_keyMs = MonotonicMs();
    }

    void NotePaint(QWidget* widget) {
        QWidget* top = nullptr;
        const char* what = nullptr;
        if (auto* preview = qobject_cast<ReportPreview*>(widget->window())) {
            top = preview;
            what = "preview";
        } else if (auto* sub = FindSubWindow(widget)) {
            top = sub;
            what = "window";
        } else if (qobject_cast<QMainWindow*>(widget->window())) {
            top = widget->window();
            what = "main";
        }
        if (!top || m_seen.contains(top))
            return;
        m_seen.insert(top);
        if (!m_watched.contains(top)) {
            m_watched.insert(top);
            connect(top, &QObject::destroyed, this, [this, top] {
                m_seen.remove(top);
                m_watched.remove(top);
            });
        }
        QString name = top->objectName();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(top); sub && sub->widget())
            name = sub->widget()->objectName();
        const double sinceKey = m_keyMs;
        QTimer::singleShot(0, this, [what, name, sinceKey] {
            const double now = MonotonicMs();
            std::fprintf(stderr, "salvero-timing: %s %s %.3f %.3f\n", what,
                         name.isEmpty() ? "-" : qPrintable(name), now, sinceKey < 0 ? -1.0 : now - sinceKey);
            std::fflush(stderr);
        });
    }

    static QMdiSubWindow* FindSubWindow(QWidget* widget) {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
                return sub;
            if (w->isWindow())
                break;
        }
        return nullptr;
    }

    // Windows already stamped while shown.
    QSet<QObject*> m_seen;
    QSet<QObject*> m_watched; // told when they go, so that a new window at the same address counts
    double m_keyMs = -1;
    quint64 m_keyStamp = 0;
    int m_keyCode = 0;
};

} // namespace

void InstallTimingProbeIfAsked(QObject* application) {
    const char* asked = std::getenv("SALVERO_TIMING");
    if (!asked || !*asked || std::string_view(asked) == "0")
        return;
    auto* probe = new TimingProbe(application);
    application->installEventFilter(probe);
}

} // namespace salvero
