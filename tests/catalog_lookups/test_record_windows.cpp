// Opening the catalog record windows on the current system, with doubles in the window registry.
#include "foundation/state/AppState.h"
#include "platform/dao/Value.h"
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "database/Databases.h"
#include "catalog_lookups/windows/RecordWindows.h"
#include "RecordWindowDouble.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QString RowOf(dao::Recordset &rs, const char *field)
{
    if (rs.Bof() || rs.Eof())
        return QStringLiteral("<none>");
    return dao::ToText(rs.Get(QString::fromLatin1(field)));
}

// Fills the shared databases with a few products and systems, then puts a double behind each
// window name. When a double loads, its reader looks at the shared recordset, so a test can check
// through `seen` both which window came up and which row it stood on.
class RecordWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::SharedDatabases &d = Databases();
        auto add = [&](const char *table, const QVariantMap &values) {
            fixtures::AddRow(*d.dbSystems, QString::fromLatin1(table), values);
        };
        add("Motors", {{"lngMotorID", 6}, {"strMType", "Brushless Servo"}});
        // Motors 7 and 8 differ only in the case of the type text, which lets the tests show that
        // the comparison is case sensitive.
        add("Motors", {{"lngMotorID", 7}, {"strMType", "Spindle"}});
        add("Motors", {{"lngMotorID", 8}, {"strMType", "spindle"}});
        add("Motors", {{"lngMotorID", 9}, {"strMType", "Linear"}});
        add("StepMotors", {{"lngMotorID", 70}, {"strMType", "Linear"}});
        add("StepMotors", {{"lngMotorID", 71}, {"strMType", "Hybrid"}});
        add("Amps", {{"lngAmpID", 3}});
        add("Amps", {{"lngAmpID", 4}});
        add("Slides", {{"lngSlideID", 5}});
        add("Slides", {{"lngSlideID", 6}});
        add("Actuators", {{"lngActuatorID", 9}});
        add("Actuators", {{"lngActuatorID", 10}});
        // System 100 holds the awkward values: slide -1, and actuator 99, for which there is no
        // row (only 9 and 10 exist).
        fixtures::AddSystem(100, "Servo", 1, {{"MotorID", 6}, {"AmpID", 4}, {"lngSlideID", -1}, {"lngActuatorID", 99}});
        fixtures::AddSystem(101, "Spindle", 1, {{"MotorID", 7}, {"AmpID", 4}, {"lngSlideID", 6}});
        fixtures::AddSystem(102, "spindle", 1, {{"MotorID", 8}, {"AmpID", 4}});
        fixtures::AddSystem(103, "Linear", 1, {{"MotorID", 9}, {"AmpID", 4}});
        // The same system number with another motor: 100 leads to motor 6 in the servo tables and
        // to 71 here, so the result tells which table was read.
        add("StepSystems", {{"SystemID", 100}, {"MotorID", 71}, {"AmpID", 3}});

        database::SharedDatabases *shared = &d;
        // Pairs a window with the read of the recordset it should be standing on. The two slide
        // windows share tblSlides. The linear motor and curve entry windows have no recordset to
        // check and give an empty string.
        const std::pair<const char *, std::function<QString()>> windows[] = {
            {"frmAmpSpecs", [shared] { return RowOf(*shared->tblAmps, "lngAmpID"); }},
            {"frmStepAmpSpecs", [shared] { return RowOf(*shared->tblStepAmps, "lngAmpID"); }},
            {"frmMotorSpecs", [shared] { return RowOf(*shared->tblMotors, "lngMotorID"); }},
            {"frmStepMotorSpecs", [shared] { return RowOf(*shared->tblStepMotors, "lngMotorID"); }},
            {"frmLinearMotorSpecs", [] { return QString(); }},
            {"frmActuatorSpecs", [shared] { return RowOf(*shared->tblActuators, "lngActuatorID"); }},
            {"frmSlideSpecs", [shared] { return RowOf(*shared->tblSlides, "lngSlideID"); }},
            {"frmRodlessActuatorSpecs", [shared] { return RowOf(*shared->tblSlides, "lngSlideID"); }},
            {"frmSpeedTorqueEntry", [] { return QString(); }},
        };
        for (const auto &[name, onLoad] : windows) {
            const QString windowName = QString::fromLatin1(name);
            // The factory runs later, during the test, when the `windows` array is gone. It
            // therefore captures its own copies of the name and the reader.
            auto load = onLoad;
            factories.push_back(std::make_unique<ui::ScopedWindowFactory>(
                windowName, [this, windowName, load](QWidget *parent) -> QWidget * {
                    return new RecordWindowDouble(windowName, load, seen, parent);
                }));
        }
    }

    // The linear motor window is modeless and outlives the call that opened it, so it is destroyed
    // here, while `seen` and the factories still exist. Deleting a null pointer does nothing.
    void TearDown() override { delete catalog_lookups::LinearMotorWindow(); }

    static void SetCurrent(std::int32_t id, const QString &name = QStringLiteral("current"))
    {
        Current().CurrentSystemID = id;
        Current().CurrentSystemName = name;
    }

    // The next modal window must be `name`; the user closes it at once.
    void ExpectModal(const char *name)
    {
        dialogs.QueueModal(QString::fromLatin1(name), [](QWidget *) {});
    }

    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
    std::vector<RecordWindowDouble::Seen> seen;
    // Declared after `seen`, hence destroyed before it; the factories hold `this` and hand `seen`
    // to the doubles.
    std::vector<std::unique_ptr<ui::ScopedWindowFactory>> factories;
};

