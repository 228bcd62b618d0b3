// The catalog browser's and the definition windows' work on the catalog: the type list walk, the
// systems list, deleting a system with its curve points, the choice lists and the definition saves.
#include "foundation/errors/AppError.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "catalog_admin/systems/DefinitionLists.h"
#include "catalog_admin/systems/DefinitionSave.h"
#include "catalog_admin/systems/SystemDeletion.h"
#include "catalog_admin/systems/SystemTypeList.h"
#include "catalog_admin/systems/SystemsList.h"
#include "CatalogAdminFixture.h"

#include <limits>

using namespace catalog_admin;
using namespace catalog_test;

namespace {

// Writes each entry as identifier and shown name, such as "3:Third", so one comparison covers the
// order, the choice of types and the language.
QStringList Names(const std::vector<TypeEntry> &entries)
{
    QStringList names;
    for (const TypeEntry &e : entries)
        names << QStringLiteral("%1:%2").arg(e.systemTypeId).arg(e.shownName);
    return names;
}

class TypeListTest : public CatalogTest {
protected:
    // Runs one walk and collects what it reports. The step flag picks the table and is also passed
    // on, because the walk filters stepper types by other rules.
    std::vector<TypeEntry> Walk(const TypeFilters &filters, const QString &voltage, bool step = false,
                                std::int32_t offset = 0)
    {
        std::vector<TypeEntry> entries;
        dao::Recordset &types = step ? *Databases().tblStepSystemTypes : *Databases().tblSystemTypes;
        AdmittedTypes(types, step, filters, voltage, offset, [&](const TypeEntry &e) { entries.push_back(e); });
        return entries;
    }
};

TEST_F(TypeListTest, TypesComeInDisplayOrderAndTheTableGoesBackToItsSeekIndex)
{
    // The display orders 10, 30, 20 and 5 agree neither with the identifiers nor with the order of
    // insertion, so only a walk by display order gives the expected lists.
    AddType(3, "(0)Third(20000)Dritte", 10, "230 V", {"logPush"});
    AddType(1, "(0)First(20000)Erste", 30, "400 V", {"logActive"});
    AddType(2, "Legacy", 20, "230 V", {"logLegacy"});
    AddType(4, "Cylinders", 5, "230 V", {"logPush", "logActuatorSystem"});
    TypeFilters filters;
    // The filters as constructed admit preferred products of the first kind: the legacy type 2 and
    // the actuator type 4 drop out.
    EXPECT_EQ(Names(Walk(filters, "ALL")), (QStringList{"3:Third", "1:First"}));
    // The walk changes the table's index to get the display order. It must put this one back, or a
    // later Seek by identifier would search the wrong column.
    EXPECT_EQ(Databases().tblSystemTypes->Index(), "SystemTypeID");
    filters.preferredOnly = false;
    // The choice "230 V/240 V" admits a type that has only 230 V, and type 1 with 400 V drops out.
    // "Legacy" has no language marks and is shown as it stands.
    EXPECT_EQ(Names(Walk(filters, "230 V/240 V", false, 20000)), (QStringList{"3:Dritte", "2:Legacy"}));
    filters.kind = 3;
    EXPECT_EQ(Names(Walk(filters, "ALL")), (QStringList{"4:Cylinders"}));
}

TEST_F(TypeListTest, StepTypesKnowNoKindAndAFailedWalkKeepsWhatItFound)
{
    AddType(1, "(0)SM 24(20000)SM 24 de", 10, "24 Vdc", {"logPush"}, "StepSystemTypes");
    AddType(2, "SM 75", 20, "75 Vdc", {"logPush", "logActuatorSystem"}, "StepSystemTypes");
    TypeFilters filters;
    filters.kind = 2;
    // Type 2 carries the actuator flag, which would matter for a servo type, yet it is listed
    // under kind 2. Its "75 Vdc" satisfies the combined choice "72/75 Vdc".
    EXPECT_EQ(Names(Walk(filters, "72/75 Vdc", true)), (QStringList{"2:SM 75"}));

    // A failure on the way (here: the list taking an entry) keeps the entries before it.
    std::vector<TypeEntry> entries;
    EXPECT_THROW(AdmittedTypes(*Databases().tblStepSystemTypes, true, filters, "ALL", 0,
                               [&](const TypeEntry &e) {
                                   // The first entry is taken and the second one throws, so the
                                   // exception leaves the walk half way through the table.
                                   if (!entries.empty())
                                       throw errors::AppError(7, QStringLiteral("Out of memory"));
                                   entries.push_back(e);
                               }),
                 errors::AppError);
    EXPECT_EQ(Names(entries), (QStringList{"1:SM 24"}));
    // The index is put back on the way out of a failed walk too.
    EXPECT_EQ(Databases().tblStepSystemTypes->Index(), "SystemTypeID");
}

TEST_F(TypeListTest, ChosenTypeGivesItsEnglishNamePictureAndDescription)
{
    AddType(7, "(0)Alpha(20000)Beta", 10, "230 V", {"logPush", "logADProduct"});
    Add("SystemTypes", {{"SystemTypeID", 8}, {"SystemType", "Plain"}, {"SystemPicture", "212"}});
    // Read with the German offset: the description follows the language, but englishName stays
    // "Alpha", so code that goes by the name works in both languages.
    auto chosen = ReadChosenType(*Databases().tblSystemTypes, 7, 20000);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->englishName, "Alpha");
    EXPECT_EQ(chosen->description, "Über 7");
    EXPECT_FALSE(chosen->picture);
    EXPECT_TRUE(chosen->adProduct);
    chosen = ReadChosenType(*Databases().tblSystemTypes, 8, 0);
    ASSERT_TRUE(chosen);
    // The picture is stored as text and comes back as a number; type 7 above has none, which gives
    // an empty optional and not 0.
    EXPECT_EQ(chosen->picture, 212);
    EXPECT_EQ(chosen->description, "");
    // No row has identifier 9, and that is reported as an empty result, not as an exception.
    EXPECT_FALSE(ReadChosenType(*Databases().tblSystemTypes, 9, 0));
}

