#pragma once
// A program folder with the demo catalog, one project and a mechanism of any kind with its profile, current;
// results windows left open by a test are closed with it.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/units/UnitTables.h"
#include "common/windows/lists/ColorListView.h"
#include "database/Databases.h"
#include "search/UnitCache.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/SizingSession.h"
#include "search/windows/RegisterSizingWindows.h"
#include "search/windows/ResultsWindow.h"
#include "search/windows/frmActuatorSearch.h"
#include "search/windows/frmSearch.h"
#include "fixtures/HeaderClick.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace sizing_fixture {

// Results windows live until they are closed; a test leaves none behind for the next.
inline void CloseResultsWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<search::ResultsWindow *>(w))
            delete w;
}

// The visible results window of the given class, or null.
template <typename W>
W *ShownResults()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *results = qobject_cast<W *>(w); results && results->isVisible())
            return results;
    return nullptr;
}

// The window's control of that name; a failure without it.
template <typename T>
T *Control(const QWidget &window, const char *name)
{
    T *control = window.findChild<T *>(QLatin1String(name));
    if (!control) {
        ADD_FAILURE() << "no control " << name;
    }
    return control;
}

// Every entry of a list of types selected, as a user selects them for a search.
inline void SelectAll(QListWidget *list)
{
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(true);
}

// The catalog system a row of a results list stands for.
inline std::int32_t RowSystem(const QTreeWidgetItem *row)
{
    return search::SystemIdOfKey(row->data(0, lists::ColorListView::KeyRole).toString());
}

// A click on a row of a results list, as the user makes it.
inline void ClickRow(lists::ColorListView *list, int row)
{
    list->setCurrentItem(list->topLevelItem(row));
    emit list->itemClicked(list->topLevelItem(row), 0);
}

// The search of the family (the linear motors' when `linear`) run over every type the sizing window lists in
// `listName`, as a user runs it in the window opened from `caller`.
inline void SearchEveryType(search::frmSearch &window, QWidget &caller, std::int32_t family, const char *listName,
                            bool linear)
{
    window.setFrmCallingForm(&caller);
    window.setLinearMode(linear);
    ASSERT_TRUE(window.SearchSetup(fixtures::NewestMechanism()));
    if (!linear)
        window.setTypeToDisplay(family);
    window.show();
    QListWidget *types = Control<QListWidget>(window, listName);
    ASSERT_TRUE(types && types->count() > 0) << "no type listed in " << listName;
    SelectAll(types);
    window.cmdSearch_Click();
}

// The electric cylinder search run over every listed type, as a user runs it in the window opened from `caller`.
inline void SearchEveryCylinder(search::frmActuatorSearch &window, QWidget &caller)
{
    window.setFrmCallingForm(&caller);
    ASSERT_TRUE(window.SearchSetup(fixtures::NewestMechanism()));
    window.show();
    SelectAll(Control<QListWidget>(window, "lstSystems"));
    window.cmdSearch_Click();
}

// The results list of the window, with Show all checked as the user checks it: every system the search found.
inline lists::ColorListView *EveryRowListed(QWidget &results)
{
    auto *showAll = Control<QCheckBox>(results, "chkShowAll");
    if (!showAll->isChecked())
        showAll->click();
    return Control<lists::ColorListView>(results, "lvResults");
}

// Clicks the header of the results list's column with the key, as the user does; false without that column
// in view.
inline bool ClickColumn(lists::ColorListView *list, const QString &key)
{
    for (int c = 0; c < list->columnCount(); ++c)
        if (list->headerItem()->data(c, lists::ColorListView::KeyRole).toString() == key)
            return fixtures::ClickHeader(list, c);
    return false;
}

class DemoAxis : public ::testing::Test {
protected:
    DemoAxis()
        : units_({[] { return Databases().tblUnitTypes.get(); }, [] { return Databases().tblConversions.get(); }}),
          settings_(folder_.Path())
    {
        ResetAppState();
        search::ResetSession();
        Program().AppFolder = folder_.Path();
        search::ForgetPairs();
        search::RegisterSizingWindows();
        projectId_ = fixtures::AddProject(QStringLiteral("Demo"));
        Current().CurrentProjectID = projectId_;
        Databases().tblProjects->Seek(QStringLiteral("="), {projectId_});
    }
    ~DemoAxis() override
    {
        CloseResultsWindows();
        search::ResetSession();
    }

