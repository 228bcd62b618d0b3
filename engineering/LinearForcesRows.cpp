// The linear and actuator force functions on the shared mechanism, motor and cylinder recordsets.
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"
#include "engineering/LinearForces.h"
#include "engineering/RowValues.h"
#include "engineering/ScrewLimits.h"

namespace engineering {

using namespace row_values;

// Leaves addedForceN at 0; eqnLinearSegmentForce fills it in, and only when the axis is not held.
LinearAxis ReadLinearAxis()
{
    dao::Recordset &row = row_values::Shared(Databases().tblLeadScrews);
    LinearAxis axis;
    axis.isActuator = Text(row, "MechType", QString()) == QLatin1String("ACTUATOR");
    axis.payloadKg = Quantity(row, "sngWp", "strWpUnits", "kg(m)");
    axis.slideKg = Quantity(row, "sngWs", "strWsUnits", "kg(m)");
    const dao::Value coils = row.Get(QStringLiteral("intCoilsCount"));
    // A Null count becomes 1 so that the per-coil divisions leave the force whole; a stored 0 is
    // passed on and raises in those divisions.
    axis.coilCount = dao::IsNull(coils) ? 1 : dao::ToInteger(coils);
    axis.counterbalancePercent = Single(row, "sngPcb", 0.0f);
    axis.counterweight = Flag(row, "logWeightCounter");
    axis.inclineDeg = Single(row, "sngEdg", 0.0f);
    axis.frictionCoefficient = Single(row, "sngCof", 0.0f);
    axis.bearingSupported = Flag(row, "logBearingSupported");
    return axis;
}

LinearMotorData ReadLinearMotorData()
{
    dao::Recordset &row = row_values::Shared(Databases().tblMotors);
    LinearMotorData motor;
    motor.rotorInertia = Single(row, "sngJm", 0.0f);
    motor.coilMassKg = Single(row, "sngCoilMass", 0.0f);
    motor.attractionKN = Single(row, "sngFAttract", 0.0f);
    return motor;
}

ActuatorInertia ReadActuatorInertia()
{
    dao::Recordset &row = row_values::Shared(Databases().tblActuators);
    ActuatorInertia actuator;
    actuator.baseModelInertia = Single(row, "sngBaseModelJ", 0.0f);
    actuator.inertiaPerMm = Single(row, "sngStrokeJAdder", 0.0f);
    actuator.loadInertiaDivisor = Single(row, "sngLoadJAdder", 0.0f);
    return actuator;
}

float eqnActuatorAccelForce(float dv, float t)
{
    // Read into a local first, so an error in the length is raised before any of the three row
    // readers runs. The readers themselves are call arguments, whose order of evaluation is not
    // fixed.
    const float length = eqnActuatorLength();
    return eqnActuatorAccelForce(dv, t, ReadLinearAxis(), ReadLinearMotorData(), ReadActuatorInertia(), length);
}

float eqnLinearMotorAccelForce(float dv, float t)
{
    return eqnLinearMotorAccelForce(dv, t, ReadLinearAxis(), ReadLinearMotorData());
}

// Reads the whole mechanism row although only the coil count is used, so an unknown mass unit
// raises here as well.
float eqnPerCoil(float force) { return eqnPerCoil(force, ReadLinearAxis()); }

float eqnLinearSegmentForce(float dv, float t, bool loadApplied, float loadValue, const QString &loadUnits, float v,
                            bool hold)
{
    LinearAxis axis = ReadLinearAxis();
    const LinearMotorData motor = ReadLinearMotorData();
    // For a linear motor these defaults stand: the cylinder table is not read, and
    // LinearSegmentForce does not use them.
    ActuatorInertia actuator;
    float length = 0.0f;
    if (axis.isActuator) {
        length = eqnActuatorLength();
        actuator = ReadActuatorInertia();
    }
    // Must stay the same test as in LinearSegmentForce. When it is true, that function ignores the
    // load and the added force, so both can stay 0 here and their units are not converted. If the
    // two tests differed, a force that counts could enter the sum as 0.
    const bool held = dv == 0.0f && v == 0.0f && hold;
    float loadN = 0.0f;
    if (!held) {
        loadN = Convert(loadValue, loadUnits, "N");
        axis.addedForceN = Quantity(row_values::Shared(Databases().tblLeadScrews), "sngFadd", "strFAddUnits", "N");
    }
    return LinearSegmentForce(dv, t, loadApplied, loadN, v, hold, axis, motor, actuator, length);
}

} // namespace engineering
