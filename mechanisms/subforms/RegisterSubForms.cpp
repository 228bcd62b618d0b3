/*
 * Fills the window registry with a builder for each sub-form name, so that a window can be made
 * from its name; for the lead-screw builders the name is the same one the builder gives its
 * window, and the two must be changed together.
 */
#include "mechanisms/subforms/RegisterSubForms.h"

#include "mechanisms/subforms/LeadScrewSubForms.h"
#include "mechanisms/subforms/RackConveyorSubForms.h"
#include "mechanisms/subforms/frmLeadScrewReducers.h"
#include "platform/ui/WindowRegistry.h"

void RegisterSubForms()
{
    ui::WindowRegistry &windows = ui::Windows();
    windows.Register(QStringLiteral("frmLeadScrewScrew"), &SubForms::NewScrewWindow);
    windows.Register(QStringLiteral("frmLeadScrewSlide"), &SubForms::NewSlideWindow);
    windows.Register(QStringLiteral("frmLeadScrewPart"), &SubForms::NewPartWindow);
    windows.Register(QStringLiteral("frmLeadScrewForces"), &SubForms::NewForcesWindow);
    windows.Register(QStringLiteral("frmSlideRack"), &SubForms::NewSlideRackWindow);
    windows.Register(QStringLiteral("frmPartConveyor"), &SubForms::NewPartConveyorWindow);
    // This window is a class of its own, so a lambda wraps its constructor in the signature the
    // builder functions have.
    windows.Register(QStringLiteral("frmLeadScrewReducers"),
                     [](QWidget *parent) -> QWidget * { return new frmLeadScrewReducers(parent); });
}
