#include "profile/CustomProfile.h"

#include "foundation/errors/CheckedMath.h"
#include "common/units/ValueConvert.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace profile {

namespace {

const QString kSeconds = QStringLiteral("sec");

int Sign(float x) { return CheckedMath::Sign(x); }

} // namespace

bool EndsOnZero(const engineering::ProfilePoints &points)
{
    return points.Count() > 0 && points.Item(points.Count())->Speed() == 0.0f;
}

float MaxCustomSpeed(const engineering::ProfilePoints &points, const QString &units)
{
    float largest = 0.0f;
    for (const auto &entry : points) {
        const float speed = std::fabs(units::ValueConvert(entry.point->Speed(), entry.point->SpeedUnits(), units));
        if (speed > largest)
            largest = speed;
    }
    return largest;
}

void SegmentTimesUpdate(engineering::ProfilePoints &points, int endPoint, float deltaSeconds)
{
    std::vector<float> moved;
    for (int n = endPoint + 1; n <= points.Count(); ++n) {
        const engineering::ProfilePoint &p = *points.Item(n);
        const double seconds = units::ValueConvert(p.Time(), p.TimeUnits(), kSeconds) +
                               static_cast<double>(deltaSeconds);
        moved.push_back(units::ValueConvert(CheckedMath::ToSingle(seconds), kSeconds, p.TimeUnits()));
    }
    for (std::size_t k = 0; k < moved.size(); ++k)
        points.Item(endPoint + 1 + static_cast<int>(k))->setTime(moved[k]);
}

void InsertPoint(engineering::ProfilePoints &points, int position, engineering::ProfilePoints::PointPtr point)
{
    std::vector<engineering::ProfilePoints::Entry> entries(points.begin(), points.end());
    const auto at = entries.begin() + std::clamp(position - 1, 0, static_cast<int>(entries.size()));
    entries.insert(at, engineering::ProfilePoints::Entry{std::move(point), QString()});
    points.Clear();
    for (const auto &entry : entries)
        points.Add(entry.point, entry.key);
}

ZeroSplit SplitAtZero(float startSpeed, float endSpeed, float durationSeconds, SolveOutcome &outcome)
{
    outcome = SolveOutcome::Accepted();
    if (Sign(startSpeed) * Sign(endSpeed) != -1)
        return {};
    if (durationSeconds == 0.0f) {
        outcome = SolveOutcome::Rejected(MessagePair(2528, 2529));
        return {};
    }
    const double slope = (static_cast<double>(endSpeed) - startSpeed) / durationSeconds;
    const double first = -startSpeed / slope; // slope is not 0: the speeds differ in sign
    return {true, CheckedMath::ToSingle(first), CheckedMath::ToSingle(durationSeconds - first)};
}

} // namespace profile
