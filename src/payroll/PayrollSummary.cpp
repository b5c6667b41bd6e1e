/*
 * Builds the window's employer summary box, fills it from a PayrollRun, and writes the printed
 * summary as HTML. The constructor lays out a grid with captions in column 0, this year's figures
 * in column 1 and a comparison year's in column 2, and hides that column. Show then fills it from
 * the run's Summary() and CompareSummary() each time it is called. EmployerSummaryHtml builds the
 * printout from a summary the caller passes plus the run's comparison, using WorkbookWordsIn for
 * its terms and PrintedCalculatorName for its heading. Both the window and the printout add up the
 * same five lines: PAYE/SITE, employee UIF, employer UIF, S.D.L. and their sum.
 */
#include "payroll/PayrollSummary.h"

#include "platform/Translation.h"
#include "taxrules/Money.h"

#include <QGridLayout>
#include <QLabel>

namespace salvero::payroll {
namespace {

// The summary's figures as the window layer writes money, with the house's rounding of a half cent; the
// printed summary's as the printouts write them.
QString Money(double amount) {
    return MoneyText(amount);
}
QString PrintedMoney(double amount) {
    return QString::fromStdString(FormatMoneyGrouped(amount));
}

// Every figure label starts out showing a zero amount, so the box reads sensibly before Show is
// first called. It is right-aligned so that amounts line up, and its text can be selected to copy
// a figure.
QLabel* Figure(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* label = new QLabel(MoneyText(0.0), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setAccessibleName(accessibleName);
    return label;
}

} // namespace

// Grid layout: row 0 holds the two year headings, row 1 the employee count spanning both figure
// columns, and rows 2 to 6 the five money lines.
EmployerSummaryBox::EmployerSummaryBox(QWidget* parent)
    : QGroupBox(Tr("Employer's summary for the period"), parent) {
    setObjectName(QStringLiteral("fraSummary"));
    auto* grid = new QGridLayout(this);
    m_rows = new QLabel(this);
    m_rows->setObjectName(QStringLiteral("lblRows"));
    m_rows->setAccessibleName(Tr("Employees"));
    m_paye = Figure(this, "lblSumPaye", Tr("PAYE/SITE"));
    m_uifEmployee = Figure(this, "lblSumUifEmployee", Tr("UIF contribution Employee"));
    m_uifEmployer = Figure(this, "lblSumUifEmployer", Tr("UIF contribution Employer"));
    m_skillsLevy = Figure(this, "lblSumSdl", Tr("S.D.L."));
    m_sum = Figure(this, "lblSumTotal", Tr("Total to pay"));
    // The comparison year's column, shown only while the run is compared.
    m_thisYear = new QLabel(this);
    m_thisYear->setObjectName(QStringLiteral("lblSumYear"));
    m_thisYear->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_otherYear = new QLabel(this);
    m_otherYear->setObjectName(QStringLiteral("lblSumCompareYear"));
    m_otherYear->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The comparison labels get no accessible name here because the other year is not known yet;
    // Show names them once a comparison is present.
    m_comparePaye = Figure(this, "lblCmpPaye", {});
    m_compareUifEmployee = Figure(this, "lblCmpUifEmployee", {});
    m_compareUifEmployer = Figure(this, "lblCmpUifEmployer", {});
    m_compareSkillsLevy = Figure(this, "lblCmpSdl", {});
    m_compareSum = Figure(this, "lblCmpTotal", {});
    QFont bold = m_sum->font();
    bold.setBold(true);
    m_sum->setFont(bold);
    m_compareSum->setFont(bold);
    grid->addWidget(m_thisYear, 0, 1);
    grid->addWidget(m_otherYear, 0, 2);
    grid->addWidget(new QLabel(Tr("Employees:"), this), 1, 0);
    grid->addWidget(m_rows, 1, 1, 1, 2);
    const struct {
        const char* caption;
        QLabel* figure;
        QLabel* compared;
    } lines[] = {
        {"PAYE/SITE:", m_paye, m_comparePaye},
        {"UIF contribution Employee:", m_uifEmployee, m_compareUifEmployee},
        {"UIF contribution Employer:", m_uifEmployer, m_compareUifEmployer},
        {"S.D.L.:", m_skillsLevy, m_compareSkillsLevy},
        {"Total to pay:", m_sum, m_compareSum},
    };
    // The money lines start below the headings and the count, so PAYE/SITE lands on row 2 and
    // "Total to pay" on row 6.
    int row = 2;
    for (const auto& line : lines) {
        auto* caption = new QLabel(Tr(line.caption), this);
        caption->setBuddy(line.figure);
        grid->addWidget(caption, row, 0);
        grid->addWidget(line.figure, row, 1);
        grid->addWidget(line.compared, row, 2);
        ++row;
    }
    // The comparison column starts hidden and only appears when Show finds both a summary and a
    // comparison summary.
    for (QLabel* l : {m_thisYear, m_otherYear, m_comparePaye, m_compareUifEmployee, m_compareUifEmployer,
                      m_compareSkillsLevy, m_compareSum})
        l->hide();
}

void EmployerSummaryBox::Show(const PayrollRun& run) {
    // For a calculator without a summary, Summary() is nullopt: the box then shows zeros and greys
    // them out rather than hiding them.
    const auto summary = run.Summary();
    const EmployerSummary s = summary.value_or(EmployerSummary{});
    m_paye->setText(Money(s.taxDeducted));
    m_uifEmployee->setText(Money(s.uifEmployee));
    m_uifEmployer->setText(Money(s.uifEmployer));
    m_skillsLevy->setText(Money(s.skillsLevy));
    m_sum->setText(Money(s.Sum()));
    for (QLabel* l : {m_paye, m_uifEmployee, m_uifEmployer, m_skillsLevy, m_sum})
        l->setEnabled(summary.has_value());
    // The count includes every row, and any rows with an error are noted as left out of the
    // totals. For example, 12 rows with 2 errors reads "12 (2 with an error, left out)".
    const auto errors = run.RowsWithError();
    m_rows->setText(errors ? Tr("%1 (%2 with an error, left out)").arg(run.RowCount()).arg(errors)
                           : QString::number(run.RowCount()));

    const auto compared = run.CompareSummary();
    // The comparison needs a figure in both years. If either year's calculator gives no summary,
    // the column stays hidden and the function returns before any year label is read.
    const bool comparing = compared && summary;
    for (QLabel* l : {m_thisYear, m_otherYear, m_comparePaye, m_compareUifEmployee, m_compareUifEmployer,
                      m_compareSkillsLevy, m_compareSum})
        l->setVisible(comparing);
    if (!comparing)
        return;
    // Compare() is non-null here, because CompareSummary() only returns a value while a comparison
    // is set.
    const QString thisYear = QString::fromUtf8(run.Calculator().year->Label);
    const QString otherYear = QString::fromUtf8(run.Compare()->year->Label);
    m_thisYear->setText(QStringLiteral("<b>%1</b>").arg(thisYear));
    m_otherYear->setText(QStringLiteral("<b>%1</b>").arg(otherYear));
    const struct {
        QLabel* label;
        const char* caption;
        double amount;
    } figures[] = {
        {m_comparePaye, "PAYE/SITE", compared->taxDeducted},
        {m_compareUifEmployee, "UIF contribution Employee", compared->uifEmployee},
        {m_compareUifEmployer, "UIF contribution Employer", compared->uifEmployer},
        {m_compareSkillsLevy, "S.D.L.", compared->skillsLevy},
        {m_compareSum, "Total to pay", compared->Sum()},
    };
    for (const auto& figure : figures) {
        figure.label->setText(Money(figure.amount));
        // Each comparison figure's accessible name joins the caption and the year, so a screen
        // reader can tell the two columns' figures apart.
        figure.label->setAccessibleName(Tr("%1 in %2").arg(Tr(figure.caption), otherYear));
    }
}

// Maps a calculator's name to its printed title in the chosen language. A name not in the table
// gets a generic title rather than the raw name, and the returned pointers are string literals
// that never dangle.
const char* PrintedCalculatorName(const std::string& name, bool afrikaans) {
    static const struct {
        const char* name;
        const char* english;
        const char* afrikaans;
    } names[] = {
        {"monthly-check", "Monthly tax check", "Maandelikse belastingkontrole"},
        {"weekly-check", "Weekly tax check", "Weeklikse belastingkontrole"},
        {"daily-check", "Daily tax check", "Daaglikse belastingkontrole"},
        {"annual-check", "Annual tax check", "Jaarlikse belastingkontrole"},
        {"tax-scale", "Tax scale", "Belastingskaal"},
    };
    for (const auto& n : names)
        if (name == n.name)
            return afrikaans ? n.afrikaans : n.english;
    return afrikaans ? "Berekening" : "Calculation";
}

// Looks each term up in the requested print language rather than the window's current one, so a
// printout or workbook can be written in either language whatever the window shows.
WorkbookWords WorkbookWordsIn(bool afrikaans) {
    const Language language = afrikaans ? Language::Afrikaans : Language::English;
    WorkbookWords w;
    // The sheet's tab: the English keeps the name it has always had.
    if (afrikaans)
        w.sheet = TrIn(language, "Payroll run").toStdString();
    w.total = TrIn(language, "Total").toStdString();
    w.taxDeducted = TrIn(language, "PAYE/SITE").toStdString();
    w.uifEmployee = TrIn(language, "UIF contribution Employee").toStdString();
    w.uifEmployer = TrIn(language, "UIF contribution Employer").toStdString();
    w.skillsLevy = TrIn(language, "S.D.L.").toStdString();
    w.totalToPay = TrIn(language, "Total to pay").toStdString();
    return w;
}

// Takes this year's figures from `summary`, as passed in by the caller, but takes the comparison
// from the run itself. A third column appears only while the run is being compared.
QString EmployerSummaryHtml(const PayrollRun& run, const EmployerSummary& summary, bool afrikaans) {
    const std::optional<EmployerSummary> compared = run.CompareSummary();
    // Builds one table row: the escaped caption, then the amount in grouped printed form after
    // "R". `strong` makes both cells bold and is used only for the total. When there is a
    // comparison, the other year's amount is added as a third cell.
    const auto line = [&compared](const std::string& caption, double amount, double other, bool strong = false) {
        const QString cell = strong ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1");
        QString row = QStringLiteral("<tr><td width=\"60%\">%1</td><td align=\"right\">R %2</td>")
                          .arg(cell.arg(QString::fromStdString(caption).toHtmlEscaped()), cell.arg(PrintedMoney(amount)));
        if (compared)
            row += QStringLiteral("<td align=\"right\">R %1</td>").arg(cell.arg(PrintedMoney(other)));
        return row + QStringLiteral("</tr>");
    };
    // Without a comparison, `other` is all zeros, but `line` never prints it because it checks
    // `compared` first.
    const EmployerSummary other = compared.value_or(EmployerSummary{});
    const Language language = afrikaans ? Language::Afrikaans : Language::English;
    QString html = QStringLiteral("<html><body style=\"font-family: 'DejaVu Sans'; font-size: 11pt\">");
    // In the words of the windows (the translation file's glossary), in the print language; the terms as
    // the workbook writes them.
    QString years = QString::fromUtf8(run.Calculator().year->Label).toHtmlEscaped();
    // The subtitle names both years when the run is being compared, in the print language's
    // wording.
    if (compared)
        years += (afrikaans ? QStringLiteral(" teenoor ") : QStringLiteral(" compared with ")) +
                 QString::fromUtf8(run.Compare()->year->Label).toHtmlEscaped();
    html += QStringLiteral("<h1>%1</h1><p>%2 &middot; %3</p>")
                .arg(TrIn(language, "Payroll run summary").toHtmlEscaped(), years,
                     QString::fromUtf8(PrintedCalculatorName(run.Calculator().name, afrikaans)).toHtmlEscaped());
    // Unlike the window's count, the printout counts only the rows that were calculated: 12 rows
    // with 2 errors print as 10.
    html += QStringLiteral("<p>%1 %2</p>")
                .arg(TrIn(language, "Employees:").toHtmlEscaped())
                .arg(run.RowCount() - run.RowsWithError());
    html += QStringLiteral("<table width=\"100%\" cellpadding=\"4\">");
    // The year header row is added only with a comparison, so that the two amount columns are
    // labelled.
    if (compared)
        html += QStringLiteral("<tr><td></td><td align=\"right\"><b>%1</b></td><td align=\"right\"><b>%2</b></td></tr>")
                    .arg(QString::fromUtf8(run.Calculator().year->Label).toHtmlEscaped(),
                         QString::fromUtf8(run.Compare()->year->Label).toHtmlEscaped());
    const WorkbookWords words = WorkbookWordsIn(afrikaans);
    html += line(words.taxDeducted, summary.taxDeducted, other.taxDeducted);
    html += line(words.uifEmployee, summary.uifEmployee, other.uifEmployee);
    html += line(words.uifEmployer, summary.uifEmployer, other.uifEmployer);
    html += line(words.skillsLevy, summary.skillsLevy, other.skillsLevy);
    html += line(words.totalToPay, summary.Sum(), other.Sum(), true);
    // The closing footnote is set in small type and uses the print language's abbreviation.
    html += QStringLiteral("</table><p style=\"font-size: 8pt\">%1</p></body></html>")
                .arg(afrikaans ? QStringLiteral("(B.& F.W.)").toHtmlEscaped()
                               : QStringLiteral("(E.& O.E.)").toHtmlEscaped());
    return html;
}

} // namespace salvero::payroll
