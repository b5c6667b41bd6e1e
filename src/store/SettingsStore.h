#pragma once

#include "store/DatabaseSchema.h"
#include "store/StoreError.h"

#include <QString>

#include <span>

namespace salvero {

// The field's name in table `Setup`.
QString SettingsFieldName(SettingsField field);

// Reads `fields` from the one record of table `Setup` in the database at `path`; the other members of the
// result stay 0. Opens the file read-only and closes it before returning.
StoreResult<Settings> ReadSettings(const QString& path, std::span<const SettingsField> fields);

// Stores `fields` of `values` in the record of table `Setup`, in one transaction; the other fields keep
// what they hold. When it fails, the record is as it was before the call.
StoreStatus WriteSettings(const QString& path, const Settings& values, std::span<const SettingsField> fields);

// Stores `changed` of `values` and reads `fields` back, in one transaction that holds the file's write lock
// throughout: the answer is the record as this change leaves it, with no other writer in between. When any
// step fails (a field of either list missing or empty included), nothing is written.
StoreResult<Settings> UpdateSettings(const QString& path, const Settings& values,
                                     std::span<const SettingsField> changed,
                                     std::span<const SettingsField> fields);

// The first sentence of the message box for a failed read or write.
QString SettingsReadFailedText();
QString SettingsWriteFailedText();

} // namespace salvero
