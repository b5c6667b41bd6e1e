#include "kit/CalculatorWindow.h"

#include "kit/EscapeUndo.h"
#include "kit/FormBuilder.h"
#include "platform/EntryFields.h"
#include "platform/Mnemonics.h"
#include "taxrules/DateMessages.h"
#include "taxrules/DayDate.h"
#include "taxrules/Money.h"
#include "taxrules/TaxYear.h"
#include "platform/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace salvero {
namespace {

QString Shown(double value, int decimals) {
    return MoneyText(value, decimals);
}

} // namespace

namespace {

// What the field takes and between which values, in the words of the date message.
QString RangeSentence(const EntryField& field) {
    if (const auto* whole = qobject_cast<const WholeNumberField*>(&field)) {
        const QString low = Shown(static_cast<double>(whole->Minimum()), 0);
        const QString high = Shown(static_cast<double>(whole->Maximum()), 0);
        switch (whole->GetQuantity()) {
        case Quantity::Rand:
            return Tr("The amount entered is not correct please enter an amount in whole Rand "
                                  "between %1 and %2")
                .arg(low, high);
        case Quantity::Percent:
            return Tr("The percentage entered is not correct please enter a whole percentage "
                                  "between %1 and %2")
                .arg(low, high);
        case Quantity::Number:
            break;
        }
        return Tr("The number entered is not correct please enter a whole number between %1 and %2")
            .arg(low, high);
    }
    if (const auto* decimal = qobject_cast<const DecimalField*>(&field)) {
        const int decimals = decimal->Decimals();
        const QString low = Shown(decimal->Minimum(), decimals);
        const QString high = Shown(decimal->Maximum(), decimals);
        if (decimal->GetQuantity() == Quantity::Rand && decimals == 2)
            return Tr("The amount entered is not correct please enter an amount in Rand and "
                                  "cents between %1 and %2")
                .arg(low, high);
        if (decimal->GetQuantity() == Quantity::Percent)
            return Tr("The percentage entered is not correct please enter a percentage with up "
                                  "to %3 decimals between %1 and %2")
                .arg(low, high)
                .arg(decimals);
        return Tr("The amount entered is not correct please enter an amount with up to %3 "
                              "decimals between %1 and %2")
            .arg(low, high)
            .arg(decimals);
    }
    return Tr("The entry is not correct.");
}

// Why the typed text was refused, where its being outside the range is not the reason.
QString ReasonSentence(const EntryField& field, RangeError error) {
    const QString typed = QStringLiteral("\u201C%1\u201D").arg(field.RefusedText().trimmed());
    Quantity quantity = Quantity::Number;
    if (const auto* whole = qobject_cast<const WholeNumberField*>(&field))
        quantity = whole->GetQuantity();
    else if (const auto* decimal = qobject_cast<const DecimalField*>(&field))
        quantity = decimal->GetQuantity();
    switch (error) {
    case RangeError::TooLow:
    case RangeError::TooHigh:
        return {};
    case RangeError::NotAValue:
        return Tr("%1 is not a number. Group thousands in threes (100 000) and write at most one "
                              "decimal point or comma.")
            .arg(typed);
    case RangeError::Sign:
        return Tr("%1: this field takes no plus or minus sign.").arg(typed);
    case RangeError::Exponent:
        return Tr("%1: please write the number out in digits, without an exponent.").arg(typed);
    case RangeError::Letters:
        return Tr("%1 has letters in it; this field takes digits only.").arg(typed);
    case RangeError::TooManyDecimals: {
        const auto* decimal = qobject_cast<const DecimalField*>(&field);
        return Tr("%1 has more decimals than this field holds (%2).")
            .arg(typed)
            .arg(decimal ? decimal->Decimals() : 0);
    }
    case RangeError::NotWhole:
        if (quantity == Quantity::Rand)
            return Tr("%1 has cents, but this field takes whole Rand.").arg(typed);
        return Tr("%1 is not a whole number.").arg(typed);
    }
    return {};
}

} // namespace

QString DateRangeText(const std::string& sentence) {
    return TrFilled(DateOutOfRangeSentence, QString::fromStdString(sentence));
}

Message RangeMessageFor(const EntryField& field, RangeError error) {
    if (const auto* date = qobject_cast<const DateField*>(&field)) {
        QString text = DateRangeText(DateOutOfRangeText(date->Earliest(), date->Latest()));
        if (error == RangeError::NotAValue)
            text = Tr("%1 is not a date. Type the day, the month and the year, as 01/05/2009, 1/5/2009, "
                      "01-05-2009, 01.05.2009 or 01052009.")
                       .arg(QStringLiteral("\u201C%1\u201D").arg(field.RefusedText().trimmed())) +
                   QLatin1Char('\n') + text;
        return {text, Tr(IncorrectDateTitle), MessageIcon::Error, MessageButtons::Ok};
    }
    const QString reason = ReasonSentence(field, error);
    const QString range = RangeSentence(field);
    return {reason.isEmpty() ? range : reason + QLatin1Char('\n') + range, Tr("Incorrect Entry"),
            MessageIcon::Error, MessageButtons::Ok};
}

