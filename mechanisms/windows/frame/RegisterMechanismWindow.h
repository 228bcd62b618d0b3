#pragma once
// Registers the window of a mechanism kind under its name (kind.windowName): the main window's New
// command and its opening of a stored mechanism create it by that name.
#include "mechanisms/windows/frame/MechanismWindowSpec.h"

void RegisterMechanismWindow(const mechanisms::MechanismWindowSpec &kind);
