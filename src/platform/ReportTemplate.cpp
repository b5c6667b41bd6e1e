/*
 * Reads report templates from disk, checks them, and fills them with a staging record's values.
 * LoadReportTemplate checks the file with stat before opening and fstat after, reads at most the
 * size limit plus one byte, turns Windows line ends into Unix ones and decodes UTF-8. It then
 * passes the text to ParseReportTemplate for the header line and to CheckTemplateStructure, which
 * scans the HTML's tags. FillReportTemplate first runs KeepFilledParts to keep or drop the
 * conditional parts, then replaces each placeholder with its field, formatted by PrintedMoney,
 * PrintedCount or PrintedPercent and HTML-escaped. Every failure comes back as a translated
 * sentence naming the file, in the result's problem field.
 */
#include "platform/ReportTemplate.h"

#include "taxrules/Money.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace salvero {
namespace {

// The refusals in the interface's language. Looked up in the same context as every other text of the
// program, but through Qt's core alone, so that the template reader also builds without the windows.
QString Tr(const char* text) {
    // The "Window" context must match the one the windows' texts are translated in, or these
    // sentences stay untranslated.
    return QCoreApplication::translate("Window", text);
}

QString Shown(const QString& file) {
    // Paths are shown to the user in the platform's own form, with backslashes on Windows.
    return QDir::toNativeSeparators(file);
}

// Groups the whole part of a plain decimal number ("-1234567.5") in threes with commas.
QString GroupThousands(const QString& plain) {
    // `sign` stops the loop from putting a comma right after a minus. Commas go in from the right,
    // so positions further left stay valid. Tracing "-1234567.5": point is 8; at 5 it gives
    // "-1234,567.5"; at 2 it gives "-1,234,567.5"; at -1 the loop stops. For "-123", at starts at
    // 1, which is not above sign, so no comma is added.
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
    // The shortest text that reads back as the same double: 0.1 prints as "0.1", not as seventeen
    // digits.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Escaped(const QString& text) {
    QString html = text.toHtmlEscaped();
    // toHtmlEscaped leaves the apostrophe as it is. It is replaced here so that a value placed
    // inside a single-quoted attribute cannot end that attribute.
    html.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return html;
}

QString TooLargeFilled(const QString& file) {
    // With kFilledChars at 1024 × 1024 characters, the sentence names 1 MB.
    return Tr("The report template %1 makes a report larger than %2 MB of text once filled in, "
                          "more than any report needs. Check the template for a part repeated by mistake.")
        .arg(Shown(file), QString::number(ReportLimits::kFilledChars / (1024 * 1024)));
}

} // namespace

QString PrintedMoney(double amount) {
    return QString::fromStdString(FormatMoneyGrouped(amount));
}

QString PrintedCount(double count) {
    // Whole numbers below 1e15 are printed with no decimals and no exponent, so 1234567 becomes
    // "1,234,567". Fractions, larger values and non-finite values use the shortest form, so 2.5
    // stays "2.5".
    if (std::isfinite(count) && count == std::trunc(count) && std::fabs(count) < 1e15)
        return GroupThousands(QString::number(count, 'f', 0));
    return GroupThousands(Plain(count));
}

