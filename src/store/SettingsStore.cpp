/*
 * Reads and writes the numeric settings held in the first record of the settings table, with field
 * names built from the schema declaration. ReadFrom and UpdateIn work on a file the caller has
 * opened. ReadSettings wraps a read-only open around ReadFrom. UpdateSettings first checks that
 * the numbers are finite, then opens for writing and runs UpdateIn and then ReadFrom inside one
 * BeginWrite-to-Commit transaction, rolling back if either fails. WriteSettings is UpdateSettings
 * with nothing to read back.
 */
#include "store/SettingsStore.h"

#include "platform/Translation.h"
#include "store/DatabaseFile.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>

namespace salvero {
namespace {

// The table name as a QString, converted once from kSettingsTable as Latin-1.
const QString kSetupTable =
    QString::fromLatin1(kSettingsTable.data(), static_cast<qsizetype>(kSettingsTable.size()));

QStringList Names(std::span<const SettingsField> fields) {
    QStringList names;
    for (SettingsField field : fields)
        names << SettingsFieldName(field);
    return names;
}

} // namespace

QString SettingsFieldName(SettingsField field) {
    const std::string_view name = Declaration(field).name;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

namespace {

// The first record's `fields`, on a file already open.
StoreResult<Settings> ReadFrom(DatabaseFile& file, std::span<const SettingsField> fields) {
    const QString& path = file.Path();
    const QStringList names = Names(fields);
    // The table and every requested field are checked first, so a missing one is reported even
    // when fields is empty and nothing is selected.
    if (auto present = file.Require(kSetupTable, names); !present)
        return present.Error();
    if (fields.empty())
        return Settings{};

    QStringList columns;
    for (const QString& name : names)
        columns << DatabaseFile::Quoted(name);
    QSqlQuery query(file.Db());
    query.setForwardOnly(true);
    // ORDER BY rowid LIMIT 1 takes the first record, the same one UpdateIn targets with
    // min(rowid).
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1")
                        .arg(columns.join(QStringLiteral(", ")), DatabaseFile::Quoted(kSetupTable))))
        return file.ErrorFrom(query.lastError(), StoreProblem::Damaged);
    if (!query.next())
        return StoreError{path, StoreProblem::RecordMissing, kSetupTable, {}};

    Settings settings;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QVariant value = query.value(static_cast<int>(i));
        // A NULL is reported as FieldEmpty rather than read as 0. Text that does not convert, or
        // that converts to infinity or NaN, is reported as NotANumber, so a returned Settings
        // holds only finite numbers.
        if (value.isNull())
            return StoreError{path, StoreProblem::FieldEmpty, names[static_cast<int>(i)], {}};
        bool number = false;
        const double figure = value.toDouble(&number);
        if (!number || !std::isfinite(figure))
            return StoreError{path, StoreProblem::NotANumber, names[static_cast<int>(i)], {}};
        settings[fields[i]] = figure;
    }
    return settings;
}

StoreStatus RequireNumbers(const QString& path, const Settings& values,
                           std::span<const SettingsField> fields) {
    for (SettingsField field : fields) {
        // This runs before the file is opened, so an infinite or NaN value never starts a
        // transaction.
        if (!std::isfinite(values[field]))
            return StoreError{path, StoreProblem::NotANumber, SettingsFieldName(field), {}};
    }
    return StoreSucceeded();
}

// Assigns `fields` of `values` in the first record, inside the caller's transaction.
StoreStatus UpdateIn(DatabaseFile& file, const Settings& values, std::span<const SettingsField> fields) {
    const QStringList names = Names(fields);
    if (auto present = file.Require(kSetupTable, names); !present)
        return present.Error();
    if (fields.empty())
        return StoreSucceeded();

    QStringList assignments;
    for (const QString& name : names)
        assignments << DatabaseFile::Quoted(name) + QStringLiteral(" = ?");
    QSqlQuery update(file.Db());
    // The subquery picks the first record by rowid. On an empty table it yields NULL and no row
    // matches, so the row-count check below reports RecordMissing.
    const bool prepared =
        update.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)")
                           .arg(DatabaseFile::Quoted(kSetupTable), assignments.join(QStringLiteral(", "))));
    if (prepared) {
        // Values are bound in the order of fields, the same order the assignments were joined in,
        // so the nth ? gets the nth field.
        for (SettingsField field : fields)
            update.addBindValue(values[field]);
    }
    if (!prepared || !update.exec())
        return file.ErrorFrom(update.lastError(), StoreProblem::WriteFailed);
    if (update.numRowsAffected() != 1)
        return StoreError{file.Path(), StoreProblem::RecordMissing, kSetupTable, {}};
    return StoreSucceeded();
}

} // namespace

StoreResult<Settings> ReadSettings(const QString& path, std::span<const SettingsField> fields) {
    auto opened = DatabaseFile::Open(path, OpenFor::Reading);
    if (!opened)
        return opened.Error();
    return ReadFrom(*opened.Value(), fields);
}

StoreStatus WriteSettings(const QString& path, const Settings& values,
                          std::span<const SettingsField> fields) {
    // An empty read list makes ReadFrom only check that the table is there, so nothing is read
    // back.
    const auto updated = UpdateSettings(path, values, fields, {});
    return updated ? StoreSucceeded() : StoreStatus(updated.Error());
}

StoreResult<Settings> UpdateSettings(const QString& path, const Settings& values,
                                     std::span<const SettingsField> changed,
                                     std::span<const SettingsField> fields) {
    if (auto numbers = RequireNumbers(path, values, changed); !numbers)
        return numbers.Error();

    auto opened = DatabaseFile::Open(path, OpenFor::Writing);
    if (!opened)
        return opened.Error();
    DatabaseFile& file = *opened.Value();
    if (auto begun = file.BeginWrite(); !begun)
        return begun.Error();
    // Every failure after BeginWrite rolls back, so the record stays as it was before the call.
    if (auto written = UpdateIn(file, values, changed); !written) {
        file.Rollback();
        return written.Error();
    }
    // The read runs inside the still-open transaction, so it sees this update and nothing a later
    // writer stores.
    auto read = ReadFrom(file, fields);
    if (!read) {
        file.Rollback();
        return read.Error();
    }
    if (auto committed = file.Commit(); !committed)
        return committed.Error();
    return read;
}

QString SettingsReadFailedText() {
    return Tr("The contribution settings could not be read.");
}
QString SettingsWriteFailedText() {
    return Tr("The contribution settings could not be saved. The stored settings are unchanged.");
}

} // namespace salvero
