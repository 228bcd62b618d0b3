#pragma once
// The electric cylinder window ("frmActuator") on the mechanism frame: a load pushed or pulled by an
// electric cylinder. Like the linear motor it computes no load: the electric-cylinder search evaluates
// each catalog cylinder against the mechanism and its profile, so a search needs a stored profile.
#include "mechanisms/windows/frame/MechanismWindowSpec.h"

class QWidget;

namespace mechanisms {

const MechanismWindowSpec &ActuatorKind();

} // namespace mechanisms

namespace mechanisms {

// The forces page ("frmActuatorForcesSpeeds"): applied force, bearing support and friction, elevation and
// stroke. It reports "Invalid" while the stroke is 0.
QWidget *NewActuatorForcesWindow(QWidget *parent);

// The options page ("frmActuatorOptions"): the mount and the limit switches.
QWidget *NewActuatorOptionsWindow(QWidget *parent);

} // namespace mechanisms
