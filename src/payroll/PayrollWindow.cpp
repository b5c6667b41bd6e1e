/*
 * Builds the payroll run window: chosen calculator, tax year, comparison year and printout
 * language, the file and print commands, the run's table with its model and undo stack, the
 * employer summary box, and a status and progress row. A change of calculator or year starts a
 * fresh run at once when there are no rows. With rows, it copies them into a CsvTable and hands
 * StartWork a function that builds and calculates the new run. m_choosing keeps combo boxes set by
 * code from calling back into the choosers, and m_busy refuses changes while work runs. The
 * model's FiguresChanged drives ShowFigures.
 */
#include "payroll/PayrollWindow.h"

#include "platform/BusyCursor.h"
#include "taxrules/TaxYear.h"
#include "payroll/PayrollWindowFiles.h"

#include "payroll/ColumnCheck.h"
#include "payroll/PayrollFile.h"
#include "payroll/PayrollRun.h"
#include "payroll/PayrollSummary.h"
#include "payroll/PayrollTableModel.h"
#include "payroll/PayrollWorkbook.h"
#include "payroll/RecentFilesButton.h"
#include "platform/AppPaths.h"
#include "platform/BusyCursor.h"
#include "platform/MessagePresenter.h"
#include "platform/Mnemonics.h"
#include "platform/ReportPreview.h"
#include "platform/SaveFile.h"
#include "platform/Translation.h"
#include "taxrules/TaxYear.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QThread>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <atomic>
#include <new>
#include <set>

namespace salvero::payroll {
namespace {

// The calculator listed first in the drop-down and chosen when the window opens.
constexpr char FirstCalculator[] = "monthly-check";

// A table that lets Delete clear the chosen cells, or take out whole rows chosen by their headers.
class RunTable final : public QTableView {
public:
    // Set by BuildControls to the window's DeleteKey.
    std::function<void()> onDelete;
    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Delete is taken only outside an open cell editor, so the editor still deletes its own
        // characters; with no handler the table's default handling runs.
        if (event->key() == Qt::Key_Delete && state() != EditingState && onDelete) {
            onDelete();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

// A drop-down spoken by its name and then its value ("Calculator, combo box, Monthly tax check"): Qt's own
// accessible combo box names itself by its current text on this platform, and leaves the name to the
// caption's relation, which not every screen reader follows.
class NamedComboBox final : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        auto* box = static_cast<QComboBox*>(widget());
        if (t == QAccessible::Name)
            return box->accessibleName();
        if (t == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(t);
    }
};

// Returning nullptr for any other object leaves Qt's own accessible interface in place. Only combo
// boxes that have an accessible name and the "spokenByName" property get the named one.
QAccessibleInterface* NamedComboBoxes(const QString& className, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    if (className != QLatin1String("QComboBox") || !box || box->accessibleName().isEmpty() ||
        !box->property("spokenByName").toBool())
        return nullptr;
    return new NamedComboBox(box);
}

// The caption is translated, and its & marks the Alt letter. Auto-default is off, so the button is
// never made the default one on focus.
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(Tr(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace


// BuildControls has to run before ChooseCalculator, which uses the calculator box, the table and
// the status label. The three file dialogs are kept as functions in m_dialogs.
PayrollWindow::PayrollWindow(const WindowServices& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_year(&services.year), m_undo(new QUndoStack(this)),
      m_model(new PayrollTableModel(*m_undo, this)) {
    setObjectName(QStringLiteral("frmPayrollRun"));
    ReadSettingsInForce();
    m_dialogs.open = [](QWidget* parent, const QString& dir) {
        return QFileDialog::getOpenFileName(parent, Tr("Open payroll file"), dir,
                                            Tr("Spreadsheet files (*.csv *.txt);;All files (*)"));
    };
    m_dialogs.save = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, Tr("Save payroll run"), suggested,
                                            Tr("CSV file (*.csv);;Excel workbook (*.xlsx)"));
    };
    m_dialogs.pdf = [](QWidget* parent, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, Tr("Print all to PDF"), suggested, Tr("PDF file (*.pdf)"));
    };
    BuildControls();
    // The window's Alt letters: none of them is a letter of the menu bar, whose menus Alt and their letter
    // open from here; a letter that nothing answers goes nowhere.
    new MnemonicScope(this);
    ChooseCalculator(QString::fromLatin1(FirstCalculator));
}

// Both the job and the opening are told to stop, and the destructor waits for the thread before
// deleting it, so no work is left running against a window that is gone.
PayrollWindow::~PayrollWindow() {
    if (m_job)
        m_job->Cancel();
    if (m_opening)
        m_opening->cancel.store(true);
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

QSize PayrollWindow::sizeHint() const {
    return {760, 440};
}

void PayrollWindow::BuildControls() {
    auto* top = new QHBoxLayout;
    auto* calculatorLabel = new QLabel(Tr("Calc&ulator:"), this);
    m_calculator = new QComboBox(this);
    m_calculator->setObjectName(QStringLiteral("cboCalculator"));
    // A function-local static, so the factory is installed once per process, when the first window
    // is built; the comma expression makes the flag true.
    static const bool spokenByName = (QAccessible::installFactory(NamedComboBoxes), true);
    m_calculator->setProperty("spokenByName", spokenByName);
    m_calculator->setAccessibleName(Tr("Calculator"));
    calculatorLabel->setBuddy(m_calculator);
    // The monthly check first: the payroll of most offices.
    const auto& all = Calculators().All();
    if (const auto* monthly = Calculators().Find(FirstCalculator))
        m_calculator->addItem(CalculatorCaption(*monthly), QString::fromStdString(monthly->name));
    for (const auto& calc : all)
        if (calc.name != FirstCalculator)
            m_calculator->addItem(CalculatorCaption(calc), QString::fromStdString(calc.name));
    // A change made by code under m_choosing does not call ChooseCalculator a second time.
    connect(m_calculator, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_choosing)
            ChooseCalculator(CalculatorName());
    });
    top->addWidget(calculatorLabel);
    top->addWidget(m_calculator, 1);

