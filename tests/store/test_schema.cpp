// The installer scripts the build writes from the program's declaration of its two databases, against the
// scripts an earlier release installed: the same tables, fields, types, defaults and first records, with
// only the fields added since at the ends of their tables; a database made by the earlier script is brought
// up to a new one's layout keeping every value, and then works.
#include "calculators/SettingsFile.h"
#include "store/DatabaseSchema.h"
#include "store/DatabaseSetup.h"
#include "store/SettingsStore.h"
#include "store/StagingSchema.h"
#include "store/StagingStore.h"

#include "StoreFixture.h"

#include <QStringList>

namespace salvero {
namespace {

using test::FileBytes;
using test::ReadText;
using test::SourceFile;

QString Released(const QString& script) {
    return ReadText(SourceFile(QStringLiteral("tests/store/released/") + script));
}

QString Built(const QString& script) {
    return ReadText(QDir(QStringLiteral(SALVERO_TEST_SCHEMA_DIR)).filePath(script));
}

// Everything of a database's tables that a stored file depends on, one line per field and per record:
// table, position, name, declared type, NOT NULL, default, primary key; then each table's records.
QStringList Layout(const QString& path) {
    QStringList layout;
    const QVariantList tables =
        test::Sql(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QVariant& table : tables) {
        const QString name = table.toString();
        const QVariantList fields = test::Sql(
            path, QStringLiteral("SELECT cid || '|' || name || '|' || type || '|' || \"notnull\" || '|' || "
                                 "coalesce(dflt_value, 'NULL') || '|' || pk FROM pragma_table_info('%1')")
                      .arg(name));
        for (const QVariant& field : fields)
            layout << name + QLatin1Char('|') + field.toString();
        const QVariantList records = test::Sql(path, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(name));
        layout << name + QStringLiteral(" records ") + records.value(0).toString();
    }
    return layout;
}

// The layout's lines of the fields added since a release made their tables.
QStringList AddedFields(const QStringList& layout) {
    QStringList added;
    for (const TableDeclaration& table : StagingTableDeclarations()) {
        for (const ColumnDeclaration& column : table.columns) {
            if (!column.added)
                continue;
            const QString prefix =
                QString::fromLatin1(table.name.data(), qsizetype(table.name.size())) + QLatin1Char('|');
            const QString name = QLatin1Char('|') +
                                 QString::fromLatin1(column.name.data(), qsizetype(column.name.size())) +
                                 QLatin1Char('|');
            for (const QString& line : layout)
                if (line.startsWith(prefix) && line.contains(name))
                    added << line;
        }
    }
    return added;
}

// Every value of every table, one line per field: table, field, value.
QStringList Values(const QString& path) {
    QStringList values;
    const QVariantList tables =
        test::Sql(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QVariant& table : tables) {
        const QVariantList fields =
            test::Sql(path, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table.toString()));
        for (const QVariant& field : fields) {
            for (const QVariant& value : test::Sql(
                     path,
                     QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(field.toString(), table.toString())))
                values << table.toString() + QLatin1Char('|') + field.toString() + QLatin1Char('|') +
                              value.toString();
        }
    }
    return values;
}

// Gives every field of every table of `path` a value of its own: a text its name, a figure its place.
void FillEveryField(const QString& path) {
    const QVariantList tables =
        test::Sql(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QVariant& table : tables) {
        const QVariantList fields = test::Sql(
            path, QStringLiteral("SELECT name || '|' || type || '|' || cid FROM pragma_table_info('%1')")
                      .arg(table.toString()));
        for (const QVariant& field : fields) {
            const QStringList parts = field.toString().split(QLatin1Char('|'));
            const QString value = parts[1] == QLatin1String("TEXT")
                                      ? QLatin1Char('\'') + parts[0] + QStringLiteral(" kept'")
                                      : parts[2] + QStringLiteral(".5");
            test::Sql(path,
                      QStringLiteral("UPDATE \"%1\" SET \"%2\" = %3").arg(table.toString(), parts[0], value));
        }
    }
}

struct SchemaCase {
    const char* script;
    QString (*current)();
};

class EverySchema : public ::testing::TestWithParam<SchemaCase> {
protected:
    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QTemporaryDir m_dir;
};

TEST_P(EverySchema, TheBuiltScriptIsTheOneTheStoreUses) {
    const QString built = Built(QLatin1String(GetParam().script));
    ASSERT_FALSE(built.isEmpty()) << "the build wrote no " << GetParam().script;
    EXPECT_EQ(built, GetParam().current());
}

TEST_P(EverySchema, MakesTheSameTablesFieldsDefaultsAndRecordsAsTheReleasedScriptAndTheFieldsAddedSince) {
    const QString released = Released(QLatin1String(GetParam().script));
    ASSERT_FALSE(released.isEmpty());
    ASSERT_TRUE(SetUpDatabase(Path("released.mdb"), released));
    ASSERT_TRUE(SetUpDatabase(Path("current.mdb"), Built(QLatin1String(GetParam().script))));
    const QStringList before = Layout(Path("released.mdb"));
    ASSERT_FALSE(before.isEmpty());
    QStringList now = Layout(Path("current.mdb"));
    const QStringList added = AddedFields(now);
    for (const QString& line : added)
        now.removeOne(line);
    EXPECT_EQ(now, before);
}

// A file an earlier release made: the script gives it a new file's layout, keeps every value it holds, and
// run again changes no byte.
TEST_P(EverySchema, RunOnADatabaseOfTheReleasedScriptAddsOnlyTheNewFields) {
    ASSERT_TRUE(SetUpDatabase(Path("old.mdb"), Released(QLatin1String(GetParam().script))));
    FillEveryField(Path("old.mdb"));
    const QStringList valuesBefore = Values(Path("old.mdb"));
    ASSERT_TRUE(SetUpDatabase(Path("new.mdb"), Built(QLatin1String(GetParam().script))));

    const auto brought = SetUpDatabase(Path("old.mdb"), Built(QLatin1String(GetParam().script)));
    ASSERT_TRUE(brought) << DescribeStoreError(brought.Error()).toStdString();
    EXPECT_EQ(brought.Value(), SetupOutcome::Updated);
    EXPECT_EQ(Layout(Path("old.mdb")), Layout(Path("new.mdb")));
    const QStringList valuesAfter = Values(Path("old.mdb"));
    for (const QString& value : valuesBefore)
        EXPECT_TRUE(valuesAfter.contains(value)) << value.toStdString();

    const QByteArray before = FileBytes(Path("old.mdb"));
    ASSERT_TRUE(SetUpDatabase(Path("old.mdb"), Built(QLatin1String(GetParam().script))));
    EXPECT_EQ(FileBytes(Path("old.mdb")), before);
}

INSTANTIATE_TEST_SUITE_P(Databases, EverySchema,
                         ::testing::Values(SchemaCase{"Settings.sql", &SettingsSchemaScript},
                                           SchemaCase{"Crysprin.sql", &StagingSchemaScript}),
                         [](const auto& info) { return std::string(info.param.script).substr(0, 8); });

// Databases an earlier release made, as the program finds them: the settings as they are, the staging
// database brought up by this release's script, as the build and the start-up do.
class ReleasedDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(SetUpDatabase(SettingsPath(), Released(QStringLiteral("Settings.sql"))));
        ASSERT_TRUE(SetUpDatabase(StagingPath(), Released(QStringLiteral("Crysprin.sql"))));
        ASSERT_TRUE(SetUpDatabase(StagingPath(), Built(QStringLiteral("Crysprin.sql"))));
    }
    QString SettingsPath() const { return m_dir.filePath(QStringLiteral("Settings.mdb")); }
    QString StagingPath() const { return m_dir.filePath(QStringLiteral("Crysprin.mdb")); }
    QTemporaryDir m_dir;
};

