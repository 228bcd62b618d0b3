// The project header strip, sending curve points to a chart control, and the crossing of two curve
// segments.
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/units/UnitTables.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/Databases.h"
#include "catalog/CurvesIntersect.h"
#include "catalog/PerfCurve.h"
#include "catalog/SavedPosition.h"
#include "charts/windows/ChartObject.h"
#include "catalog_lookups/windows/CurveGraph.h"
#include "catalog_lookups/windows/ProjectHeader.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// --- header -------------------------------------------------------------------------------------

class HeaderTest : public ::testing::Test {
protected:
    // Builds a window with just the four labels the header looks for by object name, and a catalog
    // in which identifier 100 is both a servo and a step system. The two names differ, so the
    // label tells which table was read.
    HeaderTest()
    {
        for (const char *name : {"imgProjectHeader", "lblProjectName", "lblMechName", "lblSelectedSystem"})
            (new QLabel(&window))->setObjectName(QString::fromLatin1(name));
        fixtures::AddSystem(100, "Servo 100", 1);
        fixtures::AddSystem(101, "Servo 101", 1);
        fixtures::AddRow(*Databases().dbSystems, "StepSystems", {{"SystemID", 100}, {"SystemName", "Step 100"}});
        project = fixtures::AddProject("Packaging line");
    }
    // The tests change the program-wide current project, which would otherwise carry over into the
    // next test.
    ~HeaderTest() override { ResetAppState(); }

    // The name must be one of the four created in the constructor, since the label found is used
    // without a null check.
    QString Label(const char *name) { return window.findChild<QLabel *>(QString::fromLatin1(name))->text(); }

    // The header as a mechanism window fills it: a new mechanism's with the project it goes into (the current
    // one here), a stored one's with the mechanism the window shows.
    void Fill(bool newMechanism)
    {
        if (newMechanism)
            catalog_lookups::ProjectHeaderFill(&window,
                                               catalog_lookups::NewMechanismHeader(Current().CurrentProjectID));
        else
            catalog_lookups::ProjectHeaderFill(&window, catalog_lookups::StoredMechanismHeader(shown));
    }

    // The mechanism made current, as the main window leaves it when it opens the mechanism.
    void ShowMechanism(const QVariantMap &fields)
    {
        // Each call adds another mechanism row, so tests that loop over cases get a fresh
        // mechanism per round and none is edited.
        const std::int32_t mech = fixtures::AddMechanism(project, "Infeed axis", "Leadscrew", fields);
        Current().CurrentProjectID = project;
        shown = mech;
        Databases().tblProjects->Seek("=", {project});
        Databases().tblLeadScrews->Seek("=", {mech});
    }

    // Declared before the window, so the databases outlive the widget that is filled from them.
    fixtures::ProgramFolder folder;
    QWidget window;
    std::int32_t shown = 0; // the stored mechanism the window shows
    std::int32_t project = 0;
};

TEST_F(HeaderTest, ShowsTheProjectMechanismAndSavedSystem)
{
    struct Case {
        const char *name;
        QVariantMap fields;
        bool newMechanism;
        QString mechLabel;
        QString systemLabel;
    };
    // The same saved id 100 gives two different names, depending on SavedSystemIsStepper. Id 777
    // has no row and leaves the label empty, just like no saved system. The last case stores a
    // system too, yet a new mechanism must show neither its name nor its system.
    const Case cases[] = {
        {"saved servo system", {{"SelectedSystem", 100}}, false, "Infeed axis", "Servo 100"},
        {"saved step system",
         {{"SelectedSystem", 100}, {"SavedSystemIsStepper", true}},
         false,
         "Infeed axis",
         "Step 100"},
        {"saved system deleted", {{"SelectedSystem", 777}}, false, "Infeed axis", ""},
        {"no saved system", {}, false, "Infeed axis", ""},
        {"new mechanism", {{"SelectedSystem", 100}}, true, "", ""},
    };
    // All rounds share one window, so a label that was not cleared would still show the text of
    // the previous case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShowMechanism(c.fields);
        Fill(c.newMechanism);
        EXPECT_EQ(Label("lblProjectName"), "Packaging line");
        EXPECT_EQ(Label("lblMechName"), c.mechLabel);
        EXPECT_EQ(Label("lblSelectedSystem"), c.systemLabel);
    }
}

