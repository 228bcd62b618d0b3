#include "engineering/ProfilePoint.h"

#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/units/UnitCodes.h"

#include <utility>

namespace engineering {

namespace {

dao::Value Column(dao::Recordset &table, const char *name, const dao::Value &whenNull)
{
    return dao::ValueOr(table.Get(QLatin1String(name)), whenNull);
}

} // namespace

bool ProfilePoint::CopyFrom(const ProfilePoint &other)
{
    c_ = other.c_;
    profileId_ = other.profileId_;
    return true;
}

bool ProfilePoint::Swap(ProfilePoint &other) noexcept
{
    std::swap(c_, other.c_);
    return true;
}

bool ProfilePoint::DataRead(dao::Recordset &table, float defaultLoad, const QString &defaultLoadUnits)
{
    try {
        setProfileID(dao::ToLong(Column(table, "ProfileID", -1)));
        setSpeed(dao::ToSingle(Column(table, "sngSpeed", 0)));
        setTime(dao::ToSingle(Column(table, "sngTime", 0)));
        setSpeedUnits(dao::ToText(Column(table, "sngSpeedUnits", QStringLiteral("mm/s"))));
        setTimeUnits(dao::ToText(Column(table, "sngTimeUnits", QStringLiteral("sec"))));
        setDisplacement(dao::ToSingle(Column(table, "sngDispL", 0)));
        setDisplacementUnits(dao::ToText(Column(table, "sngDispLUnits", QStringLiteral("mm"))));
        setAcceleration(dao::ToSingle(Column(table, "sngAl", 0)));
        setAccelerationUnits(dao::ToText(Column(table, "sngALUnits", QStringLiteral("m/s^2"))));
        setEndSpeedGiven(dao::ToBool(Column(table, "logEndSpeed", false)));
        setDisplacementGiven(dao::ToBool(Column(table, "logDisplacement", false)));
        setTimeGiven(dao::ToBool(Column(table, "logTime", false)));
        setAccelerationGiven(dao::ToBool(Column(table, "logAccel", false)));
        setLoadTorqueRequired(dao::ToBool(Column(table, "LoadTorqueRequired", false)));
        setTorqueRequired(dao::ToSingle(Column(table, "sngTqRequired", 0)));
        setTorqueRequiredUnits(dao::ToText(Column(table, "strTqRequiredUnits", QStringLiteral("N-m"))));
        setLoadTorqueValue(dao::ToSingle(Column(table, "sngLoadTorqueValue", defaultLoad)));
        setLoadTorqueValueUnits(dao::ToText(Column(table, "strLoadTorqueValueUnits", defaultLoadUnits)));
        if (LoadTorqueValueUnits().trimmed().isEmpty())
            setLoadTorqueValueUnits(defaultLoadUnits);
        if (!LoadTorqueRequired())
            setLoadTorqueValue(0.0f);
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("DataRead"));
        return false;
    }
}

namespace {

// A unit as stored: its code, whatever spelling the screen showed it in ("m/s²" and "m/s^2" are one unit, and
// a profile solved again on a screen that shows superscripts must store what it read). A code already plain is
// kept as it stands, padded or not.
QString StoredUnit(const QString &unit)
{
    const QString code = units::StandardizedUnits(unit);
    return code.trimmed() == unit.trimmed() ? unit : code;
}

} // namespace

bool ProfilePoint::DataWrite(dao::Recordset &table) const
{
    try {
        table.AddNew();
        table.Set(QStringLiteral("ProfileID"), ProfileID());
        table.Set(QStringLiteral("sngSpeed"), Speed());
        table.Set(QStringLiteral("sngTime"), Time());
        table.Set(QStringLiteral("sngSpeedUnits"), StoredUnit(SpeedUnits()));
        table.Set(QStringLiteral("sngTimeUnits"), StoredUnit(TimeUnits()));
        table.Set(QStringLiteral("sngDispL"), Displacement());
        table.Set(QStringLiteral("sngDispLUnits"), StoredUnit(DisplacementUnits()));
        table.Set(QStringLiteral("sngAl"), Acceleration());
        table.Set(QStringLiteral("sngALUnits"), StoredUnit(AccelerationUnits()));
        table.Set(QStringLiteral("logEndSpeed"), EndSpeedGiven());
        table.Set(QStringLiteral("logDisplacement"), DisplacementGiven());
        table.Set(QStringLiteral("logTime"), TimeGiven());
        table.Set(QStringLiteral("logAccel"), AccelerationGiven());
        table.Set(QStringLiteral("LoadTorqueRequired"), LoadTorqueRequired());
        table.Set(QStringLiteral("sngTqRequired"), TorqueRequired());
        table.Set(QStringLiteral("strTqRequiredUnits"), TorqueRequiredUnits());
        table.Set(QStringLiteral("sngLoadTorqueValue"), LoadTorqueValue());
        table.Set(QStringLiteral("strLoadTorqueValueUnits"), LoadTorqueValueUnits());
        table.Update();
        return true;
    } catch (...) {
        errors::BestEffort([&] {
            table.CancelUpdate(); // no half-written row stays behind
        });
        errors::ReportCurrentException(QStringLiteral("DataWrite"));
        return false;
    }
}

} // namespace engineering
