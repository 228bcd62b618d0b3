#include "search/ResultColumns.h"

#include "platform/dao/Recordset.h"

namespace {

void Set(dao::Recordset &row, const char *column, const dao::Value &value)
{
    row.Set(QLatin1String(column), value);
}

void SetRegeneration(dao::Recordset &row, const RegenerationFigures &g)
{
    Set(row, "sngWattsProfile", g.wattsProfile);
    Set(row, "sngWattsRegenProfile", g.wattsRegenProfile);
    Set(row, "sngJoulesSegNegSys", g.joulesSegNegSys);
    Set(row, "sngJoulesNegMaxProfile", g.joulesNegMaxProfile);
    Set(row, "sngNMaxAtMaxNegSeg", g.speedAtMaxNegSegment);
    Set(row, "sngTpAtMaxNegSeg", g.loadAtMaxNegSegment);
    Set(row, "sngTotalProfileTime", g.totalProfileTime);
}

} // namespace

void WriteServoResults(dao::Recordset &row, const ServoResults &r, ServoColumns columns)
{
    row.Edit();
    Set(row, "sngRatioTp", r.ratioTp);
    Set(row, "sngRatioTc", r.ratioTc);
    Set(row, "sngRatioN", r.ratioN);
    Set(row, "sngRatioJ", r.ratioJ);
    Set(row, "sngRatioPower", r.ratioPower);
    Set(row, "sngMarratSvTp", r.marratTp);
    Set(row, "sngMarratSvTc", r.marratTc);
    Set(row, "sngMarratSvN", r.marratN);
    Set(row, "sngMarratSvJ", r.marratJ);
    Set(row, "logMarratSvTp", r.passTp);
    Set(row, "logMarratSvTc", r.passTc);
    Set(row, "logMarratSvN", r.passN);
    Set(row, "logMarratSvJ", r.passJ);
    if (r.validAmpFoldback)
        Set(row, "logValidAmpFoldback", *r.validAmpFoldback);
    Set(row, "sngPeakTorqueRequired", r.peakTorqueRequired);
    Set(row, "sngPeakSpeedRequired", r.peakSpeedRequired);
    Set(row, "sngContinuousTorqueRequired", r.continuousTorqueRequired);
    Set(row, "sngContinuousSpeedRequired", r.continuousSpeedRequired);
    Set(row, "sngPowerRequired", r.powerRequired);
    Set(row, "sngNMax", r.nMax);
    Set(row, "sngTAtNMax", r.tAtNMax);
    if (r.profile) {
        const ServoProfileResults &p = *r.profile;
        Set(row, "sngRatioTa", p.ratioTa);
        Set(row, "sngMarratSvTa", p.marratTa);
        Set(row, "logMarratSvTa", p.passTa);
        Set(row, "sngRatioTeqm", p.ratioTeqm ? dao::Value(*p.ratioTeqm) : dao::Null());
        Set(row, "sngTeqmRequired", p.teqmRequired);
        if (columns == ServoColumns::Gearmotor)
            Set(row, "sngPeakAccelTorqueRequired", p.peakAccelTorqueRequired);
        SetRegeneration(row, p.regeneration);
    }
    row.Update();
}

QString ServoResultColumnList()
{
    return QStringLiteral("sngRatioTp, sngRatioTc, sngRatioN, sngRatioJ, sngRatioPower, "
                          "sngMarratSvTp, sngMarratSvTc, sngMarratSvN, sngMarratSvJ, "
                          "logMarratSvTp, logMarratSvTc, logMarratSvN, logMarratSvJ, logValidAmpFoldback, "
                          "sngPeakTorqueRequired, sngPeakSpeedRequired, sngContinuousTorqueRequired, "
                          "sngContinuousSpeedRequired, sngPowerRequired, sngNMax, sngTAtNMax, "
                          "sngRatioTa, sngMarratSvTa, logMarratSvTa, sngRatioTeqm, sngTeqmRequired, "
                          "sngPeakAccelTorqueRequired, sngWattsProfile, sngWattsRegenProfile, sngJoulesSegNegSys, "
                          "sngJoulesNegMaxProfile, sngNMaxAtMaxNegSeg, sngTpAtMaxNegSeg, sngTotalProfileTime");
}

