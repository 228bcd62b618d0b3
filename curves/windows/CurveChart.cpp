#include "curves/windows/CurveChart.h"

#include "charts/host/ChartLibraries.h"
#include "common/errors/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace curves {
namespace {

ChartFactory &InstalledFactory()
{
    static ChartFactory factory;
    return factory;
}

// Replaces path by the bytes in one rename of a file written beside it.
void ReplaceFile(const QString &path, const QByteArray &bytes)
{
    const QString temporary = path + QStringLiteral(".part");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(temporary);
        throw AppError(ErrorNumbers::PathFileAccess, QStringLiteral("Path/File access error: %1 (%2)").arg(path, reason));
    }
    file.close();
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        throw AppError(ErrorNumbers::PathFileAccess, QStringLiteral("Path/File access error: %1").arg(path));
    }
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
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        throw AppError(76, QStringLiteral("Path not found: %1").arg(target.absolutePath()));
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw AppError(ErrorNumbers::PathFileAccess, QStringLiteral("Path/File access error: no temporary folder"));
    const QString drawn = scratch.filePath(QStringLiteral("chart.bmp"));
    chart.Let(QStringLiteral("ImageFile"), drawn);
    chart.Call(QStringLiteral("GraphSave"));
    QFile file(drawn);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(ErrorNumbers::PathFileAccess, QStringLiteral("Path/File access error: %1").arg(drawn));
    ReplaceFile(target.absoluteFilePath(), file.readAll());
    chart.Let(QStringLiteral("ImageFile"), path);
}

} // namespace curves
