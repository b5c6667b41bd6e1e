/*
 * Builds the panel's title, limit labels, two computed lines and OK button once, then SetYear
 * writes the chosen year's limit wording and resets the computed lines, and ShowFigures later
 * fills lines A and C from RALineA and RALineC. Every figure passes through InterfaceFigures,
 * which in Afrikaans rewrites each number with MoneyText and keeps its own count of decimals.
 * m_year holds the year last given, and ShowFigures reads it, so the constructor calls SetYear
 * before any figures are shown. Enter, Return and Escape emit okClicked just as the button does.
 */
#include "package/RAExplainedPanel.h"

#include "package/RAExplanation.h"
#include "platform/Translation.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace salvero {
namespace {

// The figures of a line ("3 500", "27.5", "9 000.00": digits grouped in threes by spaces, a decimal point)
// as the interface shows numbers: as they stand in English, in the window layer's money format in
// Afrikaans ("9 000,00"), each with the decimals it has.
QString InterfaceFigures(const QString& line) {
    // English lines are returned untouched, because the RA formatters already write the panel's
    // English pattern.
    if (InstalledLanguage() == Language::English)
        return line;
    // A match is one to three digits, then any groups of a space and three digits, then optional
    // decimals; for "R 1 199 999 999.88" it takes "1 199 999 999.88", strips the spaces to
    // "1199999999.88", finds the point at index 10 of 13 characters and so keeps 2 decimals.
    static const QRegularExpression figure(QStringLiteral("\\d{1,3}(?: \\d{3})*(?:\\.\\d+)?"));
    QString shown;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : figure.globalMatch(line)) {
        // The text between the previous match and this one is copied unchanged; at marks where the
        // previous match ended.
        shown += line.mid(at, m.capturedStart() - at);
        QString digits = m.captured();
        digits.remove(QLatin1Char(' '));
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
        shown += MoneyText(digits.toDouble(), decimals);
        at = m.capturedEnd();
    }
    // Whatever follows the last figure, or the whole line when nothing matched, is appended as it
    // stands.
    return shown + line.mid(at);
}

QString Figure(const std::string& text) {
    return InterfaceFigures(QString::fromStdString(text));
}

// A worked line ("ie: R 3 500 - R…") with its opening word and its figures in the interface's language.
QString Worked(const std::string& line) {
    QString text = Figure(line);
    const QString ie = QStringLiteral("ie:");
    if (text.startsWith(ie))
        text.replace(0, ie.size(), Tr("ie:"));
    return text;
}

QLabel* Line(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Plain text keeps a label from ever reading a line as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

RAExplainedPanel::RAExplainedPanel(QWidget* window, const TaxYearFacts& year) : QFrame(window), m_year(&year) {
    setObjectName(QStringLiteral("fraRAExplained"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    auto* title = Line(Tr("R/A Explained(Annual Figures Shown)"), "lblRATitle", this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    title->setFont(titleFont);

    m_greatest = Line(QString(), "lblRAGreatest", this);
    // Over two lines, as the panel has always shown it.
    m_greatest->setWordWrap(true);
    m_limitA = Line(QString(), "lblRAA", this);
    m_limitB = Line(QString(), "lblRAB", this);
    m_limitC = Line(QString(), "lblRAC", this);
    m_lineA = Line(QString(), "lblRALineA", this);
    m_lineC = Line(QString(), "lblRALineC", this);
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdRAOK"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    layout->addWidget(title);
    layout->addWidget(m_greatest);
    layout->addWidget(m_limitA);
    layout->addWidget(m_lineA);
    layout->addWidget(m_limitB);
    layout->addWidget(m_limitC);
    layout->addWidget(m_lineC);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);

    // Room for the longest lines the figures can give ("ie: R 1 199 999 999.88 X 27.5% = R…").
    const int longest = fontMetrics().horizontalAdvance(
        QStringLiteral("ie: R 1 199 999 999.88 X 27.5% = R329 999 999.97"));
    m_lineA->setMinimumWidth(longest);
    m_lineC->setMinimumWidth(longest);
    // SetYear runs before adjustSize, so the panel is sized to the year's wording.
    SetYear(year);

    connect(m_ok, &QPushButton::clicked, this, &RAExplainedPanel::okClicked);
    adjustSize();
    // The panel starts hidden until the window shows it.
    hide();
}

void RAExplainedPanel::SetYear(const TaxYearFacts& year) {
    m_year = &year;
    if (year.Retirement == RetirementRule::CombinedFromTotal) {
        // Pension, provident and R/A together, up to the smallest of the three.
        m_greatest->setText(Tr("The maximum retirement deduction allowed is the smallest of A, B or C."));
        m_limitA->setText(Tr("A: Pension, provident and R/A contributions, the employer's included "));
        m_limitB->setText(Tr("B: R %1").arg(Figure(FormatRAWhole(year.RetirementCap))));
        m_limitC->setText(Tr("C: %1% of remuneration. ").arg(Figure(FormatRAPercent(year.RetirementPct))));
    } else {
        m_greatest->setText(Tr("The maximum R/A contribution allowed is the greater between A, B or C."));
        m_limitA->setText(
            Tr("A:  R %1 less employee pension contributions ").arg(Figure(FormatRAWhole(year.RALimitABase))));
        m_limitB->setText(Tr("B: R %1").arg(Figure(FormatRAWhole(year.RALimitB))));
        m_limitC->setText(
            Tr("C: %1% of non-retirement funding income. ").arg(Figure(FormatRAPercent(year.RALimitCPct))));
    }
    // With word wrap on, a width of three fifths of the text's one-line width breaks the sentence
    // over two lines.
    m_greatest->setFixedWidth(m_greatest->fontMetrics().horizontalAdvance(m_greatest->text()) * 3 / 5);
    // A default-constructed result resets both computed lines, so they show zero figures until the
    // next ShowFigures.
    ShowFigures({}, PackagePeriod::Annual);
}

void RAExplainedPanel::ShowFigures(const PackageResult& result, PackagePeriod period) {
    // The lines follow the rules of m_year, and RALineA and RALineC turn a monthly period's
    // amounts into annual ones.
    m_lineA->setText(Worked(RALineA(*m_year, result, period)));
    m_lineC->setText(Worked(RALineC(*m_year, result, period)));
}

void RAExplainedPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // The key is accepted so the window does not also act on it.
        event->accept();
        emit okClicked();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

QString RAExplainedPanel::LineA() const {
    return m_lineA->text();
}

QString RAExplainedPanel::LineC() const {
    return m_lineC->text();
}

} // namespace salvero
