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

// Every place where a file's rows hold an id of a numbered table, written out here rather than taken from
// the program's lists, so that a place those lists lose fails its own case.
struct IdPlace {
    const char *file;
    const char *table; // the table that gives the id
    const char *key;   // its key
    const char *holder;
    const char *column; // where `holder` rows hold the id
};

const IdPlace kIdPlaces[] = {
    {"systems.mdb", "Systems", "SystemID", "Systems", "SystemID"},
    {"systems.mdb", "Systems", "SystemID", "ContinuousCurves", "SystemID"},
    {"systems.mdb", "Systems", "SystemID", "PeakCurves", "SystemID"},
    {"systems.mdb", "Systems", "SystemID", "AltTempCurves", "SystemID"},
    {"systems.mdb", "StepSystems", "SystemID", "StepSystems", "SystemID"},
    {"systems.mdb", "StepSystems", "SystemID", "StepCurves", "SystemID"},
    {"systems.mdb", "Motors", "lngMotorID", "Motors", "lngMotorID"},
    {"systems.mdb", "StepMotors", "lngMotorID", "StepMotors", "lngMotorID"},
    {"systems.mdb", "Amps", "lngAmpID", "Amps", "lngAmpID"},
    {"systems.mdb", "StepAmps", "lngAmpID", "StepAmps", "lngAmpID"},
    {"systems.mdb", "SystemTypes", "SystemTypeID", "SystemTypes", "SystemTypeID"},
    {"systems.mdb", "StepSystemTypes", "SystemTypeID", "StepSystemTypes", "SystemTypeID"},
    {"systems.mdb", "Actuators", "lngActuatorID", "Actuators", "lngActuatorID"},
    {"systems.mdb", "Slides", "lngSlideID", "Slides", "lngSlideID"},
    {"systems.mdb", "ContinuousCurves", "PointID", "ContinuousCurves", "PointID"},
    {"systems.mdb", "PeakCurves", "PointID", "PeakCurves", "PointID"},
    {"systems.mdb", "StepCurves", "PointID", "StepCurves", "PointID"},
    {"systems.mdb", "AltTempCurves", "PointID", "AltTempCurves", "PointID"},
    {"mech.mdb", "Projects", "ProjectID", "Projects", "ProjectID"},
    {"mech.mdb", "Projects", "ProjectID", "LeadScrews", "ProjectID"},
    {"mech.mdb", "LeadScrews", "MechID", "LeadScrews", "MechID"},
    {"mech.mdb", "LeadScrews", "MechID", "Profiles", "MechID"},
    {"mech.mdb", "LeadScrews", "MechID", "ProfilePoints", "ProfileID"},
    {"mech.mdb", "Cylinders", "lngCylinderID", "Cylinders", "lngCylinderID"},
    {"mech.mdb", "Coupling1", "lngCylinderID", "Coupling1", "lngCylinderID"},
    {"mech.mdb", "Coupling2", "lngCylinderID", "Coupling2", "lngCylinderID"},
    {"mech.mdb", "Discs", "lngCylinderID", "Discs", "lngCylinderID"},
    {"mech.mdb", "ConveyorRolls", "lngCylinderID", "ConveyorRolls", "lngCylinderID"},
    {"mech.mdb", "Pinions", "lngCylinderID", "Pinions", "lngCylinderID"},
    {"mech.mdb", "DriveRolls", "lngCylinderID", "DriveRolls", "lngCylinderID"},
    {"mech.mdb", "DrivenRolls", "lngCylinderID", "DrivenRolls", "lngCylinderID"},
    {"mech.mdb", "Type1Rolls", "lngCylinderID", "Type1Rolls", "lngCylinderID"},
    {"mech.mdb", "Type2Rolls", "lngCylinderID", "Type2Rolls", "lngCylinderID"},
    {"mech.mdb", "Reducer1", "lngReducerID", "Reducer1", "lngReducerID"},
    {"mech.mdb", "Reducer2", "lngReducerID", "Reducer2", "lngReducerID"},
};

bool IsCounter(dao::Database &db, const QString &table, const QString &column)
{
    const dao::TableDef def = db.TableDefinition(table);
    const dao::FieldDef *field = def.Field(column);
    return field && (field->Attributes & dao::FieldAttribute::AutoIncrement);
}

