#include "kit/CalculatorWindow.h"

#include "kit/FormBuilder.h"
#include "platform/AppPaths.h"
#include "platform/BusyCursor.h"
#include "platform/EntryFields.h"
#include "platform/Mnemonics.h"
#include "platform/ReportEngine.h"
#include "store/StoreError.h"
#include "taxrules/DayDate.h"
#include "taxrules/Money.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace salvero {
namespace {

QString Shown(double value, int decimals) {
    return QString::fromStdString(FormatGrouped(value, decimals));
}

} // namespace

Message RangeMessageFor(const EntryField& field) {
    const Message wrong{{}, QStringLiteral("Incorrect Entry"), MessageIcon::Error, MessageButtons::Ok};
    if (const auto* date = qobject_cast<const DateField*>(&field)) {
        return {QStringLiteral("The date entered is not correct please enter a date between %1 and %2")
                    .arg(QString::fromStdString(FormatDayDate(date->Earliest())),
                         QString::fromStdString(FormatDayDate(date->Latest()))),
                QStringLiteral("Incorrect Date"), MessageIcon::Error, MessageButtons::Ok};
    }
    Message message = wrong;
    if (const auto* whole = qobject_cast<const WholeNumberField*>(&field)) {
        message.text =
            QStringLiteral("The number entered is not correct please enter a whole number between %1 and %2")
                .arg(Shown(static_cast<double>(whole->Minimum()), 0),
                     Shown(static_cast<double>(whole->Maximum()), 0));
    } else if (const auto* decimal = qobject_cast<const DecimalField*>(&field)) {
        message.text =
            QStringLiteral("The amount entered is not correct please enter an amount between %1 and %2")
                .arg(Shown(decimal->Minimum(), decimal->Decimals()),
                     Shown(decimal->Maximum(), decimal->Decimals()));
    } else {
        message.text = QStringLiteral("The entry is not correct.");
    }
    return message;
}

CalculatorWindow::CalculatorWindow(const WindowServices& services, QWidget* parent)
    : QWidget(parent), m_services(services) {
    m_mnemonics = new MnemonicScope(this, [this] { return ShownPanel(); });
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::Finish(FormBuilder& form) {
    if (&form.Container() == this) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(10);
        form.Grid()->setColumnStretch(form.Grid()->columnCount(), 1);
        layout->addLayout(form.Grid());
        layout->addStretch(1);
        if (form.ButtonRow())
            layout->addLayout(form.ButtonRow());
    }
    for (const auto& line : form.Lines())
        m_lines.push_back(line);

    // Tab: the rows top to bottom, then the buttons; panels made later follow.
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (const auto& line : form.Lines())
        for (QWidget* widget : line)
            chain(widget);
    for (CommandButton* button : form.CommandButtons())
        chain(button);

    for (EntryField* field : form.Fields()) {
        connect(field, &EntryField::outOfRange, this,
                [this, field](RangeError error) { OnRangeError(field, static_cast<int>(error)); });
        connect(field, &QLineEdit::textChanged, this, [this] { m_changed = true; });
    }
    for (SwitchPair* pair : form.Switches())
        connect(pair, &SwitchPair::choiceClicked, this, [this] { m_changed = true; });
    for (OptionPair* pair : form.OptionPairs())
        connect(pair, &OptionPair::chosen, this, [this] { m_changed = true; });

    if (QWidget* first = FirstInput())
        first->setFocus(Qt::OtherFocusReason);
}

QWidget* CalculatorWindow::FirstInput() const {
    for (const auto& line : m_lines)
        for (QWidget* widget : line)
            if (widget->isVisibleTo(this) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
                return widget;
    return nullptr;
}

int CalculatorWindow::LineOf(const QWidget* widget) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (std::find(m_lines[i].begin(), m_lines[i].end(), widget) != m_lines[i].end())
            return static_cast<int>(i);
    return -1;
}

bool CalculatorWindow::Calculate() {
    if (!OnCalculate())
        return false;
    // Results shown by the calculation (a medical amount cleared) are no entry of the user's.
    m_changed = false;
    return true;
}

void CalculatorWindow::OnEnter(int /*line*/) {
    Calculate();
}

void CalculatorWindow::FitIntoFrame(const QMargins& frame) {
    ensurePolished();
    if (layout())
        layout()->activate();
    QSize size = minimumSizeHint().expandedTo(sizeHint());
    if (m_designTwips.isValid()) {
        const QScreen* s = screen();
        const double dpiX = s ? s->logicalDotsPerInchX() : 96.0;
        const double dpiY = s ? s->logicalDotsPerInchY() : 96.0;
        const QSize design(qRound(m_designTwips.width() * dpiX / 1440.0) - frame.left() - frame.right(),
                           qRound(m_designTwips.height() * dpiY / 1440.0) - frame.top() - frame.bottom());
        size = design.expandedTo(minimumSizeHint());
    }
    // Room for every panel the window shows over itself.
    for (QWidget* panel : m_panels)
        size = size.expandedTo(panel->sizeHint().grownBy(QMargins(4, 4, 4, 4)));
    setFixedSize(size);
}

