#pragma once

#include <QProxyStyle>

// The program's widget style: the user's own (the desktop's, or the one chosen with -style or
// QT_STYLE_OVERRIDE), with a focus frame a clerk working by keyboard sees at a glance on every control
// (check boxes and option buttons draw a faint one in some styles).
namespace salvero {

class FocusVisibleStyle final : public QProxyStyle {
public:
    // Around a new instance of the style named `key` (QStyleFactory's names; the desktop's when unknown).
    explicit FocusVisibleStyle(const QString& key);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Gives the application the focus frame on top of the style it has now. Call once QApplication exists,
// so that -style and QT_STYLE_OVERRIDE have been applied.
void InstallFocusVisibleStyle();

} // namespace salvero
