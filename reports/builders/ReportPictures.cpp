#include "reports/builders/ReportPictures.h"

#include "foundation/errors/AppError.h"
#include "foundation/files/WholeFile.h"
#include "foundation/state/AppState.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace reports {
namespace {

// Small enough to vanish on the page, large enough for every reader of bitmaps.
QImage BlankImage()
{
    QImage blank(8, 8, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

} // namespace

QString PicturePath(const QString &fileName) { return Program().AppFolder + fileName; }

void PictureDelete(const QString &fileName) { QFile::remove(PicturePath(fileName)); }

void PicturesDelete()
{
    for (const QString &picture : {ProfilePicture, CurvePicture, AmpPicture, MotorPicture, ActuatorPicture})
        PictureDelete(picture);
}

void PictureWrite(const QImage &image, const QString &path)
{
    const QImage picture = image.isNull() || image.width() == 0 || image.height() == 0 ? BlankImage() : image;
    files::WriteWholeFile(
        path,
        [&](QIODevice &device) {
            if (!picture.save(&device, "BMP"))
                throw errors::AppError(ErrorNumbers::PathFileAccess,
                                       QStringLiteral("The picture %1 could not be encoded.").arg(path),
                                       QStringLiteral("PictureWrite"));
        },
        QStringLiteral("PictureWrite"));
}

} // namespace reports