class SystemsListTest : public CatalogTest {
protected:
    QStringList List(bool steppers, std::int32_t type, bool obsolete, bool preferred)
    {
        QStringList names;
        // The names are collected as the callback delivers them, so the order checked is the one
        // in which the browser would fill its list.
        ListSystems(*Databases().dbSystems, steppers, type, obsolete, preferred,
                    [&](const SystemEntry &e) { names << QStringLiteral("%1:%2").arg(e.systemId).arg(e.name); });
        return names;
    }
};

TEST_F(SystemsListTest, OrderAndStatusOfTheListedSystems)
{
    fixtures::AddSystem(1, "Charlie", 214, {{"IntSortOrder", 1}});
    // For type 214 the sort orders 1, 3, 2 disagree with the names, and the expected lists follow
    // the names. "(0)Bravo(20000)B" leads because a parenthesis sorts before letters, and its
    // language marks are left in.
    fixtures::AddSystem(2, "Alpha", 214, {{"IntSortOrder", 3}, {"logLegacy", true}});
    fixtures::AddSystem(3, "(0)Bravo(20000)B", 214, {{"IntSortOrder", 2}, {"logObsolete", true}});
    fixtures::AddSystem(4, "Zulu", 215, {{"IntSortOrder", 2}});
    // A system marked as not pushed is still listed when only preferred ones are asked for; it is
    // the legacy and obsolete marks that keep a system out.
    fixtures::AddSystem(5, "Yankee", 215, {{"IntSortOrder", 1}, {"logPush", false}});
    EXPECT_EQ(List(false, 214, false, true), (QStringList{"1:Charlie"}));
    // Dropping the preferred filter brings in the legacy system only. The obsolete one needs its
    // own flag, set in the next line.
    EXPECT_EQ(List(false, 214, false, false), (QStringList{"2:Alpha", "1:Charlie"}));
    EXPECT_EQ(List(false, 214, true, false), (QStringList{"3:(0)Bravo(20000)B", "2:Alpha", "1:Charlie"}));
    EXPECT_EQ(List(false, 215, false, true), (QStringList{"5:Yankee", "4:Zulu"}));
    EXPECT_TRUE(List(false, 216, true, false).isEmpty());
    Add("StepSystems", {{"SystemID", 9}, {"SystemName", "Step one"}, {"SystemTypeID", 214}});
    EXPECT_EQ(List(true, 214, false, true), (QStringList{"9:Step one"}));
}

