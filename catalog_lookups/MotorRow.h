#pragma once
// The fields of one Motors row, read whole: from the current row of a motor recordset, or by the motor's
// identifier with a statement keyed by it, which neither uses nor moves the shared recordset (a walk from a
// seek on it would build the key list of every motor of the catalog). Fields are named as the recordset names
// them, without regard to case, and hold what its fields hand back.
#include "platform/dao/Value.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

namespace dao {
class Recordset;
}

namespace catalog_lookups {

class MotorRow {
public:
    // The recordset's current row (its errors reach the caller).
    static MotorRow Current(dao::Recordset &motors);
    // The first row of `motorId` in the table of `motors` (a table recordset) in the order of the table's
    // "MotorID" index, as a seek on it finds; none when the table has no such motor.
    static std::optional<MotorRow> Read(dao::Recordset &motors, const dao::Value &motorId);

    // 3265 for a field the row does not have.
    dao::Value Get(const QString &field) const;

private:
    QHash<QString, dao::Value> fields_; // by lower-case name
};

// Any of the six six-step constants of the motor is given (neither Null nor 0).
bool SixStepDataExists(const MotorRow &motor);

} // namespace catalog_lookups
