#include "catalog/Amp.h"

#include "foundation/errors/ErrorReport.h"
#include "catalog/RecordColumns.h"
#include "catalog/RecordLookup.h"

bool Amp::DataGet(dao::Recordset &tblTmp)
{
    return RecordLookup(tblTmp, QStringLiteral("AmpID"), lngAmpID(), [&] { return DataRead(tblTmp); },
                        QStringLiteral("DataGet in Amp Class"));
}

bool Amp::DataRead(dao::Recordset &tblDataTable)
{
    try {
        ReadRecordColumns<Amp>(tblDataTable, *this, {
            {"strAmpName", &Amp::strAmpName_},
            {"lngAmpID", &Amp::lngAmpID_, -1},
            {"logPI", &Amp::logPI_},
            {"sngDc", &Amp::sngDc_},
            {"sngDp", &Amp::sngDp_},
            {"sngDpt", &Amp::sngDpt_},
            {"sngRegW", &Amp::sngRegW_},
            {"sngRegR", &Amp::sngRegR_},
            {"sngWae", &Amp::sngWae_},
            {"sngWam", &Amp::sngWam_},
            {"sngDVolt", &Amp::sngDVolt_},
            {"sngDh", &Amp::sngDh_},
            {"sngDw", &Amp::sngDw_},
            {"sngDd", &Amp::sngDd_},
            {"strAt", &Amp::strAt_},
            {"strCommutType", &Amp::strCommutType_},
            {"sngFormFactor", &Amp::sngFormFactor_},
            {"sngACIn", &Amp::sngACIn_},
            {"logSinglePhase", &Amp::logSinglePhase_},
            {"logThreePhase", &Amp::logThreePhase_},
            {"sngLineFreq", &Amp::sngLineFreq_},
            {"sngDCIn", &Amp::sngDCIn_},
            {"strIndStd", &Amp::strIndStd_},
            {"sngIntDiss", &Amp::sngIntDiss_},
            {"strDriveType", &Amp::strDriveType_},
            {"logCustomMode", &Amp::logCustomMode_},
            {"sngVBusMax", &Amp::sngVBusMax_},
            {"strOpTemp", &Amp::strOpTemp_},
            {"strStorageTemp", &Amp::strStorageTemp_},
            {"sngACFanI", &Amp::sngACFanI_},
            {"strAmpType", &Amp::strAmpType_},
            {"sngI30Min", &Amp::sngI30Min_},
            {"strHumidity", &Amp::strHumidity_},
            {"strLineFreq", &Amp::strLineFreq_},
        });
        return true;
    } catch (...) {
        mdlErrorHandling::ReportCurrentException(QStringLiteral("DataRead in Amp"));
        return false;
    }
}
