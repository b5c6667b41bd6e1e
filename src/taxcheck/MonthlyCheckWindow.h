#pragma once

#include "taxcheck/MonthlyCheck.h"
#include "taxcheck/TaxCheckWindow.h"

// frmMonthly: the monthly tax check, for a month or a run of days within one month, with the UIF
// contributions and the skills levy from the contribution settings (its Setup panel).
//
// Calculate checks the dates first (the same month; the start day not after the end day) and tells what
// is wrong with the focus on the date at fault. Below the secondary rebate's age the medical field is set to show 0 after a
// calculation. Print always calculates again (after the same date checks) before its panel opens.
namespace salvero {

class MonthlyCheckWindow final : public TaxCheckWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MonthlyCheckWindow)

public:
    explicit MonthlyCheckWindow(const WindowServices& services, QWidget* parent = nullptr);
    ~MonthlyCheckWindow() override;

    const MonthlyCheckValues& Values() const { return m_values; }

protected:
    bool OnCalculate() override;
    bool PrepareToPrint() override;
    PrintJob PrintJobFor(PrintLanguage language, const QString& employeeName) override;
    void FollowYear() override;

private:
    // The taxable part's caption and tool tip, with the year's share.
    void ShowTravelShare();

    MonthlyCheckValues m_values;
    DecimalField* m_med = nullptr;
    DateField* m_start = nullptr;
    DateField* m_end = nullptr;
    DecimalField* m_taxableTravel = nullptr;
    DecimalField* m_tax = nullptr;
    DecimalField* m_uifEmployee = nullptr;
    DecimalField* m_uifEmployer = nullptr;
    DecimalField* m_sdl = nullptr;
};

} // namespace salvero
