#pragma once
// The data a chart control keeps: the point tables (100 points by set, and the profile chart's
// torque values) and the per-set colour, symbol and legend text. Sets and points count from 1.
// An index outside the tables raises 9 and changes nothing.
#include "charts/core/ChartKind.h"

#include <QString>

#include <array>
#include <cstdint>

namespace charts {

enum class PointTable { X, Y };

class ChartData {
public:
    explicit ChartData(ChartKind kind);

    int SetCount() const { return setCount_; }

    void SetPoint(PointTable table, int set, int point, float value);
    float Point(PointTable table, int set, int point) const;
    // A torque value outside points 1-100 is dropped without an error.
    void SetTorque(int point, float value);
    float Torque(int point) const;

    std::int32_t Color(int set) const;
    void SetColor(int set, std::int32_t value);
    std::int32_t Symbol(int set) const;
    void SetSymbol(int set, std::int32_t value);
    const QString &Legend(int set) const;
    void SetLegend(int set, const QString &value);

    // Zeroes every point value; counts, colours, symbols and legends stay.
    void ResetPoints();

    // Smallest and largest value over sets 1..numSets and points 1..numPoints; 0 when either
    // count is 0 or less. Raises 9 when a count exceeds the tables.
    float DataMin(PointTable table, int numSets, int numPoints) const;
    float DataMax(PointTable table, int numSets, int numPoints) const;
    // Smallest and largest of all 100 torque values.
    float AltDataMin() const;
    float AltDataMax() const;

private:
    using Table = std::array<std::array<float, kPointCapacity>, 7>;
    const Table &TableOf(PointTable table) const { return table == PointTable::X ? x_ : y_; }
    void CheckSet(int set) const;
    void CheckPoint(int set, int point) const;
    template <typename Better>
    float Extreme(PointTable table, int numSets, int numPoints, Better better) const;

    int setCount_;
    Table x_{};
    Table y_{};
    std::array<float, kPointCapacity> torque_{};
    std::array<std::int32_t, 7> colors_{};
    std::array<std::int32_t, 7> symbols_{};
    std::array<QString, 7> legends_{};
};

} // namespace charts
