#pragma once

#include "payroll/PayrollRun.h"

#include <QGroupBox>
#include <QString>

#include <string>

class QLabel;

// The employer's summary of a payroll run: the box beside the run's table (employees, PAYE/SITE, UIF of
// employee and employer, skills levy and what is to be paid) and its one-page printout.
namespace salvero::payroll {

class EmployerSummaryBox final : public QGroupBox {
public:
    explicit EmployerSummaryBox(QWidget* parent);

    // The run's figures; greyed zeros for a calculator that declares nothing (no summary).
    void Show(const PayrollRun& run);

private:
    QLabel* m_rows;
    QLabel* m_paye;
    QLabel* m_uifEmployee;
    QLabel* m_uifEmployer;
    QLabel* m_skillsLevy;
    QLabel* m_sum;
};

// The summary's printout as the report preview shows it, in English or Afrikaans.
// The calculator as a printout names it ("Monthly tax check", "Maandelikse belastingkontrole"), never by the
// batch tool's key.
const char* PrintedCalculatorName(const std::string& name, bool afrikaans);
QString EmployerSummaryHtml(const PayrollRun& run, const EmployerSummary& summary, bool afrikaans);

} // namespace salvero::payroll
