/*
 * Shows an HTML help file in a help window that belongs to the parent given at construction. Each
 * call to ShowTopic or ShowContents goes through Load, which reads the registered file again,
 * checks it for the marker, builds the window the first time, and puts the new text in the
 * browser. Every failure shows a message box through the presenter and returns false. The window
 * deletes itself when it is closed, and m_window is a QPointer that then becomes null, so the next
 * Load builds a fresh window and browser.
 */
#include "platform/HelpViewer.h"

#include "platform/MessagePresenter.h"
#include "platform/Translation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace salvero {
namespace {

// A help file of this program carries this marker; anything else is not one.
constexpr char HelpMarker[] = "salvero-help";

} // namespace

HelpViewer::HelpViewer(MessagePresenter& presenter, QWidget* parent)
    : QObject(parent), m_presenter(presenter), m_parent(parent) {}

// A window with a parent is deleted by that parent; only a window without one is deleted here.
HelpViewer::~HelpViewer() {
    if (m_window && !m_window->parent())
        delete m_window;
}

QWidget* HelpViewer::Window() const {
    return m_window;
}

void HelpViewer::Fail(const QString& reason) {
    m_presenter.Show(m_parent, {reason, ApplicationTitle(), MessageIcon::None, MessageButtons::Ok});
}

bool HelpViewer::Load() {
    // The path is turned into the platform's form only for the messages.
    const QString shown = QDir::toNativeSeparators(m_helpFile);
    if (m_helpFile.isEmpty()) {
        Fail(Tr("No help file has been registered."));
        return false;
    }
    QFile file(m_helpFile);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(Tr("The help file %1 cannot be opened: %2.").arg(shown, file.errorString()));
        return false;
    }
    const QString html = QString::fromUtf8(file.readAll());
    // A read can fail after a successful open, so the error state is checked again once the whole
    // file has been read.
    if (file.error() != QFileDevice::NoError) {
        Fail(Tr("The help file %1 cannot be read: %2.").arg(shown, file.errorString()));
        return false;
    }
    if (!html.contains(QLatin1String(HelpMarker))) {
        Fail(Tr("The file %1 is not a help file of Salvero 2010.").arg(shown));
        return false;
    }

    if (!m_window) {
        // The window is top-level but belongs to the parent, so it is deleted with it.
        auto* window = new QWidget(m_parent, Qt::Window);
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(Tr("Salvero 2010 Help"));
        window->resize(640, 560);

        m_browser = new QTextBrowser(window);
        m_browser->setObjectName(QStringLiteral("helpBrowser"));
        m_browser->setOpenExternalLinks(false);

        auto* contents = new QPushButton(Tr("&Contents"), window);
        auto* back = new QPushButton(Tr("&Back"), window);
        auto* close = new QPushButton(Tr("C&lose"), window);
        connect(contents, &QPushButton::clicked, this,
                [this] { m_browser->scrollToAnchor(ContentsTopic()); });
        connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
        // Back is enabled only while the browser has history to go back to.
        connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        back->setEnabled(false);
        connect(close, &QPushButton::clicked, window, &QWidget::close);
        auto* escape = new QAction(window);
        escape->setShortcut(Qt::Key_Escape);
        connect(escape, &QAction::triggered, window, &QWidget::close);
        window->addAction(escape);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(contents);
        buttons->addWidget(back);
        buttons->addStretch();
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(window);
        layout->addLayout(buttons);
        layout->addWidget(m_browser);
        m_window = window;
        // The window opens 40 pixels right of and below the parent's top-left corner.
        if (m_parent)
            window->move(m_parent->geometry().topLeft() + QPoint(40, 40));
    }
    // The text is set on every call, so a changed help file is shown the next time help is asked
    // for.
    m_browser->setHtml(html);
    // Room below the last topic, so that every topic can scroll to the top of the view.
    QTextFrame* root = m_browser->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // For example, a viewport 500 pixels high gives a 500-pixel margin, and a 300-pixel one gives
    // the minimum of 400.
    format.setBottomMargin(std::max(400, m_browser->viewport()->height()));
    root->setFrameFormat(format);
    return true;
}

bool HelpViewer::ShowContents() {
    return ShowTopic(ContentsTopic());
}

bool HelpViewer::ShowTopic(const QString& topic) {
    if (!Load())
        return false;
    // Looks for the anchor in the browser's own HTML. For example, topic "frmCompHouse" is known
    // when name="frmCompHouse" appears there; otherwise the contents topic is used.
    const bool known = m_browser->toHtml().contains(QStringLiteral("name=\"%1\"").arg(topic));
    // Show, raise and activate together bring back to the front a window that is already open but
    // behind others.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_browser->scrollToAnchor(known ? topic : ContentsTopic());
    m_browser->setFocus();
    return true;
}

} // namespace salvero
