#pragma once

#include "store/DatabaseSchema.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace salvero {

// The report staging database Crysprin.mdb as the store looks it up: the tables of its declaration
// (DatabaseSchema.h) with Qt names. Names from anywhere else never reach an SQL statement.
using StagingType = ColumnType;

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
