#pragma once
// The points of one duviri profile in time order, their storage in the ProfilePoints table and the
// profile's figures: total and dwell time, duty cycle, cycles, cycle-rate factor and mean motor speed.
// Figures are computed afresh from the points on every read. Members that trap their errors report them
// under their own name and return false, 0 (q: 1.0); Add, Item, Count and Remove raise to the caller.
#include "engineering/ProfilePoint.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace engineering {

class ProfilePoints {
public:
    using PointPtr = std::shared_ptr<ProfilePoint>;

    // Writing keeps the value until the next read; reading computes the duty cycle (percent of the
    // profile time spent moving), keeps it and returns it. A profile time of 0 is reported, gives 0
    // and keeps the former value.
    float DutyCycle();
    // The duty cycle of a profile that has a time; 0, with nothing reported, for one without points or time
    // (for callers that show the duty of whatever profile the mechanism has).
    float DutyCycleIfTimed();
    void setDutyCycle(float value) { dutyCycle_ = value; }

    float TotalDwellTime() const;   // s at rest: segments whose two ends have speed 0
    float TotalProfileTime() const; // s, the last point's time
    std::int32_t CyclesPerProfile() const;
    std::int32_t CyclesPerHour() const;
    float q() const;         // cycle-rate factor
    float MeanSpeed() const; // rpm on the motor side of both reducers

    // Inputs of MeanSpeed: how the points' speeds reach the motor.
    float Gr1() const { return gr1_; }
    void setGr1(float v) { gr1_ = v; }
    float Gr2() const { return gr2_; }
    void setGr2(float v) { gr2_ = v; }
    bool Rotary() const { return rotary_; }
    void setRotary(bool v) { rotary_ = v; }
    float Lead() const { return lead_; } // mm/rev
    void setLead(float v) { lead_ = v; }

    std::int32_t ParentID() const { return parentId_; }
    void setParentID(std::int32_t v) { parentId_ = v; }

    // Loads the rows of ParentID from a recordset on ProfilePoints whose current index is ProfileID,
    // with the mechanism's thrust load as the default load; then sorts.
    bool Populate(dao::Recordset &table, float defaultTorqueValue, const QString &defaultTorqueValueUnits);

    // Deletes the stored rows of ParentID; the collection is not touched.
    bool PointsClear(dao::Recordset &table);

    // Replaces the stored rows of ParentID in the shared tblProfilePoints by the points, sorted, in one
    // transaction: on any failure nothing is changed and false is returned. Each row is written under
    // its point's own ProfileID; callers keep those equal to ParentID.
    bool Save();
    // The same on a given database and its ProfilePoints recordset.
    bool SaveTo(dao::Database &database, dao::Recordset &table);

    // Stable exchange sort by time in seconds; the points' objects and ProfileIDs keep their positions.
    bool Sort();

    // The collection. Positions count from 1.
    bool Clear();
    PointPtr Add(PointPtr point, const QString &key = QString());
    PointPtr Item(int position) const;
    PointPtr Item(const QString &key) const;
    int Count() const { return static_cast<int>(points_.size()); }
    void Remove(int position);
    void Remove(const QString &key);

    struct Entry {
        PointPtr point;
        QString key;
    };
    using const_iterator = std::vector<Entry>::const_iterator;
    const_iterator begin() const { return points_.begin(); }
    const_iterator end() const { return points_.end(); }

private:
    float TimeInSeconds(const ProfilePoint &point) const;
    // The body of Sort: a time that cannot be converted to seconds raises.
    void SortByTime();
    // Stands the table on the first row of ParentID; false when there is none.
    bool SeekOwnRows(dao::Recordset &table) const;
    // True while the table stands on a row of ParentID.
    bool OnOwnRow(dao::Recordset &table) const;
    float ComputeTotalProfileTime() const;
    float ComputeTotalDwellTime() const;
    std::int32_t ComputeCyclesPerHour() const;
    std::size_t IndexOf(const QString &key) const;
    std::size_t IndexOf(int position) const;

    std::vector<Entry> points_;
    std::int32_t parentId_ = 0;
    float lead_ = 0.0f;
    bool rotary_ = false;
    float gr1_ = 0.0f;
    float gr2_ = 0.0f;
    float dutyCycle_ = 0.0f;
};

} // namespace engineering