    // The run's tax year and the year it is compared with: the clerk's question each February, what
    // changes for every employee on 1 March, is the run compared with the next year.
    auto* yearLabel = new QLabel(Tr("Ta&x year:"), this);
    m_yearBox = new QComboBox(this);
    m_yearBox->setObjectName(QStringLiteral("cboTaxYear"));
    m_yearBox->setProperty("spokenByName", spokenByName);
    m_yearBox->setAccessibleName(Tr("Tax year"));
    yearLabel->setBuddy(m_yearBox);
    auto* compareLabel = new QLabel(Tr("Compare with &year:"), this);
    m_compareBox = new QComboBox(this);
    m_compareBox->setObjectName(QStringLiteral("cboCompareYear"));
    m_compareBox->setProperty("spokenByName", spokenByName);
    m_compareBox->setAccessibleName(Tr("Compare with year"));
    compareLabel->setBuddy(m_compareBox);
    // "(none)" takes index 0 of the comparison box, so known year i sits at index i + 1 there but
    // at index i in the year box.
    m_compareBox->addItem(Tr("(none)"));
    for (const TaxYearFacts* year : KnownTaxYears) {
        const QString label = QString::fromUtf8(year->Label);
        m_yearBox->addItem(label);
        m_compareBox->addItem(label);
        if (year == m_year)
            m_yearBox->setCurrentIndex(m_yearBox->count() - 1);
    }
    connect(m_yearBox, &QComboBox::currentIndexChanged, this, [this](int at) {
        // The year box indexes KnownTaxYears directly; -1, which Qt sends when the box is emptied,
        // is ignored.
        if (!m_choosing && at >= 0 && at < static_cast<int>(std::size(KnownTaxYears)))
            ChooseYear(*KnownTaxYears[at]);
    });
    connect(m_compareBox, &QComboBox::currentIndexChanged, this, [this](int at) {
        // Index 0 means no comparison; index 3 means KnownTaxYears[2].
        if (!m_choosing)
            ChooseCompareYear(at > 0 && at <= static_cast<int>(std::size(KnownTaxYears)) ? KnownTaxYears[at - 1]
                                                                                        : nullptr);
    });
    // A row of their own, so that the window fits a small main window.
    auto* years = new QHBoxLayout;
    years->addWidget(yearLabel);
    years->addWidget(m_yearBox);
    years->addSpacing(12);
    years->addWidget(compareLabel);
    years->addWidget(m_compareBox);
    years->addStretch(1);

