/*
 * Keeps the chart's tables behind bounds checks and finds their extremes for scaling the axes.
 * Callers count sets and points from 1, and each accessor checks the index before subtracting 1 to
 * reach the array. Storage has room for 7 sets whatever the chart kind; setCount_, fixed at
 * construction, decides how many of them may be used.
 */
#include "charts/core/ChartData.h"

#include "charts/core/ChartError.h"

namespace charts {

ChartData::ChartData(ChartKind kind) : setCount_(SetCapacity(kind)) {}

void ChartData::CheckSet(int set) const
{
    if (set < 1 || set > setCount_)
        Raise(ErrorNumber::SubscriptOutOfRange);
}

void ChartData::CheckPoint(int set, int point) const
{
    if (point < 1 || point > kPointCapacity)
        Raise(ErrorNumber::SubscriptOutOfRange);
    CheckSet(set);
}

void ChartData::SetPoint(PointTable table, int set, int point, float value)
{
    CheckPoint(set, point);
    (table == PointTable::X ? x_ : y_)[set - 1][point - 1] = value;
}

float ChartData::Point(PointTable table, int set, int point) const
{
    CheckPoint(set, point);
    return TableOf(table)[set - 1][point - 1];
}

void ChartData::SetTorque(int point, float value)
{
    if (point >= 1 && point <= kPointCapacity)
        torque_[point - 1] = value;
}

float ChartData::Torque(int point) const
{
    if (point < 1 || point > kPointCapacity)
        Raise(ErrorNumber::SubscriptOutOfRange);
    return torque_[point - 1];
}

std::int32_t ChartData::Color(int set) const
{
    CheckSet(set);
    return colors_[set - 1];
}
void ChartData::SetColor(int set, std::int32_t value)
{
    CheckSet(set);
    colors_[set - 1] = value;
}
std::int32_t ChartData::Symbol(int set) const
{
    CheckSet(set);
    return symbols_[set - 1];
}
void ChartData::SetSymbol(int set, std::int32_t value)
{
    CheckSet(set);
    symbols_[set - 1] = value;
}
const QString &ChartData::Legend(int set) const
{
    CheckSet(set);
    return legends_[set - 1];
}
void ChartData::SetLegend(int set, const QString &value)
{
    CheckSet(set);
    legends_[set - 1] = value;
}

void ChartData::ResetPoints()
{
    x_ = Table{};
    y_ = Table{};
    torque_ = {};
}

// Scans the leading numSets by numPoints block, starting from its first value and replacing it
// only when better says a later one beats it; ties keep the earlier one.
template <typename Better>
float ChartData::Extreme(PointTable table, int numSets, int numPoints, Better better) const
{
    // This test comes before the range check, so 0 sets with 500 points gives 0 and does not
    // raise.
    if (numSets <= 0 || numPoints <= 0)
        return 0;
    if (numSets > setCount_ || numPoints > kPointCapacity)
        Raise(ErrorNumber::SubscriptOutOfRange);
    const Table &values = TableOf(table);
    float kept = values[0][0];
    for (int s = 0; s < numSets; ++s)
        for (int p = 0; p < numPoints; ++p)
            if (better(values[s][p], kept))
                kept = values[s][p];
    return kept;
}

float ChartData::DataMin(PointTable table, int numSets, int numPoints) const
{
    return Extreme(table, numSets, numPoints, [](float a, float b) { return a < b; });
}

float ChartData::DataMax(PointTable table, int numSets, int numPoints) const
{
    return Extreme(table, numSets, numPoints, [](float a, float b) { return a > b; });
}

// Points never set count as 0 here: with torques 5 to 9 in the first ten points only, the minimum
// is 0 and the maximum 9.
float ChartData::AltDataMin() const { return *std::min_element(torque_.begin(), torque_.end()); }
float ChartData::AltDataMax() const { return *std::max_element(torque_.begin(), torque_.end()); }

} // namespace charts
