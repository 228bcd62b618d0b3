// Curves in the curve tables: writing, loading and deleting a system's rows with both curve families,
// transactions that leave a stored curve intact after a failed save, and the custom-system test.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "catalog/PerfCurve.h"
#include "catalog/PerformanceCurve.h"
#include "catalog/SystemCurves.h"
#include "CatalogDatabase.h"
#include "CatalogTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Unit texts are padded with blanks to ten characters, the form in which the tests write and
// compare them.
const QString kRpm = QStringLiteral("RPM       ");
const QString kNm = QStringLiteral("N-m       ");
const QString kMps = QStringLiteral("m/s       ");
const QString kN = QStringLiteral("N         ");
// Twelve characters long. A point carrying it cannot be inserted, which is how the tests make a
// save fail partway through.
const QString kTooLong = QStringLiteral("N-m per kRPM");

// Each test starts from its own catalog folder. Rows go in through AddRow, the curve classes work
// on the shared recordsets, and Stored reads the outcome back separately.
class CurveTablesTest : public ::testing::Test {
protected:
    // Adds a row through a table recordset (the table numbers PointID); an invalid value stays Null.
    void AddRow(const QString &table, int systemId, QVariant speed, QVariant torque)
    {
        auto rs = db.Db().OpenRecordset(table);
        rs->AddNew();
        rs->Set(QStringLiteral("SystemID"), systemId);
        rs->Set(QStringLiteral("sngSpeed"), speed);
        rs->Set(QStringLiteral("sngSpeedUnits"), kRpm);
        rs->Set(QStringLiteral("sngTorque"), torque);
        rs->Set(QStringLiteral("sngTorqueUnits"), kNm);
        rs->Update();
    }

    // "speed:torque" of the system's rows in table order.
    QStringList Stored(const QString &table, int systemId)
    {
        QStringList rows;
        // A snapshot of its own leaves the index and current row of the shared table recordset
        // alone, so tests can check those afterwards.
        auto rs = db.Db().OpenRecordset(
            QStringLiteral("SELECT sngSpeed, sngTorque FROM %1 WHERE SystemID = ? ORDER BY PointID").arg(table),
            dao::RecordsetType::Snapshot, {systemId});
        // Whole numbers print without decimals, so speed 0 and torque 4 become "0:4", while 7.5
        // keeps its fraction.
        for (; !rs->Eof(); rs->MoveNext())
            rows << QStringLiteral("%1:%2").arg(dao::ToSingle(rs->Get(0))).arg(dao::ToSingle(rs->Get(1)));
        return rows;
    }

    static std::shared_ptr<catalog::SpeedTorquePoint> Point(float speed, float torque, const QString &torqueUnits = kNm)
    {
        auto p = std::make_shared<catalog::SpeedTorquePoint>();
        p->setSngSpeed(speed);
        p->setSngSpeedUnits(kRpm);
        p->setSngTorque(torque);
        p->setSngTorqueUnits(torqueUnits);
        return p;
    }

    // Linear points use the same fields as rotary ones: the speed is in m/s, and the force goes
    // where the torque would be.
    static std::shared_ptr<catalog::PerformanceCurvePoint> LinearPoint(float speed, float force,
                                                                       const QString &forceUnits = kN)
    {
        auto p = std::make_shared<catalog::PerformanceCurvePoint>();
        p->setSngSpeed(speed);
        p->setSngSpeedUnits(kMps);
        p->setSngTorque(force);
        p->setSngTorqueUnits(forceUnits);
        return p;
    }

    CatalogDatabase db;
    ReportRecorder reports;
};

