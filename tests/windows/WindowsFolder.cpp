/*
 * Prepares what the window tests share and makes the windows they open. The constructor lays out a
 * temporary program with one project and one mechanism, then points the global current ids and the
 * shared recordsets at those rows. Windows made afterwards read that global state, so a
 * WindowsFolder has to be alive before either maker function is called.
 */
#include "WindowsFolder.h"

#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "database/Databases.h"
#include "power/windows/frmEditPercents.h"
#include "power/windows/frmPowerSupplySize.h"
#include "shell/windows/startup/SettingsSetup.h"
#include "fixtures/Rows.h"


namespace window_tests {

QWidget *PercentDialogOpen()
{
    // The owner has no parent, so deleting only the returned dialog leaves it behind. Its project
    // properties are set before show(), so that they are there for whatever showing it loads.
    auto *owner = new power::frmPowerSupplySize;
    owner->setProperty("ProjectID", Current().CurrentProjectID);
    owner->setProperty("strProjectName", QStringLiteral("Packaging line"));
    owner->show();
    return new power::frmEditPercents(*owner, owner);
}

QWidget *WindowMade(const QString &name, QWidget *parent)
{
    // The mechanism is looked up at the time of the call, so one added later by a test replaces
    // the folder's own.
    if (ui::Windows().IsForRecord(name))
        return ui::Windows().CreateForRecord(name, fixtures::NewestMechanism(), parent);
    return ui::Windows().Create(name, parent);
}

WindowsFolder::WindowsFolder()
{
    folder_ = std::make_unique<fixtures::ProgramFolder>(fixtures::FolderOptions{true, true, true});
    // The settings folder has to be in place before the startup settings are applied.
    settingsFolder_ = std::make_unique<settings::ScopedSettingsFolder>(folder_->Path() + QStringLiteral("settings"));
    StartupSettingsApply(); // the default units and margins of a first start
    fixtures::AddInstalledFiles(folder_->Path(), QStringLiteral(QV_PROGRAM_DIR));
    Current().CurrentProjectID = fixtures::AddProject(QStringLiteral("Packaging line"));
    fixtures::AddMechanism(Current().CurrentProjectID, QStringLiteral("Infeed axis"));
    database::SharedDatabases &d = Databases();
    // Seek searches the index in force, so the index is chosen first.
    d.tblProjects->SetIndex(QStringLiteral("Primary"));
    d.tblProjects->Seek(QStringLiteral("="), {Current().CurrentProjectID});
    d.tblLeadScrews->SetIndex(QStringLiteral("Primary"));
    d.tblLeadScrews->Seek(QStringLiteral("="), {fixtures::NewestMechanism()});
    CatalogRowsMakeCurrent();
}

void WindowsFolder::CatalogRowsMakeCurrent()
{
    database::SharedDatabases &d = Databases();
    // With the index set before MoveFirst, the first system is the one with the lowest primary
    // key.
    for (dao::Recordset *systems : {d.tblSystems.get(), d.tblStepSystems.get()})
        systems->SetIndex(QStringLiteral("Primary"));
    for (dao::Recordset *table : {d.tblSystems.get(), d.tblStepSystems.get(), d.tblMotors.get(), d.tblStepMotors.get(),
                                  d.tblAmps.get(), d.tblStepAmps.get(), d.tblActuators.get(), d.tblSlides.get()})
        table->MoveFirst();
    Current().CurrentSystemID = d.tblSystems->Get(QStringLiteral("SystemID")).toInt();
    Current().CurrentSystemName = d.tblSystems->Get(QStringLiteral("SystemName")).toString();
}

WindowsFolder::~WindowsFolder()
{
    settingsFolder_.reset();
    folder_.reset();
}

} // namespace window_tests
