// A project kept as a backup, through the windows a user clicks: every kind of mechanism in the states a user
// leaves them in (vertical up and down, a counterbalance, a gearbox, a trapezoid and a custom profile, a
// selected servo, step and linear system, a part not valid, a mechanism not calculated), exported, the
// project deleted, the file imported: every stored value comes back as it was, the keys aside.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "common/units/UnitCodes.h"
#include "database/Databases.h"
#include "database/MechanismTables.h"
#include "database/maintenance/DroppedSystems.h"
#include "profile/ProfileEditor.h"
#include "profile/ProfileStorage.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/exchange/ExchangeReader.h"
#include "shell/exchange/ExchangeWriter.h"
#include "shell/projects/ProjectStore.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/Rows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace {

using testsupport::ControlNeeded;

class ExchangeRoad : public road::FirstStart {
protected:
    // The first save, under its name; `calculated` false: the window says it saved without calculating.
    void SaveAs(mechanisms::MechanismWindow &mechanism, const QString &name, bool calculated = true)
    {
        dialogs.QueueInput(name);
        if (!calculated)
            dialogs.QueueAnswer(ui::Answer::OK);
        Click(mechanism, "cmdSave");
    }

    // Exit of the mechanism window (not the hidden one of a page it holds): it goes.
    static void Leave(mechanisms::MechanismWindow &mechanism)
    {
        const QPointer<mechanisms::MechanismWindow> window(&mechanism);
        for (QAbstractButton *exit : mechanism.findChildren<QAbstractButton *>(QStringLiteral("cmdExit")))
            if (exit->isVisible()) {
                exit->click();
                break;
            }
        QApplication::processEvents();
        EXPECT_TRUE(!window || !window->isVisible()) << "the mechanism window stays after Exit";
    }

    // The part window opened by its button, its boxes typed into, left with Exit.
    void Part(mechanisms::MechanismWindow &mechanism, const char *button, const char *member,
              std::initializer_list<std::tuple<const char *, int, const char *>> typed)
    {
        QWidget *part = PartOpen(mechanism, button, member);
        if (!part)
            return;
        for (const auto &[box, index, text] : typed)
            Type(*part, box, index, QLatin1String(text));
        Click(*part, "cmdExit");
    }

    // A lead screw of 20 x 1000 mm, lead 10 mm, carrying 30 kg at `elevation` degrees with `counterbalance` %.
    mechanisms::MechanismWindow *LeadScrew(const QString &name, const char *elevation, const char *counterbalance)
    {
        mechanisms::MechanismWindow *mechanism = NewMechanism("frmLeadScrewMain");
        if (!mechanism)
            return nullptr;
        Part(*mechanism, "cmdScrew", "frmLeadScrewScrew",
             {{"txtValue", 0, "20"}, {"txtValue", 1, "1000"}, {"txtValue", 2, "10"}, {"txtEffs", -1, "90"}});
        Part(*mechanism, "cmdSlide", "frmLeadScrewSlide",
             {{"txtValue", 0, "20"},
              {"txtValue", 2, "250"},
              {"txtValue", 3, "250"},
              {"cmbCof", -1, "0.01"},
              {"txtSlideElev", -1, elevation},
              {"txtPcb", -1, counterbalance}});
        Part(*mechanism, "cmdPart", "frmLeadScrewPart", {{"txtWp", -1, "10"}});
        SaveAs(*mechanism, name);
        return mechanism;
    }

    // A gearbox of ratio 2 as reducer 1, through the reducers window.
    void GearboxAdd(mechanisms::MechanismWindow &mechanism)
    {
        Click(mechanism, "cmdAddReducers");
        const auto gearboxEnter = [&](QWidget *chooser) {
            dialogs.QueueModal(QStringLiteral("frmReducer1"), [&](QWidget *gearbox) {
                Type(*gearbox, "txtsngGr1", QStringLiteral("2"));
                Type(*gearbox, "txtEffGr1", QStringLiteral("95"));
                Type(*gearbox, "txtJgr1", QStringLiteral("0.0001"));
                Click(*gearbox, "cmdExit");
            });
            Click(*chooser, "cmdReducer1");
            Click(*chooser, "cmdExit");
        };
        if (mechanism.Kind().chooserModal) {
            dialogs.QueueModal(QStringLiteral("frmLeadScrewReducers"), gearboxEnter);
            mechanism.PartButtonClick(QStringLiteral("cmdReducersCouplings"));
        } else {
            gearboxEnter(PartOpen(mechanism, "cmdReducersCouplings", "frmLeadScrewReducers"));
        }
        Click(mechanism, "cmdSave");
    }

