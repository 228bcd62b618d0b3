#pragma once
// The record of one catalog system, a motor and drive pair (a row of Systems): its identity, the figures
// the last search stored in the row, and, once loaded, its motor and drive records. Each load replaces
// the motor and drive objects by new ones, so holders of earlier objects keep the earlier data.
// The record never writes to the database.
#include "catalog/RecordField.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace dao { class Recordset; }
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

    QV_RECORD_FIELD(float, sngNMax, setSngNMax);
    QV_RECORD_FIELD(float, sngTAtNMax, setSngTAtNMax);
    QV_RECORD_FIELD(float, sngMaxSpeedForceReqd, setSngMaxSpeedForceReqd);
    QV_RECORD_FIELD(float, sngMaxSpeedReqd, setSngMaxSpeedReqd);
    QV_RECORD_FIELD(bool, logValidAmpFoldback, setLogValidAmpFoldback);
    QV_RECORD_FIELD(float, sngN30Range, setSngN30Range);
    QV_RECORD_FIELD(float, sngNcRange, setSngNcRange);
    QV_RECORD_FIELD(float, sngTpAtMaxNegSeg, setSngTpAtMaxNegSeg);
    QV_RECORD_FIELD(float, sngNMaxAtMaxNegSeg, setSngNMaxAtMaxNegSeg);
    QV_RECORD_FIELD(float, sngTotalProfileTime, setSngTotalProfileTime);
    QV_RECORD_FIELD(float, sngJoulesSegNegSys, setSngJoulesSegNegSys);
    QV_RECORD_FIELD(float, sngPeakPowerReqd, setSngPeakPowerReqd);
    QV_RECORD_FIELD(float, sngMaxForceReqd, setSngMaxForceReqd);
    QV_RECORD_FIELD(float, sngMarginN, setSngMarginN);
    QV_RECORD_FIELD(float, sngMargin50Pc, setSngMargin50Pc);
    QV_RECORD_FIELD(float, sngMarginPc, setSngMarginPc);
    QV_RECORD_FIELD(float, sngJoulesNegMaxProfile, setSngJoulesNegMaxProfile);
    QV_RECORD_FIELD(float, sngWattsRegenProfile, setSngWattsRegenProfile);
    QV_RECORD_FIELD(float, sngWattsProfile, setSngWattsProfile);
    QV_RECORD_FIELD(float, sngPowerRequired, setSngPowerRequired);
    QV_RECORD_FIELD(float, sngRatioPower, setSngRatioPower);
    QV_RECORD_FIELD(float, sngContinuousSpeedRequired, setSngContinuousSpeedRequired);
    QV_RECORD_FIELD(float, sngContinuousTorqueRequired, setSngContinuousTorqueRequired);
    QV_RECORD_FIELD(float, sngPeakSpeedRequired, setSngPeakSpeedRequired);
    QV_RECORD_FIELD(float, sngPeakTorqueRequired, setSngPeakTorqueRequired);
    QV_RECORD_FIELD(bool, logMarratSvJ, setLogMarratSvJ);
    QV_RECORD_FIELD(bool, logMarratSvN, setLogMarratSvN);
    QV_RECORD_FIELD(bool, logMarratSvTc, setLogMarratSvTc);
    QV_RECORD_FIELD(bool, logMarratSvTp, setLogMarratSvTp);
    QV_RECORD_FIELD(float, sngMarratSvJ, setSngMarratSvJ);
    QV_RECORD_FIELD(float, sngRatioJ, setSngRatioJ);
    QV_RECORD_FIELD(float, sngMarratSvN, setSngMarratSvN);
    QV_RECORD_FIELD(float, sngRatioN, setSngRatioN);
    QV_RECORD_FIELD(float, sngMarratSvTc, setSngMarratSvTc);
    QV_RECORD_FIELD(float, sngRatioTc, setSngRatioTc);
    QV_RECORD_FIELD(float, sngMarratSvTp, setSngMarratSvTp);
    QV_RECORD_FIELD(float, sngRatioTp, setSngRatioTp);
    QV_RECORD_FIELD(QString, SystemType, setSystemType);
    QV_RECORD_FIELD(std::int32_t, SystemID, setSystemID);
    QV_RECORD_FIELD(QString, SystemName, setSystemName);
    QV_RECORD_FIELD(std::int32_t, AmpID, setAmpID);
    QV_RECORD_FIELD(std::int32_t, MotorID, setMotorID);

private:
    std::shared_ptr<Motor> motor_;
    std::shared_ptr<Amp> amp_;
};