TEST_F(ReleasedDatabase, TheSettingsStoreReadsAndWritesIt) {
    const auto read = ReadSettings(SettingsPath(), kAllSettingsFields);
    ASSERT_TRUE(read) << DescribeStoreError(read.Error()).toStdString();
    EXPECT_EQ(read.Value(), (Settings{0, 0, 1, 1, 1, 0, 0, 12478}));
    EXPECT_EQ(read.Value(), kNewInstallationSettings);
    ASSERT_TRUE(
        WriteSettings(SettingsPath(), Settings{7.5, 10, 0.75, 2, 1.5, 5, 6, 15000}, kAllSettingsFields));
    EXPECT_EQ(ReadSettings(SettingsPath(), kAllSettingsFields).Value(),
              (Settings{7.5, 10, 0.75, 2, 1.5, 5, 6, 15000}));
}

TEST_F(ReleasedDatabase, TheBatchToolReadsItsSettings) {
    calculators::SettingsInForce settings;
    EXPECT_EQ(settings.values, (std::array<double, 8>{0, 0, 1, 1, 1, 0, 0, 12478}));
    test::Sql(SettingsPath(), QStringLiteral("UPDATE Setup SET PensionCont = 7.5, UIFLimit = 15000"));
    ASSERT_EQ(calculators::ReadSettingsFile(SettingsPath().toStdString(), settings), std::nullopt);
    EXPECT_EQ(settings.values, (std::array<double, 8>{7.5, 0, 1, 1, 1, 0, 0, 15000}));
}

TEST_F(ReleasedDatabase, EveryPrintoutRecordIsWrittenAndReadBack) {
    for (const StagingTable& table : StagingTables()) {
        SCOPED_TRACE(table.name.toStdString());
        std::vector<StagingField> fields;
        for (const StagingColumn& column : table.columns) {
            if (column.type == StagingType::Text)
                fields.push_back({column.name, column.name + QStringLiteral(" text")});
            else
                fields.push_back({column.name, static_cast<double>(fields.size()) + 0.5});
        }
        ASSERT_TRUE(WriteStagingRecord(StagingPath(), table.name, fields));
        const auto record = ReadStagingRecord(StagingPath(), table.name);
        ASSERT_TRUE(record);
        ASSERT_EQ(record.Value().fields.size(), fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const QVariant& stored = record.Value().fields[i].value;
            if (const auto* text = std::get_if<QString>(&fields[i].value))
                EXPECT_EQ(stored.toString(), *text);
            else
                EXPECT_EQ(stored.toDouble(), std::get<double>(fields[i].value));
        }
    }
}

} // namespace
} // namespace salvero