QString PrintedPercent(double percent) {
    if (!std::isfinite(percent))
        return Plain(percent);
    // A rate of a year's table times 100 lands a hair off its published figure (0.035 × 100).
    QString text = QString::number(percent, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

ReportTemplateRead ParseReportTemplate(const QString& text, const QString& file) {
    // Only the first line is matched, and it must hold the comment and nothing else. The table
    // name is captured as an identifier.
    static const QRegularExpression header(
        QStringLiteral(R"(^\s*<!--\s*salvero-report\s+table:\s*([A-Za-z_][A-Za-z0-9_]*)\s*-->\s*$)"));
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    // A file with no newline has a header and no body.
    const QString first = end < 0 ? text : text.left(end);
    const QRegularExpressionMatch match = header.match(first);
    if (!match.hasMatch()) {
        return {std::nullopt,
                Tr("The report template %1 does not name the table it prints, so it "
                               "is not a report template of this program. Reinstall the "
                               "program to restore it.")
                    .arg(Shown(file))};
    }
    return {ReportTemplate{match.captured(1), end < 0 ? QString() : text.mid(end + 1)}, {}};
}

ReportTemplateRead LoadReportTemplate(const QString& file) {
    // Messages that also carry a reason pass the literal "%1" back as their first argument, so the
    // placeholder survives their own arg() call and is filled with the file here.
    const auto refused = [&](const QString& problem) {
        return ReportTemplateRead{std::nullopt, problem.arg(Shown(file))};
    };
    // Looked at before it is opened, and opened without waiting, so that a pipe or a device put in a
    // template's place can neither hold the program up nor feed it without end.
    const QByteArray path = QFile::encodeName(file);
    struct stat before {};
    // The stat comes before any open, so a folder or a special file is refused without ever being
    // opened.
    if (::stat(path.constData(), &before) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return refused(Tr("The report template %1 was not found. It belongs to the "
                                          "installation: reinstall the program to restore it."));
        }
        return refused(Tr("The report template %1 could not be read (%2).")
                           .arg(QStringLiteral("%1"), QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (S_ISDIR(before.st_mode)) {
        return refused(Tr("The report template %1 is a folder, not a file. Remove the folder "
                                      "and reinstall the program to restore the template."));
    }
    if (!S_ISREG(before.st_mode)) {
        return refused(Tr("The report template %1 is not an ordinary file (it is a device, a pipe "
                                      "or another special file), so it is not read. Reinstall the program "
                                      "to restore the template."));
    }
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer. O_CLOEXEC keeps the
    // descriptor out of child processes. O_NOCTTY stops a terminal from becoming the controlling
    // terminal.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return refused(Tr("The report template %1 could not be read (%2).")
                           .arg(QStringLiteral("%1"), QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat opened {};
    // The fstat looks at the file actually opened, not at whatever the path names now.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) { // replaced between the two looks
        ::close(fd);
        return refused(Tr("The report template %1 is not an ordinary file (it is a device, a pipe "
                                      "or another special file), so it is not read. Reinstall the program "
                                      "to restore the template."));
    }
    if (opened.st_size == 0) {
        ::close(fd);
        return refused(Tr("The report template %1 is empty. Reinstall the program to restore "
                                      "it."));
    }
    if (opened.st_size > ReportLimits::kTemplateBytes) {
        ::close(fd);
        // The size is rounded up to whole KB: 65,537 bytes gives (65,537 + 1,023) / 1,024 = 65 KB,
        // against a limit of 64 KB.
        return ReportTemplateRead{
            std::nullopt,
            Tr("The report template %1 is %2 KB, more than a report template can be (%3 KB). "
                           "It is not a report template of this program, or it has been damaged: "
                           "reinstall the program to restore it.")
                .arg(Shown(file), QString::number((opened.st_size + 1023) / 1024),
                     QString::number(ReportLimits::kTemplateBytes / 1024))};
    }
    QFile in;
    // With AutoCloseHandle, QFile closes the descriptor from here on. Only if this open fails is
    // it closed by hand.
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(Tr("The report template %1 could not be read (%2).")
                           .arg(QStringLiteral("%1"), in.errorString()));
    }
    // Never more than the limit, even from a file that grows while it is read.
    const QByteArray raw = in.read(ReportLimits::kTemplateBytes + 1);
    if (in.error() != QFileDevice::NoError) {
        return refused(Tr("The report template %1 could not be read (%2).")
                           .arg(QStringLiteral("%1"), in.errorString()));
    }
    if (raw.size() > ReportLimits::kTemplateBytes) {
        return refused(Tr("The report template %1 grew while it was read. Try again when no "
                                      "other program is writing it."));
    }
    // Text mode: a template saved with Windows line ends reads as one saved with Unix ones.
    QByteArray bytes = raw;
    // Only CRLF pairs are replaced; a lone CR stays in the text.
    bytes.replace("\r\n", "\n");
    // Replacing CRLF never empties non-empty bytes. So this is reached only when the file shrank
    // to nothing between the fstat and the read.
    if (bytes.isEmpty()) {
        return refused(Tr("The report template %1 is empty. Reinstall the program to restore "
                                      "it."));
    }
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
                Tr("The report template %1 is not UTF-8 text: line %2 holds characters "
                               "in another encoding. Save it again as UTF-8.")
                    .arg(Shown(file), QString::number(line))};
    }
    // The structure check runs only on a parsed body. Its problem replaces the whole result, so a
    // cut-short template yields no report at all.
    ReportTemplateRead parsed = ParseReportTemplate(text, file);
    if (parsed.report) {
        const QString problem = CheckTemplateStructure(parsed.report->body, file);
        if (!problem.isEmpty())
            return {std::nullopt, problem};
    }
    return parsed;
}

namespace {

// Only ASCII letters and digits count, so a tag name ends at the first other character: "<my-tag"
// reads as "my".
bool IsNameChar(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// Elements that never hold anything and take no end tag.
bool IsVoidElement(const QString& name) {
    static const QStringList names{"area", "base",  "br",   "col",   "embed", "hr",    "img",
                                   "input", "link", "meta", "param", "source", "track", "wbr"};
    return names.contains(name);
}

// Elements whose end the file must hold: a file that ends inside one of them was cut short. (Paragraphs,
// list items and table cells may go unclosed, as HTML allows; inline markup left open is a slip, not an end.)
bool MustBeClosed(const QString& name) {
    static const QStringList names{"html", "head", "body",  "table", "div",   "ul",  "ol",
                                   "dl",   "style", "title", "script", "blockquote", "pre", "center"};
    return names.contains(name);
}

// Where a new element implicitly ends the open one on top, as an HTML reader does for paragraphs, list
// items, rows and cells.
bool EndsOpen(const QString& opening, const QString& open) {
    // An open paragraph ends at any element except the inline ones listed. So "<p>a<div>" closes
    // the p, while "<p>a<b>" keeps it open.
    if (open == QLatin1String("p"))
        return !(opening == QLatin1String("b") || opening == QLatin1String("i") || opening == QLatin1String("u") ||
                 opening == QLatin1String("span") || opening == QLatin1String("a") ||
                 opening == QLatin1String("font") || opening == QLatin1String("em") ||
                 opening == QLatin1String("strong") || opening == QLatin1String("small") ||
                 opening == QLatin1String("big") || opening == QLatin1String("sub") ||
                 opening == QLatin1String("sup") || opening == QLatin1String("code") ||
                 opening == QLatin1String("s") || opening == QLatin1String("tt"));
    if (open == QLatin1String("li"))
        return opening == QLatin1String("li");
    if (open == QLatin1String("dt") || open == QLatin1String("dd"))
        return opening == QLatin1String("dt") || opening == QLatin1String("dd");
    // A cell ends at the next cell, row or row group, as a table's rows would otherwise nest
    // inside its cells.
    if (open == QLatin1String("td") || open == QLatin1String("th"))
        return opening == QLatin1String("td") || opening == QLatin1String("th") || opening == QLatin1String("tr") ||
               opening == QLatin1String("tbody") || opening == QLatin1String("thead") ||
               opening == QLatin1String("tfoot");
    if (open == QLatin1String("tr"))
        return opening == QLatin1String("tr") || opening == QLatin1String("tbody") ||
               opening == QLatin1String("thead") || opening == QLatin1String("tfoot");
    if (open == QLatin1String("thead") || open == QLatin1String("tbody") || open == QLatin1String("tfoot"))
        return opening == QLatin1String("tbody") || opening == QLatin1String("thead") ||
               opening == QLatin1String("tfoot");
    return false;
}

} // namespace

// Keeps a stack of open elements, each with its starting line, and a count of the tables among
// them.
QString CheckTemplateStructure(const QString& html, const QString& file, int firstLine) {
    struct Open {
        QString name;
        qsizetype line;
    };
    std::vector<Open> open;
    int tables = 0;
    qsizetype line = firstLine;
    qsizetype lineCountedTo = 0;
    // `line` and `lineCountedTo` only move forward, so lineAt must be called with positions that
    // never go back. The scan's tag starts keep that order.
    const auto lineAt = [&](qsizetype at) { // lines are counted once, as the scan moves forward
        for (; lineCountedTo < at; ++lineCountedTo) {
            if (html[lineCountedTo] == QLatin1Char('\n'))
                ++line;
        }
        return line;
    };
    const auto cutShort = [&](const QString& what, qsizetype at) {
        return Tr("The report template %1 ends before its document does: %2 on line %3 is "
                              "never closed. The file may have been cut short; restore it from a copy or "
                              "reinstall the program.")
            .arg(Shown(file), what, QString::number(at));
    };
    const qsizetype size = html.size();
    qsizetype at = 0;
    while (true) {
        at = html.indexOf(QLatin1Char('<'), at);
        if (at < 0)
            break;
        const qsizetype start = at;
        // A comment is skipped whole, so tags written inside it are not counted.
        if (html.mid(at, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), at + 4);
            if (end < 0)
                return cutShort(Tr("the comment \"<!--\" begun"), lineAt(start));
            at = end + 3;
            continue;
        }
        const bool closing = at + 1 < size && html[at + 1] == QLatin1Char('/');
        qsizetype nameAt = at + (closing ? 2 : 1);
        const bool declaration = !closing && nameAt < size &&
                                 (html[nameAt] == QLatin1Char('!') || html[nameAt] == QLatin1Char('?'));
        // A "<" followed by neither a name character nor "!" or "?" is text, as in "a < b". Only a
        // "<" or "</" at the very end of the file counts as a tag cut short.
        if (!declaration && (nameAt >= size || !IsNameChar(html[nameAt]))) {
            if (nameAt >= size) // the file ends on "<" or "</"
                return cutShort(Tr("a tag begun"), lineAt(start));
            ++at; // a "<" in the text, not a tag
            continue;
        }
        // A declaration's name keeps its "!" or "?", as in "!doctype". Once its ">" is found, it
        // is skipped.
        qsizetype nameEnd = nameAt + (declaration ? 1 : 0);
        while (nameEnd < size && IsNameChar(html[nameEnd]))
            ++nameEnd;
        const QString name = html.mid(nameAt, nameEnd - nameAt).toLower();
        // The tag's end, past any quoted attribute value (which may hold a ">").
        qsizetype end = nameEnd;
        QChar quote;
        // A ">" inside a quoted attribute value does not end the tag, and a quote only closes on
        // the same kind of quote that opened it.
        for (; end < size; ++end) {
            const QChar c = html[end];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('>')) {
                break;
            }
        }
        if (end >= size)
            return cutShort(Tr("the tag \"<%1\" begun").arg(closing ? QLatin1Char('/') + name : name),
                            lineAt(start));
        at = end + 1;
        if (declaration)
            continue;
        // A tag ending "/>", such as "<br/>" or "<div/>", opens nothing.
        const bool selfClosed = html[end - 1] == QLatin1Char('/');
        if (closing) {
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (it->name == name) {
                    // For the reverse iterator at element k, rend() - it is k + 1. So `keep` is k,
                    // and the matched element is dropped together with everything above it. With
                    // [table, tr, td] open, "</table>" empties the stack and takes 1 off the table
                    // count. An end tag that matches nothing open is ignored.
                    const auto keep = static_cast<std::size_t>(open.rend() - it) - 1;
                    for (std::size_t i = keep; i < open.size(); ++i)
                        tables -= open[i].name == QLatin1String("table") ? 1 : 0;
                    open.resize(keep);
                    break;
                }
            }
            continue;
        }
        if (IsVoidElement(name) || selfClosed)
            continue;
        // Implicit ends come before the push, so a new "<li>" replaces an open li instead of
        // nesting inside it.
        while (!open.empty() && EndsOpen(name, open.back().name)) {
            tables -= open.back().name == QLatin1String("table") ? 1 : 0;
            open.pop_back();
        }
        open.push_back({name, lineAt(start)});
        // With kTableNesting at 6, the seventh table open at once is refused. `line` still holds
        // the value just computed for this tag's start.
        if (name == QLatin1String("table") && ++tables > ReportLimits::kTableNesting) {
            return Tr("The report template %1 nests tables more than %2 deep (line %3), more "
                                  "than any report needs and more than can be laid out in reasonable time.")
                .arg(Shown(file), QString::number(ReportLimits::kTableNesting), QString::number(line));
        }
        if (static_cast<int>(open.size()) > ReportLimits::kNestingDepth) {
            return Tr("The report template %1 nests elements more than %2 deep (line %3), more "
                                  "than any report needs.")
                .arg(Shown(file), QString::number(ReportLimits::kNestingDepth), QString::number(line));
        }
        // Style sheets and scripts are not markup: skip to their end tag.
        if (name == QLatin1String("style") || name == QLatin1String("script") || name == QLatin1String("title")) {
            // The scan jumps to the element's end tag, found case-insensitively. That end tag is
            // then read as an ordinary closing tag and pops the element.
            const qsizetype close =
                html.indexOf(QLatin1String("</") + name, at, Qt::CaseInsensitive);
            if (close < 0)
                return cutShort(Tr("the element <%1> begun").arg(name), open.back().line);
            at = close;
        }
    }
    // Elements left open at the end are looked at innermost first. Paragraphs, list items, cells
    // and inline markup may stay open; only the structural ones listed in MustBeClosed refuse the
    // file.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (MustBeClosed(it->name))
            return cutShort(Tr("the element <%1> begun").arg(it->name), it->line);
    }
    return {};
}

