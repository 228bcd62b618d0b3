#include "engineering/ProfilePoint.h"

#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/units/UnitCodes.h"
#include "engineering/RowValues.h"

#include <utility>

namespace engineering {

namespace {

dao::Value Column(dao::Recordset &table, const char *name, const dao::Value &whenNull)
{
    return dao::ValueOr(table.Get(QLatin1String(name)), whenNull);
}

// The figures of a point, each read with its unit as stored (row_values::Figure): a Null figure is 0 in the unit
// given here, and one stored without a unit keeps none, which the conversion that needs it tells.
struct StoredColumns {
    const char *value;
    const char *units;
    const char *unitForNull;
    void (ProfilePoint::*setValue)(float);
    void (ProfilePoint::*setUnits)(const QString &);
};
// clang-format off
constexpr StoredColumns kFigures[] = {
    {"sngSpeed",      "sngSpeedUnits",      "mm/s",  &ProfilePoint::setSpeed,          &ProfilePoint::setSpeedUnits},
    {"sngTime",       "sngTimeUnits",       "sec",   &ProfilePoint::setTime,           &ProfilePoint::setTimeUnits},
    {"sngDispL",      "sngDispLUnits",      "mm",    &ProfilePoint::setDisplacement,   &ProfilePoint::setDisplacementUnits},
    {"sngAl",         "sngALUnits",         "m/s^2", &ProfilePoint::setAcceleration,   &ProfilePoint::setAccelerationUnits},
    {"sngTqRequired", "strTqRequiredUnits", "N-m",   &ProfilePoint::setTorqueRequired, &ProfilePoint::setTorqueRequiredUnits},
};
// clang-format on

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
        for (const StoredColumns &figure : kFigures) {
            const row_values::StoredFigure stored = row_values::Figure(table, figure.value, figure.units,
                                                                       QLatin1String(figure.unitForNull));
            (this->*figure.setValue)(stored.value);
            (this->*figure.setUnits)(stored.units);
        }
        setEndSpeedGiven(dao::ToBool(Column(table, "logEndSpeed", false)));
        setDisplacementGiven(dao::ToBool(Column(table, "logDisplacement", false)));
        setTimeGiven(dao::ToBool(Column(table, "logTime", false)));
        setAccelerationGiven(dao::ToBool(Column(table, "logAccel", false)));
        setLoadTorqueRequired(dao::ToBool(Column(table, "LoadTorqueRequired", false)));
        // A point that stores no load of its own (a row of an older version) carries the mechanism's.
        const row_values::StoredFigure load = row_values::IsNull(table, "sngLoadTorqueValue")
                                                  ? row_values::StoredFigure{defaultLoad, defaultLoadUnits}
                                                  : row_values::Figure(table, "sngLoadTorqueValue",
                                                                       "strLoadTorqueValueUnits", defaultLoadUnits);
        setLoadTorqueValue(load.value);
        setLoadTorqueValueUnits(load.units);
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