CalculatorWindow::CalculatorWindow(const WindowServices& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_year(&services.year) {
    m_mnemonics = new MnemonicScope(this, [this] { return ShownPanel(); });
}

std::optional<QString> CalculatorWindow::YearRefusal(const TaxYearFacts& year) const {
    if (year.StartDay == TaxYear2010.StartDay)
        return std::nullopt;
    return Tr("This window does not calculate the tax year %1 yet: choose %2 under File, Tax Year.")
        .arg(QString::fromUtf8(year.Label), QString::fromUtf8(TaxYear2010.Label));
}

void CalculatorWindow::ChangeYear(const TaxYearFacts& year) {
    if (&year == m_year)
        return;
    m_year = &year;
    OnYearChanged();
    ShowYearRefusal();
    ClearResults();
    m_hasResults = false;
    m_noResult.reset();
}

void CalculatorWindow::ShowYearRefusal() {
    const std::optional<QString> refusal = YearRefusal(Year());
    if (!refusal && !m_yearLine)
        return;
    if (!m_yearLine) {
        m_yearLine = new QLabel(this);
        m_yearLine->setObjectName(QStringLiteral("lblYearRefusal"));
        m_yearLine->setWordWrap(true);
        m_yearLine->setTextFormat(Qt::PlainText);
        QFont bold = m_yearLine->font();
        bold.setBold(true);
        m_yearLine->setFont(bold);
        if (auto* box = qobject_cast<QBoxLayout*>(layout()))
            box->insertWidget(0, m_yearLine);
        else
            m_yearLine->move(10, 2);
    }
    m_yearLine->setText(refusal.value_or(QString()));
    m_yearLine->setVisible(refusal.has_value());
    if (!layout())
        m_yearLine->adjustSize();
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::Finish(FormBuilder& form) {
    if (&form.Container() == this) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(10);
        form.Grid()->setColumnStretch(form.Grid()->columnCount(), 1);
        layout->addLayout(form.Grid());
        m_rowsGrid = form.Grid();
        layout->addStretch(1);
        if (form.ButtonRow())
            layout->addLayout(form.ButtonRow());
    }
    for (const auto& line : form.Lines())
        m_lines.push_back(line);
    m_results.insert(m_results.end(), form.Results().begin(), form.Results().end());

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
        TellRefusals(field);
        connect(field, &QLineEdit::textChanged, this, [this] { m_changed = true; });
    }
    for (SwitchPair* pair : form.Switches())
        connect(pair, &SwitchPair::choiceClicked, this, [this] { m_changed = true; });
    for (OptionPair* pair : form.OptionPairs())
        connect(pair, &OptionPair::chosen, this, [this] { m_changed = true; });

    ShowYearRefusal();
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
    m_noResult.reset();
    // A year the window cannot calculate yet: its line says so, and no figure of another year shows.
    if (YearRefusal(Year()) || !OnCalculate()) {
        ClearResults();
        m_hasResults = false;
        return false;
    }
    m_hasResults = true;
    // Results shown by the calculation (a medical amount cleared) are no entry of the user's.
    m_changed = false;
    return true;
}

void CalculatorWindow::NoResult(const QString& whatToEnter) {
    m_noResult = whatToEnter;
}

void CalculatorWindow::AddResultFields(std::vector<QLineEdit*> fields) {
    m_results.insert(m_results.end(), fields.begin(), fields.end());
}

// Only the text goes: the next calculation that succeeds writes every figure again, and a field's value
// that nobody sees is never printed (Print refuses meanwhile). Quietly, for an emptied result is no entry.
void CalculatorWindow::ClearResults() {
    for (QLineEdit* field : m_results) {
        const QSignalBlocker quiet(field);
        field->clear();
    }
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
    // A window taller than the screen leaves (a small screen, or a large scale: 200 % on 1920 x 1200) scrolls
    // its rows and keeps its buttons in view.
    const int room = RoomOnScreen(frame);
    if (size.height() > room && ScrollRows()) {
        int least = minimumSizeHint().height();
        for (QWidget* panel : m_panels)
            least = std::max(least, panel->sizeHint().height() + 8);
        size.setHeight(std::max(room, least));
    }
    setFixedSize(size);
}

int CalculatorWindow::RoomOnScreen(const QMargins& frame) const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return QWIDGETSIZE_MAX;
    // What the main window takes above and around its workspace: its title bar, menu bar and borders.
    constexpr int mainWindowChrome = 90;
    return s->availableGeometry().height() - frame.top() - frame.bottom() - mainWindowChrome;
}

