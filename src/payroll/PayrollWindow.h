#pragma once

#include "calculators/SettingsFile.h"
#include "kit/WindowServices.h"
#include "payroll/PayrollPrint.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QThread;
class QTimer;
class QToolButton;
class QUndoStack;

namespace salvero::payroll {

class EmployerSummaryBox;
class RecentFilesButton;

class PayrollRun;
class PayrollTableModel;

// The payroll run window (frmPayrollRun): a calculator, a table of employees calculated as salvero-calc
// calculates them, the month's totals and the employer's summary beside the table; open and save as CSV
// or Excel workbook, every printout in one PDF. Opening and recalculating a file happen off the GUI thread.
class PayrollWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PayrollWindow)

public:
    // The dialogs the window asks for a file name, replaceable in tests; an empty answer cancels.
    struct FileDialogs {
        std::function<QString(QWidget*, const QString& dir)> open;
        std::function<QString(QWidget*, const QString& suggested)> save;
        std::function<QString(QWidget*, const QString& suggested)> pdf;
    };

    explicit PayrollWindow(const WindowServices& services, QWidget* parent = nullptr);
    ~PayrollWindow() override;

    void SetFileDialogs(FileDialogs dialogs) { m_dialogs = std::move(dialogs); }

    // Opens a spreadsheet file; the run appears when it has been read and calculated (RunReady).
    void OpenFile(const QString& path);
    // Saves as CSV in the dialect of the file the run came from, or as an Excel workbook for ".xlsx".
    bool SaveAs(const QString& path);
    // Writes every employee's printout into one PDF (the progress bar shows; PrintAllFinished at the end).
    void PrintAll(const QString& pdfPath);
    void CancelPrintAll();
    // Cancel: the printouts being written, or the file being opened (the run stays as it was).
    void CancelWork();
    // Chooses the calculator by its batch name ("monthly-check"), recalculating the rows.
    void ChooseCalculator(const QString& name);
    // The tax year the run calculates (at first the program's), recalculating the rows; and the year it is
    // compared with (nullptr: none), each row's tax, UIF and skills levy then shown in both years.
    void ChooseYear(const TaxYearFacts& year);
    void ChooseCompareYear(const TaxYearFacts* year);
    const TaxYearFacts& Year() const { return *m_year; }
    const TaxYearFacts* CompareYear() const { return m_compareYear; }

    PayrollRun* Run() const;
    PayrollTableModel* Model() const { return m_model; }
    QTableView* Table() const { return m_table; }
    bool Busy() const { return m_busy; }
    QStringList RecentFiles() const;

    QSize sizeHint() const override;

signals:
    void RunReady();
    void PrintAllFinished(const salvero::payroll::PrintAllResult& result);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    struct Opening;
    void StartWork(std::function<std::unique_ptr<PayrollRun>()> work, QString path, QString status);
    void ShowOpening(bool shown);
    QString ReadSettingsInForce();
    void WorkDone(std::unique_ptr<PayrollRun> run, QString problem, QString path, QString status);
    void ShowFigures();
    void SetBusy(bool busy);
    void AskOpen();
    void AskSave();
    void AskPrintAll();
    void PrintSummary();
    void DeleteKey();
    QString CalculatorName() const;
    void ShowProblem(const QString& text);

    // The calculators of the run's tax year.
    const calculators::Registry& Calculators() const { return calculators::CalculatorsFor(*m_year); }
    // The run's calculator in the comparison year, or nullptr.
    const calculators::CalculatorDef* CompareCalculator() const;
    // Compares the run now in the model as the boxes say.
    void ApplyCompare();
    WindowServices m_services;
    const TaxYearFacts* m_year;
    const TaxYearFacts* m_compareYear = nullptr;
    calculators::SettingsInForce m_settings;
    FileDialogs m_dialogs;
    QUndoStack* m_undo;
    PayrollTableModel* m_model;
    QComboBox* m_calculator;
    QComboBox* m_yearBox;
    QComboBox* m_compareBox;
    QComboBox* m_language;
    QTableView* m_table;
    QPushButton* m_open;
    RecentFilesButton* m_recent;
    QPushButton* m_save;
    QPushButton* m_addRow;
    QPushButton* m_deleteRow;
    QPushButton* m_undoButton;
    QPushButton* m_redoButton;
    QPushButton* m_printAll;
    QPushButton* m_printSummary;
    QLabel* m_status;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    EmployerSummaryBox* m_summary;
    QString m_file;
    bool m_busy = false;
    bool m_shown = false;
    int m_generation = 0;
    bool m_choosing = false;
    QPointer<PrintAllJob> m_job;
    QThread* m_thread = nullptr;
    std::shared_ptr<QString> m_pendingProblem; // what the opening work found, read when it is done
    std::shared_ptr<QString> m_pendingStatus;
    std::shared_ptr<QString> m_pendingNotice; // told once the run shows (columns kept as text)
    std::shared_ptr<Opening> m_opening;       // the file being opened: its progress and its cancel flag
    QTimer* m_openingProgress = nullptr;
};

} // namespace salvero::payroll
