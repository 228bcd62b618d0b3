/*
 * Fills a motor record from a database row and answers the linear-motor interface from the loaded
 * fields. DataGet finds the row by motor number and leaves the reading to DataRead, which copies
 * the columns through a table of names and member pointers. The interface getters keep no state of
 * their own: six pass a field on, while Ic and L compute their result on each call, so they follow
 * the last load or a later setter.
 */
#include "catalog/Motor.h"

#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "common/units/ValueConvert.h"
#include "catalog/RecordColumns.h"
#include "catalog/RecordLookup.h"

namespace catalog {

// Fp, Kf and Ke take the fields loaded from sngTp, sngKt and sngKb, so the same columns serve the
// torque names and the force names. No unit is converted here, unlike in L.
float Motor::Fp() const { return tp(); }
float Motor::NMax() const { return nMax(); }
// This is also the divisor in Ic, so it must not be zero when Ic is asked: a sngTc of 100 and a
// sngKt of 25 give 4, whatever sngIc holds.
float Motor::Kf() const { return kt(); }
// Ip and ip differ only in case: the capital one is the override, the other reads the field.
// Calling Ip() in here would recurse without end.
float Motor::Ip() const { return ip(); }
float Motor::Ke() const { return kb(); }
float Motor::Rm() const { return rm(); }

// The continuous current from the continuous force and the force constant, not the stored sngIc.
float Motor::Ic() const { return CheckedMath::ToSingle(CheckedMath::Div(tc(), kt())); }

// The stored number means nothing without inductanceUnits, so set both together. The target code
// is padded with blanks to ten characters. Nothing is trapped here: a conversion error goes to the
// caller.
float Motor::L() const { return units::ValueConvert(inductance(), inductanceUnits(), QStringLiteral("mH        ")); }

bool Motor::DataGet(dao::Recordset &tblTmp)
{
    // The key is the motorID held at the time of the call, so set it first; the load then
    // overwrites it from lngMotorID. DataRead traps its own errors, so a failed load leaves the
    // lambda as false, not as an exception.
    return RecordLookup(
        tblTmp, QStringLiteral("MotorID"), motorID(), [&] { return DataRead(tblTmp); },
        QStringLiteral("DataGet in Motor"));
}

bool Motor::DataRead(dao::Recordset &tblDataTable)
{
    // A third value in an entry stands in for Null, so a Null lngMotorID gives -1. A column's
    // prefix does not tell the type of its field: sngDampingUnits and sngMFrameType go into text.
    // The compiler cannot check the names against the table.
    try {
        // A Null sngMFrameType reads as the number 0, which becomes the text "0".
        ReadRecordColumns<Motor>(tblDataTable, *this,
                                 {
                                     {"lngMotorID", &Motor::motorID_, -1},
                                     {"strMName", &Motor::mName_},
                                     {"sngNMax", &Motor::nMax_},
                                     {"sngTc", &Motor::tc_},
                                     {"sngTp", &Motor::tp_},
                                     {"sngPHp", &Motor::pHp_},
                                     {"sngPKw", &Motor::pKw_},
                                     {"sngIc", &Motor::ic_},
                                     {"sngIp", &Motor::ip_},
                                     {"sngKt", &Motor::kt_},
                                     {"sngKb", &Motor::kb_},
                                     {"sngNRated", &Motor::nRated_},
                                     {"sngJm", &Motor::jm_},
                                     {"strMType", &Motor::mType_},
                                     {"sngRm", &Motor::rm_},
                                     {"sngHeatF", &Motor::heatF_},
                                     {"sngMFrameType", &Motor::sngMFrameType_, 0},
                                     {"sngDIm", &Motor::dIm_},
                                     {"sngLeM", &Motor::leM_},
                                     {"sngDiS", &Motor::diS_},
                                     {"sngLeS", &Motor::leS_},
                                     {"strIPSTD", &Motor::ipstd_},
                                     {"sngTempA", &Motor::tempA_},
                                     {"sngTf", &Motor::tf_},
                                     {"sngTCT", &Motor::tct_},
                                     {"sngMWeight", &Motor::mWeight_},
                                     {"sngDamping", &Motor::damping_},
                                     {"sngDampingUnits", &Motor::dampingUnits_},
                                     {"sngTempRise", &Motor::tempRise_},
                                     {"strIndStd", &Motor::indStd_},
                                     {"strMFrameType", &Motor::strMFrameType_},
                                     {"sngTc6Step", &Motor::tc6Step_},
                                     {"sngTp6Step", &Motor::tp6Step_},
                                     {"sngIc6Step", &Motor::ic6Step_},
                                     {"sngKt6Step", &Motor::kt6Step_},
                                     {"sngKb6Step", &Motor::kb6Step_},
                                     {"sngIp6Step", &Motor::ip6Step_},
                                     {"sngRatedPower", &Motor::ratedPower_},
                                     {"intPoleCount", &Motor::poleCount_},
                                     {"logCustomMode", &Motor::customMode_},
                                     {"sngInductance", &Motor::inductance_},
                                     {"strInductanceUnits", &Motor::inductanceUnits_},
                                     {"sng30MinPower", &Motor::sng30MinPower_},
                                     {"sng1MinPower", &Motor::sng1MinPower_},
                                     {"sngNBase", &Motor::nBase_},
                                     {"sngNTaper", &Motor::nTaper_},
                                     {"sngI30Min", &Motor::i30Min_},
                                     {"sngRadialLoad", &Motor::radialLoad_},
                                     {"sngAxialLoad", &Motor::axialLoad_},
                                     {"strBearingLub", &Motor::bearingLub_},
                                     {"sngNoise", &Motor::noise_},
                                     {"strCoolingSys", &Motor::coolingSys_},
                                     {"sngACFanI", &Motor::acFanI_},
                                     {"sngAmbientTemp", &Motor::ambientTemp_},
                                     {"sngCoilMass", &Motor::coilMass_},
                                     {"sngCoilLength", &Motor::coilLength_},
                                     {"sngFAttract", &Motor::fAttract_},
                                     {"sngMotorConstant", &Motor::motorConstant_},
                                     {"sngMagnetWayMass", &Motor::magnetWayMass_},
                                     {"sngPolePitch", &Motor::polePitch_},
                                     {"sngHallSensorLength", &Motor::hallSensorLength_},
                                     {"strVibration", &Motor::vibration_},
                                 });
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("DataRead in Motor"));
        return false;
    }
}

} // namespace catalog
