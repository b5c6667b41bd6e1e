#include "store/DataFolder.h"

#include "platform/AppPaths.h"
#include "platform/Translation.h"
#include "store/DatabaseSetup.h"
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace salvero {
namespace {

struct DataDatabase {
    const char* file;
    const char* schema;
};

constexpr DataDatabase kDatabases[] = {{"Settings.mdb", "Settings.sql"}, {"Crysprin.mdb", "Crysprin.sql"}};
constexpr const char* kPreferenceFile = "Salvero2010.ini";
constexpr const char* kOfficeSettingsFile = "settings.ini";

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A name beside `target` that no other copy of the program uses at the same moment.
QString WorkName(const QString& target) {
    return target + QStringLiteral(".new-%1").arg(QCoreApplication::applicationPid());
}

// Gives the finished `work` file the name `target`, unless another copy of the program got there first, in
// which case its file stays. Empty on success, otherwise the reason.
QString Publish(const QString& work, const QString& target) {
    QFile file(work);
    if (file.rename(target))
        return {};
    const QString reason = file.errorString();
    QFile::remove(work);
    if (QFileInfo::exists(target))
        return {};
    return reason;
}

bool ReadText(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

// Copies the installed `source` to `target` through a work file; the copy is the user's to change.
QString CopyInstalled(const QString& source, const QString& target) {
    const QString work = WorkName(target);
    QFile::remove(work);
    QFile in(source);
    if (!in.copy(work))
        return in.errorString();
    QFile::setPermissions(work, QFile::permissions(work) | QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadUser | QFileDevice::WriteUser);
    return Publish(work, target);
}

QString Reason(const StoreError& error) {
    QString reason = DescribeStoreError(error);
    if (!error.detail.isEmpty())
        reason += QStringLiteral(" (%1)").arg(error.detail);
    return reason;
}

// The office's defaults for a new user's settings (settings.ini), read into `values`; the fields it sets.
struct OfficeSettings {
    Settings values = kNewInstallationSettings;
    std::vector<SettingsField> fields;
};

// Makes `target` from the schema script, through a work file, with the office's settings when given.
QString CreateFromSchema(const QString& script, const QString& target, const OfficeSettings* office = nullptr) {
    const QString work = WorkName(target);
    QFile::remove(work);
    const auto made = SetUpDatabase(work, script);
    if (!made) {
        QFile::remove(work);
        return Reason(made.Error());
    }
    if (office && !office->fields.empty()) {
        const StoreStatus written = WriteSettings(work, office->values, office->fields);
        if (!written) {
            QFile::remove(work);
            return Reason(written.Error());
        }
    }
    return Publish(work, target);
}

QString WhatFails(const QString& file) {
    return file == QLatin1String("Settings.mdb")
               ? Tr("Until then the contribution settings can be neither read nor saved.")
               : Tr("Until then nothing can be printed.");
}

// Gives the data folder's `db`, when it is there, what a newer release's schema adds (a table, a field, a
// record); false when it is not there. A failure here is told when the file is used, with what is wrong
// with it.
bool UpdateExisting(const AppPaths& paths, const DataDatabase& db) {
    const QString target = paths.DataFile(QLatin1String(db.file));
    if (!QFileInfo::exists(target))
        return false;
    QString schema;
    if (ReadText(paths.File(QLatin1String(db.schema)), schema))
        (void)SetUpDatabase(target, schema);
    return true;
}

std::optional<QString> PrepareDatabase(const AppPaths& paths, const DataDatabase& db) {
    if (UpdateExisting(paths, db))
        return std::nullopt;
    const QString name = QLatin1String(db.file);
    const QString target = paths.DataFile(name);
    const QString installed = paths.File(name);
    const QString schemaFile = paths.File(QLatin1String(db.schema));
    QString schema;
    const bool haveSchema = ReadText(schemaFile, schema);

    QStringList reasons;
    std::optional<QString> officeProblem;
    bool madeNew = false;
    // The office's defaults as text (settings.ini) make a new user's settings, with the schema's table.
    const QString officeIni = paths.File(QLatin1String(kOfficeSettingsFile));
    if (name == QLatin1String("Settings.mdb") && haveSchema && QFileInfo(officeIni).isFile()) {
        OfficeSettings office;
        QString officeText;
        std::optional<std::string> wrong;
        if (!ReadText(officeIni, officeText))
            wrong = QFile(officeIni).errorString().toStdString();
        else
            wrong = ReadOfficeSettingsIni(officeText.toStdString(), office.values, &office.fields);
        if (wrong) {
            officeProblem = Tr("The office's settings for new users in %1 could not be read: %2. Your "
                                 "contribution settings start with a new installation's values; check them "
                                 "under Settings before you rely on them.")
                                  .arg(Shown(officeIni), QString::fromStdString(*wrong));
            office = {};
        }
        const QString createFailed = CreateFromSchema(schema, target, &office);
        if (createFailed.isEmpty())
            return officeProblem;
        reasons << Tr("Making it new failed: %1").arg(createFailed);
        madeNew = true;
    } else if (QFileInfo(installed).isFile()) {
        const QString copyFailed = CopyInstalled(installed, target);
        if (copyFailed.isEmpty()) {
            if (haveSchema)
                (void)SetUpDatabase(target, schema);
            return std::nullopt;
        }
        reasons << Tr("Copying %1 failed: %2.").arg(Shown(installed), copyFailed);
    }
    if (haveSchema && !madeNew) {
        const QString createFailed = CreateFromSchema(schema, target);
        if (createFailed.isEmpty())
            return std::nullopt;
        reasons << Tr("Making it new failed: %1").arg(createFailed);
    } else if (!haveSchema) {
        reasons << Tr("Neither %1 nor %2 could be read.").arg(Shown(installed), Shown(schemaFile));
    }
    return Tr("Your own copy of %1 could not be made as %2.\n\n%3\n\nCheck that you may "
              "write in the folder %4 and that the disk is not full, then start the "
              "program again; if that does not help, reinstall the program. %5")
        .arg(name, Shown(target), reasons.join(QLatin1Char(' ')), Shown(paths.DataDir()), WhatFails(name));
}

std::optional<QString> PreparePreference(const AppPaths& paths) {
    const QString name = QLatin1String(kPreferenceFile);
    const QString target = paths.AboutPreferenceFile(); // in the configuration folder, where there is one
    const QString installed = paths.File(name);
    if (QFileInfo::exists(target) || !QFileInfo(installed).isFile())
        return std::nullopt; // without a file the About box opens at start-up, as on a new installation
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString copyFailed = CopyInstalled(installed, target);
    if (copyFailed.isEmpty())
        return std::nullopt;
    return Tr("Your own copy of %1 could not be made as %2: %3.\n\nCheck that you may "
              "write in the folder %4. Until then the About box choice at start-up "
              "cannot be kept.")
        .arg(name, Shown(target), copyFailed, Shown(QFileInfo(target).absolutePath()));
}

} // namespace

std::vector<QString> PrepareDataFolder(const AppPaths& paths) {
    std::vector<QString> problems;
    if (!paths.SeparateDataFolder()) {
        // Everything is in the application folder: its databases only gain what this release adds.
        for (const DataDatabase& db : kDatabases)
            (void)UpdateExisting(paths, db);
        return problems;
    }

    const QString folder = paths.DataDir();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        problems.push_back(
            Tr("The folder %1, where your contribution settings and printouts are kept, could not "
               "be made.\n\nCheck that you may write in your home folder and that the disk is "
               "not full, then start the program again. Until then the calculators work, but "
               "nothing can be printed and no settings can be read or saved.")
                .arg(Shown(folder)));
        return problems;
    }
    for (const DataDatabase& db : kDatabases) {
        if (auto problem = PrepareDatabase(paths, db))
            problems.push_back(*problem);
    }
    if (auto problem = PreparePreference(paths))
        problems.push_back(*problem);
    return problems;
}

} // namespace salvero
