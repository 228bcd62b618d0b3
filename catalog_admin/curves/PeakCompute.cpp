/*
 * Checks what a peak-curve computation needs before it starts. ReadInputs turns the two typed
 * texts into positive floats, and MissingRecord follows a system's row to its motor and drive and
 * names the first one that is absent.
 */
#include "catalog_admin/curves/PeakCompute.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"
#include "common/format/NumberFormat.h"
#include "database/Databases.h"

#include <cmath>

namespace catalog_admin {

bool ReadInputs(const QString &busVoltageText, const QString &speedStepText, Inputs &inputs)
{
    bool voltageOk = false, stepOk = false;
    const double voltage = format::LocaleNumber(busVoltageText.trimmed(), &voltageOk);
    const double step = format::LocaleNumber(speedStepText.trimmed(), &stepOk);
    // Both tests use the float value: 1e39 would become infinite and 1e-50 would become 0, so each
    // is refused although it is a valid double. The caller's inputs stay untouched on every false
    // return.
    if (!voltageOk || !stepOk || !std::isfinite(float(voltage)) || !std::isfinite(float(step)))
        return false;
    // No bus voltage drives no current: the result would be a curve of no torque in place of the stored one.
    if (!(float(voltage) > 0) || !(float(step) > 0))
        return false;
    inputs.busVoltage = float(voltage);
    inputs.speedStep = float(step);
    return true;
}

Missing MissingRecord(std::int32_t systemId)
{
    dao::Database &db = *Databases().dbSystems;
    auto system = db.OpenRecordset(QStringLiteral("SELECT MotorID, AmpID FROM Systems WHERE SystemID = ?"),
                                   dao::RecordsetType::Snapshot, {systemId});
    if (system->Eof())
        return Missing::System;
    // A Null id counts as absent without a query.
    const auto exists = [&](const QString &sql, const dao::Value &id) {
        if (dao::IsNull(id))
            return false;
        return !db.OpenRecordset(sql, dao::RecordsetType::Snapshot, {id})->Eof();
    };
    // The motor is checked first, so a system lacking both motor and drive reports Motor.
    if (!exists(QStringLiteral("SELECT lngMotorID FROM Motors WHERE lngMotorID = ?"), system->Get(0)))
        return Missing::Motor;
    if (!exists(QStringLiteral("SELECT lngAmpID FROM Amps WHERE lngAmpID = ?"), system->Get(1)))
        return Missing::Drive;
    return Missing::Nothing;
}

} // namespace catalog_admin