// The id a new row of the table gets: numbered by the table, or taken the way the catalog's editors take
// theirs.
qint64 NextId(dao::Database &db, const QString &table, const QString &key)
{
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

// A row the history never saw (written by the scripts that build a new file, by the tool that built a
// delivered catalog, by another program) holds an id in one place, the history is empty, and once the file
// has been opened the row is deleted: the table's next row gets a higher id. A file marked as structured
// already is no exception.
TEST_F(CounterFloors, NoIdARowOfTheFileNamedIsGivenAgain)
{
    dao::Database::KeepCheckRecordsIn(folder.File("records"));
    const auto keepNone = qScopeGuard([] { dao::Database::KeepCheckRecordsIn(QString()); });
    ASSERT_TRUE(database::DatabaseStructureCheck());

    qint64 id = 5000;
    for (const IdPlace &place : kIdPlaces) {
        SCOPED_TRACE(QStringLiteral("%1: %2.%3 names %4")
                         .arg(place.file, place.holder, place.column, place.table)
                         .toStdString());
        const QString file = folder.File(QString::fromLatin1(place.file));
        id += 100;
        {
            auto db = dao::Database::Open(file);
            fixtures::AddRow(*db, QString::fromLatin1(place.holder), {{QString::fromLatin1(place.column), id}});
            db->Execute(QStringLiteral("DELETE FROM qv_counters"));
        }
        ASSERT_TRUE(database::DatabaseStructureCheck());

        auto db = dao::Database::Open(file);
        db->Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(place.holder, place.column), {id});
        EXPECT_GT(NextId(*db, QString::fromLatin1(place.table), QString::fromLatin1(place.key)), id);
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
// tells which table the id is of; a mechanism without it (Null: imported from an older file), and a projects
// file older than the flag, count it for both.
TEST(CounterFloorsOfADemoCatalog, ASystemAMechanismNamesLendsNoIdOnceDeleted)
{
    const fixtures::ScopedDataFolder scripts;
    fixtures::ProgramFolder folder{{.demoCatalog = true, .open = false}};
    ui::TestDialogs dialogs;
    ASSERT_TRUE(database::DatabaseStructureCheck());
    enum class Flag { Servo, Stepper, Null, NoColumn };
    const struct {
        const char *name;
        Flag flag;
        std::vector<const char *> tables;
    } cases[] = {
        {"a servo system", Flag::Servo, {"Systems"}},
        {"a step system", Flag::Stepper, {"StepSystems"}},
        {"a mechanism without the stepper flag", Flag::Null, {"Systems", "StepSystems"}},
        {"a projects file without the stepper flag", Flag::NoColumn, {"Systems", "StepSystems"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qint64 named = 0;
        {
            auto catalog = dao::Database::Open(folder.File("systems.mdb"));
            auto rs = catalog->OpenRecordset(
                "SELECT max((SELECT max(SystemID) FROM Systems), (SELECT max(SystemID) FROM StepSystems))",
                dao::RecordsetType::Snapshot);
            named = rs->Get(0).toLongLong() + 40; // a system added and deleted before any history was kept
            catalog->Execute(QStringLiteral("DELETE FROM qv_counters"));
            auto mech = dao::Database::Open(folder.File("mech.mdb"));
            mech->Execute("DELETE FROM LeadScrews");
            QVariantMap row{{"SelectedSystem", named}};
            if (c.flag == Flag::Servo || c.flag == Flag::Stepper)
                row.insert("SavedSystemIsStepper", c.flag == Flag::Stepper);
            if (c.flag == Flag::NoColumn)
                mech->Execute("ALTER TABLE LeadScrews DROP COLUMN SavedSystemIsStepper");
            fixtures::AddRow(*mech, "LeadScrews", row);
        }
        ASSERT_TRUE(database::DatabaseStructureCheck());
        auto catalog = dao::Database::Open(folder.File("systems.mdb"));
        for (const char *table : c.tables)
            EXPECT_GT(database::NextIDValue(*catalog, table, "SystemID"), named) << table;
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
