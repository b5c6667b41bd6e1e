#pragma once

// A company house printout whose every field follows from one name ("A-17"), so that a record read back
// shows at once whether it is whole: all its fields from one printout, none mixed in from another.
#include "platform/ReportRecord.h"
#include "store/StagingStore.h"

#include <QProcess>
#include <QRegularExpression>

#include <vector>

namespace salvero::test {

struct PrintoutKey {
    QString copy; // "A" or "B": which copy of the program printed it
    int number = 0;
    QString Name() const { return QStringLiteral("%1-%2").arg(copy).arg(number); }
};

struct PrintoutFigures {
    double salary, rooms, rent, period, amount;
    QString furniture, power;
};

inline PrintoutFigures FiguresOf(const PrintoutKey& key) {
    const double copy = key.copy == QLatin1String("A") ? 1.0 : 2.0;
    const double n = key.number;
    return {100000.0 * copy + n,
            copy,
            3.0 * n + 0.25,
            1.0 + key.number % 12,
            1e6 * copy + n / 8.0,
            QStringLiteral("Furnished accomodation %1").arg(key.Name()),
            QStringLiteral("Power supplied %1").arg(key.Name())};
}

inline std::vector<StagingField> PrintoutFields(const PrintoutKey& key) {
    const PrintoutFigures f = FiguresOf(key);
    return {{QStringLiteral("TPName"), key.Name()},     {QStringLiteral("Salary"), f.salary},
            {QStringLiteral("Rooms"), f.rooms},         {QStringLiteral("Rent"), f.rent},
            {QStringLiteral("Period"), f.period},       {QStringLiteral("Amount"), f.amount},
            {QStringLiteral("Furniture"), f.furniture}, {QStringLiteral("Power"), f.power}};
}

// Empty when `record` is whole, else what is wrong with it.
inline QString WholeRecordProblem(const ReportRecord& record) {
    const ReportField* name = record.Find(u"TPName");
    if (!name)
        return QStringLiteral("no TPName");
    static const QRegularExpression pattern(QStringLiteral("^([AB])-(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(name->value.toString());
    if (!match.hasMatch())
        return QStringLiteral("TPName \"%1\" is no printout's name").arg(name->value.toString());
    const PrintoutKey key{match.captured(1), match.captured(2).toInt()};
    for (const StagingField& expected : PrintoutFields(key)) {
        const ReportField* field = record.Find(expected.name);
        if (!field)
            return QStringLiteral("%1 is missing").arg(expected.name);
        const bool same = std::holds_alternative<double>(expected.value)
                              ? field->value.toDouble() == std::get<double>(expected.value)
                              : field->value.toString() == std::get<QString>(expected.value);
        if (!same) {
            return QStringLiteral("%1 of %2 holds %3, from another printout")
                .arg(expected.name, key.Name(), field->value.toString());
        }
    }
    return {};
}

// The text of a PDF as poppler reads it; empty when it cannot be read.
inline QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace salvero::test
