/*
 * Helpers for the store tests: finding a file in the source tree, reading a file whole (empty when
 * it cannot be opened), running one SQL statement on a SQLite file, and a fixture whose SetUp
 * builds both databases in a temporary folder before each test, failing it if any step does not
 * succeed.
 */
#pragma once

#include "store/DatabaseSetup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace salvero::test {

inline QString SourceFile(const QString& relative) {
    // SALVERO_SOURCE_DIR, when set, takes the place of the source root compiled into the tests.
    const QString root = qEnvironmentVariable("SALVERO_SOURCE_DIR", QStringLiteral(SALVERO_TEST_SOURCE_DIR));
    return QDir(root).filePath(relative);
}

inline QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Runs SQL on a database file outside the store, to build broken files and to look at what the store wrote.
inline QVariantList Sql(const QString& path, const QString& statement) {
    QVariantList rows;
    // A new connection name for each call, so that no two calls share or replace one of Qt's named
    // connections.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        // Only the first column of each row is kept.
        while (query.next())
            rows << query.value(0);
    }
    // Removed only after the block ends, once the database and query objects that use the
    // connection are gone.
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// A temporary application folder holding freshly installed Settings.mdb and Crysprin.mdb.
class StoreFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(
            SetUpDatabase(SettingsPath(), SettingsSchemaScript()));
        ASSERT_TRUE(
            SetUpDatabase(StagingPath(), StagingSchemaScript()));
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString SettingsPath() const { return Path(QStringLiteral("Settings.mdb")); }
    QString StagingPath() const { return Path(QStringLiteral("Crysprin.mdb")); }

    QTemporaryDir m_dir;
};

} // namespace salvero::test
