#include "catalog/DriveSystem.h"

#include "catalog/Amp.h"
#include "foundation/errors/ErrorReport.h"
#include "catalog/Motor.h"
#include "catalog/RecordColumns.h"
#include "catalog/RecordLookup.h"
#include "foundation/errors/AppError.h"
#include "database/Databases.h"

namespace {

// Looks a record up in a shared recordset; a recordset that is not open is reported like any error of
// the record's own lookup.
template <class Record>
void LoadFromShared(Record &record, const std::unique_ptr<dao::Recordset> &shared, const QString &procedure)
{
    if (shared) {
        record.DataGet(*shared);
        return;
    }
    mdlErrorHandling::ErrorReport(ErrorNumbers::ObjectNotSet,
                                 QStringLiteral("Object variable or With block variable not set"), procedure);
}

} // namespace

DriveSystem::DriveSystem() = default;
DriveSystem::~DriveSystem() = default;

bool DriveSystem::DataGet(dao::Recordset &tblTmp)
{
    return RecordLookup(tblTmp, QStringLiteral("Primary"), SystemID(), [&] { return DataRead(tblTmp); },
                        QStringLiteral("DataGet in DriveSystem Class"));
}

bool DriveSystem::DataRead(dao::Recordset &tblDataTable)
{
    try {
        ReadRecordColumns<DriveSystem>(tblDataTable, *this, {
            {"MotorID", &DriveSystem::MotorID_, -1},
            {"AmpID", &DriveSystem::AmpID_, -1},
            {"SystemName", &DriveSystem::SystemName_},
            {"SystemID", &DriveSystem::SystemID_, -1},
            {"SystemType", &DriveSystem::SystemType_},
            {"sngRatioTp", &DriveSystem::sngRatioTp_},
            {"sngMarratSvTp", &DriveSystem::sngMarratSvTp_},
            {"sngRatioTc", &DriveSystem::sngRatioTc_},
            {"sngMarratSvTc", &DriveSystem::sngMarratSvTc_},
            {"sngRatioN", &DriveSystem::sngRatioN_},
            {"sngMarratSvN", &DriveSystem::sngMarratSvN_},
            {"sngRatioJ", &DriveSystem::sngRatioJ_},
            {"sngMarratSvJ", &DriveSystem::sngMarratSvJ_},
            {"logMarratSvTp", &DriveSystem::logMarratSvTp_},
            {"logMarratSvTc", &DriveSystem::logMarratSvTc_},
            {"logMarratSvN", &DriveSystem::logMarratSvN_},
            {"logMarratSvJ", &DriveSystem::logMarratSvJ_},
            {"sngPeakTorqueRequired", &DriveSystem::sngPeakTorqueRequired_},
            {"sngPeakSpeedRequired", &DriveSystem::sngPeakSpeedRequired_},
            {"sngContinuousTorqueRequired", &DriveSystem::sngContinuousTorqueRequired_},
            {"sngContinuousSpeedRequired", &DriveSystem::sngContinuousSpeedRequired_},
            {"sngRatioPower", &DriveSystem::sngRatioPower_},
            {"sngPowerRequired", &DriveSystem::sngPowerRequired_},
            {"sngWattsProfile", &DriveSystem::sngWattsProfile_},
            {"sngWattsRegenProfile", &DriveSystem::sngWattsRegenProfile_},
            {"sngJoulesNegMaxProfile", &DriveSystem::sngJoulesNegMaxProfile_},
            {"sngMarginPc", &DriveSystem::sngMarginPc_},
            {"sngMargin50Pc", &DriveSystem::sngMargin50Pc_},
            {"sngMarginN", &DriveSystem::sngMarginN_},
            {"sngMaxForceReqd", &DriveSystem::sngMaxForceReqd_},
            {"sngPeakPowerReqd", &DriveSystem::sngPeakPowerReqd_},
            {"sngJoulesSegNegSys", &DriveSystem::sngJoulesSegNegSys_},
            {"sngTotalProfileTime", &DriveSystem::sngTotalProfileTime_},
            {"sngNMaxAtMaxNegSeg", &DriveSystem::sngNMaxAtMaxNegSeg_},
            {"sngTpAtMaxNegSeg", &DriveSystem::sngTpAtMaxNegSeg_},
            {"sngNcRange", &DriveSystem::sngNcRange_},
            {"sngN30Range", &DriveSystem::sngN30Range_},
            {"logValidAmpFoldback", &DriveSystem::logValidAmpFoldback_},
            {"sngMaxSpeedReqd", &DriveSystem::sngMaxSpeedReqd_},
            {"sngMaxSpeedForceReqd", &DriveSystem::sngMaxSpeedForceReqd_},
            {"sngTAtNMax", &DriveSystem::sngTAtNMax_},
            {"sngNMax", &DriveSystem::sngNMax_},
        });
    } catch (...) {
        mdlErrorHandling::ReportCurrentException(QStringLiteral("DataRead in DriveSystem"));
        return false;
    }
    // The lookups report their own failures; a motor or drive that is not found is no failure here.
    motor_ = std::make_shared<Motor>();
    motor_->setLngMotorID(MotorID());
    LoadFromShared(*motor_, Databases().tblMotors, QStringLiteral("DataGet in Motor"));
    amp_ = std::make_shared<Amp>();
    amp_->setLngAmpID(AmpID());
    LoadFromShared(*amp_, Databases().tblAmps, QStringLiteral("DataGet in Amp Class"));
    return true;
}
