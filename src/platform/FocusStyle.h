#pragma once

#include <QProxyStyle>

// The program's widget style: the platform's own, with a focus frame a clerk working by keyboard sees at a
// glance on every control (check boxes and option buttons draw a faint one in some styles).
namespace salvero {

class FocusVisibleStyle final : public QProxyStyle {
public:
    FocusVisibleStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace salvero