TEST_F(CurveTablesTest, WrittenCurveReplacesOnlyItsSystemsRowsAndLoadsBack)
{
    AddRow(QStringLiteral("PeakCurves"), 5, 0, 9);
    AddRow(QStringLiteral("PeakCurves"), 5, 1000, 8);
    // System 6 is the bystander whose row must survive the writes for systems 4 and 5.
    AddRow(QStringLiteral("PeakCurves"), 6, 0, 3);
    dao::Recordset &peak = *db.Shared().tblPeakCurves;

    catalog::PerfCurve curve;
    curve.Add(Point(0, 4));
    curve.Add(Point(2000, 2));
    curve.Add(Point(3000, 1));
    curve.setSystemID(4); // no stored rows yet: only inserts
    ASSERT_TRUE(curve.DataWrite(peak));
    // The same three points are written again under a new identifier, so system 4 keeps its copy
    // while the two old rows of system 5 give way to three.
    curve.setSystemID(5); // replaces the two stored rows
    ASSERT_TRUE(curve.DataWrite(peak));
    EXPECT_EQ(Stored(QStringLiteral("PeakCurves"), 4), (QStringList{"0:4", "2000:2", "3000:1"}));
    EXPECT_EQ(Stored(QStringLiteral("PeakCurves"), 5), (QStringList{"0:4", "2000:2", "3000:1"}));
    EXPECT_EQ(Stored(QStringLiteral("PeakCurves"), 6), (QStringList{"0:3"}));
    // Writing must leave the shared recordset on this index, whatever it used in between.
    EXPECT_EQ(peak.Index(), QStringLiteral("SystemID"));

    catalog::PerfCurve loaded;
    loaded.setSystemID(5);
    ASSERT_TRUE(loaded.PopulateFromSystemID(peak));
    EXPECT_TRUE(loaded.CurveIsSame(curve));

    // A system without rows is a valid empty curve: loading succeeds, drops the point added
    // beforehand and reports nothing.
    catalog::PerfCurve none;
    none.setSystemID(77);
    none.Add(Point(1, 1));
    EXPECT_TRUE(none.PopulateFromSystemID(peak));
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(CurveTablesTest, AFailedCurveWriteLeavesTheStoredCurveAsItWas)
{
    AddRow(QStringLiteral("ContinuousCurves"), 5, 0, 9);
    AddRow(QStringLiteral("ContinuousCurves"), 5, 1000, 8);
    catalog::PerfCurve curve;
    curve.Add(Point(0, 4));
    // The first point is fine and the second fails, so the old rows and the first insert are both
    // at stake. The transaction has to undo everything, leaving 0:9 and 1000:8.
    curve.Add(Point(2000, 2, kTooLong)); // wider than the unit column
    curve.setSystemID(5);
    reports.Expect();
    EXPECT_FALSE(curve.DataWrite(*db.Shared().tblContinuousCurves));
    EXPECT_EQ(Stored(QStringLiteral("ContinuousCurves"), 5), (QStringList{"0:9", "1000:8"}));
    EXPECT_EQ(db.Shared().tblContinuousCurves->Index(), QStringLiteral("SystemID"));
    // One failure gives one report, from the insert; the DataWrite around it returns false without
    // adding another.
    EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("DataInsert")});
}

TEST_F(CurveTablesTest, LoadingStopsAtARowWithANullValue)
{
    AddRow(QStringLiteral("PeakCurves"), 5, 0, 9);
    // The Null torque sits in the middle row: the first row is loaded, this one fails, and the
    // third is not reached. The curve keeps that one point.
    AddRow(QStringLiteral("PeakCurves"), 5, 100, QVariant());
    AddRow(QStringLiteral("PeakCurves"), 5, 1000, 8);
    catalog::PerfCurve curve;
    curve.setSystemID(5);
    reports.Expect();
    EXPECT_FALSE(curve.PopulateFromSystemID(*db.Shared().tblPeakCurves));
    EXPECT_EQ(curve.Count(), 1);
    EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("DataRead")});
}

