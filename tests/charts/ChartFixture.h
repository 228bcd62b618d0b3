#pragma once
// Chart controls created through the program's own loader from the real libraries in the
// program folder, inside a window that is never shown.
#include "foundation/state/AppState.h"
#include "charts/windows/ChartLibraries.h"
#include "support/ErrorOf.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

class ChartFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppState();
        Program().AppFolder = QStringLiteral(QV_PROGRAM_DIR "/");
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
    }
    void TearDown() override
    {
        window.reset();
        ResetAppState();
    }

    charts::ChartObject Curve()
    {
        return charts::CreateChartObject(QString::fromLatin1(charts::kPlotvaneCurveClass), window.get());
    }
    charts::ChartObject Profile()
    {
        return charts::CreateChartObject(QString::fromLatin1(charts::kTracelumenv3Class), window.get());
    }

    static int ErrorOf(auto &&call) { return testsupport::ErrorOf(call); }

    // Points (x, y) of one set from point 1 on; NumPoints becomes their count.
    static void FillPoints(charts::ChartObject &chart, std::int16_t set,
                           const std::vector<std::pair<float, float>> &points)
    {
        chart.Let("NumPoints", std::int16_t(points.size()));
        chart.Let("ThisSet", set);
        std::int16_t i = 0;
        for (const auto &[x, y] : points) {
            chart.Let("ThisPoint", ++i);
            chart.Let("XPosData", x);
            chart.Let("GraphData", y);
        }
    }

    std::unique_ptr<QWidget> window;
    QTemporaryDir temp;
};
