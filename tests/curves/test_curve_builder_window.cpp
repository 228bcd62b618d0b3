// The curve builder window: its type, system and matching lists, the three views, saving one system or
// every system, Stop, and what it refuses to save.
#include "curves/windows/frmNFActuatorCurveGenerate.h"
#include "CurveWindowFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The rows are laid out so that each actuator system meets another matching case through its motor
// and drive: system 100 finds one plain system, 101 finds two and 102 finds none. System 102 also
// sits under a second type, which makes the walk over every system cross from one type to the
// next.
class BuilderWindow : public curvestest::CurveWindowTest {
protected:
    void SetUp() override
    {
        CurveWindowTest::SetUp();
        auto &d = Databases();
        // All three flags default to an explicit false and the map overrides them. Left Null, the
        // flags of type 1 would keep its plain systems from matching at all.
        const auto type = [&](int id, const char *name, const QVariantMap &flags) {
            QVariantMap row{{"SystemTypeID", id},         {"SystemType", name},      {"DisplayOrder", id},
                            {"logActuatorSystem", false}, {"logSlideSystem", false}, {"logRodlessSystem", false}};
            for (auto it = flags.begin(); it != flags.end(); ++it)
                row.insert(it.key(), it.value());
            fixtures::AddRow(*d.dbSystems, "SystemTypes", row);
        };
        type(1, "Servo", {});
        type(50, "(0)EC cylinders(20000)EC Zylinder", {{"logActuatorSystem", true}});
        type(51, "Other cylinders", {{"logActuatorSystem", true}});
        type(60, "Slides", {{"logSlideSystem", true}});
        for (int id : {2, 3, 4})
            fixtures::AddRow(*d.dbSystems, "Motors",
                             {{"lngMotorID", id}, {"strMName", QStringLiteral("Motor %1").arg(id)}});
        fixtures::AddRow(*d.dbSystems, "Amps", {{"lngAmpID", 1}, {"strAmpName", "Drive 1"}});
        fixtures::AddRow(*d.dbSystems, "Actuators",
                         {{"lngActuatorID", 1}, {"strModelNumber", "EC-1"}, {"strScrewType", "lead screw"}});
        // The capitals in the screw type are deliberate test data: they lead to the efficiency
        // 0.90, where EC-1 gets 0.40.
        fixtures::AddRow(
            *d.dbSystems, "Actuators",
            {{"lngActuatorID", 2}, {"strModelNumber", "EC-2"}, {"strScrewType", "Lead Screw"}, {"sngLead", 10.0}});
        // Plain systems: one on motor 2, two on motor 3, none on motor 4.
        fixtures::AddSystem(10, "Plain 10", 1, {{"MotorID", 2}, {"AmpID", 1}});
        fixtures::AddSystem(11, "Plain B", 1, {{"MotorID", 3}, {"AmpID", 1}});
        fixtures::AddSystem(12, "Plain A", 1, {{"MotorID", 3}, {"AmpID", 1}});
        fixtures::AddSystem(100, "EC-1 on motor 2", 50, {{"MotorID", 2}, {"AmpID", 1}, {"lngActuatorID", 1}});
        fixtures::AddSystem(101, "EC-2 on motor 3", 50, {{"MotorID", 3}, {"AmpID", 1}, {"lngActuatorID", 2}});
        fixtures::AddSystem(102, "EC-1 on motor 4", 51, {{"MotorID", 4}, {"AmpID", 1}, {"lngActuatorID", 1}});
        AddCurve("ContinuousCurves", 10, 10, 300, 2, 0.05f); // 10 points to 2700 rpm
        AddCurve("PeakCurves", 10, 14, 200, 5, 0.1f);        // 14 points to 2600 rpm
        // Of the two plain systems on motor 3 only 12, "Plain A", has curves. It is also the first
        // by name, so the default choice can be built, while 11 would offer no points.
        AddCurve("ContinuousCurves", 12, 2, 3000, 2, 0);
        AddCurve("PeakCurves", 12, 2, 3000, 5, 0);
    }

