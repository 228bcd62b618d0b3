#pragma once
// The points of one linear-motor curve in order. Bound to a curve table by CurveType (0 continuous,
// 1 peak), it also loads, deletes and saves the stored points of SystemID.
#include "catalog/PerformanceCurvePoint.h"
#include "catalog/PointCollection.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace dao {
class Recordset;
}

namespace catalog {

class PerformanceCurvePoints {
public:
    using PointPtr = std::shared_ptr<PerformanceCurvePoint>;

    std::int32_t SystemID() const { return systemId_; }
    void setSystemID(std::int32_t value) { systemId_ = value; }
    const QString &StoredUnits() const { return storedUnits_; }
    void setStoredUnits(const QString &value) { storedUnits_ = value; }
    std::int32_t CurveType() const { return curveType_; }
    // 0 binds the points to the shared ContinuousCurves recordset, 1 to PeakCurves; any other value is
    // stored and leaves the binding as it was.
    void setCurveType(std::int32_t value);

    // Replaces the points by the stored rows of SystemID in tblTmp (found through the index "SystemID");
    // the recordset's index and row are put back. False when a row cannot be read.
    bool DataGet(dao::Recordset &tblTmp);
    // Deletes the stored rows of SystemID from the bound recordset; the points in memory stay.
    bool DataDelete();
    // Replaces the stored rows of SystemID in the bound recordset by the points, in one transaction:
    // after any failed write nothing is changed and the result is false.
    bool DataSave();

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
    enum class Binding { None, Continuous, Peak };
    Binding binding_ = Binding::None;

    // The bound shared recordset, looked up at each use (the shared recordsets are replaced when the
    // databases are opened again).
    dao::Recordset &Bound() const;
    bool DeleteStoredRows(dao::Recordset &rs);
    // Deletes the stored rows of this curve and, when asked, writes the points in their place: all or nothing.
    bool ReplaceStoredRows(const QString &procedure, bool writePoints);
};

} // namespace catalog
