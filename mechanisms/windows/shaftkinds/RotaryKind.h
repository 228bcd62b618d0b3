#pragma once
// The rotary table window ("frmRotary") on the mechanism frame: a motor turning a disc or table through
// an optional drive train, with parts riding on the table and forces acting at a radius.
#include "mechanisms/windows/frame/MechanismWindowSpec.h"

namespace mechanisms {

const MechanismWindowSpec &RotaryKind();

} // namespace mechanisms
