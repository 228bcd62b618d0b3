// A curve point the catalog holds without its speed or its torque (force): every large curve window draws the
// curve with that value at 0, as the search's look-ups and the curve editors read it, and shows no message. A
// point without the unit of its speed or torque cannot be placed at all: it is told plainly, never reported as
// a fault of the program.
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "common/windows/texts/ShowNotice.h"
#include "curves/windows/frmLargeActuatorNFCurve.h"
#include "curves/windows/frmLargeNFCurve.h"
#include "curves/windows/frmLargeNTCurve.h"
#include "curves/windows/frmStepLargeNTCurve.h"
#include "CurveWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <functional>
#include <string>

namespace {

using curvestest::ChartPoint;

class CurvePointWithoutValue : public curvestest::CurveWindowTest {
protected:
    void SetUp() override
    {
        CurveWindowTest::SetUp();
        auto &d = Databases();
        fixtures::AddRow(*d.dbSystems, "SystemTypes",
                         {{"SystemTypeID", 1}, {"SystemType", "Servo"}, {"MotorType", "Brushless"}});
        fixtures::AddRow(*d.dbSystems, "SystemTypes",
                         {{"SystemTypeID", 40}, {"SystemType", "LC"}, {"MotorType", "Linear"}});
        fixtures::AddRow(*d.dbSystems, "Motors", {{"lngMotorID", 8}});
        fixtures::AddRow(*d.dbSystems, "Actuators", {{"lngActuatorID", 1}, {"sngLead", 5.0}});
        fixtures::AddSystem(100, "Servo 100", 1, {{"MotorID", 8}});
        fixtures::AddSystem(900, "LC 900", 40);
        fixtures::AddSystem(1001, "EC 1001", 50, {{"lngActuatorID", 1}});
        fixtures::AddRow(*d.dbSystems, "StepSystems", {{"SystemID", 20}, {"SystemName", "SM 20"}});
        fixtures::AddMechanism(fixtures::AddProject("P"), "M", QStringLiteral("ACTUATOR"));
        d.tblLeadScrews->MoveFirst();
        d.tblActuators->MoveFirst();
    }

    // The curve's second point (row) without the field.
    static void WithoutValue(const char *table, std::int32_t systemId, const char *field)
    {
        Databases().dbSystems->Execute(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE rowid = (SELECT rowid FROM %1 "
                                                      "WHERE SystemID = %3 ORDER BY rowid LIMIT 1 OFFSET 1)")
                                           .arg(QLatin1String(table), QLatin1String(field))
                                           .arg(systemId));
    }

