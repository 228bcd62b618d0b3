#pragma once
// The catalog figures a rotary candidate is evaluated with must be sound: a motor without inertia or maximum
// speed, a negative torque constant or drive peak current, a peak curve of one point, or margins too large to
// be shown would give ordinary-looking margins that mean nothing. Such a row is not evaluated: the check
// raises the row's error (an AppError with the reason), which a search run lists with the row as not evaluated
// while every other row is evaluated (SearchLoop). A curve point without a value is refused where the curve
// is read (CatalogReads).
#include "search/CatalogReads.h"
#include "search/SearchChoices.h"
#include "search/ServoEvaluation.h"

#include <optional>

namespace RowSoundness {

void CheckServoFigures(const MotorFigures &motor, const std::optional<SearchChoices::DriveCurrentLimits> &drive,
                       const ServoCurves &curves);

// The ratios of a result must be shown as margins (ratio x 100 - 100) in single precision.
void CheckServoResults(const ServoResults &results);

// The reason a curve point without a speed or a value gives.
[[noreturn]] void RaiseCurvePointWithoutValue();

} // namespace RowSoundness
