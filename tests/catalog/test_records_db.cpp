// Loading the motor, drive and drive-system records from catalog tables: lookups that put shared
// recordsets back, Null defaults, partial loads, and the identity of the motor and drive objects.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "catalog/Amp.h"
#include "catalog/DriveSystem.h"
#include "catalog/Motor.h"
#include "CatalogDatabase.h"
#include "CatalogTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks how motors, drives and drive systems are filled from table rows, with a new fixture and
// catalog for each test. SetUp stores two motors, one drive and three systems; a test then gives
// an object an id, calls DataGet on a recordset and compares the loaded fields, the row the
// recordset is left on and the errors recorded. AllNullRow and TableWithout supply what those rows
// can't: a row of Nulls and a table short of one column. Tests that provoke errors call
// reports.Expect before the failing call and compare the recorded procedure names afterwards.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.Execute(QStringLiteral("INSERT INTO Motors (lngMotorID, strMName, strMType, sngTc, sngKt, sngTempA, sngLeS, "
                                  "sngTf, strVibration, sngMFrameType, intPoleCount, logCustomMode) "
                                  "VALUES (1, 'LM-1', 'Linear', 300, 60, 40, 12, 0.5, 'low', 'K2', 8, 1)"));
        db.Execute(QStringLiteral("INSERT INTO Motors (lngMotorID, strMName, sngTc) VALUES (2, 'SM-2', 3.5)"));
        db.Execute(QStringLiteral("INSERT INTO Amps (lngAmpID, strAmpName, sngDc, sngDp, strHumidity, strLineFreq) "
                                  "VALUES (7, 'Drive 7', 6, 18, '90%', '50/60')"));
        db.Execute(QStringLiteral("INSERT INTO Systems (SystemID, SystemName, SystemType, MotorID, AmpID, sngRatioTp, "
                                  "logMarratSvTp, sngNMax) VALUES (10, 'Linear 10', 'Linear', 1, 7, 2.5, 1, 4)"));
        // Systems 10 and 11 share drive 7 but have different motors, so loading one after the
        // other can tell a new drive object from a new drive row.
        db.Execute(QStringLiteral(
            "INSERT INTO Systems (SystemID, SystemName, MotorID, AmpID) VALUES (11, 'Rotary 11', 2, 7)"));
        // System 12 has no motor id, and its drive id 99 matches no row in Amps, so neither of its
        // parts can be found.
        db.Execute(
            QStringLiteral("INSERT INTO Systems (SystemID, SystemName, MotorID, AmpID) VALUES (12, NULL, NULL, 99)"));
    }

    static std::int32_t CurrentId(dao::Recordset &rs, const char *column)
    {
        return dao::ToLong(rs.Get(QString::fromLatin1(column)));
    }

    // Every column of the table, Null: one row of a left join that matches nothing.
    std::unique_ptr<dao::Recordset> AllNullRow(const QString &table)
    {
        // The join condition 0 is false for each pair of rows, so the one row on the left survives
        // with Null in all of t's columns, whatever the table holds.
        return db.Snapshot(QStringLiteral("SELECT t.* FROM (SELECT 1 AS one) LEFT JOIN %1 AS t ON 0").arg(table));
    }

    // The table's rows through a table recordset whose table lacks `column`.
    std::unique_ptr<dao::Recordset> TableWithout(const QString &table, const QString &column, const QString &index)
    {
        // The column has to go before the table is opened, so that the recordset returned never
        // knew it. The change lasts for the rest of the test, so rows needed in full must be
        // loaded earlier.
        db.Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
        return db.Table(table, index);
    }

    CatalogDatabase db;
    ReportRecorder reports;
};

