/*
 * Builds the list of staging tables and their columns once, from the schema declarations, with the
 * names converted to QString. Tables and columns are then looked up by exact, case-sensitive name.
 */
#include "store/StagingSchema.h"

namespace salvero {
namespace {

QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

std::vector<StagingTable> MakeTables() {
    std::vector<StagingTable> tables;
    for (const TableDeclaration& declared : StagingTableDeclarations()) {
        StagingTable table{Name(declared.name), {}};
        table.columns.reserve(declared.columns.size());
        for (const ColumnDeclaration& column : declared.columns)
            table.columns.push_back({Name(column.name), column.type});
        tables.push_back(std::move(table));
    }
    return tables;
}

} // namespace

const StagingColumn* StagingTable::Find(QStringView column) const {
    // A linear search, in which the name must match exactly, case included.
    for (const StagingColumn& c : columns) {
        if (c.name == column)
            return &c;
    }
    return nullptr;
}

const std::vector<StagingTable>& StagingTables() {
    // Being a function-local static, MakeTables runs on the first call only, and the returned
    // reference stays valid for the rest of the program.
    static const std::vector<StagingTable> tables = MakeTables();
    return tables;
}

const StagingTable* FindStagingTable(QStringView table) {
    for (const StagingTable& t : StagingTables()) {
        if (t.name == table)
            return &t;
    }
    return nullptr;
}

} // namespace salvero