// `seen` is not cleared between the calls, so its size grows by one with each window opened and
// the last index belongs to the latest call.
TEST_F(RecordWindowsTest, MotorShowChoosesTheWindowByTheMotorKind)
{
    EXPECT_TRUE(catalog_lookups::MotorShow(false, 101)); // "Spindle": no window
    EXPECT_TRUE(seen.empty());

    ExpectModal("frmMotorSpecs"); // "spindle" is not "Spindle"
    EXPECT_TRUE(catalog_lookups::MotorShow(false, 102));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].shownRow, "8");
    EXPECT_EQ(seen[0].recordId, 8);

    ExpectModal("frmStepMotorSpecs"); // step motor 71 ("Hybrid")
    // With true the motor comes from StepSystems: system 100 gives 71 here, where the servo row
    // would give 6.
    EXPECT_TRUE(catalog_lookups::MotorShow(true, 100));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].shownRow, "71");
    EXPECT_EQ(seen[1].recordId, 71);

    EXPECT_TRUE(catalog_lookups::MotorShow(false, 103)); // modeless: returns with the window open
    ASSERT_NE(catalog_lookups::LinearMotorWindow(), nullptr);
    EXPECT_TRUE(catalog_lookups::LinearMotorWindow()->isVisible());
    EXPECT_EQ(catalog_lookups::LinearMotorWindow()->objectName(), "frmLinearMotorSpecs");
    ASSERT_EQ(seen.size(), 3u);
    // Only recordId can be checked, because the reader for this window returns an empty string.
    // Step motor 70 is "Linear" too, so 9 also shows that the right motor table was used.
    EXPECT_EQ(seen[2].recordId, 9); // the system's linear motor
}

TEST_F(RecordWindowsTest, ProductWindowsOpenInAddingModeWithoutAProduct)
{
    // An empty `message` means that no message box is expected. `shownRow` is compared only when
    // `adding` is false.
    struct Case {
        const char *name;
        std::int32_t system;
        std::function<bool(std::int32_t)> call;
        const char *window;
        bool adding;
        QString message;
        QString shownRow;
    };
    // Slide 6 is the second row, so finding it takes a real search. Actuator 99 has no row: a
    // message comes first, then the window opens on actuator 9, not in adding mode.
    const Case cases[] = {
        {"slide -1", 100, catalog_lookups::SlideShow, "frmSlideSpecs", true, {}, {}},
        {"slide found", 101, catalog_lookups::SlideShow, "frmSlideSpecs", false, {}, "6"},
        {"actuator row missing", 100, catalog_lookups::ActuatorShow, "frmActuatorSpecs", false,
         "Actuator record for selected system is missing.", "9"},
        {"rodless without a system", 0, catalog_lookups::RodlessActuatorShow, "frmRodlessActuatorSpecs", true, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty list, so that size 1 and index 0 refer to this case
        // alone.
        seen.clear();
        if (!c.message.isEmpty())
            dialogs.QueueAnswer(ui::Answer::OK);
        ExpectModal(c.window);
        EXPECT_TRUE(c.call(c.system));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].addFlag, c.adding);
        if (!c.adding) {
            EXPECT_EQ(seen[0].shownRow, c.shownRow);
            EXPECT_EQ(QString::number(seen[0].recordId), c.shownRow); // the window is told which record it shows
        }
        if (!c.message.isEmpty()) {
            // Shown() keeps the entries of earlier cases, so the message is counted from the end,
            // just before its window. In the third case there are four entries (two windows, the
            // message, a window) and the message is at index 2.
            EXPECT_EQ(dialogs.Shown().at(dialogs.Shown().size() - 2).text, c.message);
        }
    }
}

// System 555 has no row in any table. The motor, actuator and slide calls must return false
// without opening a window, while the drive call reports the loss and still opens.
TEST_F(RecordWindowsTest, AGoneSystemOpensOnlyTheDriveWindow)
{
    // Moves the drive recordset off amp 3, the first one added, so that the "4" expected below can
    // only mean the position was left alone.
    Databases().tblAmps->Seek("=", {4});
    EXPECT_FALSE(catalog_lookups::MotorShow(false, 555));
    EXPECT_FALSE(catalog_lookups::ActuatorShow(555));
    EXPECT_FALSE(catalog_lookups::SlideShow(555));
    EXPECT_FALSE(catalog_lookups::RodlessActuatorShow(555));
    EXPECT_TRUE(seen.empty());

    dialogs.QueueAnswer(ui::Answer::OK);
    ExpectModal("frmAmpSpecs");
    EXPECT_TRUE(catalog_lookups::AmpShow(false, 555));
    EXPECT_EQ(dialogs.Shown().front().text, "This system is gone from database.");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].shownRow, "4"); // where the drive recordset stood
}

// The curve entry window is given its system, whatever system is current in the program.
TEST_F(RecordWindowsTest, CurveEntryOpensOnlyOnTheSystemItIsGiven)
{
    // Makes 103 current, so a window that fell back on the program's current system would report
    // 103 and not the 100 passed in.
    SetCurrent(103, QStringLiteral("current"));
    // System id 0 means there is nothing to enter curves for; no modal window is queued because
    // none may open.
    catalog_lookups::CurveEntryShow(QStringLiteral("frmSpeedTorqueEntry"), {0, QStringLiteral("none"), true});
    EXPECT_TRUE(seen.empty());

    ExpectModal("frmSpeedTorqueEntry");
    catalog_lookups::CurveEntryShow(QStringLiteral("frmSpeedTorqueEntry"), {100, QStringLiteral("Servo"), true});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].customMode);
    EXPECT_EQ(seen[0].systemId, 100);
    EXPECT_EQ(seen[0].systemName, "Servo");
}

} // namespace
