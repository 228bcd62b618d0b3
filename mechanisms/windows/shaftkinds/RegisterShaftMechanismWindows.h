#pragma once

// Registers by name the windows of the mechanisms that turn a shaft: the rotary table ("frmRotary"), the
// nip rolls ("frmNipRolls") and direct entry ("frmDirectDataEntry"), with their part windows, outputs and
// input summaries.
void RegisterShaftMechanismWindows();
