// What a mechanism stores belongs to the system the user selected: the details of any listed system, and every
// other button on a row of the results (curve, motor, drive, cylinder, the search summary), evaluate and show
// without writing anything to the projects file, for every kind of system.
#include "foundation/errors/ErrorPresenter.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/ScriptedDialogs.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "search/windows/SearchWindows.h"
#include "search/windows/frmActuatorSearch.h"
#include "search/windows/frmSearch.h"
#include "app/windows/ProgramWindows.h"
#include "fixtures/FileChangeCounter.h"
#include "fixtures/Rows.h"
#include "sizing/DemoAxisFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>

#include <functional>
#include <string>

namespace {

using sizing_fixture::ClickRow;
using sizing_fixture::Control;
using sizing_fixture::EveryRowListed;
using sizing_fixture::RowSystem;
using sizing_fixture::SelectAll;
using sizing_fixture::ShownResults;

class RowButtons : public sizing_fixture::DemoAxis {
protected:
    RowButtons()
    {
        RegisterProgramWindows();
        search::Session().filters.GearmotorBrakeFilter = false;
        fixtures::AddInstalledFiles(folder_.Path(), QStringLiteral(QV_PROGRAM_DIR));
    }

    // Runs the search of the family over every type of `listName` from the sizing window.
    void SearchFromTheWindow(std::int32_t family, const char *listName, bool linear, bool ignoreProfile)
    {
        window_.setFrmCallingForm(&caller_);
        window_.setLinearMode(linear);
        ASSERT_TRUE(window_.SearchSetup(fixtures::NewestMechanism()));
        if (!linear)
            window_.setTypeToDisplay(family);
        window_.show();
        Control<QCheckBox>(window_, "chkIgnoreDuviriProfile")->setChecked(ignoreProfile);
        SelectAll(Control<QListWidget>(window_, listName));
        window_.cmdSearch_Click();
    }

    // The loads the details window lists in its last column, converted into N-m or N.
    static std::vector<double> ListedLoads(const QWidget &details, const QString &unit)
    {
        const QString shown = units::StandardizedUnits(
            details.findChildren<QLabel *>(QStringLiteral("lblDisplayUnits")).value(4)->text());
        std::vector<double> loads;
        auto *list = Control<QTreeWidget>(details, "lvDuviriDetails");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            loads.push_back(units::ValueConvert(list->topLevelItem(i)->text(4).toFloat(), shown, unit));
        return loads;
    }

    // The loads stored with the mechanism's profile points, in N-m or N.
    std::vector<double> StoredLoads(const QString &unit)
    {
        std::vector<double> loads;
        auto points = Databases().dbMech->OpenRecordset(
            QStringLiteral("SELECT sngTqRequired, strTqRequiredUnits FROM ProfilePoints WHERE ProfileID = ? "
                           "ORDER BY sngTime"),
            dao::RecordsetType::Snapshot, {fixtures::NewestMechanism()});
        for (; !points->Eof(); points->MoveNext())
            loads.push_back(units::ValueConvert(points->Get(QStringLiteral("sngTqRequired")),
                                                points->Get(QStringLiteral("strTqRequiredUnits")), unit));
        return loads;
    }

    static bool Near(const std::vector<double> &a, const std::vector<double> &b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 2e-3 * std::max(1.0, std::abs(b[i])))
                return false;
        return true;
    }

    QString MechPath() const { return folder_.File(QStringLiteral("mech.mdb")); }
    QString CatalogPath() const { return folder_.File(QStringLiteral("systems.mdb")); }

    desktop::ScopedOpenRecorder opened_;
    QWidget caller_;
    search::frmSearch window_;
    search::frmActuatorSearch actuators_;
};

