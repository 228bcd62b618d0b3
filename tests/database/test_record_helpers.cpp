// Structure tests and changes, next identifiers, Null defaults, re-opening the mechanism recordset.
#include "platform/dao/DaoError.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/Databases.h"
#include "database/RecordHelpers.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so folder stands before the two references, which are
// taken from Databases() while the fixture is being built. GoogleTest builds a new fixture for
// each test, so collected reports do not carry over from one test to the next.
class RecordHelpers : public ::testing::Test {
protected:
    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs; // any error dialog nobody expected fails the test
    // Filled through ExpectErrorReport, which is called once before each call that has to fail;
    // the size is asserted before an entry is read.
    std::vector<error_dialog::ReportedError> reports;
    dao::Database &catalog = *Databases().dbSystems;
    dao::Database &mech = *Databases().dbMech;
};

TEST_F(RecordHelpers, TablesAndFieldsAreFoundWithoutRegardToCase)
{
    EXPECT_TRUE(database::TableExists(catalog, "actuators"));
    EXPECT_TRUE(database::TableExists(mech, "LEADSCREWS"));
    // LeadScrews exists, but in the other database: the lookup covers the database passed in and
    // nothing beyond it.
    EXPECT_FALSE(database::TableExists(catalog, "LeadScrews"));
    EXPECT_TRUE(database::FieldExists(catalog, "ACTUATORS", "strmodelnumber"));
    EXPECT_FALSE(database::FieldExists(catalog, "Actuators", "strNoSuchField"));
    EXPECT_FALSE(database::FieldExists(catalog, "NoSuchTable", "strModelNumber"));
}

TEST_F(RecordHelpers, FieldAddOfAPresentFieldChangesNothing)
{
    // Copied by value, so it still holds the earlier state when it is compared after FieldAdd.
    const dao::FieldDef before = *catalog.TableDefinition("Actuators").Field("strModelNumber");
    // Another type word would fail if a statement ran: nothing runs and no dialog shows.
    EXPECT_TRUE(database::FieldAdd(catalog, "actuators", "strModelNumber", "SINGLE"));
    const dao::FieldDef after = *catalog.TableDefinition("Actuators").Field("strModelNumber");
    EXPECT_EQ(after.Type, before.Type);
    EXPECT_EQ(after.Size, before.Size);
}

TEST_F(RecordHelpers, FieldAddCreatesTheFieldWithItsTypeAndWidth)
{
    struct Case {
        const char *field;
        const char *typeWord;
        // The width may be a number or numeric text, as 15 and "20" show. A default QVariant
        // stands for no width, and the created field then reports a size of 0.
        QVariant size;
        int type;
        int width;
    };
    const Case cases[] = {
        {"strNewMount", "TEXT", 15, dao::FieldType::Text, 15},
        {"strNewCode", "TEXT", QStringLiteral("20"), dao::FieldType::Text, 20},
        {"lngNewID", "INTEGER", {}, dao::FieldType::Long, 0},
        {"logNewFlag", "BIT", {}, dao::FieldType::Boolean, 0},
        {"sngNewValue", "SINGLE", {}, dao::FieldType::Single, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_TRUE(database::FieldAdd(catalog, "Slides", c.field, c.typeWord, c.size));
        const dao::FieldDef *f = catalog.TableDefinition("Slides").Field(c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Type, c.type);
        EXPECT_EQ(f->Size, c.width);
    }
    // The shared recordset of the table keeps working after the change.
    Databases().tblSlides->Seek("=", {1});
    EXPECT_TRUE(Databases().tblSlides->NoMatch());
}

TEST_F(RecordHelpers, FieldAddRefusedByTheEngineIsReportedUnderItsName)
{
    error_dialog::ExpectErrorReport(dialogs, reports);
    // The engine knows no type word WIDGET and refuses the statement: the result is false, the
    // report carries InvalidFieldType, and no field is left behind.
    EXPECT_FALSE(database::FieldAdd(catalog, "Actuators", "strOdd", "WIDGET"));
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(database::FieldAdd(catalog, "NoSuchTable", "logPush", "BIT"));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].proc, "FieldAdd");
    EXPECT_EQ(reports[0].number, dao::Err::InvalidFieldType);
    EXPECT_EQ(reports[1].proc, "FieldAdd");
    EXPECT_FALSE(database::FieldExists(catalog, "Actuators", "strOdd"));
}

