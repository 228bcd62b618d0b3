#pragma once
// Chart controls created through the program's own loader from the real libraries in the
// program folder, inside a window that is never shown.
#include "charts/host/ChartLibraries.h"
#include "common/errors/AppError.h"
#include "common/state/AppState.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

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

    Charts::ChartObject Curve() { return Charts::CreateChartObject(QString::fromLatin1(Charts::kPlotvaneCurveClass), window.get()); }
    Charts::ChartObject Profile() { return Charts::CreateChartObject(QString::fromLatin1(Charts::kTracelumenv3Class), window.get()); }

    // The error number a call raises, 0 when it succeeds.
    template <typename Call>
    static int ErrorOf(Call &&call)
    {
        try {
            call();
        } catch (const AppError &e) {
            return e.Number();
        }
        return 0;
    }

    std::unique_ptr<QWidget> window;
    QTemporaryDir temp;
};
