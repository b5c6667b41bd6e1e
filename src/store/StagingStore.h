#pragma once

#include "platform/ReportRecord.h"
#include "store/StoreError.h"

#include <QString>

#include <variant>
#include <vector>

namespace salvero {

using StagingValue = std::variant<double, QString>;

struct StagingField {
    QString name;
    StagingValue value;
};

// Overwrites the given fields of the one record of staging table `table` in the database at `path`, in the
// order given, in one transaction: all fields or none. Table and field names must be in the program's own
// list (StagingSchema.h); a number field takes only a finite number, a text field takes a text or a number
// (stored as its shortest exact text). Fields not given keep what they hold.
StoreStatus WriteStagingRecord(const QString& path, const QString& table,
                               const std::vector<StagingField>& fields);

// Every field of the one record of `table`, in the order of the program's list.
StoreResult<ReportRecord> ReadStagingRecord(const QString& path, const QString& table);

// The first sentence of the message box when a printout's record cannot be written.
QString StagingWriteFailedText();

// The report engine's view of Crysprin.mdb.
class StagingRecordSource final : public ReportRecordSource {
public:
    explicit StagingRecordSource(QString path) : m_path(std::move(path)) {}
    ReportRecordRead ReadRecord(const QString& table) override;

private:
    QString m_path;
};

} // namespace salvero
