// Bringing older catalog and projects files to the present structure in place.
#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/maintenance/StructureCheck.h"
#include "MaintenanceFiles.h"
#include "OldSchema.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using maintenancetest::Content;
using fixtures::LineChanges;
using maintenancetest::FieldNames;
using maintenancetest::SchemaFile;
using maintenancetest::SchemaScript;

// The fields of the present schema that an older file lacks, by table.
const std::map<QString, QStringList> kAddedFields = {
    {"Motors", {"strMagnetWay"}},
    {"Systems",
     {"logPush", "logActive", "logLegacy", "logObsolete", "sngRatioTeqm", "sngTeqmRequired", "lngActuatorID",
      "logMeets1MInches", "lngSlideID"}},
    {"StepSystems", {"logPush", "logActive", "logLegacy", "logObsolete"}},
    {"SystemTypes",
     {"logActuatorSystem", "logSlideSystem", "logRodlessSystem", "logPush", "logActive", "logLegacy", "logObsolete",
      "logQTW", "logQTV"}},
    {"StepSystemTypes",
     {"logActuatorSystem", "logSlideSystem", "logRodlessSystem", "logPush", "logActive", "logLegacy", "logObsolete",
      "logQTW", "logQTV"}},
    {"LeadScrews",
     {"logIgnoreDuviriProfile", "logBearingSupported", "logBrakeDuringDwell", "FailSafeType", "StepVoltageFilterActive",
      "StepVoltageFilter", "NEMAFrameFilterActive", "NEMAFrameFilter", "sngNFAdd", "strNFAddUnits", "sngEdg",
      "sngStroke", "strStrokeUnits", "logLimitSW", "logTrunion", "strOptionsState", "DriveModeFilterActive",
      "DriveModeFilter", "SavedSystemIsStepper"}},
    {"Profiles", {"logDefinedByDutyCycle", "sngDutyCycle"}},
    {"ProfilePoints", {"sngLoadTorqueValue", "strLoadTorqueValueUnits"}},
};

const QStringList kActuatorFields = {
    "lngActuatorID", "strModelNumber", "sngActuatorPeakForce", "sngActuatorContinuousForce", "sngActuatorMaxSpeed",
    "strScrewType", "sngActDuty", "sngLead", "sngRatio", "sngActMinLength", "sngActMaxLength", "sngActIncrLength",
    "strActSealingStandard", "strActSealingOption", "sngBaseLength", "sngIncrementalLength", "sngActuatorWidth",
    "sngActuatorHeight", "sngBaseWeight", "sngIncrementalWeight", "sngRootDia", "sngOALAdd", "sngThreadLengthAdd",
    "sngBaseModelJ", "sngStrokeJAdder", "sngLoadJAdder", "sngCriticalNFactor", "sngFixSFactor", "sngPivotEndFactor",
    "sngLimitSWAdder", "logCustomMode",
    // added to the created table
    "sngTqFrict", "sngEffScrew", "sngMaxTorque", "sngThrustLimit", "sngEffReducer", "strMotorMount", "strFrameType",
    "sngThrustDerate", "sng25kmLoad", "sngTqCoeff", "sngTqExp", "sngActuatorMaxSpeed_120V", "sngActuatorMaxSpeed_240V",
    "sngActuatorMaxSpeed_400V", "sngActuatorMaxSpeed_480V"};

const QStringList kSlideFields = {"lngSlideID",
                                  "strModelNumber",
                                  "logCustomMode",
                                  "sngSlidePeakForce",
                                  "sngSlideContinuousForce",
                                  "sngSlideMaxSpeed",
                                  "strScrewType",
                                  "sngSlideDuty",
                                  "sngLead",
                                  "sngRatio",
                                  "sngSlideMinLength",
                                  "sngSlideMaxLength",
                                  "sngSlideIncrLength",
                                  "strSlideSealingStd",
                                  "strSlideSealingOption",
                                  "sngBaseLength",
                                  "sngIncrementalLength",
                                  "sngSlideWidth",
                                  "sngSlideHeight",
                                  "sngBaseWeight",
                                  "sngIncrementalWeight",
                                  "sngRootDia",
                                  "sngOALAdd",
                                  "sngThreadLengthAdd",
                                  "sngBaseModelJ",
                                  "sngStrokeJAdder",
                                  "sngLoadJAdder",
                                  "sngCriticalNFactor",
                                  "sngFixSFactor",
                                  "sngPivotEndFactor",
                                  "sngLimitSWAdder",
                                  "sngTqFrict",
                                  "sngEffReducer",
                                  "sngThrustDerate",
                                  "sng25kmLoad",
                                  "sngTqCoeff",
                                  "sngTqExp",
                                  "sngSlideMaxSpeed_120V",
                                  "sngSlideMaxSpeed_240V",
                                  "sngSlideMaxSpeed_400V",
                                  "sngSlideMaxSpeed_480V",
                                  "strMotorMount",
                                  "sngStrokeLimit",
                                  "sngStrokeDBAdder",
                                  "sngThrustLimit",
                                  "strFrameType",
                                  "sngMaxTorque"};

