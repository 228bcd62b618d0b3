/*
 * Reads a mechanism's required load point from the row the caller has positioned, and tells
 * whether that row holds required figures at all.
 */
#include "curves/logic/RequiredPoints.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/units/ValueConvert.h"

#include <cmath>

namespace curves {

RequiredPoint ReadRequiredPoint(dao::Recordset &row, const char *valueField, const char *speedField,
                                const QString &storedValueUnits, const QString &storedSpeedUnits,
                                const QString &valueUnits, const QString &speedUnits)
{
    RequiredPoint point;
    // The sign is dropped after the conversion, so both figures come out as magnitudes.
    point.value = std::fabs(
        units::ValueConvert(row.Get(QString::fromLatin1(valueField)), storedValueUnits, valueUnits));
    point.speed = std::fabs(
        units::ValueConvert(row.Get(QString::fromLatin1(speedField)), storedSpeedUnits, speedUnits));
    return point;
}

bool RequiredFiguresStored(dao::Recordset &row)
{
    // This one field stands for all the required figures.
    return !dao::IsNull(row.Get(QStringLiteral("sngPeakTorqueRequired")));
}

} // namespace curves
