#pragma once
// The performance curve of one catalog system: an ordered list of speed-torque (or speed-force)
// points. It sorts, interpolates, thins, derates, compares, plots, loads and writes the curve.
// Every operation traps its own errors and reports them under its own name; the collection members
// Add, Item, Count, Remove and the enumeration raise to the caller.
#include "catalog/PointCollection.h"
#include "catalog/SpeedTorquePoint.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace dao {
class Recordset;
}

namespace catalog {

class CurveChart;

class PerfCurve {
public:
    using PointPtr = std::shared_ptr<SpeedTorquePoint>;

    // Removes repeated and collinear points of a speed-force curve (compared in mm/s and N).
    bool ClearDuplicates();
    // Torque (or force) at searchSpeed, interpolated linearly; 0 outside the curve.
    // The points must be in ascending speed.
    float TorqueFromSpeed(float searchSpeed, const QString &speedUnits, const QString &torqueUnits);
    // Orders the points by ascending stored speed (no unit conversion); equal speeds keep their order.
    bool Sort();
    float MaxForceOrTorque(const QString &units);
    float MaxSpeed(const QString &units);
    // Multiplies every stored torque by derating.
    bool Derate(float derating);

    std::int32_t SetNumber() const { return setNumber_; }
    void setSetNumber(std::int32_t value) { setNumber_ = value; }

    // Plots the curve as data set SetNumber; speed on X unless speedAsX is false.
    bool GraphCurve(const QString &speedUnits, const QString &tqFUnits, bool speedAsX, CurveChart &ctlGraph);

    // Replaces the stored rows of SystemID in the curve table tblTemp by the points, each row under its
    // point's own SystemID, in one transaction: after a failure the stored curve is as it was and the
    // result is false. The recordset keeps its index and is left on the last row added.
    bool DataWrite(dao::Recordset &tblTemp);
    // Replaces the points by the stored rows of SystemID, found by a seek on the current index of
    // tmpTable (the curve tables' shared recordsets have the index "SystemID"), in index order.
    bool PopulateFromSystemID(dao::Recordset &tmpTable);

    bool CurveIsSame(const PerfCurve &tmpCurve);

    std::int32_t SystemID() const { return systemId_; }
    // Also stamps the identifier on every point now in the curve.
    void setSystemID(std::int32_t value);

    bool Clear();
    const PointPtr &Add(PointPtr tmpCurvePt, const QString &key = QString());
    const PointPtr &Item(long long position) const { return points_.Item(position); }
    const PointPtr &Item(const QString &key) const { return points_.Item(key); }
    int Count() const { return points_.Count(); }
    void Remove(long long position) { points_.Remove(position); }
    void Remove(const QString &key) { points_.Remove(key); }
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

private:
    PointCollection<SpeedTorquePoint> points_;
    std::int32_t systemId_ = 0;
    std::int32_t setNumber_ = 0;
};

} // namespace catalog
