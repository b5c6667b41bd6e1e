#pragma once

#include <QMdiSubWindow>
#include <QSize>

#include <functional>

namespace salvero {

// Design sizes are in twips (1/1440 inch); these convert with the logical resolution of the screen
// `widget` is on (the primary screen's while it is on none).
int TwipsToPixelsX(const QWidget* widget, int twips);
int TwipsToPixelsY(const QWidget* widget, int twips);

// The buttons of a child window's title bar.
enum class FrameButtons { CloseAndMinimise, CloseOnly, None };

// An MDI child window around a window's content. The content's closeEvent is the window's closing
// step; it runs exactly once, whether the frame is closed (close box, Initialise All, Exit) or the
// content closes itself (its OK button).
//
// Size: a content of fixed size (a calculator window, one with a design size, or one whose minimum and
// maximum agree) gets a frame of fixed size without a maximise button. Design sizes are the whole child
// window's: the content gets them less the border the frame really has (title bar included), or more where
// its texts need it in the font in use.
class ChildWindow final : public QMdiSubWindow {
public:
    // `designTwips` invalid: the content keeps its own size (a calculator window fits itself to its own).
    ChildWindow(QWidget* content, FrameButtons buttons, QSize designTwips,
                std::function<void(ChildWindow*)> onClosed);

    QWidget* Content() const { return m_content; }
    bool IsClosed() const { return m_closed; }

    // Sizes the content and the frame around it; once the frame has joined its MDI area and so knows its
    // border.
    void FitContent();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkClosed();
    void FitToDesign(const QMargins& frame);

    QWidget* m_content;
    QSize m_designTwips;
    bool m_fixed;
    std::function<void(ChildWindow*)> m_onClosed;
    bool m_frameClosing = false;
    bool m_passThrough = false;
    bool m_closed = false;
};

} // namespace salvero