TEST_F(RecordHelpers, FieldRemove)
{
    // False has two meanings: an absent field gives it silently, while a refusal by the engine
    // gives it together with a report. The return value alone does not tell them apart.
    EXPECT_FALSE(database::FieldRemove(catalog, "Actuators", "strNoSuchField")); // no dialog
    ASSERT_TRUE(database::FieldAdd(catalog, "Actuators", "strTempField", "TEXT", 10));
    EXPECT_TRUE(database::FieldRemove(catalog, "ACTUATORS", "strtempfield"));
    EXPECT_FALSE(database::FieldExists(catalog, "Actuators", "strTempField"));
    // A column that an index uses is refused and reported.
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(database::FieldRemove(catalog, "Actuators", "lngActuatorID"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "FieldRemove");
    EXPECT_TRUE(database::FieldExists(catalog, "Actuators", "lngActuatorID"));
}

TEST_F(RecordHelpers, SetAllowZeroLength)
{
    EXPECT_TRUE(database::SetAllowZeroLength(catalog, "actuators", "STRMODELNUMBER", true));
    EXPECT_TRUE(catalog.TableDefinition("Actuators").Field("strModelNumber")->AllowZeroLength);
    EXPECT_TRUE(database::SetAllowZeroLength(catalog, "Actuators", "strModelNumber", false));
    EXPECT_FALSE(catalog.TableDefinition("Actuators").Field("strModelNumber")->AllowZeroLength);
    // True does not prove that the property was set: a missing field or table is passed over with
    // the same result and without a dialog.
    EXPECT_TRUE(database::SetAllowZeroLength(catalog, "Actuators", "strNoSuchField", true));
    EXPECT_TRUE(database::SetAllowZeroLength(catalog, "NoSuchTable", "strModelNumber", true));
}

TEST_F(RecordHelpers, NextIDValue)
{
    EXPECT_EQ(database::NextIDValue(catalog, "SystemTypes", "SystemTypeID"), 1);
    for (int id : {3, 41, 7})
        fixtures::AddRow(catalog, "SystemTypes", {{"SystemTypeID", id}});
    // The largest value counts, not the last one added: 3, 41, 7 give 41 + 1 = 42, where the last
    // row would lead to 8.
    EXPECT_EQ(database::NextIDValue(catalog, "SystemTypes", "SystemTypeID"), 42); // gaps are not reused
    fixtures::AddRow(catalog, "SystemTypes", {{"SystemTypeID", 2147483647}});
    error_dialog::ExpectErrorReport(dialogs, reports);
    // 2147483647 is the largest signed 32-bit value, so adding 1 has no valid result; the caller
    // gets -1 as the mark of failure, along with the report.
    EXPECT_EQ(database::NextIDValue(catalog, "SystemTypes", "SystemTypeID"), -1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "NextIDValue");
    EXPECT_EQ(reports[0].number, ErrorNumbers::Overflow);
}

// A catalog keeps its counter history as the projects file does: a number given once (a system deleted
// since, or one whose definition was not stored) is never given again; the largest in use is the floor.
TEST_F(RecordHelpers, NextIDValueNeverGivesANumberTwice)
{
    catalog.CounterHistoryKeep();
    fixtures::AddRow(catalog, "Systems", {{"SystemID", 5}});
    EXPECT_EQ(database::NextIDValue(catalog, "Systems", "SystemID"), 6);
    fixtures::AddRow(catalog, "Systems", {{"SystemID", 6}});
    catalog.Execute(QStringLiteral("DELETE FROM Systems WHERE SystemID = 6"));
    // With 6 deleted the largest stored value is 5 again, so largest plus one would repeat 6; the
    // remembered 6 makes it 7.
    EXPECT_EQ(database::NextIDValue(catalog, "Systems", "SystemID"), 7);
    EXPECT_EQ(database::NextIDValue(catalog, "Systems", "SystemID"), 8); // 7 was given, though never stored
    fixtures::AddRow(catalog, "Systems", {{"SystemID", 40}});
    // The stored 40 lies above the last number given, 8, so counting goes on from there.
    EXPECT_EQ(database::NextIDValue(catalog, "Systems", "SystemID"), 41);
    EXPECT_EQ(database::NextIDValue(catalog, "StepSystems", "SystemID"), 1); // each table counts for itself
}

TEST_F(RecordHelpers, NullCheckGivesTheDefaultOnlyForNull)
{
    // strMType and sngKb are left out and so stay Null; sngKt holds a real 0, which must not be
    // taken for a missing value.
    fixtures::AddRow(catalog, "Motors", {{"lngMotorID", 1}, {"sngKt", 0}});
    auto &motors = *Databases().tblMotors;
    motors.Seek("=", {1});
    EXPECT_EQ(database::NullCheck(motors.Fields("strMType"), QString()).toString(), QString());
    // A Null converted to text would be empty too, so this check shows that the default itself
    // came back, a valid empty string.
    EXPECT_TRUE(database::NullCheck(motors.Fields("strMType"), QString()).isValid());
    EXPECT_EQ(database::NullCheck(motors.Fields("sngKt"), 1.0).toDouble(), 0.0);
    EXPECT_EQ(database::NullCheck(motors.Fields("sngKb"), QStringLiteral("N-m")).toString(), "N-m");
}

TEST_F(RecordHelpers, LeadScrewsReopenSeeksTheMechanism)
{
    const std::int32_t project = fixtures::AddProject("P");
    fixtures::AddMechanism(project, "First");
    const std::int32_t second = fixtures::AddMechanism(project, "Second");
    // The second mechanism is sought, because a reopened recordset merely standing on its first
    // row would otherwise pass by chance.
    EXPECT_TRUE(database::LeadScrewsReopen(second));
    EXPECT_EQ(Databases().tblLeadScrews->Get("MechName").toString(), "Second");
    EXPECT_EQ(Databases().tblLeadScrews->Index(), "Primary");
    // True means that the recordset was reopened, not that the mechanism exists. Callers have to
    // ask NoMatch before reading, because Get throws when the seek found nothing.
    EXPECT_TRUE(database::LeadScrewsReopen(9999));
    EXPECT_TRUE(Databases().tblLeadScrews->NoMatch());
    EXPECT_THROW(Databases().tblLeadScrews->Get("MechName"), dao::DaoError);
}

} // namespace
