#include "curves/windows/CurveChart.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/files/RefusedWrite.h"
#include "foundation/files/WholeFile.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/RefusedWrite.h"
#include "charts/windows/ChartLibraries.h"
#include "curves/windows/CompactBitmap.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>

namespace curves {
namespace {

ChartFactory &InstalledFactory()
{
    static ChartFactory factory;
    return factory;
}

} // namespace

charts::ChartObject CreateCurveChart(QWidget *parent)
{
    if (InstalledFactory())
        return InstalledFactory()(parent);
    return charts::CreateChartObject(QString::fromLatin1(charts::kPlotvaneCurveClass), parent);
}

ScopedChartFactory::ScopedChartFactory(ChartFactory factory)
    : previous_(std::exchange(InstalledFactory(), std::move(factory)))
{}

ScopedChartFactory::~ScopedChartFactory() { InstalledFactory() = std::move(previous_); }

namespace {

// The chart draws its picture into a scratch folder of its own under this name in the system's
// temporary folder; a folder left by a program that was stopped is removed at a later start.
// "The disk is full or the file cannot be written: the picture %1 was not saved. ..."
constexpr int kPictureNotSaved = 3912;
// "The picture %1 was not saved: Quarveltonix could not convert it to the picture type %2. ..."
constexpr int kPictureNotConverted = 3920;
constexpr int kPictureNotConvertedNoEarlier = 3923; // the same where no file of that name is kept

const QString kChartScratchPrefix = QStringLiteral("quarveltonix-chart-");
constexpr qint64 kChartScratchStaleSeconds = 60 * 60; // a picture takes seconds, never an hour

} // namespace

void StaleChartScratchRemove()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDir temporary(QDir::tempPath());
    for (const QFileInfo &folder :
         temporary.entryInfoList({kChartScratchPrefix + QStringLiteral("??????")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!folder.isSymLink() && folder.lastModified().secsTo(now) > kChartScratchStaleSeconds)
            QDir(folder.absoluteFilePath()).removeRecursively();
    }
}

namespace {

// The chart's GraphSave draws its present picture as a bitmap "chart.bmp" into a scratch folder of its own,
// which is returned; `shownPath` names the picture in the message of a failure.
std::unique_ptr<QTemporaryDir> ChartBitmap(charts::ChartObject &chart, const QString &shownPath)
{
    auto scratch = std::make_unique<QTemporaryDir>(
        QDir(QDir::tempPath()).filePath(kChartScratchPrefix + QStringLiteral("XXXXXX")));
    if (!scratch->isValid()) {
        const int systemError = errno;
        throw files::RefusedWriteError(files::RefusalAt(scratch->path(), systemError),
                                       QStringLiteral("No scratch folder for the picture '%1' could be made.")
                                           .arg(QDir::toNativeSeparators(shownPath)));
    }
    try {
        chart.Let(QStringLiteral("ImageFile"), scratch->filePath(QStringLiteral("chart.bmp")));
        chart.Call(QStringLiteral("GraphSave"));
    } catch (const errors::AppError &error) {
        // The chart's own text names no file, and its number for a write it could not make is a bare one: the
        // refusal is judged here, for the file it drew into.
        const int systemError = errno;
        errors::AppError made(error.Number(), QStringLiteral("The picture '%1' could not be made (%2).")
                                                  .arg(QDir::toNativeSeparators(shownPath), error.Description()));
        if (error.Refusal() || ErrorNumbers::IsStorageRefusal(error.Number()))
            made.SetRefusal(files::RefusalAt(scratch->filePath(QStringLiteral("chart.bmp")), systemError));
        throw made;
    }
    return scratch;
}

void BitmapOpen(QFile &file, const QTemporaryDir &scratch)
{
    file.setFileName(scratch.filePath(QStringLiteral("chart.bmp")));
    if (!file.open(QIODevice::ReadOnly))
        throw errors::AppError(ErrorNumbers::PathFileAccess,
                               QStringLiteral("Path/File access error: %1").arg(file.fileName()));
}

} // namespace

namespace {

// The picture format a name asks for: its suffix when pictures are written in it, else a bitmap.
QByteArray PictureFormat(const QString &path)
{
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    return !format.isEmpty() && QImageWriter::supportedImageFormats().contains(format) ? format : QByteArray("bmp");
}

} // namespace

QString PictureFileName(const QString &path)
{
    return PictureFormat(path) == QFileInfo(path).suffix().toLower().toLatin1() ? path : path + QStringLiteral(".bmp");
}

QString ChartPictureSave(charts::ChartObject &chart, const QString &path)
{
    QByteArray content;
    {
        const auto scratch = ChartBitmap(chart, path);
        QFile file;
        BitmapOpen(file, *scratch);
        content = file.readAll();
    }
    const QString target = PictureFileName(path);
    const QByteArray format = PictureFormat(path);
    if (format != "bmp") {
        // Read as the reports read the chart's bitmap: a large picture stays within the memory Qt's image reader
        // allows. A picture that cannot be converted is no refused write, and nothing was written.
        QBuffer bitmap(&content);
        bitmap.open(QIODevice::ReadOnly);
        const QImage picture = CompactBitmapRead(bitmap);
        QBuffer converted;
        converted.open(QIODevice::WriteOnly);
        if (picture.isNull() || !picture.save(&converted, format.constData()))
            throw errors::AppError(ErrorNumbers::PathFileAccess,
                                   texts::LoadLanguageString(QFileInfo(target).isFile() ? kPictureNotConverted
                                                                                        : kPictureNotConvertedNoEarlier)
                                       .arg(QDir::toNativeSeparators(target), QString::fromLatin1(format).toUpper()));
        content = converted.data();
    }
    files::WriteWholeFile(target, content, QStringLiteral("ChartPictureSave"));
    chart.Let(QStringLiteral("ImageFile"), target);
    return target;
}

QString ChartPictureSaveTold(charts::ChartObject &chart, const QString &path, int refusedText, const QString &proc)
{
    const texts::RefusedWriteTold told(refusedText, {QDir::toNativeSeparators(PictureFileName(path))});
    QString written;
    errors::Guard(proc, [&] { written = ChartPictureSave(chart, path); });
    return written;
}

QString ChartBitmapSaveAsked(charts::ChartObject &chart, int commandText, const QString &proc)
{
    const QString file = ui::SaveFileName(texts::LoadCaptionAsName(commandText), QString(),
                                          QStringLiteral("Bitmap (*.bmp)"));
    if (file.isEmpty())
        return {};
    const QString path = file.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? file
                                                                                   : file + QStringLiteral(".bmp");
    return ChartPictureSaveTold(chart, path, kPictureNotSaved, proc);
}

DrawnChart::DrawnChart(charts::ChartObject &chart, const QString &shownPath) : shownPath_(shownPath)
{
    const QString imageFile = chart.Get(QStringLiteral("ImageFile")).s;
    const auto imageFileBack = qScopeGuard([&] { chart.Let(QStringLiteral("ImageFile"), imageFile); });
    scratch_ = ChartBitmap(chart, shownPath);
}

DrawnChart::DrawnChart(DrawnChart &&) noexcept = default;
DrawnChart::~DrawnChart() = default;

QImage DrawnChart::Read() const
{
    QFile file;
    BitmapOpen(file, *scratch_);
    const QImage picture = CompactBitmapRead(file);
    if (picture.isNull())
        throw errors::AppError(ErrorNumbers::PathFileAccess,
                               QStringLiteral("The picture '%1' could not be made (unreadable bitmap).")
                                   .arg(QDir::toNativeSeparators(shownPath_)));
    return picture;
}

} // namespace curves
