#pragma once

// Registers by name the windows of the mechanisms that turn a shaft: the rotary table ("frmRotary"), its
// part windows, outputs and input summary.
void RegisterShaftMechanismWindows();
