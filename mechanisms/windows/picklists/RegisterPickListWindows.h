#pragma once
// Registers the pick lists "frmDensities" (a DensityPickList) and "frmFrictions" (a FrictionPickList)
// with the window registry; see mechanisms/picklists/PickListForms.h.
void RegisterPickListWindows();
