#pragma once

#include "taxcheck/TaxCheckWindow.h"
#include "taxcheck/WeeklyCheck.h"

// frmWeekly: the weekly tax check, for a week or the days worked in a short week, with the UIF
// contributions and the skills levy from the contribution settings (its Setup panel).
//
// Earnings are typed in Rand and cents, deductions in whole Rand. Calculate checks the two day counts
// first: this week may not have more days than a normal week (the focus goes to "&Calculate"), and at
// least one day must have been worked (the focus goes to "This work week"). Print calculates again first
// when an entry changed since the last Calculate.
namespace salvero {

class WeeklyCheckWindow final : public TaxCheckWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WeeklyCheckWindow)

public:
    explicit WeeklyCheckWindow(const WindowServices& services, QWidget* parent = nullptr);
    ~WeeklyCheckWindow() override;

    const WeeklyCheckValues& Values() const { return m_values; }

protected:
    bool OnCalculate() override;
    PrintJob PrintJobFor(PrintLanguage language, const QString& employeeName) override;

private:
    WeeklyCheckValues m_values;
    WholeNumberField* m_thisWeek = nullptr;
    DecimalField* m_tax = nullptr;
    DecimalField* m_uifEmployee = nullptr;
    DecimalField* m_uifEmployer = nullptr;
    DecimalField* m_sdl = nullptr;
};

} // namespace salvero
