#include "store/DatabaseFile.h"
#include "platform/Translation.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace salvero {
namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode : int {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26,
};
// The extended code for a file that could be written but for its folder, where the journal goes.
constexpr int kReadOnlyDirectory = kReadOnly | (6 << 8);

// Qt's driver gives some failures (a COMMIT through QSqlDatabase, for one) no result code; the engine's own
// words still say when a lock was in the way.
bool SaysLocked(const QString& text) {
    return text.contains(QLatin1String("database is locked"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("database table is locked"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("database schema is locked"), Qt::CaseInsensitive);
}

QString NewConnectionName() {
    static std::atomic<quint64> counter{0};
    return QStringLiteral("salvero-db-%1").arg(++counter);
}

bool MarkedReadOnly(const QFileInfo& info) {
    // A file whose owner may not write it is treated as read-only even by an administrator, who could
    // otherwise write through the mark.
    return !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner);
}

// A change is saved through a journal file beside the database: a folder that may not be written to keeps
// a writable file from being saved.
bool FolderMarkedReadOnly(const QFileInfo& file) {
    return MarkedReadOnly(QFileInfo(file.absolutePath()));
}

} // namespace

DatabaseFile::DatabaseFile(QString path, QString connection, OpenFor mode)
    : m_path(std::move(path)), m_connection(std::move(connection)), m_mode(mode) {}

DatabaseFile::~DatabaseFile() {
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

StoreResult<std::unique_ptr<DatabaseFile>> DatabaseFile::Open(const QString& path, OpenFor mode) {
    const QFileInfo info(path);
    if (mode != OpenFor::Creating || info.exists()) {
        if (!info.exists())
            return StoreError{path, StoreProblem::FileMissing, {}, {}};
        if (!info.isFile() || !info.isReadable())
            return StoreError{path, StoreProblem::CannotOpen, {}, {}};
        if (mode != OpenFor::Reading && MarkedReadOnly(info))
            return StoreError{path, StoreProblem::ReadOnly, {}, {}};
        if (mode != OpenFor::Reading && FolderMarkedReadOnly(info))
            return StoreError{path, StoreProblem::FolderReadOnly, {}, {}};
    }

    std::unique_ptr<DatabaseFile> file(new DatabaseFile(path, NewConnectionName(), mode));
    file->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), file->m_connection);
    if (!file->m_db.isValid())
        return StoreError{path, StoreProblem::CannotOpen, {}, Tr("the SQLite driver is missing")};

    // A URI with an explicit mode: SQLite makes no file for "ro" and "rw", only for "rwc".
    const char* uriMode = mode == OpenFor::Reading ? "ro" : mode == OpenFor::Writing ? "rw" : "rwc";
    file->m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=3000"));
    file->m_db.setDatabaseName(QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                               QStringLiteral("?mode=") + QLatin1String(uriMode));
    if (!file->m_db.open())
        return file->ErrorFrom(file->m_db.lastError(), StoreProblem::CannotOpen);

    // SQLite reads the file lazily: look at its catalogue now, so that a file that is no database fails here.
    {
        QSqlQuery probe(file->m_db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            return file->ErrorFrom(probe.lastError(), StoreProblem::Damaged);
    }
    return file;
}

StoreError DatabaseFile::ErrorFrom(const QSqlError& error, StoreProblem otherwise) const {
    StoreError result{m_path, otherwise, {}, error.databaseText()};
    bool numeric = false;
    const int extended = error.nativeErrorCode().toInt(&numeric);
    const int code = extended & 0xff;
    if (!numeric) {
        if (SaysLocked(error.databaseText()) || SaysLocked(error.driverText()))
            result.problem = StoreProblem::InUse;
        return result;
    }
    switch (code) {
    case kBusy:
    case kLocked:
        result.problem = StoreProblem::InUse;
        break;
    case kReadOnly:
        result.problem = StoreProblem::ReadOnly;
        break;
    case kCorrupt:
    case kNotADatabase:
        result.problem = StoreProblem::Damaged;
        break;
    case kFull:
    case kIoError:
        result.problem = StoreProblem::WriteFailed;
        break;
    case kCantOpen:
        result.problem = StoreProblem::CannotOpen;
        break;
    default:
        break;
    }
    // A file that may be written, in a folder that may not: the folder is what the user must change.
    const bool aboutWriting =
        result.problem == StoreProblem::ReadOnly || result.problem == StoreProblem::CannotOpen;
    if (extended == kReadOnlyDirectory ||
        (aboutWriting && m_mode != OpenFor::Reading && FolderMarkedReadOnly(QFileInfo(m_path)) &&
         !MarkedReadOnly(QFileInfo(m_path))))
        result.problem = StoreProblem::FolderReadOnly;
    return result;
}

StoreStatus DatabaseFile::BeginWrite() {
    QSqlQuery begin(m_db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return ErrorFrom(begin.lastError(), StoreProblem::WriteFailed);
    return StoreSucceeded();
}

StoreStatus DatabaseFile::Commit() {
    QSqlQuery commit(m_db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        const StoreError error = ErrorFrom(commit.lastError(), StoreProblem::WriteFailed);
        Rollback();
        return error;
    }
    return StoreSucceeded();
}

void DatabaseFile::Rollback() {
    // Fails, and does no harm, when no transaction is open (an engine that rolled back on its own).
    QSqlQuery rollback(m_db);
    rollback.exec(QStringLiteral("ROLLBACK"));
}

StoreResult<QStringList> DatabaseFile::Tables() {
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return ErrorFrom(query.lastError(), StoreProblem::Damaged);
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

StoreResult<QStringList> DatabaseFile::Fields(const QString& table) {
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Quoted(table))))
        return ErrorFrom(query.lastError(), StoreProblem::Damaged);
    QStringList names;
    while (query.next())
        names << query.value(1).toString();
    return names;
}

StoreStatus DatabaseFile::Require(const QString& table, const QStringList& fields) {
    const auto tables = Tables();
    if (!tables)
        return tables.Error();
    if (!tables.Value().contains(table, Qt::CaseInsensitive))
        return StoreError{m_path, StoreProblem::TableMissing, table, {}};
    const auto present = Fields(table);
    if (!present)
        return present.Error();
    for (const QString& field : fields) {
        if (!present.Value().contains(field, Qt::CaseInsensitive))
            return StoreError{m_path, StoreProblem::FieldMissing, field, {}};
    }
    return StoreSucceeded();
}

QString DatabaseFile::Quoted(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace salvero