void CalculatorWindow::OnActivated() {
    if (ShownPanel())
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus))
        return;
    if (QWidget* first = FirstInput())
        first->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::SetRangeMessage(EntryField* field, std::function<Message(int)> message) {
    m_rangeMessages[field] = std::move(message);
}

void CalculatorWindow::OnRangeError(EntryField* field, int rangeError) {
    const auto own = m_rangeMessages.find(field);
    TellAfterEvent(field, own != m_rangeMessages.end() ? own->second(rangeError) : RangeMessageFor(*field));
}

// The message waits until the event that moved the focus is done: a click on a button that took the focus
// from the field completes first (with the value the field kept), instead of losing its mouse release to
// the message box and staying pressed.
void CalculatorWindow::TellAfterEvent(EntryField* field, const Message& message) {
    if (m_messagePending || m_closing)
        return;
    m_messagePending = true;
    QTimer::singleShot(0, this, [this, field, message] {
        m_messagePending = false;
        if (m_closing || !isVisible())
            return; // the window was closed by the same click
        Presenter().Show(this, message);
        if (field->isVisible() && field->isEnabled()) {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        }
    });
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_closing = true;
    // What the fields commit while the window goes (the focus leaving a half-typed entry) is no entry.
    for (EntryField* field : findChildren<EntryField*>())
        field->blockSignals(true);
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && UndoEntry()) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Reaches the window once an entry field has accepted its entry, or from a box or an option.
        const int line = LineOf(focusWidget());
        if (line >= 0 && !ShownPanel()) {
            event->accept();
            OnEnter(line);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// ---- Escape ----

namespace {

// What puts the field's present value back, whatever kind of field it is.
std::function<void()> RestorerFor(EntryField* field) {
    if (auto* whole = qobject_cast<WholeNumberField*>(field))
        return [whole, v = whole->Value()] { whole->SetValue(v); };
    if (auto* decimal = qobject_cast<DecimalField*>(field))
        return [decimal, v = decimal->Value()] { decimal->SetValue(v); };
    if (auto* date = qobject_cast<DateField*>(field))
        return [date, v = date->Value()] { date->SetValue(v); };
    if (auto* text = qobject_cast<TextField*>(field))
        return [text, v = text->Value()] { text->SetValue(v); };
    return {};
}

} // namespace

void CalculatorWindow::UndoOnEscape(std::vector<EntryField*> fields, std::vector<QWidget*> keepMemory) {
    const bool first = m_escapeFields.empty() && m_escapeKeep.empty();
    m_escapeFields = std::move(fields);
    m_escapeKeep = std::move(keepMemory);
    if (first) {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget* /*old*/, QWidget* now) { OnFocusChanged(now); });
    }
    OnFocusChanged(QApplication::focusWidget());
}

// The memory follows the focus inside the window; the focus leaving the window (a message box, another
// window) leaves it as it is.
void CalculatorWindow::OnFocusChanged(QWidget* now) {
    if (!now || !isAncestorOf(now))
        return;
    if (std::find(m_escapeKeep.begin(), m_escapeKeep.end(), now) != m_escapeKeep.end())
        return;
    const auto field = std::find(m_escapeFields.begin(), m_escapeFields.end(), now);
    if (field != m_escapeFields.end()) {
        m_escapeField = *field;
        m_escapeRestore = RestorerFor(*field);
    } else {
        m_escapeField = nullptr;
        m_escapeRestore = {};
    }
}

bool CalculatorWindow::UndoEntry() {
    if (!m_escapeField || !m_escapeRestore || ShownPanel() || m_closing)
        return false;
    EntryField* field = m_escapeField;
    m_escapeRestore(); // the field's value-changed notification writes the value back where it belongs
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return true;
}

// ---- panels ----

