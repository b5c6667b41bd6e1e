#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>

namespace salvero::test {

// Another program's connection to a database file, on its own thread, from Hold() until Release() or the
// end of the test: either holding the file's write lock, as another copy of the program does while it
// saves, or only reading it inside an open transaction, as a viewer or a backup might.
class LockHolder final {
public:
    enum class Kind { Exclusive, Reading };

    explicit LockHolder(QString path, Kind kind = Kind::Exclusive) : m_path(std::move(path)), m_kind(kind) {}
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    void Hold(std::chrono::milliseconds atMost) {
        std::promise<bool> locked;
        std::future<bool> isLocked = locked.get_future();
        m_thread = std::thread([this, atMost, &locked] {
            const QString name = QStringLiteral("lock-holder-%1").arg(reinterpret_cast<quintptr>(this));
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(m_path);
                bool held = db.open();
                if (held && m_kind == Kind::Exclusive) {
                    held = QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
                } else if (held) {
                    QSqlQuery read(db);
                    held = QSqlQuery(db).exec(QStringLiteral("BEGIN")) &&
                           read.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && read.next();
                    read.finish(); // the transaction, not the statement, keeps the read lock
                }
                locked.set_value(held);
                std::unique_lock lock(m_mutex);
                m_released.wait_for(lock, atMost, [this] { return m_release; });
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
        ASSERT_TRUE(isLocked.get());
    }

    void Release() {
        {
            const std::lock_guard lock(m_mutex);
            m_release = true;
        }
        m_released.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    QString m_path;
    Kind m_kind;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
};

// Another program changing a database file: runs one statement on a connection of its own.
inline bool ChangeOutside(const QString& path, const QString& statement) {
    const QString name = QStringLiteral("outside-%1").arg(reinterpret_cast<quintptr>(&statement));
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        done = db.open() && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

// What keeps a settings store from being read as a window opens, and whether it is mended before O&K.
struct UnreadableSettings {
    const char* name;
    bool locked;      // another program holds the file's write lock, else the table Setup is away
    bool mendedFirst; // the trouble is over before O&K; otherwise it lasts over a first O&K
};

inline void PrintTo(const UnreadableSettings& c, std::ostream* os) {
    *os << c.name;
}

// Breaks and mends the settings store at `path` as `trouble` says, and reads its bytes to prove that
// nothing was written.
class SettingsTrouble final {
public:
    void Break(const QString& path, const UnreadableSettings& trouble) {
        if (trouble.locked)
            m_lock.emplace(path).Hold(std::chrono::seconds(60));
        else
            ASSERT_TRUE(ChangeOutside(path, QStringLiteral("ALTER TABLE Setup RENAME TO Away")));
    }
    void Mend(const QString& path, const UnreadableSettings& trouble) {
        if (trouble.locked)
            m_lock->Release();
        else
            ASSERT_TRUE(ChangeOutside(path, QStringLiteral("ALTER TABLE Away RENAME TO Setup")));
    }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    std::optional<LockHolder> m_lock;
};

// A window fixture (with m_paths and m_presenter) whose settings store is broken as the window opens.
template <typename WindowFixture>
class UnreadableSettingsTest : public WindowFixture, public ::testing::WithParamInterface<UnreadableSettings> {
protected:
    void Break() { m_trouble.Break(this->m_paths.SettingsDatabase(), this->GetParam()); }
    void Mend() { m_trouble.Mend(this->m_paths.SettingsDatabase(), this->GetParam()); }
    // Whether a message told so far holds `words`.
    bool Told(const QString& words) const {
        for (const auto& message : this->m_presenter.messages)
            if (message.text.contains(words))
                return true;
        return false;
    }
    QByteArray SettingsBytes() const { return SettingsTrouble::Bytes(this->m_paths.SettingsDatabase()); }

    SettingsTrouble m_trouble;
};

} // namespace salvero::test
