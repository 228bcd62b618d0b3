#include "mechanisms/windows/subforms/RegisterSubForms.h"

#include "mechanisms/windows/subforms/LeadScrewSubForms.h"
#include "mechanisms/windows/subforms/RackConveyorSubForms.h"
#include "mechanisms/windows/subforms/frmLeadScrewReducers.h"
#include "platform/windows/ui/WindowRegistry.h"

void RegisterSubForms()
{
    ui::WindowRegistry &windows = ui::Windows();
    windows.Register(QStringLiteral("frmLeadScrewScrew"), &SubForms::NewScrewWindow);
    windows.Register(QStringLiteral("frmLeadScrewSlide"), &SubForms::NewSlideWindow);
    windows.Register(QStringLiteral("frmLeadScrewPart"), &SubForms::NewPartWindow);
    windows.Register(QStringLiteral("frmLeadScrewForces"), &SubForms::NewForcesWindow);
    windows.Register(QStringLiteral("frmSlideRack"), &SubForms::NewSlideRackWindow);
    windows.Register(QStringLiteral("frmPartConveyor"), &SubForms::NewPartConveyorWindow);
    windows.Register(QStringLiteral("frmLeadScrewReducers"),
                     [](QWidget *parent) -> QWidget * { return new frmLeadScrewReducers(parent); });
}
