/*
 * Turns a load speed into motor RPM through both reducer ratios and, for linear motion, the lead.
 */
#include "engineering/MotorSpeed.h"

#include "foundation/errors/CheckedMath.h"
#include "common/units/ValueConvert.h"
#include "engineering/Reducers.h"

#include <QString>

namespace engineering {

double LinearSpeedToMotorRpm(double mmPerSecond, double ratio1, double ratio2, double leadMmPerRev)
{
    // Example: 100 mm/s with ratios 5 and 2 and a 10 mm lead gives 6000 RPM.
    return CheckedMath::Div(mmPerSecond * 60.0 * ratio1 * ratio2, leadMmPerRev);
}

float LoadSpeedToMotorRpm(float speed, const QString &speedUnits, bool rotary, float ratio1, float ratio2,
                          float leadMmPerRev)
{
    if (rotary)
        return MotorSpeed(units::ValueConvert(speed, speedUnits, QStringLiteral("RPM")), ratio1, ratio2);
    // Tested before the conversion, so a zero lead gives 0 whatever the unit.
    if (leadMmPerRev == 0.0f)
        return 0.0f;
    const double mmPerSecond = units::ValueConvert(speed, speedUnits, QStringLiteral("mm/s"));
    return CheckedMath::ToSingle(LinearSpeedToMotorRpm(mmPerSecond, ratio1, ratio2, leadMmPerRev));
}

} // namespace engineering
