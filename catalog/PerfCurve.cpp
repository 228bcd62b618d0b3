/*
 * Keeps a curve as a list of points counted from 1 and works on it in place. Each point carries
 * its own units, so the lookups, maxima, plot and thinning convert every value first, while Sort
 * and Derate use the stored numbers as they are. TorqueFromSpeed walks the list once and relies on
 * ascending speed, so call Sort first if the order is in doubt. DataWrite and PopulateFromSystemID
 * exchange the list with the rows of one SystemID in a curve table.
 */
#include "catalog/PerfCurve.h"

#include "foundation/errors/BestEffort.h"
#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "common/units/ValueConvert.h"
#include "catalog/CurveChart.h"
#include "catalog/CurveTable.h"
#include "catalog/SavedPosition.h"

#include <cmath>
#include <optional>
#include <vector>

namespace catalog {

using units::ValueConvert;

namespace {

// Unit codes are padded with blanks to ten characters; keep the padding when adding one.
const QString kMmPerSecond = QStringLiteral("mm/s      ");
const QString kNewton = QStringLiteral("N         ");
// Serves three comparisons: speeds in mm/s, forces in N and slopes in N per mm/s.
constexpr float kRepeatTolerance = 0.01f;
// Stands in for the slope where the speed does not change and a division is impossible. A real
// slope within 0.01 of -100 is treated as the same line.
constexpr float kVerticalSlope = -100.0f;

float SpeedIn(const SpeedTorquePoint &p, const QString &units)
{
    return ValueConvert(p.sngSpeed(), p.sngSpeedUnits(), units);
}
float TorqueIn(const SpeedTorquePoint &p, const QString &units)
{
    return ValueConvert(p.sngTorque(), p.sngTorqueUnits(), units);
}

} // namespace

bool PerfCurve::ClearDuplicates()
{
    try {
        // Repeated points: the earlier of two points that differ by less than the tolerance goes.
        int i = 1;
        // After a removal i stays, so the survivor is compared with its new successor. Points at
        // 500 mm/s, 20 N and 500.004 mm/s, 20.003 N differ by 0.004 and 0.003, so the first goes.
        // Remove may free the point behind a, so do not read a after it.
        while (i < Count() - 1) {
            const SpeedTorquePoint &a = *Item(i);
            const SpeedTorquePoint &b = *Item(i + 1);
            const float dv = std::fabs(SpeedIn(b, kMmPerSecond) - SpeedIn(a, kMmPerSecond));
            const float dF = std::fabs(TorqueIn(b, kNewton) - TorqueIn(a, kNewton));
            if (dv < kRepeatTolerance && dF < kRepeatTolerance)
                Remove(i);
            else
                ++i;
        }
        // Collinear points: a point on the line from its predecessor to its successor goes. A vertical
        // step has the slope -100, so two steps in a row count as one line.
        i = 1;
        // Repeats must be gone by now: two points equal in speed and force would pass for a
        // vertical step. The flag first protects the opening point, since a flat start has slope
        // 0, the same as the initial previousSlope.
        float previousSlope = 0.0f;
        bool first = true;
        while (i < Count() - 1) {
            const SpeedTorquePoint &a = *Item(i);
            const SpeedTorquePoint &b = *Item(i + 1);
            const float dv = CheckedMath::ToSingle(double(SpeedIn(b, kMmPerSecond)) - SpeedIn(a, kMmPerSecond));
            const float dF = CheckedMath::ToSingle(double(TorqueIn(b, kNewton)) - TorqueIn(a, kNewton));
            const float slope = dv == 0.0f ? kVerticalSlope : CheckedMath::ToSingle(CheckedMath::Div(dF, dv));
            // previousSlope stays as it is after a removal, so later points are measured against
            // the last kept segment and small deviations do not add up. With (0, 100), (100, 90),
            // (200, 80), (300, 50) the slope is -0.1 at the first two points, so (100, 90) goes.
            if (std::fabs(slope - previousSlope) < kRepeatTolerance && !first) {
                Remove(i);
            } else {
                previousSlope = slope;
                ++i;
            }
            first = false;
        }
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("ClearDuplicates"));
        return false;
    }
}

float PerfCurve::TorqueFromSpeed(float searchSpeed, const QString &speedUnits, const QString &torqueUnits)
{
    try {
        if (Count() == 0)
            return 0.0f;
        float previousSpeed = SpeedIn(*Item(1), speedUnits);
        float previousTorque = TorqueIn(*Item(1), torqueUnits);
        for (const PointPtr &point : points_) {
            const float speed = SpeedIn(*point, speedUnits);
            const float torque = TorqueIn(*point, torqueUnits);
            if (speed == searchSpeed)
                return torque;
            // The first point is its own predecessor, so this test cannot hold for it, and a match
            // always has speed above previousSpeed, which keeps the divisor positive. Between (2,
            // 100) and (4, 60) a search for 3 gives 60 - 1 * (-40) / 2 = 80.
            if (speed > searchSpeed && searchSpeed >= previousSpeed) {
                return CheckedMath::ToSingle(torque - (double(speed) - searchSpeed) *
                                                          (double(torque) - previousTorque) /
                                                          (double(speed) - previousSpeed));
            }
            previousSpeed = speed;
            previousTorque = torque;
        }
        return 0.0f;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("TorqueFromSpeed"));
        return 0.0f;
    }
}

