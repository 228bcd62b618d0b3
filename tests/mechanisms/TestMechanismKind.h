#pragma once
// A mechanism kind that exists for the tests of the window frame: the forces and screw windows, the
// load coupling, the reducers chooser with both reducers and couplings, and a small load model
// (a thrust torque through reducer 1 and the load coupling's inertia seen at the motor).
#include "mechanisms/windows/frame/MechanismWindowSpec.h"

namespace TestMechanism {

inline const QString WindowName = QStringLiteral("frmTestMechanism");
inline const QString ResultsWindow = QStringLiteral("frmTestResults");

mechanisms::MechanismWindowSpec Kind();

} // namespace TestMechanism
