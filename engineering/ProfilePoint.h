#pragma once
// One point of a duviri profile: the state at the end of a segment, every quantity held as entered
// with the unit code it was entered in. Nothing is converted inside the point.
#include <QString>

#include <cstdint>

namespace dao {
class Recordset;
}

namespace engineering {

class ProfilePoint {
public:
    float Speed() const { return c_.speed; }
    void setSpeed(float v) { c_.speed = v; }
    float Time() const { return c_.time; }
    void setTime(float v) { c_.time = v; }
    const QString &SpeedUnits() const { return c_.speedUnits; }
    void setSpeedUnits(const QString &v) { c_.speedUnits = v; }
    const QString &TimeUnits() const { return c_.timeUnits; }
    void setTimeUnits(const QString &v) { c_.timeUnits = v; }
    float Displacement() const { return c_.dispL; }
    void setDisplacement(float v) { c_.dispL = v; }
    const QString &DisplacementUnits() const { return c_.dispLUnits; }
    void setDisplacementUnits(const QString &v) { c_.dispLUnits = v; }
    float Acceleration() const { return c_.al; }
    void setAcceleration(float v) { c_.al = v; }
    const QString &AccelerationUnits() const { return c_.alUnits; }
    void setAccelerationUnits(const QString &v) { c_.alUnits = v; }
    bool EndSpeedGiven() const { return c_.endSpeed; }
    void setEndSpeedGiven(bool v) { c_.endSpeed = v; }
    bool DisplacementGiven() const { return c_.displacement; }
    void setDisplacementGiven(bool v) { c_.displacement = v; }
    bool TimeGiven() const { return c_.timeGiven; }
    void setTimeGiven(bool v) { c_.timeGiven = v; }
    bool AccelerationGiven() const { return c_.accel; }
    void setAccelerationGiven(bool v) { c_.accel = v; }
    bool LoadTorqueRequired() const { return c_.loadTorqueRequired; }
    void setLoadTorqueRequired(bool v) { c_.loadTorqueRequired = v; }
    float TorqueRequired() const { return c_.tqRequired; }
    void setTorqueRequired(float v) { c_.tqRequired = v; }
    const QString &TorqueRequiredUnits() const { return c_.tqRequiredUnits; }
    void setTorqueRequiredUnits(const QString &v) { c_.tqRequiredUnits = v; }
    std::int32_t ProfileID() const { return profileId_; }
    void setProfileID(std::int32_t v) { profileId_ = v; }
    float LoadTorqueValue() const { return c_.loadTorqueValue; }
    void setLoadTorqueValue(float v) { c_.loadTorqueValue = v; }
    const QString &LoadTorqueValueUnits() const { return c_.loadTorqueValueUnits; }
    void setLoadTorqueValueUnits(const QString &v) { c_.loadTorqueValueUnits = v; }

    // Copies every field of the other point, ProfileID included.
    bool CopyFrom(const ProfilePoint &other);

    // Exchanges every field but ProfileID with the other point; cannot fail half-way.
    bool Swap(ProfilePoint &other) noexcept;

    // Reads the current row of a ProfilePoints recordset (the recordset does not move). Each figure keeps its
    // unit as stored (row_values::Figure): one stored without a unit keeps none, and the conversion that needs it
    // tells so. A Null load takes defaultLoad in defaultLoadUnits (the mechanism's), and a segment without load
    // reads load 0. Failures are reported under "DataRead" and give false.
    bool DataRead(dao::Recordset &table, float defaultLoad, const QString &defaultLoadUnits);

    // Adds one row holding this point under its own ProfileID. Failures are reported under
    // "DataWrite", give false and leave no row.
    bool DataWrite(dao::Recordset &table) const;

private:
    // Every field but ProfileID, which Swap leaves with its point.
    struct Contents {
        float speed = 0.0f;
        float time = 0.0f;
        QString speedUnits;
        QString timeUnits;
        float dispL = 0.0f;
        QString dispLUnits;
        float al = 0.0f;
        QString alUnits;
        bool endSpeed = false;
        bool displacement = false;
        bool timeGiven = false;
        bool accel = false;
        bool loadTorqueRequired = false;
        float tqRequired = 0.0f;
        QString tqRequiredUnits;
        float loadTorqueValue = 0.0f;
        QString loadTorqueValueUnits;
    };
    Contents c_;
    std::int32_t profileId_ = 0;
};

} // namespace engineering
