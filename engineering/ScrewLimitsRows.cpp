// The screw limit functions on the shared mechanism and cylinder recordsets.
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "engineering/ScrewLimits.h"

namespace engineering {

using namespace row_values;

// Only the stroke carries a unit and is converted; a Null stroke becomes 0 and a Null flag reads
// as no. A tblLeadScrews that is not open raises to the caller.
StrokeRequest ReadStrokeRequest()
{
    dao::Recordset &row = row_values::Shared(Databases().tblLeadScrews);
    StrokeRequest request;
    request.strokeMm = Quantity(row, "sngStroke", "strStrokeUnits", "mm");
    request.limitSwitches = Flag(row, "logLimitSW");
    request.trunnion = Flag(row, "logTrunion");
    return request;
}

// The fallbacks repeat the defaults of ActuatorScrew, so a change to one must be made in the
// other, or a Null column and an untouched struct would differ. The figures are taken as stored,
// without unit conversion.
ActuatorScrew ReadActuatorScrew()
{
    dao::Recordset &row = row_values::Shared(Databases().tblActuators);
    ActuatorScrew screw;
    screw.limitSwitchAdderMm = Single(row, "sngLimitSWAdder", 0.0f);
    screw.pivotEndFactor = Single(row, "sngPivotEndFactor", 1.0f);
    screw.strokeDBAdderMm = Single(row, "sngStrokeDBAdder", 0.0f);
    screw.minLengthMm = Single(row, "sngActMinLength", 0.0f);
    screw.maxLengthMm = Single(row, "sngActMaxLength", 1000.0f);
    screw.lengthStepMm = Single(row, "sngActIncrLength", 1.0f);
    screw.strokeLimitMm = Single(row, "sngStrokeLimit", 9999.0f);
    screw.criticalSpeedFactor = Single(row, "sngCriticalNFactor", 0.0f);
    screw.columnLoadFactor = Single(row, "sngFixSFactor", 0.0f);
    screw.rootDiameterMm = Single(row, "sngRootDia", 0.0f);
    screw.threadLengthAddMm = Single(row, "sngThreadLengthAdd", 0.0f);
    screw.leadMmPerRev = Single(row, "sngLead", 0.0f);
    return screw;
}

float eqnStrokeLength() { return StrokeLength(ReadStrokeRequest(), ReadActuatorScrew()); }

float eqnStrokeLengthDB()
{
    try {
        // Both rows are read inside the try, so a closed recordset or an unknown stroke unit is
        // also reported and gives 0.
        return StrokeLengthDB(ReadStrokeRequest(), ReadActuatorScrew());
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("eqnStrokeLengthDB"));
        return 0.0f;
    }
}

float eqnActuatorLength()
{
    const ActuatorScrew screw = ReadActuatorScrew();
    const ActuatorLengthResult result = ActuatorLength(ReadStrokeRequest(), screw);
    // A stall is reported but does not raise, so callers carry on with the length. With a step of
    // 0, a minimum of 200 and a stroke of 500, the report appears and 200 is returned.
    if (result.stalled)
        errors::ErrorReport(
            ErrorNumbers::InvalidProcedureCall,
            QStringLiteral("The catalog lengths of this electric cylinder do not advance (length step %1 mm); "
                           "the length %2 mm is used.")
                .arg(screw.lengthStepMm)
                .arg(result.lengthMm),
            QStringLiteral("eqnActuatorLength"));
    return result.lengthMm;
}

float eqnMotorCriticalSpeed()
{
    try {
        // A stalled series is reported under eqnActuatorLength and the calculation goes on; an
        // error raised while reading the rows lands in the catch below and is reported under this
        // function's name.
        const float length = eqnActuatorLength();
        return MotorCriticalSpeed(length, ReadActuatorScrew());
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("eqnMotorCriticalSpeed"));
        return 0.0f;
    }
}

float eqnCriticalLinearSpeed()
{
    // After a reported failure this is 0, which makes the linear speed 0 as well. The row read
    // that follows is outside the catch, so its errors reach the caller.
    const float critical = eqnMotorCriticalSpeed();
    return CriticalLinearSpeed(critical, ReadActuatorScrew());
}

float eqnScrewColumnLoad()
{
    // Nothing is caught here: row errors go to the caller, though a stalled length is still
    // reported on the way.
    const float length = eqnActuatorLength();
    return ScrewColumnLoad(length, ReadActuatorScrew());
}

} // namespace engineering
