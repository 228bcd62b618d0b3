/*
 * Computes the figures of a profile from its points and moves those points to and from the rows
 * that carry its ParentID. The figures read the points in list order and take the last time as the
 * total, so points added out of order need Sort first. The public figures wrap Compute members
 * that raise, which lets one figure build on another while a failure is reported once, under the
 * public member's name. Loading seeks the first own row and walks on while the ID matches; saving
 * deletes that same run, sorts and writes within one transaction.
 */
#include "engineering/ProfilePoints.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "common/units/ValueConvert.h"
#include "engineering/MotorSpeed.h"

#include <cmath>

namespace engineering {

namespace {

// Runs a member's body; a failure is reported under the member's name and gives `onError`.
template <typename T, typename Body>
T TrappedValue(const char *procedure, T onError, Body body)
{
    // The report has to be made inside the handler, where the exception is still current. Callers
    // see a failure of the body only as onError.
    try {
        return body();
    } catch (...) {
        errors::ReportCurrentException(QLatin1String(procedure));
        return onError;
    }
}

[[noreturn]] void RaiseNoSuchItem()
{
    throw errors::AppError(ErrorNumbers::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
}

constexpr std::int32_t kKeyAlreadyUsed = 457;

float Converted(float value, const QString &from, const char *to)
{
    return units::ValueConvert(value, from, QLatin1String(to));
}

} // namespace

float ProfilePoints::TimeInSeconds(const ProfilePoint &point) const
{
    return Converted(point.Time(), point.TimeUnits(), "sec");
}

float ProfilePoints::ComputeTotalProfileTime() const
{
    // Each pass overwrites the total, so the last point's time remains; times run from the
    // profile's start and are not summed. Converting every point also means that one bad unit
    // anywhere raises, even when the last point is fine. An empty profile gives 0.
    float total = 0.0f;
    for (const Entry &e : points_)
        total = TimeInSeconds(*e.point);
    return total;
}

float ProfilePoints::ComputeTotalDwellTime() const
{
    // The start counts as a point at 0 s with speed 0, so a first point at rest at 2 s adds 2 s of
    // dwell. Points (0 s, 0), (2 s, 0), (5 s, 100), (6 s, 0), (8 s, 0) give 2 + 2 = 4 s.
    double dwell = 0.0;
    float previousSpeed = 0.0f;
    double previousTime = 0.0;
    for (const Entry &e : points_) {
        const double time = TimeInSeconds(*e.point);
        if (e.point->Speed() == 0.0f && previousSpeed == 0.0f)
            dwell = time + dwell - previousTime;
        previousSpeed = e.point->Speed();
        previousTime = time;
    }
    return CheckedMath::ToSingle(dwell);
}

std::int32_t ProfilePoints::ComputeCyclesPerHour() const
{
    // A zero time cannot be divided by; the 1 returned for it keeps q at 1.0. A 4 s profile with
    // one rest gives 3600 / 4 * 1 = 900.
    const float total = ComputeTotalProfileTime();
    if (total == 0.0f)
        return 1;
    return CheckedMath::RoundToLong(3600.0 / total * CyclesPerProfile());
}

float ProfilePoints::DutyCycle()
{
    return TrappedValue("DutyCycle", 0.0f, [this] {
        const double total = ComputeTotalProfileTime();
        const double dwell = ComputeTotalDwellTime();
        // Assigned only after the whole expression has succeeded. A profile of 10 s with 2 s of
        // dwell gives 80.
        dutyCycle_ = CheckedMath::ToSingle(CheckedMath::Div(total - dwell, total) * 100.0);
        return dutyCycle_;
    });
}

// TotalProfileTime traps its own failure and gives 0, so a time that cannot be converted is
// reported once and DutyCycle is not tried.
float ProfilePoints::DutyCycleIfTimed() { return TotalProfileTime() == 0.0f ? 0.0f : DutyCycle(); }

float ProfilePoints::TotalDwellTime() const
{
    return TrappedValue("TotalDwellTime", 0.0f, [this] { return ComputeTotalDwellTime(); });
}

float ProfilePoints::TotalProfileTime() const
{
    return TrappedValue("TotalProfileTime", 0.0f, [this] { return ComputeTotalProfileTime(); });
}

std::int32_t ProfilePoints::CyclesPerProfile() const
{
    // The walk begins as if moving, so a profile that begins with a dwell counts that rest too.
    std::int32_t count = 0;
    bool atRest = false;
    // Point 0 is the start and is not counted. Only a change from moving to rest counts: speeds 0,
    // 100, 100, 0, 0 give 1, and 0, 0, 50, 0 give 2.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        if (points_[i].point->Speed() == 0.0f) {
            if (!atRest)
                ++count;
            atRest = true;
        } else {
            atRest = false;
        }
    }
    return count;
}

