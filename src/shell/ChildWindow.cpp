/*
 * Wraps each window's content in an MDI frame that sizes itself from the content and reports its
 * end exactly once. The constructor picks the title-bar buttons and decides whether the frame has
 * a fixed size. FitContent, called once the frame is in its area, sizes both content and frame.
 * closeEvent and the event filter on the content send both ways of closing through the content's
 * closeEvent once, and MarkClosed then calls the owner's callback.
 */
#include "shell/ChildWindow.h"

#include "kit/CalculatorWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace salvero {

namespace {

const QScreen* ScreenOf(const QWidget* widget) {
    // A widget not yet on any screen, or a null widget, falls back to the primary screen. With no
    // screen at all, the conversions below use 96 dpi.
    const QScreen* s = widget ? widget->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

} // namespace

int TwipsToPixelsX(const QWidget* widget, int twips) {
    const QScreen* s = ScreenOf(widget);
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    // 1440 twips make an inch: at 96 dpi, 1440 twips give 96 pixels and at 120 dpi they give 120.
    // 100 twips at 96 dpi give 6.67, which rounds to 7.
    return qRound(twips * dpi / 1440.0);
}

int TwipsToPixelsY(const QWidget* widget, int twips) {
    const QScreen* s = ScreenOf(widget);
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return qRound(twips * dpi / 1440.0);
}

// m_fixed is settled once, here. A CalculatorWindow, a valid design size, or content whose minimum
// equals its maximum each make the frame fixed. That removes the maximise button and makes
// FitContent call setFixedSize.
ChildWindow::ChildWindow(QWidget* content, FrameButtons buttons, QSize designTwips,
                         std::function<void(ChildWindow*)> onClosed)
    : m_content(content), m_designTwips(designTwips),
      m_fixed(qobject_cast<CalculatorWindow*>(content) || designTwips.isValid() ||
              content->minimumSize() == content->maximumSize()),
      m_onClosed(std::move(onClosed)) {
    // The frame is deleted when it closes, and the content, now its child through setWidget, is
    // deleted with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(content);
    // The filter sees the content's own Close events, so a close() called on the content, as by
    // its OK button, also ends the frame.
    content->installEventFilter(this);

    // CustomizeWindowHint drops the default buttons, so only those added below appear. None keeps
    // a bare title; CloseOnly adds the system menu and close box; CloseAndMinimise adds minimise
    // and, for resizable content, maximise.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons != FrameButtons::None)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (buttons == FrameButtons::CloseAndMinimise)
        flags |= Qt::WindowMinimizeButtonHint;
    if (buttons == FrameButtons::CloseAndMinimise && !m_fixed)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void ChildWindow::FitContent() {
    // Polishing first lets the style set the frame's margins, so contentsMargins then gives the
    // border and title bar around the content.
    ensurePolished();
    const QMargins frame = contentsMargins();
    if (auto* calculator = qobject_cast<CalculatorWindow*>(m_content))
        calculator->FitIntoFrame(frame);
    else if (m_designTwips.isValid())
        FitToDesign(frame);
    // For fixed content, its minimum size (already set by FitIntoFrame or FitToDesign) plus the
    // border is the frame's only size. Other content lets the frame take its size hint.
    if (m_fixed)
        setFixedSize(m_content->minimumSize().grownBy(frame));
    else
        adjustSize();
}

void ChildWindow::FitToDesign(const QMargins& frame) {
    // The content's width is the design width in pixels less the side borders, but never less than
    // its layout needs. For example, 6000 twips at 96 dpi is 400 px; with 4-px borders the content
    // gets 392 px unless its minimum hint is wider.
    const int width = std::max(TwipsToPixelsX(this, m_designTwips.width()) - frame.left() - frame.right(),
                               m_content->minimumSizeHint().width());
    int height = TwipsToPixelsY(this, m_designTwips.height()) - frame.top() - frame.bottom();
    // Word-wrapped content gets at least the height it needs at the width just chosen.
    if (m_content->hasHeightForWidth())
        height = std::max(height, m_content->heightForWidth(width));
    height = std::max(height, m_content->minimumSizeHint().height());
    // Fixing the content's size makes its minimum equal to this size, which FitContent then grows
    // by the border to size the frame.
    m_content->setFixedSize(width, height);
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    // While this flag is set, the filter lets through any Close event the base class passes on to
    // the content, as the content's single closing step.
    m_frameClosing = true;
    QMdiSubWindow::closeEvent(event);
    m_frameClosing = false;
    // Only an accepted close marks the frame closed. If the content refused, the frame stays open
    // and nothing is reported.
    if (event->isAccepted())
        MarkClosed();
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event) {
    // Reached only when the content's Close event is neither part of a frame close nor the copy
    // sent below.
    if (watched == m_content && event->type() == QEvent::Close && !m_frameClosing && !m_passThrough) {
        // The content closes itself: run its closing step now, then take the frame away without asking the
        // content a second time.
        QCloseEvent own;
        // m_passThrough lets this copy reach the content's closeEvent. The original event is
        // swallowed by returning true, so the closing step runs once.
        m_passThrough = true;
        QCoreApplication::sendEvent(m_content, &own);
        m_passThrough = false;
        event->setAccepted(own.isAccepted());
        if (own.isAccepted() && !m_closed) {
            MarkClosed();
            hide();
            // deleteLater rather than delete: the frame is still inside the dispatch of the
            // content's event, and deleting it now would destroy the object doing the filtering.
            deleteLater();
        }
        return true;
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void ChildWindow::MarkClosed() {
    // Whichever closing path comes first reports the close; the other finds m_closed already set
    // and does nothing.
    if (m_closed)
        return;
    m_closed = true;
    if (m_onClosed)
        m_onClosed(this);
}

} // namespace salvero
