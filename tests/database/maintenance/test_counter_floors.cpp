// The counter histories of both files start at the highest ids their rows name, at every opening: a deleted
// system, mechanism or part never lends its id to a new one.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Types.h"
#include "platform/windows/ui/TestDialogs.h"
#include "database/RecordHelpers.h"
#include "database/maintenance/CounterFloors.h"
#include "database/maintenance/StructureCheck.h"
#include "MaintenanceFiles.h"
#include "OldSchema.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

struct NumberedFile {
    const char *file;
    const char *script;
    std::span<const database::CounterFloor> (*floors)();
};

const NumberedFile kFiles[] = {
    {"systems.mdb", "systems.sql", database::CatalogCounterFloors},
    {"mech.mdb", "mech.sql", database::ProjectsCounterFloors},
};

bool IsCounter(dao::Database &db, const QString &table, const QString &column)
{
    const dao::TableDef def = db.TableDefinition(table);
    const dao::FieldDef *field = def.Field(column);
    return field && (field->Attributes & dao::FieldAttribute::AutoIncrement);
}

// The id a new row of the floor's table gets: numbered by the table, or taken the way the catalog's
// editors take theirs.
qint64 NextId(dao::Database &db, const database::CounterFloor &floor)
{
    const QString table = QString::fromLatin1(floor.table);
    const QString key = QString::fromLatin1(floor.inUse.front().column);
    if (IsCounter(db, table, key))
        return fixtures::AddRow(db, table, {});
    return database::NextIDValue(db, table, key);
}

class CounterFloors : public ::testing::Test {
protected:
    fixtures::ScopedDataFolder scripts;
    fixtures::ProgramFolder folder{{.open = false}};
    ui::TestDialogs dialogs;
};

// Rows the history never saw (written by the scripts that build a new file, or by the tool that built a
// delivered catalog): each id column of each floor holds a higher id than the one before, the history is
// empty, and then every row holding one is deleted. A file marked as structured already is no exception.
TEST_F(CounterFloors, NoIdARowOfTheFileNamedIsGivenAgain)
{
    dao::Database::KeepCheckRecordsIn(folder.File("records"));
    const auto keepNone = qScopeGuard([] { dao::Database::KeepCheckRecordsIn(QString()); });
    ASSERT_TRUE(database::DatabaseStructureCheck());

    for (const NumberedFile &file : kFiles) {
        std::map<std::string, qint64> highest;
        {
            auto db = dao::Database::Open(folder.File(QString::fromLatin1(file.file)));
            qint64 id = 5000;
            for (const database::CounterFloor &floor : file.floors()) {
                for (const database::IdColumn &where : floor.inUse)
                    fixtures::AddRow(*db, QString::fromLatin1(where.table),
                                     {{QString::fromLatin1(where.column), ++id}});
                highest[floor.table] = id;
                id += 100;
            }
            db->Execute(QStringLiteral("DELETE FROM qv_counters"));
        }
        ASSERT_TRUE(database::DatabaseStructureCheck()) << file.file;

        auto db = dao::Database::Open(folder.File(QString::fromLatin1(file.file)));
        for (const database::CounterFloor &floor : file.floors())
            for (const database::IdColumn &where : floor.inUse)
                db->Execute(QStringLiteral("DELETE FROM %1 WHERE %2 >= 5000").arg(where.table, where.column));
        for (const database::CounterFloor &floor : file.floors())
            EXPECT_GT(NextId(*db, floor), highest[floor.table]) << file.file << ": " << floor.table;
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Every table the schema numbers itself has its floor, in the file its script builds.
TEST_F(CounterFloors, EveryNumberedTableOfTheSchemaHasAFloor)
{
    for (const NumberedFile &file : kFiles) {
        const QString path = folder.File(QStringLiteral("schema-") + QString::fromLatin1(file.file));
        maintenancetest::SchemaScript(maintenancetest::SchemaFile(QString::fromLatin1(file.script))).Build(path);
        auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
        for (const QString &table : db->TableNames()) {
            for (const dao::FieldDef &field : db->TableDefinition(table).Fields) {
                if (!(field.Attributes & dao::FieldAttribute::AutoIncrement))
                    continue;
                const auto floors = file.floors();
                const bool found = std::any_of(floors.begin(), floors.end(), [&](const database::CounterFloor &f) {
                    return table == QLatin1String(f.table) && field.Name == QLatin1String(f.inUse.front().column);
                });
                EXPECT_TRUE(found) << file.file << ": " << table.toStdString() << "." << field.Name.toStdString();
            }
        }
    }
}

// The case as a user meets it: a new program folder, the highest system of the demo catalog deleted in the
// browser, a system added.
TEST(CounterFloorsOfADemoCatalog, TheHighestSystemDeletedLendsNoIdToTheNextOne)
{
    const fixtures::ScopedDataFolder scripts;
    fixtures::ProgramFolder folder{{.demoCatalog = true, .open = false}};
    ui::TestDialogs dialogs;
    ASSERT_TRUE(database::DatabaseStructureCheck());
    auto catalog = dao::Database::Open(folder.File("systems.mdb"));
    auto rs = catalog->OpenRecordset("SELECT max(SystemID) FROM Systems", dao::RecordsetType::Snapshot);
    const qint64 highest = rs->Get(0).toLongLong();
    ASSERT_GT(highest, 0);
    catalog->Execute("DELETE FROM Systems WHERE SystemID = ?", {highest});
    EXPECT_GT(database::NextIDValue(*catalog, "Systems", "SystemID"), highest);
}

// A system deleted while the catalog kept no history, that a mechanism still names: the next system of its
// kind gets a higher id, so the mechanism never names a system it was not sized with. The mechanism's flag
// tells which table the id is of.
TEST(CounterFloorsOfADemoCatalog, ASystemAMechanismNamesLendsNoIdOnceDeleted)
{
    const fixtures::ScopedDataFolder scripts;
    fixtures::ProgramFolder folder{{.demoCatalog = true, .open = false}};
    ui::TestDialogs dialogs;
    ASSERT_TRUE(database::DatabaseStructureCheck());
    for (const database::HeldElsewhere &held : database::CatalogIdsInProjects()) {
        const QString table = QString::fromLatin1(held.table);
        SCOPED_TRACE(table.toStdString());
        qint64 named = 0;
        {
            auto catalog = dao::Database::Open(folder.File("systems.mdb"));
            auto rs = catalog->OpenRecordset(QStringLiteral("SELECT max(SystemID) FROM %1").arg(table),
                                             dao::RecordsetType::Snapshot);
            named = rs->Get(0).toLongLong() + 40; // a system added and deleted before any history was kept
            catalog->Execute(QStringLiteral("DELETE FROM qv_counters"));
            auto mech = dao::Database::Open(folder.File("mech.mdb"));
            fixtures::AddRow(
                *mech, QString::fromLatin1(held.where.table),
                {{QString::fromLatin1(held.where.column), named}, {QString::fromLatin1(held.kindColumn), held.kind}});
        }
        ASSERT_TRUE(database::DatabaseStructureCheck());
        auto catalog = dao::Database::Open(folder.File("systems.mdb"));
        EXPECT_GT(database::NextIDValue(*catalog, table, "SystemID"), named);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
