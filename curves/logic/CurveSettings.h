#pragma once
// The axis choice every curve chart shares: settings section "Settings", key "FlipAxes". "True" puts speed
// on the horizontal axis; any other value, or none, puts torque or force there.
namespace curves {

bool SpeedOnXSetting();
// Writes "True" or "False" (nothing when the stored value reads the same); raises AppError 75 when the store cannot be written.
void SaveSpeedOnXSetting(bool speedOnX);

} // namespace curves
