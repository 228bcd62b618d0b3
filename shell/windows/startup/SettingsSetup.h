#pragma once
// The settings steps of the start-up: the user's default units made complete on every start, and
// the first-time set-up when the settings store holds none ("Config" / "Setup" empty).
#include "common/texts/Notice.h"

namespace shell {
// Every unit type of the default-units window gets a saved default: the saved one when it is among
// the list's entries, else the first unit of its list. Errors reach the caller.
void DefaultUnitsStore();

// Metric default units, the ten selection margins, tooltips on, axes not flipped, and the set-up
// marker, so the next start does not run it again. Errors reach the caller.
void FirstTimeSetup();
} // namespace shell

// Start-up step: the first-time set-up when it never ran; otherwise a saved mass unit "lb(m)" becomes
// "lb" and the default units are made complete.
void StartupSettingsApply();

// The settings step of a start: StartupSettingsApply, with a settings store that cannot keep the change
// even for the run told in one plain message through `tell`, as the store's own message says it; any
// other failure is reported. A store whose file cannot take the change (a full disk, another program's
// lock, a folder that cannot be written) tells the user itself, once.
void StartupSettingsRun(const texts::Tell &tell);
