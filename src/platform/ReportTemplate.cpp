#include "platform/ReportTemplate.h"

#include "taxrules/Money.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace salvero {
namespace {

QString Shown(const QString& file) {
    return QDir::toNativeSeparators(file);
}

// Groups the whole part of a plain decimal number ("-1234567.5") in threes with commas.
QString GroupThousands(const QString& plain) {
    const qsizetype sign = plain.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype point = plain.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = plain.size();
    QString grouped = plain;
    for (qsizetype at = point - 3; at > sign; at -= 3)
        grouped.insert(at, QLatin1Char(','));
    return grouped;
}

QString Plain(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Escaped(const QString& text) {
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return html;
}

} // namespace

QString PrintedMoney(double amount) {
    return QString::fromStdString(FormatMoneyGrouped(amount));
}

QString PrintedCount(double count) {
    if (std::isfinite(count) && count == std::trunc(count) && std::fabs(count) < 1e15)
        return GroupThousands(QString::number(count, 'f', 0));
    return GroupThousands(Plain(count));
}

ReportTemplateRead ParseReportTemplate(const QString& text, const QString& file) {
    static const QRegularExpression header(
        QStringLiteral(R"(^\s*<!--\s*salvero-report\s+table:\s*([A-Za-z_][A-Za-z0-9_]*)\s*-->\s*$)"));
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    const QString first = end < 0 ? text : text.left(end);
    const QRegularExpressionMatch match = header.match(first);
    if (!match.hasMatch()) {
        return {std::nullopt,
                QStringLiteral("The report template %1 does not name the table it prints, so it "
                               "is not a report template of this program. Reinstall the "
                               "program to restore it.")
                    .arg(Shown(file))};
    }
    return {ReportTemplate{match.captured(1), end < 0 ? QString() : text.mid(end + 1)}, {}};
}

ReportTemplateRead LoadReportTemplate(const QString& file) {
    if (!QFileInfo(file).isFile()) {
        return {std::nullopt, QStringLiteral("The report template %1 was not found. It belongs to the "
                                             "installation: reinstall the program to restore it.")
                                  .arg(Shown(file))};
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {std::nullopt, QStringLiteral("The report template %1 could not be read (%2).")
                                  .arg(Shown(file), in.errorString())};
    }
    const QByteArray bytes = in.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError()) {
        // An editor that saved the template in another encoding: name the first line it spoiled.
        qsizetype line = 1;
        for (const QByteArray& row : bytes.split('\n')) {
            QStringDecoder check(QStringDecoder::Utf8);
            const QString decoded = check(row);
            if (check.hasError())
                break;
            ++line;
        }
        return {std::nullopt,
                QStringLiteral("The report template %1 is not UTF-8 text: line %2 holds characters "
                               "in another encoding. Save it again as UTF-8.")
                    .arg(Shown(file), QString::number(line))};
    }
    return ParseReportTemplate(text, file);
}

namespace {

// The body with each {{#Field}}…{{/Field}} part kept (without its markers) when the field holds something
// and dropped when it does not; a problem in words when a marker is unmatched or names no field.
ReportFill KeepFilledParts(const ReportTemplate& report, const ReportRecord& record, const QString& file) {
    static const QRegularExpression part(
        QStringLiteral(R"(\{\{#\s*([A-Za-z_][A-Za-z0-9_]*)\s*\}\}(.*?)\{\{/\s*\1\s*\}\})"),
        QRegularExpression::DotMatchesEverythingOption);
    QString body;
    qsizetype from = 0;
    auto matches = part.globalMatch(report.body);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        body += report.body.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const ReportField* field = record.Find(match.captured(1));
        if (!field) {
            return {
                std::nullopt,
                QStringLiteral("The report template %1 prints a part for the field \"%2\", which the table "
                               "\"%3\" does not have.")
                    .arg(Shown(file), match.captured(1), report.table)};
        }
        const QVariant& value = field->value;
        const bool isNumber = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                              value.typeId() == QMetaType::LongLong;
        const bool filled =
            !value.isNull() && (isNumber ? value.toDouble() != 0.0 : !value.toString().isEmpty());
        if (filled)
            body += match.captured(2);
    }
    body += report.body.mid(from);
    return {body, {}};
}

} // namespace

