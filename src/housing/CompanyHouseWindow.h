#pragma once

#include "shell/WindowRegistry.h"

#include <QWidget>

#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QKeyEvent;
class QPrinter;

namespace salvero {

struct AppPaths;
struct SharedState;
class CommandButton;
class DecimalField;
class MessagePresenter;
class PrintPanel;
class ReportEngine;
class StagingRecordSource;
class WholeNumberField;

// frmCompHouse: the company house (residential accommodation) benefit. Its entries and its result are
// the house values of the shared state, so they outlive the window until Initialise All.
//
// Keyboard: Tab goes top to bottom; Enter in an entry or a box calculates and moves to the next line
// (from the period back to the salary); the window's Alt mnemonics take precedence over the main
// window's menu bar while the focus is in the window, and while the print panel shows only the panel's
// mnemonics are live.
class CompanyHouseWindow final : public QWidget, public ActivationStep {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CompanyHouseWindow)

public:
    CompanyHouseWindow(SharedState& state, const AppPaths& paths, MessagePresenter& presenter,
                       QPrinter& printer, QWidget* parent = nullptr);
    ~CompanyHouseWindow() override;

    // Every time the window becomes the active child window: the focus goes to the salary.
    void OnActivated() override;

    // "&Calculate": RACCCALC, then the amount, or 0 when it is negative.
    void Calculate();

    // The window's report engine, rptCompHousePrint; made at the first printout.
    ReportEngine* CompHousePrintEngine() const { return m_rptCompHousePrint.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct SwitchPair {
        QCheckBox* first;  // value 1
        QCheckBox* second; // value 2
        double* value;
    };

    void BuildControls();
    void FixSize();
    void ShowValues();
    void ShowResult();
    void ShowPair(const SwitchPair& pair);
    void OnPairClicked(const SwitchPair& pair, QCheckBox* box, bool checked);
    void OnPeriodOutOfRange();
    void ShowPrintPanel();
    void OnPrintRequested(int destination);
    ReportEngine& Engine();
    QAbstractButton* MnemonicTarget(const QKeyEvent& key) const;
    void ActivateMnemonic(QAbstractButton* button);

    SharedState& m_state;
    const AppPaths& m_paths;
    MessagePresenter& m_presenter;
    QPrinter& m_printer;

    WholeNumberField* m_salary = nullptr;
    QCheckBox* m_unfurnished = nullptr;
    QCheckBox* m_furnished = nullptr;
    QCheckBox* m_self = nullptr;
    QCheckBox* m_employer = nullptr;
    WholeNumberField* m_rooms = nullptr;
    WholeNumberField* m_rent = nullptr;
    WholeNumberField* m_period = nullptr;
    DecimalField* m_taxable = nullptr;
    CommandButton* m_ok = nullptr;
    CommandButton* m_calculate = nullptr;
    CommandButton* m_print = nullptr;
    PrintPanel* m_panel = nullptr;

    // The lines Enter moves through, top to bottom.
    std::vector<std::vector<QWidget*>> m_lines;
    // Whether the entry in the period field was typed or confirmed with Enter since it got the focus: a
    // period left untouched (the 0 of a reset) is no entry and is not reported on leaving the field.
    bool m_periodTyped = false;
    bool m_periodEnter = false;
    bool m_periodMessagePending = false;

    std::unique_ptr<StagingRecordSource> m_records;
    std::unique_ptr<ReportEngine> m_rptCompHousePrint;
};

// The factory the main window opens frmCompHouse with.
QWidget* MakeCompanyHouseWindow(const WindowServices& services);

} // namespace salvero
