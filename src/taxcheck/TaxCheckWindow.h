#pragma once

#include "kit/CalculatorWindow.h"
#include "taxcheck/CheckRefusal.h"
#include "taxcheck/Contributions.h"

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
namespace salvero {

class CommandButton;
class FormBuilder;
class SettingsPanel;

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

protected:
    // `withSetup`: the window uses the contribution settings (its "&Settings" button and Setup panel).
    TaxCheckWindow(const WindowServices& services, const char* windowName, bool withSetup, QWidget* parent);

    // Adds the button row, takes the form over (CalculatorWindow::Finish) and wires the buttons, the print
    // panel and, for a window with contribution settings, the Setup panel with the settings read from the
    // store.
    void FinishTaxCheck(FormBuilder& form);

    CommandButton* CalculateButton() const { return m_calculate; }

    // The four contribution settings the window calculates with: those read or stored, never an entry of
    // the Setup panel that is not stored.
    ContributionSettings Contribution() const;

    // Tells `refusal` and puts the focus on `atFault` (its text selected).
    void Refuse(const CheckRefusal& refusal, QWidget* atFault);

private:
    void ShowSetup();
    void OnSetupOk();
    QRect SetupArea() const;

    bool m_withSetup;
    CommandButton* m_ok = nullptr;
    CommandButton* m_calculate = nullptr;
    CommandButton* m_settingsButton = nullptr;
    CommandButton* m_print = nullptr;
    SettingsPanel* m_setup = nullptr;
};

} // namespace salvero