ReportFill FillReportTemplate(const ReportTemplate& whole, const ReportRecord& record, const QString& file) {
    const ReportFill kept = KeepFilledParts(whole, record, file);
    if (!kept.html)
        return kept;
    const ReportTemplate report{whole.table, *kept.html};
    static const QRegularExpression placeholder(
        QStringLiteral(R"(\{\{\s*([A-Za-z_][A-Za-z0-9_]*)\s*(?::\s*([A-Za-z]+)\s*)?\}\})"));
    const auto fault = [&](const QString& problem) { return ReportFill{std::nullopt, problem}; };

    QString html;
    qsizetype from = 0;
    ReportFill stray;
    // Copies the template's own text up to `to`; false when it holds a "{{" that is no placeholder, which
    // `stray` then describes: unclosed when no "}}" follows before the next "{{", else not understood.
    const auto copyTemplateText = [&](qsizetype to) {
        const QString text = report.body.mid(from, to - from);
        html += text;
        const qsizetype at = text.indexOf(QStringLiteral("{{"));
        if (at < 0)
            return true;
        const qsizetype start = from + at;
        const qsizetype close = report.body.indexOf(QStringLiteral("}}"), start + 2);
        const qsizetype next = report.body.indexOf(QStringLiteral("{{"), start + 2);
        const bool unclosed = close < 0 || (next >= 0 && next < close);
        const qsizetype line = report.body.left(start).count(QLatin1Char('\n')) + 2; // the header is line 1
        const QString shown =
            report.body.mid(start, unclosed ? 30 : close + 2 - start).section(QLatin1Char('\n'), 0, 0);
        stray.problem = unclosed
                            ? QStringLiteral("The report template %1 has a placeholder that is not closed "
                                             "on line %2: \"%3\" lacks its \"}}\".")
                            : QStringLiteral("The report template %1 has a placeholder that is not "
                                             "understood on line %2: \"%3\".");
        stray.problem = stray.problem.arg(Shown(file), QString::number(line), shown);
        return false;
    };
    auto matches = placeholder.globalMatch(report.body);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (!copyTemplateText(match.capturedStart()))
            return stray;
        from = match.capturedEnd();

        const QString name = match.captured(1);
        const QString format = match.captured(2);
        const ReportField* field = record.Find(name);
        if (!field) {
            return fault(
                QStringLiteral("The report template %1 prints the field \"%2\", which the table \"%3\" "
                               "does not have.")
                    .arg(Shown(file), name, report.table));
        }
        const QVariant& value = field->value;
        const bool isNumber = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                              value.typeId() == QMetaType::LongLong;
        QString shown;
        if (format.isEmpty() || format == QLatin1String("text")) {
            shown = value.isNull() ? QString() : isNumber ? Plain(value.toDouble()) : value.toString();
        } else if (format == QLatin1String("money") || format == QLatin1String("count") ||
                   format == QLatin1String("moneyorblank")) {
            if (!value.isNull() && !isNumber) {
                return fault(QStringLiteral("The report template %1 prints the field \"%2\" as a figure, but "
                                            "it holds text.")
                                 .arg(Shown(file), name));
            }
            if (value.isNull() || (format == QLatin1String("moneyorblank") && value.toDouble() == 0.0))
                shown.clear();
            else if (format == QLatin1String("count"))
                shown = PrintedCount(value.toDouble());
            else
                shown = PrintedMoney(value.toDouble());
        } else {
            return fault(
                QStringLiteral("The report template %1 asks for the field \"%2\" in the unknown form "
                               "\"%3\".")
                    .arg(Shown(file), name, format));
        }
        html += Escaped(shown);
    }
    if (!copyTemplateText(report.body.size()))
        return stray;
    return {html, {}};
}

} // namespace salvero
