// Statements, definitions, dynasets and snapshots.
#include "platform/dao/Sql.h"
#include "DaoTestSupport.h"

using daotest::ErrorOf;

namespace {

// The tests below count on these rows: types 12, 15, 12 and 20, and ratios 1.0 to 4.0 rising with
// SystemID, so changing a row shifts expected counts. Actuators starts without rows. The doubled
// quote in the third name is SQL escaping, so the stored text is Gamma's.
const char *kActuatorsSchema = R"(
CREATE TABLE "Actuators" ("lngActuatorID" COUNTER, "strModelNumber" TEXT(20) COLLATE NOCASE, "sngLead" SINGLE);
CREATE INDEX "Actuators.lngActuatorID" ON "Actuators" ("lngActuatorID");
CREATE TABLE "Systems" ("SystemID" LONG NOT NULL, "SystemName" TEXT(70) COLLATE NOCASE, "SystemTypeID" LONG,
                        "sngRatioN" SINGLE);
CREATE UNIQUE INDEX "Systems.Primary" ON "Systems" ("SystemID");
INSERT INTO "Systems" VALUES (1, 'Alpha', 12, 1.0);
INSERT INTO "Systems" VALUES (2, 'beta', 15, 2.0);
INSERT INTO "Systems" VALUES (3, 'Gamma''s', 12, 3.0);
INSERT INTO "Systems" VALUES (4, 'Delta', 20, 4.0);
)";

// Each test gets its own fixture object, so writes in one test don't reach the next. Members are
// destroyed in reverse order, so the database goes before the directory that was passed to MakeDb;
// keep dir declared first.
class Queries : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<dao::Database> db = daotest::MakeDb(dir, QString::fromLatin1(kActuatorsSchema));
};

TEST_F(Queries, ExecuteReportsRowsAffected)
{
    // Systems 1 and 3 have type 12, hence two rows.
    db->Execute("UPDATE Systems SET sngRatioN = 0 WHERE SystemTypeID = 12");
    EXPECT_EQ(db->RecordsAffected(), 2);
    // A statement that matches nothing must set the count to 0, not leave the 2 from the statement
    // before.
    db->Execute("UPDATE Systems SET sngRatioN = 0 WHERE SystemTypeID = 999");
    EXPECT_EQ(db->RecordsAffected(), 0);
    db->Execute("DELETE FROM Systems");
    EXPECT_EQ(db->RecordsAffected(), 4);
}

TEST_F(Queries, ExecuteRefusesWhatItShouldNotRun)
{
    EXPECT_EQ(ErrorOf([&] { db->Execute("SELECT * FROM Systems"); }), dao::Err::CannotExecuteSelect);
    EXPECT_EQ(ErrorOf([&] { db->Execute("DELETE FROM Systems; DROP TABLE Systems"); }), dao::Err::CharactersAfterEnd);
    // The DROP after the semicolon must not have run.
    EXPECT_TRUE(db->HasTable("Systems"));
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE Nowhere SET x = 1"); }), dao::Err::TableNotFound);
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE Systems SET"); }), dao::Err::SyntaxError);
    // One placeholder with an empty parameter list is refused instead of being run with a missing
    // value.
    EXPECT_EQ(ErrorOf([&] { db->Execute("UPDATE Systems SET SystemName = ?", {}); }), dao::Err::InvalidArgument);
}

TEST_F(Queries, OutsideInputNeverChangesAStatement)
{
    // Placed unescaped between single quotes, this text would turn the condition into SystemName =
    // 'x' OR '1'='1', which is true for all four rows. A count of 0 therefore shows it was
    // compared as plain text.
    const QString name = QStringLiteral("x' OR '1'='1");
    db->Execute("UPDATE Systems SET sngRatioN = 9 WHERE SystemName = ?", {name});
    EXPECT_EQ(db->RecordsAffected(), 0);
    db->Execute("UPDATE Systems SET sngRatioN = 9 WHERE SystemName = " + dao::QuoteText(name));
    EXPECT_EQ(db->RecordsAffected(), 0);
    // The counterpart to the two zero counts: a quoted name with an apostrophe must still match
    // the stored Gamma's, so the quoting keeps the text intact.
    db->Execute("UPDATE Systems SET sngRatioN = 9 WHERE SystemName = " + dao::QuoteText("Gamma's"));
    EXPECT_EQ(db->RecordsAffected(), 1);
    // The name is wrapped in double quotes and each quote inside it is doubled.
    EXPECT_EQ(dao::QuoteName("Mech \"A\""), "\"Mech \"\"A\"\"\"");
}

