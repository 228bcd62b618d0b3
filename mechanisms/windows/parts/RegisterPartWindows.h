#pragma once
// Registers the part editors with the window registry: "frmCoreRoll" (a CoreRollForm) and
// "frmReducer" (a ReducerForm); see mechanisms/parts/PartForms.h.
void RegisterPartWindows();
