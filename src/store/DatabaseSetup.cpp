/*
 * Applies a schema script to an SQLite database file in one transaction. SplitSqlStatements cuts
 * the script into statements, and SetUpDatabase opens or creates the file, runs the statements in
 * order and commits. AddsAFieldThatIsThere lets it pass over ALTER TABLE ... ADD statements whose
 * field the table already has, so the same script can run again on a file that already holds it.
 * When a step fails, the transaction is rolled back, and a file this call created is deleted once
 * it is closed.
 */
#include "store/DatabaseSetup.h"

#include "store/DatabaseFile.h"
#include "store/DatabaseSchema.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace salvero {
namespace {

// True when `statement` adds a field (ALTER TABLE t ADD [COLUMN] f ...) that table t of `db` has already:
// the script then passes over it, as it passes over a table that exists.
bool AddsAFieldThatIsThere(QSqlDatabase& db, const QString& statement) {
    // Group 1 captures the table and group 2 the field, each with optional double quotes. For
    // ALTER TABLE "Setup" ADD COLUMN Rate REAL they are Setup and Rate. The static is compiled
    // once per process.
    static const QRegularExpression adding(
        QStringLiteral(R"re(^ALTER\s+TABLE\s+"?([A-Za-z_][A-Za-z0-9_]*)"?\s+)re"
                       R"re(ADD\s+(?:COLUMN\s+)?"?([A-Za-z_][A-Za-z0-9_]*)"?)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = adding.match(statement);
    if (!match.hasMatch())
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"));
    query.addBindValue(match.captured(1));
    query.addBindValue(match.captured(2));
    // When the look fails, the statement runs and tells what is wrong.
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

} // namespace

QStringList SplitSqlStatements(const QString& script) {
    QStringList statements;
    QString current;
    bool inQuote = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        // A -- comment outside quotes is dropped up to the end of its line. A newline is kept in
        // its place so the words on either side stay apart.
        if (!inQuote && c == QLatin1Char('-') && i + 1 < script.size() && script[i + 1] == QLatin1Char('-')) {
            while (i < script.size() && script[i] != QLatin1Char('\n'))
                ++i;
            current += QLatin1Char('\n');
            continue;
        }
        // Every single quote flips the state, so a doubled '' inside a string flips twice and the
        // scan stays inside the string. A ; or -- between quotes is kept as text.
        if (c == QLatin1Char('\''))
            inQuote = !inQuote;
        if (!inQuote && c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // The last statement needs no closing semicolon, and blank pieces, such as the one between ;;,
    // are dropped.
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

StoreResult<SetupOutcome> SetUpDatabase(const QString& path, const QString& script) {
    const bool existed = QFileInfo::exists(path);
    const QStringList statements = SplitSqlStatements(script);
    // Starts as the success value and is replaced by the first error.
    StoreResult<SetupOutcome> outcome = existed ? SetupOutcome::Updated : SetupOutcome::Created;
    {
        auto opened = DatabaseFile::Open(path, OpenFor::Creating);
        if (!opened) {
            outcome = opened.Error();
        } else {
            DatabaseFile& file = *opened.Value();
            if (!file.Db().transaction()) {
                outcome = file.ErrorFrom(file.Db().lastError(), StoreProblem::WriteFailed);
            } else {
                for (const QString& statement : statements) {
                    if (AddsAFieldThatIsThere(file.Db(), statement))
                        continue;
                    QSqlQuery query(file.Db());
                    if (!query.exec(statement)) {
                        StoreError error = file.ErrorFrom(query.lastError(), StoreProblem::WriteFailed);
                        error.detail += QStringLiteral(" in: ") + statement.simplified();
                        outcome = error;
                        break;
                    }
                }
                // After a failed statement nothing is committed, and the statements that ran
                // before it are undone.
                if (!outcome.Ok()) {
                    file.Db().rollback();
                } else if (!file.Db().commit()) {
                    outcome = file.ErrorFrom(file.Db().lastError(), StoreProblem::WriteFailed);
                    // A failed commit is rolled back too, so the file keeps its earlier contents.
                    file.Db().rollback();
                }
            }
        }
    } // the file is closed here
    // Only a file that did not exist before this call is removed. An existing file stays, with the
    // rollback having left it unchanged.
    if (!outcome.Ok() && !existed)
        QFile::remove(path);
    return outcome;
}

QString SettingsSchemaScript() {
    return QString::fromStdString(SettingsSchemaSql());
}

QString StagingSchemaScript() {
    return QString::fromStdString(StagingSchemaSql());
}

} // namespace salvero
