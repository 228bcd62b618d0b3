#pragma once
// Registers the curve editors by name: "frmSpeedTorqueEntry", "frmSpeedForceEntry",
// "frmStepSpeedTorqueEntry", "frmEditSpeedTorquePoint" and "frmCopyCurve".
namespace catalog_admin {

void RegisterCurveWindows();

} // namespace catalog_admin