    // The generating type has to be set before the fill, since it decides which system types are
    // listed. Afterwards the first type is selected but no system, so no curve exists yet.
    std::unique_ptr<curves::frmNFActuatorCurveGenerate> OpenBuilder(const QString &type = QStringLiteral("ACTUATOR"))
    {
        auto window = Open<curves::frmNFActuatorCurveGenerate>("frmNFActuatorCurveGenerate");
        window->setGeneratingType(type);
        window->SystemTypesFill();
        return window;
    }

    static QStringList Items(QComboBox *combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    static QComboBox *Combo(QWidget *w, const char *name) { return w->findChild<QComboBox *>(name); }

    // The table name goes into the text because SQL parameters can stand only for values; the ID
    // is bound. COUNT(*) yields one row even when nothing matches, so the result can be read
    // without testing for the end.
    int Rows(const char *table, int systemId)
    {
        auto rows = Databases().dbSystems->OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE SystemID = ?").arg(QString::fromLatin1(table)),
            dao::RecordsetType::Snapshot, {systemId});
        return dao::ToLong(rows->Get("n"));
    }
};

TEST_F(BuilderWindow, CaptionsOfTheGeneratingTypes)
{
    auto window = Open<curves::frmNFActuatorCurveGenerate>("frmNFActuatorCurveGenerate");
    const std::pair<const char *, const char *> cases[] = {
        {"ACTUATOR", "GENERATING ELECTRIC CYLINDER CURVES"},
        {"RODLESS", "GENERATING RODLESS ACTUATOR CURVES"},
        {"SLIDES", "GENERATING PRECISION SLIDE CURVES"},
        {"actuator", "ERROR - NO GENERATING TYPE SET"},
    };
    for (const auto &[type, caption] : cases) {
        // One window takes all the types in turn, so the caption must follow each change. The
        // lower-case "actuator" shows that the type is compared by exact case.
        window->setGeneratingType(type);
        EXPECT_EQ(window->windowTitle(), caption);
    }
}

TEST_F(BuilderWindow, TheSelectionChainAndItsMatchingSystems)
{
    // The offset is set before the window opens because the names are cut to the language when the
    // lists are filled.
    Flags().LanguageOffset = 20000;
    auto window = OpenBuilder();
    EXPECT_EQ(Items(Combo(window.get(), "cmbSystemType")), (QStringList{"EC Zylinder", "Other cylinders"}));
    EXPECT_EQ(Items(Combo(window.get(), "cmbSystem")), (QStringList{"EC-1 on motor 2", "EC-2 on motor 3"}));
    EXPECT_EQ(Combo(window.get(), "cmbSystem")->currentIndex(), -1);
    EXPECT_EQ(Combo(window.get(), "cmbMatchingSystems")->count(), 0);
    // With no system selected there is nothing to draw, and PlotCurves reports that by returning
    // false.
    EXPECT_FALSE(window->PlotCurves());

    {
        SCOPED_TRACE("one matching system: built and drawn without a word");
        // Changing the index runs the whole chain before the call returns: matching systems,
        // labels, curves and drawing. The checks can therefore follow directly.
        Combo(window.get(), "cmbSystem")->setCurrentIndex(0);
        EXPECT_EQ(window->MatchingSystemID(), 10);
        EXPECT_EQ(window->findChild<QLabel *>("lblMotorName")->text(), "Motor 2");
        EXPECT_EQ(window->findChild<QLabel *>("lblActuatorName")->text(), "EC-1");
        EXPECT_EQ(window->findChild<QLabel *>("lblScrewEff")->text(), "0.40");
        // The base view: the 10-point continuous curve drawn over the peak curve's 14.
        EXPECT_EQ(charts.Last()->last.numSets, 2);
        EXPECT_EQ(charts.Last()->last.numPoints, 14);
        // The continuous curve was stored with 10 points and holds 14 here, so the shorter curve
        // is lengthened to the longer one's count for the chart. Code that needs the stored number
        // of points cannot take it from here after a drawing.
        EXPECT_EQ(window->Curves().baseContinuous.Count(), 14);
    }
    {
        SCOPED_TRACE("two matching systems: the first by name, then a message");
        // The answer must be queued first, since the message appears while setCurrentIndex is
        // still running.
        dialogs.QueueAnswer(ui::Answer::OK);
        Combo(window.get(), "cmbSystem")->setCurrentIndex(1);
        EXPECT_EQ(dialogs.Shown().back().title, "Multiple matching systems");
        EXPECT_TRUE(
            dialogs.Shown().back().text.startsWith("More than one matching system found for: EC-2 on motor 3."));
        EXPECT_EQ(Items(Combo(window.get(), "cmbMatchingSystems")), (QStringList{"Plain A", "Plain B"}));
        EXPECT_EQ(window->MatchingSystemID(), 12);
        EXPECT_EQ(window->findChild<QLabel *>("lblScrewEff")->text(), "0.90"); // "Lead Screw" is not "lead screw"
    }
    {
        SCOPED_TRACE("no matching system");
        // Choosing the other type refills the system list, so index 0 now means system 102 and no
        // longer 100.
        Combo(window.get(), "cmbSystemType")->setCurrentIndex(1);
        Combo(window.get(), "cmbSystem")->setCurrentIndex(0);
        EXPECT_EQ(Items(Combo(window.get(), "cmbMatchingSystems")), (QStringList{"<No Match Found>"}));
        // The placeholder text is a real entry of the list, so a count of 1 does not prove a
        // match; the ID of -1 does.
        EXPECT_EQ(window->MatchingSystemID(), -1);
    }
}

