#pragma once

#include <QString>
#include <QVariant>

// The user's preferences file (Salvero2010.ini): the About box at start-up and the interface language.
namespace salvero {

// Stores `value` under `key`; false with the reason in `error` (translated) when the file or its folder
// cannot be written or the file is damaged. Other keys of the file are kept.
bool WritePreference(const QString& iniFile, const QString& key, const QVariant& value, QString* error);

} // namespace salvero