std::int32_t ProfilePoints::CyclesPerHour() const
{
    return TrappedValue("CyclesPerHour", std::int32_t(0), [this] { return ComputeCyclesPerHour(); });
}

float ProfilePoints::q() const
{
    return TrappedValue("Q", 1.0f, [this] {
        const std::int32_t perHour = ComputeCyclesPerHour();
        // The limits are exclusive and tested from the highest down: exactly 5000 cycles per hour
        // gives 0.7.
        if (perHour > 5000)
            return 0.5f;
        if (perHour > 2500)
            return 0.7f;
        if (perHour > 1000)
            return 0.9f;
        return 1.0f;
    });
}

float ProfilePoints::MeanSpeed() const
{
    // Time-weighted mean: each segment contributes its duration times the average of its two end
    // speeds. From 0 to 100 RPM in 2 s through ratios 5 and 2, term is 100 * 5 * 2 / 2 = 500 and
    // the mean is 1000 / 2 = 500.
    return TrappedValue("MeanSpeed", 0.0f, [this] {
        double sum = 0.0;
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const ProfilePoint &previous = *points_[i - 1].point;
            const ProfilePoint &current = *points_[i].point;
            const double dt = static_cast<double>(TimeInSeconds(current)) - TimeInSeconds(previous);
            double term = 0.0;
            if (rotary_) {
                const double n = static_cast<double>(Converted(previous.Speed(), previous.SpeedUnits(), "RPM")) +
                                 Converted(current.Speed(), current.SpeedUnits(), "RPM");
                // The absolute value makes a reverse segment add to the mean instead of cancelling
                // a forward one.
                term = std::fabs(n * gr1_ * gr2_) / 2.0;
            } else if (lead_ != 0.0f) {
                // Here v is the sum of both end speeds, so the halving follows the conversion to
                // motor speed. A linear axis with lead 0 skips this branch and its segments add 0.
                const double v = static_cast<double>(Converted(previous.Speed(), previous.SpeedUnits(), "mm/s")) +
                                 Converted(current.Speed(), current.SpeedUnits(), "mm/s");
                term = std::fabs(engineering::LinearSpeedToMotorRpm(v, gr1_, gr2_, lead_)) / 2.0;
            }
            sum += dt * term;
        }
        // The divisor is the last point's time, which equals the sum of dt when the first point
        // stands at 0 s.
        const float total = ComputeTotalProfileTime();
        if (total == 0.0f)
            return 0.0f;
        return CheckedMath::ToSingle(sum / total);
    });
}

bool ProfilePoints::SeekOwnRows(dao::Recordset &table) const
{
    // The index on ProfileID also keeps the rows of one profile adjacent, which the walks with
    // OnOwnRow depend on.
    table.Seek(QStringLiteral("="), {parentId_});
    return !table.NoMatch();
}

bool ProfilePoints::OnOwnRow(dao::Recordset &table) const
{
    // Past the end there is no current row to read, so this test comes before Get.
    if (table.Eof())
        return false;
    const dao::Value id = table.Get(QStringLiteral("ProfileID"));
    return !dao::IsNull(id) && dao::ToLong(id) == parentId_;
}

bool ProfilePoints::Populate(dao::Recordset &table, float defaultTorqueValue, const QString &defaultTorqueValueUnits)
{
    return TrappedValue("Populate", false, [&] {
        // The former points go first; if a row fails to read, the collection keeps the points
        // loaded up to then.
        Clear();
        for (bool own = SeekOwnRows(table); own; own = OnOwnRow(table)) {
            auto point = std::make_shared<ProfilePoint>();
            if (!point->DataRead(table, defaultTorqueValue, defaultTorqueValueUnits))
                return false;
            Add(point);
            table.MoveNext();
        }
        // A time in a unit the program cannot convert keeps the stored order (stored points are sorted): the
        // conversion that needs the figure tells it, once, where the user knows what could not be done.
        try {
            SortByTime();
        } catch (const errors::AppError &e) {
            if (e.Number() != units::ErrFromUnitNotFound && e.Number() != units::ErrToUnitNotFound)
                throw;
        }
        return true;
    });
}

