// A catalog whose curves or motors changed is sized with its own rows, in the rotary servo search and the
// linear motor search (the curve tables read in two pairs of units): by another program while this one has
// it open, between two runs of the program, copied over in place (the file keeps its inode and birth time;
// with `cp -p` also its times) or rebuilt from a dump into a new file. The changes are made as a bulk tool
// makes them: the catalog's triggers dropped, the rows written, the triggers put back. Nothing read from the
// catalog before the change may be used for the search after it.
#include "database/Databases.h"
#include "search/SearchProgress.h"
#include "search/sizing/SizingRuns.h"
#include "SearchCatalogFixture.h"
#include "support/FileWays.h"

#include <QByteArrayList>
#include <QFile>

#include <sqlite3.h>

#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using file_ways::CopyOver;
using file_ways::EachRow;
using file_ways::EditedDump;
using file_ways::RunScript;
using file_ways::Text;
using search_fixture::SearchCatalog;

// `change` made by another program as a bulk tool makes it: every trigger of the catalog dropped, the rows
// written, the triggers put back as they were, in one transaction.
void ChangeAsABulkTool(const QString &path, const QByteArray &change)
{
    QByteArrayList names;
    QByteArrayList triggers;
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        EachRow(db, "SELECT name, sql FROM sqlite_schema WHERE type = 'trigger'", [&](sqlite3_stmt *trigger) {
            names << Text(trigger, 0);
            triggers << Text(trigger, 1);
        });
        sqlite3_close(db);
    }
    QByteArray script = "BEGIN; ";
    for (const QByteArray &name : names)
        script += "DROP TRIGGER \"" + name + "\"; ";
    script += change + "; ";
    for (const QByteArray &trigger : triggers)
        script += trigger + "; ";
    RunScript(path, script + "COMMIT;");
}

// How the change reaches the catalog.
enum class Way {
    OtherProgramWhileOpen, // another program writes while this one has the catalog open
    BetweenRuns,           // another program writes while this one is not running
    CopiedOver,            // a changed copy of the file written over it with cp
    CopiedOverWithTimes,   // the same with cp -p
    RebuiltFromDump,       // the file removed and made again from its edited dump
};

struct Change {
    const char *name;
    const char *sql;
};

// Systems 1-4 on one motor and drive with three-point curves of their own, whose middle points lie off the line
// through the others; system 5 has no continuous curve (not evaluated) and its rows come first.
const Change kChanges[] = {
    {"every peak torque halved", "UPDATE PeakCurves SET sngTorque = sngTorque / 2"},
    {"a middle row removed",
     "DELETE FROM PeakCurves WHERE rowid = (SELECT rowid FROM PeakCurves WHERE SystemID = 2 ORDER BY rowid "
     "LIMIT 1 OFFSET 1)"},
    {"continuous torques updated", "UPDATE ContinuousCurves SET sngTorque = sngTorque * 0.6 WHERE SystemID = 3"},
    {"rows added",
     "INSERT INTO ContinuousCurves (SystemID, sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits, PointID) "
     "SELECT 5, sngSpeed, sngSpeedUnits, sngTorque, sngTorqueUnits, PointID + 1000 FROM ContinuousCurves "
     "WHERE SystemID = 4"},
    {"the last row removed", "DELETE FROM PeakCurves WHERE rowid = (SELECT max(rowid) FROM PeakCurves)"},
    {"the motor updated", "UPDATE Motors SET sngJm = sngJm * 5, sngCoilMass = sngCoilMass * 5"},
};

// The searches that read the curve tables, each in its own units.
enum class Kind {
    Servo,       // rpm and N-m
    LinearMotor, // m/s and N
};

