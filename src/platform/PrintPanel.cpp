/*
 * A framed panel that appears over a window to ask for a report. It has a name field, an optional
 * English or Afrikaans choice, and buttons that emit PrintRequested with a destination, or cancel.
 * The panel is built hidden. ShowPanel sizes it, centres it in the parent unless PlaceAt has been
 * called, and puts the focus in the name field. The background is painted in each paintEvent with
 * a tint worked out from the current palette. Escape and the Cancel button both hide the panel and
 * emit Cancelled.
 */
#include "platform/PrintPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace salvero {

QColor PrintPanelTint(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor highlight = palette.color(QPalette::Highlight);
    constexpr double share = 0.3; // of the selection colour: clearly tinted, text still easy to read
    // Each channel is 70% window and 30% highlight. For example, a window red of 240 and a
    // highlight red of 48 give 168 + 14.4, which rounds to 182.
    const auto mix = [&](int a, int b) { return qRound(a * (1 - share) + b * share); };
    return QColor(mix(window.red(), highlight.red()), mix(window.green(), highlight.green()),
                  mix(window.blue(), highlight.blue()));
}

PrintPanel::PrintPanel(QWidget* window, PrintPanelOptions options)
    : QFrame(window), m_nameLabel(new QLabel(options.nameLabel, this)), m_name(new QLineEdit(this)),
      m_maxLabel(new QLabel(QStringLiteral("(max.50 chrs.)"), this)),
      m_toPrinter(new QPushButton(QStringLiteral("P&rint directly to printer"), this)),
      m_toPreview(new QPushButton(QStringLiteral("&View/Export report"), this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), this)) {
    setObjectName(QStringLiteral("fraPrint"));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    // Filled in paintEvent with a tint of the palette in force, which follows a change of theme.

    m_nameLabel->setObjectName(QStringLiteral("lblEmployeeName"));
    m_name->setObjectName(QStringLiteral("Text1"));
    m_name->setMaxLength(kNameMaxLength);
    // The field is at least as wide as 24 letter Ms in its font.
    m_name->setMinimumWidth(m_name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    // With the label as buddy, a mnemonic in the label's text, if it has one, moves the focus to
    // the field.
    m_nameLabel->setBuddy(m_name);
    m_maxLabel->setObjectName(QStringLiteral("lblMaxChars"));
    m_toPrinter->setObjectName(QStringLiteral("cmdPD"));
    m_toPreview->setObjectName(QStringLiteral("cmdVR"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    // No button takes on the default-button role when it gets the focus.
    for (QPushButton* button : {m_toPrinter, m_toPreview, m_cancel})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_nameLabel, 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(m_maxLabel, 0, 2);
    // When the caption already gives the limit, the separate limit label is hidden.
    m_maxLabel->setVisible(!options.limitInCaption);
    int row = 1;
    // The button row moves down one row when the language row is present: it is row 1 without it
    // and row 2 with it.
    if (options.languageChoice) {
        m_english = new QRadioButton(QStringLiteral("&English print"), this);
        m_english->setObjectName(QStringLiteral("Option1"));
        // English is checked at the start. Language() also answers English when the panel has no
        // language choice.
        m_english->setChecked(true);
        m_afrikaans = new QRadioButton(QStringLiteral("&Afrikaans print"), this);
        m_afrikaans->setObjectName(QStringLiteral("Option2"));
        auto* languages = new QHBoxLayout;
        languages->addWidget(m_english);
        languages->addWidget(m_afrikaans);
        languages->addStretch();
        grid->addLayout(languages, row++, 1, 1, 2);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_toPrinter);
    buttons->addWidget(m_toPreview);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, row, 0, 1, 3);

    connect(m_toPrinter, &QPushButton::clicked, this, [this] { emit PrintRequested(ReportDestination::Printer); });
    connect(m_toPreview, &QPushButton::clicked, this, [this] { emit PrintRequested(ReportDestination::PreviewWindow); });
    connect(m_cancel, &QPushButton::clicked, this, &PrintPanel::Cancel);

    // The panel takes its natural size and stays hidden until ShowPanel is called.
    adjustSize();
    hide();
}

QString PrintPanel::EmployeeName() const {
    return m_name->text();
}

PrintLanguage PrintPanel::Language() const {
    return m_afrikaans && m_afrikaans->isChecked() ? PrintLanguage::Afrikaans : PrintLanguage::English;
}

void PrintPanel::ShowPanel() {
    adjustSize();
    // For example, in an 800×600 parent a 400×150 panel is centred at (399, 299) − (200, 75) =
    // (199, 224).
    if (!m_placed && parentWidget()) {
        const QRect area = parentWidget()->rect();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    m_name->setFocus(Qt::OtherFocusReason);
    // The whole name is selected, so typing replaces any earlier name.
    m_name->selectAll();
}

void PrintPanel::PlaceAt(const QPoint& topLeft) {
    // Once set, m_placed stays set, so ShowPanel no longer centres the panel.
    m_placed = true;
    move(topLeft);
}

void PrintPanel::HidePanel() {
    hide();
}

void PrintPanel::Cancel() {
    // The panel is hidden before Cancelled is emitted, so the receivers already see it closed.
    hide();
    emit Cancelled();
}

void PrintPanel::paintEvent(QPaintEvent* event) {
    {
        // The painter is closed at the end of this block, before QFrame::paintEvent opens its own
        // to draw the frame over the fill.
        QPainter painter(this);
        painter.fillRect(rect(), PrintPanelTint(palette()));
    }
    QFrame::paintEvent(event);
}

void PrintPanel::keyPressEvent(QKeyEvent* event) {
    // Only Escape pressed on its own cancels; with any modifier the key goes on to QFrame.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cancel();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace salvero