bool CalculatorWindow::focusNextPrevChild(bool next) {
    QWidget* panel = ShownPanel();
    if (!panel)
        return QWidget::focusNextPrevChild(next);
    // The panel's controls in the order of the focus chain.
    std::vector<QWidget*> stops;
    for (QWidget* w = panel->nextInFocusChain(); w != panel; w = w->nextInFocusChain()) {
        if (panel->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            stops.push_back(w);
        if (stops.size() > 200)
            break;
    }
    if (stops.empty())
        return true;
    const auto at = std::find(stops.begin(), stops.end(), focusWidget());
    std::size_t index = 0;
    if (at != stops.end()) {
        const std::size_t here = static_cast<std::size_t>(at - stops.begin());
        index = next ? (here + 1) % stops.size() : (here + stops.size() - 1) % stops.size();
    }
    stops[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void CalculatorWindow::ShowPanel(QWidget* panel, std::vector<QWidget*> disabledWhileShown) {
    if (std::find(m_panels.begin(), m_panels.end(), panel) == m_panels.end())
        m_panels.push_back(panel);
    QWidget* from = focusWidget();
    if (from && from != panel && !panel->isAncestorOf(from))
        m_openedFrom[panel] = from;
    for (QWidget* widget : disabledWhileShown)
        widget->setEnabled(false);
    m_disabledByPanel[panel] = std::move(disabledWhileShown);
    panel->show();
    panel->raise();
}

void CalculatorWindow::HidePanel(QWidget* panel) {
    panel->hide();
    for (QWidget* widget : m_disabledByPanel[panel])
        widget->setEnabled(true);
    m_disabledByPanel.erase(panel);
    QWidget* back = m_openedFrom.count(panel) ? m_openedFrom[panel] : nullptr;
    m_openedFrom.erase(panel);
    if (!back || !back->isVisible() || !back->isEnabled())
        back = FirstInput();
    if (back)
        back->setFocus(Qt::OtherFocusReason);
}

QWidget* CalculatorWindow::ShownPanel() const {
    for (auto it = m_panels.rbegin(); it != m_panels.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

// ---- printing ----

void CalculatorWindow::EnablePrinting(QAbstractButton* printButton, PrintPanelOptions options,
                                      const QString& engineName,
                                      std::vector<QWidget*> disabledWhilePrinting) {
    m_printButton = printButton;
    m_disabledWhilePrinting = std::move(disabledWhilePrinting);
    m_engineName = engineName;
    m_printPanel = new PrintPanel(this, std::move(options));
    m_panels.push_back(m_printPanel);
    connect(printButton, &QAbstractButton::clicked, this, &CalculatorWindow::OnPrintClicked);
    connect(m_printPanel, &PrintPanel::PrintRequested, this, &CalculatorWindow::OnPrintRequested);
    connect(m_printPanel, &PrintPanel::Cancelled, this, [this] { HidePanel(m_printPanel); });
}

bool CalculatorWindow::PrepareToPrint() {
    return !m_changed || Calculate();
}

QRect CalculatorWindow::PrintPanelArea() const {
    const QSize size = m_printPanel->sizeHint().expandedTo(m_printPanel->minimumSizeHint());
    const int width = std::min(this->width() - 8, std::max(size.width(), this->width() * 9 / 10));
    return {QPoint((this->width() - width) / 2, std::max(4, (height() - size.height()) / 2)),
            QSize(width, size.height())};
}

PrintJob CalculatorWindow::PrintJobFor(PrintLanguage /*language*/, const QString& /*employeeName*/) {
    return {};
}

void CalculatorWindow::OnPrintClicked() {
    if (!PrepareToPrint())
        return;
    const QRect area = PrintPanelArea();
    m_printPanel->setMinimumWidth(area.width());
    m_printPanel->setMinimumHeight(area.height());
    m_printPanel->PlaceAt(area.topLeft());
    ShowPanel(m_printPanel, m_disabledWhilePrinting);
    m_openedFrom[m_printPanel] = m_printButton;
    m_printPanel->ShowPanel();
}

void CalculatorWindow::OnPrintRequested(ReportDestination destination) {
    Store().PrintDestination = destination;
    const QString name = m_printPanel->EmployeeName();
    if (RunPrintJob(PrintJobFor(m_printPanel->Language(), name), name))
        HidePanel(m_printPanel);
    // Otherwise the panel stays, with its name, for another try or Cancel.
}

ReportEngine& CalculatorWindow::MakeEngine() {
    if (!m_engine) {
        // The preview windows belong to the program's main window, so that they stay open when this
        // window closes.
        m_records = std::make_unique<StagingRecordSource>(Store().ReportDatabasePath);
        m_engine = std::make_unique<ReportEngine>(m_services.printer, *m_records, Presenter(), window());
        m_engine->setObjectName(m_engineName);
    }
    return *m_engine;
}

bool CalculatorWindow::RunPrintJob(const PrintJob& job, const QString& employeeName) {
    std::optional<StoreError> failed;
    bool printed = false;
    {
        const BusyCursor busy;
        ReportEngine& engine = MakeEngine();
        if (m_records->Path() != Store().ReportDatabasePath)
            *m_records = StagingRecordSource(Store().ReportDatabasePath);
        // The engine prints the record as this write left it, not what the file holds by the time it reads:
        // another copy of the program may print the same kind of printout at the same moment.
        const StoreStatus written = m_records->Write(job.table, job.record);
        if (written) {
            engine.SetReportFile(m_services.paths.File(job.templateFile));
            QString exportName = job.previewTitle.section(QStringLiteral(" - "), 0, 0).trimmed();
            if (!employeeName.trimmed().isEmpty())
                exportName += QStringLiteral(" - ") + employeeName.trimmed();
            engine.SetExportName(exportName);
            if (Store().PrintDestination == ReportDestination::PreviewWindow) {
                engine.SetPreviewTitle(job.previewTitle);
                engine.SetDestination(ReportDestination::PreviewWindow);
            } else {
                engine.SetDestination(ReportDestination::Printer);
            }
            printed = engine.Run();
            m_records->Forget();
        } else {
            failed = written.Error();
        }
    }
    // Told with the arrow back; no report runs on a record that was not stored.
    if (failed)
        ShowStoreError(Presenter(), this, *failed, StagingWriteFailedText());
    return printed;
}

} // namespace salvero