TEST_F(CurveTablesTest, CustomSystemIsDecidedByTheFirstLanguagePieceOfTheTypeName)
{
    struct Case {
        const char *typeName;
        bool custom;
    };
    // The piece runs from after "(0)" to the next "(", or is the whole text without a marker, and
    // must begin with "Custom" exactly. So "Customer" passes, text ahead of the marker is ignored,
    // and a leading blank, lower case or an empty piece fails.
    const Case cases[] = {
        {"(0)Custom Brushless(20000)Kundenspezifisch", true},
        {"Custom DC Servo", true},
        {"(0) Custom Brushless", false},
        {"(0)custom brushless", false},
        {"(0)Customer", true},
        {"Servo (0)Custom", true},
        {"Brushless(0)", false},
        {"Cust", false},
    };
    // Opened once, before the rows exist; the lookups must still find rows inserted later through
    // the database.
    auto systems = db.Table(QStringLiteral("Systems"), QStringLiteral("Primary"));
    auto types = db.Table(QStringLiteral("SystemTypes"), QStringLiteral("SystemTypeID"));
    int id = 100;
    for (const Case &c : cases) {
        // System and type share one number per case, 101 to 108, so the type identifier read back
        // can be compared with id.
        ++id;
        db.Execute(QStringLiteral("INSERT INTO SystemTypes (SystemTypeID, SystemType) VALUES (?, ?)"),
                   {id, QString::fromUtf8(c.typeName)});
        db.Execute(QStringLiteral("INSERT INTO Systems (SystemID, SystemTypeID) VALUES (?, ?)"), {id, id});
        catalog::SystemCurves system;
        system.setSystemID(id);
        system.setSystemTable(systems.get());
        system.setSystemTypeTable(types.get());
        EXPECT_EQ(system.IsCustomSystem(), c.custom) << c.typeName;
        EXPECT_EQ(system.SystemTypeID(), id) << c.typeName;
    }
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(CurveTablesTest, CustomSystemAnswersNoForMissingRowsAndReportsMissingTables)
{
    // Three ways for the type lookup to go wrong: no type, a type number without a row, and a type
    // row without a name. System 4 gets no row at all.
    db.Execute(QStringLiteral("INSERT INTO Systems (SystemID, SystemTypeID) VALUES (1, NULL)"));
    db.Execute(QStringLiteral("INSERT INTO Systems (SystemID, SystemTypeID) VALUES (2, 555)"));
    db.Execute(QStringLiteral("INSERT INTO Systems (SystemID, SystemTypeID) VALUES (3, 9)"));
    db.Execute(QStringLiteral("INSERT INTO SystemTypes (SystemTypeID, SystemType) VALUES (9, NULL)"));
    auto systems = db.Table(QStringLiteral("Systems"), QStringLiteral("Primary"));
    auto types = db.Table(QStringLiteral("SystemTypes"), QStringLiteral("SystemTypeID"));
    struct Case {
        int systemId;
        std::int32_t typeIdAfter;
        bool reported;
    };
    const Case cases[] = {
        {1, -1, false},  // Null type: not custom, type -1
        {2, 555, false}, // type not in the table
        {4, 8, false},   // system not in the table: type id untouched
        {3, 9, true},    // a type without a name is a failure
    };
    for (const Case &c : cases) {
        // A fresh recorder for each case keeps earlier reports out of the comparison.
        ReportRecorder local;
        local.Expect(c.reported ? 1 : 0);
        catalog::SystemCurves system;
        // A starting value different from -1, 555 and 9 shows whether the lookup wrote the type
        // identifier or left it alone.
        system.setSystemTypeID(8);
        system.setSystemID(c.systemId);
        system.setSystemTable(systems.get());
        system.setSystemTypeTable(types.get());
        EXPECT_FALSE(system.IsCustomSystem()) << c.systemId;
        EXPECT_EQ(system.SystemTypeID(), c.typeIdAfter) << c.systemId;
        EXPECT_EQ(local.Procedures(), c.reported ? QStringList{QStringLiteral("IsCustomSystem")} : QStringList{})
            << c.systemId;
    }
    // With no tables set, the answer is still no, but it counts as a failure and is reported.
    catalog::SystemCurves unset;
    unset.setSystemID(1);
    reports.Expect();
    EXPECT_FALSE(unset.IsCustomSystem());
    EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("IsCustomSystem")});
}

TEST_F(CurveTablesTest, SystemIdentifierIsStampedOnBothCurves)
{
    catalog::SystemCurves system;
    // The addresses are kept to show that setting the identifier works on the existing curves
    // instead of replacing them.
    catalog::PerfCurve *cont = &system.ContCurve();
    catalog::PerfCurve *peak = &system.PeakCurve();
    EXPECT_NE(cont, peak);
    cont->Add(Point(0, 1));
    peak->Add(Point(0, 2));
    peak->Add(Point(10, 2));
    // Must follow the Add calls: the identifier is written into the points present at this moment,
    // one in the first curve and two in the other.
    system.setSystemID(31);
    EXPECT_EQ(&system.ContCurve(), cont);
    for (catalog::PerfCurve *curve : {cont, peak})
        for (const auto &point : *curve)
            EXPECT_EQ(point->SystemID(), 31);
}

