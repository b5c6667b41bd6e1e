#pragma once

#include "payroll/PayrollRun.h"
#include "payroll/PayrollWorkbook.h"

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

    // The run's figures; greyed zeros for a calculator that declares nothing (no summary). Compared with
    // another year, that year's figures stand in a second column.
    void Show(const PayrollRun& run);

private:
    QLabel* m_thisYear;
    QLabel* m_otherYear;
    QLabel* m_comparePaye;
    QLabel* m_compareUifEmployee;
    QLabel* m_compareUifEmployer;
    QLabel* m_compareSkillsLevy;
    QLabel* m_compareSum;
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
// The workbook's words in English or Afrikaans: the terms of the employer's summary as the windows and the
// printed summary name them.
WorkbookWords WorkbookWordsIn(bool afrikaans);
// Compared with another year, each line has that year's figure beside the run's.
QString EmployerSummaryHtml(const PayrollRun& run, const EmployerSummary& summary, bool afrikaans);

} // namespace salvero::payroll
