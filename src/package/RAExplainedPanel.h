#pragma once

#include "package/SalaryPackage.h"

#include <QFrame>

class QKeyEvent;
class QLabel;
class QPushButton;

// The "R/A Explained(Annual Figures Shown)" panel of the salary package windows (`fraRAExplained`): the
// limit on the retirement deduction in the year's own words, with the figures of the window's last
// calculation in the two computed lines (lblRALineA, lblRALineC). Up to 2015/16 the R/A contribution is
// allowed up to the greatest of limits A, B and C; from 2016/17 pension, provident and R/A contributions
// together up to the smallest of the contributions, the cap and the percentage of remuneration. The lines
// are set only when the window shows the panel; a calculation while it is open leaves them as they are.
// Its "&OK" (cmdRAOK) asks to hide it.
//
// The figures read as the interface shows numbers: in English in the panel's own pattern ("R9 000.00"), in
// Afrikaans in the window layer's money format ("R9 000,00").
namespace salvero {

class RAExplainedPanel final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RAExplainedPanel)

public:
    // The lines explain the rules of `year`, which outlives the panel.
    RAExplainedPanel(QWidget* window, const TaxYearFacts& year);

    // The lines explain the rules of `year` from now on; the computed lines show 0 until ShowFigures.
    void SetYear(const TaxYearFacts& year);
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
    const TaxYearFacts* m_year;
    QLabel* m_greatest;
    QLabel* m_limitA;
    QLabel* m_limitB;
    QLabel* m_limitC;
    QLabel* m_lineA;
    QLabel* m_lineC;
    QPushButton* m_ok;
};

} // namespace salvero
