/*
 * Checks one fuzzed report template end to end. An optional leading byte picks how field values
 * are made, the rest is decoded as UTF-8 and parsed, and each field the body names gets a value
 * from ValueFor before the report is filled twice. Each broken rule returns its own text, and an
 * empty string means every rule held.
 */
#include "fuzz/TemplateFuzzChecks.h"

#include "platform/ReportTemplate.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace salvero::fuzz {
namespace {

QVariant ValueFor(const QString& name, int variant) {
    // kind mixes the name's hash with the variant so that different names get different values;
    // with variant 0 and a hash of 6, kind is 2 and the name gets the marked-up text.
    const auto kind = (qHash(name) + static_cast<std::size_t>(variant)) % 4;
    switch (variant) {
    case 1: // zeros and empty texts
        return kind % 2 ? QVariant(0.0) : QVariant(QString());
    case 2: // texts where figures are expected
        return QVariant(QStringLiteral("R 1 234,50"));
    case 3: // nothing at all
        return {};
    default:
        break;
    }
    switch (kind) {
    case 0:
        return QVariant(1234567.125);
    case 1:
        return QVariant(-0.5);
    case 2:
        return QVariant(QStringLiteral("Thandi <b>&amp;</b> {{TPName}} 'x'"));
    default:
        return {};
    }
}

} // namespace

std::string CheckTemplateFilling(std::string_view input) {
    int variant = 0;
    // Bytes 0 to 7 are taken as a selector and give variants 0 to 3 twice over (byte 5 gives 1);
    // any other first byte stays part of the template.
    if (!input.empty() && static_cast<unsigned char>(input.front()) < 8) {
        variant = static_cast<unsigned char>(input.front()) % 4;
        input.remove_prefix(1);
    }
    const QString file = QStringLiteral("/reports/fuzzed.rpt");
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(QByteArrayView(input.data(), static_cast<qsizetype>(input.size())));

    const ReportTemplateRead read = ParseReportTemplate(text, file);
    if (!read.report)
        return read.problem.contains(file) ? std::string() : "a refusal that does not name the file";
    const ReportTemplate& report = *read.report;
    const QString structure = CheckTemplateStructure(report.body, file);
    if (!structure.isEmpty() && !structure.contains(file))
        return "a structure problem that does not name the file";

    static const QRegularExpression named(QStringLiteral(R"(\{\{[#/]?\s*([A-Za-z_][A-Za-z0-9_]*))"));
    ReportRecord record;
    QSet<QString> seen;
    auto names = named.globalMatch(report.body);
    while (names.hasNext()) {
        const QString name = names.next().captured(1);
        // Names 7, 14, ... characters long are left out of the record so that missing fields are
        // exercised; a name repeated in the body gets a single field.
        if (name.size() % 7 == 0 || seen.contains(name))
            continue;
        seen.insert(name);
        record.fields.push_back({name, ValueFor(name, variant)});
    }

    const ReportFill filled = FillReportTemplate(report, record, file);
    if (!filled.html)
        return filled.problem.contains(file) ? std::string() : "a filling problem that does not name the file";
    const QString& html = *filled.html;
    // Values are printed as typed, braces and all, and never filled in again: a value's own "{{" is no
    // leftover.
    QString own = html;
    own.remove(QStringLiteral("Thandi &lt;b&gt;&amp;amp;&lt;/b&gt; {{TPName}} &#39;x&#39;"));
    if (own.contains(QStringLiteral("{{")))
        return "a report with \"{{\" left over";
    if (html.size() > ReportLimits::kFilledChars)
        return "a report beyond the size limit";
    const ReportFill again = FillReportTemplate(report, record, file);
    if (!again.html || *again.html != html)
        return "a second filling that differs";
    if (!report.body.contains(QStringLiteral("{{")) && html != report.body)
        return "a template without placeholders that is not printed as it is";
    return {};
}

} // namespace salvero::fuzz
