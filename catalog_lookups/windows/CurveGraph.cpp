/*
 * Sends one curve to a chart control by setting its properties in turn: first the number of points
 * and the set, then for each point its number and its two values. The stage text is renewed along
 * the way so that an error report can tell how far the transfer came. The class at the end offers
 * the same transfer behind the CurveChart interface.
 */
#include "catalog_lookups/windows/CurveGraph.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "charts/windows/ChartObject.h"

#include <algorithm>
#include <cmath>

namespace catalog_lookups {
namespace {

// Reads with indexes counted from 1, and raises error 9 outside the range instead of reading past
// the vector. This is what stops a curve whose yArray is shorter than its xArray.
float At(const std::vector<float> &values, int index)
{
    if (index < 1 || index > static_cast<int>(values.size()))
        throw errors::AppError(9, QStringLiteral("Subscript out of range"));
    return values[static_cast<std::size_t>(index - 1)];
}

} // namespace

void CurveGraph(const std::vector<float> &xArray, const std::vector<float> &yArray, std::int16_t setNumber,
                std::int16_t &numPoints, charts::ChartObject &ctlGraph,
                const std::optional<charts::AutoValue> &symbolData)
{
    errors::RunStaged(QStringLiteral("CurveGraph in mdlCode"), [&](QString &stage) {
        if (numPoints < 2)
            numPoints = 2;
        stage = QStringLiteral("Setting NumPoints = %1").arg(numPoints);
        ctlGraph.Let(QStringLiteral("NumPoints"), numPoints);
        stage = QStringLiteral("Setting ThisSet = %1").arg(setNumber);
        ctlGraph.Let(QStringLiteral("ThisSet"), setNumber);
        stage = QStringLiteral("Setting ThisPoint = 1");
        ctlGraph.Let(QStringLiteral("ThisPoint"), std::int16_t(1));
        if (symbolData)
            ctlGraph.Let(QStringLiteral("SymbolData"), *symbolData);

        int n = numPoints;
        stage = QStringLiteral("Setting intTemp = UBound(xArray)");
        // Only xArray limits the count. With numPoints 5 and three x values, n becomes 3: points 1
        // to 3 are sent here, and points 4 and 5 repeat point 3 in the second loop. With an empty
        // xArray n is 0, and the second loop raises error 9 at its first value.
        if (static_cast<int>(xArray.size()) <= n)
            n = static_cast<int>(xArray.size());
        for (int i = 1; i <= n; ++i) {
            stage = QStringLiteral("Setting ctlGraph.ThisPoint = %1").arg(i);
            // XPosData and GraphData carry no point number, so ThisPoint has to be set before them
            // for each point.
            ctlGraph.Let(QStringLiteral("ThisPoint"), CheckedMath::RoundToInteger(i));
            stage = QStringLiteral("Setting ctlGraph.XPosData, I = %1").arg(i);
            ctlGraph.Let(QStringLiteral("XPosData"), At(xArray, i));
            stage = QStringLiteral("Setting ctlGraph.GraphData, I = %1").arg(i);
            ctlGraph.Let(QStringLiteral("GraphData"), At(yArray, i));
        }
        for (int j = n + 1; j <= numPoints; ++j) {
            stage = QStringLiteral("Setting ctlGraph.ThisPoint, J = %1").arg(j);
            ctlGraph.Let(QStringLiteral("ThisPoint"), CheckedMath::RoundToInteger(j));
            stage = QStringLiteral("Setting ctlGraph.GraphData, I-1 = %1").arg(n);
            ctlGraph.Let(QStringLiteral("GraphData"), At(yArray, n));
            stage = QStringLiteral("Setting ctlGraph.XPosData, I-1 = %1").arg(n);
            ctlGraph.Let(QStringLiteral("XPosData"), At(xArray, n));
        }
    });
}

void ChartControlCurveChart::CurveGraph(const std::vector<float> &x, const std::vector<float> &y,
                                        std::int16_t setNumber, std::int16_t numPoints)
{
    std::int16_t count = numPoints;
    // The qualified name is needed, since the member of the same name hides the free function
    // here. The local count takes the raise to 2, which the interface does not hand back.
    catalog_lookups::CurveGraph(x, y, setNumber, count, chart_);
}

} // namespace catalog_lookups
