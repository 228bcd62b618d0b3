#pragma once
// The in-memory record of one catalog drive (a row of Amps), with its continuous and peak current
// ratings. The record never writes to the database.
#include "catalog/RecordField.h"

#include <QString>
#include <cstdint>

class Amp {
public:
    float Ic() const { return sngDc(); } // continuous current rating
    float Ip() const { return sngDp(); } // peak current rating
    // DATA_ACCESS_MEMBERS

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
