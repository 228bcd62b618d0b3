#pragma once
// One point of a catalog performance curve: a speed and a torque (or force), each with its unit code,
// and the catalog system it belongs to. Rows of the curve tables carry the same five values.
#include <QString>

#include <cstdint>

namespace dao {
class Recordset;
}

namespace catalog {

class SpeedTorquePoint {
public:
    float sngSpeed() const { return speed_; }
    void setSngSpeed(float value) { speed_ = value; }
    const QString &sngSpeedUnits() const { return speedUnits_; }
    void setSngSpeedUnits(const QString &value) { speedUnits_ = value; }
    float sngTorque() const { return torque_; }
    void setSngTorque(float value) { torque_ = value; }
    const QString &sngTorqueUnits() const { return torqueUnits_; }
    void setSngTorqueUnits(const QString &value) { torqueUnits_ = value; }
    std::int32_t SystemID() const { return systemId_; }
    void setSystemID(std::int32_t value) { systemId_ = value; }

    // Copies the five values into tmpCurve.
    bool CopyTo(SpeedTorquePoint &tmpCurve) const;
    // Exchanges the five values of the two points; the objects keep their places in any collection.
    bool Swap(SpeedTorquePoint &tmpCurve);
    // Changes the current row of tblTemp to this point and keeps it current; false, writing nothing, when
    // the recordset stands on no row.
    bool DataWrite(dao::Recordset &tblTemp);
    // Adds a row for this point to tblTemp and makes it the current row.
    bool DataInsert(dao::Recordset &tblTemp);
    // Loads the current row of tblTemp; a Null in any of the five columns fails the read.
    bool DataRead(dao::Recordset &tblTemp);
    // Sets the five columns of the row being added or edited; the caller starts and ends the edit.
    bool WriteToRecordset(dao::Recordset &tblTemp) const;
    // Exactly equal values and identical unit texts (case and trailing blanks count).
    bool PointIsSame(const SpeedTorquePoint &tmpPoint) const;

private:
    void SetColumns(dao::Recordset &tblTemp) const;
    // Writes the point into the current row (or a new row), positioned on it afterwards; reports under procedure.
    bool StoreRow(dao::Recordset &tblTemp, bool asNewRow, const QString &procedure);

    float speed_ = 0.0f;
    QString speedUnits_;
    float torque_ = 0.0f;
    QString torqueUnits_;
    std::int32_t systemId_ = 0;
};

} // namespace catalog
