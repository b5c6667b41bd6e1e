/*
 * Passes the fixed texts of a window and all its child widgets through Tr, so a window built with
 * English texts reads in the installed language.
 */
#include "platform/TranslateTexts.h"

#include "platform/Translation.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace salvero {

void TranslateTexts(QWidget* window) {
    // With English installed there is nothing to translate.
    if (!window || InstalledLanguage() == Language::English)
        return;
    window->setWindowTitle(Tr(window->windowTitle()));
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(Tr(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(Tr(button->text()));
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(Tr(group->title()));
        // Tool tips are checked on every widget, whatever its kind.
        if (!widget->toolTip().isEmpty())
            widget->setToolTip(Tr(widget->toolTip()));
    }
}

} // namespace salvero