// A saved mechanism names its own project, never the project row that happens to be current: none when it
// was saved without one. A new mechanism goes into the current project.
TEST_F(HeaderTest, ASavedMechanismNamesItsOwnProjectOrNone)
{
    // This project is made current in every round, so its name on the header of a stored mechanism
    // would mean that the current project was read.
    const std::int32_t other = fixtures::AddProject("Audit axes");
    const std::int32_t without = fixtures::AddMechanism(0, "Loose axis", "Leadscrew", {{"ProjectID", QVariant()}});
    const std::int32_t own = fixtures::AddMechanism(project, "Infeed axis", "Leadscrew", {});
    // The mechanism without a project appears twice: filled as stored it shows no project, filled
    // as new it shows the current one. The row is the same, so only the kind of header makes the
    // difference.
    const struct {
        std::int32_t mech;
        bool newMechanism;
        const char *shown;
    } cases[] = {{without, false, ""}, {own, false, "Packaging line"}, {without, true, "Audit axes"}};
    for (const auto &c : cases) {
        Current().CurrentProjectID = other;
        shown = c.mech;
        Databases().tblProjects->Seek("=", {other});
        Databases().tblLeadScrews->Seek("=", {c.mech});
        Fill(c.newMechanism);
        EXPECT_EQ(Label("lblProjectName"), c.shown) << c.mech;
        // Filling the header must not move the shared projects recordset, even when it names a
        // different project.
        EXPECT_EQ(dao::ToLong(Databases().tblProjects->Get("ProjectID")), other) << "the current project stays";
    }
}

