#pragma once

#include "platform/ReportDestination.h"

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace salvero {

enum class PrintLanguage { English, Afrikaans };

// The print panel's background: the window colour tinted with the selection colour, so that the panel
// stands out over its window in a light and a dark theme alike.
QColor PrintPanelTint(const QPalette& palette);

struct PrintPanelOptions {
    // The name box's caption, with its Alt letter: Alt+N in every panel, a letter none of the panel's
    // buttons and options use. The salary package windows read "Taxpayer's &name :(max50Chrs." here.
    QString nameLabel = QStringLiteral("Employee &name :");
    // The tax-check windows offer "&English print" / "&Afrikaans print".
    bool languageChoice = false;
    // The caption says the 50-character limit itself: the note "(max.50 chrs.)" beside the box is left out.
    bool limitInCaption = false;
};

// The print panel every calculator window keeps hidden over itself (`fraPrint`): the name for the printout,
// the language where the window offers one, and the three buttons. It keeps the name and the language while
// its window is open. Escape acts as "&Cancel".
class PrintPanel final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrintPanel)

public:
    static constexpr int kNameMaxLength = 50;

    explicit PrintPanel(QWidget* window, PrintPanelOptions options = {});

    QString EmployeeName() const;
    PrintLanguage Language() const;

    // Shows the panel in front of the window's other controls, centred over them unless the window placed
    // it with PlaceAt(), and puts the focus into the name box with the name kept from the last printout
    // selected (typing replaces it): a clerk types the name first, and a space in it never presses a button.
    void ShowPanel();
    void PlaceAt(const QPoint& topLeft);
    void HidePanel();

signals:
    // From cmdPD ("P&rint directly to printer") or cmdVR ("&View/Export report"). The panel stays visible:
    // the window's print routine hides it when it is done.
    void PrintRequested(salvero::ReportDestination destination);
    // From cmdCancel or Escape, after the panel has hidden itself.
    void Cancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Cancel();

    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_maxLabel;
    QRadioButton* m_english = nullptr;
    QRadioButton* m_afrikaans = nullptr;
    QPushButton* m_toPrinter;
    QPushButton* m_toPreview;
    QPushButton* m_cancel;
    bool m_placed = false;
};

} // namespace salvero
