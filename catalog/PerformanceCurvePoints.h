#pragma once
// The points of one linear-motor curve in order. Bound to a curve table by CurveType (0 continuous,
// 1 peak), it also loads, deletes and saves the stored points of SystemID.
#include "catalog/PerformanceCurvePoint.h"
#include "catalog/PointCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

class PerformanceCurvePoints {
public:
    using PointPtr = std::shared_ptr<PerformanceCurvePoint>;

    std::int32_t SystemID() const { return systemId_; }
    void setSystemID(std::int32_t value) { systemId_ = value; }
    const QString &StoredUnits() const { return storedUnits_; }
    void setStoredUnits(const QString &value) { storedUnits_ = value; }
    std::int32_t CurveType() const { return curveType_; }
    void setCurveType(std::int32_t value);

    // Appends the point (under key when it is not empty) and returns it; the caller's reference is emptied.
    const PointPtr &Add(PointPtr &objNewMember, const QString &key = QString());
    const PointPtr &Item(long long position) const { return points_.Item(position); }
    const PointPtr &Item(const QString &key) const { return points_.Item(key); }
    int Count() const { return points_.Count(); }
    void Remove(long long position) { points_.Remove(position); }
    void Remove(const QString &key) { points_.Remove(key); }
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

private:
    PointCollection<PerformanceCurvePoint> points_;
    std::int32_t systemId_ = 0;
    QString storedUnits_;
    std::int32_t curveType_ = 0;
};