    // Sized in the family of option `family` (-1: the search window's own), the first system of the results
    // saved with the mechanism.
    void SizeAndSelect(mechanisms::MechanismWindow &mechanism, int family, const char *resultsWindow,
                       const char *searchWindow = "frmSearch")
    {
        Click(mechanism, "cmdSearch");
        QWidget *search = ShownWindow(searchWindow);
        ASSERT_NE(search, nullptr);
        if (family >= 0)
            ControlNeeded<QRadioButton>(*search, "optSearchSystem", family)->click();
        if (family == 2)
            ControlNeeded<QListWidget>(*search, "lstSteppers")->selectAll();
        if (family < 0)
            ControlNeeded<QListWidget>(*search, "lstSystems")->selectAll();
        Click(*search, "cmdSearch");
        QWidget *results = ShownWindow(resultsWindow);
        ASSERT_NE(results, nullptr) << resultsWindow;
        auto *list = ControlNeeded<QTreeWidget>(*results, "lvResults");
        ASSERT_GT(list->topLevelItemCount(), 0) << resultsWindow;
        QTreeWidgetItem *chosen = list->topLevelItem(0);
        list->setCurrentItem(chosen);
        emit list->itemClicked(chosen, 0);
        Click(*results, "cmdSaveSelection");
        Click(*results, "cmdExit");
        QApplication::processEvents();
        if (QWidget *back = ShownWindow(searchWindow)) // the search window shows again: left for the mechanism
            Click(*back, "cmdExit");
        QApplication::processEvents();
        EXPECT_TRUE(mechanism.isVisible());
    }

    // A custom profile of three segments stored through the profile editor, as the profile window's Plot
    // stores it: 0.2 s up to 250 mm/s, 0.2 s at it, 0.2 s down to rest.
    static void CustomProfile(std::int32_t mechId)
    {
        mechanisms::MechanismSeek(mechId);
        profile::ProfileEditor editor;
        editor.Open(mechId, !profile::SeekProfile(mechId));
        editor.thrustLoadUnits = units::DisplayUnits(QStringLiteral("N"));
        profile::ProfileForm &f = editor.form;
        const auto box = [](const char *text, const char *unit) {
            return profile::ValueBox{QLatin1String(text), units::DisplayUnits(QLatin1String(unit)), false};
        };
        f.type = profile::ProfileType::Custom;
        f.speed = box("0.0", "mm/s");
        f.displacement = box("0.0", "mm");
        f.moveTime = box("0.0", "sec");
        f.acceleration = box("0.0", "m/s^2");
        f.accelTime = box("0.0", "sec");
        f.dwell = box("0.0", "sec");
        f.thrustLoad = profile::ValueBox{QStringLiteral("0"), editor.thrustLoadUnits, false};
        editor.CustomTypeStart();
        for (const auto &[speed, time] : {std::pair{"250", "0.2"}, std::pair{"250", "0.2"}, std::pair{"0", "0.2"}}) {
            f.speed.text = QLatin1String(speed);
            f.moveTime.text = QLatin1String(time);
            f.speed.marked = f.moveTime.marked = true;
            f.displacement.marked = f.acceleration.marked = false;
            EXPECT_TRUE(editor.SaveSegmentButton()) << f.caution.toStdString();
            editor.NextButton();
        }
        EXPECT_TRUE(editor.ProfileSave()) << f.caution.toStdString();
    }
};

// The file with the values of the key columns blanked out, one line per entry.
QStringList WithoutKeys(const QByteArray &file)
{
    QStringList keys = {"ProjectID", "MechID", "ProfileID", "lngMechID", "lngCylinderID", "lngReducerID"};
    for (const database::PartLink &link : database::PartLinks())
        keys << link.idColumn;
    const QRegularExpression key(QStringLiteral("^(%1)=.*$").arg(keys.join(u'|')));
    QStringList lines = QString::fromUtf8(file).split(QStringLiteral("\r\n"));
    for (QString &line : lines)
        line.replace(key, QStringLiteral("\\1=#"));
    return lines;
}