class ChangedCatalog : public SearchCatalog, public ::testing::WithParamInterface<std::tuple<Kind, Way, Change>> {
protected:
    void SetUp() override
    {
        const bool rotary = std::get<0>(GetParam()) == Kind::Servo;
        if (rotary) {
            mechId_ = AddRotaryMechanism();
            AddServoMotor(1);
        } else {
            // A horizontal stage: 10 kg payload, 5 kg slide, 0 -> 1 m/s in 0.1 s, 0.2 s at 1 m/s, back in 0.1 s.
            mechId_ = AddMechanism(
                QStringLiteral("Linear"),
                {{QStringLiteral("sngWp"), 10.0},
                 {QStringLiteral("strWpUnits"), fixtures::UnitCode(QStringLiteral("kg(m)"))},
                 {QStringLiteral("sngWs"), 5.0},
                 {QStringLiteral("strWsUnits"), fixtures::UnitCode(QStringLiteral("kg(m)"))},
                 {QStringLiteral("intCoilsCount"), 1}},
                {{0.0, 0.0, false}, {0.1, 1.0, false}, {0.3, 1.0, false}, {0.4, 0.0, false}, {1.0, 0.0, false}},
                QStringLiteral("m/s"));
            AddMotor(1, {{QStringLiteral("sngCoilMass"), 2.0},
                         {QStringLiteral("sngNMax"), 2.0},
                         {QStringLiteral("sngKt"), 50.0},
                         {QStringLiteral("sngRm"), 2.0}});
        }
        AddAmp(1);
        const QString speed = rotary ? QStringLiteral("RPM") : QStringLiteral("m/s");
        const QString value = rotary ? QStringLiteral("N-m") : QStringLiteral("N");
        const double top = rotary ? 3000.0 : 2.0; // the motor's maximum speed
        const double unit = rotary ? 1.0 : 60.0;  // the linear motor's forces: 60 N for every N-m
        for (const std::int32_t id : {5, 1, 2, 3, 4}) {
            AddServoSystem(id, 1, 1, false);
            const double scale = (0.8 + 0.1 * id) * unit;
            AddCurve(QStringLiteral("PeakCurves"), id,
                     {{0.0, 8.0 * scale}, {top * 0.4, 7.5 * scale}, {top, 6.0 * scale}}, speed, value);
            if (id < 5)
                AddCurve(QStringLiteral("ContinuousCurves"), id,
                         {{0.0, 2.0 * scale}, {top * 0.4, 1.9 * scale}, {top, 1.5 * scale}}, speed, value);
        }
    }

    // Every Systems row after a search of the kind over all of them.
    std::vector<QVariantList> Searched()
    {
        search::SizingRunRequest request;
        request.run = std::get<0>(GetParam()) == Kind::Servo ? search::SizingRun::ServoComplex
                                                             : search::SizingRun::LinearMotor;
        request.sql = QStringLiteral("SELECT * FROM Systems");
        search::SilentProgress progress;
        const search::SearchRunReport report = search::RunSizingSearch(
            request, search::ReadMechanism(search::MechanismParts::Profile), progress);
        EXPECT_EQ(report.total, 5);
        return AllSystemRows();
    }

    void Close() { database::DatabasesClose(); }

    void Open()
    {
        database::DatabasesOpen();
        MakeCurrent(mechId_);
    }

    std::int32_t mechId_ = 0;
};

TEST_P(ChangedCatalog, IsSizedWithItsOwnRows)
{
    const auto [kind, way, change] = GetParam();
    const QString path = Catalog().Name();
    const std::vector<QVariantList> before = Searched();

    const QString copy = path + QStringLiteral(".changed");
    switch (way) {
    case Way::OtherProgramWhileOpen: ChangeAsABulkTool(path, change.sql); break;
    case Way::BetweenRuns:
        Close();
        ChangeAsABulkTool(path, change.sql);
        Open();
        break;
    case Way::CopiedOver:
    case Way::CopiedOverWithTimes:
        Close();
        ASSERT_TRUE(QFile::copy(path, copy));
        ChangeAsABulkTool(copy, change.sql);
        CopyOver(copy, path, way == Way::CopiedOverWithTimes);
        Open();
        break;
    case Way::RebuiltFromDump: {
        Close();
        const QByteArray dump = EditedDump(path, change.sql);
        ASSERT_TRUE(QFile::remove(path));
        RunScript(path, dump);
        Open();
        break;
    }
    }
    const std::vector<QVariantList> after = Searched();
    EXPECT_NE(after, before) << "the search did not see the change";

    // The same file searched by a program that read nothing of it before.
    Close();
    Open();
    EXPECT_EQ(Searched(), after);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Kind, Way, Change>> &info)
{
    static const char *const kinds[] = {"Servo", "LinearMotor"};
    static const char *const ways[] = {"OtherProgramWhileOpen", "BetweenRuns", "CopiedOver", "CopiedOverWithTimes",
                                       "RebuiltFromDump"};
    std::string name = std::string(kinds[static_cast<int>(std::get<0>(info.param))]) + "_" +
                       ways[static_cast<int>(std::get<1>(info.param))] + "_";
    for (const char *c = std::get<2>(info.param).name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ChangedCatalog,
                         ::testing::Combine(::testing::Values(Kind::Servo, Kind::LinearMotor),
                                            ::testing::Values(Way::OtherProgramWhileOpen, Way::BetweenRuns,
                                                              Way::CopiedOver, Way::CopiedOverWithTimes,
                                                              Way::RebuiltFromDump),
                                            ::testing::ValuesIn(kChanges)),
                         CaseName);

} // namespace
