#include "housing/CompanyHouseWindow.h"

#include "housing/CompanyHouse.h"
#include "housing/CompanyHousePrint.h"
#include "platform/EntryFields.h"
#include "platform/MessagePresenter.h"
#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "shell/SharedState.h"
#include "platform/PrintPanel.h"
#include "store/StagingStore.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace salvero {
namespace {

constexpr int DesignWidthTwips = 5670;
constexpr int DesignHeightTwips = 2970;
// The design size is the whole child window's; this much of it is frame and title bar.
constexpr int FrameWidth = 8;
constexpr int TitleAndFrameHeight = 28;

constexpr std::int64_t MaxAmount = 2147483647;
constexpr std::int64_t MaxRooms = 99;
constexpr std::int64_t MinPeriod = 1;
constexpr std::int64_t MaxPeriod = 12;

// A caption that spaces its "R" out to the field, as the captions' own run of spaces does in the
// design's font: the text is kept exactly as given, and what follows its last run of spaces is drawn
// against the right edge, so that the "R"s of the lines stand in one column whatever the font.
class SpacedCaption final : public QLabel {
public:
    SpacedCaption(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
        QString body = text;
        while (body.endsWith(QLatin1Char(' ')))
            body.chop(1);
        static const QRegularExpression spaces(QStringLiteral(" {2,}"));
        const qsizetype gap = body.lastIndexOf(spaces);
        if (gap > 0) {
            m_left = body.left(gap);
            m_right = body.mid(gap).trimmed();
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (m_right.isEmpty()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QRect area = contentsRect();
        style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                              m_left, foregroundRole());
        style()->drawItemText(&painter, area, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(),
                              m_right, foregroundRole());
    }

private:
    QString m_left;
    QString m_right;
};

QLabel* Caption(const char* name, const char* text, QWidget* parent) {
    auto* label = new SpacedCaption(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

QCheckBox* Box(const char* name, const char* text, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

WholeNumberField* WholeField(const char* name, std::int64_t minimum, std::int64_t maximum, QWidget* parent) {
    auto* field = new WholeNumberField(parent);
    field->setObjectName(QString::fromUtf8(name));
    field->SetRange(minimum, maximum);
    return field;
}

// Wide enough for `characters` digits and the field's frame.
int FieldWidth(const QWidget* field, int characters) {
    return field->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 16;
}

std::int64_t WholeValue(double value) {
    return static_cast<std::int64_t>(value);
}

} // namespace

CompanyHouseWindow::CompanyHouseWindow(SharedState& state, const AppPaths& paths, MessagePresenter& presenter,
                                       QPrinter& printer, QWidget* parent)
    : QWidget(parent), m_state(state), m_paths(paths), m_presenter(presenter), m_printer(printer) {
    setObjectName(QStringLiteral("frmCompHouse"));
    BuildControls();
    FixSize();

    // Opening step: the entries and the ticks from the shared state, then a calculation.
    ShowValues();
    Calculate();

    const auto toState = [](double& value) {
        return [&value](std::int64_t entered) { value = static_cast<double>(entered); };
    };
    connect(m_salary, &WholeNumberField::valueChanged, this, toState(m_state.House.HouseSalary));
    connect(m_rooms, &WholeNumberField::valueChanged, this, toState(m_state.House.HouseRooms));
    connect(m_rent, &WholeNumberField::valueChanged, this, toState(m_state.House.HouseRent));
    connect(m_period, &WholeNumberField::valueChanged, this, toState(m_state.House.HousePeriod));

    const SwitchPair furnishing{m_unfurnished, m_furnished, &m_state.House.HouseFurnishing};
    const SwitchPair power{m_self, m_employer, &m_state.House.HousePowerPaidBy};
    for (const SwitchPair& pair : {furnishing, power}) {
        for (QCheckBox* box : {pair.first, pair.second})
            connect(box, &QCheckBox::clicked, this,
                    [this, pair, box](bool checked) { OnPairClicked(pair, box, checked); });
    }

    connect(m_period, &QLineEdit::textEdited, this, [this] { m_periodTyped = true; });
    connect(m_period, &EntryField::gotFocus, this, [this] {
        m_periodTyped = false;
        m_periodEnter = false;
    });
    connect(m_period, &EntryField::outOfRange, this, &CompanyHouseWindow::OnPeriodOutOfRange);

    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
    connect(m_calculate, &QPushButton::clicked, this, &CompanyHouseWindow::Calculate);
    connect(m_print, &QPushButton::clicked, this, &CompanyHouseWindow::ShowPrintPanel);
    connect(m_panel, &PrintPanel::PrintRequested, this, &CompanyHouseWindow::OnPrintRequested);
    connect(m_panel, &PrintPanel::Cancelled, this, [this] { m_print->setFocus(Qt::OtherFocusReason); });

    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    m_salary->setFocus(Qt::OtherFocusReason);
}

CompanyHouseWindow::~CompanyHouseWindow() = default;

void CompanyHouseWindow::BuildControls() {
    m_salary = WholeField("numSalary", 0, MaxAmount, this);
    m_unfurnished = Box("chkUnfurnished", "&Unfurnished", this);
    m_furnished = Box("chkFurnished", "&Furnished", this);
    m_self = Box("chkSelf", "&Self", this);
    m_employer = Box("chkEmployer", "E&mployer", this);
    m_rooms = WholeField("numRooms", 0, MaxRooms, this);
    m_rent = WholeField("numRent", 0, MaxAmount, this);
    m_period = WholeField("numPeriod", MinPeriod, MaxPeriod, this);
    m_taxable = new DecimalField(this);
    m_taxable->setObjectName(QStringLiteral("numTaxable"));
    m_taxable->SetDecimals(2);
    m_taxable->SetResultDisplay(true);

    m_ok = new CommandButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_calculate = new CommandButton(QStringLiteral("&Calculate"), this);
    m_calculate->setObjectName(QStringLiteral("cmdCalculate"));
    m_print = new CommandButton(QStringLiteral("&Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));

    const int amountWidth = FieldWidth(m_salary, 13);
    const int countWidth = FieldWidth(m_rooms, 3);
    for (QWidget* field :
         {static_cast<QWidget*>(m_salary), static_cast<QWidget*>(m_rent), static_cast<QWidget*>(m_taxable)})
        field->setFixedWidth(amountWidth);
    m_rooms->setFixedWidth(countWidth);
    m_period->setFixedWidth(countWidth);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    int row = 0;
    // A field and what follows it ("p.a.", "months.") side by side, whatever the field's width.
    const auto addLine = [&](QLabel* label, QWidget* control, QLabel* after) {
        auto* entry = new QHBoxLayout;
        entry->setSpacing(6);
        entry->addWidget(control);
        if (after)
            entry->addWidget(after);
        entry->addStretch();
        grid->addWidget(label, row, 0);
        grid->addLayout(entry, row, 1);
        ++row;
    };
    const auto addPair = [&](QLabel* label, QCheckBox* first, QCheckBox* second) {
        auto* boxes = new QHBoxLayout;
        boxes->setSpacing(16);
        boxes->addWidget(first);
        boxes->addWidget(second);
        boxes->addStretch();
        grid->addWidget(label, row, 0);
        grid->addLayout(boxes, row, 1);
        ++row;
    };
    addLine(Caption("lblSalary", "Salary                           R", this), m_salary,
            Caption("lblSalaryPA", "p.a.", this));
    addPair(Caption("lblAccommodation", "Accommodation", this), m_unfurnished, m_furnished);
    addPair(Caption("lblPower", "Fuel/Power paid for by ...", this), m_self, m_employer);
    addLine(Caption("lblRooms", "Number of rooms", this), m_rooms, nullptr);
    addLine(Caption("lblRent", "Rent paid (if any)           R", this), m_rent,
            Caption("lblRentPA", "p.a.", this));
    addLine(Caption("lblPeriod", "Period occupied            ", this), m_period,
            Caption("lblMonths", "months.", this));

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, row++, 0, 1, 2);
    addLine(Caption("lblTaxable", "The taxable amount is    R", this), m_taxable, nullptr);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    for (CommandButton* button : {m_ok, m_calculate, m_print})
        buttons->addWidget(button, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Made last, so that its controls follow the window's in the focus chain.
    m_panel = new PrintPanel(this);

    QWidget::setTabOrder(m_salary, m_unfurnished);
    QWidget::setTabOrder(m_unfurnished, m_furnished);
    QWidget::setTabOrder(m_furnished, m_self);
    QWidget::setTabOrder(m_self, m_employer);
    QWidget::setTabOrder(m_employer, m_rooms);
    QWidget::setTabOrder(m_rooms, m_rent);
    QWidget::setTabOrder(m_rent, m_period);
    QWidget::setTabOrder(m_period, m_ok);
    QWidget::setTabOrder(m_ok, m_calculate);
    QWidget::setTabOrder(m_calculate, m_print);

    m_lines = {{m_salary}, {m_unfurnished, m_furnished}, {m_self, m_employer}, {m_rooms}, {m_rent},
               {m_period}};
}

// The design size, or more where this font needs it: no caption is ever cut, and the print panel fits.
void CompanyHouseWindow::FixSize() {
    const QScreen* s = screen();
    const double dpiX = s ? s->logicalDotsPerInchX() : 96.0;
    const double dpiY = s ? s->logicalDotsPerInchY() : 96.0;
    const QSize needed = minimumSizeHint();
    const QSize panel = m_panel->sizeHint();
    const int width =
        std::max({qRound(DesignWidthTwips * dpiX / 1440.0) - FrameWidth, needed.width(), panel.width() + 8});
    const int height = std::max({qRound(DesignHeightTwips * dpiY / 1440.0) - TitleAndFrameHeight,
                                 needed.height(), panel.height() + 8});
    setFixedSize(width, height);
}

void CompanyHouseWindow::ShowValues() {
    const HouseValues& house = m_state.House;
    m_salary->SetValue(WholeValue(house.HouseSalary));
    m_rooms->SetValue(WholeValue(house.HouseRooms));
    m_rent->SetValue(WholeValue(house.HouseRent));
    m_period->SetValue(WholeValue(house.HousePeriod));
    ShowPair({m_unfurnished, m_furnished, &m_state.House.HouseFurnishing});
    ShowPair({m_self, m_employer, &m_state.House.HousePowerPaidBy});
}

void CompanyHouseWindow::ShowPair(const SwitchPair& pair) {
    pair.first->setChecked(*pair.value == 1.0);
    pair.second->setChecked(*pair.value == 2.0);
}

// Ticking one box of a pair unticks the other; unticking one ticks the other. Either way the pair's value
// follows the box that is ticked.
void CompanyHouseWindow::OnPairClicked(const SwitchPair& pair, QCheckBox* box, bool checked) {
    QCheckBox* other = box == pair.first ? pair.second : pair.first;
    other->setChecked(!checked);
    const bool firstTicked = box == pair.first ? checked : !checked;
    *pair.value = firstTicked ? 1.0 : 2.0;
}

void CompanyHouseWindow::Calculate() {
    RACCCALC(m_state.House);
    ShowResult();
}

// A negative amount shows as 0; the shared value keeps its sign.
void CompanyHouseWindow::ShowResult() {
    const double amount = m_state.House.HouseTaxableAmount;
    m_taxable->SetValue(amount > 0.0 ? amount : 0.0);
}

void CompanyHouseWindow::OnActivated() {
    m_salary->setFocus(Qt::OtherFocusReason);
}

// The message waits until the event that moved the focus is done: a click on a button that took the
// focus from the period completes first (with the period the field kept), instead of losing its mouse
// release to the message box and staying pressed.
void CompanyHouseWindow::OnPeriodOutOfRange() {
    const bool entered = m_periodTyped || m_periodEnter;
    m_periodTyped = false;
    m_periodEnter = false;
    if (!entered || m_periodMessagePending)
        return; // left as it was: nothing was entered
    m_periodMessagePending = true;
    QTimer::singleShot(0, this, [this] {
        m_periodMessagePending = false;
        if (!isVisible())
            return; // the window was closed by the same click
        m_presenter.Show(this,
                         Message{QString::fromUtf8(HousePeriodMessage.data(), HousePeriodMessage.size()),
                                 QString::fromUtf8(HousePeriodTitle.data(), HousePeriodTitle.size()),
                                 MessageIcon::Error, MessageButtons::Ok});
        m_period->setFocus(Qt::OtherFocusReason);
        m_period->selectAll();
    });
}

// The panel lies across the window over the lines of the rooms, the rent and the period, leaving the
// salary, the choices and the result in view.
void CompanyHouseWindow::ShowPrintPanel() {
    const QWidget* firstCovered = findChild<QWidget*>(QStringLiteral("lblRooms"));
    const QWidget* lastCovered = findChild<QWidget*>(QStringLiteral("lblPeriod"));
    const int top = std::min(firstCovered->y(), m_rooms->y()) - 4;
    const int bottom = std::max(lastCovered->geometry().bottom(), m_period->geometry().bottom()) + 4;
    m_panel->setMinimumSize(width() - 8, bottom - top + 1);
    const int height = std::max(m_panel->minimumHeight(), m_panel->sizeHint().height());
    m_panel->PlaceAt(QPoint(4, std::clamp(top, 4, std::max(4, this->height() - height - 4))));
    m_panel->ShowPanel();
}

ReportEngine& CompanyHouseWindow::Engine() {
    if (!m_rptCompHousePrint) {
        // The preview windows belong to the program's main window, so that they stay open when this
        // window closes.
        m_records = std::make_unique<StagingRecordSource>(m_state.ReportDatabasePath);
        m_rptCompHousePrint = std::make_unique<ReportEngine>(m_printer, *m_records, m_presenter, window());
        m_rptCompHousePrint->setObjectName(QStringLiteral("rptCompHousePrint"));
    }
    return *m_rptCompHousePrint;
}

void CompanyHouseWindow::OnPrintRequested(int destination) {
    m_state.PrintDestination = static_cast<std::int16_t>(destination);
    if (!CompHousePrint(m_state, m_paths, m_panel->EmployeeName(), Engine(), m_presenter, this))
        return; // the panel stays, with its name, for another try or Cancel
    m_panel->HidePanel();
    m_print->setFocus(Qt::OtherFocusReason);
}

void CompanyHouseWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Reaches the window once an entry field has accepted its entry, or from a box.
        QWidget* from = focusWidget();
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (std::find(m_lines[i].begin(), m_lines[i].end(), from) == m_lines[i].end())
                continue;
            Calculate();
            m_lines[(i + 1) % m_lines.size()].front()->setFocus(Qt::TabFocusReason);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

QAbstractButton* CompanyHouseWindow::MnemonicTarget(const QKeyEvent& key) const {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier || key.key() < Qt::Key_0 || key.key() > Qt::Key_Z)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
    QList<QAbstractButton*> live;
    if (m_panel->isVisible())
        live = m_panel->findChildren<QAbstractButton*>();
    else
        live = {m_unfurnished, m_furnished, m_self, m_employer, m_ok, m_calculate, m_print};
    for (QAbstractButton* button : live)
        if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    return nullptr;
}

// As the mnemonic of a dialog: the focus to the control (which checks the entry being left), then the
// click, as a mouse click would do.
void CompanyHouseWindow::ActivateMnemonic(QAbstractButton* button) {
    button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

bool CompanyHouseWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_period && type == QEvent::KeyPress)
            m_periodEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The window's mnemonics before the main window's menu bar, which uses the same letters.
        if (QAbstractButton* target = MnemonicTarget(*key)) {
            event->accept();
            if (type == QEvent::KeyPress)
                ActivateMnemonic(target);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* MakeCompanyHouseWindow(const WindowServices& services) {
    return new CompanyHouseWindow(services.state, services.paths, services.presenter, services.printer);
}

} // namespace salvero