const QStringList kAltTempFields = {"SystemID",       "sngTorque",     "sngSpeed", "PointID",
                                    "sngTorqueUnits", "sngSpeedUnits", "AltTemp"};

const QStringList kIndStdValues = {"UL-1004", "0012", "CE 60034-1", ""};
const QStringList kVoltages = {"24 Vdc", "0048", "100 Vdc or le", ""};

SchemaScript OldCatalog()
{
    SchemaScript s(SchemaFile(QStringLiteral("systems.sql")));
    s.DropTable("Actuators").DropTable("Slides").DropTable("AltTempCurves");
    for (const auto &[table, fields] : kAddedFields)
        if (table == "Motors" || table.contains("System"))
            for (const QString &f : fields)
                s.DropColumn(table, f);
    s.SetColumnType("Motors", "strIndStd", "TEXT(10)");
    s.AddColumn("Motors", "sngTc60Deg", "SINGLE");
    return s;
}

SchemaScript OldProjects()
{
    SchemaScript s(SchemaFile(QStringLiteral("mech.sql")));
    for (const auto &[table, fields] : kAddedFields)
        if (table == "LeadScrews" || table.startsWith("Profile"))
            for (const QString &f : fields)
                s.DropColumn(table, f);
    s.SetColumnType("LeadScrews", "VoltagesToShow", "TEXT(13)");
    return s;
}

const dao::FieldDef *FieldOf(const QString &path, const QString &table, const QString &field, dao::TableDef &holder)
{
    auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
    holder = db->TableDefinition(table);
    return holder.Field(field);
}

QStringList Column(const QString &path, const QString &table, const QString &field)
{
    auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(field, table, "rowid"),
                                dao::RecordsetType::Snapshot);
    QStringList out;
    for (; rs->RecordCount() > 0 && !rs->Eof(); rs->MoveNext())
        out << (dao::IsNull(rs->Get(0)) ? QStringLiteral("<null>") : rs->Get(0).toString());
    return out;
}

// A program folder whose two files are replaced by ones built from the given scripts.
class StructureCheck : public ::testing::Test {
protected:
    QString Systems() const { return folder.File("systems.mdb"); }
    QString Mech() const { return folder.File("mech.mdb"); }

    void Install(const SchemaScript *catalog, const SchemaScript *projects)
    {
        if (catalog) {
            QFile::remove(Systems());
            catalog->Build(Systems());
        }
        if (projects) {
            QFile::remove(Mech());
            projects->Build(Mech());
        }
    }

    void AddValues()
    {
        auto systems = dao::Database::Open(Systems());
        for (int i = 0; i < kIndStdValues.size(); ++i)
            fixtures::AddRow(*systems, "Motors", {{"lngMotorID", i + 1}, {"strIndStd", kIndStdValues[i]}});
        auto mech = dao::Database::Open(Mech());
        for (const QString &v : kVoltages)
            fixtures::AddRow(*mech, "LeadScrews", {{"MechName", "M"}, {"VoltagesToShow", v}});
    }

    // Schema scripts that give no table: the check adds no column of its own to the files these tests
    // build; the test of that step uses the program's own scripts.
    static QString EmptySchemaFolder(const QTemporaryDir &dir)
    {
        QDir().mkpath(dir.filePath(QStringLiteral("schema")));
        for (const char *script : {"schema/systems.sql", "schema/mech.sql"}) {
            QFile file(dir.filePath(QLatin1String(script)));
            if (file.open(QIODevice::WriteOnly))
                file.write("-- no tables\n");
        }
        return dir.path();
    }

