#pragma once
// The record of one catalog system, a motor and drive pair (a row of Systems): its identity, the figures
// the last search stored in the row, and, once loaded, its motor and drive records. Each load replaces
// the motor and drive objects by new ones, so holders of earlier objects keep the earlier data.
// The record never writes to the database.
#include "catalog/RecordField.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace dao {
class Recordset;
}
namespace catalog {

class Amp;
class Motor;

class DriveSystem {
public:
    DriveSystem();
    ~DriveSystem();

    // The system's motor and drive; empty before the first successful DataRead. SystemMotor and
    // SystemAmp return the very same objects.
    std::shared_ptr<Motor> DriveMotor() const { return motor_; }
    std::shared_ptr<Amp> DriveAmp() const { return amp_; }
    std::shared_ptr<Motor> SystemMotor() const { return motor_; }
    std::shared_ptr<Amp> SystemAmp() const { return amp_; }

    // Finds the row of SystemID through the index "Primary" of tblTmp and loads it with its motor and
    // drive; the recordset's index and current row are put back. False when there is no such row
    // (without a report, nothing changed) or after an error.
    bool DataGet(dao::Recordset &tblTmp);
    // Loads the current row, then a new motor from tblMotors and a new drive from tblAmps (a motor or
    // drive that is not found leaves a record holding only its identifier). False after an error in
    // the row; the motor and drive are then not replaced.
    bool DataRead(dao::Recordset &tblDataTable);

    QV_RECORD_FIELD(float, nMax, setNMax);
    QV_RECORD_FIELD(float, tAtNMax, setTAtNMax);
    QV_RECORD_FIELD(float, maxSpeedForceReqd, setMaxSpeedForceReqd);
    QV_RECORD_FIELD(float, maxSpeedReqd, setMaxSpeedReqd);
    QV_RECORD_FIELD(bool, validAmpFoldback, setValidAmpFoldback);
    QV_RECORD_FIELD(float, n30Range, setN30Range);
    QV_RECORD_FIELD(float, ncRange, setNcRange);
    QV_RECORD_FIELD(float, tpAtMaxNegSeg, setTpAtMaxNegSeg);
    QV_RECORD_FIELD(float, nMaxAtMaxNegSeg, setNMaxAtMaxNegSeg);
    QV_RECORD_FIELD(float, totalProfileTime, setTotalProfileTime);
    QV_RECORD_FIELD(float, joulesSegNegSys, setJoulesSegNegSys);
    QV_RECORD_FIELD(float, peakPowerReqd, setPeakPowerReqd);
    QV_RECORD_FIELD(float, maxForceReqd, setMaxForceReqd);
    QV_RECORD_FIELD(float, marginN, setMarginN);
    QV_RECORD_FIELD(float, margin50Pc, setMargin50Pc);
    QV_RECORD_FIELD(float, marginPc, setMarginPc);
    QV_RECORD_FIELD(float, joulesNegMaxProfile, setJoulesNegMaxProfile);
    QV_RECORD_FIELD(float, wattsRegenProfile, setWattsRegenProfile);
    QV_RECORD_FIELD(float, wattsProfile, setWattsProfile);
    QV_RECORD_FIELD(float, powerRequired, setPowerRequired);
    QV_RECORD_FIELD(float, ratioPower, setRatioPower);
    QV_RECORD_FIELD(float, continuousSpeedRequired, setContinuousSpeedRequired);
    QV_RECORD_FIELD(float, continuousTorqueRequired, setContinuousTorqueRequired);
    QV_RECORD_FIELD(float, peakSpeedRequired, setPeakSpeedRequired);
    QV_RECORD_FIELD(float, peakTorqueRequired, setPeakTorqueRequired);
    QV_RECORD_FIELD(bool, logMarratSvJ, setLogMarratSvJ);
    QV_RECORD_FIELD(bool, logMarratSvN, setLogMarratSvN);
    QV_RECORD_FIELD(bool, logMarratSvTc, setLogMarratSvTc);
    QV_RECORD_FIELD(bool, logMarratSvTp, setLogMarratSvTp);
    QV_RECORD_FIELD(float, sngMarratSvJ, setSngMarratSvJ);
    QV_RECORD_FIELD(float, ratioJ, setRatioJ);
    QV_RECORD_FIELD(float, sngMarratSvN, setSngMarratSvN);
    QV_RECORD_FIELD(float, ratioN, setRatioN);
    QV_RECORD_FIELD(float, sngMarratSvTc, setSngMarratSvTc);
    QV_RECORD_FIELD(float, ratioTc, setRatioTc);
    QV_RECORD_FIELD(float, sngMarratSvTp, setSngMarratSvTp);
    QV_RECORD_FIELD(float, ratioTp, setRatioTp);
    QV_RECORD_FIELD(QString, SystemType, setSystemType);
    QV_RECORD_FIELD(std::int32_t, SystemID, setSystemID);
    QV_RECORD_FIELD(QString, SystemName, setSystemName);
    QV_RECORD_FIELD(std::int32_t, AmpID, setAmpID);
    QV_RECORD_FIELD(std::int32_t, MotorID, setMotorID);

private:
    std::shared_ptr<Motor> motor_;
    std::shared_ptr<Amp> amp_;
};

} // namespace catalog
