#pragma once
// One point of a linear-motor speed-force curve, with the identifier of its row in a curve table.
#include "catalog/LinearCurvePoint.h"

#include <QString>
#include <cstdint>

class PerformanceCurvePoint : public LinearCurvePoint {
public:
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