TEST_F(BuilderWindow, ViewsAndWhatTheSaveButtonsAllow)
{
    auto window = OpenBuilder();
    Combo(window.get(), "cmbSystem")->setCurrentIndex(0);
    auto *save = window->findChild<QPushButton *>("cmdSaveResultant");
    auto *saveAll = window->findChild<QPushButton *>("cmdSaveAllCurves");
    // The option buttons are found by object name, index included: 0 is the base view, 1 the view
    // with the limits and 2 the resultant.
    const auto option = [&](int i) { return window->findChild<QRadioButton *>(QStringLiteral("optCurve(%1)").arg(i)); };

    option(1)->setChecked(true);
    EXPECT_FALSE(save->isEnabled());
    // Six sets are the two derated curves and the four limit curves, with the 25 km limit last at
    // index 5.
    EXPECT_EQ(charts.Last()->last.numSets, 6);
    EXPECT_EQ(charts.Last()->last.numPoints, 15); // the 15-point limit curves are the longest
    EXPECT_EQ(charts.Last()->last.legends[5], "25 km Limit");
    // The count is taken after the first drawing, when the curve has already been lengthened. A
    // second drawing must find it long enough and leave it alone.
    const int points = window->Curves().deratedContinuous.Count();
    window->PlotCurves();
    EXPECT_EQ(window->Curves().deratedContinuous.Count(), points); // drawing again adds no points

    option(2)->setChecked(true);
    // Saving is allowed only in the resultant view, so the user sees the curves that will be
    // stored.
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(saveAll->isEnabled());
    EXPECT_EQ(charts.Last()->last.numSets, 2);
    save->click();
    // SetUp stores curves for systems 10 and 12 only, so any row under 100 comes from this click.
    EXPECT_GT(Rows("PeakCurves", 100), 0);
    EXPECT_GT(Rows("ContinuousCurves", 100), 0);

    // Going back to the base view must withdraw the permission again, not just leave the buttons
    // as they were.
    option(0)->setChecked(true);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(saveAll->isEnabled());
}

