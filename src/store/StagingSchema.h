#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace salvero {

// The report staging database Crysprin.mdb: one table per kind of printout, each with exactly one record
// that every printout of that kind overwrites. This list is the program's own knowledge of it; names from
// anywhere else never reach an SQL statement.
enum class StagingType { Text, Number };

struct StagingColumn {
    QString name;
    StagingType type;
};

struct StagingTable {
    QString name;
    std::vector<StagingColumn> columns; // in the order the print routines write them

    const StagingColumn* Find(QStringView column) const;
};

const std::vector<StagingTable>& StagingTables();

// Exact spelling only; nullptr when `table` is not a staging table.
const StagingTable* FindStagingTable(QStringView table);

} // namespace salvero
