#pragma once

#include "platform/ReportRecord.h"

#include <QString>

#include <optional>

namespace salvero {

// A report template (*.rpt): a first line naming the staging table it prints,
//     <!-- salvero-report table: CompHouse -->
// then HTML with placeholders for the record's fields. A placeholder names a field and how to print it:
//     {{TPName}}          the value as stored (a number in its shortest exact form)
//     {{Salary:money}}    an amount: two decimals, thousands grouped ("12,345.60")
//     {{Rooms:count}}     a count: a whole number, thousands grouped ("4"); a fraction keeps its decimals
//     {{Amt:moneyorblank}} an amount as money, and nothing at all when it is 0 (a line left unfilled)
// and a part printed only when a field holds something (a text that is not empty, a number that is not 0):
//     {{#OEXPTXT}} ... {{/OEXPTXT}}
// Such parts do not nest.
// Every value is HTML-escaped, so a name such as "<b>" or "&" prints as typed.
struct ReportTemplate {
    QString table;
    QString body;
};

struct ReportTemplateRead {
    std::optional<ReportTemplate> report;
    QString problem; // in words for the user, naming the file
};

ReportTemplateRead ParseReportTemplate(const QString& text, const QString& file);
ReportTemplateRead LoadReportTemplate(const QString& file);

struct ReportFill {
    std::optional<QString> html;
    QString problem;
};

// The template's HTML with every placeholder replaced by its value from `record`.
ReportFill FillReportTemplate(const ReportTemplate& report, const ReportRecord& record, const QString& file);

QString PrintedMoney(double amount);
QString PrintedCount(double count);

} // namespace salvero
