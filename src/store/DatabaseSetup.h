#pragma once

#include "store/StoreError.h"

#include <QString>
#include <QStringList>

namespace salvero {

// The statements of a schema script, comments removed, split at the semicolons that end them.
QStringList SplitSqlStatements(const QString& script);

enum class SetupOutcome { Created, Updated };

// Brings the database at `path` up to the schema `script` (statements that create what is missing, such as
// CREATE TABLE IF NOT EXISTS and INSERT ... WHERE NOT EXISTS, and ALTER TABLE ... ADD COLUMN, which is
// passed over where the table has the field already): makes the file when it is absent, otherwise adds what
// the file lacks. All statements run in one transaction; when one fails nothing is changed, and a
// file made by this call is removed again.
StoreResult<SetupOutcome> SetUpDatabase(const QString& path, const QString& script);

// The scripts of the two databases, as the build writes them into Settings.sql and Crysprin.sql.
QString SettingsSchemaScript();
QString StagingSchemaScript();

} // namespace salvero
