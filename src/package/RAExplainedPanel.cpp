#include "package/RAExplainedPanel.h"

#include "package/RAExplanation.h"
#include "platform/Translation.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace salvero {
namespace {

// A worked line ("ie: R 3 500 - R…") with its opening word in the interface's language.
QString Worked(const std::string& line) {
    QString text = QString::fromStdString(line);
    const QString ie = QStringLiteral("ie:");
    if (text.startsWith(ie))
        text.replace(0, ie.size(), Tr("ie:"));
    return text;
}

QLabel* Line(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

RAExplainedPanel::RAExplainedPanel(QWidget* window, const TaxYearFacts& year) : QFrame(window), m_year(year) {
    setObjectName(QStringLiteral("fraRAExplained"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    auto* title = Line(QStringLiteral("R/A Explained(Annual Figures Shown)"), "lblRATitle", this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    title->setFont(titleFont);

    auto* greatest =
        Line(QStringLiteral("The maximum R/A contribution allowed is the greater between A, B or C."),
             "lblRAGreatest", this);
    // Over two lines, as the panel has always shown it.
    greatest->setWordWrap(true);
    greatest->setFixedWidth(greatest->fontMetrics().horizontalAdvance(greatest->text()) * 3 / 5);

    m_lineA = Line(QString(), "lblRALineA", this);
    m_lineC = Line(QString(), "lblRALineC", this);
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdRAOK"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    layout->addWidget(title);
    layout->addWidget(greatest);
    // The three limits with the year's figures.
    const auto figure = [](const std::string& text) { return QString::fromStdString(text); };
    layout->addWidget(Line(QStringLiteral("A:  R %1 less employee pension contributions ")
                               .arg(figure(FormatRAWhole(year.RALimitABase))),
                           "lblRAA", this));
    layout->addWidget(m_lineA);
    layout->addWidget(Line(QStringLiteral("B: R %1").arg(figure(FormatRAWhole(year.RALimitB))), "lblRAB", this));
    layout->addWidget(Line(QStringLiteral("C: %1% of non-retirement funding income. ")
                               .arg(figure(FormatRAPercent(year.RALimitCPct))),
                           "lblRAC", this));
    layout->addWidget(m_lineC);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);

    // Room for the longest lines the figures can give ("ie: R 99 999 999 999.99 X 15% = R…").
    ShowFigures({}, PackagePeriod::Annual);
    const int longest =
        fontMetrics().horizontalAdvance(QStringLiteral("ie: R 1 199 999 999.88 X 15% = R179 999 999.98"));
    m_lineA->setMinimumWidth(longest);
    m_lineC->setMinimumWidth(longest);

    connect(m_ok, &QPushButton::clicked, this, &RAExplainedPanel::okClicked);
    adjustSize();
    hide();
}

void RAExplainedPanel::ShowFigures(const PackageResult& result, PackagePeriod period) {
    m_lineA->setText(Worked(RALineA(m_year, result, period)));
    m_lineC->setText(Worked(RALineC(m_year, result, period)));
}

void RAExplainedPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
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