TEST_F(SystemsListTest, ANamelessSystemStopsTheListAfterTheOnesBeforeIt)
{
    fixtures::AddSystem(1, "Alpha", 300, {{"IntSortOrder", 1}});
    // Has no name and stands second by its sort order. By name it would come first and "Alpha"
    // would never be reported, so this type is listed by sort order, unlike type 214.
    Add("Systems", {{"SystemID", 2}, {"SystemTypeID", 300}, {"IntSortOrder", 2}});
    fixtures::AddSystem(3, "Gamma", 300, {{"IntSortOrder", 3}});
    QStringList names;
    EXPECT_THROW(
        ListSystems(*Databases().dbSystems, false, 300, false, true, [&](const SystemEntry &e) { names << e.name; }),
        errors::AppError);
    EXPECT_EQ(names, QStringList{"Alpha"});
}

class DeletionTest : public CatalogTest {
protected:
    void SetUp() override
    {
        // Servo and stepper systems get the same three identifiers, so a deletion that reaches
        // into the other family's tables shows up in the counts.
        for (std::int32_t id : {10, 20, 30}) {
            fixtures::AddSystem(id, QStringLiteral("S%1").arg(id), 1);
            for (const char *table : {"PeakCurves", "ContinuousCurves", "AltTempCurves"})
                AddCurvePoint(table, id, 1000, 1);
            Add("StepSystems", {{"SystemID", id}, {"SystemName", QStringLiteral("T%1").arg(id)}});
            AddCurvePoint("StepCurves", id, 500, 2);
        }
    }
    // Counts the points over all four curve tables: an untouched identifier gives 4, three from
    // the servo tables and one from StepCurves.
    static int Curves(std::int32_t id)
    {
        int n = 0;
        for (const char *table : {"PeakCurves", "ContinuousCurves", "AltTempCurves", "StepCurves"})
            n += Count(
                QStringLiteral("SELECT Count(*) FROM %1 WHERE SystemID = %2").arg(QString::fromLatin1(table)).arg(id));
        return n;
    }
};

TEST_F(DeletionTest, ASystemGoesWithItsCurvePointsAndTheTableMovesAsAsked)
{
    // The deletion takes no identifier but works on the row where the table stands, so each one
    // needs a successful seek before it.
    ASSERT_TRUE(SeekSystem(false, 20));
    DeleteCurrentSystem(false, AfterDeletion::PreviousRow);
    EXPECT_EQ(Column("SELECT SystemID FROM Systems ORDER BY SystemID", "SystemID"), (QStringList{"10", "30"}));
    EXPECT_EQ(Curves(20), 1); // only its step namesake's point is left
    EXPECT_EQ(Curves(10), 4);
    EXPECT_EQ(At(*Databases().tblSystems, "SystemID"), "10");

    ASSERT_TRUE(SeekSystem(false, 10));
    DeleteCurrentSystem(false, AfterDeletion::PreviousRow); // the first row: the new first row
    EXPECT_EQ(At(*Databases().tblSystems, "SystemID"), "30");

    ASSERT_TRUE(SeekSystem(true, 30));
    DeleteCurrentSystem(true, AfterDeletion::FirstRow);
    // With 10 and 20 left, the row before 30 would be 20; standing on 10 shows that FirstRow was
    // followed.
    EXPECT_EQ(At(*Databases().tblStepSystems, "SystemID"), "10");
    EXPECT_EQ(Count("SELECT Count(*) FROM StepCurves WHERE SystemID = 30"), 0);
    EXPECT_EQ(Count("SELECT Count(*) FROM AltTempCurves WHERE SystemID = 30"), 1); // the servo 30's

    ASSERT_TRUE(SeekSystem(false, 30));
    DeleteCurrentSystem(false, AfterDeletion::PreviousRow); // the last row of the table
    EXPECT_EQ(Databases().tblSystems->RecordCount(), 0);
    // A seek in the emptied table answers false and does not throw.
    EXPECT_FALSE(SeekSystem(false, 30));
}