TEST_F(Queries, AlterTableAcceptsTheClassicTypeWords)
{
    struct Case {
        const char *statement;
        const char *field;
        int type;
        int size;
    };
    // The cases also vary the spelling: two spaces before the name, a lower-case table name, and
    // ADD without COLUMN. INTEGER has to come back as Long, and TEXT without a length as size 255.
    const Case cases[] = {
        {"ALTER TABLE Actuators ADD COLUMN  strMotorMount TEXT(20)", "strMotorMount", dao::FieldType::Text, 20},
        {"ALTER TABLE actuators ADD COLUMN  lngSlide INTEGER", "lngSlide", dao::FieldType::Long, 0},
        {"ALTER TABLE Actuators ADD COLUMN  logBrake BIT", "logBrake", dao::FieldType::Boolean, 0},
        {"ALTER TABLE Actuators ADD COLUMN  sngTqFrict SINGLE", "sngTqFrict", dao::FieldType::Single, 0},
        {"ALTER TABLE Actuators ADD  strNote TEXT", "strNote", dao::FieldType::Text, 255},
    };
    for (const Case &c : cases) {
        // The columns pile up in one table as the loop runs, so every case needs a field name of
        // its own.
        db->Execute(c.statement);
        const dao::TableDef def = db->TableDefinition("ACTUATORS");
        const dao::FieldDef *f = def.Field(c.field);
        ASSERT_NE(f, nullptr) << c.statement;
        EXPECT_EQ(f->Type, c.type) << c.statement;
        EXPECT_EQ(f->Size, c.size) << c.statement;
    }
    EXPECT_EQ(ErrorOf([&] { db->Execute("ALTER TABLE Actuators ADD COLUMN  x WIDGET"); }), dao::Err::InvalidFieldType);
    // A text column added later compares without regard to case, like the others.
    db->Execute("INSERT INTO Actuators (strMotorMount) VALUES ('Inline')");
    db->Execute("UPDATE Actuators SET sngLead = 1 WHERE strMotorMount = 'INLINE'");
    EXPECT_EQ(db->RecordsAffected(), 1);
    db->Execute("ALTER TABLE Actuators DROP COLUMN  strNote");
    // Asking a definition for a field it lacks gives a null pointer, not an error.
    EXPECT_EQ(db->TableDefinition("Actuators").Field("strNote"), nullptr);
}

TEST_F(Queries, TableDefinitionsListFieldsAndIndexes)
{
    const dao::TableDef def = db->TableDefinition("systems");
    EXPECT_EQ(def.Name, "Systems");
    ASSERT_EQ(def.Fields.size(), 4);
    EXPECT_EQ(def.Fields[1].Name, "SystemName");
    EXPECT_EQ(def.Fields[1].Size, 70);
    EXPECT_EQ(def.Fields[3].Type, dao::FieldType::Single);
    // The schema names this index "Systems.Primary"; the definition lists it without the table
    // prefix. No PRIMARY KEY is declared, yet the unique index of this name reads back as primary.
    const dao::IndexDef *primary = def.Index("Primary");
    ASSERT_NE(primary, nullptr);
    EXPECT_TRUE(primary->Primary);
    EXPECT_TRUE(primary->Unique);
    EXPECT_EQ(primary->Fields, QStringList{"SystemID"});
    const dao::FieldDef *counter = db->TableDefinition("Actuators").Field("lngactuatorid");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Type, dao::FieldType::Long);
    EXPECT_EQ(counter->Attributes & dao::FieldAttribute::AutoIncrement, dao::FieldAttribute::AutoIncrement);
    EXPECT_EQ(ErrorOf([&] { db->TableDefinition("Nowhere"); }), dao::Err::TableNotFound);
}

