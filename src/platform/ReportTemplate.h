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
//     {{Rate:percent}}    a percentage: at most four decimals, without trailing zeros ("3.5", "3.25", "80")
// and a part printed only when a field holds something (a text that is not empty, a number that is not 0):
//     {{#OEXPTXT}} ... {{/OEXPTXT}}
// Such parts do not nest.
// Every value is HTML-escaped, so a name such as "<b>" or "&" prints as typed.
//
// A template is read only when it is an ordinary file within the limits below, and only when its document
// is whole: a comment, a tag or a structural element (<html>, <body>, <table>, <div>, a list …) that the file
// ends inside means the file was cut short, and nothing of it is printed.
struct ReportTemplate {
    QString table;
    QString body;
};

struct ReportTemplateRead {
    std::optional<ReportTemplate> report;
    QString problem; // in words for the user, naming the file
};

// What a report may hold. The installed templates are at most 6 KB with 75 placeholders, nest elements at
// most 9 deep and tables 2 deep, and fill one page; the limits leave wide room for any edited report while
// bounding the work of laying one out (each level of nested tables doubles it, so they are held to few).
struct ReportLimits {
    static constexpr qint64 kTemplateBytes = 64 * 1024;
    static constexpr int kNestingDepth = 40;
    static constexpr int kTableNesting = 6;
    static constexpr qsizetype kFilledChars = 1024 * 1024; // the template with every value filled in
    static constexpr int kPages = 20;
    static constexpr qint64 kResourceBytes = 8 * 1024 * 1024; // an image beside the template
};

// A problem in words when the template's HTML (without its first line) ends before its document does or
// nests beyond the limits; empty when it is whole. `firstLine` is the file's line the HTML starts on.
QString CheckTemplateStructure(const QString& html, const QString& file, int firstLine = 2);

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
QString PrintedPercent(double percent);

} // namespace salvero
