#include "catalog/Motor.h"

#include "catalog/CatalogServices.h"
#include "common/errors/CheckedMath.h"

float Motor::Fp() const { return sngTp(); }
float Motor::NMax() const { return sngNMax(); }
float Motor::Kf() const { return sngKt(); }
float Motor::Ip() const { return sngIp(); }
float Motor::Ke() const { return sngKb(); }
float Motor::Rm() const { return sngRm(); }

// The continuous current from the continuous force and the force constant, not the stored sngIc.
float Motor::Ic() const
{
    return CheckedMath::ToSingle(CheckedMath::Div(sngTc(), sngKt()));
}

float Motor::L() const
{
    return CatalogServices::ValueConvert(sngInductance(), strInductanceUnits(), QStringLiteral("mH        "));
}
