/*
 * Writes and reads the single record of each staging table in the report database. Stage checks
 * every given field against the declared schema before opening the file, then updates the first
 * record and, when asked, reads it back inside one write transaction. StageRecord and
 * WriteStagingRecord are its two forms, and ReadStagingRecord reads without writing.
 * StagingRecordSource keeps the record returned by its last successful Write and serves it to the
 * report engine for that table, reading other tables from the file.
 */
#include "store/StagingStore.h"

#include "platform/Translation.h"
#include "store/DatabaseFile.h"
#include "store/StagingSchema.h"

#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>

namespace salvero {
namespace {

QString NumberAsText(double value) {
    // Gives the shortest text that converts back to the same double: 0.1 gives "0.1", 2 gives "2",
    // and 1e21 gives "1e+21".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The value to bind for `column`, or the reason it cannot be stored there.
StoreResult<QVariant> BindValue(const QString& path, const StagingColumn& column, const StagingValue& value) {
    if (const double* number = std::get_if<double>(&value)) {
        if (!std::isfinite(*number))
            return StoreError{path, StoreProblem::NotANumber, column.name, {}};
        // A number bound to a text field is stored as text. A text meant for a number field is
        // refused below, even when it reads as a number.
        if (column.type == StagingType::Text)
            return QVariant(NumberAsText(*number));
        return QVariant(*number);
    }
    if (column.type == StagingType::Number)
        return StoreError{path, StoreProblem::NotANumber, column.name, {}};
    // Qt SQL binds a null QString (an untouched line edit, a default-made text) as SQL NULL, which the
    // text fields refuse; an empty text is stored as the empty text it is.
    const QString& text = std::get<QString>(value);
    return QVariant(text.isNull() ? QStringLiteral("") : text);
}

// The one record of `known`, every field, on a file already open.
StoreResult<ReportRecord> ReadFrom(DatabaseFile& file, const StagingTable& known) {
    const QString& path = file.Path();
    QStringList names;
    QStringList columns;
    for (const StagingColumn& column : known.columns) {
        names << column.name;
        columns << DatabaseFile::Quoted(column.name);
    }
    if (auto present = file.Require(known.name, names); !present)
        return present.Error();

    QSqlQuery query(file.Db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1")
                        .arg(columns.join(QStringLiteral(", ")), DatabaseFile::Quoted(known.name))))
        return file.ErrorFrom(query.lastError(), StoreProblem::Damaged);
    if (!query.next())
        return StoreError{path, StoreProblem::RecordMissing, known.name, {}};

    ReportRecord record;
    for (int i = 0; i < static_cast<int>(known.columns.size()); ++i) {
        const StagingColumn& column = known.columns[static_cast<std::size_t>(i)];
        const QVariant stored = query.value(i);
        QVariant value;
        // A NULL stays an empty QVariant rather than raising an error. A text field's value is
        // taken as text, whatever type it is stored as.
        if (!stored.isNull()) {
            if (column.type == StagingType::Text) {
                value = stored.toString();
            } else {
                bool number = false;
                const double figure = stored.toDouble(&number);
                if (!number)
                    return StoreError{path, StoreProblem::NotANumber, column.name, {}};
                value = figure;
            }
        }
        // One entry per column, in the declared column order.
        record.fields.push_back({column.name, value});
    }
    return record;
}

// Writes `fields` of the record of `table` and, when `readBack`, reads the whole record in the same
// transaction; without it the answer is an empty record.
StoreResult<ReportRecord> Stage(const QString& path, const QString& table,
                                const std::vector<StagingField>& fields, bool readBack) {
    const StagingTable* known = FindStagingTable(table);
    if (!known)
        return StoreError{path, StoreProblem::UnknownName, table, {}};

    QStringList assignments;
    QStringList names;
    QVariantList values;
    QSet<QString> seen;
    // All names and values are checked before the file is opened, so a bad or repeated field
    // leaves the file untouched.
    for (const StagingField& field : fields) {
        const StagingColumn* column = known->Find(field.name);
        if (!column || seen.contains(column->name))
            return StoreError{path, StoreProblem::UnknownName, table + QLatin1Char('.') + field.name, {}};
        seen.insert(column->name);
        auto value = BindValue(path, *column, field.value);
        if (!value)
            return value.Error();
        names << column->name;
        assignments << DatabaseFile::Quoted(column->name) + QStringLiteral(" = ?");
        values << value.Value();
    }

    auto opened = DatabaseFile::Open(path, OpenFor::Writing);
    if (!opened)
        return opened.Error();
    DatabaseFile& file = *opened.Value();
    // Checks that the file's own table has every field given, so a file lacking a declared field
    // is reported before any write.
    if (auto present = file.Require(known->name, names); !present)
        return present.Error();
    // With nothing to write and nothing to read, the checks above are the only work, and no
    // transaction is begun.
    if (fields.empty() && !readBack)
        return ReportRecord{};

    // The write lock is held from before the update until after the read: the record read is the one this
    // update made, whatever another copy of the program writes at the same moment.
    if (auto begun = file.BeginWrite(); !begun)
        return begun.Error();
    if (!fields.empty()) {
        QSqlQuery update(file.Db());
        const bool prepared = update.prepare(
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)")
                .arg(DatabaseFile::Quoted(known->name), assignments.join(QStringLiteral(", "))));
        if (prepared) {
            for (const QVariant& value : values)
                update.addBindValue(value);
        }
        if (!prepared || !update.exec()) {
            // The error is built from the failed query before the rollback.
            const StoreError error = file.ErrorFrom(update.lastError(), StoreProblem::WriteFailed);
            file.Rollback();
            return error;
        }
        // No updated row means the table is empty, since the subquery then yields NULL.
        if (update.numRowsAffected() != 1) {
            file.Rollback();
            return StoreError{path, StoreProblem::RecordMissing, known->name, {}};
        }
    }
    // Without readBack the answer is an empty record, returned only after the update has been
    // committed.
    auto record = readBack ? ReadFrom(file, *known) : StoreResult<ReportRecord>(ReportRecord{});
    if (!record) {
        file.Rollback();
        return record.Error();
    }
    if (auto committed = file.Commit(); !committed)
        return committed.Error();
    return record;
}

} // namespace

