#pragma once

#include "kit/CalculatorWindow.h"
#include "taxcheck/CheckRefusal.h"
#include "taxcheck/Contributions.h"
#include "taxcheck/TaxCheckEntries.h"

#include <string>

// What the four tax-check windows share on top of the calculator kit:
//
// - the button row "&OK" (closes), "&Calculate" (the default: Enter in an input runs it), "&Settings"
//   where the window uses the contribution settings, and "&Print", whose panel offers "&English print"
//   and "&Afrikaans print";
// - the window's rows as a table (RowTable) bound to its values: every change of a field is in the value
//   at once; an amount in Rand and cents (weekly and daily windows) shows what it holds when the focus
//   leaves it (an empty or unreadable text is 0) with its two decimals and no selection;
// - a refusal of the window's own checks: a message box with the error icon, then the focus on the field
//   (or the button) at fault, the figures of the last calculation left as they were;
// - for the monthly, weekly and daily windows, the "Setup" panel of the four contribution settings: read
//   from the settings store when the window opens, shown over the window by "&Settings" with the four
//   buttons disabled, and stored by "O&K", which then calculates again. A store that cannot be read or
//   written is told; the window goes on with the values its panel shows.
// - every known tax year: the rows of a later year's rules show only in the years that use them ("Members
//   on medical scheme" where the year has the medical scheme fees tax credit; "Pay date" and the UIF ceiling
//   used where the year's UIF ceilings go by date, the Setup UIF limit then unused), and a change of year
//   moves the window's dates into the new year (OnYearChanged).
namespace salvero {

class CommandButton;
class DateField;
class DecimalField;
class FormBuilder;
class RowTable;
class SettingsPanel;
class WholeNumberField;

// A date field's own out-of-range message, with the "Incorrect Date" title and the error icon.
inline Message IncorrectDate(const std::string& text) {
    return {DateRangeText(text), QLatin1String(IncorrectDateTitle), MessageIcon::Error,
            MessageButtons::Ok};
}

class TaxCheckWindow : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaxCheckWindow)

public:
    ~TaxCheckWindow() override;

    // The Setup panel, or nullptr on the annual window.
    SettingsPanel* SetupPanel() const { return m_setup; }

    // The tax checks calculate every known year.
    std::optional<QString> YearRefusal(const TaxYearFacts& year) const override;

protected:
    // `withSetup`: the window uses the contribution settings (its "&Settings" button and Setup panel).
    TaxCheckWindow(const WindowServices& services, const char* windowName, bool withSetup, QWidget* parent);

    // Adds the button row, takes the form over (CalculatorWindow::Finish) and wires the buttons, the print
    // panel and, for a window with contribution settings, the Setup panel with the settings read from the
    // store.
    void FinishTaxCheck(FormBuilder& form);

    CommandButton* CalculateButton() const { return m_calculate; }

    // The rows of a later year's rules (see above), each built where the window puts it.
    void AddMedicalMembers(RowTable& rows, TaxCheckEntries& entries);
    // `payDate` 0 stands for the year's last day: it is set to that day.
    void AddPayDate(RowTable& rows, int& payDate);
    void AddUIFCeiling(FormBuilder& form);
    // After a calculation: the UIF ceiling in force on `day`, where the year's ceilings go by date.
    void ShowUIFCeiling(int day);
    // The window's own parts of the year moved into the new year: its dates, a caption with a rate of the year
    // (Year() already the new one).
    virtual void FollowYear() {}
    // The pay date field, or nullptr.
    DateField* PayDateField() const { return m_payDate; }
    // The year's lines of the printout (TaxCheckYearLines) for the window's values now.
    std::vector<ReportField> YearLines(const TaxCheckEntries& v, PrintLanguage language, bool annual = false) const;

    // The four contribution settings the window calculates with: those read or stored, never an entry of
    // the Setup panel that is not stored.
    ContributionSettings Contribution() const;

    // Tells `refusal` and puts the focus on `atFault` (its text selected).
    void Refuse(const CheckRefusal& refusal, QWidget* atFault);

    void OnYearChanged() override;

private:
    // Shows the rows of the year's rules, hides the others.
    void ShowYearRows();
    void ShowSetup();
    void OnSetupOk();
    QRect SetupArea() const;

    bool m_withSetup;
    CommandButton* m_ok = nullptr;
    CommandButton* m_calculate = nullptr;
    CommandButton* m_settingsButton = nullptr;
    CommandButton* m_print = nullptr;
    SettingsPanel* m_setup = nullptr;
    WholeNumberField* m_medMembers = nullptr;
    DateField* m_payDate = nullptr;
    int* m_payDateValue = nullptr;
    DecimalField* m_uifCeiling = nullptr;
    double m_uifCeilingUsed = 0.0;
};

} // namespace salvero
