#pragma once
// The load points a mechanism requires, drawn beside the available curves: a torque (or force) and a
// speed read from a pair of fields of a Systems, StepSystems or LeadScrews row, converted from the units
// they are stored in into the display units and made absolute (a Null value is 0).
#include <QString>

namespace dao {
class Recordset;
}

namespace curves {

struct RequiredPoint {
    float speed = 0;
    float value = 0; // torque or force
};

// Stored units: rotary rows hold "N-m" and "RPM", linear-motor and actuator rows "N" and "m/s".
RequiredPoint ReadRequiredPoint(dao::Recordset &row, const char *valueField, const char *speedField,
                                const QString &storedValueUnits, const QString &storedSpeedUnits,
                                const QString &valueUnits, const QString &speedUnits);

// Whether the row holds required figures: a system the last search could not evaluate holds Null, and its
// curve window draws no required points rather than points at 0.
bool RequiredFiguresStored(dao::Recordset &row);

// x and y of the point for the axis choice.
inline float PointX(const RequiredPoint &p, bool speedOnX) { return speedOnX ? p.speed : p.value; }
inline float PointY(const RequiredPoint &p, bool speedOnX) { return speedOnX ? p.value : p.speed; }

} // namespace curves