TEST_F(RecordsTest, MotorLookupLoadsTheRowAndPutsTheSharedRecordsetBack)
{
    dao::Recordset &motors = *db.Shared().tblMotors;
    // Standing on motor 2 while motor 1 is looked up makes the two positions distinguishable:
    // ending on 1 would mean the recordset was not put back.
    motors.Seek(QStringLiteral("="), {2});
    catalog::Motor motor;
    motor.setMotorID(1);
    ASSERT_TRUE(motor.DataGet(motors));
    EXPECT_EQ(motor.mName(), QStringLiteral("LM-1"));
    EXPECT_EQ(motor.sngMFrameType(), QStringLiteral("K2"));
    EXPECT_EQ(motor.poleCount(), 8);
    EXPECT_TRUE(motor.customMode());
    // The expected 5 agrees with the row's sngTc over its sngKt, 300 / 60. The cast reaches Ic
    // through the linear motor interface.
    EXPECT_EQ(static_cast<const catalog::iLinearMotor &>(motor).Ic(), 5.0f);
    EXPECT_EQ(motors.Index(), QStringLiteral("MotorID"));
    EXPECT_EQ(CurrentId(motors, "lngMotorID"), 2); // back on the row it stood on
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(RecordsTest, MotorNotFoundChangesNothingAndReportsNothing)
{
    dao::Recordset &motors = *db.Shared().tblMotors;
    motors.Seek(QStringLiteral("="), {2});
    catalog::Motor motor;
    motor.setMotorID(42);
    // A value set by hand that no row holds shows that a failed lookup neither loads a row nor
    // resets the object to defaults.
    motor.setTc(7);
    EXPECT_FALSE(motor.DataGet(motors));
    EXPECT_EQ(motor.motorID(), 42);
    EXPECT_EQ(motor.tc(), 7.0f);
    EXPECT_EQ(motor.mName(), QString());
    EXPECT_EQ(CurrentId(motors, "lngMotorID"), 2);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(RecordsTest, MotorLookupFromARecordsetWithoutCurrentRowLeavesItOnTheMotor)
{
    dao::Recordset &motors = *db.Shared().tblMotors;
    // With no row to return to, the lookup has nothing to restore, so the recordset stays on the
    // motor it found. Callers can't count on NoMatch surviving a successful DataGet.
    motors.Seek(QStringLiteral("="), {999}); // no current row: NoMatch
    catalog::Motor motor;
    motor.setMotorID(2);
    ASSERT_TRUE(motor.DataGet(motors));
    EXPECT_EQ(motor.tc(), 3.5f);
    EXPECT_EQ(CurrentId(motors, "lngMotorID"), 2);
}

TEST_F(RecordsTest, AllNullMotorRowReadsDefaultsAndLeavesTheUnboundFieldsAlone)
{
    catalog::Motor motor;
    // Base and sngIf keep these values through both loads below, the Null row and the real one,
    // while tc and mName are overwritten even by Null. An object used again therefore carries the
    // two over from its earlier use.
    motor.setBase(1.25f);
    motor.setSngIf(2.5f);
    motor.setTc(9);
    motor.setMName(QStringLiteral("old"));
    auto row = AllNullRow(QStringLiteral("Motors"));
    ASSERT_TRUE(motor.DataRead(*row));
    EXPECT_EQ(motor.motorID(), -1);
    EXPECT_EQ(motor.tc(), 0.0f);
    EXPECT_EQ(motor.mName(), QString());
    // Null does not give the same text everywhere: the frame type becomes "0", while the name and
    // the damping units become empty.
    EXPECT_EQ(motor.sngMFrameType(), QStringLiteral("0"));
    EXPECT_EQ(motor.dampingUnits(), QString());
    EXPECT_FALSE(motor.customMode());
    EXPECT_EQ(motor.poleCount(), 0);
    EXPECT_EQ(motor.base(), 1.25f);
    EXPECT_EQ(motor.sngIf(), 2.5f);

    // The Null row has set the id to -1, so it must be given again before the same object can look
    // up a motor.
    motor.setMotorID(1);
    ASSERT_TRUE(motor.DataGet(*db.Shared().tblMotors));
    EXPECT_EQ(motor.base(), 1.25f);
    EXPECT_EQ(motor.sngIf(), 2.5f);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(RecordsTest, MotorRowWithoutAColumnLoadsUpToItAndFailsOnce)
{
    auto motors = TableWithout(QStringLiteral("Motors"), QStringLiteral("sngTempA"), QStringLiteral("MotorID"));
    catalog::Motor motor;
    motor.setMotorID(1);
    // Both values differ from the stored 0.5 and 'low', so a load that carried on past the missing
    // column would show here.
    motor.setTf(-1);
    motor.setVibration(QStringLiteral("before"));
    reports.Expect();
    EXPECT_FALSE(motor.DataGet(*motors));
    // the 22 columns before sngTempA are loaded ...
    EXPECT_EQ(motor.mName(), QStringLiteral("LM-1"));
    EXPECT_EQ(motor.tc(), 300.0f);
    EXPECT_EQ(motor.leS(), 12.0f);
    // ... the ones after it keep their values
    EXPECT_EQ(motor.tf(), -1.0f);
    EXPECT_EQ(motor.vibration(), QStringLiteral("before"));
    // One entry, from DataRead: DataGet passes the failure on as false without reporting it a
    // second time.
    EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("DataRead in Motor")});
}

TEST_F(RecordsTest, DriveLoadsInReverseOrderAndReportsUnderItsOwnTexts)
{
    catalog::Amp amp;
    amp.setAmpID(7);
    ASSERT_TRUE(amp.DataGet(*db.Shared().tblAmps));
    EXPECT_EQ(amp.ampName(), QStringLiteral("Drive 7"));
    EXPECT_EQ(amp.humidity(), QStringLiteral("90%"));
    EXPECT_EQ(amp.Ic(), 6.0f);
    EXPECT_EQ(amp.Ip(), 18.0f);

    catalog::Amp nulls;
    // The temporary recordset lives until the end of the full expression, which is long enough for
    // DataRead to copy out of it.
    ASSERT_TRUE(nulls.DataRead(*AllNullRow(QStringLiteral("Amps"))));
    EXPECT_EQ(nulls.ampID(), -1);
    EXPECT_EQ(nulls.Ic(), 0.0f);
    EXPECT_FALSE(nulls.pi());
    EXPECT_TRUE(reports.Reports().empty());

    // A recordset without the index: the lookup itself fails.
    catalog::Amp viaSnapshot;
    viaSnapshot.setAmpID(7);
    // Announces both failures that follow, the snapshot lookup and the missing column; each adds
    // one report.
    reports.Expect(2);
    EXPECT_FALSE(viaSnapshot.DataGet(*db.Snapshot(QStringLiteral("SELECT * FROM Amps"))));
    // A missing column: reading stops there. strDriveType comes after the first 24 columns.
    catalog::Amp partial;
    partial.setAmpID(7);
    partial.setHumidity(QStringLiteral("kept"));
    EXPECT_FALSE(partial.DataGet(
        *TableWithout(QStringLiteral("Amps"), QStringLiteral("strDriveType"), QStringLiteral("AmpID"))));
    EXPECT_EQ(partial.dc(), 6.0f);
    EXPECT_EQ(partial.humidity(), QStringLiteral("kept"));
    // The procedure name tells the stages apart: the snapshot fails in the lookup, the table
    // without strDriveType only once its row is being read.
    EXPECT_EQ(reports.Procedures(),
              (QStringList{QStringLiteral("DataGet in Amp Class"), QStringLiteral("DataRead in Amp")}));
}

TEST_F(RecordsTest, DriveReadWithoutCurrentRowChangesNothing)
{
    auto amps = db.Table(QStringLiteral("Amps"), QStringLiteral("AmpID"));
    // DataRead does no lookup of its own and needs a current row. Called after a failed Seek, it
    // reports an error and leaves the object as it was.
    amps->Seek(QStringLiteral("="), {999});
    catalog::Amp amp;
    amp.setAmpName(QStringLiteral("mine"));
    reports.Expect();
    EXPECT_FALSE(amp.DataRead(*amps));
    EXPECT_EQ(amp.ampName(), QStringLiteral("mine"));
    EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("DataRead in Amp")});

    db.Execute(QStringLiteral("DELETE FROM Amps"));
    auto empty = db.Table(QStringLiteral("Amps"), QStringLiteral("AmpID"));
    amp.setAmpID(7);
    EXPECT_FALSE(amp.DataGet(*empty));
    EXPECT_EQ(empty->Index(), QStringLiteral("AmpID"));
    // Still the one report from DataRead above: looking up a drive in an empty table counts as not
    // found, not as an error.
    EXPECT_EQ(reports.Reports().size(), 1u);
}

