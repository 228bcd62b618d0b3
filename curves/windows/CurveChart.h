#pragma once
// The speed-torque chart control of the curve windows, created through one replaceable factory so that
// tests can put a recording chart in its place.
#include "charts/windows/ChartObject.h"

#include <QImage>

#include <functional>
#include <memory>

class QTemporaryDir;
class QWidget;

namespace curves {

using ChartFactory = std::function<charts::ChartObject(QWidget *parent)>;

// A PlotvaneCurve control (library Curvolux) as a child of parent, or what the installed factory makes.
charts::ChartObject CreateCurveChart(QWidget *parent);

class ScopedChartFactory {
public:
    explicit ScopedChartFactory(ChartFactory factory);
    ~ScopedChartFactory();
    ScopedChartFactory(const ScopedChartFactory &) = delete;
    ScopedChartFactory &operator=(const ScopedChartFactory &) = delete;

private:
    ChartFactory previous_;
};

// Writes the chart's present picture to path: the chart's own GraphSave draws it into a scratch bitmap,
// and the file for the user is written whole (files::WriteWholeFile), so a failed write leaves an earlier
// file of that name as it was. The content is in the format the name's suffix gives (".png", ".jpg" ...);
// a name without a picture suffix gets ".bmp" added and holds a Windows bitmap. Returns the name written.
// Raises AppError.
QString ChartPictureSave(charts::ChartObject &chart, const QString &path);

// The name ChartPictureSave writes for `path`.
QString PictureFileName(const QString &path);

// ChartPictureSave for a picture the user asked for. A write the disk or its folder refuses is told in one
// plain box, string-table text `refusedText` naming the file ("... the picture %1 was not saved. ..."), any
// other failure goes to the error report under `proc`. The name written, or empty after a failure.
QString ChartPictureSaveTold(charts::ChartObject &chart, const QString &path, int refusedText, const QString &proc);

// The graph menus' "Save as bitmap": asks for the bitmap's name in a dialog titled as the menu's command (string
// `commandText`), adds ".bmp" when it has not that suffix and saves the chart's picture there as
// ChartPictureSaveTold does. The name written, or empty when the user gave none or the save failed.
QString ChartBitmapSaveAsked(charts::ChartObject &chart, int commandText, const QString &proc);

// The chart's present picture as ChartPictureSave's bitmap, drawn into a scratch file of its own and decoded
// by Read() (in the fewest bytes that hold it, CompactBitmapRead), also once the chart and its window are
// gone: a report lets a window it loaded go first, so that the window's drawing buffer and the decoded
// picture are never in memory together. The chart's ImageFile stays as it was; `shownPath` names the
// picture in a failure's message. Raises AppError.
class DrawnChart {
public:
    DrawnChart(charts::ChartObject &chart, const QString &shownPath);
    DrawnChart(DrawnChart &&) noexcept;
    ~DrawnChart(); // the scratch file goes
    QImage Read() const;

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    QString shownPath_;
};

// Removes the scratch folders of ChartPictureSave that a program stopped half way left behind (older
// than an hour; a picture in the making is never that old). Best effort.
void StaleChartScratchRemove();

} // namespace curves
