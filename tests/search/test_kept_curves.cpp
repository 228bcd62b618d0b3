// The converted curves a search keeps for the process stay kept when a print's changes of the catalog are
// undone (it evaluates the selected system again, in changes never kept): a print reads the curve tables at
// most once, not in every section. Undone changes of a curve or unit table drop them, so that no curve is
// served as it stood inside the undone changes.
#include "platform/dao/Transaction.h"
#include "search/CatalogReads.h"
#include "SearchCatalogFixture.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

using search::CatalogReads;
using search::CurveTable;
using search_fixture::SearchCatalog;

using Points = std::vector<std::pair<float, float>>;

// A system's curve as a search reads it (or as a calculation of a few systems does), in rpm and N-m.
Points CurveRead(dao::Database &catalog, CurveTable table, std::int32_t systemId,
                 search::CatalogReading reading = search::CatalogReading::WholeTables)
{
    CatalogReads reads(catalog, reading);
    const search::SpeedCurve curve = reads.Curve(table, systemId, QStringLiteral("RPM"), QStringLiteral("N-m"));
    Points points;
    for (const search::CurvePointValue &point : curve.Points())
        points.emplace_back(point.speed, point.value);
    return points;
}

struct Undone {
    const char *name;
    const char *sql;
    bool ofCurves; // a change of a curve or unit table
};

const Undone kUndone[] = {
    {"a system's results", "UPDATE Systems SET sngRatioTp = 2, logMarratSvTp = 1 WHERE SystemID = 1", false},
    {"a motor's inertia", "UPDATE Motors SET sngJm = 0.001", false},
    {"a drive removed", "DELETE FROM Amps WHERE lngAmpID = 1", false},
    {"a system added", "INSERT INTO Systems (SystemID, SystemName, SystemTypeID) VALUES (9, 'Added', 1)", false},
    {"peak torques halved", "UPDATE PeakCurves SET sngTorque = sngTorque / 2 WHERE SystemID = 1", true},
    {"a continuous point removed",
     "DELETE FROM ContinuousCurves WHERE rowid = (SELECT min(rowid) FROM ContinuousCurves WHERE SystemID = 1)", true},
    {"a peak point added",
     "INSERT INTO PeakCurves (SystemID, sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits, PointID) "
     "SELECT 1, 4000, sngSpeedUnits, 1, sngTorqueUnits, 9 FROM PeakCurves WHERE SystemID = 1 LIMIT 1",
     true},
    {"every peak point removed at once", "DELETE FROM PeakCurves", true},
    {"a unit conversion", "UPDATE Conversions SET PostAdd = PostAdd", true},
};

// Where the undone change is made: alone, as a data sheet's inside the report's (both undone), or committed
// inside the report's changes and undone with them.
enum class Level { Alone, UndoneInsideUndone, CommittedInsideUndone };
const char *const kLevelNames[] = {"alone", "undone inside undone changes", "committed inside undone changes"};

class KeptCurves : public SearchCatalog {};

TEST_F(KeptCurves, OnlyUndoneChangesOfCurveOrUnitTablesDropThem)
{
    AddServoMotor(1);
    AddAmp(1);
    AddServoSystem(1, 1, 1);
    AddServoSystem(2, 1, 1);
    const Points peak = CurveRead(Catalog(), CurveTable::Peak, 1);
    const Points continuous = CurveRead(Catalog(), CurveTable::Continuous, 1);
    ASSERT_EQ(peak.size(), 2u);
    ASSERT_EQ(continuous.size(), 2u);

    for (const Undone &undone : kUndone)
        for (const Level level : {Level::Alone, Level::UndoneInsideUndone, Level::CommittedInsideUndone}) {
            SCOPED_TRACE(testing::Message() << undone.name << ", " << kLevelNames[static_cast<int>(level)]);
            CurveRead(Catalog(), CurveTable::Peak, 2); // both tables kept as they are in the file
            CurveRead(Catalog(), CurveTable::Continuous, 2);
            const std::uint64_t readsBefore = CatalogReads::CurveTableReads();
            std::optional<dao::UnkeptChanges> report;
            if (level != Level::Alone)
                report.emplace(Catalog());
            {
                std::optional<dao::UnkeptChanges> sheet;
                std::optional<dao::Transaction> committed;
                if (level == Level::CommittedInsideUndone)
                    committed.emplace(Catalog());
                else
                    sheet.emplace(Catalog());
                Catalog().Execute(QLatin1String(undone.sql));
                // Read while the change stands: what is kept now is the changed tables' curves.
                CurveRead(Catalog(), CurveTable::Peak, 1);
                CurveRead(Catalog(), CurveTable::Continuous, 1);
                if (committed)
                    committed->Commit();
            }
            report.reset();
            const std::uint64_t readsUndone = CatalogReads::CurveTableReads();
            EXPECT_EQ(CurveRead(Catalog(), CurveTable::Peak, 1), peak);
            EXPECT_EQ(CurveRead(Catalog(), CurveTable::Continuous, 1), continuous);
            if (undone.ofCurves)
                EXPECT_GT(CatalogReads::CurveTableReads(), readsUndone) << "the curves were not read again";
            else
                EXPECT_EQ(CatalogReads::CurveTableReads(), readsBefore) << "the kept curves were dropped";
        }
}