TEST_F(RecordsTest, DriveSystemLoadsItsRowMotorAndDrive)
{
    dao::Recordset &systems = *db.Shared().tblSystems;
    systems.Seek(QStringLiteral("="), {11});
    catalog::DriveSystem system;
    system.setSystemID(10);
    ASSERT_TRUE(system.DataGet(systems));
    EXPECT_EQ(system.SystemName(), QStringLiteral("Linear 10"));
    EXPECT_EQ(system.ratioTp(), 2.5f);
    EXPECT_TRUE(system.logMarratSvTp());
    EXPECT_EQ(system.nMax(), 4.0f);
    EXPECT_EQ(system.tAtNMax(), 0.0f); // Null result columns read as 0
    ASSERT_TRUE(system.DriveMotor());
    EXPECT_EQ(system.DriveMotor()->mName(), QStringLiteral("LM-1"));
    // Both accessors must return the same object, not two equal copies, so that a change made
    // through one is seen through the other. The same holds for the drive below.
    EXPECT_EQ(system.SystemMotor(), system.DriveMotor());
    ASSERT_TRUE(system.DriveAmp());
    EXPECT_EQ(system.DriveAmp()->Ip(), 18.0f);
    EXPECT_EQ(system.SystemAmp(), system.DriveAmp());
    EXPECT_EQ(CurrentId(systems, "SystemID"), 11);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(RecordsTest, ASecondLoadReplacesMotorAndDriveWhileEarlierHoldersKeepTheirs)
{
    catalog::DriveSystem system;
    system.setSystemID(10);
    ASSERT_TRUE(system.DataGet(*db.Shared().tblSystems));
    // These copies keep the first objects alive through the second load. Without them a new motor
    // or drive could be allocated at the freed address, and the inequality checks below would mean
    // nothing.
    const std::shared_ptr<catalog::Motor> firstMotor = system.DriveMotor();
    const std::shared_ptr<catalog::Amp> firstAmp = system.DriveAmp();
    system.setSystemID(11);
    ASSERT_TRUE(system.DataGet(*db.Shared().tblSystems));
    EXPECT_NE(system.DriveMotor(), firstMotor);
    // Both systems name drive 7, so this shows that a load makes a new drive object even when the
    // drive's id has not changed.
    EXPECT_NE(system.DriveAmp(), firstAmp);
    EXPECT_EQ(system.DriveMotor()->mName(), QStringLiteral("SM-2"));
    EXPECT_EQ(firstMotor->mName(), QStringLiteral("LM-1"));
}

TEST_F(RecordsTest, DriveSystemWithoutMotorOrDriveRowsStillLoads)
{
    catalog::DriveSystem system;
    system.setSystemID(12);
    ASSERT_TRUE(system.DataGet(*db.Shared().tblSystems));
    EXPECT_EQ(system.MotorID(), -1);
    EXPECT_EQ(system.SystemName(), QString());
    ASSERT_TRUE(system.DriveMotor());
    EXPECT_EQ(system.DriveMotor()->motorID(), -1);
    EXPECT_EQ(system.DriveMotor()->mName(), QString());
    ASSERT_TRUE(system.DriveAmp());
    // The drive object exists and holds the id the system asked for although no row was found;
    // likewise the motor holds -1, read from the Null MotorID. A non-null pointer therefore
    // doesn't prove that the part is in the catalog.
    EXPECT_EQ(system.DriveAmp()->ampID(), 99);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(RecordsTest, DriveSystemNotFoundOrUnreadableKeepsWhatItHad)
{
    catalog::DriveSystem fresh;
    fresh.setSystemID(77);
    EXPECT_FALSE(fresh.DataGet(*db.Shared().tblSystems));
    // A system that was never loaded has null pointers here, unlike system 12, whose row exists
    // but whose parts don't.
    EXPECT_FALSE(fresh.DriveMotor());
    EXPECT_FALSE(fresh.DriveAmp());
    EXPECT_TRUE(reports.Reports().empty());

    catalog::DriveSystem loaded;
    loaded.setSystemID(10);
    ASSERT_TRUE(loaded.DataGet(*db.Shared().tblSystems));
    const auto motor = loaded.DriveMotor();
    auto systems = TableWithout(QStringLiteral("Systems"), QStringLiteral("sngTAtNMax"), QStringLiteral("Primary"));
    loaded.setSystemID(11);
    reports.Expect(2);
    EXPECT_FALSE(loaded.DataGet(*systems));
    // The system row is read before the motor is replaced, so a failure in between leaves a
    // mixture: the name of system 11 beside the motor of system 10. After a false result the
    // object must not be taken for either system.
    EXPECT_EQ(loaded.DriveMotor(), motor);
    EXPECT_EQ(loaded.SystemName(), QStringLiteral("Rotary 11")); // read before the missing column
    EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("DataRead in DriveSystem")});

    // A snapshot has no index to seek on, so this fails in the lookup and is reported under
    // DataGet. It is the second of the two errors announced above.
    EXPECT_FALSE(loaded.DataGet(*db.Snapshot(QStringLiteral("SELECT * FROM Systems"))));
    EXPECT_EQ(reports.Procedures().last(), QStringLiteral("DataGet in DriveSystem Class"));
}

} // namespace