TEST_F(ExchangeRoad, AnExportedProjectComesBackWhole)
{
    NewProject(QStringLiteral("Backup"));
    const std::int32_t projectId = Current().CurrentProjectID;

    mechanisms::MechanismWindow *up = LeadScrew(QStringLiteral("Up"), "90", "50");
    ASSERT_NE(up, nullptr);
    GearboxAdd(*up);
    ThirdTrapezoid(*up, "100", "0.6", "0.4");
    SizeAndSelect(*up, 0, "frmSearchResults");
    Leave(*up);

    mechanisms::MechanismWindow *down = LeadScrew(QStringLiteral("Down"), "-90", "0");
    ASSERT_NE(down, nullptr);
    ThirdTrapezoid(*down, "100", "0.6", "0.4");
    SizeAndSelect(*down, 2, "frmStepSearchResults");
    Leave(*down);

    mechanisms::MechanismWindow *rack = NewMechanism("frmRackAndPinion");
    ASSERT_NE(rack, nullptr);
    Part(*rack, "cmdSlide", "frmSlideRack",
         {{"txtValue", 0, "20"},
          {"txtValue", 5, "5"},
          {"txtValue", 2, "250"},
          {"txtValue", 3, "250"},
          {"cmbCof", -1, "0.02"},
          {"txtSlideElev", -1, "90"}});
    Part(*rack, "cmdScrew", "frmPinion", {{"txtOD", -1, "50"}, {"txtEff", -1, "95"}});
    Part(*rack, "cmdPart", "frmLeadScrewPart", {{"txtWp", -1, "10"}});
    SaveAs(*rack, QStringLiteral("Rack"));
    const std::int32_t rackId = fixtures::NewestMechanism();
    Leave(*rack);
    CustomProfile(rackId);
    // Opened again and saved, as a user goes on with the mechanism.
    Main().TreeSelect(projectId, rackId);
    Main().MechanismOpen();
    rack = Shown<mechanisms::MechanismWindow>();
    ASSERT_NE(rack, nullptr);
    Click(*rack, "cmdSave");
    Leave(*rack);

    // Rolls never entered: the part is not valid.
    mechanisms::MechanismWindow *conveyor = NewMechanism("frmConveyor");
    ASSERT_NE(conveyor, nullptr);
    Part(*conveyor, "cmdPart", "frmPartConveyor", {{"txtValue", 0, "2"}, {"txtValue", 1, "10"}});
    Part(*conveyor, "cmdRollers", "frmRollers", {});
    SaveAs(*conveyor, QStringLiteral("Conveyor"), false);
    Leave(*conveyor);

    mechanisms::MechanismWindow *nip = NewMechanism("frmNipRolls");
    ASSERT_NE(nip, nullptr);
    Part(*nip, "cmdDriveRolls", "frmDriveRolls", {{"txtOD", -1, "100"}, {"txtCount", -1, "3"}});
    SaveAs(*nip, QStringLiteral("Nip rolls"));
    Leave(*nip);

    for (const char *kind : {"frmRotary", "frmDirectDataEntry"}) {
        mechanisms::MechanismWindow *mechanism = NewMechanism(kind);
        ASSERT_NE(mechanism, nullptr) << kind;
        SaveAs(*mechanism, QLatin1String(kind));
        Leave(*mechanism);
    }

    mechanisms::MechanismWindow *stage = NewMechanism("frmLinear");
    ASSERT_NE(stage, nullptr);
    Part(*stage, "cmdSlide", "frmLinearSlide", {{"txtValue", 1, "500"}, {"txtValue", 0, "0"}});
    Part(*stage, "cmdPart", "frmLeadScrewPart", {{"txtWp", -1, "20"}});
    SaveAs(*stage, QStringLiteral("Linear stage"));
    ThirdTrapezoid(*stage, "160", "0.3", "0.2");
    SizeAndSelect(*stage, 0, "frmLinearSearchResults");
    Leave(*stage);

    mechanisms::MechanismWindow *cylinder = NewMechanism("frmActuator");
    ASSERT_NE(cylinder, nullptr);
    Part(*cylinder, "cmdForce", "frmActuatorForcesSpeeds", {{"txtValue", 3, "200"}});
    Part(*cylinder, "cmdPart", "frmLeadScrewPart", {{"txtWp", -1, "5"}});
    SaveAs(*cylinder, QStringLiteral("Cylinder"));
    ThirdTrapezoid(*cylinder, "100", "0.6", "0.4");
    SizeAndSelect(*cylinder, -1, "frmActuatorSearchResults", "frmActuatorSearch");
    Leave(*cylinder);

    // Saved before anything was entered: not calculated.
    mechanisms::MechanismWindow *bare = NewMechanism("frmLeadScrewMain");
    ASSERT_NE(bare, nullptr);
    SaveAs(*bare, QStringLiteral("Not entered"), false);
    Leave(*bare);

    // File > Export all projects, Project > Delete, File > Import projects, as the user does it.
    const QString path = ProgramFile(QStringLiteral("backup.txt"));
    dialogs.QueueSaveFile(path);
    dialogs.QueueAnswer(ui::Answer::OK);
    ControlNeeded<QAction>(Main(), "mnuFileExportAll")->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray exported = file.readAll();
    file.close();
    Main().TreeSelect(projectId);
    dialogs.QueueAnswer(ui::Answer::Yes);
    ControlNeeded<QAction>(Main(), "mnuDeleteProject")->trigger();
    ASSERT_TRUE(shell::AllProjectIds().empty());
    dialogs.QueueOpenFile(path);
    dialogs.QueueAnswer(ui::Answer::OK);
    ControlNeeded<QAction>(Main(), "mnuFileImport")->trigger();
    ASSERT_EQ(shell::AllProjectIds().size(), 1u) << dialogs.Shown().back().text.toStdString();
    EXPECT_EQ(QString(dialogs.Shown().back().text).count(QStringLiteral("no longer")), 0)
        << dialogs.Shown().back().text.toStdString();
    const QStringList before = WithoutKeys(exported);
    const QStringList after = WithoutKeys(shell::ExchangeText(shell::AllProjectIds()));
    ASSERT_EQ(after.size(), before.size());
    QString section;
    int differing = 0;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i].startsWith(QLatin1String("[~")))
            section = before[i];
        if (before[i] != after[i] && ++differing <= 200) {
            ADD_FAILURE() << section.toStdString() << " line " << i + 1 << ": " << before[i].toStdString()
                          << " came back as " << after[i].toStdString();
        }
    }
    EXPECT_EQ(differing, 0) << "values changed by the round trip, of " << before.size() << " lines";
}

