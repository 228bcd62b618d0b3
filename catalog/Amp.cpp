/*
 * Fills an Amp record from a drive row of a recordset. The caller sets the identifier first;
 * DataGet then hands RecordLookup the index name, that identifier and a callback. The callback is
 * DataRead, which copies the columns of the row the lookup has made current. DataRead can also be
 * called directly when the recordset already stands on the wanted row. An error while reading
 * columns is reported and turned into false instead of being passed on.
 */
#include "catalog/Amp.h"

#include "foundation/errors/ErrorReport.h"
#include "catalog/RecordColumns.h"
#include "catalog/RecordLookup.h"

namespace catalog {

bool Amp::DataGet(dao::Recordset &tblTmp)
{
    // The key is the ampID() held at the time of the call: after setAmpID(7) the lookup goes for
    // 7. The lambda captures tblTmp by reference, so DataRead reads from the same recordset that
    // the lookup positions.
    return RecordLookup(
        tblTmp, QStringLiteral("AmpID"), ampID(), [&] { return DataRead(tblTmp); },
        QStringLiteral("DataGet in Amp Class"));
}

bool Amp::DataRead(dao::Recordset &tblDataTable)
{
    try {
        // Each entry ties a column name to the member it fills. The compiler checks the member but
        // not the text, so a renamed column shows up only when a row is read. sngDc and sngDp
        // supply what Ic() and Ip() return; sngLineFreq and strLineFreq are separate columns with
        // a member each.
        ReadRecordColumns<Amp>(tblDataTable, *this,
                               {
                                   {"strAmpName", &Amp::ampName_},
                                   {"lngAmpID", &Amp::ampID_, -1},
                                   {"logPI", &Amp::pi_},
                                   {"sngDc", &Amp::dc_},
                                   {"sngDp", &Amp::dp_},
                                   {"sngDpt", &Amp::dpt_},
                                   {"sngRegW", &Amp::regW_},
                                   {"sngRegR", &Amp::regR_},
                                   {"sngWae", &Amp::wae_},
                                   {"sngWam", &Amp::wam_},
                                   {"sngDVolt", &Amp::dVolt_},
                                   {"sngDh", &Amp::dh_},
                                   {"sngDw", &Amp::dw_},
                                   {"sngDd", &Amp::dd_},
                                   {"strAt", &Amp::at_},
                                   {"strCommutType", &Amp::commutType_},
                                   {"sngFormFactor", &Amp::formFactor_},
                                   {"sngACIn", &Amp::acIn_},
                                   {"logSinglePhase", &Amp::singlePhase_},
                                   {"logThreePhase", &Amp::threePhase_},
                                   {"sngLineFreq", &Amp::sngLineFreq_},
                                   {"sngDCIn", &Amp::dcIn_},
                                   {"strIndStd", &Amp::indStd_},
                                   {"sngIntDiss", &Amp::sngIntDiss_},
                                   {"strDriveType", &Amp::driveType_},
                                   {"logCustomMode", &Amp::customMode_},
                                   {"sngVBusMax", &Amp::vBusMax_},
                                   {"strOpTemp", &Amp::opTemp_},
                                   {"strStorageTemp", &Amp::storageTemp_},
                                   {"sngACFanI", &Amp::acFanI_},
                                   {"strAmpType", &Amp::ampType_},
                                   {"sngI30Min", &Amp::i30Min_},
                                   {"strHumidity", &Amp::humidity_},
                                   {"strLineFreq", &Amp::strLineFreq_},
                               });
        return true;
    } catch (...) {
        // The report has to be made within the handler, while the exception is still the current
        // one.
        errors::ReportCurrentException(QStringLiteral("DataRead in Amp"));
        return false;
    }
}

} // namespace catalog
