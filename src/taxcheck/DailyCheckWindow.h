#pragma once

#include "taxcheck/DailyCheck.h"
#include "taxcheck/TaxCheckWindow.h"

// frmDaily: the daily tax check, on one day's pay, with the UIF contributions and the skills levy from
// the contribution settings (its Setup panel). Earnings are typed in Rand and cents, deductions in whole
// Rand; every entry gives figures. Print calculates again first when an entry changed since the last
// Calculate.
namespace salvero {

class DailyCheckWindow final : public TaxCheckWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DailyCheckWindow)

public:
    explicit DailyCheckWindow(const WindowServices& services, QWidget* parent = nullptr);
    ~DailyCheckWindow() override;

    const DailyCheckValues& Values() const { return m_values; }

protected:
    bool OnCalculate() override;
    PrintJob PrintJobFor(PrintLanguage language, const QString& employeeName) override;

private:
    DailyCheckValues m_values;
    DecimalField* m_tax = nullptr;
    DecimalField* m_uifEmployee = nullptr;
    DecimalField* m_uifEmployer = nullptr;
    DecimalField* m_sdl = nullptr;
};

} // namespace salvero
