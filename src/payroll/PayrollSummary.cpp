#include "payroll/PayrollSummary.h"

#include "platform/Translation.h"
#include "taxrules/Money.h"

#include <QFormLayout>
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

QLabel* Figure(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* label = new QLabel(MoneyText(0.0), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setAccessibleName(accessibleName);
    return label;
}

} // namespace

EmployerSummaryBox::EmployerSummaryBox(QWidget* parent)
    : QGroupBox(Tr("Employer's summary for the period"), parent) {
    setObjectName(QStringLiteral("fraSummary"));
    auto* form = new QFormLayout(this);
    m_rows = new QLabel(this);
    m_rows->setObjectName(QStringLiteral("lblRows"));
    m_rows->setAccessibleName(Tr("Employees"));
    m_paye = Figure(this, "lblSumPaye", Tr("PAYE/SITE"));
    m_uifEmployee = Figure(this, "lblSumUifEmployee", Tr("UIF contribution Employee"));
    m_uifEmployer = Figure(this, "lblSumUifEmployer", Tr("UIF contribution Employer"));
    m_skillsLevy = Figure(this, "lblSumSdl", Tr("S.D.L."));
    m_sum = Figure(this, "lblSumTotal", Tr("Total to pay"));
    QFont bold = m_sum->font();
    bold.setBold(true);
    m_sum->setFont(bold);
    form->addRow(Tr("Employees:"), m_rows);
    form->addRow(Tr("PAYE/SITE:"), m_paye);
    form->addRow(Tr("UIF contribution Employee:"), m_uifEmployee);
    form->addRow(Tr("UIF contribution Employer:"), m_uifEmployer);
    form->addRow(Tr("S.D.L.:"), m_skillsLevy);
    form->addRow(Tr("Total to pay:"), m_sum);
}

void EmployerSummaryBox::Show(const PayrollRun& run) {
    const auto summary = run.Summary();
    const EmployerSummary s = summary.value_or(EmployerSummary{});
    m_paye->setText(Money(s.taxDeducted));
    m_uifEmployee->setText(Money(s.uifEmployee));
    m_uifEmployer->setText(Money(s.uifEmployer));
    m_skillsLevy->setText(Money(s.skillsLevy));
    m_sum->setText(Money(s.Sum()));
    for (QLabel* l : {m_paye, m_uifEmployee, m_uifEmployer, m_skillsLevy, m_sum})
        l->setEnabled(summary.has_value());
    const auto errors = run.RowsWithError();
    m_rows->setText(errors ? Tr("%1 (%2 with an error, left out)").arg(run.RowCount()).arg(errors)
                           : QString::number(run.RowCount()));
}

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

QString EmployerSummaryHtml(const PayrollRun& run, const EmployerSummary& summary, bool afrikaans) {
    const auto line = [](const char* caption, double amount, bool strong = false) {
        const QString cell = strong ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1");
        return QStringLiteral("<tr><td width=\"60%\">%1</td><td align=\"right\">R %2</td></tr>")
            .arg(cell.arg(QString::fromUtf8(caption).toHtmlEscaped()), cell.arg(PrintedMoney(amount)));
    };
    QString html = QStringLiteral("<html><body style=\"font-family: 'DejaVu Sans'; font-size: 11pt\">");
    // In the words of the windows (and of the glossary in the translation file), in the print language.
    html += QStringLiteral("<h1>%1</h1><p>%2 &middot; %3</p>")
                .arg(afrikaans ? QStringLiteral("Salarislys-opsomming") : QStringLiteral("Payroll run summary"),
                     QString::fromUtf8(run.Calculator().year->Label).toHtmlEscaped(),
                     QString::fromUtf8(PrintedCalculatorName(run.Calculator().name, afrikaans)).toHtmlEscaped());
    html += QStringLiteral("<p>%1 %2</p>")
                .arg(afrikaans ? QStringLiteral("Werknemers:") : QStringLiteral("Employees:"))
                .arg(run.RowCount() - run.RowsWithError());
    html += QStringLiteral("<table width=\"100%\" cellpadding=\"4\">");
    html += line(afrikaans ? "LBS/SIBW" : "PAYE/SITE", summary.taxDeducted);
    html += line(afrikaans ? "UIF-bydrae werknemer" : "UIF contribution Employee", summary.uifEmployee);
    html += line(afrikaans ? "UIF-bydrae werkgewer" : "UIF contribution Employer", summary.uifEmployer);
    html += line(afrikaans ? "Vaardigheidsheffing" : "S.D.L.", summary.skillsLevy);
    html += line(afrikaans ? "Totaal betaalbaar" : "Total to pay", summary.Sum(), true);
    html += QStringLiteral("</table><p style=\"font-size: 8pt\">%1</p></body></html>")
                .arg(afrikaans ? QStringLiteral("(B.& F.W.)").toHtmlEscaped()
                               : QStringLiteral("(E.& O.E.)").toHtmlEscaped());
    return html;
}

} // namespace salvero::payroll
