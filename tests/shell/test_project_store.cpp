// Projects and mechanisms in the projects database: copies carry every column and point at their own
// part, profile and point rows; deletions take what belongs to the mechanism and leave the rest; the
// tree shows every mechanism, those without a project under "(No project)".
#include "foundation/errors/AppError.h"
#include "foundation/text/WholeCharacters.h"
#include "common/QStringPrint.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "database/maintenance/StructureCheck.h"
#include "reports/LongestNames.h"
#include "shell/projects/ProjectStore.h"
#include "shell/projects/ProjectTreeData.h"
#include "MechanismRows.h"
#include "fixtures/EngineFaults.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

using namespace shelltest;

namespace {

QVariantMap Without(QVariantMap row, const QStringList &columns)
{
    for (const QString &c : columns)
        row.remove(c);
    return row;
}

class ProjectStore : public ::testing::Test {
protected:
    fixtures::ProgramFolder folder;
};

TEST_F(ProjectStore, MechanismCopyHasItsOwnPartsProfileAndPoints)
{
    const std::int32_t project = fixtures::AddProject("P");
    const std::int32_t original = FullMechanismAdd(project, "Axis", 1);
    const QVariantMap before = RowOf("LeadScrews", "MechID", original);

    const std::int32_t copy = shell::MechanismCopy(original, project, "Copy of Axis");
    ASSERT_NE(copy, original);
    const QVariantMap copied = RowOf("LeadScrews", "MechID", copy);
    EXPECT_EQ(copied["MechName"].toString(), "Copy of Axis");

    QStringList idColumns = {"MechID", "MechName"};
    for (const database::PartLink &link : database::PartLinks()) {
        idColumns << link.idColumn;
        const QVariant oldKey = before[link.idColumn];
        const QVariant newKey = copied[link.idColumn];
        ASSERT_FALSE(newKey.isNull()) << link.table.toStdString();
        EXPECT_NE(newKey, oldKey) << link.table.toStdString();
        const QVariantMap oldPart = RowOf(link.table, link.keyColumn, oldKey);
        const QVariantMap newPart = RowOf(link.table, link.keyColumn, newKey);
        if (newPart.contains("lngMechID")) { // reducer rows have no mechanism column
            EXPECT_EQ(newPart["lngMechID"].toInt(), copy) << link.table.toStdString();
        }
        EXPECT_EQ(Without(newPart, {link.keyColumn, "lngMechID"}), Without(oldPart, {link.keyColumn, "lngMechID"}))
            << link.table.toStdString();
    }
    EXPECT_EQ(Without(copied, idColumns), Without(before, idColumns));
    EXPECT_EQ(Without(RowOf("Profiles", "MechID", copy), {"MechID"}),
              Without(RowOf("Profiles", "MechID", original), {"MechID"}));
    EXPECT_EQ(RowCount("ProfilePoints", "ProfileID", copy), 3);
    EXPECT_EQ(RowOf("LeadScrews", "MechID", original), before); // the original is untouched
}

TEST_F(ProjectStore, ProjectCopyAndDeleteTakeTheMechanismsAlong)
{
    const std::int32_t project = fixtures::AddProject("P", {{"Notes1", "n1"}, {"PreparedForName", "Ann"}});
    const std::int32_t a = FullMechanismAdd(project, "A", 1);
    FullMechanismAdd(project, "B", 2, 0);
    const std::int32_t other = fixtures::AddProject("Other");
    const std::int32_t kept = FullMechanismAdd(other, "C", 3);

    const std::int32_t copy = shell::ProjectCopy(project, "P2");
    EXPECT_EQ(shell::ProjectName(copy), "P2");
    EXPECT_EQ(RowOf("Projects", "ProjectID", copy)["PreparedForName"].toString(), "Ann");
    EXPECT_EQ(RowCount("LeadScrews", "ProjectID", copy), 2);

    const QVariantMap rowOfA = RowOf("LeadScrews", "MechID", a);
    const QVariantMap rowOfKept = RowOf("LeadScrews", "MechID", kept);
    shell::ProjectDelete(project);
    EXPECT_EQ(RowCount("Projects", "ProjectID", project), 0);
    EXPECT_EQ(RowCount("LeadScrews", "ProjectID", project), 0);
    EXPECT_EQ(RowCount("Profiles", "MechID", a), 0);
    EXPECT_EQ(RowCount("ProfilePoints", "ProfileID", a), 0);
    for (const database::PartLink &link : database::PartLinks()) {
        EXPECT_EQ(RowCount(link.table, link.keyColumn, rowOfA[link.idColumn]), 0) << link.table.toStdString();
        EXPECT_EQ(RowCount(link.table, link.keyColumn, rowOfKept[link.idColumn]), 1) << link.table.toStdString();
    }
    EXPECT_EQ(RowCount("LeadScrews", "ProjectID", copy), 2);
    EXPECT_EQ(RowCount("ProfilePoints", "ProfileID", kept), 3);
}

// A delete takes every row of the mechanism, its twelve part and reducer rows too; a project or mechanism
// made afterwards never gets a deleted one's id (nor, with it, anything keyed by that id), also after the
// program started again.
TEST_F(ProjectStore, DeletesTakeThePartRowsAndIdsAreNeverGivenAgain)
{
    const std::int32_t project = fixtures::AddProject("Packaging line");
    const std::int32_t mech = FullMechanismAdd(project, "Infeed axis", 1);
    const QVariantMap row = RowOf("LeadScrews", "MechID", mech);
    shell::MechanismDelete(mech);
    EXPECT_EQ(RowCount("LeadScrews", "MechID", mech), 0);
    EXPECT_EQ(RowCount("Profiles", "MechID", mech), 0);
    for (const database::PartLink &link : database::PartLinks())
        EXPECT_EQ(RowCount(link.table, link.keyColumn, row[link.idColumn]), 0) << link.table.toStdString();
    EXPECT_GT(fixtures::AddMechanism(project, "New axis"), mech);

    const std::int32_t last = shell::ProjectCreate("Line C");
    const std::int32_t lastMech = fixtures::AddMechanism(last, "Axis");
    shell::ProjectDelete(last);
    database::DatabasesClose(); // as at the next start of the program
    database::DatabasesOpen();
    const std::int32_t next = shell::ProjectCreate("Line D");
    EXPECT_GT(next, last);
    EXPECT_GT(shell::MechanismCopy(RowOf("LeadScrews", "ProjectID", project)["MechID"].toInt(), next, "Copy"),
              lastMech);
}

// The history of the ids mech.mdb has given, damaged or lost. The start-up structure check restores it; once
// it was lost, the ids that rows still name are its floor: a new mechanism does not take the id of one whose
// profile an older delete left, nor a new project the id of one whose mechanisms are still shown.
TEST(CounterHistory, DamagedOrLostItIsRestoredAndNoIdInUseIsGivenAgain)
{
    const struct {
        const char *what;
        std::vector<const char *> damage;
    } cases[] = {
        {"without its unique index", {"DROP INDEX \"qv_counters.Primary\""}},
        {"with an index of that name that is not unique",
         {"DROP INDEX \"qv_counters.Primary\"", "CREATE INDEX \"qv_counters.Primary\" ON qv_counters (last)"}},
        {"of another shape", {"DROP TABLE qv_counters", "CREATE TABLE qv_counters (name TEXT(64), value LONG)"}},
        {"lost", {"DROP TABLE qv_counters"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::ScopedDataFolder data;
        fixtures::ProgramFolder folder;
        const std::int32_t kept = shell::ProjectCreate("Kept");
        const std::int32_t gone = shell::ProjectCreate("Deleted, its mechanism stayed");
        fixtures::AddMechanism(gone, "Shown under (No project)");
        fixtures::AddMechanism(kept, "Kept");
        const std::int32_t deleted = fixtures::AddMechanism(kept, "Deleted, its profile stayed");
        fixtures::AddRow(*Databases().dbMech, "Profiles", {{"MechID", deleted}});
        Databases().dbMech->Execute("DELETE FROM LeadScrews WHERE MechID = ?", {deleted});
        Databases().dbMech->Execute("DELETE FROM Projects WHERE ProjectID = ?", {gone});
        for (const char *sql : c.damage)
            Databases().dbMech->Execute(QString::fromLatin1(sql));

        database::DatabasesClose(); // the next start
        ASSERT_TRUE(database::DatabaseStructureCheck());
        database::DatabasesOpen();
        EXPECT_GT(shell::ProjectCreate("New"), gone);
        EXPECT_GT(fixtures::AddMechanism(kept, "New"), deleted);
        EXPECT_GT(shell::ProjectCreate("Newer"), gone + 1) << "the history keeps the new ones";
    }
}

// A counter at the highest number its column holds says so, in words, and adds nothing.
TEST(CounterHistory, ACounterAtItsLimitSaysSoPlainly)
{
    fixtures::ProgramFolder folder;
    shell::ProjectCreate("Line");
    Databases().dbMech->Execute("UPDATE qv_counters SET last = 2147483647 WHERE tbl = 'Projects'");
    database::DatabasesClose(); // the next start
    database::DatabasesOpen();
    try {
        shell::ProjectCreate("One too many");
        ADD_FAILURE() << "no error raised";
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Description(), "No new row can be added to the table 'Projects': its numbers (ProjectID) have "
                                   "reached the highest one the file can hold, 2147483647.");
    }
    EXPECT_EQ(shell::ProjectTreeRead().size(), 1u);
}

// Part rows no mechanism points at (left by deletes of older versions) are removed at start-up, and counted.
TEST_F(ProjectStore, PartRowsOfNoMechanismAreRemovedAndCounted)
{
    const std::int32_t project = fixtures::AddProject("P");
    const std::int32_t kept = FullMechanismAdd(project, "Kept", 1);
    const std::int32_t left = FullMechanismAdd(project, "Left behind", 2);
    Databases().dbMech->Execute("DELETE FROM LeadScrews WHERE MechID = ?", {left});
    const QVariantMap before = RowOf("LeadScrews", "MechID", kept);

    EXPECT_EQ(shell::OrphanPartRowsDelete(), int(database::PartLinks().size()));
    for (const database::PartLink &link : database::PartLinks())
        EXPECT_EQ(RowCount(link.table, link.keyColumn, before[link.idColumn]), 1) << link.table.toStdString();
    EXPECT_EQ(shell::OrphanPartRowsDelete(), 0);
}

TEST_F(ProjectStore, NamesAndNotesKeepToTheirWidths)
{
    const std::int32_t project = shell::ProjectCreate(QString(50, u'x'));
    EXPECT_EQ(shell::ProjectName(project).size(), 40);
    const std::int32_t mech = fixtures::AddMechanism(project, "M");
    shell::MechanismRename(mech, "Renamed");
    EXPECT_EQ(shell::MechanismName(mech), "Renamed");

    const QString notes = QString(300, u'a') + QString(300, u'b') + QString(300, u'c');
    shell::ProjectNotesSave(project, notes);
    const QVariantMap row = RowOf("Projects", "ProjectID", project);
    EXPECT_EQ(row["Notes1"].toString(), QString(250, u'a'));
    EXPECT_EQ(row["Notes3"].toString(), QString(100, u'b') + QString(150, u'c'));
    EXPECT_EQ(shell::ProjectNotes(project), notes.left(750));
}

TEST_F(ProjectStore, TreeShowsProjectsMechanismsSystemsAndOrphans)
{
    fixtures::AddSystem(7, "Servo 7", 12);
    const std::int32_t p1 = fixtures::AddProject("First");
    const std::int32_t p2 = fixtures::AddProject("Second");
    fixtures::AddMechanism(p2, "Sized", "Leadscrew", {{"SelectedSystem", 7}, {"SavedSystemIsStepper", false}});
    fixtures::AddMechanism(p2, "Missing system", "Rotary", {{"SelectedSystem", 99}});
    fixtures::AddMechanism(p2, "None", "Rotary", {{"SelectedSystem", -1}});
    // A system a new catalog came without, whose name the catalog update kept.
    Databases().dbSystems->Execute(
        QStringLiteral("CREATE TABLE DroppedSystems (SystemID INTEGER, Stepper INTEGER, SystemName TEXT)"));
    Databases().dbSystems->Execute(
        QStringLiteral("INSERT INTO DroppedSystems VALUES (98, 0, 'VX-04-1-H / VD-G1 230 V')"));
    fixtures::AddMechanism(p2, "Dropped", "Rotary", {{"SelectedSystem", 98}});
    fixtures::AddMechanism(0, "Saved without project", "Conveyor");
    fixtures::AddMechanism(p1 + 1000, "Of a deleted project", "Conveyor");

    const std::vector<shell::TreeProject> tree = shell::ProjectTreeRead();
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[0].name, "First");
    EXPECT_TRUE(tree[0].mechanisms.empty());
    ASSERT_EQ(tree[1].mechanisms.size(), 4u);
    EXPECT_EQ(tree[1].mechanisms[0].Label(), "Sized - Servo 7");
    EXPECT_EQ(tree[1].mechanisms[1].Label(), "Missing system");
    EXPECT_EQ(tree[1].mechanisms[2].Label(), "None");
    EXPECT_EQ(tree[1].mechanisms[3].Label(), "Dropped - VX-04-1-H / VD-G1 230 V (no longer in the catalog)");
    EXPECT_EQ(tree[2].projectId, 0);
    EXPECT_EQ(tree[2].name, "(No project)");
    ASSERT_EQ(tree[2].mechanisms.size(), 2u);
}

// Names and notes are cut to their columns without splitting a character: the file never holds half of
// one, and notes spread over three columns read back as they were typed.
TEST_F(ProjectStore, NamesAndNotesAreCutWithoutSplittingACharacter)
{
    const QString smile = QString::fromUtf8("\U0001F600"); // two UTF-16 units
    const QString name = QString(shell::NameLength - 1, u'a') + smile + QStringLiteral("b");
    const std::int32_t project = shell::ProjectCreate(name);
    EXPECT_EQ(shell::ProjectName(project), QString(shell::NameLength - 1, u'a') + smile);
    shell::ProjectRename(project, QStringLiteral("b") + name);
    EXPECT_EQ(shell::ProjectName(project), QStringLiteral("b") + QString(shell::NameLength - 1, u'a'));

    const QString notes = QString(249, u'n') + smile + QStringLiteral("second column") + smile;
    shell::ProjectNotesSave(project, notes);
    EXPECT_EQ(shell::ProjectNotes(project), notes);
    const QVariantMap row = RowOf("Projects", "ProjectID", project);
    for (const char *column : {"Notes1", "Notes2", "Notes3"})
        EXPECT_TRUE(QStringView(row[column].toString()).isValidUtf16()) << column;
}

// Notes as long as the box takes, and a few characters either side of each of the three columns' ends, in every
// script of the longest names (a flag, pointed Hebrew, an emoji sequence, marks typed after their letters): the
// file holds them whole, read back after the databases were opened again, each column ending between two whole
// characters; notes longer than the box lose whole characters past the 750th only. Names the same at their 40.
TEST_F(ProjectStore, NotesAndNamesOfEveryScriptAreStoredWholeAtEveryColumnEnd)
{
    std::vector<reporttest::NameScript> scripts = reporttest::NameScripts();
    scripts.push_back({"flag", QString::fromUtf8("Axis \U0001F1E9\U0001F1EA\U0001F1E8\U0001F1ED "), false});
    struct Stored {
        std::string what;
        std::int32_t project;
        QString name, notes;
    };
    std::vector<Stored> stored;
    for (const reporttest::NameScript &script : scripts) {
        for (const int nameLength : {shell::NameLength, shell::NameLength + 1}) {
            const QString name = reporttest::NameOfLength(script, nameLength, QLatin1Char('P'));
            for (const int columnEnd : {250, 500, 750}) {
                for (int off = -2; off <= 2; ++off) {
                    const QString notes = reporttest::NameOfLength(script, columnEnd + off, QLatin1Char('!'));
                    const std::int32_t project = shell::ProjectCreate(name);
                    shell::ProjectNotesSave(project, notes);
                    stored.push_back({std::string(script.script) + " notes of " + std::to_string(columnEnd + off) +
                                          ", name of " + std::to_string(nameLength),
                                      project, name, notes});
                }
            }
        }
    }
    database::DatabasesClose();
    database::DatabasesOpen();
    for (const Stored &s : stored) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(shell::ProjectName(s.project), text::CutToWidth(s.name, shell::NameLength).trimmed());
        const QString notes = shell::ProjectNotes(s.project);
        EXPECT_EQ(notes, text::CutToWidth(s.notes, shell::NotesLength));
        if (text::CharacterCount(s.notes) <= shell::NotesLength) {
            EXPECT_EQ(notes, s.notes);
        }
        const QVariantMap row = RowOf("Projects", "ProjectID", s.project);
        qsizetype at = 0;
        for (const char *column : {"Notes1", "Notes2", "Notes3"}) {
            const QString piece = row[column].toString();
            EXPECT_LE(text::CharacterCount(piece), shell::NotesLength / 3) << column;
            at += piece.size();
            EXPECT_EQ(text::CutToWidth(notes, text::CharacterCount(notes.left(at))).size(), at)
                << column << " ends inside a character";
        }
    }
}

