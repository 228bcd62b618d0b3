#include "catalog/Motor.h"

#include "foundation/errors/ErrorReport.h"
#include "catalog/RecordColumns.h"
#include "catalog/RecordLookup.h"
#include "foundation/errors/CheckedMath.h"
#include "common/units/ValueConvert.h"

float Motor::Fp() const { return sngTp(); }
float Motor::NMax() const { return sngNMax(); }
float Motor::Kf() const { return sngKt(); }
float Motor::Ip() const { return sngIp(); }
float Motor::Ke() const { return sngKb(); }
float Motor::Rm() const { return sngRm(); }

// The continuous current from the continuous force and the force constant, not the stored sngIc.
float Motor::Ic() const
{
    return CheckedMath::ToSingle(CheckedMath::Div(sngTc(), sngKt()));
}

float Motor::L() const
{
    return Units::ValueConvert(sngInductance(), strInductanceUnits(), QStringLiteral("mH        "));
}

bool Motor::DataGet(dao::Recordset &tblTmp)
{
    return RecordLookup(tblTmp, QStringLiteral("MotorID"), lngMotorID(), [&] { return DataRead(tblTmp); },
                        QStringLiteral("DataGet in Motor"));
}

bool Motor::DataRead(dao::Recordset &tblDataTable)
{
    try {
        // A Null sngMFrameType reads as the number 0, which becomes the text "0".
        ReadRecordColumns<Motor>(tblDataTable, *this, {
            {"lngMotorID", &Motor::lngMotorID_, -1},
            {"strMName", &Motor::strMName_},
            {"sngNMax", &Motor::sngNMax_},
            {"sngTc", &Motor::sngTc_},
            {"sngTp", &Motor::sngTp_},
            {"sngPHp", &Motor::sngPHp_},
            {"sngPKw", &Motor::sngPKw_},
            {"sngIc", &Motor::sngIc_},
            {"sngIp", &Motor::sngIp_},
            {"sngKt", &Motor::sngKt_},
            {"sngKb", &Motor::sngKb_},
            {"sngNRated", &Motor::sngNRated_},
            {"sngJm", &Motor::sngJm_},
            {"strMType", &Motor::strMType_},
            {"sngRm", &Motor::sngRm_},
            {"sngHeatF", &Motor::sngHeatF_},
            {"sngMFrameType", &Motor::sngMFrameType_, 0},
            {"sngDIm", &Motor::sngDIm_},
            {"sngLeM", &Motor::sngLeM_},
            {"sngDiS", &Motor::sngDiS_},
            {"sngLeS", &Motor::sngLeS_},
            {"strIPSTD", &Motor::strIPSTD_},
            {"sngTempA", &Motor::sngTempA_},
            {"sngTf", &Motor::sngTf_},
            {"sngTCT", &Motor::sngTCT_},
            {"sngMWeight", &Motor::sngMWeight_},
            {"sngDamping", &Motor::sngDamping_},
            {"sngDampingUnits", &Motor::sngDampingUnits_},
            {"sngTempRise", &Motor::sngTempRise_},
            {"strIndStd", &Motor::strIndStd_},
            {"strMFrameType", &Motor::strMFrameType_},
            {"sngTc6Step", &Motor::sngTc6Step_},
            {"sngTp6Step", &Motor::sngTp6Step_},
            {"sngIc6Step", &Motor::sngIc6Step_},
            {"sngKt6Step", &Motor::sngKt6Step_},
            {"sngKb6Step", &Motor::sngKb6Step_},
            {"sngIp6Step", &Motor::sngIp6Step_},
            {"sngRatedPower", &Motor::sngRatedPower_},
            {"intPoleCount", &Motor::intPoleCount_},
            {"logCustomMode", &Motor::logCustomMode_},
            {"sngInductance", &Motor::sngInductance_},
            {"strInductanceUnits", &Motor::strInductanceUnits_},
            {"sng30MinPower", &Motor::sng30MinPower_},
            {"sng1MinPower", &Motor::sng1MinPower_},
            {"sngNBase", &Motor::sngNBase_},
            {"sngNTaper", &Motor::sngNTaper_},
            {"sngI30Min", &Motor::sngI30Min_},
            {"sngRadialLoad", &Motor::sngRadialLoad_},
            {"sngAxialLoad", &Motor::sngAxialLoad_},
            {"strBearingLub", &Motor::strBearingLub_},
            {"sngNoise", &Motor::sngNoise_},
            {"strCoolingSys", &Motor::strCoolingSys_},
            {"sngACFanI", &Motor::sngACFanI_},
            {"sngAmbientTemp", &Motor::sngAmbientTemp_},
            {"sngCoilMass", &Motor::sngCoilMass_},
            {"sngCoilLength", &Motor::sngCoilLength_},
            {"sngFAttract", &Motor::sngFAttract_},
            {"sngMotorConstant", &Motor::sngMotorConstant_},
            {"sngMagnetWayMass", &Motor::sngMagnetWayMass_},
            {"sngPolePitch", &Motor::sngPolePitch_},
            {"sngHallSensorLength", &Motor::sngHallSensorLength_},
            {"strVibration", &Motor::strVibration_},
        });
        return true;
    } catch (...) {
        mdlErrorHandling::ReportCurrentException(QStringLiteral("DataRead in Motor"));
        return false;
    }
}
