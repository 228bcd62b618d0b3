#pragma once

namespace charts {

// The two controls built on the chart core: the speed-torque chart (up to 7 sets, a right axis
// that relabels the left one) and the duviri-profile chart (up to 6 speed sets and a torque step
// curve on an axis of its own).
enum class ChartKind { SpeedTorque, Profile };

constexpr int kPointCapacity = 100;
constexpr int SetCapacity(ChartKind kind) { return kind == ChartKind::SpeedTorque ? 7 : 6; }

} // namespace charts
