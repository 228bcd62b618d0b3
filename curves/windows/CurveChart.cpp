#include "curves/windows/CurveChart.h"

#include "charts/host/ChartLibraries.h"
#include "common/errors/AppError.h"
#include "common/files/WholeFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace curves {
namespace {

ChartFactory &InstalledFactory()
{
    static ChartFactory factory;
    return factory;
}

} // namespace

Charts::ChartObject CreateCurveChart(QWidget *parent)
{
    if (InstalledFactory())
        return InstalledFactory()(parent);
    return Charts::CreateChartObject(QString::fromLatin1(Charts::kPlotvaneCurveClass), parent);
}

ScopedChartFactory::ScopedChartFactory(ChartFactory factory) : previous_(std::exchange(InstalledFactory(), std::move(factory)))
{
}

ScopedChartFactory::~ScopedChartFactory()
{
    InstalledFactory() = std::move(previous_);
}

void ChartPictureSave(Charts::ChartObject &chart, const QString &path)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw AppError(ErrorNumbers::PathFileAccess, QStringLiteral("Path/File access error: no temporary folder"));
    const QString drawn = scratch.filePath(QStringLiteral("chart.bmp"));
    chart.Let(QStringLiteral("ImageFile"), drawn);
    chart.Call(QStringLiteral("GraphSave"));
    QFile file(drawn);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(ErrorNumbers::PathFileAccess, QStringLiteral("Path/File access error: %1").arg(drawn));
    files::WriteWholeFile(path, file.readAll(), QStringLiteral("ChartPictureSave"));
    chart.Let(QStringLiteral("ImageFile"), path);
}

} // namespace curves