TEST_F(CurveTablesTest, LinearCurveSaveReplacesTheSystemsRowsUnderEachPointsOwnIdentifier)
{
    AddRow(QStringLiteral("PeakCurves"), 0, 5, 5);
    AddRow(QStringLiteral("PeakCurves"), 3, 5, 5);
    AddRow(QStringLiteral("PeakCurves"), 9, 1, 1); // the last system in the index
    AddRow(QStringLiteral("PeakCurves"), 9, 2, 2);
    dao::Recordset &peak = *db.Shared().tblPeakCurves;

    catalog::PerformanceCurve refused;
    auto refusedPoint = LinearPoint(0, 1);
    refused.Points().Add(refusedPoint);
    // A negative identifier is refused before anything is deleted, so all four rows remain, and
    // the refusal is not reported as an error.
    refused.setSystemID(-1);
    EXPECT_FALSE(refused.Save(peak));
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM PeakCurves")), 4);

    // The order matters. Saving 9 also writes its late point 1:0 under system 0; saving 0 then
    // clears that row along with 5:5 and writes 0:100 and 1:0. The other way round, system 0 would
    // end up with 1:0 twice.
    for (int systemId : {9, 0}) {
        catalog::PerformanceCurve curve;
        auto first = LinearPoint(0, 100);
        curve.Points().Add(first);
        EXPECT_FALSE(first); // the caller's reference is emptied
        curve.setSystemID(systemId);
        auto late = LinearPoint(1, 0);
        curve.Points().Add(late); // added after the identifier was written: keeps its own, 0
        ASSERT_TRUE(curve.Save(peak)) << systemId;
    }
    EXPECT_EQ(Stored(QStringLiteral("PeakCurves"), 9), QStringList{"0:100"});
    EXPECT_EQ(Stored(QStringLiteral("PeakCurves"), 0), (QStringList{"0:100", "1:0"}));
    EXPECT_EQ(Stored(QStringLiteral("PeakCurves"), 3), QStringList{"5:5"});
    EXPECT_EQ(peak.Index(), QStringLiteral("SystemID"));
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(CurveTablesTest, AFailedLinearCurveSaveLeavesTheStoredCurveAsItWas)
{
    AddRow(QStringLiteral("ContinuousCurves"), 4, 0, 9);
    catalog::PerformanceCurve curve;
    auto good = LinearPoint(0, 300);
    auto bad = LinearPoint(5, 0, kTooLong);
    curve.Points().Add(good);
    curve.Points().Add(bad);
    // Set after both points are added, so both carry system 4 and the failing one is the second to
    // be written.
    curve.setSystemID(4);
    reports.Expect();
    EXPECT_FALSE(curve.Save(*db.Shared().tblContinuousCurves));
    EXPECT_EQ(Stored(QStringLiteral("ContinuousCurves"), 4), QStringList{"0:9"});
    // Here the report names DataWrite, unlike the rotary curve, whose failed insert is reported
    // from DataInsert.
    EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("DataWrite")});
}