// For every kind: a system selected from the results, then the details and every other row button of a system
// that is not the selected one and of the selected one. The projects file's rows stay byte for byte those the
// selection stored (no commit reaches the file), the selection stays, and the details list the loads of the
// system they show: the stored ones for the selected system, others for another motor.
TEST_F(RowButtons, NoRowButtonWritesTheMechanismWhicheverSystemItActsOn)
{
    struct Kind {
        const char *what;
        std::function<void()> add;
        std::function<void()> search;
        const char *details;
        const char *loadUnit;
        bool profileTable;
        bool printsSummary = true; // the cylinders' list copies its rows instead
    };
    const auto sized = [this](std::int32_t family, const char *list, bool linear = false, bool ignore = false) {
        return [=, this] { SearchFromTheWindow(family, list, linear, ignore); };
    };
    // With the load its window stores, which a search without the profile sizes against.
    const auto leadScrew = [this] {
        AddLeadScrew({{QStringLiteral("sngTqT"), 0.5}, {QStringLiteral("sngNmm"), 1500.0}});
    };
    const Kind kinds[] = {
        {"servo", leadScrew, sized(search::Servo, "lstSystems"), "frmSearchDetails", "N-m", true},
        {"servo, profile ignored", leadScrew, sized(search::Servo, "lstSystems", false, true), "frmSearchDetails",
         "N-m", false},
        {"gearmotor", leadScrew, sized(search::Gearmotor, "lstGearmotors"), "frmGearmotorSearchDetails", "N-m", true},
        {"step", leadScrew, sized(search::Step, "lstSteppers"), "frmStepSearchDetails", "N-m", true},
        {"linear motor", [this] { AddLinearStage(); }, sized(0, "lstLinear", true), "frmLinearSearchDetails", "N",
         true},
        {"electric cylinder", [this] { AddCylinder(); },
         [this] { sizing_fixture::SearchEveryCylinder(actuators_, caller_); }, "frmActuatorSearchDetails", "N", true,
         false},
    };
    const char *const rowButtons[] = {"cmdNTCurve", "cmdMotorSpecs", "cmdAmpSpecs", "cmdActuatorSpecs"};
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.what);
        kind.add();
        kind.search();
        auto *results = ShownResults<search::ResultsWindow>();
        ASSERT_NE(results, nullptr);
        auto *list = EveryRowListed(*results);
        ASSERT_GT(list->topLevelItemCount(), 2);

        ClickRow(list, 1);
        Control<QPushButton>(*results, "cmdSaveSelection")->click();
        const std::int32_t selected = RowSystem(list->topLevelItem(1));
        ASSERT_EQ(MechanismValue("SelectedSystem").toInt(), selected);
        const QStringList stored = fixtures::DatabaseContent(*Databases().dbMech);
        const long long counter = fixtures::FileChangeCounter(MechPath());
        const std::vector<double> storedLoads = StoredLoads(QLatin1String(kind.loadUnit));

        for (const int row : {0, 2, 1}) { // two systems that are not the selected one, then the selected one
            const std::int32_t system = RowSystem(list->topLevelItem(row));
            SCOPED_TRACE(system == selected ? "the selected system" : "another system");
            ClickRow(list, row);
            std::vector<double> listed;
            dialogs.QueueModal(QLatin1String(kind.details),
                               [&](QWidget *details) { listed = ListedLoads(*details, QLatin1String(kind.loadUnit)); });
            Control<QPushButton>(*results, "cmdDetails")->click();
            if (kind.profileTable) {
                EXPECT_EQ(listed.size(), storedLoads.size());
                if (system == selected) {
                    EXPECT_TRUE(Near(listed, storedLoads));
                }
            }

            // The other buttons, their windows closed as they come up.
            std::string reported;
            const errors::ErrorsCaught caught(
                [&](std::int32_t number, const QString &description, const QString &proc) {
                    reported += std::to_string(number) + " in " + proc.toStdString() + ": " +
                                description.toStdString() + "; ";
                });
            {
                ui::ScriptedDialogs closeEveryWindow;
                for (const char *name : rowButtons)
                    if (QPushButton *button = results->findChild<QPushButton *>(QLatin1String(name));
                        button && button->isEnabled())
                        button->click();
            }
            // The search summary, printed as the setup comes up: nothing written to either file.
            if (kind.printsSummary) {
                const long long catalogCounter = fixtures::FileChangeCounter(CatalogPath());
                const qsizetype printed = opened_.Requests().size();
                dialogs.QueueModal(QStringLiteral("frmReportSetup"),
                                   [](QWidget *setup) { Control<QPushButton>(*setup, "cmdPrint")->click(); });
                Control<QPushButton>(*results, "cmdPrintSearchResults")->click();
                EXPECT_EQ(opened_.Requests().size(), printed + 1);
                EXPECT_EQ(fixtures::FileChangeCounter(CatalogPath()), catalogCounter);
            }
            EXPECT_EQ(reported, "");
            EXPECT_EQ(fixtures::ContentChanges(stored, fixtures::DatabaseContent(*Databases().dbMech)), "");
            EXPECT_EQ(fixtures::FileChangeCounter(MechPath()), counter);
            EXPECT_EQ(MechanismValue("SelectedSystem").toInt(), selected);
        }
        Control<QPushButton>(*results, "cmdExit")->click();
        QApplication::processEvents();
    }
}

