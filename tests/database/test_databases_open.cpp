// Opening both databases with their shared recordsets, closing them, and the first start.
#include "foundation/state/AppState.h"
#include "platform/dao/DaoError.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"
#include "support/ErrorOf.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using testsupport::ErrorOf;

namespace {

// Exercises opening, closing and first-time creation of the two database files, systems.mdb and
// mech.mdb, against real files in scratch folders. A fixtures::ProgramFolder comes up with both
// databases open unless it is built with open = false, in which case the test triggers the opening
// itself after preparing or damaging the files. The handles behind Databases(), the replaceable
// hooks in database::Steps() and the program's folder and language settings outlive a single call,
// so tests that replace hooks or settings put them back. Failures are checked by their dao::Err
// number, and notices through a queue of test dialogs.
struct Expected {
    // A pointer to member, so one loop can reach each recordset as d.*(e.member) without naming
    // it.
    std::unique_ptr<dao::Recordset> database::SharedDatabases::*member;
    const char *table;
    // Compared without regard to case, so only the spelling has to agree with the opened index.
    const char *index;
};

// Nothing derives this list from SharedDatabases: a new shared recordset needs a row here and a
// higher count in the test below. Index names follow no single pattern (Profiles is on MechID,
// Actuators on lngActuatorID), and a Seek compares its keys with whichever index is current, so a
// wrong one would change what a lookup finds.
const Expected kShared[] = {
    {&database::SharedDatabases::tblProjects, "Projects", "Primary"},
    {&database::SharedDatabases::tblLeadScrews, "LeadScrews", "Primary"},
    {&database::SharedDatabases::tblUnitTypes, "UnitTypes", "UnitType"},
    {&database::SharedDatabases::tblConversions, "Conversions", "UnitsFrom"},
    {&database::SharedDatabases::tblProfiles, "Profiles", "MechID"},
    {&database::SharedDatabases::tblProfilePoints, "ProfilePoints", "ProfileID"},
    {&database::SharedDatabases::tblMotors, "Motors", "MotorID"},
    {&database::SharedDatabases::tblStepMotors, "StepMotors", "MotorID"},
    {&database::SharedDatabases::tblAmps, "Amps", "AmpID"},
    {&database::SharedDatabases::tblActuators, "Actuators", "lngActuatorID"},
    {&database::SharedDatabases::tblSlides, "Slides", "lngSlideID"},
    {&database::SharedDatabases::tblStepAmps, "StepAmps", "AmpID"},
    {&database::SharedDatabases::tblSystemTypes, "SystemTypes", "SystemTypeID"},
    {&database::SharedDatabases::tblStepSystemTypes, "StepSystemTypes", "SystemTypeID"},
    {&database::SharedDatabases::tblAmpTypes, "AmpTypes", "AmpType"},
    {&database::SharedDatabases::tblSystems, "Systems", "Primary"},
    {&database::SharedDatabases::tblStepSystems, "StepSystems", "Primary"},
    {&database::SharedDatabases::tblContinuousCurves, "ContinuousCurves", "SystemID"},
    {&database::SharedDatabases::tblPeakCurves, "PeakCurves", "SystemID"},
    {&database::SharedDatabases::tblStepCurves, "StepCurves", "PointID"},
    {&database::SharedDatabases::tblAltTempCurves, "AltTempCurves", "SystemID"},
    {&database::SharedDatabases::tblCylinders, "Cylinders", "CylinderID"},
    {&database::SharedDatabases::tblCoupling1, "Coupling1", "CylinderID"},
    {&database::SharedDatabases::tblCoupling2, "Coupling2", "CylinderID"},
    {&database::SharedDatabases::tblDiscs, "Discs", "CylinderID"},
    {&database::SharedDatabases::tblConveyorRolls, "ConveyorRolls", "CylinderID"},
    {&database::SharedDatabases::tblPinions, "Pinions", "CylinderID"},
    {&database::SharedDatabases::tblDriveRolls, "DriveRolls", "CylinderID"},
    {&database::SharedDatabases::tblDrivenRolls, "DrivenRolls", "CylinderID"},
    {&database::SharedDatabases::tblType1Rolls, "Type1Rolls", "CylinderID"},
    {&database::SharedDatabases::tblType2Rolls, "Type2Rolls", "CylinderID"},
    {&database::SharedDatabases::tblReducer1, "Reducer1", "ReducerID"},
    {&database::SharedDatabases::tblReducer2, "Reducer2", "ReducerID"},
};

TEST(DatabasesOpen, OpensEverySharedRecordsetOnItsIndex)
{
    fixtures::ProgramFolder folder;
    database::SharedDatabases &d = Databases();
    ASSERT_TRUE(d.IsOpen());
    // Catches a row dropped from the list, which the loop alone would pass over silently.
    EXPECT_EQ(std::size(kShared), 33u);
    for (const Expected &e : kShared) {
        // The loop reuses the same lines for each row; the trace adds the table name to a failure.
        SCOPED_TRACE(e.table);
        const auto &rs = d.*(e.member);
        // Fatal, because the checks below dereference the pointer.
        ASSERT_TRUE(rs);
        // In DAO, Index and Seek are available only on table-type recordsets.
        EXPECT_EQ(rs->Type(), dao::RecordsetType::Table);
        EXPECT_EQ(rs->Name(), e.table);
        EXPECT_EQ(rs->Index().toLower(), QString::fromLatin1(e.index).toLower());
        // Empty tables: no current row.
        EXPECT_TRUE(rs->Bof() && rs->Eof());
    }
}

TEST(DatabasesOpen, PutsProjectsMechanismsAndProfilePointsOnTheirFirstRow)
{
    fixtures::ProgramFolder folder;
    // The expected row is the lower ProjectID, whichever of the two projects receives it, so the
    // test does not depend on how ids are handed out.
    const std::int32_t p2 = fixtures::AddProject("Second");
    const std::int32_t p1 = fixtures::AddProject("First");
    fixtures::AddMechanism(p2, "M");
    // Added as 7 and then 3: a recordset in insertion order would start on 7, while the ProfileID
    // index puts 3 first.
    fixtures::AddRow(*Databases().dbMech, "ProfilePoints", {{"ProfileID", 7}});
    fixtures::AddRow(*Databases().dbMech, "ProfilePoints", {{"ProfileID", 3}});
    // The folder opened its recordsets while the tables were empty; opening again shows where they
    // land once rows exist.
    database::DatabasesOpen();
    database::SharedDatabases &d = Databases();
    EXPECT_EQ(d.tblProjects->Get("ProjectID").toInt(), std::min(p1, p2));
    EXPECT_EQ(d.tblLeadScrews->Get("MechName").toString(), "M");
    EXPECT_EQ(d.tblProfilePoints->Get("ProfileID").toInt(), 3);
    // Not positioned by the opening: the others wait for a seek.
    d.tblConversions->Seek("=", {fixtures::UnitCode("RPM")});
    // The folder's Conversions table is empty, so even a known unit code finds nothing. The
    // first-start test makes the same seek against seeded data and expects a match.
    EXPECT_TRUE(d.tblConversions->NoMatch());
}

TEST(DatabasesOpen, OpeningWhileOpenReplacesAndClosesTheOldHandles)
{
    fixtures::ProgramFolder folder;
    dao::Database *oldMech = Databases().dbMech.get();
    database::DatabasesOpen();
    EXPECT_NE(Databases().dbMech.get(), nullptr);
    Q_UNUSED(oldMech);
    // No handle was left behind: the files can be opened exclusively once the shared ones are closed.
    database::DatabasesClose();
    // The returned handle is dropped at the end of the statement, so the exclusive hold does not
    // last beyond the check.
    EXPECT_NO_THROW(dao::Database::Open(folder.File("mech.mdb"), dao::OpenMode::Exclusive));
    EXPECT_NO_THROW(dao::Database::Open(folder.File("systems.mdb"), dao::OpenMode::Exclusive));
}

TEST(DatabasesOpen, AMissingProjectsFileIsAnErrorAndNothingIsCreated)
{
    fixtures::ProgramFolder folder({.open = false});
    QFile::remove(folder.File("mech.mdb"));
    try {
        database::DatabasesOpen();
        // Reached only when the opening did not throw; it ends the test at once.
        FAIL() << "opened without mech.mdb";
    } catch (const dao::DaoError &e) {
        EXPECT_EQ(e.Number(), dao::Err::FileNotFound);
        EXPECT_TRUE(e.Description().contains("mech.mdb"));
    }
    // Opening must not make up for a lost file: creating databases is left to
    // DatabasesCreateMissing.
    EXPECT_FALSE(QFile::exists(folder.File("mech.mdb")));
    // The catalog handle opened before the failure stays; closing is safe.
    database::DatabasesClose();
}

TEST(DatabasesOpen, AMissingTableIsAnError)
{
    fixtures::ProgramFolder folder({.open = false});
    {
        // The inner scope releases this handle before the shared opening starts. The file itself
        // stays a valid database, so the error comes from the table and not from the file.
        auto db = dao::Database::Open(folder.File("systems.mdb"));
        db->Execute("DROP TABLE AltTempCurves");
    }
    EXPECT_EQ(ErrorOf([] { database::DatabasesOpen(); }), dao::Err::TableNotFound);
}

TEST(DatabasesClose, TwiceOrBeforeAnyOpenNeverFails)
{
    // The second of these calls surely finds nothing open; the pair after the folder is built
    // closes real handles and then repeats on empty ones.
    database::DatabasesClose();
    database::DatabasesClose();
    fixtures::ProgramFolder folder;
    database::DatabasesClose();
    database::DatabasesClose();
    EXPECT_FALSE(Databases().IsOpen());
    // Closing also empties the recordset pointers, so a later test for null tells the truth.
    EXPECT_FALSE(Databases().tblLeadScrews);
}

TEST(DatabasesCreateMissing, FirstStartCreatesBothAndTheSecondOpensThem)
{
    // A bare directory, not a ProgramFolder, because neither database may exist yet.
    QTemporaryDir dir;
    const QString previous = Program().AppFolder;
    Program().AppFolder = dir.path() + "/";
    database::DatabasesCreateMissing(fixtures::SourceDataFolder());
    ASSERT_TRUE(QFile::exists(dir.filePath("systems.mdb")));
    ASSERT_TRUE(QFile::exists(dir.filePath("mech.mdb")));
    database::DatabasesOpen();
    // The catalog starts with the unit seed and the demo catalog; the projects are empty.
    Databases().tblConversions->Seek("=", {fixtures::UnitCode("RPM")});
    EXPECT_FALSE(Databases().tblConversions->NoMatch());
    EXPECT_GT(Databases().tblSystems->RecordCount(), 0);
    EXPECT_EQ(Databases().tblProjects->RecordCount(), 0);
    // Serves as a marker: had the second start rebuilt mech.mdb, the seek for this id would find
    // nothing.
    const std::int32_t id = fixtures::AddProject("Kept");
    database::DatabasesClose();

    // Second start: nothing is rebuilt.
    database::DatabasesCreateMissing(fixtures::SourceDataFolder());
    database::DatabasesOpen();
    Databases().tblProjects->Seek("=", {id});
    EXPECT_FALSE(Databases().tblProjects->NoMatch());
    database::DatabasesClose();
    Program().AppFolder = previous;
}

TEST(DatabasesCreateMissing, AFileThatExistsButIsDamagedIsLeftAlone)
{
    fixtures::ProgramFolder folder({.open = false});
    {
        QFile f(folder.File("mech.mdb"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Filled with bytes that form no database. Having a size above zero is what separates this
        // case from the empty file below.
        f.write(QByteArray(8192, 'x'));
    }
    database::DatabasesCreateMissing(fixtures::SourceDataFolder());
    EXPECT_EQ(QFileInfo(folder.File("mech.mdb")).size(), 8192);
    // The size alone would not prove the content was kept; the damage error shows that no new
    // database took its place.
    EXPECT_EQ(ErrorOf([] { database::DatabasesOpen(); }), dao::Err::DatabaseDamaged);
}

// A file of zero bytes holds no database: it is kept under a dated name and the database built afresh in
// its place, so the program starts instead of failing on (or writing into) an empty file. An empty file
// with a journal beside it that can still restore it is left to the opening.
TEST(DatabasesCreateMissing, AnEmptyFileIsKeptAsideAndTheDatabaseBuiltAfresh)
{
    fixtures::ProgramFolder folder({.open = false});
    // Reads the folder afresh on each call, so it can be asked before and after a step. It matches
    // the stem, ".empty-", eight digits, a hyphen, six digits and ".mdb"; the anchors keep plain
    // mech.mdb out.
    const auto kept = [&](const char *stem) {
        const QStringList files = QDir(folder.Path()).entryList(QDir::Files);
        return files.filter(QRegularExpression(QStringLiteral("^%1\\.empty-\\d{8}-\\d{6}\\.mdb$").arg(stem)));
    };
    for (const char *name : {"systems.mdb", "mech.mdb"})
        ASSERT_TRUE(QFile(folder.File(name)).resize(0));
    {
        // Only mech.mdb gets a journal, so one call covers both outcomes: systems.mdb is set aside
        // and rebuilt, mech.mdb stays as it is.
        QFile journal(folder.File("mech.mdb-journal"));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write(QByteArray(512, 'j'));
    }

    database::DatabasesCreateMissing(fixtures::SourceDataFolder());
    // Fatal, because the next line takes the first name from the list.
    ASSERT_EQ(kept("systems").size(), 1);
    EXPECT_EQ(QFileInfo(folder.File(kept("systems")[0])).size(), 0);
    EXPECT_GT(QFileInfo(folder.File("systems.mdb")).size(), 0);
    EXPECT_TRUE(kept("mech").isEmpty()) << "a journal may still restore it";
    EXPECT_EQ(QFileInfo(folder.File("mech.mdb")).size(), 0);

    // Without the journal the same empty file now qualifies for being set aside and rebuilt.
    QFile::remove(folder.File("mech.mdb-journal"));
    database::DatabasesCreateMissing(fixtures::SourceDataFolder());
    EXPECT_EQ(kept("mech").size(), 1);
    database::DatabasesOpen();
    EXPECT_GT(Databases().tblSystems->RecordCount(), 0);
    EXPECT_EQ(Databases().tblProjects->RecordCount(), 0);
    database::DatabasesClose();
}

TEST(DatabasesOpen, TheCatalogConnectStringCarriesTheSetting)
{
    QTemporaryDir store;
    // Points the settings at a fresh folder, so the first two checks see the default and nothing
    // saved elsewhere.
    settings::ScopedSettingsFolder scoped(store.path());
    EXPECT_EQ(database::CatalogPassword(), "qtlavon482");
    EXPECT_EQ(database::CatalogConnect(), ";pwd=qtlavon482;");
    settings::SaveSetting("Database", "CatalogPassword", "other");
    // The setting is read on each call: saving "other" turns the string into ";pwd=other;" without
    // a restart.
    EXPECT_EQ(database::CatalogConnect(), ";pwd=other;");
}

} // namespace

namespace {

TEST(DatabasesOpen, AFailedUpgradeCheckShowsItsMessageAndEndsBeforeOpening)
{
    fixtures::ProgramFolder folder({.open = false});
    ui::TestDialogs dialogs;
    // Queued beforehand, since the notice appears while DatabasesOpen is still running.
    dialogs.QueueAnswer(ui::Answer::OK);
    bool ended = false;
    bool structureChecked = false;
    database::Steps().DatabaseUpgradeCheck = [] { return false; };
    database::Steps().DatabaseStructureCheck = [&] {
        structureChecked = true;
        return true;
    };
    // Records the request instead of ending the test process, so DatabasesOpen returns and its
    // state can be checked.
    database::Steps().EndProgram = [&] { ended = true; };
    database::Steps().Tell = texts::ShowNotice;
    database::DatabasesOpen();
    // Reset before the assertions: the hooks refer to local variables, and a failed ASSERT leaves
    // the test early.
    database::Steps() = {};
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, "The database upgrade check failed.  Please contact tech support.");
    EXPECT_EQ(dialogs.Shown()[0].title, "Upgrade check failed");
    EXPECT_EQ(dialogs.Shown()[0].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(structureChecked);
    EXPECT_FALSE(Databases().IsOpen());
}

// Opened again while the program runs (after a compaction), in the language it shows then.
TEST(DatabasesOpen, AFailedUpgradeCheckSaysSoInTheLanguageShown)
{
    fixtures::ProgramFolder folder({.open = false});
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::OK);
    // With this offset the notice comes out in German; it is set back before the first assertion
    // for the same reason as the hooks.
    Flags().LanguageOffset = 20000;
    database::Steps().DatabaseUpgradeCheck = [] { return false; };
    database::Steps().EndProgram = [] {};
    database::Steps().Tell = texts::ShowNotice;
    database::DatabasesOpen();
    database::Steps() = {};
    Flags().LanguageOffset = 0;
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, QStringLiteral("Die Prüfung auf eine Aktualisierung der Datenbank ist "
                                                      "fehlgeschlagen. Bitte wenden Sie sich an den technischen "
                                                      "Support."));
    EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("Aktualisierungsprüfung fehlgeschlagen"));
}

TEST(DatabasesOpen, TheStructureCheckRunsBeforeOpeningAndItsResultIsIgnored)
{
    fixtures::ProgramFolder folder({.open = false});
    bool filesFree = false;
    database::Steps().DatabaseStructureCheck = [&] {
        // Runs while no shared handle holds the files: an exclusive open succeeds.
        filesFree = dao::Database::Open(database::MechPath(), dao::OpenMode::Exclusive) != nullptr;
        // A false here does not stop the opening, unlike a false from the upgrade check.
        return false;
    };
    database::DatabasesOpen();
    database::Steps() = {};
    // Starts as false, so this also proves that the hook ran.
    EXPECT_TRUE(filesFree);
    EXPECT_TRUE(Databases().IsOpen());
}

} // namespace