bool CalculatorWindow::ScrollRows() {
    auto* outer = qobject_cast<QVBoxLayout*>(layout());
    if (m_rowsArea)
        return true;
    if (!outer || !m_rowsGrid)
        return false;
    const int at = outer->indexOf(m_rowsGrid);
    if (at < 0)
        return false;
    // The Tab order as the form set it: moving the rows into a widget of their own puts them in the focus
    // chain in the grid's order, so it is set again below.
    std::vector<QWidget*> tabOrder;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w))
            tabOrder.push_back(w);
    outer->removeItem(m_rowsGrid);
    m_rowsGrid->setParent(nullptr);
    const QObjectList before = children();
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("wgtRows"));
    rows->setLayout(m_rowsGrid); // the rows' widgets move into it
    // In the order they had (which a screen reader reads), not the order of the grid's cells.
    for (QObject* child : before)
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->parentWidget() == rows)
            widget->raise();
    m_rowsArea = new QScrollArea(this);
    m_rowsArea->setObjectName(QStringLiteral("scrRows"));
    m_rowsArea->setFrameShape(QFrame::NoFrame);
    m_rowsArea->setWidgetResizable(true);
    m_rowsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rowsArea->setFocusPolicy(Qt::NoFocus);
    m_rowsArea->setWidget(rows);
    // As wide as the rows and their vertical scroll bar; as tall as the window lets it be.
    m_rowsArea->setMinimumWidth(rows->sizeHint().width() + m_rowsArea->verticalScrollBar()->sizeHint().width());
    outer->insertWidget(at, m_rowsArea, 1);
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The rows take the room the stretch below them took.
    if (QLayoutItem* below = outer->itemAt(at + 1); below && below->spacerItem()) {
        outer->removeItem(below);
        delete below;
    }
    // The field that takes the focus, by Tab, a letter or a click, scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [this, rows](QWidget*, QWidget* now) {
        if (now && rows->isAncestorOf(now))
            m_rowsArea->ensureWidgetVisible(now);
    });
    return true;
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

void CalculatorWindow::TellRefusals(EntryField* field) {
    if (!m_told.insert(field).second)
        return;
    connect(field, &EntryField::outOfRange, this,
            [this, field](RangeError error) { OnRangeError(field, static_cast<int>(error)); });
}

void CalculatorWindow::SetRangeMessage(EntryField* field, std::function<Message(int)> message) {
    m_rangeMessages[field] = std::move(message);
}

void CalculatorWindow::OnRangeError(EntryField* field, int rangeError) {
    // The window's own message speaks of the range (or of a date); a number that is malformed or that the
    // field cannot hold is told with the reason and the field's form.
    const auto error = static_cast<RangeError>(rangeError);
    const bool ownFits = error == RangeError::TooLow || error == RangeError::TooHigh;
    const auto own = m_rangeMessages.find(field);
    TellAfterEvent(field, own != m_rangeMessages.end() && ownFits ? own->second(rangeError)
                                                                  : RangeMessageFor(*field, error));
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

void CalculatorWindow::UndoOnEscape(std::vector<EntryField*> fields, std::vector<QWidget*> keepMemory) {
    if (!m_escape)
        m_escape = new EscapeUndo(this);
    m_escape->Watch(std::move(fields), std::move(keepMemory));
}

bool CalculatorWindow::UndoEntry() {
    if (!m_escape || ShownPanel() || m_closing)
        return false;
    return m_escape->Undo();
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
    // A panel's entries (the Setup percentages) are refused with a word, as the window's own are.
    for (EntryField* field : panel->findChildren<EntryField*>())
        TellRefusals(field);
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

PrintStep& CalculatorWindow::Printing(const QString& engineName) {
    if (!m_print)
        m_print = new PrintStep(*this, m_services, engineName);
    return *m_print;
}

void CalculatorWindow::EnablePrinting(QAbstractButton* printButton, PrintPanelOptions options,
                                      const QString& engineName,
                                      std::vector<QWidget*> disabledWhilePrinting) {
    Printing(engineName).EnablePanel(printButton, std::move(options), std::move(disabledWhilePrinting));
}

bool CalculatorWindow::PrepareToPrint() {
    return (!m_changed && m_hasResults) || Calculate();
}

QRect CalculatorWindow::PrintPanelArea() const {
    const PrintPanel* panel = PrintPanelWidget();
    const QSize size = panel->sizeHint().expandedTo(panel->minimumSizeHint());
    const int width = std::min(this->width() - 8, std::max(size.width(), this->width() * 9 / 10));
    return {QPoint((this->width() - width) / 2, std::max(4, (height() - size.height()) / 2)),
            QSize(width, size.height())};
}

PrintJob CalculatorWindow::PrintJobFor(PrintLanguage /*language*/, const QString& /*employeeName*/) {
    return {};
}

} // namespace salvero