    QTemporaryDir emptySchema;
    fixtures::ScopedDataFolder data{EmptySchemaFolder(emptySchema)};
    fixtures::ProgramFolder folder{{.open = false}};
    ui::TestDialogs dialogs;
};

TEST_F(StructureCheck, OlderFilesReachThePresentStructureAndASecondRunChangesNothing)
{
    const SchemaScript catalog = OldCatalog();
    const SchemaScript projects = OldProjects();
    Install(&catalog, &projects);
    AddValues();

    ASSERT_TRUE(database::DatabaseStructureCheck());
    EXPECT_TRUE(dialogs.Shown().empty());

    // Tables created, with their fields in order.
    EXPECT_EQ(FieldNames(Systems(), "Actuators"), kActuatorFields);
    EXPECT_EQ(FieldNames(Systems(), "Slides"), kSlideFields);
    EXPECT_EQ(FieldNames(Systems(), "AltTempCurves"), kAltTempFields);
    dao::TableDef def;
    FieldOf(Systems(), "AltTempCurves", "SystemID", def);
    ASSERT_EQ(def.Indexes.size(), 2);
    for (const dao::IndexDef &index : def.Indexes) {
        EXPECT_EQ(index.Fields, QStringList{index.Name});
        EXPECT_EQ(index.Unique, index.Name == "PointID") << index.Name.toStdString();
    }
    // The id indexes of the new tables are unique, as the schema has them.
    for (const char *table : {"Actuators", "Slides"}) {
        FieldOf(Systems(), table, "lngSlideID", def);
        ASSERT_EQ(def.Indexes.size(), 1) << table;
        EXPECT_TRUE(def.Indexes[0].Unique) << table;
    }
    for (const char *field :
         {"strScrewType", "strActSealingStandard", "strActSealingOption", "strMotorMount", "strFrameType"})
        EXPECT_TRUE(FieldOf(Systems(), "Actuators", field, def)->AllowZeroLength) << field;
    EXPECT_FALSE(FieldOf(Systems(), "Actuators", "strModelNumber", def)->AllowZeroLength);
    {
        auto db = dao::Database::Open(Systems());
        EXPECT_EQ(fixtures::AddRow(*db, "Actuators", {{"strModelNumber", "EC-1"}}), 1) << "the table numbers its rows";
    }

    // Every field the older files lacked, with the present type and width.
    const QString present = folder.File("present.mdb");
    SchemaScript(SchemaFile("systems.sql")).Build(present);
    const QString presentMech = folder.File("present-mech.mdb");
    SchemaScript(SchemaFile("mech.sql")).Build(presentMech);
    for (const auto &[table, fields] : kAddedFields) {
        const bool catalogTable = table == "Motors" || table.contains("System");
        for (const QString &field : fields) {
            dao::TableDef upgraded, wanted;
            const dao::FieldDef *got = FieldOf(catalogTable ? Systems() : Mech(), table, field, upgraded);
            const dao::FieldDef *want = FieldOf(catalogTable ? present : presentMech, table, field, wanted);
            ASSERT_TRUE(got) << (table + "." + field).toStdString();
            EXPECT_EQ(got->Type, want->Type) << (table + "." + field).toStdString();
            EXPECT_EQ(got->Size, want->Size) << (table + "." + field).toStdString();
        }
    }

    // Widths changed with the values kept, the field re-created last, the temporary field gone.
    EXPECT_EQ(FieldOf(Systems(), "Motors", "strIndStd", def)->Size, 30);
    EXPECT_EQ(FieldNames(Systems(), "Motors").last(), "strIndStd");
    EXPECT_FALSE(FieldNames(Systems(), "Motors").contains("strTempIndStd"));
    EXPECT_EQ(Column(Systems(), "Motors", "strIndStd"), kIndStdValues);
    EXPECT_EQ(FieldOf(Systems(), "Amps", "strDriveType", def)->Size, 2);
    const dao::FieldDef *voltages = FieldOf(Mech(), "LeadScrews", "VoltagesToShow", def);
    EXPECT_EQ(voltages->Size, 15);
    EXPECT_TRUE(voltages->AllowZeroLength);
    const QStringList mechFields = FieldNames(Mech(), "LeadScrews");
    EXPECT_EQ(mechFields.indexOf("VoltagesToShow"), mechFields.indexOf("StepVoltageFilterActive") - 1)
        << "re-created at the end of the table at that moment";
    EXPECT_FALSE(mechFields.contains("TempVoltagesToShow"));
    EXPECT_EQ(Column(Mech(), "LeadScrews", "VoltagesToShow"), kVoltages);

    // Both files closed: another handle can hold them alone.
    EXPECT_NO_THROW(dao::Database::Open(Systems(), dao::OpenMode::Exclusive));
    EXPECT_NO_THROW(dao::Database::Open(Mech(), dao::OpenMode::Exclusive));

    const QStringList catalogAfter = Content(Systems());
    const QStringList projectsAfter = Content(Mech());
    EXPECT_TRUE(database::DatabaseStructureCheck());
    EXPECT_EQ(LineChanges(catalogAfter, Content(Systems())), "");
    EXPECT_EQ(LineChanges(projectsAfter, Content(Mech())), "");
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Our own files hold every table and field already. The first check only records the zero-length flags
// of the fields an older program let accept empty text; from then on it writes nothing at all.
TEST_F(StructureCheck, PresentFilesKeepTheirStructureAndRows)
{
    const QStringList catalogBefore = Content(Systems(), false);
    const QStringList projectsBefore = Content(Mech(), false);
    EXPECT_TRUE(database::DatabaseStructureCheck());
    EXPECT_EQ(LineChanges(catalogBefore, Content(Systems(), false)), "");
    EXPECT_EQ(LineChanges(projectsBefore, Content(Mech(), false)), "");

    const QByteArray catalogFile = maintenancetest::Bytes(Systems());
    const QByteArray projectsFile = maintenancetest::Bytes(Mech());
    EXPECT_TRUE(database::DatabaseStructureCheck());
    EXPECT_TRUE(maintenancetest::Bytes(Systems()) == catalogFile);
    EXPECT_TRUE(maintenancetest::Bytes(Mech()) == projectsFile);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A file without the program's core tables (an empty file, another program's database), or one that lost one
// of them, is told plainly and not written into: the check would otherwise make it a half-built catalog or
// hide the loss behind an empty table.
TEST_F(StructureCheck, AFileWithoutACoreTableIsToldPlainlyAndNotWritten)
{
    struct Case {
        const char *name;
        std::function<void(const QString &systems, const QString &mech)> arrange;
        const char *says;
        bool catalogStageRuns;
    };
    const Case cases[] = {
        {"catalog without Systems",
         [](const QString &systems, const QString &) { OldCatalog().DropTable("Systems").Build(systems); },
         "is damaged: its table 'Systems' is missing", false},
        {"catalog of zero bytes",
         [](const QString &systems, const QString &) {
             QFile(systems).open(QIODevice::WriteOnly | QIODevice::Truncate);
         },
         "is not a database of Quarveltonix", false},
        {"projects without LeadScrews",
         [](const QString &systems, const QString &mech) {
             OldCatalog().Build(systems);
             QFile::remove(mech);
             OldProjects().DropTable("LeadScrews").Build(mech);
         },
         "is damaged: its table 'LeadScrews' is missing", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Systems());
        QFile::remove(Mech());
        SchemaScript(SchemaFile("mech.sql")).Build(Mech());
        c.arrange(Systems(), Mech());
        const QByteArray catalogBefore = maintenancetest::Bytes(Systems());
        const QByteArray projectsBefore = maintenancetest::Bytes(Mech());
        ui::TestDialogs boxes;
        boxes.QueueAnswer(ui::Answer::OK);

        EXPECT_FALSE(database::DatabaseStructureCheck(texts::ShowNotice));

        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_TRUE(boxes.Shown()[0].text.contains(c.says)) << boxes.Shown()[0].text.toStdString();
        EXPECT_TRUE(maintenancetest::Bytes(Mech()) == projectsBefore);
        if (c.catalogStageRuns) {
            EXPECT_EQ(FieldNames(Systems(), "Actuators"), kActuatorFields) << "the catalog stage completed";
        } else {
            EXPECT_TRUE(maintenancetest::Bytes(Systems()) == catalogBefore);
        }
        EXPECT_NO_THROW(dao::Database::Open(Systems(), dao::OpenMode::Exclusive));
        EXPECT_NO_THROW(dao::Database::Open(Mech(), dao::OpenMode::Exclusive));
    }
}

// Each stage is one transaction: wherever the disk fills up during it, its file is as it was before or
// fully upgraded, never half-way. A catalog stage that completed stays when the projects stage stops.
TEST_F(StructureCheck, AStageThatStopsPartWayLeavesItsFileAsItWas)
{
    fixtures::EngineFaults faults;
    const SchemaScript catalog = OldCatalog();
    const SchemaScript projects = OldProjects();
    Install(&catalog, &projects);
    AddValues();
    const QStringList catalogBefore = Content(Systems());
    const QStringList projectsBefore = Content(Mech());
    ASSERT_TRUE(database::DatabaseStructureCheck());
    const QStringList catalogAfter = Content(Systems());

    for (const bool catalogFull : {true, false}) {
        int failures = 0;
        for (int writesLeft = 0; writesLeft < 100000; writesLeft += 1 + writesLeft / 3) {
            SCOPED_TRACE(QStringLiteral("%1: the disk full after %2 writes")
                             .arg(catalogFull ? "catalog" : "projects")
                             .arg(writesLeft)
                             .toStdString());
            Install(&catalog, &projects);
            AddValues();
            bool done = false;
            std::vector<ui::ShownBox> told;
            {
                ui::ScriptedDialogs boxes; // a stop is told in a message box, closed here
                faults.DiskFullAtWrite(catalogFull ? Systems() : Mech(), writesLeft);
                done = database::DatabaseStructureCheck(texts::ShowNotice);
                faults.Clear();
                told = boxes.Shown();
            }
            if (done)
                break;
            ++failures;
            // One plain message, which says the file is as it was; never the error report.
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].kind, ui::BoxKind::Message);
            EXPECT_TRUE(told[0].text.contains(
                texts::RefusalCauseText({errors::RefusalCause::DiskFull, catalogFull ? Systems() : Mech()})))
                << told[0].text.toStdString();
            EXPECT_TRUE(told[0].text.contains("nothing was lost")) << told[0].text.toStdString();
            // A change cut off while the file was written is undone by the next opening for writing, as
            // at the program's next start; only then is the file read.
            dao::Database::Open(Systems());
            dao::Database::Open(Mech());
            EXPECT_EQ(LineChanges(catalogFull ? catalogBefore : catalogAfter, Content(Systems())), "");
            EXPECT_EQ(LineChanges(projectsBefore, Content(Mech())), "");
        }
        EXPECT_GT(failures, 3);
    }
}

