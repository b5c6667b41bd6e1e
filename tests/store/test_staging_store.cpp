/*
 * Checks the staging store, where each table in StagingTables() holds exactly one record that
 * every printout overwrites. WriteStagingRecord updates only the fields it is given, in place.
 * ReadStagingRecord returns every column in schema order. StagingRecordSource writes through the
 * same store but hands the engine its own last successful write until Forget, and drops that
 * record once a write fails. A refused write, whether for an unknown or repeated name, a value
 * that is no finite number, a missing field or an emptied table, changes nothing, and a missing
 * file is never created.
 */
#include "store/StagingSchema.h"
#include "store/StagingStore.h"

#include "StoreFixture.h"

#include <QSqlDatabase>

#include <cmath>

namespace salvero {
namespace {

using test::FileBytes;
using test::Sql;

// Adds nothing to the folder fixture; it names the suite and is the base of the parameterised
// suites.
class StagingStoreTest : public test::StoreFolder {};

// What the company house window writes, in its order.
std::vector<StagingField> CompanyHouseRecord(const QString& name, double amount) {
    // Eight fields in the window's order; the name and amount vary per test, the other six are
    // fixed.
    return {{QStringLiteral("TPName"), name},
            {QStringLiteral("Salary"), 100000.0},
            {QStringLiteral("Rooms"), 4.0},
            {QStringLiteral("Rent"), 5000.0},
            {QStringLiteral("Period"), 6.0},
            {QStringLiteral("Amount"), amount},
            {QStringLiteral("Furniture"), QStringLiteral("Unfurnished accomodation")},
            {QStringLiteral("Power"), QStringLiteral("Power not supplied")}};
}

TEST_F(StagingStoreTest, InstalledTablesMatchTheProgramsListFieldForField) {
    const QVariantList tables =
        Sql(StagingPath(), QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
    ASSERT_EQ(tables.size(), static_cast<qsizetype>(StagingTables().size()));
    for (const StagingTable& table : StagingTables()) {
        SCOPED_TRACE(table.name.toStdString());
        const QVariantList names =
            Sql(StagingPath(), QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table.name));
        const QVariantList types =
            Sql(StagingPath(), QStringLiteral("SELECT type FROM pragma_table_info('%1')").arg(table.name));
        ASSERT_EQ(names.size(), static_cast<qsizetype>(table.columns.size()));
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            EXPECT_EQ(names[static_cast<qsizetype>(i)].toString(), table.columns[i].name);
            // Any column whose type is not Text is expected as REAL.
            EXPECT_EQ(types[static_cast<qsizetype>(i)].toString(), table.columns[i].type == StagingType::Text
                                                                       ? QStringLiteral("TEXT")
                                                                       : QStringLiteral("REAL"));
        }
        // Installation leaves exactly one record per table, which every write then updates.
        EXPECT_EQ(
            Sql(StagingPath(), QStringLiteral("SELECT count(*) FROM %1").arg(table.name)).value(0).toInt(),
            1);
    }
}

// The parameter is a staging table name.
class EveryStagingTable : public StagingStoreTest, public ::testing::WithParamInterface<QString> {};

TEST_P(EveryStagingTable, TwoPrintoutsLeaveOneRecordWithTheSecondsValues) {
    // Dereferenced without a check, so each name instantiated below must be in the program's list.
    const StagingTable& table = *FindStagingTable(GetParam());
    for (int print = 1; print <= 2; ++print) {
        std::vector<StagingField> fields;
        for (const StagingColumn& column : table.columns) {
            // Text columns get "print 1" then "print 2", number columns 1.25 then 2.25, so any
            // value left from the first print would show.
            if (column.type == StagingType::Text)
                fields.push_back({column.name, QStringLiteral("print %1").arg(print)});
            else
                fields.push_back({column.name, print + 0.25});
        }
        ASSERT_TRUE(WriteStagingRecord(StagingPath(), table.name, fields));
    }
    // Two writes still leave one row: a write updates the single record rather than adding
    // another.
    EXPECT_EQ(Sql(StagingPath(), QStringLiteral("SELECT count(*) FROM %1").arg(table.name)).value(0).toInt(),
              1);
    const auto record = ReadStagingRecord(StagingPath(), table.name);
    ASSERT_TRUE(record);
    ASSERT_EQ(record.Value().fields.size(), table.columns.size());
    for (const ReportField& field : record.Value().fields) {
        // Every field read must be a listed column of the table.
        const StagingColumn* column = table.Find(field.name);
        ASSERT_NE(column, nullptr);
        if (column->type == StagingType::Text)
            EXPECT_EQ(field.value.toString(), QStringLiteral("print 2")) << field.name.toStdString();
        else
            EXPECT_EQ(field.value.toDouble(), 2.25) << field.name.toStdString();
    }
}

// The nine staging tables; each name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Staging, EveryStagingTable,
                         ::testing::Values(QStringLiteral("SalPackage"), QStringLiteral("IRP5Ann"),
                                           QStringLiteral("IRP5Mon"), QStringLiteral("IRP5Week"),
                                           QStringLiteral("IRP5Day"), QStringLiteral("compcar"),
                                           QStringLiteral("CarComparison"), QStringLiteral("traveldeduction"),
                                           QStringLiteral("CompHouse")),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_F(StagingStoreTest, CompanyHouseRecordKeepsItsFieldsInOrderWithTheirValues) {
    // Writes the full company house record with a negative amount.
    ASSERT_TRUE(WriteStagingRecord(StagingPath(), QStringLiteral("CompHouse"),
                                   CompanyHouseRecord(QStringLiteral("A. Dlamini"), -1000.5)));
    const auto record = ReadStagingRecord(StagingPath(), QStringLiteral("CompHouse"));
    ASSERT_TRUE(record);
    QStringList names;
    for (const ReportField& field : record.Value().fields)
        names << field.name;
    // Fields come back in the table's column order, which here is also the window's order.
    EXPECT_EQ(names,
              (QStringList{"TPName", "Salary", "Rooms", "Rent", "Period", "Amount", "Furniture", "Power"}));
    const auto& f = record.Value().fields;
    EXPECT_EQ(f[0].value, QVariant(QStringLiteral("A. Dlamini")));
    EXPECT_EQ(f[1].value.toDouble(), 100000.0);
    EXPECT_EQ(f[2].value.toDouble(), 4.0);
    EXPECT_EQ(f[3].value.toDouble(), 5000.0);
    EXPECT_EQ(f[4].value.toDouble(), 6.0);
    EXPECT_EQ(f[5].value.toDouble(), -1000.5); // not cut at zero
    EXPECT_EQ(f[6].value, QVariant(QStringLiteral("Unfurnished accomodation")));
    EXPECT_EQ(f[7].value, QVariant(QStringLiteral("Power not supplied")));
}

TEST_F(StagingStoreTest, FieldsNotGivenKeepWhatTheRecordHolds) {
    const QString table = QStringLiteral("traveldeduction");
    // The first write sets only mta03 and DateStart, the second only TPName and totcost; the read
    // must show the first two untouched by the second write.
    ASSERT_TRUE(WriteStagingRecord(
        StagingPath(), table,
        {{QStringLiteral("mta03"), 250000.0}, {QStringLiteral("DateStart"), QStringLiteral("01/03/2009")}}));
    ASSERT_TRUE(WriteStagingRecord(
        StagingPath(), table,
        {{QStringLiteral("TPName"), QStringLiteral("B")}, {QStringLiteral("totcost"), 1234.5}}));
    const auto record = ReadStagingRecord(StagingPath(), table);
    ASSERT_TRUE(record);
    EXPECT_EQ(record.Value().Find(u"mta03")->value.toDouble(), 250000.0);
    EXPECT_EQ(record.Value().Find(u"DateStart")->value.toString(), QStringLiteral("01/03/2009"));
    EXPECT_EQ(record.Value().Find(u"totcost")->value.toDouble(), 1234.5);
}

// The engine's source hands over the record its own write made, even when another copy of the program
// stores the same kind of printout before the engine reads; the file keeps the last printout.
TEST_F(StagingStoreTest, TheEngineIsGivenTheRecordItsOwnWriteMade) {
    // The source is bound to the file path and remembers what its own Write stored.
    StagingRecordSource records(StagingPath());
    ASSERT_TRUE(
        records.Write(QStringLiteral("CompHouse"), {{QStringLiteral("TPName"), QStringLiteral("Alice")},
                                                    {QStringLiteral("Salary"), 250000.0}}));
    // A second writer stores a different record straight to the file before the engine reads.
    ASSERT_TRUE(WriteStagingRecord(
        StagingPath(), QStringLiteral("CompHouse"),
        {{QStringLiteral("TPName"), QStringLiteral("Bob")}, {QStringLiteral("Salary"), 90000.0}}));

    // The source answers with its own record, Salary 250000, not with what the file now holds.
    const ReportRecordRead given = records.ReadRecord(QStringLiteral("CompHouse"));
    ASSERT_TRUE(given.record) << given.problem.toStdString();
    EXPECT_EQ(given.record->Find(u"TPName")->value.toString(), QStringLiteral("Alice"));
    EXPECT_EQ(given.record->Find(u"Salary")->value.toDouble(), 250000.0);
    // The remembered record still carries every column, the same count as a read of the file.
    ASSERT_EQ(given.record->fields.size(),
              ReadStagingRecord(StagingPath(), QStringLiteral("CompHouse")).Value().fields.size())
        << "every field of the record, as the file holds them";
    // The file itself keeps the later write.
    EXPECT_EQ(Sql(StagingPath(), QStringLiteral("SELECT TPName FROM CompHouse")).value(0).toString(),
              QStringLiteral("Bob"));

    // Once the printout is made, the engine reads the file again.
    records.Forget();
    // After Forget the read goes to the file and shows the later name.
    EXPECT_EQ(records.ReadRecord(QStringLiteral("CompHouse")).record->Find(u"TPName")->value.toString(),
              QStringLiteral("Bob"));
}

TEST_F(StagingStoreTest, AFailedWriteLeavesNoEarlierRecordForTheEngine) {
    StagingRecordSource records(StagingPath());
    // A successful write is remembered first.
    ASSERT_TRUE(
        records.Write(QStringLiteral("CompHouse"), {{QStringLiteral("TPName"), QStringLiteral("Alice")}}));
    // A NaN Salary is refused; the source must then stop handing out the earlier record.
    const StoreStatus refused =
        records.Write(QStringLiteral("CompHouse"), {{QStringLiteral("Salary"), std::nan("")}});
    ASSERT_FALSE(refused);
    ASSERT_TRUE(WriteStagingRecord(StagingPath(), QStringLiteral("CompHouse"),
                                   {{QStringLiteral("TPName"), QStringLiteral("Bob")}}));
    // The read shows the file's record, so the refused write left nothing earlier in its place.
    EXPECT_EQ(records.ReadRecord(QStringLiteral("CompHouse")).record->Find(u"TPName")->value.toString(),
              QStringLiteral("Bob"));
}

TEST_F(StagingStoreTest, ANumberGivenForATextFieldIsStoredAsItsPlainText) {
    // A double given for a text field is stored as its shortest text: 5.0 as "5", 2.5 as "2.5".
    ASSERT_TRUE(WriteStagingRecord(StagingPath(), QStringLiteral("IRP5Week"),
                                   {{QStringLiteral("SDateNum"), 5.0}, {QStringLiteral("EDateNum"), 2.5}}));
    const auto record = ReadStagingRecord(StagingPath(), QStringLiteral("IRP5Week"));
    EXPECT_EQ(record.Value().Find(u"SDateNum")->value, QVariant(QStringLiteral("5")));
    EXPECT_EQ(record.Value().Find(u"EDateNum")->value, QVariant(QStringLiteral("2.5")));
}

TEST_F(StagingStoreTest, AnEmptyTextIsStoredEmptyHoweverItWasMade) {
    // The full record first, so both text fields hold non-empty text before they are cleared.
    ASSERT_TRUE(WriteStagingRecord(StagingPath(), QStringLiteral("CompHouse"),
                                   CompanyHouseRecord(QStringLiteral("Someone"), 1.0)));
    const StoreStatus written = WriteStagingRecord(
        StagingPath(), QStringLiteral("CompHouse"),
        {{QStringLiteral("TPName"), QString()}, {QStringLiteral("Furniture"), QStringLiteral("")}});
    ASSERT_TRUE(written) << written.Error().detail.toStdString();
    const auto record = ReadStagingRecord(StagingPath(), QStringLiteral("CompHouse"));
    EXPECT_EQ(record.Value().Find(u"TPName")->value.toString(), QString());
    EXPECT_EQ(record.Value().Find(u"Furniture")->value.toString(), QString());
    // The SQL match on '' proves the column holds an empty string, since a NULL would not match.
    EXPECT_EQ(Sql(StagingPath(), QStringLiteral("SELECT count(*) FROM CompHouse WHERE TPName = ''")),
              QVariantList{1});
}

// One refused write: its label, the target table, the fields given and the problem expected.
struct RefusedWrite {
    const char* name;
    QString table;
    std::vector<StagingField> fields;
    StoreProblem problem;
};

// Lets gtest print a case by its label.
void PrintTo(const RefusedWrite& c, std::ostream* os) {
    *os << c.name;
}

class RefusedStagingWrite : public StagingStoreTest, public ::testing::WithParamInterface<RefusedWrite> {};

TEST_P(RefusedStagingWrite, IsRefusedAndTheFileIsUnchanged) {
    // Bytes taken before the write prove that the refusal touched nothing.
    const QByteArray before = FileBytes(StagingPath());
    const auto written = WriteStagingRecord(StagingPath(), GetParam().table, GetParam().fields);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().problem, GetParam().problem);
    EXPECT_EQ(FileBytes(StagingPath()), before);
    // No connection may remain after a refusal.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

const QString kName = QStringLiteral("TPName");
// Names are matched exactly against the program's list, so a name carrying SQL, a name in other
// letter case, an unknown field or a repeated field is refused as UnknownName. Text for a number
// and an infinite amount are both NotANumber.
INSTANTIATE_TEST_SUITE_P(
    Staging, RefusedStagingWrite,
    ::testing::Values(RefusedWrite{"UnknownTable",
                                   QStringLiteral("Payslip"),
                                   {{kName, QStringLiteral("x")}},
                                   StoreProblem::UnknownName},
                      RefusedWrite{"TableNameWithSql",
                                   QStringLiteral("CompHouse; DROP TABLE CompHouse"),
                                   {{kName, QStringLiteral("x")}},
                                   StoreProblem::UnknownName},
                      RefusedWrite{"TableNameInOtherCase",
                                   QStringLiteral("comphouse"),
                                   {{kName, QStringLiteral("x")}},
                                   StoreProblem::UnknownName},
                      RefusedWrite{"UnknownField",
                                   QStringLiteral("CompHouse"),
                                   {{kName, QStringLiteral("x")}, {QStringLiteral("Rate"), 0.15}},
                                   StoreProblem::UnknownName},
                      RefusedWrite{"FieldNameWithSql",
                                   QStringLiteral("CompHouse"),
                                   {{QStringLiteral("TPName = 'x', Amount"), 1.0}},
                                   StoreProblem::UnknownName},
                      RefusedWrite{"FieldTwice",
                                   QStringLiteral("CompHouse"),
                                   {{kName, QStringLiteral("x")}, {kName, QStringLiteral("y")}},
                                   StoreProblem::UnknownName},
                      RefusedWrite{
                          "TextForANumber",
                          QStringLiteral("CompHouse"),
                          {{kName, QStringLiteral("x")}, {QStringLiteral("Amount"), QStringLiteral("12000")}},
                          StoreProblem::NotANumber},
                      RefusedWrite{"InfiniteAmount",
                                   QStringLiteral("CompHouse"),
                                   {{QStringLiteral("Amount"), std::numeric_limits<double>::infinity()}},
                                   StoreProblem::NotANumber}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagingStoreTest, AWriteIntoAFileLackingAFieldChangesNoField) {
    // Dropping Power leaves seven columns; the write names Power and changes none of the other
    // seven, so every field is checked before any value is set.
    Sql(StagingPath(), QStringLiteral("ALTER TABLE CompHouse DROP COLUMN Power"));
    const QByteArray before = FileBytes(StagingPath());
    const auto written = WriteStagingRecord(StagingPath(), QStringLiteral("CompHouse"),
                                            CompanyHouseRecord(QStringLiteral("C"), 1.0));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().problem, StoreProblem::FieldMissing);
    EXPECT_EQ(written.Error().name, QStringLiteral("Power"));
    EXPECT_EQ(FileBytes(StagingPath()), before);
}

TEST_F(StagingStoreTest, AnEmptiedTableIsReportedNotRefilled) {
    // Emptying the table removes the one record every write updates.
    Sql(StagingPath(), QStringLiteral("DELETE FROM CompHouse"));
    const auto written = WriteStagingRecord(StagingPath(), QStringLiteral("CompHouse"),
                                            CompanyHouseRecord(QStringLiteral("C"), 1.0));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().problem, StoreProblem::RecordMissing);
    // The write must not insert a new record; the table stays empty.
    EXPECT_EQ(Sql(StagingPath(), QStringLiteral("SELECT count(*) FROM CompHouse")).value(0).toInt(), 0);

    // The engine's source reports the same state as text, with no record given.
    StagingRecordSource source(StagingPath());
    const ReportRecordRead read = source.ReadRecord(QStringLiteral("CompHouse"));
    EXPECT_FALSE(read.record);
    EXPECT_TRUE(read.problem.contains(QStringLiteral("holds no record"))) << read.problem.toStdString();
}

TEST_F(StagingStoreTest, AMissingStagingDatabaseIsNotCreated) {
    // The staging file is removed before the write.
    ASSERT_TRUE(QFile::remove(StagingPath()));
    const auto written = WriteStagingRecord(StagingPath(), QStringLiteral("CompHouse"),
                                            CompanyHouseRecord(QStringLiteral("C"), 1.0));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().problem, StoreProblem::FileMissing);
    // The failed write must not create the file.
    EXPECT_FALSE(QFileInfo::exists(StagingPath()));
}

} // namespace
} // namespace salvero
