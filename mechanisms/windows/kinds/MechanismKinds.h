#pragma once
// The mechanism kinds of the linear axes, each a description of its window on the mechanism frame:
//   frmLeadScrewMain  lead screw ("Leadscrew")
//   frmRackAndPinion  rack and pinion ("Rack And Pinion")
//   frmConveyor       conveyor ("Conveyor")
#include "mechanisms/windows/frame/MechanismWindowSpec.h"

namespace mechanisms {

const MechanismWindowSpec &LeadScrewKind();
const MechanismWindowSpec &RackPinionKind();
const MechanismWindowSpec &ConveyorKind();

// The members every kind with reducers has besides its own: the load coupling, the reducers chooser, both
// reducers and both couplings, and their Next links (coupling 1, reducer 1, coupling 2, reducer 2).
void DriveTrainAdd(MechanismWindowSpec &kind);

// A part button of a kind.
PartButtonSpec Button(const char *button, const char *state, const char *field, const char *window, int labelIndex,
                      int labelRc, QPoint place, bool mustBeValid = false, bool labelLeft = false);

} // namespace mechanisms

// Registers the three windows by name.
void RegisterLinearMechanismWindows();
