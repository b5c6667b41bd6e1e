#pragma once

#include "taxrules/TaxYearFacts.h"

#include <QString>
#include <QVariant>

// The user's preferences file (Salvero2010.ini): the About box at start-up, the interface language and the
// tax year the windows calculate.
namespace salvero {

// Stores `value` under `key`; false with the reason in `error` (translated) when the file or its folder
// cannot be written or the file is damaged. Other keys of the file are kept.
bool WritePreference(const QString& iniFile, const QString& key, const QVariant& value, QString* error);

// The tax year chosen in the preferences file ("Calculation/TaxYear" = "2024/2025"), when it names a known
// year; nullptr when the file, the key or the year is missing (a year the program no longer knows included).
const TaxYearFacts* ReadTaxYearChoice(const QString& iniFile);
// Remembers `year` for the next start; false with the reason when the file cannot be written.
bool WriteTaxYearChoice(const QString& iniFile, const TaxYearFacts& year, QString* error = nullptr);

} // namespace salvero
