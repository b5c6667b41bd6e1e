#pragma once

#include "package/SalaryPackage.h"

#include <QFrame>

class QKeyEvent;
class QLabel;
class QPushButton;

// The "R/A Explained(Annual Figures Shown)" panel of the salary package windows (`fraRAExplained`): the
// three limits of the retirement annuity deduction, with the figures of the window's last calculation
// in the two computed lines (lblRALineA, lblRALineC). The lines are set only when the window shows the
// panel; a calculation while it is open leaves them as they are. Its "&OK" (cmdRAOK) asks to hide it.
namespace salvero {

class RAExplainedPanel final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RAExplainedPanel)

public:
    // The lines explain the rules of `year`, which outlives the panel.
    RAExplainedPanel(QWidget* window, const TaxYearFacts& year);

    // Sets the two computed lines from the last calculation's figures, in annual amounts.
    void ShowFigures(const PackageResult& result, PackagePeriod period);
    QString LineA() const;
    QString LineC() const;
    QPushButton* OkButton() const { return m_ok; }

signals:
    void okClicked();

protected:
    // Enter, Return and Escape answer the panel as its "&OK" does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    const TaxYearFacts& m_year;
    QLabel* m_lineA;
    QLabel* m_lineC;
    QPushButton* m_ok;
};

} // namespace salvero
