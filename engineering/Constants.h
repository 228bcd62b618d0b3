#pragma once
// The constants the equations use, exactly as the sizing results have always been computed with them.
namespace engineering {

constexpr float kPi = 3.1415927f;           // single precision, not the double value
constexpr float kGravity = 9.80665f;        // m/s^2, single precision
constexpr double kRpmTimesNmPerWatt = 9.55; // rpm x N-m / 9.55 = W; rpm/s / 9.55 = rad/s^2 (not 9.5493)

} // namespace engineering
