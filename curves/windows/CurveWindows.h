#pragma once
// Registers the curve windows with the window registry by the names other windows open them with:
// the large curve windows "frmLargeNTCurve", "frmStepLargeNTCurve", "frmLargeNFCurve",
// "frmLargeActuatorNFCurve".
void RegisterCurveWindows();
