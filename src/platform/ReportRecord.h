#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>
#include <vector>

namespace salvero {

// One field of the staging record a report prints: a number (double) or a text; null when it holds nothing.
struct ReportField {
    QString name;
    QVariant value;
};

struct ReportRecord {
    std::vector<ReportField> fields;

    const ReportField* Find(QStringView name) const {
        for (const ReportField& field : fields) {
            if (field.name == name)
                return &field;
        }
        return nullptr;
    }
};

// A record, or the reason it could not be read, already in words for the user.
struct ReportRecordRead {
    std::optional<ReportRecord> record;
    QString problem;
    bool noSuchTable =
        false; // the table asked for is none of the report database's: the template is at fault
};

// Where the report engine finds the one record of a staging table.
class ReportRecordSource {
public:
    virtual ~ReportRecordSource() = default;
    virtual ReportRecordRead ReadRecord(const QString& table) = 0;
};

} // namespace salvero