// The mechanism windows' "Selected system details" shows the selected system's details and writes nothing
// either.
TEST_F(RowButtons, TheSelectedSystemDetailsOfTheMechanismWindowWriteNothing)
{
    AddLeadScrew();
    SearchFromTheWindow(search::Servo, "lstSystems", false, false);
    auto *results = ShownResults<search::ResultsWindow>();
    ASSERT_NE(results, nullptr);
    auto *list = Control<lists::ColorListView>(*results, "lvResults");
    ASSERT_GT(list->topLevelItemCount(), 0);
    ClickRow(list, 0);
    Control<QPushButton>(*results, "cmdSaveSelection")->click();
    const QStringList stored = fixtures::DatabaseContent(*Databases().dbMech);
    const long long counter = fixtures::FileChangeCounter(MechPath());
    std::vector<double> listed;
    dialogs.QueueModal(QStringLiteral("frmSearchDetails"),
                       [&](QWidget *details) { listed = ListedLoads(*details, QStringLiteral("N-m")); });
    search::SearchDetailsShow(fixtures::NewestMechanism(), MechanismValue("SelectedSystem").toInt(), true, false);
    EXPECT_TRUE(Near(listed, StoredLoads(QStringLiteral("N-m"))));
    EXPECT_EQ(fixtures::ContentChanges(stored, fixtures::DatabaseContent(*Databases().dbMech)), "");
    EXPECT_EQ(fixtures::FileChangeCounter(MechPath()), counter);
}

} // namespace

// A selection stores the loads its own system needs at the profile points, also when the search ignored the
// profile: for every rotary kind, after a servo system of other loads was selected in between, the points hold
// what a selection of the same system with the profile stored, not the loads of the earlier system. A step
// system leaves none of the earlier servo's regeneration figures behind: a step drive is not sized for them.
TEST_F(RowButtons, ASelectionWithoutTheProfileStoresTheLoadsOfItsOwnSystem)
{
    const struct {
        const char *what;
        std::int32_t family;
        const char *list;
    } kinds[] = {{"servo", search::Servo, "lstSystems"},
                 {"gearmotor", search::Gearmotor, "lstGearmotors"},
                 {"step", search::Step, "lstSteppers"}};
    // Sizes the mechanism and selects `system` (the first row when -1) from the results; the system selected.
    const auto select = [this](std::int32_t family, const char *list, bool ignoreProfile, std::int32_t system) {
        SearchFromTheWindow(family, list, false, ignoreProfile);
        auto *results = ShownResults<search::ResultsWindow>();
        if (!results) {
            ADD_FAILURE() << "no results";
            return std::int32_t(-1);
        }
        auto *rows = EveryRowListed(*results);
        int row = system == -1 && rows->topLevelItemCount() > 0 ? 0 : -1;
        for (int i = 0; row < 0 && i < rows->topLevelItemCount(); ++i)
            if (RowSystem(rows->topLevelItem(i)) == system)
                row = i;
        std::int32_t selected = -1;
        if (row < 0) {
            ADD_FAILURE() << "system " << system << " is not listed";
        } else {
            ClickRow(rows, row);
            Control<QPushButton>(*results, "cmdSaveSelection")->click();
            selected = RowSystem(rows->topLevelItem(row));
        }
        Control<QPushButton>(*results, "cmdExit")->click();
        QApplication::processEvents();
        return selected;
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.what);
        AddLeadScrew({{QStringLiteral("sngTqT"), 0.5}, {QStringLiteral("sngNmm"), 1500.0}});
        const std::int32_t servo = select(search::Servo, "lstSystems", false, -1);
        const std::vector<double> servoLoads = StoredLoads(QStringLiteral("N-m"));

        // The kind's last listed system, selected with the profile: the loads it needs.
        SearchFromTheWindow(kind.family, kind.list, false, false);
        auto *results = ShownResults<search::ResultsWindow>();
        ASSERT_NE(results, nullptr);
        auto *rows = EveryRowListed(*results);
        ASSERT_GT(rows->topLevelItemCount(), 1);
        const std::int32_t chosen = RowSystem(rows->topLevelItem(rows->topLevelItemCount() - 1));
        Control<QPushButton>(*results, "cmdExit")->click();
        QApplication::processEvents();
        ASSERT_EQ(select(kind.family, kind.list, false, chosen), chosen);
        const std::vector<double> ownLoads = StoredLoads(QStringLiteral("N-m"));
        ASSERT_FALSE(Near(ownLoads, servoLoads)) << "the two systems need other loads";

        ASSERT_EQ(select(search::Servo, "lstSystems", false, servo), servo);
        ASSERT_FALSE(MechanismValue("sngJoulesSegNegSys").isNull());
        ASSERT_EQ(select(kind.family, kind.list, true, chosen), chosen);
        EXPECT_EQ(MechanismValue("SelectedSystem").toInt(), chosen);
        EXPECT_TRUE(Near(StoredLoads(QStringLiteral("N-m")), ownLoads));
        if (kind.family == search::Step) {
            for (const char *figure : {"sngWattsProfile", "sngJoulesSegNegSys", "sngTotalProfileTime",
                                       "sngNMaxAtMaxNegSeg", "sngTpAtMaxNegSeg", "sngWattsRegenProfile"})
                EXPECT_TRUE(MechanismValue(figure).isNull()) << figure;
        }
    }
}