TEST_F(BuilderWindow, ACurveThatWasNotBuiltIsNeverSaved)
{
    // A save replaces the rows of its system, so saving an empty curve would wipe this one. The
    // row is here to make such a loss visible.
    fixtures::AddRow(
        *Databases().dbSystems, "PeakCurves",
        {{"SystemID", 102}, {"sngSpeed", 1}, {"sngSpeedUnits", "mm/s"}, {"sngTorque", 1}, {"sngTorqueUnits", "N"}});
    auto window = OpenBuilder();
    Combo(window.get(), "cmbSystemType")->setCurrentIndex(1);
    Combo(window.get(), "cmbSystem")->setCurrentIndex(0); // no matching system
    // The resultant view is needed to enable the button: click() on a disabled button does
    // nothing, and the refusal would not be reached.
    window->findChild<QRadioButton *>("optCurve(2)")->setChecked(true);
    dialogs.QueueAnswer(ui::Answer::OK);
    window->findChild<QPushButton *>("cmdSaveResultant")->click();
    EXPECT_TRUE(dialogs.Shown().back().text.startsWith("No curve has been built for this system"));
    EXPECT_EQ(Rows("PeakCurves", 102), 1); // the stored curve stays
}

// A matching system whose curve has a point without a torque: read as 0 it would be stored as a force of 0, so
// nothing is built from it; nor from a point without its unit, which no unit can be guessed for. Chosen, the
// window says so once, in a plain message naming the system, and Save stores nothing; the walk over every system
// names it among those not saved, without a box of its own.
TEST_F(BuilderWindow, AMatchingCurveWithAPointWithoutATorqueOrItsUnitBuildsNothing)
{
    const struct {
        const char *field;
        const char *told;
    } gaps[] = {{"sngTorque", "has no speed or no torque"}, {"sngTorqueUnits", "has no unit"}};
    for (const auto &gap : gaps) {
        SCOPED_TRACE(gap.field);
        // Offset 3 picks the fourth stored point, so the gap lies inside the curve and not at an
        // end. The same subquery finds the same row again later, because the updates do not change
        // the rowid.
        const QString row = QStringLiteral("(SELECT rowid FROM ContinuousCurves WHERE SystemID = 10 ORDER BY rowid "
                                           "LIMIT 1 OFFSET 3)");
        // The old value is kept to be put back at the end of the pass. Without that, the second
        // pass would have both gaps and could not show which one the message is about.
        const dao::Value kept = Databases()
                                    .dbSystems
                                    ->OpenRecordset(QStringLiteral("SELECT %1 FROM ContinuousCurves WHERE rowid = %2")
                                                        .arg(QLatin1String(gap.field), row),
                                                    dao::RecordsetType::Snapshot)
                                    ->Get(0);
        Databases().dbSystems->Execute(QStringLiteral("UPDATE ContinuousCurves SET %1 = NULL WHERE rowid = %2")
                                           .arg(QLatin1String(gap.field), row));
        {
            SCOPED_TRACE("the system chosen");
            auto window = OpenBuilder();
            dialogs.QueueAnswer(ui::Answer::OK);
            // The number of messages is noted just before the choice, so the check below proves
            // that exactly one more appeared.
            const size_t shown = dialogs.Shown().size();
            Combo(window.get(), "cmbSystem")->setCurrentIndex(0); // EC-1 on motor 2, matching Plain 10
            ASSERT_EQ(dialogs.Shown().size(), shown + 1);
            const QString told = dialogs.Shown().back().text;
            EXPECT_TRUE(told.contains("\"Plain 10\"") && told.contains(QLatin1String(gap.told))) << told.toStdString();
            EXPECT_EQ(window->Curves().baseContinuous.Count(), 0) << "nothing of it is drawn";
            window->findChild<QRadioButton *>("optCurve(2)")->setChecked(true);
            // Save has a message of its own, so it needs a second answer beside the one used up by
            // the choice of the system.
            dialogs.QueueAnswer(ui::Answer::OK);
            window->findChild<QPushButton *>("cmdSaveResultant")->click();
            EXPECT_TRUE(dialogs.Shown().back().text.startsWith("No curve has been built for this system"));
            EXPECT_EQ(Rows("ContinuousCurves", 100), 0);
            EXPECT_EQ(Rows("PeakCurves", 100), 0);
        }
        {
            SCOPED_TRACE("every system saved");
            auto window = OpenBuilder();
            window->setPauseBetweenSystems(0);
            // Answers are used in the order of the boxes. System 100 fails without a box, so the
            // two queued here are enough for the walk.
            dialogs.QueueAnswer(ui::Answer::OK); // multiple matching systems of EC-2
            dialogs.QueueAnswer(ui::Answer::OK); // the closing message
            EXPECT_TRUE(window->AllCurvesSave());
            // Both systems are listed although their reasons differ: 100 has the damaged matching
            // curve, 102 has no matching system.
            EXPECT_EQ(dialogs.Shown().back().text,
                      "Complete.\r\nNot saved (no curve could be built): EC-1 on motor 2, EC-1 on motor 4.");
            EXPECT_EQ(Rows("PeakCurves", 100), 0);
            // A failure at system 100 must not end the walk: 101 comes after it and still gets its
            // curve.
            EXPECT_GT(Rows("PeakCurves", 101), 0);
        }
        // The walk has stored curves for 101. They are removed so that the next pass has to store
        // them anew to satisfy its checks.
        for (const char *table : {"ContinuousCurves", "PeakCurves"})
            Databases().dbSystems->Execute(
                QStringLiteral("DELETE FROM %1 WHERE SystemID IN (100, 101)").arg(QLatin1String(table)));
        // The value is bound as a parameter, so it goes back with its own type, be it the number
        // of the torque or the text of the unit.
        Databases().dbSystems->Execute(
            QStringLiteral("UPDATE ContinuousCurves SET %1 = ? WHERE rowid = %2").arg(QLatin1String(gap.field), row),
            {kept});
    }
}

