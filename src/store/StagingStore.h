#pragma once

#include "platform/ReportRecord.h"
#include "store/StoreError.h"

#include <QString>

#include <optional>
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

// WriteStagingRecord, answering with every field of the record as this write left it: the update and the
// read are one transaction holding the file's write lock, so no other writer comes in between.
StoreResult<ReportRecord> StageRecord(const QString& path, const QString& table,
                                      const std::vector<StagingField>& fields);

// Every field of the one record of `table`, in the order of the program's list.
StoreResult<ReportRecord> ReadStagingRecord(const QString& path, const QString& table);

// The first sentence of the message box when a printout's record cannot be written.
QString StagingWriteFailedText();

// The report engine's view of Crysprin.mdb. A printout's own record reaches the engine through Write():
// the record is stored (the file keeps the last printout of each kind) and the engine is handed the record
// as that write left it, never one another copy of the program stored after it. Other tables are read from
// the file.
class StagingRecordSource final : public ReportRecordSource {
public:
    explicit StagingRecordSource(QString path) : m_path(std::move(path)) {}
    const QString& Path() const { return m_path; }

    // Stores the printout's record (StageRecord) and keeps it for the engine's reads of `table`, until
    // the next Write() or Forget(). A failed write keeps nothing.
    StoreStatus Write(const QString& table, const std::vector<StagingField>& fields);
    void Forget();

    ReportRecordRead ReadRecord(const QString& table) override;

private:
    struct Staged {
        QString table;
        ReportRecord record;
    };
    QString m_path;
    std::optional<Staged> m_staged;
};

} // namespace salvero