bool ProfilePoints::PointsClear(dao::Recordset &table)
{
    return TrappedValue("PointsClear", false, [&] {
        for (bool own = SeekOwnRows(table); own; own = OnOwnRow(table)) {
            table.Delete();
            if (table.Eof()) // the deleted row was the last one
                break;
            table.MoveNext();
        }
        return true;
    });
}

bool ProfilePoints::SaveTo(dao::Database &database, dao::Recordset &table)
{
    return TrappedValue("Save", false, [&] {
        dao::Transaction transaction(database); // rolls the deletions back unless every row is written
        // A false return leaves the scope without Commit, which undoes the deletions; the member
        // that failed has already reported why. The new order of the points in memory is not
        // undone.
        if (!PointsClear(table))
            return false;
        if (!Sort()) // readers rely on the stored order: an unsortable profile is not stored
            return false;
        for (const Entry &e : points_) {
            if (!e.point->DataWrite(table))
                return false;
        }
        transaction.Commit();
        return true;
    });
}

bool ProfilePoints::Sort()
{
    return TrappedValue("Sort", false, [this] {
        SortByTime();
        return true;
    });
}

void ProfilePoints::SortByTime()
{
    // All times are converted before anything moves, so a unit that raises leaves the order
    // untouched.
    std::vector<float> seconds;
    seconds.reserve(points_.size());
    for (const Entry &e : points_)
        seconds.push_back(TimeInSeconds(*e.point));
    // Adjacent exchanges only, and only on a strictly later time: equal times keep their order.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        for (std::size_t j = i; j > 0 && seconds[j - 1] > seconds[j]; --j) {
            // Swap exchanges contents, not pointers: a caller holding a PointPtr may see other
            // figures in it after a sort, while the key stays at its position. Times 3, 1, 2
            // become 1, 3, 2 and then 1, 2, 3.
            points_[j - 1].point->Swap(*points_[j].point);
            // The converted times must follow their points, or later comparisons would use the
            // wrong ones.
            std::swap(seconds[j - 1], seconds[j]);
        }
    }
}

bool ProfilePoints::Clear()
{
    points_.clear();
    return true;
}

ProfilePoints::PointPtr ProfilePoints::Add(PointPtr point, const QString &key)
{
    // Points without a key are not checked, so many can share the empty key. The point must not be
    // null, as the loops over the points dereference it without a test.
    if (!key.isEmpty() && IndexOf(key) != points_.size())
        throw errors::AppError(kKeyAlreadyUsed,
                               QStringLiteral("This key is already associated with an element of this collection"));
    points_.push_back({point, key});
    return point;
}

std::size_t ProfilePoints::IndexOf(const QString &key) const
{
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // An empty key matches nothing, and the size stands for not found. Keys that differ only
        // in case are the same key, so Add refuses the second.
        if (!points_[i].key.isEmpty() && points_[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return points_.size();
}

std::size_t ProfilePoints::IndexOf(int position) const
{
    // Position 1 is index 0; positions 0 and Count() + 1 raise before the vector is touched.
    if (position < 1 || position > Count())
        RaiseNoSuchItem();
    return static_cast<std::size_t>(position - 1);
}

ProfilePoints::PointPtr ProfilePoints::Item(int position) const { return points_[IndexOf(position)].point; }

ProfilePoints::PointPtr ProfilePoints::Item(const QString &key) const
{
    const std::size_t i = IndexOf(key);
    if (i == points_.size())
        RaiseNoSuchItem();
    return points_[i].point;
}

void ProfilePoints::Remove(int position)
{
    points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(IndexOf(position)));
}

void ProfilePoints::Remove(const QString &key)
{
    const std::size_t i = IndexOf(key);
    if (i == points_.size())
        RaiseNoSuchItem();
    points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace engineering
