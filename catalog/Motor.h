#pragma once
// The in-memory record of one catalog motor (a row of Motors). It also answers as a linear motor
// through iLinearMotor, whose members are reached only through that interface. The record never writes
// to the database. The fields base and sngIf have no column: loading leaves them as the caller set them.
#include "catalog/RecordField.h"
#include "catalog/iLinearMotor.h"

#include <QString>

#include <cstdint>

namespace dao {
class Recordset;
}

namespace catalog {

class Motor : public iLinearMotor {
public:
    // Finds the row of lngMotorID through the index "MotorID" of tblTmp and loads it; the recordset's index
    // and current row are put back. False when there is no such row (without a report) or after an error.
    bool DataGet(dao::Recordset &tblTmp);
    // Loads the current row of tblDataTable; false after an error (the columns before the failing one
    // stay loaded, the others keep their values).
    bool DataRead(dao::Recordset &tblDataTable);

    QV_RECORD_FIELD(float, nBase, setNBase);
    QV_RECORD_FIELD(float, tf, setTf);
    QV_RECORD_FIELD(QString, vibration, setVibration);
    QV_RECORD_FIELD(float, hallSensorLength, setHallSensorLength);
    QV_RECORD_FIELD(float, polePitch, setPolePitch);
    QV_RECORD_FIELD(float, magnetWayMass, setMagnetWayMass);
    QV_RECORD_FIELD(float, motorConstant, setMotorConstant);
    QV_RECORD_FIELD(float, fAttract, setFAttract);
    QV_RECORD_FIELD(float, coilLength, setCoilLength);
    QV_RECORD_FIELD(float, coilMass, setCoilMass);
    QV_RECORD_FIELD(float, ambientTemp, setAmbientTemp);
    QV_RECORD_FIELD(float, acFanI, setACFanI);
    QV_RECORD_FIELD(QString, coolingSys, setCoolingSys);
    QV_RECORD_FIELD(float, noise, setNoise);
    QV_RECORD_FIELD(QString, bearingLub, setBearingLub);
    QV_RECORD_FIELD(float, axialLoad, setAxialLoad);
    QV_RECORD_FIELD(float, radialLoad, setRadialLoad);
    QV_RECORD_FIELD(float, i30Min, setI30Min);
    QV_RECORD_FIELD(float, nTaper, setNTaper);
    QV_RECORD_FIELD(float, base, setBase);
    QV_RECORD_FIELD(float, sng1MinPower, setSng1MinPower);
    QV_RECORD_FIELD(float, sng30MinPower, setSng30MinPower);
    QV_RECORD_FIELD(QString, inductanceUnits, setInductanceUnits);
    QV_RECORD_FIELD(float, inductance, setInductance);
    QV_RECORD_FIELD(bool, customMode, setCustomMode);
    QV_RECORD_FIELD(std::int16_t, poleCount, setPoleCount);
    QV_RECORD_FIELD(float, ratedPower, setRatedPower);
    QV_RECORD_FIELD(float, ip6Step, setIp6Step);
    QV_RECORD_FIELD(float, kb6Step, setKb6Step);
    QV_RECORD_FIELD(float, kt6Step, setKt6Step);
    QV_RECORD_FIELD(float, ic6Step, setIc6Step);
    QV_RECORD_FIELD(float, tp6Step, setTp6Step);
    QV_RECORD_FIELD(float, tc6Step, setTc6Step);
    QV_RECORD_FIELD(QString, strMFrameType, setStrMFrameType);
    QV_RECORD_FIELD(QString, indStd, setIndStd);
    QV_RECORD_FIELD(float, tempRise, setTempRise);
    QV_RECORD_FIELD(QString, dampingUnits, setDampingUnits);
    QV_RECORD_FIELD(float, damping, setDamping);
    QV_RECORD_FIELD(float, mWeight, setMWeight);
    QV_RECORD_FIELD(float, tct, setTCT);
    QV_RECORD_FIELD(float, sngIf, setSngIf);
    QV_RECORD_FIELD(float, tempA, setTempA);
    QV_RECORD_FIELD(QString, ipstd, setIPSTD);
    QV_RECORD_FIELD(float, leS, setLeS);
    QV_RECORD_FIELD(float, diS, setDiS);
    QV_RECORD_FIELD(float, leM, setLeM);
    QV_RECORD_FIELD(float, dIm, setDIm);
    QV_RECORD_FIELD(QString, sngMFrameType, setSngMFrameType);
    QV_RECORD_FIELD(float, heatF, setHeatF);
    QV_RECORD_FIELD(float, rm, setRm);
    QV_RECORD_FIELD(QString, mType, setMType);
    QV_RECORD_FIELD(float, jm, setJm);
    QV_RECORD_FIELD(float, nRated, setNRated);
    QV_RECORD_FIELD(float, kb, setKb);
    QV_RECORD_FIELD(float, kt, setKt);
    QV_RECORD_FIELD(float, ip, setIp);
    QV_RECORD_FIELD(float, ic, setIc);
    QV_RECORD_FIELD(float, pKw, setPKw);
    QV_RECORD_FIELD(float, pHp, setPHp);
    QV_RECORD_FIELD(float, tp, setTp);
    QV_RECORD_FIELD(float, tc, setTc);
    QV_RECORD_FIELD(float, nMax, setNMax);
    QV_RECORD_FIELD(QString, mName, setMName);
    QV_RECORD_FIELD(std::int32_t, motorID, setMotorID);

private:
    float Fp() const override;
    float Ic() const override;
    float NMax() const override;
    float Kf() const override;
    float Ip() const override;
    float L() const override;
    float Ke() const override;
    float Rm() const override;
};

} // namespace catalog
