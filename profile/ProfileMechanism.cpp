#include "profile/ProfileMechanism.h"

#include "foundation/errors/CheckedMath.h"
#include "common/texts/mdlInternational.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/MotorSpeed.h"
#include "engineering/Reducers.h"
#include "platform/dao/Recordset.h"
#include "profile/ProfileStorage.h"
#include "profile/SolveOutcome.h"

#include <cmath>

namespace ProfileMechanism {

namespace {

float SingleOr0(dao::Recordset &row, const char *field)
{
    const dao::Value v = row.Get(QLatin1String(field));
    return dao::IsNull(v) ? 0.0f : dao::ToSingle(v);
}

QString UnitsOr(dao::Recordset &row, const char *field, const QString &fallback)
{
    const dao::Value v = row.Get(QLatin1String(field));
    const QString text = dao::IsNull(v) ? QString() : v.toString();
    return text.trimmed().isEmpty() ? fallback : text;
}

} // namespace

dao::Recordset &CurrentRow()
{
    return ProfileStorage::Shared(Databases().tblLeadScrews);
}

QString KindOf(dao::Recordset &mechanism)
{
    const dao::Value v = mechanism.Get(QStringLiteral("MechType"));
    return dao::IsNull(v) ? QString() : v.toString();
}

bool IsRotaryKind(const QString &mechType)
{
    return mechType == mdlInternational::LoadEnglishString(3050) || mechType == mdlInternational::LoadEnglishString(3051);
}

bool IsLinearKind(const QString &mechType)
{
    return mechType == mdlInternational::LoadEnglishString(3048) || mechType == QLatin1String("ACTUATOR");
}

bool TakesTorqueLoad(const QString &mechType)
{
    return mechType == mdlInternational::LoadEnglishString(3050);
}

Load MechanismLoad(dao::Recordset &mechanism, const QString &fallbackUnits)
{
    const QString mechType = mechanism.Get(QStringLiteral("MechType")).toString();
    if (TakesTorqueLoad(mechType)) {
        const dao::Value units = mechanism.Get(QStringLiteral("sngTqTUnits"));
        Load load{SingleOr0(mechanism, "sngTqT"), dao::IsNull(units) ? QStringLiteral("N-m") : units.toString()};
        if (load.units.trimmed().isEmpty())
            load.units = fallbackUnits;
        return load;
    }
    return {SingleOr0(mechanism, "sngFt"), UnitsOr(mechanism, "strFtUnits", fallbackUnits)};
}

float MotorSpeedFromLoadSpeed(dao::Recordset &mechanism, float speed, const QString &speedUnits, bool rotary)
{
    const double r1 = Equations::eqnReducer1Ratio();
    const double r2 = Equations::eqnReducer2Ratio();
    if (rotary)
        return CheckedMath::ToSingle(Units::ValueConvert(speed, speedUnits, QStringLiteral("RPM")) * r1 * r2);
    const float lead = SingleOr0(mechanism, "sngLead");
    if (lead == 0.0f)
        return 0.0f;
    const double leadMm =
        Units::ValueConvert(lead, mechanism.Get(QStringLiteral("strLeadUnits")), QStringLiteral("mm/rev"));
    const double v = Units::ValueConvert(speed, speedUnits, QStringLiteral("mm/s"));
    return CheckedMath::ToSingle(Equations::LinearSpeedToMotorRpm(v, r1, r2, leadMm));
}

QString MotorSpeedLimitWarning(float shownMotorSpeedRpm, float limit, const QString &limitUnits)
{
    const double profileSpeed = std::round(Units::ValueConvert(shownMotorSpeedRpm, QStringLiteral("RPM"), limitUnits));
    const double wholeLimit = std::round(static_cast<double>(limit));
    if (profileSpeed == 0.0 || wholeLimit >= profileSpeed)
        return {};
    const std::int32_t shown = CheckedMath::RoundToLong(shownMotorSpeedRpm);
    const std::int32_t limitRpm = CheckedMath::RoundToLong(Units::ValueConvert(limit, limitUnits, QStringLiteral("RPM")));
    return ProfileMessages::Text(2537) + QString::number(shown) + ProfileMessages::Text(2538) + QString::number(limitRpm) +
           QStringLiteral(" RPM)") + QStringLiteral("\r\n") + ProfileMessages::Text(2539);
}

} // namespace ProfileMechanism