TEST_F(StructureCheck, CatalogHeldByAnotherHandleIsReportedAndLeftAlone)
{
    const SchemaScript catalog = OldCatalog();
    Install(&catalog, nullptr);
    const QStringList before = Content(Systems());
    auto other = dao::Database::Open(Systems());
    dialogs.QueueAnswer(ui::Answer::OK);

    EXPECT_FALSE(database::DatabaseStructureCheck(texts::ShowNotice));

    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.contains("could not bring the database"))
        << dialogs.Shown()[0].text.toStdString();
    other->Close();
    EXPECT_EQ(LineChanges(before, Content(Systems())), "");
}

// A later start finds both files marked as brought to the present structure by this program and does not go
// through them again; a file whose structure changed since (another program removed a column) is gone through
// and mended, and a file still held by another program is reported as before.
TEST_F(StructureCheck, AMarkedFileIsGoneThroughAgainOnlyWhenItsStructureChanged)
{
    dao::Database::KeepCheckRecordsIn(folder.File("records"));
    const auto keepNone = qScopeGuard([] { dao::Database::KeepCheckRecordsIn(QString()); });
    const SchemaScript catalog = OldCatalog();
    const SchemaScript projects = OldProjects();
    Install(&catalog, &projects);
    ASSERT_TRUE(database::DatabaseStructureCheck());
    EXPECT_EQ(QDir(folder.File("records")).entryList({"*.structure"}, QDir::Files).size(), 2);

    const QByteArray catalogFile = maintenancetest::Bytes(Systems());
    EXPECT_TRUE(database::DatabaseStructureCheck());
    EXPECT_TRUE(maintenancetest::Bytes(Systems()) == catalogFile);

    dao::Database::Open(Mech())->Execute(QStringLiteral("ALTER TABLE LeadScrews DROP COLUMN sngStroke"));
    ASSERT_FALSE(FieldNames(Mech(), "LeadScrews").contains("sngStroke"));
    EXPECT_TRUE(database::DatabaseStructureCheck());
    EXPECT_TRUE(FieldNames(Mech(), "LeadScrews").contains("sngStroke"));
    EXPECT_TRUE(dialogs.Shown().empty());

    auto other = dao::Database::Open(Systems());
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(database::DatabaseStructureCheck(texts::ShowNotice));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
}

