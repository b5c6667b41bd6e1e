#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace salvero {

// Alt+letter for the buttons, check boxes and option buttons of one window, ahead of the main window's
// menu bar, which uses many of the same letters: while the keyboard focus is inside the window, Alt plus
// the underlined letter of a live control (visible and enabled) moves the focus to it and clicks it, as
// in a dialog. Which controls are live is worked out at the key press from the widgets themselves, so a
// control added, hidden or disabled later needs nothing more; while a panel is showing over the window,
// only the panel's controls are live (`liveArea` answers the widget whose controls count).
//
// A label with a mnemonic and a buddy (QLabel::setBuddy) moves the focus to the buddy. An Alt letter that
// neither a control of the window nor the menu bar answers is dropped: it never types into a field.
class MnemonicScope final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MnemonicScope)

public:
    // Lives as long as `window`. `liveArea` empty: the whole window is live.
    explicit MnemonicScope(QWidget* window, std::function<QWidget*()> liveArea = {});

    // The control Alt+key would act on now, or nullptr.
    QWidget* Target(const QKeyEvent& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<QWidget*()> m_liveArea;
};

} // namespace salvero
