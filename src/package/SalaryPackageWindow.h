#pragma once

#include <optional>

#include "kit/CalculatorWindow.h"
#include "package/SalaryPackage.h"

#include <array>
#include <string>

class QGroupBox;
class QLabel;

// The four salary package windows, one class: frmSalveroAnn and frmSalveroMon (the gross-up from a
// required net salary), frmAmbrovelAnn and frmAmbrovelMon (the forward calculation from a total package).
// The main column holds the package, one row per item; the "Cost to company" frame beside it holds the
// employer's side on the same rows. The window keeps its values itself: PackageInput mirrors every entry
// the moment it changes, and the last calculation's figures stay until the next Calculate.
//
// Opening reads the eight contribution settings and calculates nothing. Calculate caps the principal
// members at 2 (with a message), runs the window's calculation and shows its figures; without a result
// (a required net or package of 0, the fringe-benefit check) the previous figures stay, the R/A field
// keeps its amount and the totals are worked out again from what the fields show.
//
// Keyboard: the focus starts in "Taxpayer's age"; Tab goes down the main column, each row's
// cost-to-company entry right after its own field; Enter in an entry calculates. Three panels show over
// the window: "Setup" (the settings, all five buttons disabled meanwhile), the R/A explanation (nothing
// disabled) and the print panel (all but "&Print" disabled).
namespace salvero {

class CommandButton;
class DateField;
class DecimalField;
class OptionPair;
class RAExplainedPanel;
class RowTable;
class SettingsPanel;
class TextField;
class WholeNumberField;

class SalaryPackageWindow final : public CalculatorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalaryPackageWindow)

public:
    std::optional<QString> YearRefusal(const TaxYearFacts& year) const override;
    SalaryPackageWindow(const WindowServices& services, PackageWindow kind, PackagePeriod period,
                        QWidget* parent = nullptr);
    ~SalaryPackageWindow() override;

    PackageWindow Kind() const { return m_kind; }
    PackagePeriod Period() const { return m_period; }
    // The window's working record and the figures of its last calculation.
    const PackageInput& Input() const { return m_input; }
    const PackageResult& Result() const { return m_result; }

protected:
    bool OnCalculate() override;
    void OnYearChanged() override;
    // Print always calculates first, as Calculate would.
    bool PrepareToPrint() override;
    PrintJob PrintJobFor(PrintLanguage language, const QString& employeeName) override;

private:
    void BuildRows();
    void BuildPanels();
    void ConnectCopies();
    DecimalField* CostField(const char* name, bool input);
    void ShowResults();
    // Shows the rows, captions and settings of the year's rules (see The tax year above).
    void ShowYearRows();
    void ShowSettingsPanel();
    void OnSettingsOk();
    void ShowRAExplained();
    void PlaceOverWindow(QWidget* panel);
    std::vector<QWidget*> Buttons(std::initializer_list<CommandButton*> buttons) const;

    const PackageWindow m_kind;
    const PackagePeriod m_period;
    PackageInput m_input;
    PackageResult m_result;
    PackageCalculation m_calculated;
    // What the package record does not hold: the other expenses' descriptions and costs to company.
    std::array<std::string, 4> m_otherDetail{};
    std::array<double, 4> m_otherCostToCompany{};

    RowTable* m_rows = nullptr;
    DecimalField* m_first = nullptr;   // numNetMonSalReq: net required or package
    DecimalField* m_ccFirst = nullptr; // Ambrovel windows only
    DecimalField* m_ccCompCar = nullptr;
    DecimalField* m_travAll = nullptr;
    DecimalField* m_ccTravAll = nullptr;
    DecimalField* m_ccMedAid = nullptr;
    WholeNumberField* m_pMems = nullptr;
    DecimalField* m_oTaxFB = nullptr;
    DecimalField* m_ccOTaxFB = nullptr;
    DecimalField* m_penDeduct = nullptr;
    DecimalField* m_ccPenDeduct = nullptr;
    DecimalField* m_provFund = nullptr;
    DecimalField* m_ccProvFund = nullptr;
    DecimalField* m_raDeduct = nullptr;
    DecimalField* m_medDeduct = nullptr;
    DecimalField* m_uif = nullptr;
    DecimalField* m_ccUif = nullptr;
    DecimalField* m_ccSkillLev = nullptr;
    DecimalField* m_tax = nullptr;
    DecimalField* m_medCredit = nullptr;
    DecimalField* m_fundBenefit = nullptr;
    DecimalField* m_uifCeiling = nullptr;
    DateField* m_payDate = nullptr; // monthly windows only
    std::array<TextField*, 4> m_otherText{};
    std::array<DecimalField*, 4> m_otherAmount{};
    std::array<DecimalField*, 4> m_otherCC{};
    DecimalField* m_grossSal = nullptr;
    DecimalField* m_totCostComp = nullptr;
    QWidget* m_onceOffPart = nullptr; // "(plus a "once-off" cost of R", numOnceOff
    DecimalField* m_onceOff = nullptr;
    QLabel* m_onceOffNote = nullptr; // the line below
    QGroupBox* m_costFrame = nullptr;

    CommandButton* m_ok = nullptr;
    CommandButton* m_calculate = nullptr;
    CommandButton* m_settings = nullptr;
    CommandButton* m_raExplained = nullptr;
    CommandButton* m_print = nullptr;
    SettingsPanel* m_setup = nullptr;
    RAExplainedPanel* m_raPanel = nullptr;
};

} // namespace salvero