bool PerfCurve::Sort()
{
    try {
        const int count = CheckedMath::RoundToInteger(Count());
        // Each pass runs from the end and carries the smallest remaining speed down to position i:
        // 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3. The swap is made between the point objects,
        // not the list's pointers, so a pointer held elsewhere may then show another point's
        // values.
        for (int i = 1; i <= count - 1; ++i)
            for (int j = count; j >= i + 1; --j)
                if (Item(j)->sngSpeed() < Item(j - 1)->sngSpeed())
                    Item(j)->Swap(*Item(j - 1));
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("Sort"));
        return false;
    }
}

float PerfCurve::MaxForceOrTorque(const QString &units)
{
    try {
        // Starting from 0 means that an empty curve or one with only negative values gives 0, the
        // same result as after an error.
        float largest = 0.0f;
        for (const PointPtr &point : points_)
            largest = std::max(largest, TorqueIn(*point, units));
        return largest;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("MaxForceOrTorque"));
        return 0.0f;
    }
}

float PerfCurve::MaxSpeed(const QString &units)
{
    try {
        float largest = 0.0f;
        for (const PointPtr &point : points_)
            largest = std::max(largest, SpeedIn(*point, units));
        return largest;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("MaxSpeed"));
        return 0.0f;
    }
}

bool PerfCurve::Derate(float derating)
{
    try {
        // The factor builds up over calls: 0.8 applied twice leaves 0.64 of the torque. An error
        // partway leaves the earlier points already derated.
        for (const PointPtr &point : points_)
            point->setSngTorque(CheckedMath::ToSingle(double(point->sngTorque()) * derating));
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("Derate"));
        return false;
    }
}

bool PerfCurve::GraphCurve(const QString &speedUnits, const QString &tqFUnits, bool speedAsX, CurveChart &ctlGraph)
{
    try {
        const std::int16_t count = CheckedMath::RoundToInteger(Count());
        // An empty curve is an error here: the throw is caught below, reported under GraphCurve
        // and turned into false.
        if (count == 0)
            throw errors::AppError(9, QStringLiteral("Subscript out of range"));
        std::vector<float> x;
        std::vector<float> y;
        x.reserve(count);
        y.reserve(count);
        for (const PointPtr &point : points_) {
            const float speed = SpeedIn(*point, speedUnits);
            const float torque = TorqueIn(*point, tqFUnits);
            x.push_back(speedAsX ? speed : torque);
            y.push_back(speedAsX ? torque : speed);
        }
        ctlGraph.CurveGraph(x, y, CheckedMath::RoundToInteger(setNumber_), count);
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("GraphCurve"));
        return false;
    }
}

bool PerfCurve::CurveIsSame(const PerfCurve &tmpCurve)
{
    try {
        const std::int16_t count = CheckedMath::RoundToInteger(Count());
        if (count != CheckedMath::RoundToInteger(tmpCurve.Count()))
            return false;
        // Points are compared position by position, so the same points in another order make a
        // different curve.
        for (int i = 1; i <= count; ++i)
            if (!Item(i)->PointIsSame(*tmpCurve.Item(i)))
                return false;
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("CurveIsSame"));
        return false;
    }
}

void PerfCurve::setSystemID(std::int32_t value)
{
    // A point added later keeps its own identifier, and DataWrite deletes by this one but inserts
    // by the point's. Set it after the last Add.
    systemId_ = value;
    for (const PointPtr &point : points_)
        point->setSystemID(value);
}

bool PerfCurve::Clear()
{
    // Going from the end keeps the remaining positions valid while the list shrinks.
    for (int i = Count(); i >= 1; --i)
        Remove(i);
    return true;
}

const PerfCurve::PointPtr &PerfCurve::Add(PointPtr tmpCurvePt, const QString &key)
{
    return points_.Add(std::move(tmpCurvePt), key);
}

bool PerfCurve::DataWrite(dao::Recordset &tblTemp)
{
    std::optional<SavedPosition> saved;
    bool written = false;
    try {
        // The transaction lives inside the try block, so it has already ended when the handler
        // runs; saved is declared outside so that the handler can still restore the index.
        catalog::SaveTransaction transaction(tblTemp);
        saved.emplace(tblTemp);
        saved->ForgetRow(); // the recordset is left on the last row added
        tblTemp.SetIndex(QStringLiteral("SystemID"));
        catalog::DeleteSystemRows(tblTemp, systemId_);
        written = true;
        for (const PointPtr &point : points_) {
            if (!point->DataInsert(tblTemp)) {
                written = false;
                break;
            }
        }
        // A failed insert only leaves the loop, so Commit is skipped and the deletion above does
        // not take effect either.
        if (written)
            transaction.Commit();
        saved->Restore();
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("DataWrite"));
        written = false;
        errors::BestEffort([&] {
            if (saved)
                saved->Restore();
        });
    }
    return written;
}

bool PerfCurve::PopulateFromSystemID(dao::Recordset &tmpTable)
{
    try {
        Clear();
        // Unlike DataWrite, this sets no index and does not put the row back: the caller must have
        // selected the index on SystemID. No match is a valid empty curve and gives true.
        tmpTable.Seek(QStringLiteral("="), {systemId_});
        if (tmpTable.NoMatch())
            return true;
        while (catalog::RowOfSystem(tmpTable, systemId_)) {
            auto point = std::make_shared<SpeedTorquePoint>();
            // A false here leaves the points read so far in the list, while the old ones are
            // already gone.
            if (!point->DataRead(tmpTable))
                return false;
            Add(point);
            tmpTable.MoveNext();
        }
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("PopulateFromSystemID"));
        return false;
    }
}

} // namespace catalog