    m_open = Button(this, "cmdOpen", "Op&en…");
    m_recent = new RecentFilesButton(m_services.paths.AboutPreferenceFile(),
                                     [this](const QString& file) { OpenFile(file); }, this);
    m_save = Button(this, "cmdSave", "Sa&ve as…");
    m_printAll = Button(this, "cmdPrintAll", "&Print all…");
    m_printSummary = Button(this, "cmdPrintSummary", "Pr&int summary");
    auto* languageLabel = new QLabel(Tr("Lan&guage:"), this);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("cboLanguage"));
    m_language->setProperty("spokenByName", true);
    m_language->setAccessibleName(Tr("Language of the printouts"));
    m_language->addItem(Tr("English"));
    m_language->addItem(Tr("Afrikaans"));
    // The printouts speak the interface's language unless the clerk chooses the other.
    m_language->setCurrentIndex(InstalledLanguage() == Language::Afrikaans ? 1 : 0);
    languageLabel->setBuddy(m_language);
    top->addWidget(languageLabel);
    top->addWidget(m_language);
    // The file and print commands on a row of their own, so that the window fits a small main window.
    auto* commands = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_open, m_recent, m_save, m_printAll, m_printSummary})
        commands->addWidget(w);
    commands->addStretch(1);

    m_table = new RunTable(this);
    m_table->setObjectName(QStringLiteral("tblRun"));
    m_table->setAccessibleName(Tr("Employees of the payroll run"));
    m_table->setModel(m_model);
    m_table->setSortingEnabled(false); // a click on a header sorts through the undo stack
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder); // not sorted until asked
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    // The indicator's change sorts through the model, so a click becomes an undo step. Clicks on
    // the message and comparison columns move the indicator but sort nothing, because the model
    // refuses them.
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, m_model,
            [this](int column, Qt::SortOrder order) { m_model->sort(column, order); });
    m_table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::DoubleClicked);
    m_table->setTabKeyNavigation(true);
    m_table->setWordWrap(false);
    // A fixed row height of the font's height plus 8 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // m_table was created as a RunTable, so the cast reaches its onDelete.
    static_cast<RunTable*>(m_table)->onDelete = [this] { DeleteKey(); };

    auto* rowButtons = new QHBoxLayout;
    m_addRow = Button(this, "cmdAddRow", "&Add row");
    m_deleteRow = Button(this, "cmdDeleteRow", "Delete ro&ws");
    m_undoButton = Button(this, "cmdUndo", "Un&do");
    m_redoButton = Button(this, "cmdRedo", "&Redo");
    m_undoButton->setToolTip(Tr("Ctrl+Z"));
    m_redoButton->setToolTip(Tr("Ctrl+Y"));
    for (QPushButton* b : {m_addRow, m_deleteRow, m_undoButton, m_redoButton})
        rowButtons->addWidget(b);
    rowButtons->addStretch(1);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setAccessibleName(Tr("Status"));
    m_status->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgPrintAll"));
    m_progress->setAccessibleName(Tr("Printouts written"));
    m_progress->hide();
    m_cancel = Button(this, "cmdCancel", "Cancel");
    m_cancel->hide();

    // The employer's summary beside the table.
    m_summary = new EmployerSummaryBox(this);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_table, 1);
    middle->addWidget(m_summary, 0, Qt::AlignTop);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_progress);
    bottom->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(years);
    layout->addLayout(commands);
    layout->addLayout(middle, 1);
    layout->addLayout(rowButtons);
    layout->addLayout(bottom);

    // Undo and redo answer their keys wherever the focus is in the window (outside an open cell editor,
    // which undoes its own typing).
    QAction* undo = m_undo->createUndoAction(this);
    undo->setShortcut(QKeySequence::Undo);
    // WidgetWithChildrenShortcut keeps the keys to this window and its children, so other windows
    // in the main window keep their own Undo.
    undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(undo);
    QAction* redo = m_undo->createRedoAction(this);
    // The platform's Redo keys, with Ctrl+Y added where they do not already include it.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->setShortcuts(redoKeys);
    redo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(redo);
    connect(m_undoButton, &QPushButton::clicked, m_undo, &QUndoStack::undo);
    connect(m_redoButton, &QPushButton::clicked, m_undo, &QUndoStack::redo);
    connect(m_undo, &QUndoStack::canUndoChanged, m_undoButton, &QWidget::setEnabled);
    connect(m_undo, &QUndoStack::canRedoChanged, m_redoButton, &QWidget::setEnabled);
    // The stack is empty at this point, and canUndoChanged and canRedoChanged fire only on a
    // change.
    m_undoButton->setEnabled(false);
    m_redoButton->setEnabled(false);

    connect(m_open, &QPushButton::clicked, this, &PayrollWindow::AskOpen);
    connect(m_save, &QPushButton::clicked, this, &PayrollWindow::AskSave);
    connect(m_printAll, &QPushButton::clicked, this, &PayrollWindow::AskPrintAll);
    connect(m_printSummary, &QPushButton::clicked, this, &PayrollWindow::PrintSummary);
    connect(m_cancel, &QPushButton::clicked, this, &PayrollWindow::CancelWork);
    // A new row is appended after the last one, and the current cell moves to its first column so
    // the clerk can type at once.
    connect(m_addRow, &QPushButton::clicked, this, [this] {
        const int at = m_model->Run() ? static_cast<int>(m_model->Run()->RowCount()) : 0;
        m_model->AddRow(at);
        m_table->setCurrentIndex(m_model->index(at, 0));
        m_table->setFocus();
    });
    // Every row with a chosen cell is deleted, or the current row when nothing is chosen; the
    // std::set already removes repeated rows.
    connect(m_deleteRow, &QPushButton::clicked, this, [this] {
        std::set<int> rows;
        for (const QModelIndex& i : m_table->selectionModel()->selectedIndexes())
            rows.insert(i.row());
        if (rows.empty() && m_table->currentIndex().isValid())
            rows.insert(m_table->currentIndex().row());
        m_model->DeleteRows({rows.begin(), rows.end()});
    });
    connect(m_model, &PayrollTableModel::FiguresChanged, this, &PayrollWindow::ShowFigures);
    m_recent->Fill(m_busy);

    setTabOrder(m_calculator, m_yearBox);
    setTabOrder(m_yearBox, m_compareBox);
    setTabOrder(m_compareBox, m_open);
    setTabOrder(m_open, m_recent);
    setTabOrder(m_recent, m_save);
    setTabOrder(m_save, m_language);
    setTabOrder(m_language, m_printAll);
    setTabOrder(m_printAll, m_printSummary);
    setTabOrder(m_printSummary, m_table);
    setTabOrder(m_table, m_addRow);
    setTabOrder(m_addRow, m_deleteRow);
    setTabOrder(m_deleteRow, m_undoButton);
    setTabOrder(m_undoButton, m_redoButton);
    // Focus given to the window goes to the calculator box, the first stop of the tab order above.
    setFocusProxy(m_calculator);
}

