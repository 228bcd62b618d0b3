#pragma once
// The in-memory record of one catalog drive (a row of Amps), with its continuous and peak current
// ratings. The record never writes to the database.
#include "catalog/RecordField.h"

#include <QString>
#include <cstdint>

namespace dao { class Recordset; }

class Amp {
public:
    float Ic() const { return sngDc(); } // continuous current rating
    float Ip() const { return sngDp(); } // peak current rating
    // Finds the row of lngAmpID through the index "AmpID" of tblTmp and loads it; the recordset's index
    // and current row are put back. False when there is no such row (without a report) or after an error.
    bool DataGet(dao::Recordset &tblTmp);
    // Loads the current row of tblDataTable; false after an error (the columns before the failing one
    // stay loaded, the others keep their values).
    bool DataRead(dao::Recordset &tblDataTable);

    QV_RECORD_FIELD(QString, strLineFreq, setStrLineFreq);
    QV_RECORD_FIELD(QString, strHumidity, setStrHumidity);
    QV_RECORD_FIELD(float, sngI30Min, setSngI30Min);
    QV_RECORD_FIELD(QString, strAmpType, setStrAmpType);
    QV_RECORD_FIELD(float, sngACFanI, setSngACFanI);
    QV_RECORD_FIELD(QString, strStorageTemp, setStrStorageTemp);
    QV_RECORD_FIELD(QString, strOpTemp, setStrOpTemp);
    QV_RECORD_FIELD(float, sngVBusMax, setSngVBusMax);
    QV_RECORD_FIELD(bool, logCustomMode, setLogCustomMode);
    QV_RECORD_FIELD(QString, strDriveType, setStrDriveType);
    QV_RECORD_FIELD(float, sngIntDiss, setSngIntDiss);
    QV_RECORD_FIELD(QString, strIndStd, setStrIndStd);
    QV_RECORD_FIELD(float, sngDCIn, setSngDCIn);
    QV_RECORD_FIELD(float, sngLineFreq, setSngLineFreq);
    QV_RECORD_FIELD(bool, logThreePhase, setLogThreePhase);
    QV_RECORD_FIELD(bool, logSinglePhase, setLogSinglePhase);
    QV_RECORD_FIELD(float, sngACIn, setSngACIn);
    QV_RECORD_FIELD(float, sngFormFactor, setSngFormFactor);
    QV_RECORD_FIELD(QString, strCommutType, setStrCommutType);
    QV_RECORD_FIELD(QString, strAt, setStrAt);
    QV_RECORD_FIELD(float, sngDd, setSngDd);
    QV_RECORD_FIELD(float, sngDw, setSngDw);
    QV_RECORD_FIELD(float, sngDh, setSngDh);
    QV_RECORD_FIELD(float, sngDVolt, setSngDVolt);
    QV_RECORD_FIELD(float, sngWam, setSngWam);
    QV_RECORD_FIELD(float, sngWae, setSngWae);
    QV_RECORD_FIELD(float, sngRegR, setSngRegR);
    QV_RECORD_FIELD(float, sngRegW, setSngRegW);
    QV_RECORD_FIELD(float, sngDpt, setSngDpt);
    QV_RECORD_FIELD(float, sngDp, setSngDp);
    QV_RECORD_FIELD(float, sngDc, setSngDc);
    QV_RECORD_FIELD(bool, logPI, setLogPI);
    QV_RECORD_FIELD(std::int32_t, lngAmpID, setLngAmpID);
    QV_RECORD_FIELD(QString, strAmpName, setStrAmpName);
};