void WriteStepResults(dao::Recordset &row, const StepResults &r)
{
    row.Edit();
    Set(row, "sngRatioTc", r.ratioTc);
    Set(row, "sngRatioN", r.ratioN);
    Set(row, "sngRatioJ", r.ratioJ);
    Set(row, "sngMarratSvTc", r.marratTc);
    Set(row, "sngMarratSvN", r.marratN);
    Set(row, "sngMarratSvJ", r.marratJ);
    Set(row, "logMarratSvTc", r.passTc);
    Set(row, "logMarratSvN", r.passN);
    Set(row, "logMarratSvJ", r.passJ);
    Set(row, "sngPeakTorqueRequired", r.peakTorqueRequired);
    Set(row, "sngPeakSpeedRequired", r.peakSpeedRequired);
    Set(row, "sngTAtNMax", r.tAtNMax);
    Set(row, "sngNMax", r.nMax);
    row.Update();
}

namespace {

void SetForceFigures(dao::Recordset &row, const ForceFigures &f)
{
    Set(row, "sngRatioTp", f.ratioTp);
    Set(row, "sngRatioTc", f.ratioTc);
    Set(row, "sngRatioN", f.ratioN);
    Set(row, "sngPeakTorqueRequired", f.peakForceRequired);
    Set(row, "sngPeakSpeedRequired", f.peakSpeedRequired);
    Set(row, "sngContinuousTorqueRequired", f.continuousForceRequired);
    Set(row, "sngContinuousSpeedRequired", f.continuousSpeedRequired);
    Set(row, "sngMaxSpeedReqd", f.maxSpeedReqd);
    Set(row, "sngMaxSpeedForceReqd", f.maxSpeedForceReqd);
    Set(row, "sngMaxForceReqd", f.maxForceReqd);
    Set(row, "sngPeakPowerReqd", f.peakPowerReqd);
}

// What the system row of a linear kind keeps of the regeneration: the regenerated power, the largest
// returned energy, and the drawn power as the power required. The rest goes to the mechanism row.
void SetLinearRegeneration(dao::Recordset &row, const RegenerationFigures &g)
{
    Set(row, "sngWattsRegenProfile", g.wattsRegenProfile);
    Set(row, "sngJoulesNegMaxProfile", g.joulesNegMaxProfile);
    Set(row, "sngPowerRequired", g.wattsProfile);
}

} // namespace

void WriteLinearResults(dao::Recordset &row, const ForceFigures &f)
{
    row.Edit();
    SetForceFigures(row, f);
    SetLinearRegeneration(row, f.regeneration);
    row.Update();
}

void WriteActuatorResults(dao::Recordset &row, const ActuatorResults &r)
{
    row.Edit();
    SetForceFigures(row, r.forces);
    Set(row, "sngMarratSvTp", r.marratTp);
    Set(row, "sngMarratSvTc", r.marratTc);
    Set(row, "sngMarratSvN", r.marratN);
    Set(row, "logMarratSvTp", r.passTp);
    Set(row, "logMarratSvTc", r.passTc);
    Set(row, "logMarratSvN", r.passN);
    Set(row, "logMeets1MInches", r.meets1MInches);
    if (r.usesProfile)
        SetLinearRegeneration(row, r.forces.regeneration);
    row.Update();
}

void MarkNotEvaluated(dao::Recordset &row, ResultKind kind)
{
    row.Edit();
    switch (kind) {
    case ResultKind::Servo:
        for (const char *flag : {"logMarratSvTp", "logMarratSvTc", "logMarratSvN", "logMarratSvJ", "logMarratSvTa",
                                 "logValidAmpFoldback"})
            Set(row, flag, false);
        break;
    case ResultKind::Step:
        for (const char *flag : {"logMarratSvTc", "logMarratSvN", "logMarratSvJ"})
            Set(row, flag, false);
        break;
    case ResultKind::LinearMotor:
        for (const char *ratio : {"sngRatioTp", "sngRatioTc", "sngRatioN"})
            Set(row, ratio, 0.0f);
        break;
    case ResultKind::Actuator:
        for (const char *flag : {"logMarratSvTp", "logMarratSvTc", "logMarratSvN", "logMeets1MInches"})
            Set(row, flag, false);
        for (const char *ratio : {"sngRatioTp", "sngRatioTc", "sngRatioN", "sngMarratSvTp", "sngMarratSvTc",
                                  "sngMarratSvN"})
            Set(row, ratio, 0.0f);
        break;
    }
    row.Update();
}
