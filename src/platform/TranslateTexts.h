#pragma once

class QWidget;

namespace salvero {

// Puts every fixed text of a window into the language installed: window title, labels, buttons, group
// boxes and tool tips. Texts that have no translation (figures, names, texts already translated) stay.
void TranslateTexts(QWidget* window);

} // namespace salvero
