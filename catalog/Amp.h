#pragma once
// The in-memory record of one catalog drive (a row of Amps), with its continuous and peak current
// ratings. The record never writes to the database.
#include "catalog/RecordField.h"

#include <QString>

#include <cstdint>

namespace dao {
class Recordset;
}

namespace catalog {

class Amp {
public:
    float Ic() const { return dc(); } // continuous current rating
    float Ip() const { return dp(); } // peak current rating
    // Finds the row of lngAmpID through the index "AmpID" of tblTmp and loads it; the recordset's index
    // and current row are put back. False when there is no such row (without a report) or after an error.
    bool DataGet(dao::Recordset &tblTmp);
    // Loads the current row of tblDataTable; false after an error (the columns before the failing one
    // stay loaded, the others keep their values).
    bool DataRead(dao::Recordset &tblDataTable);

    QV_RECORD_FIELD(QString, strLineFreq, setStrLineFreq);
    QV_RECORD_FIELD(QString, humidity, setHumidity);
    QV_RECORD_FIELD(float, i30Min, setI30Min);
    QV_RECORD_FIELD(QString, ampType, setAmpType);
    QV_RECORD_FIELD(float, acFanI, setACFanI);
    QV_RECORD_FIELD(QString, storageTemp, setStorageTemp);
    QV_RECORD_FIELD(QString, opTemp, setOpTemp);
    QV_RECORD_FIELD(float, vBusMax, setVBusMax);
    QV_RECORD_FIELD(bool, customMode, setCustomMode);
    QV_RECORD_FIELD(QString, driveType, setDriveType);
    QV_RECORD_FIELD(float, sngIntDiss, setSngIntDiss);
    QV_RECORD_FIELD(QString, indStd, setIndStd);
    QV_RECORD_FIELD(float, dcIn, setDCIn);
    QV_RECORD_FIELD(float, sngLineFreq, setSngLineFreq);
    QV_RECORD_FIELD(bool, threePhase, setThreePhase);
    QV_RECORD_FIELD(bool, singlePhase, setSinglePhase);
    QV_RECORD_FIELD(float, acIn, setACIn);
    QV_RECORD_FIELD(float, formFactor, setFormFactor);
    QV_RECORD_FIELD(QString, commutType, setCommutType);
    QV_RECORD_FIELD(QString, at, setAt);
    QV_RECORD_FIELD(float, dd, setDd);
    QV_RECORD_FIELD(float, dw, setDw);
    QV_RECORD_FIELD(float, dh, setDh);
    QV_RECORD_FIELD(float, dVolt, setDVolt);
    QV_RECORD_FIELD(float, wam, setWam);
    QV_RECORD_FIELD(float, wae, setWae);
    QV_RECORD_FIELD(float, regR, setRegR);
    QV_RECORD_FIELD(float, regW, setRegW);
    QV_RECORD_FIELD(float, dpt, setDpt);
    QV_RECORD_FIELD(float, dp, setDp);
    QV_RECORD_FIELD(float, dc, setDc);
    QV_RECORD_FIELD(bool, pi, setPI);
    QV_RECORD_FIELD(std::int32_t, ampID, setAmpID);
    QV_RECORD_FIELD(QString, ampName, setAmpName);
};

} // namespace catalog
