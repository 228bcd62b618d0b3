// Profile points stored in the ProfilePoints table: reading, writing, loading and saving a profile.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/units/ValueConvert.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "engineering/ProfilePoints.h"
#include "units/UnitCatalog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A projects database with the program's schema, or with a ProfilePoints table of an older layout.
class ProfileTable : public ::testing::Test {
protected:
    void SetUp() override { Open(Schema()); }

    static QString Schema()
    {
        // The schema lies in the folder named by QV_TEST_DATA_DIR. The check below is an EXPECT
        // because an ASSERT cannot be used in a function that returns a value.
        QFile file(qEnvironmentVariable("QV_TEST_DATA_DIR") + QStringLiteral("/schema/mech.sql"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    // Builds a new database from the given script and leaves table open on its ProfileID index.
    // SetUp calls it with the program's schema; a test may call it again with another one, which
    // replaces db and table.
    void Open(const QString &sql)
    {
        // The recordset goes before the database it was opened from.
        table.reset();
        db.reset();
        // The counter gives each call its own script and database file, so a second Open does not
        // meet the files of the first.
        const QString script = dir.filePath(QStringLiteral("schema%1.sql").arg(++files));
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sql.toUtf8());
        // Closing flushes the script to disk before Create reads it.
        f.close();
        const QString path = dir.filePath(QStringLiteral("mech%1.mdb").arg(files));
        dao::Database::Create(path, {script});
        db = dao::Database::Open(path);
        table = db->OpenRecordset(QStringLiteral("ProfilePoints"));
        table->SetIndex(QStringLiteral("ProfileID"));
    }

    // Adds a row holding only the given columns; the others stay Null.
    void AddRow(std::initializer_list<std::pair<const char *, dao::Value>> columns)
    {
        // The row is stored only by Update below. Tests then move to the row they want instead of
        // relying on where the recordset stands after an add.
        table->AddNew();
        for (const auto &c : columns)
            table->Set(QLatin1String(c.first), c.second);
        table->Update();
    }

    void AddPoint(std::int32_t profile, float time, float speed)
    {
        // Sets just time, speed and their units. It names no load column, so it also works on the
        // older table layout.
        AddRow({{"ProfileID", profile},
                {"sngTime", time},
                {"sngTimeUnits", QStringLiteral("sec")},
                {"sngSpeed", speed},
                {"sngSpeedUnits", QStringLiteral("RPM")}});
    }

    // (time, speed) of the stored rows of a profile, in table order.
    std::vector<std::pair<float, float>> Stored(std::int32_t profile)
    {
        std::vector<std::pair<float, float>> rows;
        // A recordset of its own, read from the database, shows what is really stored and leaves
        // the position of table alone.
        auto all = db->OpenRecordset(QStringLiteral("SELECT sngTime, sngSpeed FROM ProfilePoints WHERE ProfileID = ?"),
                                     dao::RecordsetType::Snapshot, {profile});
        for (; !all->Eof(); all->MoveNext())
            rows.emplace_back(dao::ToSingle(all->Get(0)), dao::ToSingle(all->Get(1)));
        return rows;
    }

    // The order of the members matters: they are destroyed from last to first, so table closes
    // before db, and db before the folder with its files is removed.
    QTemporaryDir dir;
    int files = 0;
    std::unique_ptr<dao::Database> db;
    std::unique_ptr<dao::Recordset> table;
    UnitCatalog units;
};

TEST_F(ProfileTable, NullRowReadsTheDefaults)
{
    // Naming one column with a Null is enough to get a row in which nothing is filled.
    AddRow({{"sngSpeed", dao::Null()}});
    table->MoveFirst();
    engineering::ProfilePoint p;
    // The last two arguments are the mechanism's load and its unit, used where the row has no load
    // of its own.
    ASSERT_TRUE(p.DataRead(*table, 7.5f, QStringLiteral("lb-in")));
    // A Null ID reads as -1, unlike the 0 of a point made in memory.
    EXPECT_EQ(p.ProfileID(), -1);
    EXPECT_EQ(p.SpeedUnits(), QStringLiteral("mm/s"));
    EXPECT_EQ(p.TimeUnits(), QStringLiteral("sec"));
    EXPECT_EQ(p.DisplacementUnits(), QStringLiteral("mm"));
    EXPECT_EQ(p.AccelerationUnits(), QStringLiteral("m/s^2"));
    EXPECT_EQ(p.TorqueRequiredUnits(), QStringLiteral("N-m"));
    EXPECT_EQ(p.TorqueRequired(), 0.0f);
    // The load value is Null, so its unit comes from the caller and not from a fixed default as
    // for the torque above.
    EXPECT_EQ(p.LoadTorqueValueUnits(), QStringLiteral("lb-in"));
    EXPECT_FALSE(p.LoadTorqueRequired());
    EXPECT_EQ(p.LoadTorqueValue(), 0.0f); // no load in this segment, whatever the default
}

TEST_F(ProfileTable, LoadValueAndUnitDefaults)
{
    // A Null load takes value and unit together from the mechanism, even though the row names N. A
    // stored load keeps the unit it has, even none. Without the flag the value reads 0 and the
    // unit stays.
    struct Case {
        const char *name;
        dao::Value required, value, units;
        float expectedValue;
        // A null QString compares equal to an empty one, so QString() here matches either.
        QString expectedUnits;
    } cases[] = {
        {"Null load takes the mechanism's", true, dao::Null(), QStringLiteral("N"), 7.5f, QStringLiteral("lb-in")},
        // A load stored without its unit keeps none: the conversion that needs it tells so.
        {"blank unit stays blank", true, 3.0f, QStringLiteral("   "), 3.0f, QStringLiteral("   ")},
        {"empty unit stays empty", true, 3.0f, QString(QLatin1String("")), 3.0f, QString()},
        {"Null unit is none", true, 3.0f, dao::Null(), 3.0f, QString()},
        {"no load in the segment reads 0", false, 25.0f, QStringLiteral("N-m"), 0.0f, QStringLiteral("N-m")},
        {"Null flag reads as no load", dao::Null(), 25.0f, QStringLiteral("N-m"), 0.0f, QStringLiteral("N-m")},
    };
    for (const Case &c : cases) {
        AddRow({{"ProfileID", 1},
                {"LoadTorqueRequired", c.required},
                {"sngLoadTorqueValue", c.value},
                {"strLoadTorqueValueUnits", c.units}});
        // The rows of earlier cases stay in the table under the same ProfileID, so the test goes
        // to the last one, the row just added.
        table->MoveLast();
        engineering::ProfilePoint p;
        ASSERT_TRUE(p.DataRead(*table, 7.5f, QStringLiteral("lb-in"))) << c.name;
        EXPECT_EQ(p.LoadTorqueValue(), c.expectedValue) << c.name;
        EXPECT_EQ(p.LoadTorqueValueUnits(), c.expectedUnits) << c.name;
    }
}

TEST_F(ProfileTable, WritingBackReproducesTheRow)
{
    // The units differ from the defaults of a Null row, so a column that DataRead skipped would
    // come back changed.
    AddRow({{"ProfileID", 4},
            {"sngSpeed", 1500.0f},
            {"sngTime", 0.25f},
            {"sngSpeedUnits", QStringLiteral("RPM")},
            {"sngTimeUnits", QStringLiteral("msec")},
            {"sngDispL", 3.5f},
            {"sngDispLUnits", QStringLiteral("rev")},
            {"sngAl", 9.0f},
            {"sngALUnits", QStringLiteral("rad/s^2")},
            {"logEndSpeed", true},
            {"logDisplacement", false},
            {"logTime", true},
            {"logAccel", false},
            {"LoadTorqueRequired", false},
            {"sngTqRequired", 1.25f},
            {"strTqRequiredUnits", QStringLiteral("lb-in")},
            {"sngLoadTorqueValue", 25.0f},
            {"strLoadTorqueValueUnits", QStringLiteral("N-m")}});
    table->MoveFirst();
    engineering::ProfilePoint p;
    // The mechanism's unit is N while the row has N-m, so taking the default by mistake would show
    // in the comparison.
    ASSERT_TRUE(p.DataRead(*table, 0.0f, QStringLiteral("N")));
    ASSERT_TRUE(p.DataWrite(*table));
    auto rows = db->OpenRecordset(QStringLiteral("SELECT * FROM ProfilePoints"), dao::RecordsetType::Snapshot);
    // DataWrite adds a row and does not change the one read, which leaves the original to compare
    // with.
    ASSERT_EQ(rows->RecordCount(), 2);
    rows->MoveFirst();
    // The names come from the table itself, so a column added to the schema is compared without a
    // change here.
    const QStringList columns = rows->FieldNames();
    // The values are copied because rows moves on to the second row before they are compared.
    std::vector<dao::Value> first;
    for (const QString &c : columns)
        first.push_back(rows->Get(c));
    rows->MoveNext();
    for (int i = 0; i < columns.size(); ++i) {
        // The one column expected to differ: the row holds 25 but its flag is false, so DataRead
        // gave 0 and DataWrite stored that 0.
        if (columns[i] == QStringLiteral("sngLoadTorqueValue")) {
            EXPECT_EQ(dao::ToSingle(rows->Get(columns[i])), 0.0f); // the segment carries no load
        } else {
            EXPECT_EQ(rows->Get(columns[i]), first[i]) << columns[i].toStdString();
        }
    }
}

// DataWrite does not drop a load whose flag is false; it stores the 25 as held. The 0 in the test
// above therefore comes from reading, not from writing.
TEST_F(ProfileTable, PointBuiltInMemoryWritesItsLoadAsHeld)
{
    engineering::ProfilePoint p;
    p.setProfileID(3);
    p.setLoadTorqueValue(25.0f);
    ASSERT_TRUE(p.DataWrite(*table));
    table->MoveFirst();
    EXPECT_EQ(dao::ToSingle(table->Get(QStringLiteral("sngLoadTorqueValue"))), 25.0f);
    EXPECT_FALSE(dao::ToBool(table->Get(QStringLiteral("LoadTorqueRequired"))));
}

TEST_F(ProfileTable, PopulateTakesOneProfileSortedBySeconds)
{
    AddPoint(5, 9, 9);
    AddPoint(6, 2, 20);
    // 500 msec is 0.5 s and belongs first; by its bare number it would come last.
    AddRow({{"ProfileID", 6}, {"sngTime", 500.0f}, {"sngTimeUnits", QStringLiteral("msec")}, {"sngSpeed", 5.0f}});
    AddPoint(6, 1, 10);
    AddPoint(6, 1, 11);
    AddPoint(7, 0, 70);

    engineering::ProfilePoints profile;
    // The parent ID chooses which rows Populate takes.
    profile.setParentID(6);
    ASSERT_TRUE(profile.Populate(*table, 0.0f, QStringLiteral("N-m")));
    ASSERT_EQ(profile.Count(), 4);
    // The speeds tell the points apart: 0.5 s, then the two points at 1 s in stored order, then 2
    // s.
    const float speeds[] = {5, 10, 11, 20};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(profile.Item(i)->Speed(), speeds[i - 1]) << i;
        EXPECT_EQ(profile.Item(i)->ProfileID(), 6);
    }

    // No row has ID 8. That is a success, not a failure, and the four points from the first call
    // must be gone.
    profile.setParentID(8);
    ASSERT_TRUE(profile.Populate(*table, 0.0f, QStringLiteral("N-m")));
    EXPECT_EQ(profile.Count(), 0);
}

TEST_F(ProfileTable, SaveReplacesOnlyItsOwnProfile)
{
    AddPoint(5, 0, 50);
    AddPoint(6, 0, 0);
    AddPoint(6, 1, 60);
    AddPoint(7, 0, 70);

    engineering::ProfilePoints profile;
    profile.setParentID(6);
    ASSERT_TRUE(profile.Populate(*table, 0.0f, QStringLiteral("N-m")));
    // Item 2 is the point at 1 s; changing it in memory leaves the stored row as it is until
    // SaveTo.
    profile.Item(2)->setSpeed(66.0f);
    auto added = std::make_shared<engineering::ProfilePoint>();
    added->setProfileID(6);
    added->setTime(0.5f);
    added->setTimeUnits(QStringLiteral("sec"));
    added->setSpeed(30.0f);
    // Add puts the point at 0.5 s behind the one at 1 s. The save sorts, so it ends up stored
    // between the other two.
    profile.Add(added);
    ASSERT_TRUE(profile.SaveTo(*db, *table));

    EXPECT_EQ(Stored(6), (std::vector<std::pair<float, float>>{{0, 0}, {0.5f, 30}, {1, 66}}));
    EXPECT_EQ(Stored(5), (std::vector<std::pair<float, float>>{{0, 50}}));
    EXPECT_EQ(Stored(7), (std::vector<std::pair<float, float>>{{0, 70}}));

    // Saving a profile without points removes its stored rows and still succeeds, with the
    // neighbours left alone.
    profile.Clear();
    ASSERT_TRUE(profile.SaveTo(*db, *table));
    EXPECT_TRUE(Stored(6).empty());
    EXPECT_EQ(Stored(7).size(), 1u);
}

TEST_F(ProfileTable, FailedSaveKeepsTheStoredProfile)
{
    // A ProfilePoints table from before the load columns were added: writing a point fails.
    QString old = Schema();
    // The text must match the schema file exactly, line breaks and spacing included.
    old.replace(
        QStringLiteral(
            ",\n    \"sngLoadTorqueValue\"      SINGLE,\n    \"strLoadTorqueValueUnits\" TEXT(10) COLLATE NOCASE"),
        QString());
    // If the schema's wording changes, the replacement removes nothing and the save below would
    // simply succeed. This stops the test with the real cause.
    ASSERT_FALSE(old.contains(QStringLiteral("strLoadTorqueValueUnits")));
    // Replaces the database that SetUp made, so the rows have to be added after this call.
    Open(old);
    AddPoint(6, 0, 0);
    AddPoint(6, 1, 60);

    engineering::ProfilePoints profile;
    profile.setParentID(6);
    auto point = std::make_shared<engineering::ProfilePoint>();
    point->setProfileID(6);
    point->setTimeUnits(QStringLiteral("sec"));
    profile.Add(point);

    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(profile.SaveTo(*db, *table));
    // One report, from the member that failed: SaveTo passes the failure on as false and does not
    // report it again.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, QStringLiteral("DataWrite"));
    // The old rows must survive whole. A profile emptied or half replaced by the failed write
    // would be lost data.
    EXPECT_EQ(Stored(6), (std::vector<std::pair<float, float>>{{0, 0}, {1, 60}}));
}

TEST_F(ProfileTable, UnsortableProfileIsNotStored)
{
    AddPoint(6, 0, 0);
    AddPoint(6, 1, 60);
    engineering::ProfilePoints profile;
    profile.setParentID(6);
    auto point = std::make_shared<engineering::ProfilePoint>();
    point->setProfileID(6);
    point->setTimeUnits(QStringLiteral("fortnight")); // no conversion to seconds: the order is unknown
    profile.Add(point);

    // A unit the conversions do not know is told plainly, not in the error report.
    error_dialog::PlainErrorCapture told;
    // The save has to sort before it replaces anything, and even a single point needs its time in
    // seconds for that. When this fails, the stored rows stay.
    EXPECT_FALSE(profile.SaveTo(*db, *table));
    ASSERT_EQ(told.Told().size(), 1u);
    EXPECT_EQ(told.Told()[0].number, units::ErrFromUnitNotFound);
    EXPECT_EQ(Stored(6), (std::vector<std::pair<float, float>>{{0, 0}, {1, 60}}));
}

TEST_F(ProfileTable, FailuresAreReportedUnderTheMembersName)
{
    engineering::ProfilePoints profile;
    auto point = std::make_shared<engineering::ProfilePoint>();
    point->setTimeUnits(QStringLiteral("fortnight"));
    profile.Add(point);

    // Each member traps its own error: a time in a unit the conversions do not know is told plainly, a duty
    // cycle without a profile time reaches the error report under the member's name.
    error_dialog::PlainErrorCapture told;
    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_EQ(profile.TotalProfileTime(), 0.0f);
    // 0 marks the failure here; a profile without points gives 1. The q below falls back to 1 in
    // both cases.
    EXPECT_EQ(profile.CyclesPerHour(), 0);
    EXPECT_EQ(profile.q(), 1.0f);
    EXPECT_FALSE(profile.Sort());
    // Writing the duty converts nothing and so tells nothing. The 40 is not used as a fallback
    // when the calculation below fails.
    profile.setDutyCycle(40.0f);
    EXPECT_EQ(profile.DutyCycle(), 0.0f);

    // The second kind of failure: no unit to convert, but a total time of zero to divide by.
    engineering::ProfilePoints empty;
    EXPECT_EQ(empty.DutyCycle(), 0.0f); // no profile time: nothing to divide by
    ASSERT_EQ(told.Told().size(), 5u);  // TotalProfileTime, CyclesPerHour, Q, Sort, DutyCycle
    for (const error_dialog::ReportedError &unit : told.Told())
        EXPECT_EQ(unit.number, units::ErrFromUnitNotFound);
    // Only the empty profile gets here. The five unit errors above were told plainly and must not
    // appear in the report as well.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, QLatin1String("DutyCycle"));
    EXPECT_EQ(reports[0].number, 6);
}

// A report or a results list shows the duty of whatever profile the mechanism has: one without points or time
// reads 0 and reports nothing.
TEST(ProfilePointsDuty, AProfileWithoutTimeReadsZeroSilently)
{
    // Records the dialogs shown, so that the last check can prove there were none. DutyCycle would
    // report an error for the same empty profile.
    ui::TestDialogs dialogs;
    engineering::ProfilePoints empty;
    EXPECT_EQ(empty.DutyCycleIfTimed(), 0.0f);
    engineering::ProfilePoints resting;
    // Two points at the same time make a total of zero even though the profile is not empty. They
    // need a known time unit, as the conversion would otherwise be the thing that fails.
    for (int i = 0; i < 2; ++i)
        resting.Add(std::make_shared<engineering::ProfilePoint>())->setTimeUnits(QStringLiteral("sec"));
    EXPECT_EQ(resting.DutyCycleIfTimed(), 0.0f);
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
