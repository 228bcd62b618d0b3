#pragma once
// Registers the curve windows with the window registry by the names other windows open them with:
// the large curve windows "frmLargeNTCurve", "frmStepLargeNTCurve", "frmLargeNFCurve",
// "frmLargeActuatorNFCurve"; the developer's "frmNFActuatorCurveGenerate" and "frmPerfCurveExport"; and
// the export's dialogs "frmGraphDatasetSystemsPick", "frmSecondarySystemSelect", "frmGraphFontSettings",
// "frmGraphDatasetSettings".
void RegisterCurveWindows();
