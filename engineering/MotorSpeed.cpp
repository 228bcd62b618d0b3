#include "engineering/MotorSpeed.h"

#include "foundation/errors/CheckedMath.h"

namespace Equations {

double LinearSpeedToMotorRpm(double mmPerSecond, double ratio1, double ratio2, double leadMmPerRev)
{
    return CheckedMath::Div(mmPerSecond * 60.0 * ratio1 * ratio2, leadMmPerRev);
}

} // namespace Equations
