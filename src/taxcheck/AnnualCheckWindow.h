#pragma once

#include "taxcheck/AnnualCheck.h"
#include "taxcheck/TaxCheckWindow.h"

// frmAnnual: the annual tax check. The clerk enters the period's amounts and its first and last day; the
// window shows SITE, PAYE and their total. The values live in the window and go with it.
//
// The start date may not pass the end date, nor the end date precede the start date: each date field
// takes the other date as its limit when it gets the focus, and a date outside its limits is told
// ("Incorrect Date"). Print calculates again first when an entry changed since the last Calculate.
class QLabel;

namespace salvero {

class AnnualCheckWindow final : public TaxCheckWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnnualCheckWindow)

public:
    explicit AnnualCheckWindow(const WindowServices& services, QWidget* parent = nullptr);
    ~AnnualCheckWindow() override;

    const AnnualCheckValues& Values() const { return m_values; }

protected:
    // AnnualCheckCalc; SITE, PAYE and Total shown with two decimals.
    bool OnCalculate() override;
    PrintJob PrintJobFor(PrintLanguage language, const QString& employeeName) override;
    // The whole new year; the note of a year without SITE.
    void FollowYear() override;

private:
    void ShowSiteNote();

    AnnualCheckValues m_values;
    DateField* m_start = nullptr;
    DateField* m_end = nullptr;
    DecimalField* m_site = nullptr;
    DecimalField* m_paye = nullptr;
    DecimalField* m_total = nullptr;
    QLabel* m_siteNote = nullptr;
};

} // namespace salvero
