#pragma once
// One point of a linear-motor speed-force curve, with the identifier of its row in a curve table.
#include "catalog/LinearCurvePoint.h"

#include <QString>

#include <cstdint>

namespace catalog {

class PerformanceCurvePoint : public LinearCurvePoint {
public:
    // Seeks "=" PointID on the current index of tblTmp (an index on PointID); true when the row was found.
    bool MoveToPoint(dao::Recordset &tblTmp) override;
    // With add: adds a row for the point (the recordset does not move). Without: changes the row of
    // PointID, found through the index "PointID"; the recordset's index and row are put back. False when
    // no row has the PointID (nothing changed) or after an error.
    bool DataWrite(dao::Recordset &tblTmp, bool add = false) override;
    // Loads the current row; false without a report when the recordset stands on no row, false with a
    // report when a column is Null.
    bool DataRead(dao::Recordset &tblTmp) override;

    const QString &sngSpeedUnits() const { return speedUnits_; }
    void setSngSpeedUnits(const QString &value) { speedUnits_ = value; }
    const QString &sngTorqueUnits() const { return torqueUnits_; }
    void setSngTorqueUnits(const QString &value) { torqueUnits_ = value; }
    std::int32_t PointID() const override { return pointId_; }
    void setPointID(std::int32_t value) override { pointId_ = value; }
    float sngSpeed() const { return speed_; }
    void setSngSpeed(float value) { speed_ = value; }
    float sngTorque() const { return torque_; }
    void setSngTorque(float value) { torque_ = value; }
    std::int32_t SystemID() const { return systemId_; }
    void setSystemID(std::int32_t value) { systemId_ = value; }

private:
    float F() const override;
    float N() const override;

    QString speedUnits_;
    QString torqueUnits_;
    std::int32_t pointId_ = 0;
    float speed_ = 0.0f;
    float torque_ = 0.0f;
    std::int32_t systemId_ = 0;
};

} // namespace catalog