// Every text the project tree shows, its items' and their children's.
QStringList TreeShows(const QTreeWidget &tree)
{
    QStringList shown;
    std::function<void(const QTreeWidgetItem &)> walk = [&](const QTreeWidgetItem &item) {
        shown << item.text(0);
        for (int i = 0; i < item.childCount(); ++i)
            walk(*item.child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(*tree.topLevelItem(i));
    return shown;
}

// A project sized here, exported and imported into a folder whose vendor gave the selected system's number to
// another product: the imported mechanism shows the system it was sized with, as no longer in the catalog, in the
// tree and in the import's summary, and nothing shows the other product as its system.
TEST_F(ExchangeRoad, AnImportedMechanismNeverShowsTheProductAnotherCatalogHoldsUnderItsNumber)
{
    NewProject(QStringLiteral("Sized here"));
    mechanisms::MechanismWindow *up = LeadScrew(QStringLiteral("Up"), "90", "50");
    ASSERT_NE(up, nullptr);
    ThirdTrapezoid(*up, "100", "0.6", "0.4");
    SizeAndSelect(*up, 0, "frmSearchResults");
    const std::int32_t upId = fixtures::NewestMechanism();
    Leave(*up);
    auto row = Databases().dbMech->OpenRecordset(
        QStringLiteral("SELECT SelectedSystem FROM LeadScrews WHERE MechID = ?"), dao::RecordsetType::Snapshot, {upId});
    const std::int32_t number = dao::ToLong(row->Get(0));
    const std::optional<QString> product = database::NameInCatalog(*Databases().dbSystems, number, false);
    ASSERT_TRUE(product.has_value());

    const QString path = ProgramFile(QStringLiteral("sized.txt"));
    dialogs.QueueSaveFile(path);
    dialogs.QueueAnswer(ui::Answer::OK);
    ControlNeeded<QAction>(Main(), "mnuFileExportAll")->trigger();
    // The other folder's catalog: its vendor delivers another product under the number.
    const QString other = QStringLiteral("NEW-2016 / SD-N");
    Databases().dbSystems->Execute(QStringLiteral("UPDATE Systems SET SystemName = ? WHERE SystemID = ?"),
                                   {other, number});
    dialogs.QueueOpenFile(path);
    dialogs.QueueAnswer(ui::Answer::OK);
    ControlNeeded<QAction>(Main(), "mnuFileImport")->trigger();
    const QString summary = dialogs.Shown().back().text;
    EXPECT_TRUE(summary.contains(QStringLiteral("\"Up\" of project \"Sized here\": ") + *product))
        << summary.toStdString();
    const QStringList shown = TreeShows(*ControlNeeded<QTreeWidget>(Main(), "tvProjects"));
    EXPECT_EQ(shown.filter(QStringLiteral("%1 (no longer in the catalog)").arg(*product)).size(), 1)
        << shown.join(" | ").toStdString();
    EXPECT_EQ(shown.filter(other).size(), 1)
        << "only the mechanism sized here shows the product now under the number: " << shown.join(" | ").toStdString();
}

} // namespace