    // A large curve window and the system it shows.
    struct LargeWindow {
        std::function<void()> arrange; // the system's curves, each with three points
        std::int32_t systemId;
        const char *systemName;
        const char *systemsTable;
        QVariantMap flags;
    };
    static LargeWindow Large(const std::string &window)
    {
        if (window == "frmLargeNTCurve")
            return {[] {
                        AddCurve("ContinuousCurves", 100, 3, 1000, 5, 0.5f); // 5, 4.5, 4 N-m at 0, 1000, 2000 rpm
                        AddCurve("PeakCurves", 100, 3, 1000, 10, 1);         // 10, 9, 8 N-m
                    },
                    100,
                    "Servo 100",
                    "tblSystems",
                    {{"logShowPeakPoints", false}}};
        if (window == "frmLargeNFCurve")
            return {[] {
                        AddCurve("ContinuousCurves", 900, 3, 2, 250, 10, "m/s", "N"); // 250, 240, 230 N at 0, 2, 4 m/s
                        AddCurve("PeakCurves", 900, 3, 2, 700, 50, "m/s", "N");
                    },
                    900,
                    "LC 900",
                    "tblSystems",
                    {{"logShowPeakPoints", false}}};
        if (window == "frmStepLargeNTCurve")
            return {[] { AddCurve("StepCurves", 20, 3, 500, 0.5f, 0.25f); }, // 0.5, 0.25, 0 N-m
                    20,
                    "SM 20",
                    "tblStepSystems",
                    {{"logShowPeakPoints", false}}};
        if (window == "frmLargeActuatorNFCurve")
            return {[] {
                        // 400, 395, 390 N at 0, 10, 20 mm/s
                        AddCurve("ContinuousCurves", 1001, 3, 10, 400, 5, "mm/s", "N");
                        AddCurve("PeakCurves", 1001, 3, 10, 900, 10, "mm/s", "N");
                    },
                    1001,
                    "EC 1001",
                    "tblSystems",
                    {{"ShowingSearchResult", false}}};
        ADD_FAILURE() << "no large curve window " << window;
        return {[] {}, 0, "", "tblSystems", {}};
    }
};

TEST_F(CurvePointWithoutValue, EveryLargeCurveWindowDrawsItAtZero)
{
    const struct {
        const char *window;
        std::vector<const char *> tables;
        // The second point as drawn (torque or force across, speed up) without its torque and without its speed.
        ChartPoint withoutTorque, withoutSpeed;
    } cases[] = {
        {"frmLargeNTCurve", {"ContinuousCurves", "PeakCurves"}, {0, 1000}, {4.5f, 0}},
        {"frmLargeNFCurve", {"ContinuousCurves", "PeakCurves"}, {0, 2000}, {240, 0}},
        {"frmStepLargeNTCurve", {"StepCurves"}, {0, 500}, {0.25f, 0}},
        {"frmLargeActuatorNFCurve", {"ContinuousCurves", "PeakCurves"}, {0, 10}, {395, 0}},
    };
    for (const auto &c : cases) {
        const LargeWindow large = Large(c.window);
        for (const char *field : {"sngTorque", "sngSpeed"}) {
            SCOPED_TRACE(std::string(c.window) + ", a point without " + field);
            const bool torque = QLatin1String(field) == QLatin1String("sngTorque");
            for (const char *table : c.tables)
                Databases().dbSystems->Execute(
                    QStringLiteral("DELETE FROM %1 WHERE SystemID = %2").arg(QLatin1String(table)).arg(large.systemId));
            large.arrange();
            for (const char *table : c.tables)
                WithoutValue(table, large.systemId, field);
            SystemCurrent(large.systemId, large.systemsTable);
            // No box: the dialogs fail the test on one it was not told to expect.
            const auto window = Open<QWidget>(c.window, large.flags);
            const auto &drawn = charts.Last()->last;
            ASSERT_GE(drawn.sets.size(), c.tables.size());
            for (size_t set = 0; set < c.tables.size(); ++set) {
                ASSERT_GE(drawn.sets[set].size(), 3u);
                // The first set is the one whose values the case names; each set draws its gap where it lies.
                if (set == 0) {
                    EXPECT_EQ(drawn.sets[set][1], torque ? c.withoutTorque : c.withoutSpeed);
                }
                EXPECT_EQ(torque ? drawn.sets[set][1].x : drawn.sets[set][1].y, 0.0f);
                EXPECT_NE(drawn.sets[set][2], (ChartPoint{})) << "the points after it are drawn";
            }
        }
    }
}

TEST_F(CurvePointWithoutValue, EveryLargeCurveWindowTellsAPointWithoutAUnitPlainly)
{
    std::vector<QString> reported;
    const errors::ErrorsCaught caught(
        [&](std::int32_t, const QString &description, const QString &) { reported.push_back(description); });
    database::Steps().Tell = texts::ShowNotice; // as the program tells what it meets in the files
    const auto tellBack = qScopeGuard([] { database::Steps().Tell = {}; });

    const struct {
        const char *window;
        const char *table; // the table of the point without its unit
        bool solves;       // the window's Solve reads the curve too
    } cases[] = {
        {"frmLargeNTCurve", "PeakCurves", true},          {"frmLargeNTCurve", "ContinuousCurves", true},
        {"frmLargeNFCurve", "ContinuousCurves", false},   {"frmStepLargeNTCurve", "StepCurves", false},
        {"frmLargeActuatorNFCurve", "PeakCurves", false},
    };
    for (const auto &c : cases) {
        const LargeWindow large = Large(c.window);
        for (const char *field : {"sngTorqueUnits", "sngSpeedUnits"}) {
            SCOPED_TRACE(std::string(c.window) + ", " + c.table + " without " + field);
            for (const char *table : {"ContinuousCurves", "PeakCurves", "StepCurves"})
                Databases().dbSystems->Execute(
                    QStringLiteral("DELETE FROM %1 WHERE SystemID = %2").arg(QLatin1String(table)).arg(large.systemId));
            large.arrange();
            WithoutValue(c.table, large.systemId, field);
            SystemCurrent(large.systemId, large.systemsTable);
            reported.clear();
            dialogs.QueueAnswer(ui::Answer::OK);
            const size_t shown = dialogs.Shown().size();
            const auto window = Open<QWidget>(c.window, large.flags);
            QApplication::processEvents(); // the gesture ends
            ASSERT_EQ(dialogs.Shown().size(), shown + 1) << "told once";
            const QString told = dialogs.Shown().back().text;
            EXPECT_TRUE(told.contains(QLatin1String(large.systemName)) && !told.contains(QLatin1String("strStage")))
                << told.toStdString();
            if (c.solves) {
                dialogs.QueueAnswer(ui::Answer::OK);
                window->findChild<QLineEdit *>("txtTestSpeed")->setText("1000");
                window->findChild<QPushButton *>("cmdSolve")->click();
                QApplication::processEvents();
                EXPECT_EQ(dialogs.Shown().size(), shown + 2) << "Solve does not tell it";
            }
            EXPECT_TRUE(reported.empty()) << reported.front().toStdString();
        }
    }
}

} // namespace