QString PayrollWindow::CalculatorName() const {
    return m_calculator->currentData().toString();
}

PayrollRun* PayrollWindow::Run() const {
    return m_model->Run();
}

void PayrollWindow::ShowProblem(const QString& text) {
    m_services.presenter.Show(this, {text, Tr("Payroll run"), MessageIcon::Error, MessageButtons::Ok});
}

void PayrollWindow::SetBusy(bool busy) {
    m_busy = busy;
    for (QWidget* w : std::initializer_list<QWidget*>{m_calculator, m_yearBox, m_compareBox, m_open, m_recent, m_save, m_printAll,
                                                      m_printSummary, m_addRow, m_deleteRow, m_table})
        w->setEnabled(!busy);
    // When work ends, the undo buttons take the stack's state again instead of both being switched
    // on.
    if (!busy) {
        m_undoButton->setEnabled(m_undo->canUndo());
        m_redoButton->setEnabled(m_undo->canRedo());
    } else {
        m_undoButton->setEnabled(false);
        m_redoButton->setEnabled(false);
    }
}

void PayrollWindow::ChooseCalculator(const QString& name) {
    const calculators::CalculatorDef* calc = Calculators().Find(name.toStdString());
    // An unknown calculator name, or a change while work runs, is ignored.
    if (!calc || m_busy)
        return;
    const int at = m_calculator->findData(name);
    // The box is brought in line with `name` under m_choosing, so its change signal does not call
    // back in here.
    if (at >= 0 && at != m_calculator->currentIndex()) {
        m_choosing = true;
        m_calculator->setCurrentIndex(at);
        m_choosing = false;
    }
    PayrollRun* run = m_model->Run();
    // The same calculator definition as the run's leaves the run untouched.
    if (run && &run->Calculator() == calc)
        return;
    // With no rows there is nothing to recalculate, so the new run is made at once and the
    // comparison applied to it.
    if (!run || run->RowCount() == 0) {
        m_model->SetRun(std::make_unique<PayrollRun>(*calc, m_settings));
        ApplyCompare();
        // Every header whole from the start, as after opening a file.
        m_table->resizeColumnsToContents();
        m_status->setText(Tr("A new run: add a row for each employee, or open a file."));
        return;
    }
    // The rows as they stand, read again for the other calculator.
    CsvTable table;
    // The rows are rebuilt as a CSV table with the run's dialect and column names. Each record
    // keeps its cells and any read problem, so the new run reads them as it would read a file.
    table.dialect = run->Dialect();
    for (const auto& column : run->Columns())
        table.header.push_back(column.name);
    for (const auto& row : run->Rows())
        table.records.push_back({row.cells, 0, row.readProblem});
    // The settings are copied and the table is moved into the function, so the work needs none of
    // the window's members.
    const calculators::SettingsInForce settings = m_settings;
    // Columns of the rows that the other calculator does not take are told, as when a file opens.
    auto notice = std::make_shared<QString>();
    // The worker writes the notice through its own copy of the pointer, and the window keeps the
    // same one in m_pendingNotice.
    m_pendingNotice = notice;
    const QString file = m_file.isEmpty() ? Tr("the run") : m_file;
    StartWork(
        [calc, settings, table = std::move(table), notice, file] {
            auto next = std::make_unique<PayrollRun>(*calc, settings, table);
            if (const auto unknown = UnknownColumns(*next); !unknown.empty())
                *notice = UnknownColumnsText(unknown, file, CalculatorCaption(*calc));
            next->CalculateAll();
            return next;
        },
        m_file, Tr("Calculated as %1.").arg(CalculatorCaption(*calc)));
}