TEST_F(DeletionTest, AFailedDeletionLeavesTheSystemAndItsCurves)
{
    // The trigger refuses the deletion in one of the curve tables. SQLite's ABORT undoes only the
    // failing statement, so the other tables keep their points only if the whole deletion is one
    // transaction.
    Databases().dbSystems->Execute(
        "CREATE TRIGGER keep BEFORE DELETE ON AltTempCurves BEGIN SELECT RAISE(ABORT, 'kept'); END");
    ASSERT_TRUE(SeekSystem(false, 20));
    EXPECT_ANY_THROW(DeleteCurrentSystem(false, AfterDeletion::PreviousRow));
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems WHERE SystemID = 20"), 1);
    EXPECT_EQ(Curves(20), 4);
}

class ListsTest : public CatalogTest {};

TEST_F(ListsTest, ChoicesInIndexOrderAndTheRecordsetBackOnItsRow)
{
    // Stored in the order 3, 1, 2, while the choices must come by identifier. Motor 1 has no name,
    // so the list shows the substitute text passed by the caller.
    Add("Motors", {{"lngMotorID", 3}, {"strMName", "M3"}, {"strMType", "Spindle"}, {"logActuatorMotors", true}});
    Add("Motors", {{"lngMotorID", 1}, {"strMType", "Linear"}, {"logActuatorMotors", false}});
    Add("Motors", {{"lngMotorID", 2}, {"strMName", "M2"}, {"strMType", "Brushless Servo"}});
    dao::Recordset &motors = *Databases().tblMotors;
    motors.Seek("=", {2});
    auto text = [](const std::vector<ListEntry> &entries) {
        QStringList t;
        for (const ListEntry &e : entries)
            t << QStringLiteral("%1:%2").arg(e.id).arg(e.text);
        return t;
    };
    EXPECT_EQ(text(TableEntries(motors, "strMName", "Missing", "lngMotorID")),
              (QStringList{"1:Missing", "2:M2", "3:M3"}));
    // Building a list walks the whole table, so the row the caller stood on has to be found again
    // afterwards.
    EXPECT_EQ(At(motors, "lngMotorID"), "2");
    EXPECT_EQ(text(TableEntries(motors, "strMName", "?", "lngMotorID", TextEquals("strMType", "Spindle"))),
              (QStringList{"3:M3"}));
    // Motor 1 has the flag false and motor 2 has no value for it; neither counts as set.
    EXPECT_EQ(text(TableEntries(motors, "strMName", "?", "lngMotorID", FlagSet("logActuatorMotors"))),
              (QStringList{"3:M3"}));

    motors.Seek("=", {99}); // a failed seek: nothing to go back to
    EXPECT_EQ(TableEntries(motors, "strMName", "?", "lngMotorID").size(), 3u);
    EXPECT_EQ(At(motors, "lngMotorID"), "<none>");
    EXPECT_TRUE(TableEntries(*Databases().tblAmps, "strAmpName", "", "lngAmpID").empty());
}

class SaveTest : public CatalogTest {
protected:
    void SetUp() override
    {
        Add("Motors", {{"lngMotorID", 5}, {"strMName", "Motor five"}, {"strMType", "Brushless Servo"}});
        Add("Amps", {{"lngAmpID", 7}, {"strAmpName", "Drive seven"}});
        // One row in each table fixes the next identifiers: motor 6, amplifier 8 and system 41.
        fixtures::AddSystem(40, "Existing", 1, {{"MotorID", 5}, {"AmpID", 7}});
    }
    static DefinitionEntry Entry(const QString &name)
    {
        DefinitionEntry e;
        e.name = name;
        e.motorId = 5;
        e.ampId = 7;
        e.systemTypeId = 12;
        e.systemTypeText = QStringLiteral("VX servo systems");
        // Both flags are optional: a value is written to the row, and one that has been reset
        // leaves the stored value alone.
        e.legacy = true;
        e.obsolete = false;
        return e;
    }
    static QString Row(std::int32_t id)
    {
        // IfNull turns a missing value into "-", so Null can be told from 0 and from -1. The name,
        // motor, amplifier and type have no such cover: a Null in one of them makes the whole text
        // Null.
        return Column(
                   QStringLiteral("SELECT SystemName || '/' || MotorID || '/' || AmpID || '/' || "
                                  "IfNull(lngActuatorID, '-') || '/' || SystemTypeID || '/' || IfNull(SystemType, '-') "
                                  "|| '/' || IfNull(logLegacy, '-') || '/' || IfNull(logObsolete, '-') AS r "
                                  "FROM Systems WHERE SystemID = %1")
                       .arg(id),
                   "r")
            .join(QLatin1Char(','));
    }
    ui::TestDialogs dialogs;
};

