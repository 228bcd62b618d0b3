#pragma once
// The direct data entry window ("frmDirectDataEntry") on the mechanism frame: the load at the load side of
// the drive train typed in directly (its inputs page stands inside the window), and the drive train of two
// couplings and two reducers behind one part button.
#include "mechanisms/windows/frame/MechanismWindowSpec.h"

class QWidget;

namespace mechanisms {

const MechanismWindowSpec &DirectEntryKind();

} // namespace mechanisms

namespace mechanisms {

// The inputs page of the window ("frmDirectEntryInputs"): continuous and intermittent torque and speed and
// the load inertia, bound to the mechanism row. The state the reducers chooser reports is no edit: only an edit
// in a window marks the data as changed, as in every kind.
QWidget *NewDirectEntryInputs(QWidget *parent);

} // namespace mechanisms
