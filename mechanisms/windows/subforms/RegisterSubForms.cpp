/*
 * Links window names to the functions that build the windows, so a part window can be created by
 * name when it is wanted. Registering creates no window itself.
 */
#include "mechanisms/windows/subforms/RegisterSubForms.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "mechanisms/windows/subforms/LeadScrewSubForms.h"
#include "mechanisms/windows/subforms/RackConveyorSubForms.h"
#include "mechanisms/windows/subforms/frmLeadScrewReducers.h"

void RegisterSubForms()
{
    ui::WindowRegistry &windows = ui::Windows();
    windows.Register(QStringLiteral("frmLeadScrewScrew"), &mechanisms::NewScrewWindow);
    windows.Register(QStringLiteral("frmLeadScrewSlide"), &mechanisms::NewSlideWindow);
    windows.Register(QStringLiteral("frmLeadScrewPart"), &mechanisms::NewPartWindow);
    windows.Register(QStringLiteral("frmLeadScrewForces"), &mechanisms::NewForcesWindow);
    windows.Register(QStringLiteral("frmSlideRack"), &mechanisms::NewSlideRackWindow);
    windows.Register(QStringLiteral("frmPartConveyor"), &mechanisms::NewPartConveyorWindow);
    // A constructor has no address to pass, so a lambda gives it the signature of the builders
    // above.
    windows.Register(QStringLiteral("frmLeadScrewReducers"),
                     [](QWidget *parent) -> QWidget * { return new mechanisms::frmLeadScrewReducers(parent); });
}
