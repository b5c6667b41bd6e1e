#include "store/StagingStore.h"

#include "store/DatabaseFile.h"
#include "store/StagingSchema.h"
#include "platform/Translation.h"

#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>

namespace salvero {
namespace {

QString NumberAsText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// The value to bind for `column`, or the reason it cannot be stored there.
StoreResult<QVariant> BindValue(const QString& path, const StagingColumn& column, const StagingValue& value) {
    if (const double* number = std::get_if<double>(&value)) {
        if (!std::isfinite(*number))
            return StoreError{path, StoreProblem::NotANumber, column.name, {}};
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

} // namespace

StoreStatus WriteStagingRecord(const QString& path, const QString& table,
                               const std::vector<StagingField>& fields) {
    const StagingTable* known = FindStagingTable(table);
    if (!known)
        return StoreError{path, StoreProblem::UnknownName, table, {}};

    QStringList assignments;
    QStringList names;
    QVariantList values;
    QSet<QString> seen;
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
    if (auto present = file.Require(known->name, names); !present)
        return present.Error();
    if (fields.empty())
        return StoreSucceeded();

    if (!file.Db().transaction())
        return file.ErrorFrom(file.Db().lastError(), StoreProblem::WriteFailed);
    {
        QSqlQuery update(file.Db());
        const bool prepared = update.prepare(
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)")
                .arg(DatabaseFile::Quoted(known->name), assignments.join(QStringLiteral(", "))));
        if (prepared) {
            for (const QVariant& value : values)
                update.addBindValue(value);
        }
        if (!prepared || !update.exec()) {
            const StoreError error = file.ErrorFrom(update.lastError(), StoreProblem::WriteFailed);
            file.Db().rollback();
            return error;
        }
        if (update.numRowsAffected() != 1) {
            file.Db().rollback();
            return StoreError{path, StoreProblem::RecordMissing, known->name, {}};
        }
    }
    if (!file.Db().commit()) {
        const StoreError error = file.ErrorFrom(file.Db().lastError(), StoreProblem::WriteFailed);
        file.Db().rollback();
        return error;
    }
    return StoreSucceeded();
}

StoreResult<ReportRecord> ReadStagingRecord(const QString& path, const QString& table) {
    const StagingTable* known = FindStagingTable(table);
    if (!known)
        return StoreError{path, StoreProblem::UnknownName, table, {}};

    auto opened = DatabaseFile::Open(path, OpenFor::Reading);
    if (!opened)
        return opened.Error();
    DatabaseFile& file = *opened.Value();
    QStringList names;
    QStringList columns;
    for (const StagingColumn& column : known->columns) {
        names << column.name;
        columns << DatabaseFile::Quoted(column.name);
    }
    if (auto present = file.Require(known->name, names); !present)
        return present.Error();

    QSqlQuery query(file.Db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1")
                        .arg(columns.join(QStringLiteral(", ")), DatabaseFile::Quoted(known->name))))
        return file.ErrorFrom(query.lastError(), StoreProblem::Damaged);
    if (!query.next())
        return StoreError{path, StoreProblem::RecordMissing, known->name, {}};

    ReportRecord record;
    for (int i = 0; i < static_cast<int>(known->columns.size()); ++i) {
        const StagingColumn& column = known->columns[static_cast<std::size_t>(i)];
        const QVariant stored = query.value(i);
        QVariant value;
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
        record.fields.push_back({column.name, value});
    }
    return record;
}

QString StagingWriteFailedText() {
    return Tr("The printout could not be made: its figures could not be stored for the report.");
}

ReportRecordRead StagingRecordSource::ReadRecord(const QString& table) {
    if (!FindStagingTable(table))
        return {std::nullopt, {}, true};
    auto record = ReadStagingRecord(m_path, table);
    if (!record)
        return {std::nullopt, DescribeStoreError(record.Error())};
    return {std::move(record).Value(), {}};
}

} // namespace salvero
