#include "reports/builders/ReportPictures.h"

#include "foundation/errors/AppError.h"
#include "foundation/files/WholeFile.h"
#include "foundation/state/AppState.h"
#include "reports/engine/HeldPictures.h"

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

// What is written for the image: a blank in place of one that shows nothing.
QImage Shown(const QImage &image)
{
    return image.isNull() || image.width() == 0 || image.height() == 0 ? BlankImage() : image;
}

} // namespace

QString PicturePath(const QString &fileName) { return Program().AppFolder + fileName; }

void PictureDelete(const QString &fileName)
{
    HeldPictureRelease(PicturePath(fileName));
    QFile::remove(PicturePath(fileName));
}

void PicturesDelete()
{
    for (const QString &picture : {ProfilePicture, CurvePicture, AmpPicture, MotorPicture, ActuatorPicture})
        PictureDelete(picture);
}

void PictureWrite(const QImage &image, const QString &path)
{
    const QImage picture = Shown(image);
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

void PictureHold(const QImage &image, const QString &fileName)
{
    // The PDF writer takes the red, green and blue of each pixel as a bitmap keeps them, so the picture is
    // placed as its bitmap would be.
    HeldPictureSet(PicturePath(fileName), Shown(image));
}

} // namespace reports