    static QString Unit(const char *name) { return fixtures::UnitCode(QLatin1String(name)); }

    // A mechanism of the kind with calculated results and a valid profile of (time s, speed) points in
    // `speedUnits`, made current; the figures in `fields` given without their unit in fixtures::WithStoredUnits's.
    std::int32_t AddAxis(const QString &mechType, const QVariantMap &fields,
                         const std::vector<std::pair<double, double>> &points, const char *speedUnits)
    {
        QVariantMap row = fixtures::WithStoredUnits(mechType, fields);
        row.insert(QStringLiteral("logResultsCalculated"), true);
        const std::int32_t mechId = fixtures::AddMechanism(projectId_, QStringLiteral("X axis"), mechType, row);
        fixtures::AddRow(*Databases().dbMech, QStringLiteral("Profiles"),
                         {{QStringLiteral("MechID"), mechId}, {QStringLiteral("ValidProfile"), true}});
        for (const auto &[time, speed] : points)
            fixtures::AddRow(*Databases().dbMech, QStringLiteral("ProfilePoints"),
                             {{QStringLiteral("ProfileID"), mechId},
                              {QStringLiteral("sngTime"), time},
                              {QStringLiteral("sngTimeUnits"), Unit("sec")},
                              {QStringLiteral("sngSpeed"), speed},
                              {QStringLiteral("sngSpeedUnits"), Unit(speedUnits)},
                              {QStringLiteral("LoadTorqueRequired"), false}});
        Databases().tblLeadScrews->Seek(QStringLiteral("="), {mechId});
        return mechId;
    }

    // A lead-screw axis: 10 mm/rev screw, 0.4 N-m friction, moving 250 mm/s.
    std::int32_t AddLeadScrew(const QVariantMap &more = {})
    {
        QVariantMap fields{{QStringLiteral("sngLead"), 10.0},     {QStringLiteral("strLeadUnits"), Unit("mm/rev")},
                           {QStringLiteral("sngTqFrictWO"), 0.4}, {QStringLiteral("sngJLTr"), 0.00015},
                           {QStringLiteral("sngJTr"), 0.00015},   {QStringLiteral("sngJTrUnits"), Unit("kg-m^2")}};
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        return AddAxis(QStringLiteral("Leadscrew"), fields,
                       {{0.0, 0.0}, {0.1, 250.0}, {0.4, 250.0}, {0.5, 0.0}, {1.0, 0.0}}, "mm/s");
    }

    // A linear-motor axis carrying 15 kg on the trapezoid to 1 m/s.
    std::int32_t AddLinearStage()
    {
        return AddAxis(QStringLiteral("Linear"),
                       {{QStringLiteral("sngWp"), 10.0},
                        {QStringLiteral("strWpUnits"), Unit("kg(m)")},
                        {QStringLiteral("sngWs"), 5.0},
                        {QStringLiteral("strWsUnits"), Unit("kg(m)")},
                        {QStringLiteral("intCoilsCount"), 1}},
                       {{0.0, 0.0}, {0.1, 1.0}, {0.3, 1.0}, {0.4, 0.0}, {1.0, 0.0}}, "m/s");
    }

    // An electric cylinder of 300 mm stroke moving 10 kg on the trapezoid to 0.2 m/s.
    std::int32_t AddCylinder()
    {
        return AddAxis(QStringLiteral("ACTUATOR"),
                       {{QStringLiteral("sngWp"), 10.0},
                        {QStringLiteral("strWpUnits"), Unit("kg(m)")},
                        {QStringLiteral("sngStroke"), 300.0},
                        {QStringLiteral("strStrokeUnits"), Unit("mm")}},
                       {{0.0, 0.0}, {0.1, 0.2}, {0.3, 0.2}, {0.4, 0.0}, {1.0, 0.0}}, "m/s");
    }

    // The mechanism's current row (tblLeadScrews stands on it).
    dao::Recordset &Mechanism() { return *Databases().tblLeadScrews; }
    QVariant MechanismValue(const char *column) { return Mechanism().Get(QLatin1String(column)); }

    static fixtures::FolderOptions Demo()
    {
        fixtures::FolderOptions options;
        options.demoCatalog = true;
        return options;
    }

    fixtures::ProgramFolder folder_{Demo()};
    units::ScopedUnitTableSource units_;
    settings::ScopedSettingsFolder settings_;
    ui::TestDialogs dialogs;
    std::int32_t projectId_ = 0;
};

} // namespace sizing_fixture