TEST_F(CurveTablesTest, PointChangesOnlyTheRowOfItsIdentifierAndPutsTheRecordsetBack)
{
    AddRow(QStringLiteral("PeakCurves"), 5, 0, 9);
    AddRow(QStringLiteral("PeakCurves"), 5, 1000, 8);
    dao::Recordset &peak = *db.Shared().tblPeakCurves;
    catalog::PerformanceCurvePoints points;
    points.setSystemID(5);
    ASSERT_TRUE(points.DataGet(peak));
    ASSERT_EQ(points.Count(), 2);
    // Gives the recordset a known current row; the point write below has to move away and then
    // return to it.
    peak.Seek(QStringLiteral("="), {5});
    const qint64 before = peak.Bookmark();

    // Items count from 1, so this is the second row, 1000:8. Changing its torque must not touch
    // 0:9.
    auto changed = points.Item(2);
    changed->setSngTorque(7.5f);
    EXPECT_TRUE(changed->DataWrite(peak));
    EXPECT_EQ(Stored(QStringLiteral("PeakCurves"), 5), (QStringList{"0:9", "1000:7.5"}));
    EXPECT_EQ(peak.Index(), QStringLiteral("SystemID"));
    EXPECT_EQ(peak.Bookmark(), before);

    // No row has this identifier. The write returns false without adding a row or reporting an
    // error, and index and position are restored here as well.
    catalog::PerformanceCurvePoint unknown;
    unknown.setPointID(4242);
    unknown.setSngTorque(1);
    EXPECT_FALSE(unknown.DataWrite(peak, false));
    EXPECT_EQ(Stored(QStringLiteral("PeakCurves"), 5), (QStringList{"0:9", "1000:7.5"}));
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM PeakCurves")), 2);
    EXPECT_EQ(peak.Index(), QStringLiteral("SystemID"));
    EXPECT_EQ(peak.Bookmark(), before);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(CurveTablesTest, PointCollectionLoadsDeletesAndSavesThroughItsBoundTable)
{
    AddRow(QStringLiteral("ContinuousCurves"), 5, 0, 9);
    AddRow(QStringLiteral("ContinuousCurves"), 6, 0, 3);
    catalog::PerformanceCurvePoints points;
    points.setSystemID(5);

    // Saving deletes the old rows first, so with no table bound it already fails there and the
    // report names DataDelete.
    reports.Expect();
    EXPECT_FALSE(points.DataSave()); // not bound to a table yet
    EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("DataDelete")});

    // Type 0 binds the collection to the continuous table, as the rows checked below show.
    points.setCurveType(0);
    points.setCurveType(7); // other values keep the binding
    // The collection was empty when its own identifier was set, so that call could not reach this
    // point.
    auto point = LinearPoint(2, 50);
    point->setSystemID(5); // rows are written under each point's own identifier
    points.Add(point);
    ASSERT_TRUE(points.DataSave());
    EXPECT_EQ(Stored(QStringLiteral("ContinuousCurves"), 5), QStringList{"2:50"});
    EXPECT_EQ(Stored(QStringLiteral("ContinuousCurves"), 6), QStringList{"0:3"});

    // Deleting clears the table rows but keeps the points in memory; the DataGet that follows
    // finds no rows and empties the collection.
    ASSERT_TRUE(points.DataDelete());
    EXPECT_EQ(Stored(QStringLiteral("ContinuousCurves"), 5), QStringList{});
    EXPECT_EQ(points.Count(), 1);

    ASSERT_TRUE(points.DataGet(*db.Shared().tblContinuousCurves));
    EXPECT_EQ(points.Count(), 0);
}

TEST_F(CurveTablesTest, PointCollectionReportsARowThatCannotBeRead)
{
    AddRow(QStringLiteral("PeakCurves"), 5, 0, 9);
    AddRow(QStringLiteral("PeakCurves"), 5, 100, QVariant());
    catalog::PerformanceCurvePoints points;
    points.setSystemID(5);
    // One dialog is for the DataGet that meets the Null torque, the other is queued for the
    // DataSave further down.
    reports.Expect(2);
    EXPECT_FALSE(points.DataGet(*db.Shared().tblPeakCurves));
    // The row read before the failure stays in the collection.
    EXPECT_EQ(points.Count(), 1);
    EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("DataRead in PerformanceCurvePoint")});

    points.setCurveType(1);
    // The unit is too wide to insert, so the save fails after its delete step, and both stored
    // rows must be back afterwards.
    auto bad = LinearPoint(0, 1, kTooLong);
    points.Add(bad);
    EXPECT_FALSE(points.DataSave());
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM PeakCurves WHERE SystemID = 5")), 2);
}

TEST_F(CurveTablesTest, LinearPointIsSeenInNewtonsAndMetresPerSecond)
{
    // 10 lbf * 4.4482216 gives 44.482216 N, while 0.25 is already in m/s and comes back unchanged.
    auto point = LinearPoint(0.25f, 10, QStringLiteral("lbf       "));
    const catalog::LinearCurvePoint &linear = *point;
    EXPECT_FLOAT_EQ(linear.F(), 44.482216f);
    EXPECT_EQ(linear.N(), 0.25f);
    // The reference sees the same object, so the change takes effect at once. RPM is a rotary
    // speed with no conversion to m/s, hence the throw.
    point->setSngSpeedUnits(QStringLiteral("RPM       "));
    EXPECT_THROW((void)linear.N(), errors::AppError);
}

} // namespace
