#pragma once
// The nip rolls window ("frmNipRolls") on the mechanism frame: a web pulled by drive rolls, with driven
// rolls pressing on it and two further groups of rolls, a load coupling and an optional drive train.
#include "mechanisms/windows/frame/MechanismWindowSpec.h"

namespace mechanisms {

const MechanismWindowSpec &NipRollsKind();

} // namespace mechanisms