void PayrollWindow::ChooseYear(const TaxYearFacts& year) {
    // A change while work runs, or to the year already chosen, is ignored.
    if (m_busy || &year == m_year)
        return;
    const auto at = std::find(std::begin(KnownTaxYears), std::end(KnownTaxYears), &year);
    if (at != std::end(KnownTaxYears)) {
        m_choosing = true;
        m_yearBox->setCurrentIndex(static_cast<int>(at - std::begin(KnownTaxYears)));
        m_choosing = false;
    }
    // m_year is set before ChooseCalculator is called, so the calculator is then chosen again for
    // the new year.
    m_year = &year;
    // The rows read again for the same calculator of the other year.
    ChooseCalculator(CalculatorName());
}

void PayrollWindow::ChooseCompareYear(const TaxYearFacts* year) {
    const auto at = std::find(std::begin(KnownTaxYears), std::end(KnownTaxYears), year);
    m_choosing = true;
    // A year that is not in KnownTaxYears, nullptr included, puts the box on "(none)" and clears
    // the comparison.
    m_compareBox->setCurrentIndex(at != std::end(KnownTaxYears) ? static_cast<int>(at - std::begin(KnownTaxYears)) + 1
                                                                : 0);
    m_choosing = false;
    m_compareYear = at != std::end(KnownTaxYears) ? year : nullptr;
    // While work runs the year is only recorded and the model is left unchanged.
    if (!m_busy)
        ApplyCompare();
}