// The header reads the mechanism, its project and its system by their ids, whatever row the shared recordsets
// stand on (another mechanism of another project, or one deleted): a mechanism without a project, or whose
// project is gone, still shows its name and selected system; a row that is gone shows as none, never an error.
TEST_F(HeaderTest, ReadsEveryLineByItsIdWhereverTheSharedRowsStand)
{
    const std::int32_t other = fixtures::AddProject("Audit axes");
    const std::int32_t elsewhere = fixtures::AddMechanism(other, "Audit axis", "Leadscrew", {{"SelectedSystem", 101}});
    const std::int32_t gone = fixtures::AddProject("Gone line");
    // The project is given twice, as the id AddMechanism takes and as the ProjectID field, because
    // only the field can hold Null.
    const auto add = [&](std::int32_t projectId, const QVariant &projectField) {
        return fixtures::AddMechanism(projectId, "Infeed axis", "Leadscrew",
                                      {{"ProjectID", projectField}, {"SelectedSystem", 100}});
    };
    const std::int32_t own = add(project, project);
    const std::int32_t without = add(0, 0);
    const std::int32_t nullProject = add(0, QVariant());
    const std::int32_t ofGone = add(gone, gone);
    const std::int32_t deleted = add(project, project);
    // Deleted after the mechanisms were added, so that ofGone keeps an id whose project no longer
    // exists and deleted is an id without a row.
    Databases().dbMech->Execute(QStringLiteral("DELETE FROM Projects WHERE ProjectID = ?"), {gone});
    Databases().dbMech->Execute(QStringLiteral("DELETE FROM LeadScrews WHERE MechID = ?"), {deleted});
    const struct {
        const char *what;
        std::int32_t mech;
        const char *project, *mechanism, *system;
    } cases[] = {
        {"in its project", own, "Packaging line", "Infeed axis", "Servo 100"},
        {"saved without a project", without, "", "Infeed axis", "Servo 100"},
        {"its project Null", nullProject, "", "Infeed axis", "Servo 100"},
        {"its project deleted", ofGone, "", "Infeed axis", "Servo 100"},
        {"itself deleted", deleted, "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Current().CurrentProjectID = 0;
        // Both shared recordsets stand on valid rows of another project. A header line taken from
        // them would read "Audit axes", "Audit axis" or "Servo 101", none of which is expected in
        // any case.
        Databases().tblProjects->Seek("=", {other});
        Databases().tblLeadScrews->Seek("=", {elsewhere});
        EXPECT_NO_THROW(catalog_lookups::ProjectHeaderFill(&window, catalog_lookups::StoredMechanismHeader(c.mech)));
        EXPECT_EQ(Label("lblProjectName"), c.project);
        EXPECT_EQ(Label("lblMechName"), c.mechanism);
        EXPECT_EQ(Label("lblSelectedSystem"), c.system);
    }
    // A new mechanism shows the project it goes into, by its id; none when that project is gone.
    for (const auto &[projectId, shown] : {std::pair{project, "Packaging line"}, std::pair{gone, ""}}) {
        // The project recordset still stands on "Audit axes" from the loop above, so the expected
        // names can come only from the id. For the deleted project the header stays empty and
        // nothing is thrown.
        Current().CurrentProjectID = projectId;
        EXPECT_NO_THROW(Fill(true));
        EXPECT_EQ(Label("lblProjectName"), shown);
        EXPECT_EQ(Label("lblMechName"), "");
    }
}

TEST_F(HeaderTest, KeepsTheEarlierRowOfTheSystemsRecordset)
{
    ShowMechanism({{"SelectedSystem", 100}});
    // Moved away from the mechanism's own system, so that showing 100 and staying on 101 can be
    // told apart.
    Databases().tblSystems->Seek("=", {101});
    Fill(false);
    EXPECT_EQ(Label("lblSelectedSystem"), "Servo 100");
    EXPECT_EQ(dao::ToLong(Databases().tblSystems->Get("SystemID")), 101);
}

// The row the systems recordset stood on deleted meanwhile (the mechanism's own system, or another), by
// another window or program: the header shows what there is, and the recordset stays where the header left it.
TEST_F(HeaderTest, ARowDeletedUnderTheSystemsRecordsetIsNoFault)
{
    // In the first round the deleted system is the one the mechanism saved, so there is no name to
    // show. In the second the mechanism saved 100, and only the row under the recordset is gone.
    const struct {
        std::int32_t selected;
        const char *shown;
    } cases[] = {{102, ""}, {100, "Servo 100"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.selected);
        ShowMechanism({{"SelectedSystem", c.selected}});
        // Added anew in each round, because the round before deleted it.
        fixtures::AddSystem(102, "Servo 102", 1);
        Databases().tblSystems->Seek("=", {102});
        // Deleted by statement, behind the recordset's back: it still stands on a row that no
        // longer exists when the header is filled.
        Databases().dbSystems->Execute("DELETE FROM Systems WHERE SystemID = 102");
        EXPECT_NO_THROW(Fill(false));
        EXPECT_EQ(Label("lblSelectedSystem"), c.shown);
    }
}

// A position noted on a row that is deleted before it is put back: the recordset stays where it stands.
TEST_F(HeaderTest, APositionWhoseRowIsDeletedMeanwhileIsNotPutBack)
{
    dao::Recordset &systems = *Databases().tblSystems;
    systems.Seek("=", {101});
    // Notes row 101 as the place to return to. The recordset then moves to 100, and the noted row
    // is deleted before Restore() looks for it.
    catalog::SavedPosition noted(systems);
    systems.Seek("=", {100});
    Databases().dbSystems->Execute("DELETE FROM Systems WHERE SystemID = 101");
    EXPECT_NO_THROW(noted.Restore());
    EXPECT_EQ(dao::ToLong(systems.Get("SystemID")), 100);
}

// Every window fills its header when it is activated. The row the shared systems recordset stood on may
// have left the catalog meanwhile (the browser, another program): the header, which reads the system by its id
// and leaves the shared recordset where it stands, still names the saved system.
TEST_F(HeaderTest, NamesTheSavedSystemAfterTheSystemsRecordsetsRowWasDeleted)
{
    // The constructor adds only step system 100; the step rounds need a second row to stand on and
    // delete.
    fixtures::AddRow(*Databases().dbSystems, "StepSystems", {{"SystemID", 101}, {"SystemName", "Step 101"}});
    const auto byStatement = [](const char *table) {
        Databases().dbSystems->Execute(QStringLiteral("DELETE FROM %1 WHERE SystemID = 101").arg(table));
    };
    // Opens the same database file a second time, so the deletion reaches the shared recordset
    // from outside its own connection.
    const auto byAnotherConnection = [](const char *table) {
        auto other = dao::Database::Open(Databases().dbSystems->Name());
        other->Execute(QStringLiteral("DELETE FROM %1 WHERE SystemID = 101").arg(table));
    };
    // Deletes whatever row the recordset stands on, so it relies on the seek to 101 made just
    // before the call; the table name only selects the recordset.
    const auto byTheRecordset = [](const char *table) {
        (QLatin1String(table) == "Systems" ? *Databases().tblSystems : *Databases().tblStepSystems).Delete();
    };
    const struct {
        const char *how;
        std::function<void(const char *)> remove;
    } ways[] = {{"by a statement", byStatement},
                {"by another connection", byAnotherConnection},
                {"through the recordset", byTheRecordset}};
    const struct {
        const char *table;
        bool stepper;
        const char *shown;
    } kinds[] = {{"Systems", false, "Servo 100"}, {"StepSystems", true, "Step 100"}};
    // Two tables times three ways of deleting gives six rounds, each starting with row 101 present
    // and current.
    for (const auto &kind : kinds) {
        for (const auto &way : ways) {
            SCOPED_TRACE(std::string(kind.table) + " row deleted " + way.how);
            ShowMechanism({{"SelectedSystem", 100}, {"SavedSystemIsStepper", kind.stepper}});
            dao::Recordset &systems = kind.stepper ? *Databases().tblStepSystems : *Databases().tblSystems;
            // Seek searches on the current index, and the key given here is the system id.
            systems.SetIndex("Primary");
            systems.Seek("=", {101});
            // If the recordset did not stand on the row about to be deleted, the round would prove
            // nothing, and the deletion through the recordset would have the wrong target.
            ASSERT_FALSE(systems.NoMatch());
            way.remove(kind.table);
            EXPECT_NO_THROW(Fill(false));
            EXPECT_EQ(Label("lblSelectedSystem"), kind.shown);
            // Puts the deleted row back, since the next round seeks it again.
            fixtures::AddRow(*Databases().dbSystems, kind.table,
                             {{"SystemID", 101}, {"SystemName", kind.stepper ? "Step 101" : "Servo 101"}});
        }
    }
}

// The failure is thrown as an AppError and not shown by the header itself, so a caller that fills
// a window without these labels must be ready to catch it.
TEST_F(HeaderTest, AWindowWithoutTheHeaderControlsRaisesToTheCaller)
{
    ShowMechanism({});
    QWidget bare;
    EXPECT_THROW(catalog_lookups::ProjectHeaderFill(&bare, catalog_lookups::StoredMechanismHeader(shown)),
                 errors::AppError);
}

// --- chart ---------------------------------------------------------------------------------------

// A chart control that records every property it is given; points beyond 100 fail like the real one.
class RecordingChart final : public charts::IChartDispatch {
public:
    // One successful property assignment, in the order it was made.
    struct Let {
        QString name;
        charts::AutoValue value;
    };

    QWidget *widget() override { return &widget_; }
    // Zero stands for an unknown name, which is why the ids in the table below start at 1.
    std::int32_t idOfName(QStringView name) const override
    {
        const auto it = ids_.find(name.toString());
        return it == ids_.end() ? 0 : it->second;
    }
    // Fails in the way a chart call does: it fills in the error and returns false. A refused
    // assignment is not recorded, so lets holds only what the chart accepted.
    bool invoke(std::int32_t dispid, charts::InvokeKind, const charts::AutoValue *args, int, charts::AutoValue *,
                charts::ErrorInfo *error) override
    {
        const QString name = NameOf(dispid);
        if (name == "ThisPoint" && args[0].i > 100) {
            error->number = 9;
            error->description = QStringLiteral("Subscript out of range");
            return false;
        }
        lets.push_back({name, args[0]});
        return true;
    }
    int memberCount() const override { return int(ids_.size()); }
    charts::MemberInfo memberAt(int) const override { return {}; }
    void setEventSink(charts::IChartEvents *) override {}

    // "x:y" of every point as the chart holds it after the calls (ThisPoint addresses the point).
    QStringList Points() const
    {
        // Replays the assignments in order. ThisPoint chooses the point that the following
        // XPosData and GraphData apply to, and a later write to the same point replaces the
        // earlier one. For example, ThisPoint 2, XPosData 2, GraphData 20 gives "2:20". The map
        // returns the points by index, not by the order in which they were sent.
        std::map<int, std::pair<double, double>> points;
        int current = 0;
        for (const Let &let : lets) {
            if (let.name == "ThisPoint")
                current = let.value.i;
            else if (let.name == "XPosData")
                points[current].first = let.value.r;
            else if (let.name == "GraphData")
                points[current].second = let.value.r;
        }
        QStringList out;
        for (const auto &[index, point] : points)
            out << QStringLiteral("%1:%2").arg(point.first).arg(point.second);
        return out;
    }
    int Last(const QString &name) const
    {
        // Searches from the back, so a property set several times gives its final value; -1 means
        // it was never set. It reads the integer part of the value, so it does not suit XPosData
        // or GraphData.
        for (auto it = lets.rbegin(); it != lets.rend(); ++it)
            if (it->name == name)
                return it->value.i;
        return -1;
    }

    std::vector<Let> lets;

private:
    QString NameOf(std::int32_t id) const
    {
        // The table maps names to ids, so the way back is a search; the ids must stay unique for
        // it to give the right name.
        for (const auto &[name, value] : ids_)
            if (value == id)
                return name;
        return {};
    }

    QWidget widget_;
    std::map<QString, std::int32_t> ids_{{"NumPoints", 1}, {"ThisSet", 2},   {"ThisPoint", 3},
                                         {"XPosData", 4},  {"GraphData", 5}, {"SymbolData", 6}};
};

// Counts from 1, so the value tells the position: Range(4, 10) gives 10, 20, 30, 40.
std::vector<float> Range(int count, float scale)
{
    std::vector<float> values;
    for (int i = 1; i <= count; ++i)
        values.push_back(i * scale);
    return values;
}

TEST(CurveGraph, SendsExactlyTheCountOfPoints)
{
    struct Case {
        const char *name;
        std::int16_t count;
        int arrayPoints;
        std::int16_t countAfter;
        QStringList points;
    };
    // A count of 1 is raised to 2 and the single point is sent twice. With 4 points in the arrays
    // and a count of 10, point 4 is repeated six times. With 10 points and a count of 3, the
    // remaining seven are ignored.
    const Case cases[] = {
        {"one point becomes two", 1, 1, 2, {"1:10", "1:10"}},
        {"short arrays repeat their last point",
         10,
         4,
         10,
         {"1:10", "2:20", "3:30", "4:40", "4:40", "4:40", "4:40", "4:40", "4:40", "4:40"}},
        {"long arrays send only the count", 3, 10, 3, {"1:10", "2:20", "3:30"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingChart control;
        charts::ChartObject chart(&control, QStringLiteral("Test.Chart"));
        // A copy, because CurveGraph takes the count by reference and may change it.
        std::int16_t count = c.count;
        catalog_lookups::CurveGraph(Range(c.arrayPoints, 1), Range(c.arrayPoints, 10), 3, count, chart,
                                    charts::AutoValue(std::int32_t(2)));
        EXPECT_EQ(count, c.countAfter);
        EXPECT_EQ(control.Points(), c.points);
        EXPECT_EQ(control.Last("NumPoints"), c.countAfter);
        EXPECT_EQ(control.Last("ThisSet"), 3);
        EXPECT_EQ(control.Last("SymbolData"), 2);
        // The last point addressed equals the count, so nothing was sent beyond it.
        EXPECT_EQ(control.Last("ThisPoint"), c.countAfter);
    }
}

TEST(CurveGraph, AFailureIsReportedWithTheStageReached)
{
    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    RecordingChart control;
    charts::ChartObject chart(&control, QStringLiteral("Test.Chart"));

    // One expectation is registered for each of the two failing calls, right before the call that
    // needs it.
    error_dialog::ExpectErrorReport(dialogs, reports);
    // One more than the chart accepts: points 1 to 100 go through, and addressing point 101 is
    // refused, so the reported stage names ThisPoint.
    std::int16_t count = 101;
    catalog_lookups::CurveGraph(Range(101, 1), Range(101, 1), 1, count, chart);
    error_dialog::ExpectErrorReport(dialogs, reports);
    count = 5;
    // Five x values but only two y values. Repeating the last point does not help here: the x of
    // point 3 is sent, and then its y is missing, so the stage names GraphData with I = 3.
    catalog_lookups::CurveGraph(Range(5, 1), Range(2, 1), 1, count, chart);

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].proc, "CurveGraph in mdlCode");
    EXPECT_EQ(reports[0].number, 9);
    EXPECT_TRUE(reports[0].description.endsWith("\r\nstrStage = Setting ctlGraph.ThisPoint = 101"));
    EXPECT_TRUE(reports[1].description.endsWith("\r\nstrStage = Setting ctlGraph.GraphData, I = 3"));
    // The second call wrote to points 1 to 3 of the same chart, which already existed, so the
    // total remains 100.
    EXPECT_EQ(control.Points().size(), 100); // the points sent before the failures stay in the chart
}

TEST(CurveGraph, APerformanceCurvePlotsThroughTheChartControl)
{
    // The folder comes with unit tables here, because plotting a PerfCurve goes through unit
    // codes; the source below reads them from its databases.
    fixtures::ProgramFolder folder({.units = true});
    units::ScopedUnitTableSource unitTables{units::UnitTableSource{[] { return Databases().tblUnitTypes.get(); },
                                                                   [] { return Databases().tblConversions.get(); }}};
    const QString rpm = fixtures::UnitCode("RPM");
    const QString nm = fixtures::UnitCode("N-m");
    catalog::PerfCurve curve;
    // Each point carries its own unit codes, and the plot asks for the same ones, so the values
    // must arrive in the chart unchanged.
    for (auto [speed, torque] : {std::pair{0.0f, 5.0f}, std::pair{1000.0f, 4.0f}}) {
        auto point = std::make_shared<catalog::SpeedTorquePoint>();
        point->setSngSpeed(speed);
        point->setSngSpeedUnits(rpm);
        point->setSngTorque(torque);
        point->setSngTorqueUnits(nm);
        curve.Add(point);
    }
    // This number has to reach the chart as ThisSet, which is checked at the end.
    curve.setSetNumber(2);
    RecordingChart control;
    charts::ChartObject chart(&control, QStringLiteral("Test.Chart"));
    // Lets the curve draw without knowing the chart control: GraphCurve talks to this target,
    // which passes the points on to the chart object.
    catalog_lookups::ChartControlCurveChart target(chart);

    ASSERT_TRUE(curve.GraphCurve(rpm, nm, true, target));
    EXPECT_EQ(control.Points(), (QStringList{"0:5", "1000:4"}));
    EXPECT_EQ(control.Last("ThisSet"), 2);
}

// --- crossing -------------------------------------------------------------------------------------

TEST(CurvesIntersect, CasesOfTheTwoSegments)
{
    // The eight numbers are x1, y1, x2, y2 of the first segment, followed by the same for the
    // second.
    struct Case {
        const char *name;
        float s[8];
        bool crosses;
        float xi, yi; // NAN: left unchanged
    };
    // In the first case y = x meets y = 2 - x at (1, 1), inside both segments. In the second the
    // segments only touch at their common end (1, 1): the point is still written, but the answer
    // is no, so a written point does not by itself mean a crossing. In the last case the slopes
    // are 1 and 1.0005, close enough to be treated as parallel, and nothing is written.
    const Case cases[] = {
        {"crossing inside both", {0, 0, 2, 2, 0, 2, 2, 0}, true, 1, 1},
        {"crossing at an end point", {0, 0, 1, 1, 1, 1, 2, 0}, false, 1, 1},
        {"vertical first segment", {1, 0, 1, 5, 0, 0, 2, 4}, true, 1, 2},
        {"vertical first segment beyond the crossing", {1, 10, 1, 20, 0, 0, 2, 4}, true, 1, 2},
        {"vertical first segment outside the second", {3, 0, 3, 5, 0, 0, 2, 4}, false, NAN, NAN},
        {"vertical second segment at the first's start", {0, 3, 2, 5, 0, 0, 0, 1}, true, 0, 3},
        {"vertical second segment between the ends", {0, 0, 2, 2, 1, -1, 1, 3}, false, NAN, NAN},
        {"parallel within the tolerance", {0, 0, 1, 1, 0, 1, 1, 2.0005f}, false, NAN, NAN},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A value that no case expects, so an output that was left alone can be told from one that
        // was written.
        float xi = -99;
        float yi = -99;
        EXPECT_EQ(catalog::CurvesIntersect(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7], xi, yi),
                  c.crosses);
        // NAN equals nothing, itself included, so it serves only as a mark and is swapped for the
        // starting value before comparing.
        EXPECT_FLOAT_EQ(xi, std::isnan(c.xi) ? -99.0f : c.xi);
        EXPECT_FLOAT_EQ(yi, std::isnan(c.yi) ? -99.0f : c.yi);
    }
}

// Both segments lie on x = 1 and overlap from y = 2 to 3, so there is no single crossing point.
// The call answers no and also raises an error report, unlike the parallel case above, where no
// report is expected.
TEST(CurvesIntersect, TwoVerticalSegmentsAtTheSameAbscissaAreReported)
{
    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    float xi = 0;
    float yi = 0;
    EXPECT_FALSE(catalog::CurvesIntersect(1, 0, 1, 5, 1, 2, 1, 3, xi, yi));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "CurvesIntersect");
}

} // namespace