TEST_F(SaveTest, AddingTakesTheNextIdentifierAndEditingRewritesTheSameRow)
{
    std::int32_t id = 0;
    ASSERT_EQ(SaveSystem(Family::Servo, Entry("New"), true, 0, &id), SaveResult::Saved);
    EXPECT_EQ(id, 41);
    // True is stored as -1 and false as 0. No product field was named in the entry, so the
    // actuator column stays Null.
    EXPECT_EQ(Row(41), "New/5/7/-/12/VX servo systems/-1/0");
    EXPECT_EQ(At(*Databases().tblSystems, "SystemID"), "41");

    DefinitionEntry cylinder = Entry("Renamed");
    cylinder.productField = QStringLiteral("lngActuatorID");
    cylinder.legacy.reset();
    cylinder.obsolete.reset();
    ASSERT_EQ(SaveSystem(Family::Servo, cylinder, false, 41, &id), SaveResult::Saved);
    EXPECT_EQ(id, 41);
    EXPECT_EQ(Row(41), "Renamed/5/7/-1/12/VX servo systems/-1/0"); // no product: -1; flags untouched

    Add("StepSystems", {{"SystemID", 3}, {"SystemName", "Old"}});
    ASSERT_EQ(SaveSystem(Family::Step, Entry("Step"), true, 0, &id), SaveResult::Saved);
    // Each family counts for itself: the highest stepper identifier is 3, so the new one is 4,
    // whatever the servo table holds.
    EXPECT_EQ(id, 4);
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems"), 2);
}

TEST_F(SaveTest, NoNewIdentifierStoresNothing)
{
    // The largest 32-bit identifier, 2147483647, is taken, so the next one would overflow. The
    // save reports that and returns NoIdentifier.
    fixtures::AddSystem(std::numeric_limits<std::int32_t>::max(), "Last", 1);
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    std::int32_t id = 0;
    EXPECT_EQ(SaveSystem(Family::Servo, Entry("New"), true, 0, &id), SaveResult::NoIdentifier);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(Count("SELECT Count(*) FROM Systems"), 2);
    // The table must not be left in the middle of an addition, or the next use of it would start
    // from a half-made row.
    EXPECT_EQ(Databases().tblSystems->EditMode(), dao::EditMode::None);
}

// The placeholder motor takes the name's first ten characters as the reader sees them: whole ones, each e's mark
// kept with its letter and counted with it.
TEST_F(SaveTest, APlaceholderMotorsNameKeepsWholeCharacters)
{
    std::int32_t id = 0;
    const CustomFigures figures{QStringLiteral("0.0015"), QStringLiteral("-"), QStringLiteral("3000"), false};
    // Ten characters reach up to the second accented e and only the x is cut. Each mark is a code
    // unit of its own, so a cut after ten units would end at the first accented e and lose its
    // mark.
    ASSERT_EQ(SaveCustomSystem(Entry(QString::fromUtf8("Zoe\u0308 Annie\u0301e\u0301x")), figures, true, 0, &id),
              SaveResult::Saved);
    EXPECT_EQ(Column("SELECT strMName FROM Motors WHERE lngMotorID = 6", "strMName"),
              QStringList{QString::fromUtf8("Motor For Zoe\u0308 Annie\u0301e\u0301")});
}

