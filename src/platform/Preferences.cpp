/*
 * Reads and writes an INI file through QSettings. WritePreference checks that the file or its
 * folder can be written before writing, then syncs and turns the QSettings status into a
 * translated reason. The tax year is stored as its label and read back by comparing the label with
 * each known year.
 */
#include "platform/Preferences.h"

#include "platform/Translation.h"
#include "taxrules/TaxYear.h"

#include <QFileInfo>
#include <QSettings>

namespace salvero {
namespace {

const QString TaxYearKey = QStringLiteral("Calculation/TaxYear");

} // namespace

bool WritePreference(const QString& iniFile, const QString& key, const QVariant& value, QString* error) {
    // QSettings writes nothing and says little on a read-only file or folder: ask first, to name it.
    const QFileInfo info(iniFile);
    // For an existing file, the file itself must be writable. For a new one, its folder must be: a
    // new file in a read-only folder gets the folder message.
    if (info.exists() ? !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable()) {
        if (error)
            *error = info.exists() ? Tr("the file is read-only") : Tr("the folder is read-only or missing");
        return false;
    }
    QSettings settings(iniFile, QSettings::IniFormat);
    settings.setValue(key, value);
    // sync writes the file now, so that the status checked next reflects this write.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        if (error)
            *error = settings.status() == QSettings::AccessError ? Tr("the file cannot be written")
                                                                   : Tr("the file is damaged");
        return false;
    }
    return true;
}

const TaxYearFacts* ReadTaxYearChoice(const QString& iniFile) {
    // No file at the path, or a directory there, gives no choice.
    if (!QFileInfo(iniFile).isFile())
        return nullptr;
    const QSettings settings(iniFile, QSettings::IniFormat);
    // Spaces around the stored label are ignored.
    const QString label = settings.value(TaxYearKey).toString().trimmed();
    for (const TaxYearFacts* year : KnownTaxYears)
        if (label == QLatin1String(year->Label))
            return year;
    return nullptr;
}

bool WriteTaxYearChoice(const QString& iniFile, const TaxYearFacts& year, QString* error) {
    // The label is stored as text, in the same form ReadTaxYearChoice compares.
    return WritePreference(iniFile, TaxYearKey, QString::fromUtf8(year.Label), error);
}

} // namespace salvero