// A calculation of a few systems (a print, the details of a row) where no search kept the tables reads the rows
// it needs by their key: no table is read whole, whatever the catalog's size, and each curve, motor and drive
// reads as a search reads it (a curve in other units converted, a system without curve rows, a missing motor or
// drive). Once a search kept the tables, it takes what was kept, and leaves it kept.
TEST_F(KeptCurves, AFewSystemsAreReadByTheirKeyAsASearchReadsThem)
{
    AddServoMotor(1);
    AddServoMotor(2, {{QStringLiteral("sngJm"), 0.0005}, {QStringLiteral("sngKt"), 0.8}});
    AddAmp(1);
    AddServoSystem(1, 1, 1);
    AddServoSystem(2, 2, 1, false);
    AddCurve(QStringLiteral("PeakCurves"), 2, {{0.0, 50.0}, {100.0, 40.0}}, QStringLiteral("rad/s"),
             QStringLiteral("N-cm"));
    AddServoSystem(3, 1, 1, false); // no curve rows
    struct Case {
        CurveTable table;
        std::int32_t system;
    };
    const Case cases[] = {{CurveTable::Peak, 1},
                          {CurveTable::Continuous, 1},
                          {CurveTable::Peak, 2},
                          {CurveTable::Continuous, 2},
                          {CurveTable::Peak, 3}};
    const auto motorOf = [this](search::CatalogReading reading, std::int32_t motor) {
        const std::optional<search::MotorFigures> figures = CatalogReads(Catalog(), reading).Motor(motor);
        return figures ? std::optional<std::pair<float, float>>({figures->rotorInertia, figures->torqueConstant})
                       : std::nullopt;
    };
    const auto driveOf = [this](search::CatalogReading reading, std::int32_t drive) {
        const std::optional<search::DriveCurrentLimits> limits = CatalogReads(Catalog(), reading).Drive(drive);
        return limits ? std::optional<float>(limits->continuousCurrent) : std::nullopt;
    };

    const std::uint64_t readsBefore = CatalogReads::CurveTableReads();
    std::vector<Points> byKey;
    for (const Case &c : cases)
        byKey.push_back(CurveRead(Catalog(), c.table, c.system, search::CatalogReading::ByKey));
    EXPECT_EQ(CatalogReads::CurveTableReads(), readsBefore) << "a table was read whole";
    EXPECT_EQ(byKey[2].size(), 2u);
    EXPECT_TRUE(byKey[4].empty());
    const std::vector<std::optional<std::pair<float, float>>> motorsByKey = {motorOf(search::CatalogReading::ByKey, 1),
                                                                             motorOf(search::CatalogReading::ByKey, 2),
                                                                             motorOf(search::CatalogReading::ByKey, 9)};
    const std::optional<float> driveByKey = driveOf(search::CatalogReading::ByKey, 1);
    EXPECT_EQ(driveOf(search::CatalogReading::ByKey, 9), std::nullopt);
    EXPECT_EQ(motorsByKey[2], std::nullopt);

    for (std::size_t i = 0; i < std::size(cases); ++i) // a search's reads: the tables whole, kept
        EXPECT_EQ(CurveRead(Catalog(), cases[i].table, cases[i].system), byKey[i]) << i;
    EXPECT_EQ(motorOf(search::CatalogReading::WholeTables, 1), motorsByKey[0]);
    EXPECT_EQ(motorOf(search::CatalogReading::WholeTables, 2), motorsByKey[1]);
    EXPECT_EQ(motorOf(search::CatalogReading::WholeTables, 9), std::nullopt);
    EXPECT_EQ(driveOf(search::CatalogReading::WholeTables, 1), driveByKey);
    const std::uint64_t readsKept = CatalogReads::CurveTableReads();
    EXPECT_EQ(readsKept, readsBefore + 2);

    for (std::size_t i = 0; i < std::size(cases); ++i) // what the search kept
        EXPECT_EQ(CurveRead(Catalog(), cases[i].table, cases[i].system, search::CatalogReading::ByKey), byKey[i]) << i;
    CurveRead(Catalog(), CurveTable::Peak, 1);
    EXPECT_EQ(CatalogReads::CurveTableReads(), readsKept) << "the kept curves were dropped or not taken";
}

} // namespace