const calculators::CalculatorDef* PayrollWindow::CompareCalculator() const {
    const PayrollRun* run = m_model->Run();
    if (!m_compareYear || !run)
        return nullptr;
    // The calculator of the same name in the comparison year. When that year has none, the result
    // is nullptr and there is no comparison.
    return calculators::CalculatorsFor(*m_compareYear).Find(run->Calculator().name);
}

void PayrollWindow::ApplyCompare() {
    const PayrollRun* run = m_model->Run();
    // Comparing again with the same calculator would reset the model for nothing, so the reset and
    // the column resize are skipped.
    if (!run || run->Compare() == CompareCalculator())
        return;
    const BusyCursor busy;
    m_model->SetCompare(CompareCalculator());
    m_table->resizeColumnsToContents();
}

void PayrollWindow::ShowFigures() {
    const PayrollRun* run = m_model->Run();
    if (!run)
        return;
    m_summary->Show(*run);
    const bool hasSummary = run->Summary().has_value();
    // Print all needs a calculator with a printout of its own, and Print summary needs a run with
    // a summary; neither is enabled while work runs.
    m_printAll->setEnabled(!m_busy && HasPrintout(run->Calculator()));
    m_printAll->setToolTip(HasPrintout(run->Calculator())
                               ? QString()
                               : Tr("Print all makes the printouts of the calculator windows; this "
                                    "calculator has no printout of its own."));
    m_printSummary->setEnabled(!m_busy && hasSummary);
}

void PayrollWindow::DeleteKey() {
    // Rows chosen whole through their headers are deleted. Otherwise the chosen cells are cleared.
    const QModelIndexList chosen = m_table->selectionModel()->selectedIndexes();
    std::set<int> wholeRows;
    for (const QModelIndex& i : chosen)
        if (m_table->selectionModel()->isRowSelected(i.row(), {}))
            wholeRows.insert(i.row());
    if (!wholeRows.empty()) {
        m_model->DeleteRows({wholeRows.begin(), wholeRows.end()});
        return;
    }
    // Cells: each emptied (its input takes the value a fresh window starts with), one undo step.
    const QModelIndexList cells = chosen.isEmpty() ? QModelIndexList{m_table->currentIndex()} : chosen;
    // The macro makes all the clearings one undo step. Cells that are not editable are skipped,
    // and a cell that is already empty pushes nothing, because setData ignores unchanged text.
    m_undo->beginMacro(Tr("Clear cells"));
    for (const QModelIndex& i : cells)
        if (i.isValid() && (m_model->flags(i) & Qt::ItemIsEditable))
            m_model->setData(i, QString(), Qt::EditRole);
    m_undo->endMacro();
}


void PayrollWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A table of a whole staff wants all the room there is: the window opens filling the main window.
    if (!m_shown) {
        m_shown = true;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            QTimer::singleShot(0, frame, &QMdiSubWindow::showMaximized);
    }
}

void PayrollWindow::closeEvent(QCloseEvent* event) {
    // Closing only asks the work to stop; the destructor is what waits for the thread.
    if (m_job)
        m_job->Cancel();
    if (m_opening)
        m_opening->cancel.store(true);
    QWidget::closeEvent(event);
}

} // namespace salvero::payroll
