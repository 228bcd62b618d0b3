#pragma once
// The in-memory record of one catalog motor (a row of Motors). It also answers as a linear motor
// through iLinearMotor, whose members are reached only through that interface. The record never writes
// to the database. sngBase and sngIf have no column: loading leaves them as the caller set them.
#include "catalog/RecordField.h"
#include "catalog/iLinearMotor.h"

#include <QString>
#include <cstdint>

namespace dao { class Recordset; }

class Motor : public iLinearMotor {
public:
    // Finds the row of lngMotorID through the index "MotorID" of tblTmp and loads it; the recordset's index
    // and current row are put back. False when there is no such row (without a report) or after an error.
    bool DataGet(dao::Recordset &tblTmp);
    // Loads the current row of tblDataTable; false after an error (the columns before the failing one
    // stay loaded, the others keep their values).
    bool DataRead(dao::Recordset &tblDataTable);

    QV_RECORD_FIELD(float, sngNBase, setSngNBase);
    QV_RECORD_FIELD(float, sngTf, setSngTf);
    QV_RECORD_FIELD(QString, strVibration, setStrVibration);
    QV_RECORD_FIELD(float, sngHallSensorLength, setSngHallSensorLength);
    QV_RECORD_FIELD(float, sngPolePitch, setSngPolePitch);
    QV_RECORD_FIELD(float, sngMagnetWayMass, setSngMagnetWayMass);
    QV_RECORD_FIELD(float, sngMotorConstant, setSngMotorConstant);
    QV_RECORD_FIELD(float, sngFAttract, setSngFAttract);
    QV_RECORD_FIELD(float, sngCoilLength, setSngCoilLength);
    QV_RECORD_FIELD(float, sngCoilMass, setSngCoilMass);
    QV_RECORD_FIELD(float, sngAmbientTemp, setSngAmbientTemp);
    QV_RECORD_FIELD(float, sngACFanI, setSngACFanI);
    QV_RECORD_FIELD(QString, strCoolingSys, setStrCoolingSys);
    QV_RECORD_FIELD(float, sngNoise, setSngNoise);
    QV_RECORD_FIELD(QString, strBearingLub, setStrBearingLub);
    QV_RECORD_FIELD(float, sngAxialLoad, setSngAxialLoad);
    QV_RECORD_FIELD(float, sngRadialLoad, setSngRadialLoad);
    QV_RECORD_FIELD(float, sngI30Min, setSngI30Min);
    QV_RECORD_FIELD(float, sngNTaper, setSngNTaper);
    QV_RECORD_FIELD(float, sngBase, setSngBase);
    QV_RECORD_FIELD(float, sng1MinPower, setSng1MinPower);
    QV_RECORD_FIELD(float, sng30MinPower, setSng30MinPower);
    QV_RECORD_FIELD(QString, strInductanceUnits, setStrInductanceUnits);
    QV_RECORD_FIELD(float, sngInductance, setSngInductance);
    QV_RECORD_FIELD(bool, logCustomMode, setLogCustomMode);
    QV_RECORD_FIELD(std::int16_t, intPoleCount, setIntPoleCount);
    QV_RECORD_FIELD(float, sngRatedPower, setSngRatedPower);
    QV_RECORD_FIELD(float, sngIp6Step, setSngIp6Step);
    QV_RECORD_FIELD(float, sngKb6Step, setSngKb6Step);
    QV_RECORD_FIELD(float, sngKt6Step, setSngKt6Step);
    QV_RECORD_FIELD(float, sngIc6Step, setSngIc6Step);
    QV_RECORD_FIELD(float, sngTp6Step, setSngTp6Step);
    QV_RECORD_FIELD(float, sngTc6Step, setSngTc6Step);
    QV_RECORD_FIELD(QString, strMFrameType, setStrMFrameType);
    QV_RECORD_FIELD(QString, strIndStd, setStrIndStd);
    QV_RECORD_FIELD(float, sngTempRise, setSngTempRise);
    QV_RECORD_FIELD(QString, sngDampingUnits, setSngDampingUnits);
    QV_RECORD_FIELD(float, sngDamping, setSngDamping);
    QV_RECORD_FIELD(float, sngMWeight, setSngMWeight);
    QV_RECORD_FIELD(float, sngTCT, setSngTCT);
    QV_RECORD_FIELD(float, sngIf, setSngIf);
    QV_RECORD_FIELD(float, sngTempA, setSngTempA);
    QV_RECORD_FIELD(QString, strIPSTD, setStrIPSTD);
    QV_RECORD_FIELD(float, sngLeS, setSngLeS);
    QV_RECORD_FIELD(float, sngDiS, setSngDiS);
    QV_RECORD_FIELD(float, sngLeM, setSngLeM);
    QV_RECORD_FIELD(float, sngDIm, setSngDIm);
    QV_RECORD_FIELD(QString, sngMFrameType, setSngMFrameType);
    QV_RECORD_FIELD(float, sngHeatF, setSngHeatF);
    QV_RECORD_FIELD(float, sngRm, setSngRm);
    QV_RECORD_FIELD(QString, strMType, setStrMType);
    QV_RECORD_FIELD(float, sngJm, setSngJm);
    QV_RECORD_FIELD(float, sngNRated, setSngNRated);
    QV_RECORD_FIELD(float, sngKb, setSngKb);
    QV_RECORD_FIELD(float, sngKt, setSngKt);
    QV_RECORD_FIELD(float, sngIp, setSngIp);
    QV_RECORD_FIELD(float, sngIc, setSngIc);
    QV_RECORD_FIELD(float, sngPKw, setSngPKw);
    QV_RECORD_FIELD(float, sngPHp, setSngPHp);
    QV_RECORD_FIELD(float, sngTp, setSngTp);
    QV_RECORD_FIELD(float, sngTc, setSngTc);
    QV_RECORD_FIELD(float, sngNMax, setSngNMax);
    QV_RECORD_FIELD(QString, strMName, setStrMName);
    QV_RECORD_FIELD(std::int32_t, lngMotorID, setLngMotorID);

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
