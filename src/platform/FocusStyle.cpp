#include "platform/FocusStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace salvero {
namespace {

void DrawFocusFrame(const QRect& area, const QPalette& palette, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(palette.color(QPalette::Highlight).darker(120));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace

FocusVisibleStyle::FocusVisibleStyle(const QString& key) : QProxyStyle(key) {}

void InstallFocusVisibleStyle() {
    // A fresh instance by name: the application deletes the style it replaces, so it cannot be wrapped.
    const QString current = QApplication::style() ? QApplication::style()->name() : QString();
    if (dynamic_cast<FocusVisibleStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new FocusVisibleStyle(current)); // the application owns it
}

void FocusVisibleStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        DrawFocusFrame(option->rect, option->palette, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusVisibleStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // A push button with the keyboard focus gets the same frame inside its edge.
    if (element == CE_PushButton && (option->state & State_HasFocus) &&
        (option->state & State_KeyboardFocusChange))
        DrawFocusFrame(option->rect.adjusted(2, 2, -2, -2), option->palette, painter);
}

} // namespace salvero