TEST_F(Queries, CreateTableFromDefinitionsAndZeroLengthFlags)
{
    dao::TableDef def;
    def.Name = "AltTempCurves";
    dao::FieldDef id;
    id.Name = "PointID";
    id.Type = dao::FieldType::Long;
    id.Attributes = dao::FieldAttribute::AutoIncrement;
    dao::FieldDef units;
    units.Name = "sngTorqueUnits";
    units.Type = dao::FieldType::Text;
    units.Size = 10;
    def.Fields = {id, units};
    def.Indexes = {dao::IndexDef{"PointID", {"PointID"}, false, false}};
    db->CreateTable(def);
    const dao::TableDef back = db->TableDefinition("AltTempCurves");
    EXPECT_EQ(back.Fields.size(), 2);
    EXPECT_EQ(back.Field("sngTorqueUnits")->Size, 10);
    // The flag was never set on units, so this checks the default that the call below changes.
    EXPECT_FALSE(back.Field("sngTorqueUnits")->AllowZeroLength);
    ASSERT_NE(back.Index("PointID"), nullptr);
    EXPECT_FALSE(back.Index("PointID")->Unique);

    db->SetAllowZeroLength("alttempcurves", "SNGTORQUEUNITS", true);
    EXPECT_TRUE(db->TableDefinition("AltTempCurves").Field("sngTorqueUnits")->AllowZeroLength);
    EXPECT_EQ(ErrorOf([&] { db->SetAllowZeroLength("AltTempCurves", "nope", true); }), dao::Err::ItemNotFound);
    EXPECT_TRUE(db->TableNames().contains("AltTempCurves"));
}

TEST_F(Queries, SnapshotIsAReadOnlyCopy)
{
    auto snap = db->OpenRecordset("SELECT * FROM Systems WHERE SystemTypeID = ? ORDER BY SystemID",
                                  dao::RecordsetType::Snapshot, {12});
    EXPECT_EQ(snap->RecordCount(), 2);
    EXPECT_FALSE(snap->Updatable());
    EXPECT_EQ(ErrorOf([&] { snap->Edit(); }), dao::Err::ReadOnly);
    EXPECT_EQ(ErrorOf([&] { snap->Seek("=", {1}); }), dao::Err::OperationNotSupported);
    // The write goes to the table behind the snapshot. The copied row still says Alpha until
    // Requery runs the query again, which also puts the first row, SystemID 1, back as current.
    db->Execute("UPDATE Systems SET SystemName = 'Changed' WHERE SystemID = 1");
    EXPECT_EQ(snap->Get("SystemName").toString(), "Alpha");
    snap->Requery();
    EXPECT_EQ(snap->Get("SystemName").toString(), "Changed");
}

TEST_F(Queries, ExpressionColumnsReportTheirValues)
{
    auto max = db->OpenRecordset("SELECT Max(SystemID) AS NewID FROM Systems", dao::RecordsetType::Snapshot);
    EXPECT_EQ(max->Get("newid").toInt(), 4);
    EXPECT_EQ(max->Fields("NewID").Type(), dao::FieldType::Long);
    // Max over no rows still returns one row, holding Null, so there is a current record to read.
    auto none = db->OpenRecordset("SELECT Max(SystemID) AS NewID FROM Systems WHERE SystemID < 0",
                                  dao::RecordsetType::Snapshot);
    EXPECT_TRUE(dao::IsNull(none->Get("NewID")));
}

