#pragma once

#include "store/StoreError.h"

#include <QSqlDatabase>
#include <QStringList>

#include <memory>

class QSqlError;

namespace salvero {

enum class OpenFor {
    Reading,  // an existing file, read-only
    Writing,  // an existing file, read and write
    Creating, // the installer only: the file is made when it is absent
};

// One database file, open for the length of one store step on a connection of its own; the connection is
// closed and removed when this object goes. Nothing else holds the file open.
class DatabaseFile final {
public:
    // Never creates a file unless asked to (OpenFor::Creating). Checks that the file is a readable database.
    static StoreResult<std::unique_ptr<DatabaseFile>> Open(const QString& path, OpenFor mode);

    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    const QString& Path() const { return m_path; }
    QSqlDatabase& Db() { return m_db; }

    // The error to report for a failed database call; `otherwise` when the engine's code says nothing more.
    StoreError ErrorFrom(const QSqlError& error, StoreProblem otherwise) const;

    StoreResult<QStringList> Tables();
    StoreResult<QStringList> Fields(const QString& table);
    // Succeeds when `table` exists and has every one of `fields`.
    StoreStatus Require(const QString& table, const QStringList& fields);

    // A write transaction that holds the file's write lock from its start, so that what it reads and what it
    // writes belong together: no other connection writes in between. Rollback() is harmless when none is
    // open. The statements go through queries of their own rather than QSqlDatabase::commit(), which drops
    // the engine's result code, so that a lock in the way is told as such.
    StoreStatus BeginWrite();
    StoreStatus Commit();
    void Rollback();

    // An identifier quoted for SQL. Only names from the program's own lists ever reach it.
    static QString Quoted(const QString& name);

private:
    DatabaseFile(QString path, QString connection, OpenFor mode);

    QString m_path;
    QString m_connection;
    OpenFor m_mode;
    QSqlDatabase m_db;
};

} // namespace salvero
