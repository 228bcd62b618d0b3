#include "search/ResultColumns.h"

#include "platform/dao/Recordset.h"

void ResultWriter::Begin(dao::Recordset &row)
{
    if (row_ != &row || rowsName_ != row.Name()) {
        position_.clear();
        row_ = &row;
        rowsName_ = row.Name();
    }
    row.Edit();
}

void ResultWriter::Set(const char *column, const dao::Value &value)
{
    auto at = position_.find(column);
    if (at == position_.end()) {
        const int index = row_->FieldIndex(QLatin1String(column));
        if (index < 0) {
            row_->Set(QLatin1String(column), value);   // raises the recordset's own error for a missing column
            return;
        }
        at = position_.emplace(column, index).first;
    }
    row_->Set(at->second, value);
}

void ResultWriter::SetRegeneration(const RegenerationFigures &g)
{
    Set("sngWattsProfile", g.wattsProfile);
    Set("sngWattsRegenProfile", g.wattsRegenProfile);
    Set("sngJoulesSegNegSys", g.joulesSegNegSys);
    Set("sngJoulesNegMaxProfile", g.joulesNegMaxProfile);
    Set("sngNMaxAtMaxNegSeg", g.speedAtMaxNegSegment);
    Set("sngTpAtMaxNegSeg", g.loadAtMaxNegSegment);
    Set("sngTotalProfileTime", g.totalProfileTime);
}

void ResultWriter::Servo(dao::Recordset &row, const ServoResults &r, ServoColumns columns)
{
    Begin(row);
    Set("sngRatioTp", r.ratioTp);
    Set("sngRatioTc", r.ratioTc);
    Set("sngRatioN", r.ratioN);
    Set("sngRatioJ", r.ratioJ);
    Set("sngRatioPower", r.ratioPower);
    Set("sngMarratSvTp", r.marratTp);
    Set("sngMarratSvTc", r.marratTc);
    Set("sngMarratSvN", r.marratN);
    Set("sngMarratSvJ", r.marratJ);
    Set("logMarratSvTp", r.passTp);
    Set("logMarratSvTc", r.passTc);
    Set("logMarratSvN", r.passN);
    Set("logMarratSvJ", r.passJ);
    if (r.validAmpFoldback)
        Set("logValidAmpFoldback", *r.validAmpFoldback);
    Set("sngPeakTorqueRequired", r.peakTorqueRequired);
    Set("sngPeakSpeedRequired", r.peakSpeedRequired);
    Set("sngContinuousTorqueRequired", r.continuousTorqueRequired);
    Set("sngContinuousSpeedRequired", r.continuousSpeedRequired);
    Set("sngPowerRequired", r.powerRequired);
    Set("sngNMax", r.nMax);
    Set("sngTAtNMax", r.tAtNMax);
    if (r.profile) {
        const ServoProfileResults &p = *r.profile;
        Set("sngRatioTa", p.ratioTa);
        Set("sngMarratSvTa", p.marratTa);
        Set("logMarratSvTa", p.passTa);
        Set("sngRatioTeqm", p.ratioTeqm ? dao::Value(*p.ratioTeqm) : dao::Null());
        Set("sngTeqmRequired", p.teqmRequired);
        if (columns == ServoColumns::Gearmotor)
            Set("sngPeakAccelTorqueRequired", p.peakAccelTorqueRequired);
        SetRegeneration(p.regeneration);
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

void ResultWriter::Step(dao::Recordset &row, const StepResults &r)
{
    Begin(row);
    Set("sngRatioTc", r.ratioTc);
    Set("sngRatioN", r.ratioN);
    Set("sngRatioJ", r.ratioJ);
    Set("sngMarratSvTc", r.marratTc);
    Set("sngMarratSvN", r.marratN);
    Set("sngMarratSvJ", r.marratJ);
    Set("logMarratSvTc", r.passTc);
    Set("logMarratSvN", r.passN);
    Set("logMarratSvJ", r.passJ);
    Set("sngPeakTorqueRequired", r.peakTorqueRequired);
    Set("sngPeakSpeedRequired", r.peakSpeedRequired);
    Set("sngTAtNMax", r.tAtNMax);
    Set("sngNMax", r.nMax);
    row.Update();
}

void ResultWriter::SetForceFigures(const ForceFigures &f)
{
    Set("sngRatioTp", f.ratioTp);
    Set("sngRatioTc", f.ratioTc);
    Set("sngRatioN", f.ratioN);
    Set("sngPeakTorqueRequired", f.peakForceRequired);
    Set("sngPeakSpeedRequired", f.peakSpeedRequired);
    Set("sngContinuousTorqueRequired", f.continuousForceRequired);
    Set("sngContinuousSpeedRequired", f.continuousSpeedRequired);
    Set("sngMaxSpeedReqd", f.maxSpeedReqd);
    Set("sngMaxSpeedForceReqd", f.maxSpeedForceReqd);
    Set("sngMaxForceReqd", f.maxForceReqd);
    Set("sngPeakPowerReqd", f.peakPowerReqd);
}

// What the system row of a linear kind keeps of the regeneration: the regenerated power, the largest
// returned energy, and the drawn power as the power required. The rest goes to the mechanism row.
void ResultWriter::SetLinearRegeneration(const RegenerationFigures &g)
{
    Set("sngWattsRegenProfile", g.wattsRegenProfile);
    Set("sngJoulesNegMaxProfile", g.joulesNegMaxProfile);
    Set("sngPowerRequired", g.wattsProfile);
}

void ResultWriter::Linear(dao::Recordset &row, const ForceFigures &f)
{
    Begin(row);
    SetForceFigures(f);
    SetLinearRegeneration(f.regeneration);
    row.Update();
}

void ResultWriter::Actuator(dao::Recordset &row, const ActuatorResults &r)
{
    Begin(row);
    SetForceFigures(r.forces);
    Set("sngMarratSvTp", r.marratTp);
    Set("sngMarratSvTc", r.marratTc);
    Set("sngMarratSvN", r.marratN);
    Set("logMarratSvTp", r.passTp);
    Set("logMarratSvTc", r.passTc);
    Set("logMarratSvN", r.passN);
    Set("logMeets1MInches", r.meets1MInches);
    if (r.usesProfile)
        SetLinearRegeneration(r.forces.regeneration);
    row.Update();
}

void ResultWriter::NotEvaluated(dao::Recordset &row, ResultKind kind)
{
    Begin(row);
    switch (kind) {
    case ResultKind::Servo:
        for (const char *flag : {"logMarratSvTp", "logMarratSvTc", "logMarratSvN", "logMarratSvJ", "logMarratSvTa",
                                 "logValidAmpFoldback"})
            Set(flag, false);
        break;
    case ResultKind::Step:
        for (const char *flag : {"logMarratSvTc", "logMarratSvN", "logMarratSvJ"})
            Set(flag, false);
        break;
    case ResultKind::LinearMotor:
        for (const char *ratio : {"sngRatioTp", "sngRatioTc", "sngRatioN"})
            Set(ratio, 0.0f);
        break;
    case ResultKind::Actuator:
        for (const char *flag : {"logMarratSvTp", "logMarratSvTc", "logMarratSvN", "logMeets1MInches"})
            Set(flag, false);
        for (const char *ratio : {"sngRatioTp", "sngRatioTc", "sngRatioN", "sngMarratSvTp", "sngMarratSvTc",
                                  "sngMarratSvN"})
            Set(ratio, 0.0f);
        break;
    }
    row.Update();
}