TEST_F(SaveTest, CustomSystemGetsPlaceholderRowsInOneTransaction)
{
    std::int32_t id = 0;
    DefinitionEntry entry = Entry("ABCDEFGHIJKLMNOP");
    // A figure that is only a dash is stored as 0, as the rated power in the motor row below
    // shows.
    CustomFigures figures{QStringLiteral("0.0015"), QStringLiteral("-"), QStringLiteral("3000"), false};
    ASSERT_EQ(SaveCustomSystem(entry, figures, true, 0, &id), SaveResult::Saved);
    EXPECT_EQ(id, 41);
    EXPECT_EQ(Column("SELECT printf('%s/%s/%g/%g/%g', strMName, strMType, sngJm, sngRatedPower, sngNMax) AS r "
                     "FROM Motors WHERE lngMotorID = 6",
                     "r"),
              QStringList{"Motor For ABCDEFGHIJ/Brushless Servo/0.0015/0/3000"});
    EXPECT_EQ(Column("SELECT strAmpName FROM Amps WHERE lngAmpID = 8", "strAmpName"), QStringList{"Custom"});
    // The entry asked for motor 5 and amplifier 7, but the row has the new placeholders 6 and 8.
    // The type's text and the two flags given in the entry are not written for a custom system.
    EXPECT_EQ(Row(41), "ABCDEFGHIJKLMNOP/6/8/-/12/-/-/-");
    EXPECT_EQ(At(*Databases().tblMotors, "lngMotorID"), "6");

    // Editing: the placeholder motor's figures and the system's name, nothing else.
    figures = {QStringLiteral("12abc"), QStringLiteral("400"), QStringLiteral("."), true};
    ASSERT_EQ(SaveCustomSystem(Entry("Renamed"), figures, false, 41, &id), SaveResult::Saved);
    // The motor keeps the name from when it was added, although the system is now called
    // "Renamed".
    EXPECT_EQ(Column("SELECT printf('%s/%s/%g/%g/%g', strMName, strMType, sngJm, sngRatedPower, sngNMax) AS r "
                     "FROM Motors WHERE lngMotorID = 6",
                     "r"),
              QStringList{"Motor For ABCDEFGHIJ/Brushless Servo/12/400/0"});
    EXPECT_EQ(Row(41), "Renamed/6/8/-/12/-/-/-");

    Databases().dbSystems->Execute("DELETE FROM Motors WHERE lngMotorID = 6");
    // Without its motor the edit cannot be completed, so the system's name is not changed either:
    // it still reads "Renamed" and not "Again".
    EXPECT_EQ(SaveCustomSystem(Entry("Again"), figures, false, 41, &id), SaveResult::MotorMissing);
    EXPECT_EQ(Row(41), "Renamed/6/8/-/12/-/-/-");
}

TEST_F(SaveTest, AFailedCustomAddLeavesNoPlaceholderBehind)
{
    // Motors and amplifiers still have free identifiers and only the system has none, so the
    // failure comes from the system's part of the save and both placeholder rows have to be gone
    // afterwards.
    fixtures::AddSystem(std::numeric_limits<std::int32_t>::max(), "Last", 1);
    Databases().tblMotors->Seek("=", {5});
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    std::int32_t id = 0;
    EXPECT_EQ(SaveCustomSystem(Entry("Custom one"), {"1", "2", "3", true}, true, 0, &id), SaveResult::NoIdentifier);
    EXPECT_EQ(Count("SELECT Count(*) FROM Motors"), 1);
    EXPECT_EQ(Count("SELECT Count(*) FROM Amps"), 1);
    // The table is back on the motor it stood on before the attempt, not on the placeholder that
    // was taken back.
    EXPECT_EQ(At(*Databases().tblMotors, "lngMotorID"), "5");

    // A refused write: the same.
    Databases().dbSystems->Execute("DELETE FROM Systems WHERE SystemID > 40");
    Databases().dbSystems->Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON Systems BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_ANY_THROW(SaveCustomSystem(Entry("Custom two"), {"1", "2", "3", false}, true, 0, &id));
    EXPECT_EQ(Count("SELECT Count(*) FROM Motors"), 1);
    EXPECT_EQ(Count("SELECT Count(*) FROM Amps"), 1);
    EXPECT_EQ(Databases().tblSystems->EditMode(), dao::EditMode::None);
}

} // namespace
