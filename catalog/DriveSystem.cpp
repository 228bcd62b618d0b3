/*
 * Loads a system row and then the motor and drive it refers to. DataGet finds the row by the
 * identifier the record holds and lets DataRead copy it. DataRead takes the row's columns first,
 * because MotorID and AmpID come from them, and then builds a fresh Motor and Amp, which look
 * themselves up in the recordsets shared through Databases(). The result speaks for the system row
 * alone: a failed motor or drive lookup does not turn it into false.
 */
#include "catalog/DriveSystem.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "database/Databases.h"
#include "catalog/Amp.h"
#include "catalog/Motor.h"
#include "catalog/RecordColumns.h"
#include "catalog/RecordLookup.h"

namespace catalog {

namespace {

// Looks a record up in a shared recordset; a recordset that is not open is reported like any error of
// the record's own lookup.
template <class Record>
void LoadFromShared(Record &record, const std::unique_ptr<dao::Recordset> &shared, const QString &procedure)
{
    // The recordset is only borrowed: the unique_ptr is passed by reference and ownership stays
    // with Databases(). The result of DataGet is dropped, so a record that was not found simply
    // keeps what it held before the call.
    if (shared) {
        record.DataGet(*shared);
        return;
    }
    errors::ErrorReport(ErrorNumbers::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"),
                        procedure);
}

} // namespace

DriveSystem::DriveSystem() = default;
DriveSystem::~DriveSystem() = default;

bool DriveSystem::DataGet(dao::Recordset &tblTmp)
{
    // SystemID() is read when the call is made, so the caller must set it first; after
    // setSystemID(25) the lookup goes for 25. The callback runs the whole of DataRead, so the
    // motor and drive lookups take place inside this one, before RecordLookup returns.
    return RecordLookup(
        tblTmp, QStringLiteral("Primary"), SystemID(), [&] { return DataRead(tblTmp); },
        QStringLiteral("DataGet in DriveSystem Class"));
}

bool DriveSystem::DataRead(dao::Recordset &tblDataTable)
{
    try {
        // Column names are matched by text at run time, while the member pointers are checked by
        // the compiler. Names that differ only in their prefix are separate columns: sngMarratSvTp
        // fills a float and logMarratSvTp a bool. A new stored figure needs both a field in the
        // header and an entry here, otherwise it keeps its initial value after a load.
        ReadRecordColumns<DriveSystem>(tblDataTable, *this,
                                       {
                                           {"MotorID", &DriveSystem::MotorID_, -1},
                                           {"AmpID", &DriveSystem::AmpID_, -1},
                                           {"SystemName", &DriveSystem::SystemName_},
                                           {"SystemID", &DriveSystem::SystemID_, -1},
                                           {"SystemType", &DriveSystem::SystemType_},
                                           {"sngRatioTp", &DriveSystem::ratioTp_},
                                           {"sngMarratSvTp", &DriveSystem::sngMarratSvTp_},
                                           {"sngRatioTc", &DriveSystem::ratioTc_},
                                           {"sngMarratSvTc", &DriveSystem::sngMarratSvTc_},
                                           {"sngRatioN", &DriveSystem::ratioN_},
                                           {"sngMarratSvN", &DriveSystem::sngMarratSvN_},
                                           {"sngRatioJ", &DriveSystem::ratioJ_},
                                           {"sngMarratSvJ", &DriveSystem::sngMarratSvJ_},
                                           {"logMarratSvTp", &DriveSystem::logMarratSvTp_},
                                           {"logMarratSvTc", &DriveSystem::logMarratSvTc_},
                                           {"logMarratSvN", &DriveSystem::logMarratSvN_},
                                           {"logMarratSvJ", &DriveSystem::logMarratSvJ_},
                                           {"sngPeakTorqueRequired", &DriveSystem::peakTorqueRequired_},
                                           {"sngPeakSpeedRequired", &DriveSystem::peakSpeedRequired_},
                                           {"sngContinuousTorqueRequired", &DriveSystem::continuousTorqueRequired_},
                                           {"sngContinuousSpeedRequired", &DriveSystem::continuousSpeedRequired_},
                                           {"sngRatioPower", &DriveSystem::ratioPower_},
                                           {"sngPowerRequired", &DriveSystem::powerRequired_},
                                           {"sngWattsProfile", &DriveSystem::wattsProfile_},
                                           {"sngWattsRegenProfile", &DriveSystem::wattsRegenProfile_},
                                           {"sngJoulesNegMaxProfile", &DriveSystem::joulesNegMaxProfile_},
                                           {"sngMarginPc", &DriveSystem::marginPc_},
                                           {"sngMargin50Pc", &DriveSystem::margin50Pc_},
                                           {"sngMarginN", &DriveSystem::marginN_},
                                           {"sngMaxForceReqd", &DriveSystem::maxForceReqd_},
                                           {"sngPeakPowerReqd", &DriveSystem::peakPowerReqd_},
                                           {"sngJoulesSegNegSys", &DriveSystem::joulesSegNegSys_},
                                           {"sngTotalProfileTime", &DriveSystem::totalProfileTime_},
                                           {"sngNMaxAtMaxNegSeg", &DriveSystem::nMaxAtMaxNegSeg_},
                                           {"sngTpAtMaxNegSeg", &DriveSystem::tpAtMaxNegSeg_},
                                           {"sngNcRange", &DriveSystem::ncRange_},
                                           {"sngN30Range", &DriveSystem::n30Range_},
                                           {"logValidAmpFoldback", &DriveSystem::validAmpFoldback_},
                                           {"sngMaxSpeedReqd", &DriveSystem::maxSpeedReqd_},
                                           {"sngMaxSpeedForceReqd", &DriveSystem::maxSpeedForceReqd_},
                                           {"sngTAtNMax", &DriveSystem::tAtNMax_},
                                           {"sngNMax", &DriveSystem::nMax_},
                                       });
    } catch (...) {
        // Returning here leaves motor_ and amp_ alone, though columns read before the error may
        // already have changed. After false, the figures and the motor and drive can therefore
        // belong to different rows.
        errors::ReportCurrentException(QStringLiteral("DataRead in DriveSystem"));
        return false;
    }
    // The lookups report their own failures; a motor or drive that is not found is no failure here.
    motor_ = std::make_shared<Motor>();
    // DataGet takes no identifier of its own, so the new record must be given one before the
    // lookup. MotorID() already holds the value of the row just read.
    motor_->setMotorID(MotorID());
    LoadFromShared(*motor_, Databases().tblMotors, QStringLiteral("DataGet in Motor"));
    amp_ = std::make_shared<Amp>();
    // With an AmpID of 7, Amp::DataGet seeks 7 in the index "AmpID". If no row matches, the new
    // object keeps the 7 and its other fields stay as constructed, so nothing of the previous
    // drive shows through.
    amp_->setAmpID(AmpID());
    // This procedure text is used only when tblAmps is not there. It equals the one Amp::DataGet
    // passes to its own lookup, so both cases are reported under the same name.
    LoadFromShared(*amp_, Databases().tblAmps, QStringLiteral("DataGet in Amp Class"));
    // True means that the system row was read. A caller that depends on the motor or drive data
    // has to check those records itself.
    return true;
}

} // namespace catalog
