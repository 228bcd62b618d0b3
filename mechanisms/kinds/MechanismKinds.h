#pragma once
// The mechanism kinds of the linear axes, each a description of its window on the mechanism frame:
//   frmLeadScrewMain  lead screw ("Leadscrew")
//   frmRackAndPinion  rack and pinion ("Rack And Pinion")
//   frmConveyor       conveyor ("Conveyor")
#include "mechanisms/frame/MechanismKind.h"

namespace Mechanisms {

const MechanismKind &LeadScrewKind();
const MechanismKind &RackPinionKind();
const MechanismKind &ConveyorKind();

} // namespace Mechanisms

// Registers the three windows by name.
void RegisterLinearMechanismWindows();