StoreResult<ReportRecord> StageRecord(const QString& path, const QString& table,
                                      const std::vector<StagingField>& fields) {
    return Stage(path, table, fields, true);
}

StoreStatus WriteStagingRecord(const QString& path, const QString& table,
                               const std::vector<StagingField>& fields) {
    const auto staged = Stage(path, table, fields, false);
    return staged ? StoreSucceeded() : StoreStatus(staged.Error());
}

StoreResult<ReportRecord> ReadStagingRecord(const QString& path, const QString& table) {
    const StagingTable* known = FindStagingTable(table);
    if (!known)
        return StoreError{path, StoreProblem::UnknownName, table, {}};
    auto opened = DatabaseFile::Open(path, OpenFor::Reading);
    if (!opened)
        return opened.Error();
    return ReadFrom(*opened.Value(), *known);
}

QString StagingWriteFailedText() {
    return Tr("The printout could not be made: its figures could not be stored for the report.");
}

StoreStatus StagingRecordSource::Write(const QString& table, const std::vector<StagingField>& fields) {
    // Cleared first, so a failed write leaves nothing cached for the engine.
    m_staged.reset();
    auto staged = StageRecord(m_path, table, fields);
    if (!staged)
        return staged.Error();
    m_staged = Staged{table, std::move(staged).Value()};
    return StoreSucceeded();
}

void StagingRecordSource::Forget() {
    m_staged.reset();
}

ReportRecordRead StagingRecordSource::ReadRecord(const QString& table) {
    if (!FindStagingTable(table))
        return {std::nullopt, {}, true};
    // The cached record answers reads of the table it was written for, so the engine sees exactly
    // what this write left. Other tables are read from the file.
    if (m_staged && m_staged->table.compare(table, Qt::CaseInsensitive) == 0)
        return {m_staged->record, {}};
    auto record = ReadStagingRecord(m_path, table);
    // A failed read hands the engine the described message text, not the StoreError itself.
    if (!record)
        return {std::nullopt, DescribeStoreError(record.Error())};
    return {std::move(record).Value(), {}};
}

} // namespace salvero