TEST_F(Queries, DynasetWritesToItsTableAndSeesOtherChanges)
{
    // No recordset type is passed, and the result can be edited. Descending ratios give the order
    // 3, 2, 1.
    auto dyn = db->OpenRecordset(
        "SELECT * FROM Systems WHERE SystemTypeID = 12 OR SystemTypeID = 15 ORDER BY [sngRatioN] DESC");
    EXPECT_TRUE(dyn->Updatable());
    EXPECT_EQ(dyn->Get("SystemID").toInt(), 3);
    dyn->Edit();
    // The new ratio would sort this row last, which is what makes the check of the next row
    // meaningful. The column is SINGLE, so the value is compared as a float.
    dyn->Set("sngRatioN", 0.3);
    dyn->Update();
    EXPECT_EQ(dyn->Get("sngRatioN").toFloat(), 0.3f);
    // Order stays as the query gave it until Requery.
    dyn->MoveNext();
    EXPECT_EQ(dyn->Get("SystemID").toInt(), 2);

    db->Execute("UPDATE Systems SET SystemName = 'Beta 2' WHERE SystemID = 2");
    EXPECT_EQ(dyn->Get("SystemName").toString(), "Beta 2");
    // A row deleted elsewhere: the current one reads as deleted, moves pass over the others.
    db->Execute("DELETE FROM Systems WHERE SystemID = 2");
    EXPECT_EQ(ErrorOf([&] { dyn->Get("SystemName"); }), dao::Err::RecordDeleted);
    // System 1 was the only row left ahead, so the move passes over it and reaches the end. Of the
    // three rows only system 3 still counts.
    db->Execute("DELETE FROM Systems WHERE SystemID = 1");
    dyn->MoveNext();
    EXPECT_TRUE(dyn->Eof());
    EXPECT_EQ(dyn->RecordCount(), 1);

    dyn->AddNew();
    dyn->Set("SystemID", 9);
    dyn->Set("SystemTypeID", 12);
    dyn->Update();
    // The added row is reached through its bookmark; the test doesn't rely on Update making it
    // current.
    dyn->SetBookmark(dyn->LastModified());
    EXPECT_EQ(dyn->Get("SystemID").toInt(), 9);
    // Run again, the query finds systems 3 and 9, both of type 12.
    dyn->Requery();
    EXPECT_EQ(dyn->RecordCount(), 2);
}

TEST_F(Queries, JoinsAndAggregatesAreReadOnly)
{
    auto distinct = db->OpenRecordset("SELECT DISTINCT SystemTypeID FROM Systems");
    EXPECT_FALSE(distinct->Updatable());
    // Four rows hold three different types: 12, 15 and 20.
    EXPECT_EQ(distinct->RecordCount(), 3);
    auto join = db->OpenRecordset("SELECT s.SystemName, a.strModelNumber FROM Systems s LEFT JOIN Actuators a "
                                  "ON s.SystemID = a.lngActuatorID");
    EXPECT_FALSE(join->Updatable());
    EXPECT_EQ(ErrorOf([&] { join->Edit(); }), dao::Err::ReadOnly);
    EXPECT_EQ(ErrorOf([&] { db->OpenRecordset("UPDATE Systems SET SystemID = 1"); }), dao::Err::OperationNotSupported);
}

TEST_F(Queries, FindWalksByCriteriaIgnoringCase)
{
    auto dyn = db->OpenRecordset("SELECT * FROM Systems ORDER BY SystemID", dao::RecordsetType::Snapshot);
    dyn->FindFirst("SystemName = 'BETA'");
    ASSERT_FALSE(dyn->NoMatch());
    EXPECT_EQ(dyn->Get("SystemID").toInt(), 2);
    dyn->FindFirst("SystemTypeID = ?", {12});
    EXPECT_EQ(dyn->Get("SystemID").toInt(), 1);
    // The search starts after the current row: from system 1 the next of type 12 is system 3, and
    // after that there is none.
    dyn->FindNext("SystemTypeID = ?", {12});
    EXPECT_EQ(dyn->Get("SystemID").toInt(), 3);
    dyn->FindNext("SystemTypeID = ?", {12});
    EXPECT_TRUE(dyn->NoMatch());
    EXPECT_EQ(dyn->Get("SystemID").toInt(), 3); // a failed find keeps the row
    // Ratios below 3 belong to systems 1 and 2, and searching from the end meets system 2 first.
    dyn->FindLast("sngRatioN < 3");
    EXPECT_EQ(dyn->Get("SystemID").toInt(), 2);
    dyn->FindPrevious("SystemName LIKE 'a%'");
    EXPECT_EQ(dyn->Get("SystemID").toInt(), 1);
    EXPECT_EQ(ErrorOf([&] { dyn->FindFirst("SystemName = "); }), dao::Err::SyntaxError);
}

} // namespace