// What the projects file holds: the project names, read after the databases were opened again.
QStringList ProjectNamesInFile()
{
    database::DatabasesClose();
    database::DatabasesOpen();
    QStringList names;
    auto rs = Databases().dbMech->OpenRecordset("SELECT PROJECTNAME FROM Projects ORDER BY ProjectID",
                                                dao::RecordsetType::Snapshot);
    for (; !rs->Eof(); rs->MoveNext())
        names << rs->Get(0).toString();
    return names;
}

class ProjectStoreEngineFailures : public ::testing::Test {
protected:
    fixtures::EngineFaults faults; // before the databases open
    fixtures::ProgramFolder folder;
};

TEST_F(ProjectStoreEngineFailures, AProjectWhoseCommitFailedIsNotThereAndTheNextOneIs)
{
    const struct {
        const char *what;
        void (fixtures::EngineFaults::*arm)(const QString &);
    } cases[] = {
        {"another program reads the file at commit", &fixtures::EngineFaults::BusyAtCommit},
        {"the disk is full at commit", &fixtures::EngineFaults::DiskFullAtCommit},
        {"another program holds the file", &fixtures::EngineFaults::BusyAtWrite},
    };
    QStringList expected;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        (faults.*c.arm)(folder.File("mech.mdb"));
        EXPECT_THROW(shell::ProjectCreate(QStringLiteral("Lost %1").arg(c.what)), errors::AppError);
        EXPECT_GT(faults.Hits(), 0);
        faults.Clear();
        const QString kept = QStringLiteral("Kept %1").arg(expected.size() + 1);
        shell::ProjectCreate(kept);
        expected << kept;
        EXPECT_EQ(ProjectNamesInFile(), expected);
    }
}

} // namespace