TEST_F(BuilderWindow, SavingEverySystemAndStopping)
{
    {
        SCOPED_TRACE("every system: the unmatched one is named, not wiped");
        auto window = OpenBuilder();
        window->setPauseBetweenSystems(0);
        dialogs.QueueAnswer(ui::Answer::OK); // multiple matching systems of EC-2
        dialogs.QueueAnswer(ui::Answer::OK); // the closing message
        // The result is true even though one system was not saved: it tells that the walk reached
        // its end, and the closing message carries the rest.
        EXPECT_TRUE(window->AllCurvesSave());
        EXPECT_EQ(dialogs.Shown().back().text, "Complete.\r\nNot saved (no curve could be built): EC-1 on motor 4.");
        EXPECT_GT(Rows("PeakCurves", 100), 0);
        EXPECT_GT(Rows("PeakCurves", 101), 0);
        EXPECT_EQ(Rows("PeakCurves", 102), 0);
    }
    {
        SCOPED_TRACE("Stop between two systems");
        auto window = OpenBuilder();
        window->setPauseBetweenSystems(20);
        // The timer can fire only while events are processed, so this works because the walk
        // handles events during its pause. With 5 ms against 20 ms the click falls into the first
        // pause, before system 101 and its message about several matches; that is why a single
        // answer is queued.
        QTimer::singleShot(5, window.get(), [&] { window->findChild<QPushButton *>("cmdStop")->click(); });
        dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_FALSE(window->AllCurvesSave());
        EXPECT_EQ(dialogs.Shown().back().text, "Curve generation stopped.");
    }
    {
        SCOPED_TRACE("no types of the kind");
        // No type in SetUp has the rodless flag, so the walk has nothing to do. It still counts as
        // complete, and the message carries no list of unsaved systems.
        auto window = OpenBuilder(QStringLiteral("RODLESS"));
        dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_TRUE(window->AllCurvesSave());
        EXPECT_EQ(dialogs.Shown().back().text, "Complete.");
    }
}

TEST_F(BuilderWindow, PrintWritesTheReportPictureAndTheAxisChoiceIsShared)
{
    auto window = OpenBuilder();
    // No system has been chosen at this point, so the picture is written even when there is no
    // curve to show.
    window->findChild<QPushButton *>("cmdPrint")->click();
    EXPECT_TRUE(QFile::exists(folder.File("NTCurve.bmp")));
    window->findChild<QPushButton *>("picSpeedX")->click();
    window->close();
    // The setting is read only after the window has closed, so the choice must outlive the window.
    // It is stored as the text "True".
    EXPECT_EQ(Setting("FlipAxes"), "True");
}

} // namespace