namespace {

// The body with each {{#Field}}…{{/Field}} part kept (without its markers) when the field holds something
// and dropped when it does not; a problem in words when a marker is unmatched or names no field.
ReportFill KeepFilledParts(const ReportTemplate& report, const ReportRecord& record, const QString& file) {
    // Every marker in one pass over the body; then each part's end is the first end marker of its name
    // after it, found by moving forward through that name's end markers only, so the work stays in
    // proportion to the body however many markers it holds. A part whose end is missing stops the keeping:
    // its marker stays in the body and is told when filling.
    static const QRegularExpression marker(
        QStringLiteral(R"(\{\{([#/])\s*([A-Za-z_][A-Za-z0-9_]*)\s*\}\})"));
    struct Marker {
        bool opening;
        QString name;
        qsizetype start;
        qsizetype end;
    };
    std::vector<Marker> markers;
    // End markers are listed per name, in body order. `passed` then only moves forward through
    // each list.
    QHash<QString, std::vector<std::size_t>> endsByName; // indexes into `markers`, in order
    auto all = marker.globalMatch(report.body);
    while (all.hasNext()) {
        const QRegularExpressionMatch match = all.next();
        const bool opening = match.capturedView(1) == QLatin1String("#");
        markers.push_back({opening, match.captured(2), match.capturedStart(), match.capturedEnd()});
        if (!opening)
            endsByName[markers.back().name].push_back(markers.size() - 1);
    }
    QHash<QString, std::size_t> endsPassed; // how many of each name's end markers lie behind
    QString body;
    qsizetype from = 0;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const Marker& open = markers[i];
        // Skips end markers, and also opening markers that lie inside a part already handled.
        // Those stay in the copied text, which is why parts cannot nest.
        if (!open.opening || open.start < from)
            continue;
        const std::vector<std::size_t>& ends = endsByName[open.name];
        std::size_t& passed = endsPassed[open.name];
        // Skips this name's end markers that come before the opening marker. Example: in
        // "{{/X}}{{#X}}a{{/X}}" the first end is passed over and the part ends at the second.
        while (passed < ends.size() && ends[passed] < i)
            ++passed;
        // No end marker follows, so keeping stops here and the rest of the body is copied
        // unchanged at the end.
        if (passed == ends.size())
            break;
        const Marker& close = markers[ends[passed]];
        body += QStringView(report.body).mid(from, open.start - from);
        from = close.end;
        const ReportField* field = record.Find(open.name);
        if (!field) {
            return {
                std::nullopt,
                Tr("The report template %1 prints a part for the field \"%2\", which the table "
                               "\"%3\" does not have.")
                    .arg(Shown(file), open.name, report.table)};
        }
        const QVariant& value = field->value;
        // Only Double, Int and LongLong values count as numbers. Anything else, a numeric string
        // included, is judged as text.
        const bool isNumber = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                              value.typeId() == QMetaType::LongLong;
        // Example: with body "A{{#X}}b{{/X}}C", X = "" or X = 0 gives "AC", X = "y" gives "AbC",
        // and a null X is never filled.
        const bool filled =
            !value.isNull() && (isNumber ? value.toDouble() != 0.0 : !value.toString().isEmpty());
        if (filled)
            body += QStringView(report.body).mid(open.end, close.start - open.end);
    }
    body += QStringView(report.body).mid(from);
    return {body, {}};
}

} // namespace