// An earlier version's curve stamp: a table whose one row triggers on the curve tables set anew, and a file of
// converted curves beside the catalog. Left in place, each trigger writes the stamp at every curve write, or
// makes the write fail when the table was dropped without them (by a tool, or in a copy). The check takes
// out the triggers, the table and the file, and leaves every other trigger.
TEST_F(StructureCheck, AnEarlierVersionsCurveStampIsTakenOut)
{
    const auto triggers = [this] {
        auto systems = dao::Database::Open(Systems());
        auto rs = systems->OpenRecordset(
            QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'trigger' ORDER BY name"),
            dao::RecordsetType::Snapshot);
        QStringList names;
        for (; !rs->Eof(); rs->MoveNext())
            names << rs->Get(0).toString();
        return names;
    };
    struct Case {
        const char *name;
        bool tableDropped; // the triggers left without their table
    };
    const Case cases[] = {{"the stamp with its triggers", false}, {"the triggers without their table", true}};
    const QString curvesFile = Systems() + QStringLiteral(".curves");
    {
        auto systems = dao::Database::Open(Systems());
        fixtures::AddRow(*systems, "PeakCurves", {{"SystemID", 1}, {"PointID", 1}, {"sngTorque", 1.0}});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto systems = dao::Database::Open(Systems());
            systems->Execute(QStringLiteral("CREATE TABLE QvCurveStamp (stamp INTEGER)"));
            systems->Execute(QStringLiteral("INSERT INTO QvCurveStamp (stamp) VALUES (random())"));
            for (const char *table : {"PeakCurves", "ContinuousCurves"})
                systems->Execute(QStringLiteral("CREATE TRIGGER qv_curve_stamp_%1_update AFTER UPDATE ON \"%1\" "
                                                "BEGIN UPDATE QvCurveStamp SET stamp = random(); END")
                                     .arg(QLatin1String(table)));
            systems->Execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS other_update AFTER UPDATE ON Motors "
                                            "BEGIN SELECT 1; END"));
            if (c.tableDropped) {
                systems->Execute(QStringLiteral("DROP TABLE QvCurveStamp"));
                EXPECT_THROW(systems->Execute(QStringLiteral("UPDATE PeakCurves SET sngTorque = 2")), errors::AppError);
            }
        }
        QFile file(curvesFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("QVCURVES");
        file.close();

        EXPECT_TRUE(database::DatabaseStructureCheck());
        EXPECT_EQ(triggers(), QStringList{QStringLiteral("other_update")});
        auto systems = dao::Database::Open(Systems());
        EXPECT_FALSE(systems->HasTable(QStringLiteral("QvCurveStamp")));
        EXPECT_NO_THROW(systems->Execute(QStringLiteral("UPDATE PeakCurves SET sngTorque = 2")));
        EXPECT_FALSE(QFile::exists(curvesFile));
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// An earlier program could stop a width change half-way; the values then sit in the temporary field.
// The next check finishes the change without losing them, wherever it had stopped.
TEST_F(StructureCheck, WidthChangeStoppedHalfWayIsFinishedWithTheValues)
{
    struct Case {
        const char *name;
        const char *fieldType; // nullptr: the field was removed
        bool valuesInField;    // else in the temporary field
    };
    const Case cases[] = {
        {"stopped after removing the field", nullptr, false},
        {"stopped after adding the temporary field", "TEXT(10)", true},
        {"stopped after adding the field again", "TEXT(30)", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SchemaScript catalog(SchemaFile("systems.sql"));
        if (c.fieldType)
            catalog.SetColumnType("Motors", "strIndStd", c.fieldType);
        else
            catalog.DropColumn("Motors", "strIndStd");
        catalog.AddColumn("Motors", "strTempIndStd", "TEXT(10) COLLATE NOCASE");
        Install(&catalog, nullptr);
        {
            auto db = dao::Database::Open(Systems());
            for (int i = 0; i < kIndStdValues.size(); ++i)
                fixtures::AddRow(
                    *db, "Motors",
                    {{"lngMotorID", i + 1}, {c.valuesInField ? "strIndStd" : "strTempIndStd", kIndStdValues[i]}});
        }

        EXPECT_TRUE(database::DatabaseStructureCheck());

        dao::TableDef def;
        ASSERT_TRUE(FieldOf(Systems(), "Motors", "strIndStd", def));
        EXPECT_EQ(def.Field("strIndStd")->Size, 30);
        EXPECT_FALSE(def.Field("strTempIndStd"));
        EXPECT_EQ(Column(Systems(), "Motors", "strIndStd"), kIndStdValues);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A column of the program's own schema that a file lacks (taken out by another tool or by hand): the
// check adds it with the schema's type and width, so that the first save does not fail. A key column,
// which cannot be added, is named with its file, and that file is not written.
TEST_F(StructureCheck, AColumnOfTheProgramsSchemaThatAFileLacksIsAddedOrNamed)
{
    const fixtures::ScopedDataFolder programScripts;
    SchemaScript catalog(SchemaFile("systems.sql"));
    catalog.DropColumn("Motors", "sngJm").DropColumn("Motors", "strMType");
    SchemaScript projects(SchemaFile("mech.sql"));
    projects.DropColumn("LeadScrews", "sngLead");
    Install(&catalog, &projects);

    ASSERT_TRUE(database::DatabaseStructureCheck());
    EXPECT_TRUE(dialogs.Shown().empty());
    dao::TableDef def;
    const struct {
        QString path;
        const char *table;
        const char *field;
        int type;
        int size;
    } added[] = {
        {Systems(), "Motors", "sngJm", dao::FieldType::Single, 0},
        {Systems(), "Motors", "strMType", dao::FieldType::Text, 20},
        {Mech(), "LeadScrews", "sngLead", dao::FieldType::Single, 0},
    };
    for (const auto &a : added) {
        const dao::FieldDef *field = FieldOf(a.path, a.table, a.field, def);
        ASSERT_TRUE(field) << a.table << "." << a.field;
        EXPECT_EQ(field->Type, a.type) << a.field;
        EXPECT_EQ(field->Size, a.size) << a.field;
    }
    {
        auto db = dao::Database::Open(Systems());
        EXPECT_NO_THROW(fixtures::AddRow(*db, "Motors", {{"lngMotorID", 1}, {"sngJm", 0.5}, {"strMType", "Linear"}}));
    }
    // Nothing more to add: once the counter history knows the motor's id, a check writes nothing.
    ASSERT_TRUE(database::DatabaseStructureCheck());
    const QByteArray catalogFile = maintenancetest::Bytes(Systems());
    EXPECT_TRUE(database::DatabaseStructureCheck());
    EXPECT_TRUE(maintenancetest::Bytes(Systems()) == catalogFile);

    // A key column taken out.
    {
        auto db = dao::Database::Open(Systems());
        db->Execute("DROP INDEX \"Motors.MotorID\"");
        db->Execute("ALTER TABLE Motors DROP COLUMN lngMotorID");
    }
    const QByteArray withoutKey = maintenancetest::Bytes(Systems());
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(database::DatabaseStructureCheck(texts::ShowNotice));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    for (const QString &named : {QStringLiteral("is damaged"), QStringLiteral("'Motors'"),
                                 QStringLiteral("'lngMotorID'"), QDir::toNativeSeparators(Systems())})
        EXPECT_TRUE(dialogs.Shown()[0].text.contains(named)) << dialogs.Shown()[0].text.toStdString();
    EXPECT_TRUE(maintenancetest::Bytes(Systems()) == withoutKey);
}

// Every table (but the core ones, without which a file is not taken for one of ours) and every index of the
// program's schema, taken out by another tool or by hand: the check makes them again as the schema has them,
// so that the lookups by them work and saves into them do not fail; the id indexes of the tables the catalog
// stage makes as for an older catalog are unique too. A unique index over rows that already hold a key twice
// is made without its uniqueness: the rows stay. The catalog tables made again empty are told once.
TEST_F(StructureCheck, TablesAndIndexesThatAFileLacksAreMadeAsTheSchemaHasThem)
{
    const fixtures::ScopedDataFolder programScripts;
    const QStringList core = {"Systems",     "StepSystems",     "Motors",   "Amps",
                              "SystemTypes", "StepSystemTypes", "Projects", "LeadScrews"};
    const struct {
        QString path;
        const char *script;
        const char *changes;
    } files[] = {{Systems(), "systems.sql", ""},
                 {Mech(), "mech.sql", "+   index Primary (MechID) unique 0\n-   index Primary (MechID) unique 1"}};
    int dropped = 0;
    for (const auto &file : files) {
        auto db = dao::Database::Open(file.path);
        auto rs = db->OpenRecordset("SELECT type, name, tbl_name FROM sqlite_schema WHERE sql IS NOT NULL AND "
                                    "tbl_name NOT LIKE 'qv\\_%' ESCAPE '\\' ORDER BY type",
                                    dao::RecordsetType::Snapshot);
        QStringList statements;
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString name = rs->Get(1).toString();
            if (rs->Get(0).toString() == "index")
                statements << QStringLiteral("DROP INDEX \"%1\"").arg(name);
            else if (!core.contains(name, Qt::CaseInsensitive))
                statements << QStringLiteral("DROP TABLE \"%1\"").arg(name);
        }
        rs->Close();
        for (const QString &statement : statements)
            db->Execute(statement);
        dropped += statements.size();
    }
    ASSERT_GT(dropped, 60);
    {
        // Two rows with one key under an index that was unique.
        auto db = dao::Database::Open(Mech());
        fixtures::AddRow(*db, "LeadScrews", {{"MechID", 7}, {"MechName", "first"}});
        fixtures::AddRow(*db, "LeadScrews", {{"MechID", 7}, {"MechName", "second"}});
    }

    dialogs.QueueAnswer(ui::Answer::OK);
    ASSERT_TRUE(database::DatabaseStructureCheck(texts::ShowNotice));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    for (const char *table : {"'Conversions'", "'UnitTypes'", "'PeakCurves'", "'StepMotors'"})
        EXPECT_TRUE(dialogs.Shown()[0].text.contains(table)) << dialogs.Shown()[0].text.toStdString();
    EXPECT_FALSE(dialogs.Shown()[0].text.contains("'Actuators'")) << "an older catalog lacks it, and loses nothing";
    EXPECT_TRUE(database::DatabaseStructureCheck(texts::ShowNotice));
    EXPECT_EQ(dialogs.Shown().size(), 1u) << "told once";
    for (const auto &file : files) {
        const QString present = folder.File(QStringLiteral("present-") + file.script + ".mdb");
        SchemaScript(SchemaFile(file.script)).Build(present);
        QStringList wanted = Content(present, false);
        QStringList mended = Content(file.path, false);
        mended.removeIf(
            [](const QString &line) { return line.contains("|QString:first") || line.contains("|QString:second"); });
        EXPECT_EQ(LineChanges(wanted, mended), file.changes) << file.script;
    }
    auto mech = dao::Database::Open(Mech());
    auto profiles = mech->OpenRecordset("Profiles");
    EXPECT_NO_THROW(profiles->SetIndex("MechID"));
    EXPECT_EQ(Column(Mech(), "LeadScrews", "MechName"), QStringList({"first", "second"}));
}

// A program folder without its schema scripts cannot tell which columns a file lacks: the check says that
// the folder is incomplete and names the missing script, instead of passing in silence.
TEST_F(StructureCheck, AMissingSchemaScriptSaysTheProgramFolderIsIncomplete)
{
    QTemporaryDir emptyData;
    const fixtures::ScopedDataFolder noScripts(emptyData.path());
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(database::DatabaseStructureCheck(texts::ShowNotice));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.contains("program folder is incomplete"))
        << dialogs.Shown()[0].text.toStdString();
    EXPECT_TRUE(dialogs.Shown()[0].text.contains("systems.sql")) << dialogs.Shown()[0].text.toStdString();
}

} // namespace
