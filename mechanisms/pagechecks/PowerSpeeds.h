#pragma once
// The speeds of a load given by power and speed: of the minimum and maximum speed at continuous power and
// their ratio (the speed range), the user marks two and the third is derived.

namespace mechanisms {

struct SpeedMarks {
    bool minimum = false;
    bool maximum = false;
    bool range = false;
};

// How many of the three are marked; a third mark is refused.
int MarkedInputsCount(const SpeedMarks &marks);

enum class DerivedSpeed { None, Range, Maximum, Minimum };

struct SpeedResult {
    DerivedSpeed derived = DerivedSpeed::None;
    double value = 0; // the range, or a speed in RPM
};

// Minimum and maximum marked give the range (0 for a minimum of 0); minimum and range give the maximum;
// maximum and range give the minimum (0 for a range of 0). Speeds in RPM.
SpeedResult SpeedsCalculate(const SpeedMarks &marks, double minimumRpm, double maximumRpm, double range);

} // namespace mechanisms