ReportFill FillReportTemplate(const ReportTemplate& whole, const ReportRecord& record, const QString& file) {
    const ReportFill kept = KeepFilledParts(whole, record, file);
    if (!kept.html)
        return kept;
    // Placeholders are looked for in the body after parts have been kept or dropped, so a dropped
    // part's placeholders are never checked against the record.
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
        // Examples: "{{Name {{Other}}" meets another "{{" before any "}}", so it is unclosed and
        // shown as up to 30 characters, cut at the first newline. "{{Na-me}}" has its "}}", so it
        // is not understood and shown whole.
        const bool unclosed = close < 0 || (next >= 0 && next < close);
        const qsizetype line = report.body.left(start).count(QLatin1Char('\n')) + 2; // the header is line 1
        const QString shown =
            report.body.mid(start, unclosed ? 30 : close + 2 - start).section(QLatin1Char('\n'), 0, 0);
        stray.problem = unclosed
                            ? Tr("The report template %1 has a placeholder that is not closed "
                                             "on line %2: \"%3\" lacks its \"}}\".")
                            : Tr("The report template %1 has a placeholder that is not "
                                             "understood on line %2: \"%3\".");
        stray.problem = stray.problem.arg(Shown(file), QString::number(line), shown);
        return false;
    };
    auto matches = placeholder.globalMatch(report.body);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // The text before each placeholder is checked as it is copied, so a stray "{{" stops the
        // filling there.
        if (!copyTemplateText(match.capturedStart()))
            return stray;
        from = match.capturedEnd();

        const QString name = match.captured(1);
        const QString format = match.captured(2);
        const ReportField* field = record.Find(name);
        if (!field) {
            return fault(
                Tr("The report template %1 prints the field \"%2\", which the table \"%3\" "
                               "does not have.")
                    .arg(Shown(file), name, report.table));
        }
        const QVariant& value = field->value;
        const bool isNumber = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                              value.typeId() == QMetaType::LongLong;
        QString shown;
        if (format.isEmpty() || format == QLatin1String("text")) {
            // A plain or "text" placeholder prints a number in its shortest exact form and prints
            // null as nothing.
            shown = value.isNull() ? QString() : isNumber ? Plain(value.toDouble()) : value.toString();
        } else if (format == QLatin1String("money") || format == QLatin1String("count") ||
                   format == QLatin1String("moneyorblank") || format == QLatin1String("percent")) {
            // The figure forms refuse text, but they print a null field as nothing.
            if (!value.isNull() && !isNumber) {
                return fault(Tr("The report template %1 prints the field \"%2\" as a figure, but "
                                            "it holds text.")
                                 .arg(Shown(file), name));
            }
            // moneyorblank prints nothing for 0; money would print the 0.
            if (value.isNull() || (format == QLatin1String("moneyorblank") && value.toDouble() == 0.0))
                shown.clear();
            else if (format == QLatin1String("count"))
                shown = PrintedCount(value.toDouble());
            else if (format == QLatin1String("percent"))
                shown = PrintedPercent(value.toDouble());
            else
                shown = PrintedMoney(value.toDouble());
        } else {
            return fault(
                Tr("The report template %1 asks for the field \"%2\" in the unknown form "
                               "\"%3\".")
                    .arg(Shown(file), name, format));
        }
        // Each value is escaped before it is added. The size is checked after each one, so a
        // runaway report stops as soon as it passes the limit.
        html += Escaped(shown);
        if (html.size() > ReportLimits::kFilledChars)
            return fault(TooLargeFilled(file));
    }
    // The text after the last placeholder is checked for stray "{{" as well.
    if (!copyTemplateText(report.body.size()))
        return stray;
    // Checked again because the trailing text can push the report past the limit.
    if (html.size() > ReportLimits::kFilledChars)
        return fault(TooLargeFilled(file));
    return {html, {}};
}

} // namespace salvero
